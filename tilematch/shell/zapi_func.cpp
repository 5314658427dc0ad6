/*
 * Wraps the framework's managers and the engine's world in static calls, with a fallback where a
 * scene or the curtain template is missing. The main path is JumpScene, which checks the scene,
 * starts the curtain and the background load together, and switches when both have reported. The
 * curtain is made once and found again through ZaPi_Curtain::instance; closeCutrain later tells it
 * that the new scene is ready. The remaining helpers are independent of each other and keep no
 * state.
 */
#include "tilematch/shell/zapi_func.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/sys/language.h"
#include "engine/sys/screen.h"
#include "framework/audio_mgr.h"
#include "framework/canvas_dont_destory.h"
#include "framework/coin_ani_node.h"
#include "framework/common_simple_tool.h"
#include "framework/res_mgr.h"
#include "framework/scenes_mgr.h"
#include "framework/show_toast.h"
#include "tilematch/rules/row_order.h"
#include "tilematch/shell/curtain.h"

bool ZaPi_Func::hasScene(std::string_view name) {
    eng::World* world = eng::World::currentOrNull();
    // Without a world every scene counts as missing, so JumpScene then logs and returns.
    return world && world->hasScene(name);
}

std::string ZaPi_Func::homeScene() {
    return hasScene(ZaPi_GlobeSceneVal::home) ? ZaPi_GlobeSceneVal::home : ZaPi_GlobeSceneVal::hubHome;
}

void ZaPi_Func::JumpScene(std::string_view Scenename, bool isShowCurtain) {
    // An owned copy is needed because the callbacks below run after the caller's view may be gone.
    std::string scene(Scenename);
    if (!hasScene(scene)) {
        std::string home = homeScene();
        eng::logError("ZaPi 场景不存在: ", scene, "，返回 ", home);
        // Stops when the home scene is itself the missing one, or when the fallback does not exist
        // either.
        if (scene == home || !hasScene(home)) return;
        scene = home;
    }
    if (!isShowCurtain) {
        VoskarSDK_ScenesMgr::GetInstance().LoadScene(scene);
        return;
    }
    // The second of the two reports (curtain closed, background load ready) changes the scene.
    auto reports = std::make_shared<int>(0);
    // Both receivers hold their own copy of this lambda, so the count sits behind a shared
    // pointer. With a plain int each copy would count alone and neither would reach the second
    // report.
    auto report = [reports, scene] {
        if ((*reports)++ == 1) VoskarSDK_ScenesMgr::GetInstance().LoadScene(scene);
    };
    showCurtainAni(report);
    VoskarSDK_ScenesMgr::GetInstance().LoadSceneAsyn(
        scene, [report](eng::SceneLoad) { report(); }, true);
}

void ZaPi_Func::showCurtainAni(std::function<void()> closeFinishedCallBack) {
    VoskarSDK_AudioMgr::GetInstance().PauseBgTakeTurns();
    if (auto* curtain = ZaPi_Curtain::instance.get()) {
        // As the last sibling the curtain is drawn over everything else on its canvas.
        curtain->transform().setAsLastSibling();
        curtain->showCurtainAni(0, std::move(closeFinishedCallBack));
        return;
    }
    eng::GameObject* made = VoskarSDK_ResMgr::GetInstance().Load<eng::GameObject>("prefab/other/curtain");
    auto* curtain = made ? made->getComponent<ZaPi_Curtain>() : nullptr;
    if (!curtain) {
        eng::logError("ZaPi 幕布模板缺失，直接切换场景");
        if (made) made->world().destroy(made);
        // The callback still runs without a curtain. For JumpScene this counts as the first
        // report, so the scene changes when the load is ready.
        if (closeFinishedCallBack) closeFinishedCallBack();
        return;
    }
    made->setName("ZaPi_Curtain");
    made->transform().setParent(&VoskarSDK_CanvasDontDestory::GetInstance().GetCanvas(), false);
    // The ratio of height scale to width scale against 720 by 1280: a 1080 by 2400 screen gives
    // 1.875 / 1.5 = 1.25, and a screen of the reference shape gives 1.
    const float s = (static_cast<float>(eng::Screen::height()) / 1280.0f) /
                    (static_cast<float>(eng::Screen::width()) / 720.0f);
    made->transform().setLocalScale({s, 1.05f * s, s});
    made->transform().setLocalPosition({0, -8, 0});
    curtain->showCurtainAni(0, std::move(closeFinishedCallBack));
}

void ZaPi_Func::closeCutrain() {
    if (auto* curtain = ZaPi_Curtain::instance.get()) curtain->markLoaded();
}

std::string ZaPi_Func::GetCurSceneName() {
    eng::World* world = eng::World::currentOrNull();
    return world ? world->activeSceneName() : std::string();
}

void ZaPi_Func::ShowLoading() {
    VoskarSDK_CommonSimpleTool::ShowLoading();
}

void ZaPi_Func::HideLoading() {
    VoskarSDK_CommonSimpleTool::HideLoading();
}

void ZaPi_Func::ShowToast(std::string_view des) {
    VoskarSDK_ShowToastMgr::GetInstance().showToast(des);
}

void ZaPi_Func::ShowCoinAni(VoskarSDK_CoinAniNodeData coinData) {
    // Replaces any stepCallback the caller had set, but only in this by-value copy.
    coinData.stepCallback = [](int) { VoskarSDK_AudioMgr::GetInstance().PlayAudioDelayTime(0, "coin"); };
    VoskarSDK_CoinAniNode::GetInstance().showAni(coinData);
}

std::vector<eng::GameObject*> ZaPi_Func::cloneItemsPool(eng::GameObject& templ, eng::GameObject& parent,
                                                        int num) {
    std::vector<eng::GameObject*> pool;
    const int existing = static_cast<int>(parent.children().size());
    // Covers both cases: 3 wanted of 5 children switches the last 2 off, 5 wanted of 3 clones 2
    // more. The child count is taken before cloning, so new clones are not looked up again.
    const int end = std::max(num, existing);
    for (int i = 0; i < end; ++i) {
        eng::GameObject* child = i < existing ? parent.child(static_cast<size_t>(i)) : nullptr;
        if (i < num) {
            if (!child) child = parent.world().clone(&templ, &parent);
            // A failed clone is skipped, so the result can be shorter than num.
            if (!child) continue;
            child->setActive(true);
            pool.push_back(child);
        } else if (child) {
            child->setActive(false);
        }
    }
    return pool;
}

void ZaPi_Func::setHOrW(eng::Transform& rect, float H, float W) {
    eng::Vec2 size = rect.sizeDelta();
    if (W > 0) size.x = W;
    if (H > 0) size.y = H;
    rect.setSizeDelta(size);
}

void ZaPi_Func::SetSlib(const std::vector<eng::Transform*>& items) {
    std::vector<zapi::LocalPoint> points;
    points.reserve(items.size());
    for (eng::Transform* item : items) {
        eng::Vec3 p = item->localPosition();
        points.push_back({p.x, p.y});
    }
    int index = 0;
    // rowOrder yields indexes into items. Handing out sibling indexes upwards from 0 draws later
    // entries over earlier ones; the pointers must not be null.
    for (int i : zapi::rowOrder(points)) items[static_cast<size_t>(i)]->setSiblingIndex(index++);
}

ZaPi_Langue ZaPi_Func::GetCurLangue() {
    // A substring test, so a name such as ChineseSimplified also counts as Chinese.
    return eng::systemLanguage().find("Chinese") != std::string::npos ? ZaPi_Langue::cn : ZaPi_Langue::en;
}
