/*
 * Connects the framework's components and services to the engine: four register functions bind
 * template type names to component classes and template keys to their members, and an install
 * function points the start-up and feedback hooks at the audio manager, the toasts and the loading
 * overlay. Registration runs behind a flag, so it happens once however often it is asked for.
 * Installing registers first and then assigns the hooks, which hold small forwarding functions
 * that look up their service when called. The quoted names are the interface to the templates, so
 * they must keep their spelling even where a C++ member is renamed.
 */
#include "framework/framework_components.h"

#include "engine/core/registry.h"
#include "engine/ui/template_fields.h"
#include "framework/audio_mgr.h"
#include "framework/buried_point_info.h"
#include "framework/canvas_dont_destory.h"
#include "framework/check_panel.h"
#include "framework/coin_lable.h"
#include "framework/common_init.h"
#include "framework/common_simple_tool.h"
#include "framework/feedback_hooks.h"
#include "framework/lang_text.h"
#include "framework/loading.h"
#include "framework/set_panel.h"
#include "framework/show_toast.h"
#include "framework/ui_click_permeate.h"
#include "framework/ui_widgets.h"

namespace {

using Json = nlohmann::json;
using eng::defineComponent;
using eng::TemplateContext;

// Accepts a toast type as a number or a name. The integers 1 to 4 are cast straight to the enum;
// everything else, including 0 or 5, goes on to the name table. So 3 becomes the enumerator whose
// value is 3, while "Fade" is matched by name.
void decodeToastType(const Json& v, VoskarSDK_ToasShowType& out, TemplateContext& ctx) {
    if (v.is_number_integer()) {
        int n = v.get<int>();
        // The range check comes before the cast because static_cast does not check that an
        // enumerator with that value exists.
        if (n >= 1 && n <= 4) {
            out = static_cast<VoskarSDK_ToasShowType>(n);
            return;
        }
    }
    eng::ui_fields::decodeEnum(v, out, ctx,
                               {{"Scale", VoskarSDK_ToasShowType::Scale},
                                {"Fade", VoskarSDK_ToasShowType::Fade},
                                {"MoveUp", VoskarSDK_ToasShowType::MoveUp},
                                {"FadeAndMoveUp", VoskarSDK_ToasShowType::FadeAndMoveUp}});
}

void registerPanels() {
    // The definition returned by defineComponent is passed on to a helper that adds the fields;
    // only the click component lists its own here.
    VoskarSDK_BasePanelFields(defineComponent<VoskarSDK_BasePanel>("VoskarSDK_BasePanel"));
    SetPanelFields(defineComponent<SetPanel>("SetPanel"));
    CheckPanelFields(defineComponent<CheckPanel>("CheckPanel"));
    CheckCellFields(defineComponent<CheckCell>("CheckCell"));
    defineComponent<VoskarSDK_UIClickPermeate>("VoskarSDK_UIClickPermeate")
        .field("isPermeateAll", &VoskarSDK_UIClickPermeate::isPermeateAll)
        .field("permeateNum", &VoskarSDK_UIClickPermeate::permeateNum);
}

void registerOverlays() {
    // showType and hideType need a custom setter because a template may give them as a number or a
    // name; the other fields bind straight to members.
    defineComponent<VoskarSDK_ShowToastBase>("VoskarSDK_ShowToastBase")
        .field("showType", std::function<void(VoskarSDK_ShowToastBase&, const Json&, TemplateContext&)>(
                               [](VoskarSDK_ShowToastBase& t, const Json& v, TemplateContext& ctx) {
                                   decodeToastType(v, t.showType, ctx);
                               }))
        .field("hideType", std::function<void(VoskarSDK_ShowToastBase&, const Json&, TemplateContext&)>(
                               [](VoskarSDK_ShowToastBase& t, const Json& v, TemplateContext& ctx) {
                                   decodeToastType(v, t.hideType, ctx);
                               }))
        .field("stayTime", &VoskarSDK_ShowToastBase::stayTime)
        .field("range", &VoskarSDK_ShowToastBase::range)
        .field("speed", &VoskarSDK_ShowToastBase::speed)
        .field("posYPct", &VoskarSDK_ShowToastBase::posYPct)
        .field("txt", &VoskarSDK_ShowToastBase::txt)
        .field("initPos", &VoskarSDK_ShowToastBase::initPos)
        .field("time", &VoskarSDK_ShowToastBase::time)
        .field("moveDis", &VoskarSDK_ShowToastBase::moveDis);
    defineComponent<VoskarSDK_LoadingPanel>("VoskarSDK_LoadingPanel")
        .field("txt", &VoskarSDK_LoadingPanel::txt)
        .field("lessShowTime", &VoskarSDK_LoadingPanel::lessShowTime)
        .field("icon", &VoskarSDK_LoadingPanel::icon)
        .field("totleTime", &VoskarSDK_LoadingPanel::totleTime);
    defineComponent<VoskarSDK_CoinLable>("VoskarSDK_CoinLable").field("txt", &VoskarSDK_CoinLable::txt);
    // This class registers itself through its own static function, so its fields are not listed
    // here.
    VoskarSDK_LangText::registerType();
}

void registerDeveloperPanel() {
    // Besides its fields, the panel exposes ButtonClick as a method, so it can be referred to by
    // that string.
    defineComponent<VoskarSDK_BuriedPointInfoPanel>("VoskarSDK_BuriedPointInfoPanel")
        .field("itemPre", &VoskarSDK_BuriedPointInfoPanel::itemPre)
        .field("itemPa", &VoskarSDK_BuriedPointInfoPanel::itemPa)
        .field("edi_AddGoldVal", &VoskarSDK_BuriedPointInfoPanel::edi_AddGoldVal)
        .field("tog_ShowBtn", &VoskarSDK_BuriedPointInfoPanel::tog_ShowBtn)
        .field("tog_ShowLogBtn", &VoskarSDK_BuriedPointInfoPanel::tog_ShowLogBtn)
        .field("lab_videoTestStatue", &VoskarSDK_BuriedPointInfoPanel::lab_videoTestStatue)
        .method("ButtonClick", &VoskarSDK_BuriedPointInfoPanel::ButtonClick);
    defineComponent<VoskarSDK_BuriedPointInfoItem>("VoskarSDK_BuriedPointInfoItem")
        .field("btn_cancel", &VoskarSDK_BuriedPointInfoItem::btn_cancel)
        .field("btn_fixed", &VoskarSDK_BuriedPointInfoItem::btn_fixed)
        .field("edi_val", &VoskarSDK_BuriedPointInfoItem::edi_val)
        .field("tog_check", &VoskarSDK_BuriedPointInfoItem::tog_check)
        .field("scrollView", &VoskarSDK_BuriedPointInfoItem::scrollView)
        .field("scrollView_content", &VoskarSDK_BuriedPointInfoItem::scrollView_content)
        .field("lab_scrollView", &VoskarSDK_BuriedPointInfoItem::lab_scrollView)
        .field("lab_keyName", &VoskarSDK_BuriedPointInfoItem::lab_keyName);
}

// Five of these types are registered by name alone, with no fields for a template to set. Prefixed
// and plain names such as VoskarSDK_BgFitScale and BgFitScale are separate entries, so a template
// may use either, and dropping one would leave the templates that use it without a match.
void registerWidgets() {
    defineComponent<VoskarSDK_ScalerInit>("VoskarSDK_ScalerInit");
    defineComponent<VoskarSDK_BgFitScale>("VoskarSDK_BgFitScale");
    defineComponent<BgFitScale>("BgFitScale");
    defineComponent<VoskarSDK_ShowLogManager>("VoskarSDK_ShowLogManager");
    defineComponent<ShowLogManager>("ShowLogManager");
    defineComponent<TextSpacing>("TextSpacing")
        .field("_textSpacing", &TextSpacing::_textSpacing)
        .field("offsetX", &TextSpacing::offsetX);
    defineComponent<FlowLightShaderCtrl>("FlowLightShaderCtrl")
        .field("flowLight", &FlowLightShaderCtrl::flowLight)
        .field("time", &FlowLightShaderCtrl::time)
        .field("duration", &FlowLightShaderCtrl::duration)
        .field("autoPlay", &FlowLightShaderCtrl::autoPlay);
    defineComponent<ButtonMoveChild>("ButtonMoveChild")
        .field("offsetY", &ButtonMoveChild::offsetY)
        .field("ignoreList", &ButtonMoveChild::ignoreList);
    defineComponent<VoskarSDK_SwitchLook>("VoskarSDK_SwitchLook")
        .field("knob", &VoskarSDK_SwitchLook::knob)
        .field("knobOnX", &VoskarSDK_SwitchLook::knobOnX)
        .field("knobOffX", &VoskarSDK_SwitchLook::knobOffX)
        .field("onSprite", &VoskarSDK_SwitchLook::onSprite)
        .field("offSprite", &VoskarSDK_SwitchLook::offSprite);
    // Kept in a variable because two steps add to the same definition: the engine's shared
    // selectable fields, then the button's own name.
    auto super = defineComponent<SuperButton>("SuperButton");
    eng::ui_fields::selectableFields(super);
    super.field("buttonName", &SuperButton::buttonName);
}

}  // namespace

void VoskarSDK_RegisterFrameworkComponents() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call made while registration is still running returns at
    // once instead of defining the types twice.
    done = true;
    registerPanels();
    registerOverlays();
    registerDeveloperPanel();
    registerWidgets();
}

void VoskarSDK_InstallFrameworkServices() {
    // Returns at once when the program has already registered the components itself.
    VoskarSDK_RegisterFrameworkComponents();
    // The lambdas capture nothing and fetch the manager on each call, so installing the hooks does
    // not call the audio manager, and a second install merely replaces them with equal ones.
    VoskarSDK_StartupHooks::audioInit = [](const VoskarSDK_SoundTable& table, bool load, bool play,
                                           bool turns) {
        VoskarSDK_AudioMgr::GetInstance().Init(table, load, play, turns);
    };
    VoskarSDK_StartupHooks::addDeveloperOpener = [] {
        VoskarSDK_CanvasDontDestory::GetInstance().GetOtherInstance<VoskarSDK_BuriedPointInfoManager>();
    };
    // Toasts and the loading overlay asked for below or beside the panel kit go to the real overlays.
    VoskarSDK_FeedbackHooks::showToast = [](const std::string& text) {
        VoskarSDK_CommonSimpleTool::ShowToast(text);
    };
    VoskarSDK_FeedbackHooks::showLoading = [] { VoskarSDK_CommonSimpleTool::ShowLoading(); };
    VoskarSDK_FeedbackHooks::hideLoading = [] { VoskarSDK_CommonSimpleTool::HideLoading(); };
    // From here on VoskarSDK_FeedbackHooks::play reaches the audio manager; while the hook is
    // empty it returns without a sound.
    VoskarSDK_FeedbackHooks::playAudio = [](const std::string& name) {
        VoskarSDK_AudioMgr::GetInstance().PlayAudio(name);
    };
    VoskarSDK_FeedbackHooks::stopAudio = [](const std::string& name) {
        VoskarSDK_AudioMgr::GetInstance().StopAudio(name);
    };
}
