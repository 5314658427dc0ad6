/*
 * Counts taps in a screen corner until they open a developer panel, and runs that panel's rows,
 * toggles and buttons. Each frame the manager polls the pointers and feeds the result to Step,
 * which ends a full tap count by instantiating the panel prefab under the scene's "Canvas". The
 * started panel listens for storage changes and refills its pooled rows from the store's key
 * index, while each row sends its edits and deletions straight to the store. Manager and panel
 * reach each other through static instance pointers, which can be null and are checked before use.
 */
#include "framework/buried_point_info.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/sys/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_runtime.h"
#include "framework/canvas_dont_destory.h"
#include "framework/coin_data.h"
#include "framework/event_center.h"
#include "framework/global_value.h"
#include "framework/other_tool.h"
#include "framework/res_mgr.h"
#include "framework/storage_mgr.h"

void VoskarSDK_BuriedPointInfoManager::awake() {
    instance = this;
}

void VoskarSDK_BuriedPointInfoManager::onDestroy() {
    // The check keeps a manager that dies late from clearing the pointer of one that has since
    // taken its place.
    if (instance == this) instance = nullptr;
}

// True only when exactly one pointer is down and it lies in the corner square. A second finger
// anywhere on the screen disqualifies the touch. Each pressed pointer overwrites inside, which
// does no harm because the result counts only when there was a single one.
bool VoskarSDK_BuriedPointInfoManager::cornerTouched() const {
    eng::UiRuntime* ui = eng::UiRuntime::find(world());
    if (!ui) return false;
    int pressed = 0;
    bool inside = false;
    float scale = eng::Screen::referenceScale();
    for (int id = 0; id <= 10; ++id) {
        const eng::PointerEventData* data = ui->events().pointer(id);
        if (!data || !data->pressed) continue;
        ++pressed;
        eng::Vec2 ref = data->position / scale;
        // The square is measured in reference units from the top, while y grows from the bottom,
        // so it is flipped here. With scale 1.5 and a height of 1920 pixels, a touch at pixel (90,
        // 1830) becomes (60, 1220), and 1280 - 1220 leaves 60 from the top, inside the 120 square.
        float fromTop = static_cast<float>(eng::Screen::height()) / scale - ref.y;
        inside = ref.x >= 0 && ref.x <= CornerSize && fromTop >= 0 && fromTop <= CornerSize;
    }
    return pressed == 1 && inside;
}

void VoskarSDK_BuriedPointInfoManager::update() {
    Step(world().time().deltaTime, cornerTouched());
}

// The clock starts with the first tap and later taps do not restart it, so all taps must fall
// within stayTime of the first. With a target of 5, taps 1 to 4 keep the clock running and the
// fifth clears the count and opens the panel. Expiry is handled before the touch, so a tap landing
// in the frame of expiry counts as the first of a new series.
void VoskarSDK_BuriedPointInfoManager::Step(float dt, bool qualifyingTouch) {
    if (IsStartTimeIn) {
        time += dt;
        if (time >= stayTime) {
            time = 0;
            IsStartTimeIn = false;
            touchTimes = 0;
        }
    }
    if (!qualifyingTouch) {
        isTouch = false;
        return;
    }
    // isTouch holds the previous frame's state, so a finger that stays down counts once, on the
    // frame it arrives.
    if (!isTouch) {
        ++touchTimes;
        if (touchTimes < touchTargetTimes) {
            IsStartTimeIn = true;
        } else {
            time = 0;
            IsStartTimeIn = false;
            touchTimes = 0;
            ShowBuriedPointInfoPanel();
        }
    }
    isTouch = true;
}

void VoskarSDK_BuriedPointInfoManager::ShowBuriedPointInfoPanel() {
    // The gesture is still counted while the developer setting is off; this check is what stops it
    // from opening anything.
    if (!VoskarSDK_GlobalValue::developerTools) return;
    if (VoskarSDK_BuriedPointInfoPanel::instance) return;
    eng::GameObject* canvas = world().find("Canvas");
    if (!canvas) {
        eng::logWarn("错误信息:场景中找不到Canvas 埋点弹窗弹出失败");
        return;
    }
    auto prefab = VoskarSDK_ResMgr::GetInstance().LoadByPath<VoskarSDK_Prefab>(
        VoskarSDK_GlobalValue::SdkForderName + PanelPath, false);
    eng::GameObject* panel = prefab ? prefab->Instantiate(canvas) : nullptr;
    if (!panel) {
        eng::logWarn("developer panel: ", VoskarSDK_GlobalValue::SdkForderName, PanelPath,
                     " is missing or broken");
        return;
    }
    eng::Transform& t = panel->transform();
    t.setLocalScale(eng::Vec3::one());
    // A canvas without a rect has no size to read, so the height falls back to 1280.
    float canvasHeight = canvas->transform().isRect() ? canvas->transform().size().y : 1280;
    t.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.setPivot({0, 1});
    t.setSizeDelta({720, canvasHeight});
    // The anchors sit at the canvas centre and the pivot at the panel's top-left corner, so this
    // offset centres the panel. At height 1280 the corner goes to (-360, 640) and the 720 wide
    // panel reaches (360, -640).
    t.setAnchoredPosition({-360, canvasHeight / 2});
    BaseCloseOrShowBuriedPointInfoPanel(true);
}

// Neither opens nor closes the panel: it only hides the shortcut button while the panel is up and
// brings it back afterwards. Without a shortcut it does nothing.
void VoskarSDK_BuriedPointInfoManager::BaseCloseOrShowBuriedPointInfoPanel(bool isShow) {
    if (eng::GameObject* button = showBuriedPointInfoBtnObj.get()) button->setActive(!isShow);
}

// Builds a text button under the manager's own object, anchored to the top-left corner, so a
// negative y moves it down. The caller adds the click listener and keeps the handle.
eng::GameObject* VoskarSDK_BuriedPointInfoManager::makeShortcut(const char* name, const std::string& label,
                                                                float y) {
    eng::GameObject* object = world().createObject(name, &gameObject());
    eng::Transform& t = object->transform();
    t.makeRect();
    t.setAnchors({0, 1}, {0, 1});
    t.setPivot({0, 1});
    t.setLocalScale(eng::Vec3::one());
    auto* text = object->addComponent<eng::Text>();
    text->text = label;
    text->fontSize = 20;
    text->wrap = false;
    // The text is the only graphic on the object, so it has to receive the raycasts for the button
    // to be clickable.
    text->raycastTarget = true;
    text->color = eng::Color(1, 1, 1, 1);
    text->outlineColor = eng::Color(0.106f, 0.122f, 0.29f, 0.8f);
    text->outlineWidth = 2;
    // The width is measured from the label, so the text and font size must be set before this
    // line; 8 units are spare.
    t.setSizeDelta({text->preferredWidth() + 8, 26});
    t.setAnchoredPosition({24, y});
    object->addComponent<eng::Button>();
    return object;
}

// GameTestMode follows the argument even when the shortcut already exists or is already gone.
void VoskarSDK_BuriedPointInfoManager::ShowBuriedPointBtn(bool isShow) {
    VoskarSDK_GlobalValue::GameTestMode = isShow;
    if (isShow) {
        if (showBuriedPointInfoBtnObj) return;
        eng::GameObject* button = makeShortcut("ShowBuriedPointInfoBtn", "点击打开埋点面板", -140);
        button->getComponent<eng::Button>()->addListener([this] { ShowBuriedPointInfoPanel(); });
        showBuriedPointInfoBtnObj = button->handle();
        // The panel's own toggle calls this while the panel is open, so the new button starts
        // hidden and appears when the panel closes.
        if (VoskarSDK_BuriedPointInfoPanel::instance) button->setActive(false);
    } else if (eng::GameObject* button = showBuriedPointInfoBtnObj.get()) {
        world().destroy(button);
        // Clearing the handle at once lets the next call with true build a new button, whenever
        // the destroy takes effect.
        showBuriedPointInfoBtnObj = {};
    }
}

// Creates once and destroys like the other shortcut, but leaves GameTestMode alone. Its y of -200
// is 60 units below the other button, so both can be shown together.
void VoskarSDK_BuriedPointInfoManager::ShowLogBtn(bool isShow) {
    if (isShow) {
        if (showLogBtnObj) return;
        eng::GameObject* button = makeShortcut("ShowLogBtn", "点击打开Log面板", -200);
        button->getComponent<eng::Button>()->addListener([this] { ShowLogInfoPanel(); });
        showLogBtnObj = button->handle();
    } else if (eng::GameObject* button = showLogBtnObj.get()) {
        world().destroy(button);
        showLogBtnObj = {};
    }
}

void VoskarSDK_BuriedPointInfoPanel::start() {
    instance = this;
    // Kept in a member because onDestroy must remove the same callback that was added here.
    onStorage_ = VoskarSDK_Action<>::bind(this, &VoskarSDK_BuriedPointInfoPanel::ShowStorageInfo);
    VoskarSDK_EventCenter::GetInstance().AddEventListener(VoskarSDK_StorageMgr::ON_STORAGE_CHANGE,
                                                          onStorage_);
    ShowStorageInfo();
    showVideoStatue();
    auto* manager = VoskarSDK_BuriedPointInfoManager::instance;
    if (auto* t = tog_ShowBtn.get()) {
        // The toggle takes its state silently and before its listener is added, so opening the
        // panel does not create or destroy a shortcut.
        t->setIsOnWithoutNotify(manager && manager->showBuriedPointInfoBtnObj);
        t->addListener([](bool isOn) {
            // The manager is looked up at each click instead of being captured, since it may be
            // gone by then.
            if (auto* m = VoskarSDK_BuriedPointInfoManager::instance) m->ShowBuriedPointBtn(isOn);
        });
    }
    if (auto* t = tog_ShowLogBtn.get()) {
        t->setIsOnWithoutNotify(manager && manager->showLogBtnObj);
        t->addListener([](bool isOn) {
            if (auto* m = VoskarSDK_BuriedPointInfoManager::instance) m->ShowLogBtn(isOn);
        });
    }
    started_ = true;
}

void VoskarSDK_BuriedPointInfoPanel::onDestroy() {
    if (instance == this) instance = nullptr;
    // The callback is empty if the panel is destroyed before start ran, and then there is nothing
    // to remove.
    if (onStorage_)
        VoskarSDK_EventCenter::GetInstance().RemoveEventListener(VoskarSDK_StorageMgr::ON_STORAGE_CHANGE,
                                                                 onStorage_);
}

void VoskarSDK_BuriedPointInfoPanel::showVideoStatue() {
    if (auto* text = lab_videoTestStatue.get())
        text->text = VoskarSDK_GlobalValue::isTestVideo ? "Test" : "Normal";
}

// Runs at start and again on each storage change. The row template is loaded on the first run and
// reused through itemPre; without a template or a parent for the rows the list stays as it is.
void VoskarSDK_BuriedPointInfoPanel::ShowStorageInfo() {
    if (!itemPre) {
        // The row is a template of its own, so its copies resolve their parts against their own root. It
        // waits, active itself, under a hidden holder: copies come out active.
        auto prefab = VoskarSDK_ResMgr::GetInstance().LoadByPath<VoskarSDK_Prefab>(
            VoskarSDK_GlobalValue::SdkForderName + ItemPath, false);
        eng::GameObject* holder = world().createObject("RowTemplate", &gameObject());
        holder->setActive(false);
        if (eng::GameObject* row = prefab ? prefab->Instantiate(holder) : nullptr) itemPre = row->handle();
    }
    eng::GameObject* pre = itemPre.get();
    eng::GameObject* pa = itemPa.get();
    if (!pre || !pa) return;
    VoskarSDK_KeyIndex keys = VoskarSDK_StorageMgr::GetInstance().GetAllKey();
    auto rows = VoskarSDK_OtherTool::cloneItemsPool(*pre, *pa, static_cast<int>(keys.size()));
    for (std::size_t i = 0; i < rows.size() && i < keys.size(); ++i) {
        eng::Transform& t = rows[i]->transform();
        eng::Vec3 at = t.localPosition();
        t.setLocalPosition({at.x, at.y, 0});
        t.setLocalScale(eng::Vec3::one());
        if (auto* row = rows[i]->getComponent<VoskarSDK_BuriedPointInfoItem>())
            row->InitInfo(keys.entries()[i].first, keys.entries()[i].second);
    }
    // The list's parent is sized from the key count: 10 keys at a pitch of 138 give 1380 units.
    VoskarSDK_OtherTool::setHOrW(*pa, static_cast<float>(keys.size()) * RowPitch);
}

// Picks the action by the name given; an unknown name does nothing.
void VoskarSDK_BuriedPointInfoPanel::ButtonClick(const std::string& eveName) {
    if (eveName == "close") {
        if (auto* m = VoskarSDK_BuriedPointInfoManager::instance)
            m->BaseCloseOrShowBuriedPointInfoPanel(false);
        world().destroy(&gameObject());
    } else if (eveName == "changeTestVideoStatue") {
        VoskarSDK_GlobalValue::isTestVideo = !VoskarSDK_GlobalValue::isTestVideo;
        showVideoStatue();
    } else if (eveName == "cancelAll") {
        VoskarSDK_StorageMgr::GetInstance().DelateKey();
    } else if (eveName == "addCoin") {
        const std::string text = edi_AddGoldVal ? edi_AddGoldVal.get()->text() : std::string();
        long long amount = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), amount);
        // The whole text must be one whole number. "250" adds 250 and "-50" passes -50 on, while
        // an empty field, "12a", a leading space or plus sign, or a value too large for long long
        // is ignored.
        if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return;
        VoskarSDK_CoinData::AddCoin(amount);
    }
}

// The listeners read keyName when pressed, so a pooled row that InitInfo has since given another
// key acts on that key.
void VoskarSDK_BuriedPointInfoItem::start() {
    if (auto* b = btn_cancel.get())
        b->addListener([this] { VoskarSDK_StorageMgr::GetInstance().DelateKey(keyName, false); });
    if (auto* b = btn_fixed.get())
        b->addListener([this] {
            if (auto* field = edi_val.get())
                VoskarSDK_StorageMgr::GetInstance().FixedKey(keyName, field->text());
            // Saving turns the toggle on with the notifying setter, so showView swaps the input
            // field for the read-only view.
            if (auto* t = tog_check.get()) t->setIsOn(true);
        });
    if (auto* t = tog_check.get()) {
        t->addListener([this](bool isOn) { showView(isOn); });
        showView(t->isOn());
    }
}

// The scroll view and the input field exclude each other: one is shown when the other is hidden.
void VoskarSDK_BuriedPointInfoItem::showView(bool viewing) {
    if (auto* view = scrollView.get()) view->setActive(viewing);
    if (auto* field = edi_val.get()) field->gameObject().setActive(!viewing);
}

void VoskarSDK_BuriedPointInfoItem::InitInfo(const std::string& key, const std::string& typeName) {
    keyName = key;
    if (auto* text = lab_keyName.get()) text->text = key;
    setTxtVal(VoskarSDK_StorageMgr::GetInstance().GetValInBuriedPointInfo(typeName, key));
}

// Fills both the editor and the read-only view, so either is current when showView switches to it.
void VoskarSDK_BuriedPointInfoItem::setTxtVal(const std::string& txt) {
    if (auto* field = edi_val.get()) field->setTextWithoutNotify(txt);
    if (auto* text = lab_scrollView.get()) {
        text->text = txt;
        float height = text->preferredHeight();
        // The height is measured after the new text is set. An empty measurement leaves the
        // content at its former size.
        if (eng::GameObject* content = scrollView_content.get(); content && height > 0)
            VoskarSDK_OtherTool::setHOrW(*content, height);
    }
}
