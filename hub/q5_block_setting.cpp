/*
 * Drives the settings dialog: start() fits the panel to the rows it shows and draws the three
 * switches from storage. A press flips the stored value, redraws from storage and then notifies
 * listeners, so storage is the one source of the switch state. The remaining buttons restart, go
 * home or open the level page, and each of them ends by closing the dialog.
 */
#include "hub/q5_block_setting.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "framework/event_center.h"
#include "framework/global_value.h"
#include "framework/storage_mgr.h"
#include "framework/text_number.h"
#include "hub/hub_services.h"
#include "hub/q5_block_global.h"

void Q5_BLOCK_Setting::start() {
    Q5_BLOCK_DiaBase::start();
    fitPanel();
    updateSwitch();
    hub_services::showSpotByPause();
}

void Q5_BLOCK_Setting::fitPanel() {
    eng::GameObject* panel = gameObject().find("panel");
    if (!panel) return;
    constexpr float kBottomMargin = 64;
    const eng::Vec2 size = panel->transform().sizeDelta();
    eng::GameObject* buttons = panel->find("btns");
    // Without visible buttons the height stays and the rows move; with them the rows stay and the
    // height shrinks.
    if (!buttons || !buttons->activeSelf()) {
        // Only the switches (the home screen's panel keeps its height): spread them evenly under the title.
        std::vector<eng::GameObject*> rows;
        for (const char* name : {"musicSwitch", "effectSwitch", "shakeSwitch"})
            if (eng::GameObject* row = panel->find(name)) rows.push_back(row);
        eng::GameObject* title = panel->find("title");
        if (rows.empty() || !title) return;
        const eng::Transform& head = title->transform();
        // The title's bottom edge. Heights are measured downwards from the panel's top as negative
        // y, with positions at the middle of each element.
        const float top = head.anchoredPosition().y - head.sizeDelta().y / 2;
        float heights = 0;
        for (auto* row : rows) heights += row->transform().sizeDelta().y;
        // One gap above each row and one below the last. With top -100, panel height 600 and three
        // rows of 80, the gap is (-100 + 600 - 64 - 240) / 4 = 49, and the row centres land at
        // -189, -318 and -447.
        const float gap = (top + size.y - kBottomMargin - heights) / static_cast<float>(rows.size() + 1);
        float y = top - gap;
        for (auto* row : rows) {
            eng::Transform& t = row->transform();
            t.setAnchoredPosition({t.anchoredPosition().x, y - t.sizeDelta().y / 2});
            // y is the top edge of the next row.
            y -= t.sizeDelta().y + gap;
        }
        return;
    }
    // Rows and buttons hang from the panel's top edge; the panel ends a margin below the lowest one shown.
    float lowest = 0;
    auto reach = [&lowest](const eng::GameObject& child) {
        if (!child.activeSelf()) return;
        const eng::Transform& t = child.transform();
        lowest = std::min(lowest, t.anchoredPosition().y - t.sizeDelta().y / 2);
    };
    for (const auto& child : panel->children()) reach(*child);
    // Compared directly with the panel's own children, which holds while the top edges of btns and
    // the panel coincide.
    for (const auto& child : buttons->children()) reach(*child);
    // Shrinks the panel but never enlarges it: a lowest edge of -420 turns a height of 600 into
    // 484, while -580 would need 644 and changes nothing.
    if (lowest < 0 && -lowest + kBottomMargin < size.y)
        panel->transform().setSizeDelta({size.x, -lowest + kBottomMargin});
}

void Q5_BLOCK_Setting::updateSwitch() {
    auto& store = VoskarSDK_StorageMgr::GetInstance();
    // This order must match kKeys and the indices passed to switchClick(): 0 music, 1 effect, 2
    // shake.
    const std::vector<eng::Handle<eng::GameObject>>* switches[] = {&musicSwitch, &effectSwitch, &shakeSwitch};
    for (size_t i = 0; i < 3; ++i) {
        bool on = store.GetBool(kKeys[i], true, false);
        const auto& pair = *switches[i];
        // The first object of a pair is the face whose sprite changes, the second the knob that
        // slides; a shorter list just leaves that part out.
        if (pair.size() > 0) {
            if (auto* face = pair[0].get()) {
                if (auto* image = face->getComponent<eng::UiImage>()) image->setSprite(on ? on_sf : off_sf);
            }
        }
        if (pair.size() > 1) {
            if (auto* knob = pair[1].get()) eng::tweenLocalMoveX(knob->handle(), on ? 60.0f : -60.0f, 0.2f);
        }
    }
}

void Q5_BLOCK_Setting::switchClick(const std::string& index) {
    // Text that is not a number becomes -1 and is ignored like any index outside 0 to 2, which
    // keeps the kKeys access in range.
    int which = framework_text::parseInt32(index).value_or(-1);
    if (which < 0 || which > 2) return;
    auto& store = VoskarSDK_StorageMgr::GetInstance();
    store.SetBool(kKeys[static_cast<size_t>(which)],
                  !store.GetBool(kKeys[static_cast<size_t>(which)], true, false), false);
    updateSwitch();
    auto& events = VoskarSDK_EventCenter::GetInstance();
    // The music event goes out for the music switch alone. The other two follow any change, so
    // their listeners should read the stored value and not assume it flipped.
    if (which == 0) events.EventTrigger(VoskarSDK_GlobalEventValue::musTogChange);
    events.EventTrigger(VoskarSDK_GlobalEventValue::soundTogChange);
    events.EventTrigger(VoskarSDK_GlobalEventValue::vibrateTogChange);
    hub_services::playEffect("btn");
}

void Q5_BLOCK_Setting::restartGame() {
    if (reStartGameCall) reStartGameCall();
    closeDia();
}

void Q5_BLOCK_Setting::homeClick() {
    hub_services::playEffect("btn");
    Q5_BLOCK_Global::JumpScene("Q5_BLOCK_Home", true);
    closeDia();
}

void Q5_BLOCK_Setting::showLevelPage() {
    // The save-the-wood mode's level page; its dialog folder is its own.
    eng::Handle<eng::GameObject> self = gameObject().handle();
    Q5_BLOCK_Global::LoadAsync<eng::GameObject>(
        "Q5_BSaveWood/prefab/levelPage",
        [self](eng::GameObject* page) {
            // A failed load leaves the settings dialog open, since it is closed only after the
            // page is in place.
            if (!page) return;
            page->setName("levelPage");
            if (auto* canvas = page->world().find("Canvas"))
                page->transform().setParent(&canvas->transform(), false);
            // Set after the parent, because these values are relative to it.
            page->transform().setLocalScale({1, 1, 1});
            page->transform().setLocalPosition({0, 0, 0});
            if (auto* dialog = self.get()) {
                if (auto* setting = dialog->getComponent<Q5_BLOCK_Setting>()) setting->closeDia();
            }
        },
        true);
}
