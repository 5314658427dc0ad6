#pragma once
// A tray piece of the jewel mode: the classic tray piece, dealt by the jewel controller, which gives it the
// jewel profile's block look.
#include "blockmodes/classic/normal_basket_item.h"

class Q5_BTarget_BasketItem final : public Q5_BNormal_BasketItem {};
