/*
 * Shows the tasks on a daily and a cumulative tab and pays out the ones the player claims. Daily
 * rows come from a pool with one row per task, while the cumulative tab uses a recycling list that
 * is built the first time it is opened. Both kinds of row are filled by ZaPi_TaskItem::Init from
 * lists sorted by panelOrder. A claim is recorded and paid first, and only then are the badges
 * refreshed and the rewards shown, through the panel's static instance.
 */
#include "tilematch/screens/task_panel.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/ui_manager.h"
#include "tilematch/economy/zapi_i18n.h"
#include "tilematch/level/level_hooks.h"
#include "tilematch/level/task_finished_ani.h"
#include "tilematch/screens/home.h"
#include "tilematch/shell/globe_val.h"
#include "tilematch/shell/shell_links.h"
#include "tilematch/shell/zapi_func.h"

namespace {

// Distance between neighbouring reward icons: the third icon stands at x = 192.
constexpr float kAwardPitch = 96;
// How far to the left of its place a row starts when it slides in.
constexpr float kSlideFrom = 600;

void setLook(eng::GameObject* tab, bool selected) {
    if (!tab) return;
    if (auto* image = tab->getComponent<eng::UiImage>())
        image->setSprite(selected ? "button_primary" : "button_secondary");
}

}  // namespace

// The sprite name is "taskAward_" followed by the kind's url, so each url needs a sprite of that
// name. An award of 5 is written "x5".
void ZaPi_AwardItem::Init(const ZaPi_AwardInfo& award) {
    const auto& kind = ZaPi_TaskData::GetTaskAwardInfo(award.ID);
    std::string sprite = "taskAward_";
    sprite += kind.url;
    std::string amount = "x";
    amount += std::to_string(award.Num);
    if (auto* image = img.get()) image->setSprite(std::move(sprite));
    if (auto* label = lab.get()) label->setText(std::move(amount));
}

// Rows are reused for other tasks, so each part is switched on or off explicitly and hasGot is
// cleared. Anything set for one state only would stay behind from the previous task.
void ZaPi_TaskItem::Init(const ZaPi_TaskInfo& task) {
    hasGot = false;
    awardInfo = task.awardIDArr;
    id = task.ID;
    if (auto* label = lab_des.get())
        label->init(zapi::actionLabelKey(task.consumeID), {std::to_string(task.targetNum), std::nullopt});
    const auto counter = task.counter();
    if (auto* text = lab_slider.get()) {
        // The label's parent is switched, not the label alone, so whatever else stands under that
        // parent disappears with it once the task is achieved.
        text->gameObject().parent()->setActive(!task.isAchieve);
        text->setText(std::to_string(counter.shown()) + "/" + std::to_string(task.targetNum));
    }
    // The cast keeps the division from being a whole-number one: 3 of 4 fills 0.75. Progress past
    // the target, such as 5 of 4, is held at 1, and a target of 0 counts as full instead of
    // dividing by zero.
    if (auto* fill = im_slider.get())
        fill->fill.amount = task.targetNum > 0
                                ? std::clamp(static_cast<float>(task.currentNum) / task.targetNum, 0.0f, 1.0f)
                                : 1;
    if (auto* get = btn_get.get()) get->setActive(task.claimable());
    if (auto* go = btn_go.get()) go->setActive(!task.reached() && !task.isAchieve);
    if (auto* logo = hasGotLogo.get()) logo->setActive(task.isAchieve);
    eng::GameObject* parent = awardPa.get();
    eng::GameObject* pattern = awardItemPre.get();
    if (!parent || !pattern) return;
    const auto& icons = parent->children();
    // Runs to the larger of the two counts. With 3 icons and 1 award, the first icon is filled and
    // the other two are hidden; with 1 icon and 3 awards, two more are cloned.
    for (std::size_t i = 0; i < std::max(icons.size(), awardInfo.size()); ++i) {
        eng::GameObject* icon = i < icons.size() ? icons[i].get() : nullptr;
        if (i >= awardInfo.size()) {
            if (icon) icon->setActive(false);
            continue;
        }
        if (!icon) icon = world().clone(pattern, parent);
        if (!icon) return;
        // An icon hidden by an earlier task with fewer awards has to be switched on again.
        icon->setActive(true);
        icon->transform().setLocalPosition({kAwardPitch * static_cast<float>(i), 0, 0});
        icon->transform().setLocalScale({1, 1, 1});
        if (auto* item = icon->getComponent<ZaPi_AwardItem>()) item->Init(awardInfo[i]);
    }
}

void ZaPi_TaskItem::ButtonClick(const std::string& eventName) {
    if (eventName == "get") {
        // Stops a second tap on the same row from claiming and paying twice.
        if (hasGot) return;
        zapi_shell::click();
        hasGot = true;
        // A copy, because a panel refresh can run Init on this very row and replace awardInfo;
        // what is paid and what is shown must stay the same list.
        const std::vector<ZaPi_AwardInfo> awards = awardInfo;
        // The claim and its payment are stored in the same frame, before anything shows them.
        ZaPi_TaskManager::GetInstance().achieveTask(id);
        kit::Payout(zapi_shell::wallet()).pay("task", zapi::grantOf(awards));
        // The payment above does not depend on the panel; only the badges and the reward popup
        // need it.
        if (auto* panel = ZaPi_TaskPanel::instance) {
            panel->freshTip();
            if (ZaPi_ShellHooks::showRewards)
                ZaPi_ShellHooks::showRewards(panel->gameObject(), awards, panel->coinTarget.get());
        }
    } else if (eventName == "go") {
        zapi_shell::click();
        // In the game scene the player is already where the task is done, so the panel just closes
        // and play goes on; from elsewhere the game scene is opened.
        if (ZaPi_Func::GetCurSceneName() == ZaPi_GlobeSceneVal::game) {
            if (auto* panel = ZaPi_TaskPanel::instance)
                VoskarSDK_UIManager::GetInstance().HidePanel(panel->panelKey);
            if (ZaPi_LevelHooks::doAction) ZaPi_LevelHooks::doAction({});
        } else {
            zapi_shell::jumpTo(ZaPi_GlobeSceneVal::game);
        }
    }
}

void ZaPi_TaskPanel::onCreated() {
    instance = this;
    ZaPi_DropPanel::onCreated();
}

void ZaPi_TaskPanel::start() {
    // Must be filled before showTab, which takes the list's row count from it.
    addUpInfo = zapi::panelOrder(ZaPi_TaskData::addUpTaskInfo);
    freshTip();
    auto& tasks = ZaPi_TaskManager::GetInstance();
    // The panel opens on the cumulative tab only if that one has something to claim and the daily
    // one has not; with both or neither it opens on the daily tab. The daily rows are filled in
    // either case but slide only when they are the ones on view.
    const bool lifetimeFirst = !tasks.JudgeAwardCanGet(1) && tasks.JudgeAwardCanGet(2);
    bindDaily(!lifetimeFirst);
    showTab(lifetimeFirst);
    if (ZaPi_Home::instance) ZaPi_Home::instance->ShowLizi(false);
}

void ZaPi_TaskPanel::_customClose() {
    if (ZaPi_Home::instance) ZaPi_Home::instance->ShowLizi(true);
    ZaPi_DropPanel::_customClose();
}

void ZaPi_TaskPanel::onDestroyed() {
    if (instance == this) instance = nullptr;
    ZaPi_DropPanel::onDestroyed();
}

// The day's rows, one per task of the day (however many the list holds), claimable ones first.
void ZaPi_TaskPanel::bindDaily(bool slide) {
    eng::GameObject* parent = normalContent.get();
    eng::GameObject* pattern = taskItemPre.get();
    if (!parent || !pattern) return;
    pattern->setActive(false);
    const auto tasks = zapi::panelOrder(ZaPi_TaskData::normalTaskInfo);
    // Rows left from an earlier call can be used again, which is why name, position and content
    // are all set anew below.
    const auto rows = ZaPi_Func::cloneItemsPool(*pattern, *parent, static_cast<int>(tasks.size()));
    for (std::size_t i = 0; i < rows.size() && i < tasks.size(); ++i) {
        rows[i]->setName("daily" + std::to_string(i + 1));
        // The first row lies half a pitch below the top and the next one and a half, so the rows
        // fill the content height set below exactly.
        rows[i]->transform().setLocalPosition({0, -kRowPitch / 2 - kRowPitch * static_cast<float>(i), 0});
        if (auto* row = rows[i]->getComponent<ZaPi_TaskItem>()) row->Init(tasks[i]);
    }
    // Never shorter than its view, so a short list stands at the top.
    const eng::GameObject* view = parent->parent();
    const float viewHeight = view ? view->transform().size().y : 0;
    const eng::Vec2 size = parent->transform().sizeDelta();
    // With a view four pitches high, 2 tasks leave the content at four pitches and 6 tasks make it
    // six. The width is kept.
    parent->transform().setSizeDelta(
        {size.x, std::max(viewHeight, kRowPitch * static_cast<float>(tasks.size()))});
    if (slide) slideIn(*parent);
}

void ZaPi_TaskPanel::showTab(bool addUp) {
    showingAddUp_ = addUp;
    setLook(tabNormal.get(), !addUp);
    setLook(tabAddUp.get(), addUp);
    if (auto* view = normalScrollView.get()) view->setActive(!addUp);
    if (auto* view = addUpScrollView.get()) view->setActive(addUp);
    // The daily rows are not touched here: start and buttonCallback fill them before calling this.
    if (!addUp) return;
    eng::GameObject* parent = addUpContent.get();
    eng::GameObject* pattern = taskItemPre.get();
    if (!parent || !pattern) return;
    // The list is built once per panel; later changes reach its rows through fresh111.
    if (!isLoadAddUpTask) {
        isLoadAddUpTask = true;
        const eng::RecyclingList::Layout layout{.count = static_cast<int>(addUpInfo.size()),
                                                .window = kCumulativeWindow,
                                                .perLine = 1,
                                                .leading = kRowPitch / 2,
                                                .pitch = kRowPitch,
                                                .bandStart = -kRowPitch};
        // Runs when the list gives a row another index. It reads addUpInfo at that moment, so rows
        // scrolled in after a refresh show the new order.
        cumulative_.build(*parent, *pattern, layout, [this](eng::GameObject& row, int index) {
            if (index < static_cast<int>(addUpInfo.size()))
                if (auto* item = row.getComponent<ZaPi_TaskItem>())
                    item->Init(addUpInfo[static_cast<std::size_t>(index)]);
        });
        // Objects beyond the number of tasks are switched off: with 3 tasks, objects 0 to 2 stay
        // visible and the rest of the window is hidden.
        for (std::size_t k = 0; k < cumulative_.objects().size(); ++k)
            if (auto* row = cumulative_.objects()[k].get())
                row->setActive(static_cast<int>(k) < layout.count);
    }
    slideIn(*parent);
}

// Each visible row is moved left, made transparent, then moved back while it fades in. The delay
// grows by 0.1 per visible row, so the third waits 0.2 and arrives at 0.6. Hidden children are
// skipped without using up a step, and the resting x is read before the row is shifted.
void ZaPi_TaskPanel::slideIn(eng::GameObject& parent) {
    int j = 0;
    for (const auto& child : parent.children()) {
        if (!child->activeSelf()) continue;
        eng::GameObject* row = child.get();
        const eng::Vec3 at = row->transform().localPosition();
        row->transform().setLocalPosition({at.x - kSlideFrom, at.y, at.z});
        auto* group = row->getOrAddComponent<eng::CanvasGroup>();
        group->alpha = 0;
        auto seq = eng::sequence();
        seq.appendInterval(0.1f * static_cast<float>(j++))
            .append(eng::tweenLocalMoveX(row->handle(), at.x, 0.4f).setEase(eng::Ease::OutBack))
            .join(eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 1.0f, 0.4f));
        seq.setTarget(row->handle());
    }
}

void ZaPi_TaskPanel::update() {
    // The recycling list has to be driven each frame so that its rows follow the scrolling.
    cumulative_.update();
}

void ZaPi_TaskPanel::freshTip() {
    auto& tasks = ZaPi_TaskManager::GetInstance();
    const bool daily = tasks.JudgeAwardCanGet(1);
    if (auto* badge = tip1.get()) badge->setActive(daily);
    if (!daily)
        if (auto* badge = tip2.get()) badge->setActive(tasks.JudgeAwardCanGet(2));
}

// Sorts the cumulative tasks again and refills the existing rows without rebuilding the list. With
// isDoAct false the daily rows stay in place instead of sliding in.
void ZaPi_TaskPanel::fresh111(bool isDoAct) {
    addUpInfo = zapi::panelOrder(ZaPi_TaskData::addUpTaskInfo);
    bindDaily(isDoAct);
    for (std::size_t k = 0; k < cumulative_.objects().size(); ++k) {
        eng::GameObject* row = cumulative_.objects()[k].get();
        // After scrolling, object k need not show task k, so the list is asked which index the
        // object stands for now.
        const int index = cumulative_.indexAt(k);
        if (row && index < static_cast<int>(addUpInfo.size()))
            if (auto* item = row->getComponent<ZaPi_TaskItem>())
                item->Init(addUpInfo[static_cast<std::size_t>(index)]);
    }
}

void ZaPi_TaskPanel::buttonCallback(const std::string& customData) {
    if (customData == "normal") {
        zapi_shell::click();
        // Filled again on each switch, so the daily tab shows current progress and slides in.
        bindDaily(true);
        showTab(false);
    } else if (customData == "addUp") {
        zapi_shell::click();
        showTab(true);
    } else if (customData == "close") {
        zapi_shell::click();
        closeFunc();
    }
}

// "close" (not "go"): the HUD's task-done animation goes on, and in the game the HUD comes back with the
// star bar running again.
void ZaPi_TaskPanel::closeFunc() {
    // The HUD animation is told before the panel is hidden. Outside the game scene doAction is
    // skipped and the panel is simply hidden.
    if (auto* ani = ZaPi_TaskFinishedAni::instance.get()) ani->taskPanelClosed();
    if (ZaPi_Func::GetCurSceneName() == ZaPi_GlobeSceneVal::game && ZaPi_LevelHooks::doAction)
        ZaPi_LevelHooks::doAction([] {
            if (ZaPi_LevelHooks::starBarSetOpen) ZaPi_LevelHooks::starBarSetOpen(true);
        });
    VoskarSDK_UIManager::GetInstance().HidePanel(panelKey);
}
