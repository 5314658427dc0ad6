/*
 * Runs the offer for one prop: Init sets the type and price and halts the level's clock, and
 * buttonCallback handles the three button names buy, close and free. Both ways of getting the prop
 * end in the same ChangeProp call, and they share done_ so that one panel hands out one prop at
 * most.
 */
#include "tilematch/economy/buy_panel.h"

#include "engine/core/registry.h"
#include "framework/common_simple_tool.h"
#include "framework/kit/rules/grant.h"
#include "framework/lang_text.h"
#include "tilematch/economy/get_prop_show.h"
#include "tilematch/economy/prop_data.h"
#include "tilematch/level/game_ui_manager.h"
#include "tilematch/level/play_links.h"
#include "tilematch/level/play_video.h"
#include "tilematch/level/star_bar_view.h"
#include "tilematch/shell/shell_links.h"

void ZaPi_buyPanel::Init(zapi::ZaPi_ENUM_PropType type) {
    propType = type;
    // BATTLE costs nothing here; the price set now is also the one buttonCallback spends.
    gold = type == zapi::ZaPi_ENUM_PropType::BATTLE ? 0 : zapi::ZaPi_systemConfig::goldToPropSpend;
    if (auto* label = lab_gold.get())
        label->setText(std::to_string(gold) + " " + VoskarSDK_LangText::pick("购买", "Buy"));
    if (auto* image = icon.get()) {
        const int award = static_cast<int>(type) + 1;  // award ids 1..3 are the level props
        image->setSprite(ZaPi_GetPropItem::spriteOf(award));
    }
    // The clock stands still while the player decides.
    if (auto* bar = ZaPi_ProgreshDownManager::instance.get()) bar->setOpenStatue(false);
}

void ZaPi_buyPanel::grant() {
    // The reward can arrive after a purchase was made while the video was pending, and then must
    // add nothing.
    if (done_) return;
    done_ = true;
    zapi_play::toast("getFreeSucc");
    ZaPi_PropData::ChangeProp(1, propType);
    hideSelf();
}

void ZaPi_buyPanel::buttonCallback(const std::string& customData) {
    if (customData == "buy") {
        if (done_) return;
        zapi_play::sound("ButtonClick");
        // The coins go first: a refusal leaves done_ false and the panel open, so the player can
        // still choose the video.
        if (!kit::spend(zapi_shell::wallet(), "a prop", gold)) {
            zapi_play::toast("goldNotEnought");
            return;
        }
        done_ = true;
        VoskarSDK_CommonSimpleTool::ShowToast(VoskarSDK_LangText::pick("购买成功", "Bought"));
        zapi_play::taskAction(8, gold);
        ZaPi_PropData::ChangeProp(1, propType);
        hideSelf();
    } else if (customData == "close") {
        zapi_play::sound("ButtonClick");
        hideSelf();
    } else if (customData == "free") {
        if (done_ || ZaPi_btnShader::blocks(videoFailed)) return;
        zapi_play::sound("ButtonClick");
        // A copy of the handle, so the failure callback does not touch the panel, which may be
        // closed by then.
        auto countdown = videoFailed;
        zapi_play::rewardedVideo(
            *this, "AddProp", [this] { grant(); },
            [countdown] {
                if (auto* shader = countdown.get()) shader->ShowTimeDown();
            });
    }
}

void ZaPi_DefineBuyPanel() {
    auto def = eng::defineComponent<ZaPi_buyPanel>("ZaPi_buyPanel");
    VoskarSDK_BasePanelFields(def);
    def.field("lab_gold", &ZaPi_buyPanel::lab_gold)
        .field("icon", &ZaPi_buyPanel::icon)
        .method("buttonCallback", &ZaPi_buyPanel::buttonCallback);
}
