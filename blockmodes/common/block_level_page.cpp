/*
 * Builds and runs the list of level buttons. On start the page works out the highest playable
 * level, has the recycling list make the buttons from the template and scrolls to that level; each
 * update then keeps the list recycling. A click on another playable level stores it in the mode's
 * shared description, restarts the scene through that description and destroys the page.
 */
#include "blockmodes/common/block_level_page.h"

#include <algorithm>

#include "blockmodes/common/block_mode_state.h"
#include "blockmodes/common/block_mode_store.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/event_center.h"
#include "framework/kit/rules/level_catalogue.h"
#include "framework/kovi_tool.h"
#include "hub/hub_services.h"
#include "hub/q5_block_dia_base.h"
#include "hub/q5_block_global.h"

void BlockLevelPage::open(const BlockLevelMode& mode) {
    block_mode::showUiPrefabCommon(mode.prefabFolder, "levelPage", true, {}, nullptr);
}

void BlockLevelPage::start() {
    auto& m = mode();
    // A damaged or out-of-range record must not lock every level nor push the list past its end.
    const long long won = block_store::getInteger(m.progressKey, 0);
    // Must be set before initList, as the buttons' look and the scroll position both depend on
    // lockLevel.
    m.lockLevel = kit::LevelCatalogue{.count = m.maxLevel}.unlockedThrough(won);
    initList();
    if (m.hideParticles) {
        particlesHidden_ = true;
        VoskarSDK_EventCenter::GetInstance().EventTrigger<bool>(Q5_BLOCK_DiaBase::kHideParticEvent, false);
    }
}

// Shows the particles again only if this page hid them, so a page destroyed before its start sends
// no event.
void BlockLevelPage::onDestroy() {
    if (!particlesHidden_) return;
    particlesHidden_ = false;
    VoskarSDK_EventCenter::GetInstance().EventTrigger<bool>(Q5_BLOCK_DiaBase::kHideParticEvent, true);
}

void BlockLevelPage::initList() {
    itemList.clear();
    auto* parent = content.get();
    auto* pattern = levelItem.get();
    if (!parent || !pattern) {
        eng::logWarn(mode().name, " level page: no button template or content");
        return;
    }
    // The loop after the build dereferences each button's BlockLevelItem, so a template without
    // one has to be turned away here.
    if (!pattern->getComponent<BlockLevelItem>()) {
        eng::logWarn(mode().name, " level page: the button template has no level button");
        return;
    }
    const auto& m = mode();
    const eng::RecyclingList::Layout layout{.count = m.maxLevel,
                                            .window = kButtons,
                                            .perLine = kPerRow,
                                            .leading = -kFirstY,
                                            .pitch = kRowPitch,
                                            .crossFirst = m.firstX,
                                            .crossPitch = m.columnPitch,
                                            .bandStart = -kBandTop};
    const bool built = list_.build(*parent, *pattern, layout, [](eng::GameObject& button, int index) {
        if (auto* item = button.getComponent<BlockLevelItem>()) {
            // Index 0 is level 1. The number is set first because updateStatus reads it.
            item->levelNum = index + 1;
            item->updateStatus();
        }
    });
    if (!built) return;
    for (const auto& object : list_.objects()) {
        eng::GameObject* button = object.get();
        button->transform().setLocalScale({kButtonScale, kButtonScale, kButtonScale});
        // These handles follow the buttons, not the levels: when a button is recycled its levelNum
        // changes, while its place in itemList does not.
        itemList.push_back(button->getComponent<BlockLevelItem>()->handleAs<BlockLevelItem>());
    }
    tweenScroll();
}

float BlockLevelPage::lockScrollPosition() const {
    const auto& m = mode();
    // With 300 levels and lockLevel 158 this is 150 / 300, so the position is 0.5. Up to level 8
    // it is zero or negative and the position stays 1. The cast keeps the division from being done
    // in integers.
    const float d = static_cast<float>(m.lockLevel - 8) / static_cast<float>(m.maxLevel);
    return std::clamp(1.0f - std::max(0.0f, d), 0.0f, 1.0f);
}

void BlockLevelPage::tweenScroll() {
    if (!scroll.get()) return;
    eng::tweenScrollVertical(scroll, lockScrollPosition(), 0.3f).setEase(eng::Ease::InOutSine);
}

void BlockLevelPage::scrollLevel() {
    hub_services::playEffect("btn");
    tweenScroll();
}

void BlockLevelPage::backHome() {
    hub_services::playEffect("btn");
    Q5_BLOCK_Global::JumpScene("Q5_BLOCK_Home", true);
}

void BlockLevelPage::closePage() {
    world().destroy(&gameObject());
}

void BlockLevelPage::update() {
    list_.update();
}

// Sets the tag, lock and shading both ways, on and off, since a recycled button still wears the
// look of its former level.
void BlockLevelItem::updateStatus() {
    const auto& m = mode();
    if (auto* text = lab.get()) {
        text->setText(std::to_string(levelNum));
        if (m.scaleLabel) {
            const float s = levelNum < 1000 ? 1.0f : 0.85f;
            text->transform().setLocalScale({s, s, s});
        }
    }
    if (auto* tag = newTag.get()) tag->setActive(levelNum == m.lockLevel);
    if (auto* lock = gameObject().find("lock")) lock->setActive(levelNum > m.lockLevel);
    Kovi_Tool::darkUI(&gameObject(), levelNum > m.lockLevel);
}

void BlockLevelItem::clickCall() {
    auto& m = mode();
    if (levelNum > m.lockLevel) return;
    // curLevel is stored before the restart, which reads it. Clicking the level already being
    // played skips both and just closes the page.
    if (levelNum != m.curLevel) {
        m.curLevel = levelNum;
        auto* canvas = world().find("Canvas");
        if (canvas && m.restart) {
            m.restart(*canvas);
        } else {
            eng::logWarn(m.name, " level page: no running game to start level ", levelNum);
        }
    }
    hub_services::playEffect("btn");
    BlockLevelPage* page = nullptr;
    // BlockLevelPage::open puts the page at this path; one placed elsewhere is looked for among
    // the button's parents.
    if (auto* opened = world().find("Canvas/levelPage")) page = opened->getComponent<BlockLevelPage>();
    if (!page) page = gameObject().getComponentInParent<BlockLevelPage>();
    if (page) page->closePage();
}
