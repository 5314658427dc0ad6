/*
 * Works on the stored stock as text: each call parses the list afresh, so no copy is held here
 * that could go stale. add is the one writer, and the wallet's item callback goes through it too,
 * which gives rewards the same save and event as a direct call.
 */
#include "bubble/prop_stock.h"

#include <cmath>

#include "bubble/rules/module_values.h"
#include "bubble/rules/props.h"
#include "bubble/rules/stored_records.h"
#include "engine/core/log.h"
#include "framework/coin_data.h"
#include "framework/event_center.h"
#include "framework/storage_mgr.h"

namespace bubble_props {

int count(bubble::BallType kind) {
    auto stock =
        bubble::parsePropInfo(VoskarSDK_StorageMgr::GetInstance().GetString(bubble::kKeyPropInfo, "[]"));
    return bubble::Q5_07_MoTaVe_propData::getPropNum(stock, kind);
}

void add(bubble::BallType kind, int num) {
    auto& store = VoskarSDK_StorageMgr::GetInstance();
    auto stock = bubble::parsePropInfo(store.GetString(bubble::kKeyPropInfo, "[]"));
    bubble::Q5_07_MoTaVe_propData::addProp(stock, kind, num);
    store.SetString(bubble::kKeyPropInfo, bubble::dumpPropInfo(stock));
    // Raised after the save, because listeners read the stock back through count and would
    // otherwise show the old number.
    VoskarSDK_EventCenter::GetInstance().EventTrigger(bubble::Q5_07_MoTaVe_propData::ON_PROP_CHANGE);
}

int price(bubble::BallType kind) {
    float gold = bubble::Q5_07_MoTaVe_propData::getPropInfo(kind).gold;
    // Rounds to the nearest coin, so a float product of 149.9999 costs 150 and not 149.
    return static_cast<int>(std::lround(gold * bubble::Q5_07_MoTaVe_GlobalValue::Base_Gold));
}

kit::Wallet wallet() {
    return {[](int coins) { VoskarSDK_CoinData::AddCoin(coins); },
            [](std::string_view name, int num) {
                for (const auto& row : bubble::Q5_07_MoTaVe_propData::propArr())
                    if (row.guideKey == name) {
                        add(row.type, num);
                        return;
                    }
                eng::logWarn("bubble: no prop named ", name, "; ", num, " of it not paid");
            },
            // The shared balance refuses a price it does not cover.
            [](int coins) { return VoskarSDK_CoinData::AddCoin(-coins); }};
}

kit::Grant propGrant(bubble::BallType kind, int num) {
    kit::Grant grant;
    // Keyed by guideKey, the same name the wallet's item callback searches for, so the grant finds
    // its way back to this kind.
    grant.items[bubble::Q5_07_MoTaVe_propData::getPropInfo(kind).guideKey] = num;
    return grant;
}

}  // namespace bubble_props
