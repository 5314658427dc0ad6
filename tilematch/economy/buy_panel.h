#pragma once
// The offer of one prop when its count is 0: bought for coins (refused with "goldNotEnought" when the
// balance is short) or given for a rewarded video. Either way the prop's count rises by one; the prop
// itself is used by the next press of its button.
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/base_panel.h"
#include "tilematch/rules/prop_table.h"

class ZaPi_btnShader;

class ZaPi_buyPanel : public VoskarSDK_BasePanel {
  public:
    eng::Handle<eng::Text> lab_gold;
    eng::Handle<eng::UiImage> icon;
    zapi::ZaPi_ENUM_PropType propType = zapi::ZaPi_ENUM_PropType::RECALL;
    int gold = zapi::ZaPi_systemConfig::goldToPropSpend;
    // The count-down of the button that opened the offer, started when its video fails.
    eng::Handle<ZaPi_btnShader> videoFailed;

    void Init(zapi::ZaPi_ENUM_PropType type);
    void buttonCallback(const std::string& customData);

  private:
    void grant();
    bool done_ = false;
};

void ZaPi_DefineBuyPanel();
