#pragma once
// The props the player owns, as the stored "propInfo" list: read, added to (a purchase, a reward, a revive)
// and taken from (a fired prop). Every change is stored at once and raises "ON_PROP_CHANGE".
#include <string_view>

#include "bubble/rules/elements.h"
#include "framework/kit/rules/grant.h"

namespace bubble_props {
int count(bubble::BallType kind);
void add(bubble::BallType kind, int num);
// Coins for one prop of the kind: its table price times the module's coin unit.
int price(bubble::BallType kind);

// The bubble shooter's wallet for the kit's grants: coins to the shared balance ("Key_Gold", raising
// "ON_COIN_CHANGE"), a prop by its name (the prop table's guide key: "univers", "bomb", "fireBall",
// "flashBall") to the stored "propInfo". An unknown name pays nothing, with a log line. A price comes off the
// shared balance, or is refused when the balance is short.
kit::Wallet wallet();
// `num` props of `kind` as a grant.
kit::Grant propGrant(bubble::BallType kind, int num);
}  // namespace bubble_props
