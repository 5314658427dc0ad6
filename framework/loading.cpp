/*
 * Shows and hides a waiting overlay by counting two signals: the minimum-time timer and the
 * caller's request to hide. VoskarSDK_Loading makes the panel on first use and passes calls on to
 * it. The panel resets its count at each show, and its update ends the wait after totleTime
 * whatever the count is. The typed text is a looping sequence, paused on hide and restarted on the
 * next show.
 */
#include "framework/loading.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/gfx/utf8.h"
#include "framework/global_value.h"
#include "framework/res_mgr.h"

// With a count of 0 after showLoading, the first loadOver makes it 1 and the overlay stays; the
// second makes it 2 and hides it.
void VoskarSDK_LoadingPanel::finishedStemp(int value) {
    finishedStemp_ = value;
    if (finishedStemp_ > 1) hideLoading();
}

void VoskarSDK_LoadingPanel::showLoading() {
    finishedStemp_ = 0;
    invoke([this] { loadOver(); }, lessShowTime);
    eng::Transform& t = gameObject().transform();
    t.setLocalPosition({0, 0, 0});
    t.setLocalScale(eng::Vec3::one());
    gameObject().setActive(true);
    isShow = true;
    time = 0;
    showAni();
}

void VoskarSDK_LoadingPanel::showAni() {
    if (sequence.isActive()) {
        sequence.restart();
        return;
    }
    // Types the text one more character every 0.3 s, over and over. The text is read here, once the
    // template has set it in the player's language.
    if (eng::Text* text = txt.get()) fullText_ = text->text;
    auto seq = eng::sequence();
    std::vector<std::string> prefixes;
    // Cutting by decoded letters keeps a multi-byte UTF-8 character whole: "abc" gives "a", "ab"
    // and "abc", shown at 0, 0.3 and 0.6 s before the loop starts again at 0.9 s.
    std::u32string letters = eng::decodeUtf8(fullText_);
    for (std::size_t n = 1; n <= letters.size(); ++n)
        prefixes.push_back(eng::encodeUtf8(std::u32string_view(letters).substr(0, n)));
    eng::Handle<eng::Text> label = txt;
    for (const std::string& prefix : prefixes) {
        seq.appendCallback([label, prefix] {
            if (eng::Text* text = label.get()) text->text = prefix;
        });
        seq.appendInterval(0.3f);
    }
    // An empty text adds no steps, so one plain interval gives the endless loop a length above
    // zero.
    if (prefixes.empty()) seq.appendInterval(0.3f);
    seq.setLoops(-1).setAutoKill(false).setTarget(gameObject().handle());
    sequence = seq;
}

void VoskarSDK_LoadingPanel::hideLoading() {
    if (sequence.isActive()) sequence.pause();
    isShow = false;
    time = 0;
    hideOver();
}

void VoskarSDK_LoadingPanel::hideOver() {
    gameObject().setActive(false);
}

void VoskarSDK_LoadingPanel::update() {
    if (isShow) {
        time += world().time().deltaTime;
        if (time >= totleTime) hideLoading();
    }
    if (eng::GameObject* spinner = icon.get())
        spinner->transform().setLocalRotation(spinner->transform().localRotation() + 1);
}

void VoskarSDK_Loading::showLoading() {
    if (!loadingPanel) {
        auto& res = VoskarSDK_ResMgr::GetInstance();
        std::string own = VoskarSDK_GlobalValue::GameName + TemplatePath;
        auto prefab = res.LoadByPath<VoskarSDK_Prefab>(own, false);
        if (!prefab)
            prefab =
                res.LoadByPath<VoskarSDK_Prefab>(VoskarSDK_GlobalValue::SdkForderName + TemplatePath, false);
        eng::GameObject* made = prefab ? prefab->Instantiate(&gameObject()) : nullptr;
        VoskarSDK_LoadingPanel* panel = made ? made->getComponent<VoskarSDK_LoadingPanel>() : nullptr;
        if (panel) {
            loadingPanel = panel->handleAs<VoskarSDK_LoadingPanel>();
        } else {
            // An object without the panel component is removed and loadingPanel stays empty, so
            // the next call tries to load again.
            if (made) made->world().destroyImmediate(made);
            eng::logWarn(own, "不存在");
        }
    }
    if (auto* panel = loadingPanel.get()) panel->showLoading();
}

void VoskarSDK_Loading::hideLoading() {
    if (auto* panel = loadingPanel.get()) panel->loadOver();
}
