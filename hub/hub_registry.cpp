/*
 * Ties the names that templates use to the hub's C++ components, and the hub's two scene names to
 * the functions that build them. registerHubComponents binds strings to types, fields and methods;
 * types with a common base get the inherited fields from a helper, defineDiaBaseFields for dialogs
 * and listPageFields for the two list pages, and then chain their own. registerHubScenes stores
 * builders that instantiate templates later, so the components those templates name have to be
 * registered before a scene is built.
 */
#include "hub/hub_registry.h"

#include "engine/anim/skeletal_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/gfx/sprite_library.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_runtime.h"
#include "framework/scene_canvas.h"
#include "hub/i18n/q5_block_i18n.h"
#include "hub/q5_block_award_dia.h"
#include "hub/q5_block_coin_anima.h"
#include "hub/q5_block_coin_item.h"
#include "hub/q5_block_curtain.h"
#include "hub/q5_block_effects.h"
#include "hub/q5_block_figer_action.h"
#include "hub/q5_block_home.h"
#include "hub/q5_block_loading.h"
#include "hub/q5_block_more_game_dia.h"
#include "hub/q5_block_open_gift.h"
#include "hub/q5_block_setting.h"
#include "hub/q5_block_sign_page.h"
#include "hub/q5_block_store_page.h"
#include "hub/q5_block_task_page.h"
#include "hub/q5_block_video_btn_mask.h"

namespace {

// Adds what the task and store pages inherit from Q5_BLOCK_ListPage and returns the definition, so
// the caller can chain the page's own members. T is the concrete page: the definition is typed by
// it, while the field pointers belong to the base class, which is why they go through baseField.
template <class T>
auto& listPageFields(eng::ComponentDefinition<T>& d) {
    // The template key is taskItem although the member is rowTemplate, and it is the same for both
    // pages, so a store template also names its row under taskItem.
    baseField(d, "taskItem", &Q5_BLOCK_ListPage::rowTemplate);
    baseField(d, "contentDay", &Q5_BLOCK_ListPage::contentDay);
    baseField(d, "contentAchieve", &Q5_BLOCK_ListPage::contentAchieve);
    baseField(d, "btnTab1", &Q5_BLOCK_ListPage::btnTab1);
    baseField(d, "btnTab2", &Q5_BLOCK_ListPage::btnTab2);
    baseField(d, "scrolls", &Q5_BLOCK_ListPage::scrolls);
    // The cast spells out the signature, which selects the string version should tabClick be
    // overloaded, and makes the pointer a member of T instead of the base.
    return d.method("tabClick", static_cast<void (T::*)(const std::string&)>(&T::tabClick));
}

}  // namespace

// The strings are the contract with the templates: a C++ member can be renamed while its string
// stays, but changing a string cuts off the templates that use it. A new field or method needs its
// own line here before a template can refer to it.
void registerHubComponents() {
    registerQ5_BLOCK_i18nComponents();
    eng::defineComponent<Q5_BLOCK_Loading>("Q5_BLOCK_Loading")
        .field("bar", &Q5_BLOCK_Loading::bar)
        .field("jumpScene", &Q5_BLOCK_Loading::jumpScene)
        .field("taskTxt", &Q5_BLOCK_Loading::taskTxt);
    eng::defineComponent<Q5_BLOCK_Home>("Q5_BLOCK_Home")
        .field("assistBtns", &Q5_BLOCK_Home::assistBtns)
        .field("GameBtns", &Q5_BLOCK_Home::GameBtns)
        .field("moreBtn", &Q5_BLOCK_Home::moreBtn)
        .method("btnCall", &Q5_BLOCK_Home::btnCall);
    eng::defineComponent<Q5_BLOCK_Curtain>("Q5_BLOCK_Curtain")
        .field("shader", &Q5_BLOCK_Curtain::shader)
        .field("curtainSke", &Q5_BLOCK_Curtain::curtainSke);
    // The base dialog is registered in its own right too, so a template can carry it with nothing
    // added.
    auto dia = eng::defineComponent<Q5_BLOCK_DiaBase>("Q5_BLOCK_DiaBase");
    defineDiaBaseFields(dia);
    auto more = eng::defineComponent<Q5_BLOCK_MoreGameDia>("Q5_BLOCK_MoreGameDia");
    // Shared dialog fields go in first, and the definition that comes back takes the dialog's own
    // members; the settings and award dialogs below follow the same two steps.
    defineDiaBaseFields(more).method("btnCall", &Q5_BLOCK_MoreGameDia::btnCall);
    auto setting = eng::defineComponent<Q5_BLOCK_Setting>("Q5_BLOCK_Setting");
    defineDiaBaseFields(setting)
        .field("musicSwitch", &Q5_BLOCK_Setting::musicSwitch)
        .field("effectSwitch", &Q5_BLOCK_Setting::effectSwitch)
        .field("shakeSwitch", &Q5_BLOCK_Setting::shakeSwitch)
        .field("on_sf", &Q5_BLOCK_Setting::on_sf)
        .field("off_sf", &Q5_BLOCK_Setting::off_sf)
        .method("switchClick", &Q5_BLOCK_Setting::switchClick)
        .method("continueGame", &Q5_BLOCK_Setting::continueGame)
        .method("restartGame", &Q5_BLOCK_Setting::restartGame)
        .method("homeClick", &Q5_BLOCK_Setting::homeClick)
        .method("showLevelPage", &Q5_BLOCK_Setting::showLevelPage);
    auto award = eng::defineComponent<Q5_BLOCK_AwardDia>("Q5_BLOCK_AwardDia");
    defineDiaBaseFields(award)
        .field("content", &Q5_BLOCK_AwardDia::content)
        .field("awardItem", &Q5_BLOCK_AwardDia::awardItem)
        .field("btnSure", &Q5_BLOCK_AwardDia::btnSure)
        .field("btnAgain", &Q5_BLOCK_AwardDia::btnAgain)
        .field("btnClose", &Q5_BLOCK_AwardDia::btnClose)
        .method("videoClick", &Q5_BLOCK_AwardDia::videoClick);
    // Unlike the award dialog above, this one is not passed through defineDiaBaseFields, so the
    // names listed here are all that is bound for it.
    eng::defineComponent<Q5_BLOCK_OpenGift>("Q5_BLOCK_OpenGift")
        .field("giftAnima", &Q5_BLOCK_OpenGift::giftAnima)
        .field("mask", &Q5_BLOCK_OpenGift::mask)
        .field("btnGet", &Q5_BLOCK_OpenGift::btnGet)
        .field("btnVideo", &Q5_BLOCK_OpenGift::btnVideo)
        .field("awardItem", &Q5_BLOCK_OpenGift::awardItem)
        .field("iconsf", &Q5_BLOCK_OpenGift::iconsf)
        .method("getClick", &Q5_BLOCK_OpenGift::getClick)
        .method("videoClick", &Q5_BLOCK_OpenGift::videoClick);
    eng::defineComponent<Q5_BLOCK_VideoBtnMask>("Q5_BLOCK_VideoBtnMask")
        .field("pro", &Q5_BLOCK_VideoBtnMask::pro)
        .field("time", &Q5_BLOCK_VideoBtnMask::time);
    eng::defineComponent<Q5_BLOCK_SignPage>("Q5_BLOCK_SignPage")
        .field("daysContent", &Q5_BLOCK_SignPage::daysContent)
        .field("curMonth", &Q5_BLOCK_SignPage::curMonth)
        .field("dayItem", &Q5_BLOCK_SignPage::dayItem)
        .field("goBtn", &Q5_BLOCK_SignPage::goBtn)
        .field("box", &Q5_BLOCK_SignPage::box)
        .method("btnCall", &Q5_BLOCK_SignPage::btnCall);
    // Held in a named variable because listPageFields takes the definition by non-const reference.
    auto tasks = eng::defineComponent<Q5_BLOCK_TaskPage>("Q5_BLOCK_TaskPage");
    listPageFields(tasks).method("closePage", &Q5_BLOCK_TaskPage::closePage);
    // A task row is a component of its own, so getClick is bound on the row while tabClick and
    // closePage are bound on the page.
    eng::defineComponent<Q5_BLOCK_TaskItem>("Q5_BLOCK_TaskItem")
        .field("taskIcon", &Q5_BLOCK_TaskItem::taskIcon)
        .field("desc", &Q5_BLOCK_TaskItem::desc)
        .field("proNum", &Q5_BLOCK_TaskItem::proNum)
        .field("btnGet", &Q5_BLOCK_TaskItem::btnGet)
        .field("btnGeted", &Q5_BLOCK_TaskItem::btnGeted)
        .field("btnUnGet", &Q5_BLOCK_TaskItem::btnUnGet)
        .field("awardItem", &Q5_BLOCK_TaskItem::awardItem)
        .field("awardBox", &Q5_BLOCK_TaskItem::awardBox)
        .method("getClick", &Q5_BLOCK_TaskItem::getClick);
    auto store = eng::defineComponent<Q5_BLOCK_StorePage>("Q5_BLOCK_StorePage");
    // The store page adds two fields to the shared list, where the task page adds only its
    // closePage method.
    listPageFields(store)
        .field("txt", &Q5_BLOCK_StorePage::txt)
        .field("exchangeItem", &Q5_BLOCK_StorePage::exchangeItem)
        .method("closePage", &Q5_BLOCK_StorePage::closePage);
    eng::defineComponent<Q5_BLOCK_StoreItem>("Q5_BLOCK_StoreItem")
        .field("itemValue", &Q5_BLOCK_StoreItem::itemValue)
        .field("priceLab", &Q5_BLOCK_StoreItem::priceLab)
        .field("hasLab", &Q5_BLOCK_StoreItem::hasLab)
        .field("awardItem", &Q5_BLOCK_StoreItem::awardItem)
        .field("awardBox", &Q5_BLOCK_StoreItem::awardBox)
        .method("coinClick", &Q5_BLOCK_StoreItem::coinClick)
        .method("VideoClick", &Q5_BLOCK_StoreItem::VideoClick);
    eng::defineComponent<Q5_BLOCK_CoinItem>("Q5_BLOCK_CoinItem")
        .field("numLab", &Q5_BLOCK_CoinItem::numLab)
        .field("addBtn", &Q5_BLOCK_CoinItem::addBtn)
        .method("addClickCall", &Q5_BLOCK_CoinItem::addClickCall);
    eng::defineComponent<Q5_BLOCK_CoinAnima>("Q5_BLOCK_CoinAnima")
        .field("coinItem", &Q5_BLOCK_CoinAnima::coinItem);
    eng::defineComponent<Q5_BLOCK_FigerAction>("Q5_BLOCK_FigerAction")
        .field("anima", &Q5_BLOCK_FigerAction::anima);
    // Registered without fields: a template can attach it by name but has nothing to set through
    // this definition.
    eng::defineComponent<Q5_BLOCK_BlockItemBase>("Q5_BLOCK_BlockItemBase");
    eng::defineComponent<Q5_BLOCK_BlockItem>("Q5_BLOCK_BlockItem")
        .field("sp_normal", &Q5_BLOCK_BlockItem::sp_normal)
        .field("sp_dark", &Q5_BLOCK_BlockItem::sp_dark)
        .field("sp_light", &Q5_BLOCK_BlockItem::sp_light)
        .field("icon", &Q5_BLOCK_BlockItem::icon)
        .field("cang", &Q5_BLOCK_BlockItem::cang);
    // actionType is an enum with a limited range, so a function reads it in place of a plain
    // member pointer. The number 7 becomes the enum value 7, while 0, 20, 2.5 or the text "7" logs
    // a warning and leaves actionType as it was.
    eng::defineComponent<Q5_BLOCK_TweenAction>("Q5_BLOCK_TweenAction")
        .field("actionType",
               [](Q5_BLOCK_TweenAction& a, const nlohmann::json& v, eng::TemplateContext&) {
                   // The type test has to come first, because get<int>() throws on JSON that is
                   // not a number, such as a string. The limits are written out here and in the
                   // warning, so an enum value added beyond 19 is refused until both are raised.
                   if (v.is_number_integer() && v.get<int>() >= 1 && v.get<int>() <= 19)
                       a.actionType = static_cast<Q5_BLOCK_ActionType>(v.get<int>());
                   else
                       eng::logWarn("Q5_BLOCK_TweenAction: actionType must be 1..19");
               })
        .field("cang", &Q5_BLOCK_TweenAction::cang)
        .field("delayY", &Q5_BLOCK_TweenAction::delayY)
        .field("skeletonAnima", &Q5_BLOCK_TweenAction::skeletonAnima)
        .field("animaName", &Q5_BLOCK_TweenAction::animaName)
        .field("animaPlayDelay", &Q5_BLOCK_TweenAction::animaPlayDelay)
        .field("particSpeedY", &Q5_BLOCK_TweenAction::particSpeedY);
    eng::defineComponent<Q5_BLOCK_ComboText>("Q5_BLOCK_ComboText")
        .field("comboText", &Q5_BLOCK_ComboText::comboText)
        .field("comboCang", &Q5_BLOCK_ComboText::comboCang);
    eng::defineComponent<Q5_BLOCK_ParticalHideOnUI>("Q5_BLOCK_ParticalHideOnUI");
}

// Only stores the builders under their scene names; nothing is instantiated here. The lambdas
// capture nothing and work on the world passed in as w, so they keep no reference to the one used
// for registering.
void registerHubScenes(eng::World& world) {
    world.registerScene("Q5_BLOCK_Loading", [](eng::World& w) {
        VoskarSDK_InstantiateCameraCanvas(w, "Q5_BLOCK/scene/Loading");
    });
    // Without a UI runtime or a sprite library the sprite set is not selected, and the scene is
    // built all the same.
    world.registerScene("Q5_BLOCK_Home", [](eng::World& w) {
        // The hub's own sprites are in place before its objects look them up.
        if (auto* ui = eng::UiRuntime::find(w); ui && ui->services().sprites)
            ui->services().sprites->setGame("Q5_BLOCK");
        VoskarSDK_InstantiateCameraCanvas(w, "Q5_BLOCK/scene/Home");
        // Home can be built more than once in a run. The coin animation is added only when its
        // Canvas2 is not found under the root name, so a copy that is still there is used again
        // and a second one is not stacked on it.
        if (!w.find(std::string(Q5_BLOCK_CoinAnima::kRootName) + "/Canvas2"))
            w.instantiate("Q5_BLOCK/prefab/other/coinAnima");
    });
}
