/*
 * Builds one row per configured task, pays a pressed row and plays the show that follows. initInfo
 * loads the configuration and clones the pattern row under its tab's content node, with a listener
 * that leads to btClickEvent. A press that can be claimed is committed first; awardAction then
 * runs the award summary, the coin flight if there are coins, and a timer that refreshes the row.
 * Rows are held by handle through these delays and looked up again when a callback runs. The
 * claimed state in each bar decides the order rangBar gives the rows.
 */
#include "numbermerge/frontend/q5_3_2048_task_layer.h"

#include "engine/core/world.h"
#include "engine/sys/clock.h"
#include "engine/sys/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "framework/coin_data.h"
#include "framework/timer.h"
#include "numbermerge/frontend/front_links.h"
#include "numbermerge/frontend/front_panels.h"
#include "numbermerge/frontend/q5_3_2048_task_bar.h"

namespace {

// The other tab's label in a dark ink that reads on its grey button.
constexpr const char* kTaskOtherTabLabel = "#3F4360";

}  // namespace

void Q5_3_2048_TaskLayer::initInfo(std::function<void()> closeAction) {
    callBack = std::move(closeAction);
    initTaskInfo();
}

// Rows are appended and the lists are not emptied here, so a second call would add the tasks
// again.
void Q5_3_2048_TaskLayer::initTaskInfo() {
    auto tabs = merge_front::loadTaskConfig();
    for (std::size_t t = 0; t < tabs.size(); ++t)
        for (const auto& row : tabs[t]) createShopBar(row, static_cast<int>(t));
}

void Q5_3_2048_TaskLayer::createShopBar(const merge_front::TaskRowConfig& row, int tab) {
    auto index = static_cast<std::size_t>(tab);
    // A tab without a content node gets no rows: with two nodes, tab 2 is out of range and its
    // rows are skipped.
    eng::GameObject* parent = index < ContentNode.size() ? ContentNode[index].get() : nullptr;
    eng::GameObject* pattern = taskBar.get();
    if (!parent || !pattern) return;
    eng::GameObject* copy = world().clone(pattern, parent);
    if (!copy) return;
    copy->setActive(true);
    copy->setName(row.taskKey + "_" + std::to_string(row.target));
    copy->transform().setLocalScale({1, 1, 1});
    copy->transform().setSiblingIndex(static_cast<int>(parent->children().size()));
    auto* bar = copy->getComponent<Q5_3_2048_TaskBar>();
    if (!bar) return;
    // Must come before rangBar below, which sorts by the state held in the bar.
    bar->initInfo(row);
    if (eng::GameObject* button = bar->claimButton()) {
        if (auto* press = button->getComponent<eng::Button>()) {
            auto rowHandle = copy->handle();
            press->addListener(eng::bindTo(*this, [this, rowHandle] {
                if (auto* r = rowHandle.get()) btClickEvent(*r);
            }));
        }
    }
    (tab == 0 ? allNode1 : allNode2).push_back(copy->handle());
    // The new row may stand behind claimed ones: with A claimed and B open, adding C gives B, A,
    // C, and this makes it B, C, A.
    rangBar();
}

// Claimed rows are moved to the last place one after another in list order, so they keep their
// order among themselves.
void Q5_3_2048_TaskLayer::rangBar() {
    for (auto* list : {&allNode1, &allNode2}) {
        for (const auto& node : *list) {
            eng::GameObject* row = node.get();
            if (!row || !row->parent()) continue;
            auto* bar = row->getComponent<Q5_3_2048_TaskBar>();
            if (bar && bar->isGet)
                row->transform().setSiblingIndex(static_cast<int>(row->parent()->children().size()) - 1);
        }
    }
}

void Q5_3_2048_TaskLayer::btClickEvent(eng::GameObject& row) {
    auto* bar = row.getComponent<Q5_3_2048_TaskBar>();
    if (!bar || bar->isGet) return;
    if (!bar->canGet) {
        merge_front::showTip(gameObject(), "toGameOverTask");
        return;
    }
    merge_front::Grant grant =
        merge_front::commitTaskClaim(bar->config, merge_front::todayStamp(), eng::nowUnixSeconds());
    // The bar's canGet dates from its last refresh, so the commit checks again and may refuse. An
    // empty grant alone does not prove a refusal, since a row may award nothing; it is one only if
    // the row has something to give.
    if (grant == merge_front::Grant{} && merge_front::taskGrantOf(bar->config) != merge_front::Grant{}) {
        bar->setInfo();  // no longer claimable (the date moved on): show what holds now
        return;
    }
    awardAction(row, grant);
}

void Q5_3_2048_TaskLayer::awardAction(eng::GameObject& row, const merge_front::Grant& grant) {
    if (auto* cover = coverLayer.get()) cover->setActive(true);
    auto rowHandle = row.handle();
    int coins = grant.coins;
    merge_front::showAwardTip(gameObject(), grant, eng::bindTo(*this, [this, rowHandle, coins] {
        float delay = 0.5f;
        eng::GameObject* target = coinNode ? coinNode->find("coin") : nullptr;
        if (coins > 0 && target) {
            merge_front::flyCoins(*this, *target, [this] { coinsArrived(); });
            // With coins in flight the row waits 1.5 seconds instead of 0.5 before it changes.
            delay = 1.5f;
        }
        VoskarSDKTimer::Once(delay, eng::bindTo(*this, [this, rowHandle] {
                                 if (auto* cover = coverLayer.get()) cover->setActive(false);
                                 eng::GameObject* r = rowHandle.get();
                                 auto* bar = r ? r->getComponent<Q5_3_2048_TaskBar>() : nullptr;
                                 if (bar) {
                                     merge_front::setPressEffect(bar->claimButton(), false);
                                     // Refreshed before rangBar, so that the newly claimed row is
                                     // sorted as claimed.
                                     bar->setInfo();
                                 }
                                 rangBar();
                             }),
                             &gameObject());
    }));
}

void Q5_3_2048_TaskLayer::coinsArrived() {
    merge_front::playModuleSound("coin");
    merge_front::showCoinBalance(coinNode.get());
    merge_front::burstAt(coinBoom.get(), coinNode ? coinNode->find("coin") : nullptr);
}

void Q5_3_2048_TaskLayer::onChooseLayerBtn(const std::string& name) {
    merge_front::TabStyle style{"#3CB1F4", "#FFFFFF", "#B3B3B3", kTaskOtherTabLabel};
    merge_front::switchTab(*this, name, style, chooseLayerBtn, totalNode, canChooseLayerClick, curLayerIndex, {});
}

void Q5_3_2048_TaskLayer::start() {
    merge_front::showCoinBalance(coinNode.get());
    merge_front::playModuleSound("tanchaung open");
    merge_front::fitListPanel(gameObject(), ScrollNode);
    ShowMe();
}

void Q5_3_2048_TaskLayer::closeBtn() {
    if (closed_) return;
    closed_ = true;
    merge_front::playModuleSound("shopClose");
    if (callBack) {
        // Moved to a local and cleared before the call, so the action runs at most once and stays
        // alive while it runs, even if it changes callBack.
        auto done = std::move(callBack);
        callBack = nullptr;
        done();
    }
    CloseMe();
}
