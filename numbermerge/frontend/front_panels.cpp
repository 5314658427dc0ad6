/*
 * Shared steps of the panels: showing the coin balance, flashing where coins land, switching
 * between two tabs and fitting a list panel to the screen. The functions keep no state; switchTab
 * works on the lock and the current tab that its caller owns. fitListPanel resizes relative to the
 * present sizes, so a second run on the same panel would shrink its scroll areas again.
 */
#include "numbermerge/frontend/front_panels.h"

#include "engine/core/owned_call.h"
#include "engine/core/world.h"
#include "engine/sys/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "framework/coin_data.h"
#include "numbermerge/frontend/front_links.h"
#include "numbermerge/frontend/rendering_width.h"
#include "numbermerge/merge_config.h"

namespace merge_front {

void showCoinBalance(eng::GameObject* coinNode) {
    if (coinNode) setText(coinNode->find("coinNum"), std::to_string(VoskarSDK_CoinData::coin()));
}

void burstAt(eng::GameObject* burstTemplate, eng::GameObject* target) {
    if (!burstTemplate || !target) return;
    eng::World& world = target->world();
    if (eng::GameObject* burst = world.clone(burstTemplate, target)) {
        burst->setActive(true);
        burst->transform().setLocalScale({1, 1, 1});
        burst->transform().setLocalPosition({1, 1, 1});
        // A flash that swells and fades where the coins land.
        auto h = burst->handle();
        burst->transform().setLocalScale({0.5f, 0.5f, 1});
        eng::tweenScale(h, 1.3f, 0.6f);
        if (auto* group = burst->getComponent<eng::CanvasGroup>())
            eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 0, 0.6f).setDelay(0.2f);
        // The fade ends 0.2 + 0.6 = 0.8 s after the start, so the clone is already invisible when
        // it is removed.
        world.destroy(burst, 1.0f);
    }
}

void switchTab(eng::Component& panel, const std::string& name, const TabStyle& style,
               const std::vector<eng::Handle<eng::GameObject>>& tabButtons,
               const eng::Handle<eng::GameObject>& holder, bool& canChoose, int& current,
               std::function<void(int)> arrived) {
    if (!canChoose) return;
    // Ignores further tab presses until the slide has ended. A path that starts no slide has to
    // release the lock itself, or the tabs would stop responding.
    canChoose = false;
    int wanted = name == "taoCan" ? 1 : name == "duiHuan" ? 2 : 0;
    // An unknown name (0), the tab already shown or a missing holder starts no slide, so no
    // completion would come to unlock.
    if (wanted == 0 || wanted == current || !holder) {
        canChoose = true;
        return;
    }
    for (std::size_t i = 0; i < tabButtons.size() && i < 2; ++i) {
        eng::GameObject* button = tabButtons[i].get();
        if (!button) continue;
        // Tabs count from 1 and buttons from 0: button 0 is tab 1, button 1 is tab 2.
        bool chosen = static_cast<int>(i) + 1 == wanted;
        tint(chosen ? style.chosen : style.other, button);
        tint(chosen ? style.chosenLabel : style.otherLabel, button->find("lable"));
    }
    // The flags live in the panel: the completion reaches them only while the panel does.
    eng::tweenLocalMoveX(holder, wanted == 1 ? 0.0f : -1000.0f, 0.2f)
        .onComplete(eng::bindTo(panel, [&canChoose, &current, wanted, arrived = std::move(arrived)] {
            // Until the slide ends, current still names the old tab; it is updated and the lock
            // released before arrived runs, so that callback may switch tabs again.
            current = wanted;
            canChoose = true;
            if (arrived) arrived(wanted);
        }));
}

void fitListPanel(eng::GameObject& panel, const std::vector<eng::Handle<eng::GameObject>>& scrollAreas) {
    auto& self = panel.transform();
    int w = eng::Screen::width();
    int h = eng::Screen::height();
    if (w > 0 && h / w > 2) self.setLocalPosition({0, self.localPosition().y + 80, 0});
    if (merge_front::renderingWidth() < 720) {
        // A rendering width of 540 gives 540 / 720 = 0.75. Without the cast an integer width could
        // be cut to 0.
        float s = static_cast<float>(merge_front::renderingWidth()) / 720.0f;
        self.setLocalScale({s, s, s});
    }
    for (const auto& area : scrollAreas) {
        if (eng::GameObject* a = area.get()) {
            eng::Vec2 size = a->transform().sizeDelta();
            a->transform().setSizeDelta({size.x, size.y - Q5_3_2048_Config::bannerHeight});
        }
    }
    eng::GameObject* bg = panel.find("shopLayer/bg");
    eng::GameObject* first = scrollAreas.empty() ? nullptr : scrollAreas[0].get();
    if (bg && first) {
        // Uses the first list's height after the banner was taken off. With the background at y
        // 300, the list at y 200 and a height of 600, this gives 100 + 600 + 10 = 710.
        float height = (bg->transform().localPosition().y - first->transform().localPosition().y) +
                       first->transform().sizeDelta().y + 10;
        bg->transform().setSizeDelta({bg->transform().sizeDelta().x, height});
    }
}

}  // namespace merge_front
