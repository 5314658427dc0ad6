#include "bubble/prop_stock.h"

#include <cmath>

#include "bubble/rules/module_values.h"
#include "bubble/rules/props.h"
#include "bubble/rules/stored_records.h"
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
    VoskarSDK_EventCenter::GetInstance().EventTrigger(bubble::Q5_07_MoTaVe_propData::ON_PROP_CHANGE);
}

int price(bubble::BallType kind) {
    float gold = bubble::Q5_07_MoTaVe_propData::getPropInfo(kind).gold;
    return static_cast<int>(std::lround(gold * bubble::Q5_07_MoTaVe_GlobalValue::Base_Gold));
}

}  // namespace bubble_props
