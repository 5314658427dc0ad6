/*
 * Shows the store's two lists, sells prop bundles for coins and pays coins after a video. The page
 * parses the configuration, clones one row for each usable entry and fills the row's fields before
 * calling its initItem; from then on a row handles its own clicks. While the page lives it holds a
 * pause entry, sets the pause flags of the block modes and hides particles, and onDestroy takes
 * all of this back under the guard of closed_. Purchases are stored before the award dialog opens,
 * and the rows then read their counts again.
 */
#include "hub/q5_block_store_page.h"

#include "engine/core/game_object.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/event_center.h"
#include "framework/timer.h"
#include "hub/award_row.h"
#include "hub/block_mode_links.h"
#include "hub/hub_payout.h"
#include "hub/hub_services.h"
#include "hub/i18n/q5_block_i18n.h"
#include "hub/q5_block_award_dia.h"
#include "hub/q5_block_coin_mgr.h"
#include "hub/q5_block_dia_base.h"
#include "hub/q5_block_global.h"

// ---- row ----

void Q5_BLOCK_StoreItem::initItem() {
    iconList = {{"singleCube", icon_singleCube},
                {"coin", icon_coin},
                {"rotateCube", icon_rotateCube},
                {"pliers", icon_pliers}};
    // The page sets storeType, itemData, hasItemData and index before this call; a row without
    // data or awards is left as it was cloned.
    if (!hasItemData || itemData.gift.empty()) return;
    // A "gift" row shows only the amount of its first award, such as +50 for a value of 50, and
    // needs neither award icons nor a price.
    if (storeType == "gift") {
        if (auto* label = itemValue.get())
            label->setText(std::string("+").append(std::to_string(itemData.gift.front().value)));
        return;
    }
    auto* pattern = awardItem.get();
    auto* box = awardBox.get();
    if (!pattern || !box) return;
    Q5_BLOCK_LayOutAwards(*pattern, *box, itemData.gift, iconList, "x", "store");
    if (auto* label = priceLab.get()) label->setText(std::to_string(itemData.price));
    if (auto* has = hasLab.get()) {
        // Only the first two rows show how many of the prop the player owns; in later rows the
        // label's parent is hidden, and updateHave skips them by the same index limit.
        if (index < 2)
            updateHave();
        else if (auto* holder = has->gameObject().parent())
            holder->setActive(false);
    }
}

void Q5_BLOCK_StoreItem::updateHave() {
    auto* label = hasLab.get();
    if (!label || index > 1 || itemData.gift.empty()) return;
    std::string count = std::to_string(Q5_BLOCK_Global::getPropNumByKey(itemData.gift.front().type, 0));
    label->setText(count);
    auto size = label->transform().sizeDelta();
    // The label is 30 units wide for each digit, so a count of 125 makes it 90 wide; its height is
    // kept.
    label->transform().setSizeDelta({30.0f * static_cast<float>(count.size()), size.y});
}

void Q5_BLOCK_StoreItem::coinClick() {
    // The price through the hub's wallet (refused when short), then the props, before the dialog shows them.
    if (!hub_payout::spend("a store row", itemData.price)) {
        hub_services::showToast(Q5_BLOCK_i18nMgr::getString("notcoin"));
        return;
    }
    kit::Grant props = hub_payout::grantOf(itemData.gift);
    props.coins = 0;  // a bundle bought with coins pays its props
    hub_payout::store(props);
    auto awards = itemData.gift;
    Q5_BLOCK_Global::showUiPrefabCommon("awardDia", true, [awards](eng::GameObject& dialog) {
        if (auto* dia = dialog.getComponent<Q5_BLOCK_AwardDia>()) dia->itemData = awards;
    });
    // The props are stored by now, so the rows beside this one read the new counts. Another row
    // may show the same prop, which is why the whole list is refreshed.
    if (auto* parent = gameObject().parent()) {
        for (const auto& row : parent->children()) {
            if (auto* item = row->getComponent<Q5_BLOCK_StoreItem>()) item->updateHave();
        }
    }
}

void Q5_BLOCK_StoreItem::VideoClick(const std::string&) {
    hub_services::playEffect("btn");
    hub_services::eventGameDot("video_store_coin_show");
    eng::Handle<Q5_BLOCK_StoreItem> self = handleAs<Q5_BLOCK_StoreItem>();
    hub_services::lookVideo(
        *this,
        [self] {
            auto* row = self.get();
            if (!row) return;
            eng::GameObject* target = row->world().find("Canvas/storePage/coinShowItem/icon");
            for (const auto& a : row->itemData.gift) {
                // Only awards of type "coin" are paid here; an award of another type in the same
                // entry is passed over.
                if (a.type == "coin") hub_payout::payCoins(a.value, &row->gameObject(), target);
            }
            hub_services::eventGameDot("video_store_coin_finish");
        },
        [] {});
}

// ---- page ----

HubOrderedMap<std::vector<storeItemData>> Q5_BLOCK_StorePage::parseConfig(const std::string& text) {
    // Both lists exist from the start, also when parsing fails. initList relies on this, because
    // it dereferences the result of hubFind unchecked.
    HubOrderedMap<std::vector<storeItemData>> config{{"gift", {}}, {"exchange", {}}};
    auto parsed = eng::parseOrderedJson(text, "store configuration");
    if (!parsed || !parsed->is_object()) {
        eng::logWarn("store configuration unreadable; the store is empty");
        return config;
    }
    // Walks the two known names rather than the parsed object, so other sections are ignored and a
    // section that is missing or not an array leaves its list empty.
    for (auto& [name, list] : config) {
        auto it = parsed->find(name);
        if (it == parsed->end() || !it->is_array()) continue;
        for (const auto& entry : *it) {
            storeItemData item = hub_records::storeItemFrom(entry);
            if (item.gift.empty()) {
                eng::logWarn("store entry without awards in \"", name, "\"; skipped");
                continue;
            }
            list.push_back(std::move(item));
        }
    }
    return config;
}

void Q5_BLOCK_StorePage::start() {
    // Must come before initList, which looks up both list names in storeConfig.
    storeConfig = parseConfig(world().resources().loadText(txt).value_or(std::string()));
    hub_services::playEffect("openshop");
    initList();
    curTab = 3;
    tabClickFun(1);
    auto* group = gameObject().getOrAddComponent<eng::CanvasGroup>();
    group->alpha = 0;
    eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 1, 0.2f);
    // The returned entry keeps the pause held until onDestroy resets it, so it has to be stored in
    // the member.
    pause_ = eng::ModalStack::get().holdPause(Q5_BLOCK_ModeLinks::kClassicPauseReason);
    Q5_BLOCK_ModeLinks::classicPause = true;
    Q5_BLOCK_ModeLinks::sudokuPause = true;
    VoskarSDK_EventCenter::GetInstance().EventTrigger<bool>(Q5_BLOCK_DiaBase::kHideParticEvent, false);
}

void Q5_BLOCK_StorePage::initList() {
    auto* day = contentDay.get();
    auto* achieve = contentAchieve.get();
    if (day) day->alpha = 0;
    if (achieve) achieve->alpha = 0;
    // The lambda captures this, so the delayed call below first checks the page's handle before it
    // runs build.
    auto build = [this](const std::string& type, eng::GameObject* pattern, eng::CanvasGroup* list) {
        if (!pattern || !list) return;
        int index = 0;
        for (const auto& entry : *hubFind(storeConfig, type)) {
            eng::GameObject* row = makeRow(*pattern, *list);
            auto* item = row ? row->getComponent<Q5_BLOCK_StoreItem>() : nullptr;
            if (!item) continue;
            row->setName(type + std::to_string(index));
            item->storeType = type;
            item->itemData = entry;
            item->hasItemData = true;
            // The index advances only for rows that were really made, so names and indexes have no
            // gaps: gift0, gift1 and so on.
            item->index = index++;
            item->initItem();
        }
    };
    build("gift", rowTemplate.get(), day);
    eng::Handle<Q5_BLOCK_StorePage> page = handleAs<Q5_BLOCK_StorePage>();
    // The second list is built half a second later, which spreads the cloning work over two
    // moments.
    VoskarSDKTimer::Once(
        0.5f,
        [page, build] {
            if (auto* p = page.get()) build("exchange", p->exchangeItem.get(), p->contentAchieve.get());
        },
        &gameObject());
    fadeInContentsLater();
}

void Q5_BLOCK_StorePage::closePage() {
    if (closed_) return;
    world().destroy(&gameObject());
    hub_services::playEffect("btn");
    // Called directly so that the pause ends with the click; closed_ turns a later call for the
    // same page into a no-op.
    onDestroy();
}

void Q5_BLOCK_StorePage::onDestroy() {
    // Closing by the button or with the scene: the pause and the particles come back once.
    if (closed_) return;
    closed_ = true;
    pause_.reset();
    // A dialog that is still open keeps the classic mode paused after the store has gone.
    Q5_BLOCK_ModeLinks::classicPause = Q5_BLOCK_DiaBase::openDialogs() > 0;
    Q5_BLOCK_ModeLinks::sudokuPause = false;
    VoskarSDK_EventCenter::GetInstance().EventTrigger<bool>(Q5_BLOCK_DiaBase::kHideParticEvent, true);
}
