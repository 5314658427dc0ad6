/*
 * Runs the level's HUD: it slides the top and bottom bars, answers the buttons and turns the undo
 * and hint props into moves of tiles. A menu press goes from buttonCallback through takePress to
 * responseEvent, which closes an open theme list, waits and then runs the action. The bar moves
 * share finishedNum and resolve_, so every new move first kills the old tweens and resets both.
 * The level itself is reached through the zapi_play functions, and other code finds the HUD
 * through the static instance handle.
 */
#include "tilematch/level/game_ui_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/template_fields.h"
#include "framework/storage_mgr.h"
#include "tilematch/economy/prop_data.h"
#include "tilematch/guide/ui_effects.h"
#include "tilematch/level/level_hooks.h"
#include "tilematch/level/operate_button.h"
#include "tilematch/level/play_links.h"
#include "tilematch/level/star_bar_view.h"
#include "tilematch/level/task_finished_ani.h"
#include "tilematch/rules/props.h"

namespace {

constexpr float kSlide = 0.5f;
// Seconds between an accepted press, or the end of the theme list's closing, and its action.
constexpr float kThemeWait = 0.3f;

void stopStarBar() {
    if (auto* bar = ZaPi_ProgreshDownManager::instance.get()) bar->setOpenStatue(false);
}

}  // namespace

// ---------------------------------------------------------------- count-down overlay

void ZaPi_btnShader::ShowTimeDown() {
    gameObject().setActive(true);
    auto* image = slider.get();
    if (!image) {
        // Without a slider picture there is no tween to end the overlay, so a timer of the same
        // length hides it.
        invoke([this] { HideTimeDown(); }, kSeconds);
        return;
    }
    // A count-down still running is dropped, so its completion cannot hide the overlay early. The
    // linear ease makes the fill show the share of time left: 0.5 at half of kSeconds.
    eng::killTweensOf(*image);
    image->fill.amount = 1;
    eng::tweenFillAmount(slider, 0, kSeconds).setEase(eng::Ease::Linear).onComplete([this] {
        HideTimeDown();
    });
}

void ZaPi_btnShader::HideTimeDown() {
    // Needed when the overlay is hidden before the count-down ends.
    if (auto* image = slider.get()) eng::killTweensOf(*image);
    gameObject().setActive(false);
}

// ---------------------------------------------------------------- HUD

void ZaPi_GameUIManager::awake() {
    instance = handleAs<ZaPi_GameUIManager>();
    if (auto* tip = taskTip.get()) tip->setActive(false);
    // The stored flag keeps the undo's tutorial from starting again in a later session once
    // "guide_1" is set.
    isGuideRecall = VoskarSDK_StorageMgr::GetInstance().GetBool("guide_1", false, true);
    if (zapi_play::taskRewardReady()) hasTaskAction();
    if (auto* close = btnCloseOrShowTheme.get())
        if (auto* button = close->getComponent<eng::Button>())
            button->addListener([this] { closeThemeList(); });
    // The bars wait off screen until doAction brings them in.
    setUpDownPosOut();
}

void ZaPi_GameUIManager::update() {
    // The undo's tutorial step comes with the first tile of level 2 of map 1 in the bar, once.
    if (isGuideRecall || !ZaPi_LevelHooks::startGuide) return;
    if (zapi_play::mapID() != 1 || zapi_play::level() != 2 || zapi_play::levelOver()) return;
    if (zapi_play::barEntries().empty()) return;
    // Set before the guide starts, so the following frames return at the first check.
    isGuideRecall = true;
    ZaPi_LevelHooks::startGuide(1);
}

void ZaPi_GameUIManager::onDestroy() {
    // Clears the handle only if it still points here; a newer HUD may have registered before this
    // one is destroyed.
    if (instance.get() == this) instance = {};
}

void ZaPi_GameUIManager::killMoves() {
    if (auto* u = up.get()) eng::killTweensOf(*u);
    if (auto* d = down.get()) eng::killTweensOf(*d);
}

// Puts the bars outside at once, without a slide, and keeps their x. A callback still waiting from
// doAction is dropped and will not run.
void ZaPi_GameUIManager::setUpDownPosOut() {
    killMoves();
    finishedNum = 0;
    resolve_ = nullptr;
    if (auto* u = up.get()) u->transform().setAnchoredPosition({u->transform().anchoredPosition().x, kUpOut});
    if (auto* d = down.get())
        d->transform().setAnchoredPosition({d->transform().anchoredPosition().x, kDownOut});
    zapi_play::themeListOut(false);
}

// Counts the three parts of an entry: top bar, bottom bar and theme list. Only the third arrival
// runs the callback.
void ZaPi_GameUIManager::moveFinished() {
    finishedNum += 1;
    if (finishedNum == 3 && resolve_) {
        // Moved out and cleared before the call, since the callback may start another doAction
        // that stores its own.
        auto resolve = std::move(resolve_);
        resolve_ = nullptr;
        resolve();
    }
}

// Brings everything in and calls resolve once all three parts have reported. With both bars
// present the theme list counts first and the two slides finish the count after 0.5 seconds. A
// missing bar counts at once; with both missing, resolve runs before doAction returns.
void ZaPi_GameUIManager::doAction(std::function<void()> resolve) {
    killMoves();
    finishedNum = 0;
    resolve_ = std::move(resolve);
    // Back from a panel (a task may have been claimed) or at a level's start: the badge says it again.
    hasTaskAction();
    zapi_play::setCollectionBarShown(true);
    auto done = [this] { moveFinished(); };
    if (up)
        eng::tweenAnchorPosY(up, kUpIn, kSlide).onComplete(done);
    else
        moveFinished();
    if (down)
        eng::tweenAnchorPosY(down, kDownIn, kSlide).onComplete(done);
    else
        moveFinished();
    // The theme list closes with the bars coming in; without one its move counts as done at once.
    zapi_play::themeListIn();
    moveFinished();
}

// Sends everything out. The callback comes after 0.3 seconds, so a panel opens while the bars are
// still on their 0.5-second slide. An entry's callback that has not run yet is dropped.
void ZaPi_GameUIManager::moveAllBtnOut(std::function<void()> resolve) {
    killMoves();
    finishedNum = 0;
    resolve_ = nullptr;
    if (up) eng::tweenAnchorPosY(up, kUpOut, kSlide).setEase(eng::Ease::InBack);
    if (down) eng::tweenAnchorPosY(down, kDownOut, kSlide).setEase(eng::Ease::InBack);
    zapi_play::setCollectionBarShown(false);
    zapi_play::themeListOut(true);
    if (resolve) invoke(std::move(resolve), 0.3f);
}

// Accepts one press and refuses others for kPressLock seconds. The lock clears by time alone,
// whether or not the press led to an action.
bool ZaPi_GameUIManager::takePress() {
    if (!canClickBtn) return false;
    canClickBtn = false;
    invoke([this] { canClickBtn = true; }, kPressLock);
    return true;
}

// Chooses the action by the button's custom data. An unknown name returns before the lock is taken
// and makes no sound. "add" has an empty action and leaves the star bar running.
void ZaPi_GameUIManager::buttonCallback(const std::string& customData) {
    std::function<void()> action;
    bool pause = true;
    if (customData == "guide") {
        action = [this] { moveAllBtnOut([] { zapi_play::openPanel("guidePanel"); }); };
    } else if (customData == "pause") {
        action = [this] { moveAllBtnOut([] { zapi_play::openPanel("pausePanel"); }); };
    } else if (customData == "task") {
        zapi_play::sound("ButtonClick");  // the task button clicks even when the press is refused
        if (!takePress()) return;
        // Must be set before responseEvent, which checks it when the level is over.
        isTask = true;
        responseEvent(
            [this] {
                moveAllBtnOut([] {
                    // Marked before the panel opens, so code that runs on opening already sees it.
                    if (auto* ani = ZaPi_TaskFinishedAni::instance.get()) ani->isOpenTask = true;
                    zapi_play::openPanel("taskPanel");
                });
            },
            true);
        return;
    } else if (customData == "add") {
        action = [] {};
        pause = false;
    } else {
        return;
    }
    if (!takePress()) return;
    zapi_play::sound("ButtonClick");
    responseEvent(std::move(action), pause);
}

void ZaPi_GameUIManager::responseEvent(std::function<void()> func, bool isPause) {
    auto run = [func = std::move(func), isPause] {
        // The action runs before the star bar stops, both after the wait and not at the moment of
        // the press.
        if (func) func();
        if (isPause) stopStarBar();
    };
    using zapi_play::ThemeList;
    const ThemeList list = zapi_play::themeList();
    // Once the level is over only the task button still answers, and only while its animation plays.
    if (zapi_play::levelOver()) {
        const auto* ani = ZaPi_TaskFinishedAni::instance.get();
        if (!isTask || !ani || !ani->isInAniStatue) return;
    }
    switch (list) {
        case ThemeList::Moving:
            return;  // dropped; the press lock still clears
        case ThemeList::Shown:
            // The wait begins only when the list reports that it has closed, so the action never
            // overlaps its closing.
            zapi_play::closeThemeList([this, run] { invoke(run, kThemeWait); });
            return;
        case ThemeList::Closed:
        case ThemeList::Absent:
            invoke(run, kThemeWait);
            return;
    }
}

void ZaPi_GameUIManager::recall(ZaPi_OperateButton& btn, int count) {
    if (count <= 0) {
        zapi_play::nothingToUndo();
        return;
    }
    // The undo's tutorial step lets the press through even when the button itself cannot operate.
    if (!btn.canOperate() && !zapi_play::guideActive(1)) return;
    // Found before cut and the task count, so an undo with no target changes neither.
    const int target = zapi::undoTarget(zapi_play::barEntries());
    if (target < 0) {
        zapi_play::nothingToUndo();
        return;
    }
    if (zapi_play::guideActive(1)) {
        // During the tutorial the press ends the guide and goes through setOriginal; it neither
        // calls cut nor counts towards a task.
        btn.setOriginal();
        zapi_play::endGuide(1);
    } else {
        zapi_play::taskAction(1, 1);
        btn.cut();
    }
    // Both ways end here, so the tile goes back in the tutorial too.
    zapi_play::sendBack(target);
}

void ZaPi_GameUIManager::hint(ZaPi_OperateButton& btn, int count) {
    (void)count;
    // The plan is made from the bar and the board before anything changes. A full bar is refused
    // silently, a board with no way gets a toast, and in both cases cut is not reached.
    const auto plan = zapi::planHint(zapi_play::barEntries(), zapi_play::boardKinds());
    if (plan.refusal == zapi::HintRefusal::BarFull) return;
    if (plan.refusal == zapi::HintRefusal::NoWay) {
        zapi_play::toast("haveNoWay");
        return;
    }
    if (zapi_play::guideActive(2)) {
        btn.setOriginal();
        zapi_play::endGuide(2);
    } else {
        zapi_play::taskAction(2, 1);
        btn.cut();
    }
    zapi_play::fetchTiles(plan.tiles);
}

void ZaPi_GameUIManager::addNum(ZaPi_ENUM_PropType propType) {
    stopStarBar();
    zapi_play::toast("getFreeSucc");
    // The result can be ignored, as adding one is not a spend. ChangeProp also raises the event on
    // which the buttons refresh.
    ZaPi_PropData::ChangeProp(1, propType);
}

// Badge and effect follow the same answer. A badge without a ZaPi_ActionNode is just shown or
// hidden, and KillAni does nothing when no effect was started.
void ZaPi_GameUIManager::hasTaskAction() {
    auto* tip = taskTip.get();
    if (!tip) return;
    const bool show = zapi_play::taskRewardReady();
    tip->setActive(show);
    if (auto* effect = tip->getComponent<ZaPi_ActionNode>()) {
        if (show)
            effect->setActionType();
        else
            effect->KillAni();
    }
}

void ZaPi_GameUIManager::freshOperateNum() {
    for (auto* button : {btn_recall.get(), btn_hint.get(), btn_refresh.get()})
        if (button) button->fresh();
}

void ZaPi_GameUIManager::getReward(ZaPi_ENUM_PropType propType) {
    // Only the three level props have a button here; another type, or an unset button, ends
    // without a change or a toast.
    ZaPi_OperateButton* button = propType == ZaPi_ENUM_PropType::RECALL    ? btn_recall.get()
                                 : propType == ZaPi_ENUM_PropType::HINT    ? btn_hint.get()
                                 : propType == ZaPi_ENUM_PropType::REFRESH ? btn_refresh.get()
                                                                           : nullptr;
    if (!button) return;
    button->add(1);
    zapi_play::toast("getPropDes", {zapi_play::text(zapi::propConfigOf(propType).nameKey), "1"});
}

// Uses the children of clickSkePa as a pool. A finished burst has made itself inactive, so the
// first inactive child is taken and a clone is made only when all are playing. Three touches
// during one burst's time therefore lead to three children, which later touches share.
void ZaPi_GameUIManager::ShowClickSke(eng::Vec3 worldPosition) {
    auto* parent = clickSkePa.get();
    auto* templ = clickSkePre.get();
    if (!parent || !templ) return;
    eng::GameObject* burst = nullptr;
    for (size_t i = 0; i < parent->transform().childCount(); ++i) {
        eng::GameObject& child = parent->transform().child(i)->gameObject();
        if (!child.activeSelf()) {
            burst = &child;
            break;
        }
    }
    if (!burst) {
        burst = world().clone(templ, parent);
        if (!burst) return;
        burst->transform().setLocalScale(eng::Vec3::one());
    }
    // Placed before DoAni, so the burst does not show for a moment where it last played.
    burst->transform().setPosition(worldPosition);
    if (auto* effect = burst->getComponent<ZaPi_ClickSke>()) effect->DoAni();
}

void ZaPi_GameUIManager::delayDoFun(std::function<void()> resolve, float time) {
    invoke(
        [resolve = std::move(resolve)] {
            // An empty callback is accepted and simply does nothing when the time is up.
            if (resolve) resolve();
        },
        time);
}

void ZaPi_GameUIManager::changeBg(const std::string& url) {
    // The name is built from the background's id: "3" asks for "bg_3". The warning means that no
    // picture element was found to dress, or that the name was refused.
    if (!changeBgByRes("bg_" + url)) eng::logWarn("tile match HUD: no backdrop for background ", url);
}

bool ZaPi_GameUIManager::changeBgByRes(const std::string& picture) {
    auto* image = bg.get();
    if (!image) {
        // Without its own backdrop the HUD dresses the scene's (the canvas's "bg").
        eng::Transform* root = &transform();
        while (root->parent()) root = root->parent();
        eng::Transform* node = root->find("bg");
        image = node ? node->gameObject().getComponent<eng::UiImage>() : nullptr;
    }
    if (!image || picture.empty()) return false;
    // True says that an image was found and given the name, not that such a picture exists.
    image->setSprite(picture);
    return true;
}

void ZaPi_GameUIManager::closeThemeList() {
    // A list that is moving, closed or absent is left alone, and no action follows the closing.
    if (zapi_play::themeList() == zapi_play::ThemeList::Shown) zapi_play::closeThemeList({});
}

// Makes both components known to templates; the two methods are registered by name so that buttons
// in a template can call them.
void ZaPi_DefineGameUi() {
    eng::defineComponent<ZaPi_btnShader>("ZaPi_btnShader").field("slider", &ZaPi_btnShader::slider);
    eng::defineComponent<ZaPi_GameUIManager>("ZaPi_GameUIManager")
        .field("lab_level", &ZaPi_GameUIManager::lab_level)
        .field("btnCloseOrShowTheme", &ZaPi_GameUIManager::btnCloseOrShowTheme)
        .field("bg", &ZaPi_GameUIManager::bg)
        .field("btn_recall", &ZaPi_GameUIManager::btn_recall)
        .field("btn_hint", &ZaPi_GameUIManager::btn_hint)
        .field("btn_refresh", &ZaPi_GameUIManager::btn_refresh)
        .field("up", &ZaPi_GameUIManager::up)
        .field("down", &ZaPi_GameUIManager::down)
        .field("taskTip", &ZaPi_GameUIManager::taskTip)
        .field("clickSkePa", &ZaPi_GameUIManager::clickSkePa)
        .field("clickSkePre", &ZaPi_GameUIManager::clickSkePre)
        .method("buttonCallback", &ZaPi_GameUIManager::buttonCallback)
        .method("closeThemeList", &ZaPi_GameUIManager::closeThemeList);
}
