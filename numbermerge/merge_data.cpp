/*
 * Seeds the board's store on the first start and links the board to the coin balance it shares
 * with the front end. Payments and purchases go through merge_front, so the board keeps no balance
 * of its own.
 */
#include "numbermerge/merge_data.h"

#include <vector>

#include "framework/coin_data.h"
#include "framework/kit/rules/grant.h"
#include "framework/storage_mgr.h"
#include "numbermerge/frontend/front_store.h"
#include "numbermerge/merge_keys.h"
#include "numbermerge/rules/rewards.h"

void Q5_3_2048_3_Data::initData() {
    auto& store = VoskarSDK_StorageMgr::GetInstance();
    // A missing flag reads as true, which marks a first start. It is then stored as false, so
    // later starts keep the player's tools, record and level.
    if (!store.GetBool(merge_keys::FirstSign, true, false)) return;
    store.SetBool(merge_keys::FirstSign, false, false);
    store.SetInt(merge_keys::HammerTool, 10, false);
    store.SetInt(merge_keys::ChangeTool, 10, false);
    store.SetInt(merge_keys::RecordNum, 0, false);
    store.SetInt(merge_keys::Level, 1, false);
    store.SetObject(merge_keys::FirePieceNumArr, std::vector<int>{2}, false);
    store.SetBool(merge_keys::FirstUseHammer, true, false);
    store.SetBool(merge_keys::FirstUseChange, true, false);
    store.SetObject(merge_keys::CompoundNumArr, std::vector<int>{}, false);
}

int Q5_3_2048_3_Data::getCoin() {
    return static_cast<int>(VoskarSDK_CoinData::coin());
}

void Q5_3_2048_3_Data::payPieceCoins(int pieces) {
    // Zero or negative counts leave the wallet untouched.
    if (pieces <= 0) return;
    kit::Payout(merge_front::wallet())
        .pay("piece coins", kit::Grant{.coins = merge::pieceCoins(pieces), .items = {}});
}

bool Q5_3_2048_3_Data::spendCoins(const char* what, int price) {
    return merge_front::spendCoins(what, price);
}
