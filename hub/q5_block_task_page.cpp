/*
 * Lists day tasks and achievements with their progress and pays a finished task when its button is
 * pressed. Rows are cloned from the visible tasks of the configuration, but only where the
 * player's record has a matching entry, since progress and the claimed mark live in that record.
 * buildRows fills a list and then has updateItemStatus turn each record entry into a button state
 * and a place in the list. A claim is checked against a fresh record, marked, paid and only then
 * shown. The red dots are refreshed by a timer and do not depend on the rows.
 */
#include "hub/q5_block_task_page.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/kit/rules/task_progress.h"
#include "framework/timer.h"
#include "hub/award_row.h"
#include "hub/hub_payout.h"
#include "hub/hub_services.h"
#include "hub/i18n/q5_block_i18n.h"
#include "hub/q5_block_award_dia.h"
#include "hub/q5_block_global.h"

// ---- row ----

void Q5_BLOCK_TaskItem::initItem() {
    iconList = {{"singleCube", icon_singleCube},
                {"coin", icon_coin},
                {"rotateCube", icon_rotateCube},
                {"pliers", icon_pliers}};
    // The number of times the task asks for is passed as the first parameter of the translated
    // text.
    if (auto* label = desc.get())
        label->setText(Q5_BLOCK_i18nMgr::getLabel(itemData.descKey,
                                                  I18nParams{std::to_string(itemData.times), std::nullopt}));
    if (auto* icon = taskIcon.get()) {
        // Task icons are sprites named after the configuration's icon.
        icon->setSprite("task_" + itemData.iconSf);
    }
    auto* pattern = awardItem.get();
    auto* box = awardBox.get();
    if (!pattern || !box) return;
    Q5_BLOCK_LayOutAwards(*pattern, *box, itemData.award, iconList, "", "task");
}

// btnStatus selects which of the three buttons is visible: 1 for unfinished, 2 for ready to claim,
// 3 for claimed.
void Q5_BLOCK_TaskItem::updatePro(int cur, int times, int btnStatus) {
    if (auto* label = proNum.get()) label->setText(std::to_string(cur) + "/" + std::to_string(times));
    if (auto* b = btnUnGet.get()) b->setActive(btnStatus == 1);
    if (auto* b = btnGet.get()) b->setActive(btnStatus == 2);
    if (auto* b = btnGeted.get()) b->setActive(btnStatus == 3);
    // Unfinished rows keep their place, while claimable ones move to the top and claimed ones to
    // the bottom.
    if (btnStatus == 1) return;
    auto h = gameObject().handle();
    // The move waits because updateItemStatus calls this while it walks the parent's children;
    // changing their order at once would disturb that loop.
    VoskarSDKTimer::Once(
        0.05f,
        [h, btnStatus] {
            auto* row = h.get();
            if (!row) return;
            if (btnStatus == 3)
                row->transform().setAsLastSibling();
            else
                row->transform().setAsFirstSibling();
        },
        &gameObject());
}

void Q5_BLOCK_TaskItem::getClick() {
    hub_services::playEffect("btn");
    // Read again at each press, because the row holds only the configuration and the progress may
    // have changed since it was drawn.
    auto record = Q5_BLOCK_Global::getMyTask();
    const auto* entry =
        record ? hubFind(taskType == "day" ? record->day : record->achieve, itemData.type) : nullptr;
    if (entry && !kit::TaskCounter{entry->times, entry->cur, entry->geted}.claimable())
        return;  // claimed already, or not finished
    // Returns false when there is no entry to mark, and then nothing is paid.
    if (!Q5_BLOCK_Global::setTaskGeted(taskType, itemData.type)) {
        eng::logWarn("task ", itemData.type, " has no record entry; nothing to claim");
        return;
    }
    // Marked first, then paid: a second press finds the task claimed.
    hub_payout::store(hub_payout::grantOf(itemData.award));
    // The buttons are switched here without updatePro, so the claimed row does not jump to the
    // bottom under the player's finger.
    if (auto* b = btnGet.get()) b->setActive(false);
    if (auto* b = btnGeted.get()) b->setActive(true);
    auto awards = itemData.award;
    Q5_BLOCK_Global::showUiPrefabCommon("awardDia", true, [awards](eng::GameObject& dialog) {
        if (auto* dia = dialog.getComponent<Q5_BLOCK_AwardDia>()) dia->itemData = awards;
    });
}

// ---- page ----

std::vector<taskItem> Q5_BLOCK_TaskPage::getTaskData(const std::string& type) {
    std::vector<taskItem> out;
    if (!Q5_BLOCK_Global::taskConfig) return out;
    if (const auto* list = hubFind(*Q5_BLOCK_Global::taskConfig, type)) {
        for (const auto& task : *list) {
            if (task.isShow) out.push_back(task);
        }
    }
    return out;
}

void Q5_BLOCK_TaskPage::start() {
    initList();
    curTab = 3;
    tabClickFun(1);
    updateDot();
    // Because the dots are polled, getClick does not have to tell the page about a claim.
    VoskarSDKTimer::Forever([this] { updateDot(); }, 0.5f, 0.5f, 0, &gameObject());
}

void Q5_BLOCK_TaskPage::buildRows(const std::string& type, eng::CanvasGroup& list) {
    auto* pattern = rowTemplate.get();
    if (!pattern) return;
    auto record = Q5_BLOCK_Global::getMyTask();
    for (const auto& task : getTaskData(type)) {
        const HubOrderedMap<taskRecordItem>* entries = nullptr;
        if (record) entries = type == "day" ? &record->day : &record->achieve;
        // A task without an entry could show no progress and could not be claimed, so it gets no
        // row. Without a record this skips every task.
        if (!entries || !hubFind(*entries, task.type)) {
            eng::logWarn("task ", task.type, " has no record entry; not shown");
            continue;
        }
        eng::GameObject* row = makeRow(*pattern, list);
        auto* item = row ? row->getComponent<Q5_BLOCK_TaskItem>() : nullptr;
        if (!item) continue;
        row->setName(task.type);
        item->taskType = type;
        // Has to be set before updateItemStatus runs, which finds the record entry of a row by
        // itemData.type.
        item->itemData = task;
        item->initItem();
    }
    // Runs once after the loop, when all rows of the list exist.
    if (record) updateItemStatus(list.gameObject(), type == "day" ? record->day : record->achieve);
}

void Q5_BLOCK_TaskPage::initList() {
    auto* day = contentDay.get();
    auto* achieve = contentAchieve.get();
    if (day) day->alpha = 0;
    if (achieve) achieve->alpha = 0;
    if (day) buildRows("day", *day);
    auto* self = &gameObject();
    eng::Handle<Q5_BLOCK_TaskPage> page = handleAs<Q5_BLOCK_TaskPage>();
    // The achievements follow half a second after the day rows; the handle covers a page closed in
    // between.
    VoskarSDKTimer::Once(
        0.5f,
        [page] {
            auto* p = page.get();
            if (p && p->contentAchieve.get()) p->buildRows("achieve", *p->contentAchieve.get());
        },
        self);
    VoskarSDKTimer::Once(
        1.0f / 30.0f,
        [page] {
            if (auto* p = page.get()) p->scrollTop();
        },
        self);
    fadeInContentsLater();
}

void Q5_BLOCK_TaskPage::updateItemStatus(eng::GameObject& parent,
                                         const HubOrderedMap<taskRecordItem>& record) {
    for (const auto& child : parent.children()) {
        auto* item = child->getComponent<Q5_BLOCK_TaskItem>();
        if (!item) continue;
        const auto* entry = hubFind(record, item->itemData.type);
        if (!entry) continue;
        // The claimed mark wins over the count. Unclaimed, 3 of 5 gives 1 and 5 of 5 gives 2; once
        // claimed, the result is 3 whatever the count.
        int status = entry->geted ? 3 : entry->cur < entry->times ? 1 : 2;
        item->updatePro(entry->cur, entry->times, status);
    }
}

void Q5_BLOCK_TaskPage::updateDot() {
    // The dots are not fields: both are looked up by name under the parent of the first tab
    // button, so that parent must hold them.
    auto* tab = btnTab1.get();
    auto* parent = tab ? tab->parent() : nullptr;
    if (!parent) return;
    if (auto* dot = parent->find("dot1")) dot->setActive(Q5_BLOCK_Global::getIsCanGetTask("day"));
    if (auto* dot = parent->find("dot2")) dot->setActive(Q5_BLOCK_Global::getIsCanGetTask("achieve"));
}

void Q5_BLOCK_TaskPage::closePage() {
    hub_services::playEffect("btn");
    world().destroy(&gameObject());
}
