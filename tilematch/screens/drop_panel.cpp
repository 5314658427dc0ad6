#include "tilematch/screens/drop_panel.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

namespace {

eng::Handle<eng::CanvasGroup> groupOf(eng::GameObject& window) {
    return window.getOrAddComponent<eng::CanvasGroup>()->handleAs<eng::CanvasGroup>();
}

}  // namespace

void ZaPi_DropPanel::_customShow() {
    eng::GameObject* win = window.get();
    if (!win) {
        VoskarSDK_BasePanel::_customShow();
        return;
    }
    auto group = groupOf(*win);
    group->alpha = 0;
    const eng::Vec2 home = win->transform().anchoredPosition();
    win->transform().setAnchoredPosition({home.x, home.y + kDrop});
    auto seq = eng::sequence();
    seq.append(eng::tweenAnchorPos(window, home, showTime).setEase(eng::Ease::OutBack))
        .join(eng::tweenFade(group, 1.0f, showTime));
    if (bg) seq.join(eng::tweenFade(bg, bgOpacity / 255.0f, showTime));
    seq.setId(tweenID).setTarget(gameObject().handle()).onComplete([this] {
        VoskarSDK_BasePanel::_customShow();
    });
}

void ZaPi_DropPanel::_customClose() {
    eng::GameObject* win = window.get();
    if (!win) {
        VoskarSDK_BasePanel::_customClose();
        return;
    }
    auto group = groupOf(*win);
    const eng::Vec2 at = win->transform().anchoredPosition();
    auto seq = eng::sequence();
    seq.append(eng::tweenAnchorPos(window, {at.x, at.y + kDrop}, showTime).setEase(eng::Ease::OutBack))
        .join(eng::tweenFade(group, 0.0f, std::max(0.05f, showTime - 0.1f)).setEase(eng::Ease::InBack));
    if (bg) seq.join(eng::tweenFade(bg, 0.0f, showTime));
    seq.setId(tweenID).setTarget(gameObject().handle()).onComplete([this] {
        VoskarSDK_BasePanel::_customClose();
    });
}
