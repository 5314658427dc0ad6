/*
 * Drives a page with two tabs: it switches the visible list, slides and fades it in, returns the
 * scroll views to the top and makes rows. curTab is the shared state, and tabClickFun must set it
 * before playListAnima, which picks the list and its direction from it.
 */
#include "hub/q5_block_list_page.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "framework/text_number.h"
#include "framework/timer.h"
#include "hub/hub_services.h"

void Q5_BLOCK_ListPage::tabClick(const std::string& index) {
    // Text that is not an integer opens the first tab.
    tabClickFun(framework_text::parseInt32(index).value_or(1));
    hub_services::playEffect("btn");
}

void Q5_BLOCK_ListPage::tabClickFun(int index) {
    // A tap on the open tab stops here, so its list does not slide in again. As curTab starts at
    // 1, an initial call with 1 does nothing.
    if (index == curTab) return;
    curTab = index;
    // Each list sits two levels below its scroll view.
    auto showList = [](eng::Handle<eng::CanvasGroup>& group, bool on) {
        if (auto* g = group.get()) {
            if (auto* viewport = g->gameObject().parent()) {
                if (auto* view = viewport->parent()) view->setActive(on);
            }
        }
    };
    showList(contentDay, index == 1);
    showList(contentAchieve, index == 2);
    if (auto* t = btnTab1.get()) t->setActive(index == 1);
    if (auto* t = btnTab2.get()) t->setActive(index == 2);
    playListAnima(true);
    scrollTop();
}

void Q5_BLOCK_ListPage::scrollTop() {
    for (auto& scroll : scrolls) {
        if (scroll.get()) eng::tweenScrollVertical(scroll, 1.0f, 0.0f).setEase(eng::Ease::InOutSine);
    }
}

void Q5_BLOCK_ListPage::playListAnima(bool anima) {
    auto& handle = curTab == 1 ? contentDay : contentAchieve;
    auto* group = handle.get();
    if (!group) return;
    auto& t = group->transform();
    auto pos = t.localPosition();
    // The first list enters from the left and the second from the right, both ending at x = 0.
    t.setLocalPosition({curTab == 1 ? -960.0f : 960.0f, pos.y, pos.z});
    // The move runs on the object and the fade on the group, so both need stopping; a leftover
    // tween would overwrite the values set below.
    eng::killTweensOf(group->gameObject());
    eng::killTweensOf(*group);
    group->alpha = 0;
    if (!anima) {
        group->alpha = 1;
        t.setLocalPosition({0, pos.y, pos.z});
        return;
    }
    eng::tweenLocalMoveX(group->gameObject().handle(), 0, 0.3f).setEase(eng::Ease::OutSine);
    eng::tweenFade(handle, 1, 0.3f).setEase(eng::Ease::OutSine);
}

// Gives null when the clone fails, so callers must test it.
eng::GameObject* Q5_BLOCK_ListPage::makeRow(eng::GameObject& pattern, eng::CanvasGroup& list) {
    eng::GameObject* row = world().clone(&pattern, &list.gameObject());
    if (!row) return nullptr;
    row->setActive(true);
    row->transform().setLocalScale({0.76f, 0.76f, 0.76f});
    row->transform().setLocalPosition({0, 0, 0});
    return row;
}

void Q5_BLOCK_ListPage::fadeInContentsLater() {
    // Captures handles, not this, and checks them when the delay is over.
    VoskarSDKTimer::Once(
        0.2f,
        [day = contentDay, achieve = contentAchieve] {
            if (day.get()) eng::tweenFade(day, 1, 0.3f);
            if (auto* a = achieve.get()) a->alpha = 1;
        },
        &gameObject());
}
