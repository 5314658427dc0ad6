#pragma once
// The props the player owns, as the stored "propInfo" list: read, added to (a purchase, a reward, a revive)
// and taken from (a fired prop). Every change is stored at once and raises "ON_PROP_CHANGE".
#include "bubble/rules/elements.h"

namespace bubble_props {
int count(bubble::BallType kind);
void add(bubble::BallType kind, int num);
// Coins for one prop of the kind: its table price times the module's coin unit.
int price(bubble::BallType kind);
}  // namespace bubble_props
