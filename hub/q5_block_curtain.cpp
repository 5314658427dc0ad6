/*
 * Runs a scene change behind an animated cover, as a small state machine stepped by the
 * animation's completion events. show finds or builds the shared curtain and hands it the close
 * action, and showTransPage starts the closing animation in state 0. A completion in state 0 runs
 * the action and moves to state 1; a completion in state 1 hides the curtain. The action receives
 * an open callback, which starts the opening animation.
 */
#include "hub/q5_block_curtain.h"

#include "engine/anim/skeletal_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/sys/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "framework/global_value.h"
#include "framework/res_mgr.h"

void Q5_BLOCK_Curtain::awake() {
    instance = handleAs<Q5_BLOCK_Curtain>();
    if (!curtainSke) {
        if (auto* found = gameObject().getComponentInChildren<eng::SkeletalAnimation>(true))
            curtainSke = found->handleAs<eng::SkeletalAnimation>();
    }
    if (auto* ske = curtainSke.get(); ske && !listening_) {
        listening_ = true;
        eng::Handle<Q5_BLOCK_Curtain> self = instance;
        // The listener captures a handle instead of this, so a completion that arrives after the
        // curtain is destroyed does nothing.
        ske->state().addCompleteListener([self](eng::TrackEntry&) {
            if (auto* curtain = self.get()) curtain->onComplete();
        });
    }
}

void Q5_BLOCK_Curtain::openBack() {
    if (auto* ske = curtainSke.get()) ske->setAnimation(0, "animation3", false);
}

void Q5_BLOCK_Curtain::showTransPage(Close close) {
    if (auto* cover = shader.get()) cover->setActive(true);
    gameObject().setActive(true);
    curType = 0;
    closeFinishedCallBack = std::move(close);
    if (auto* ske = curtainSke.get()) {
        ske->setAnimation(0, "animation1", false);
    } else {
        // No animation to wait for: close and open at once so the jump still happens.
        onComplete();
    }
}

void Q5_BLOCK_Curtain::onComplete() {
    switch (curType) {
        case 0: {
            eng::Handle<Q5_BLOCK_Curtain> self = handleAs<Q5_BLOCK_Curtain>();
            // The action leaves the member before it runs, so a change started from inside it can
            // store its own action without this one clearing it. A moved-from std::function has no
            // specified content, hence the explicit nullptr.
            auto close = std::move(closeFinishedCallBack);
            closeFinishedCallBack = nullptr;
            // Hold first: the close action's open request then replaces the holding loop.
            if (auto* ske = curtainSke.get()) ske->setAnimation(0, "animation2", true);
            // Set before the action runs, because the action may call open at once and the next
            // completion must then find state 1.
            curType = 1;
            if (close)
                close([self] {
                    if (auto* curtain = self.get()) curtain->openBack();
                });
            break;
        }
        case 1:
            curType = 2;
            if (auto* cover = shader.get()) cover->setActive(false);
            gameObject().setActive(false);
            break;
        default:
            break;
    }
}

eng::Transform& Q5_BLOCK_Curtain::coverCanvas(eng::World& world) {
    // Camera canvases draw before the scenes' overlay canvases, so the curtain has a persistent overlay
    // canvas of its own, sorted above every scene and the persistent overlay.
    if (auto* existing = world.find(kCanvasName)) return existing->transform();
    eng::GameObject* root = world.createObject(kCanvasName);
    root->setLayer(std::max(0, world.layerFromName("UI")));
    root->transform().setSizeDelta({720, 1280});
    auto* canvas = root->addComponent<eng::Canvas>();
    canvas->renderMode = eng::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kSortingOrder;
    auto* scaler = root->addComponent<eng::CanvasScaler>();
    scaler->uiScaleMode = eng::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {720, 1280};
    scaler->matchWidthOrHeight = 0;
    // The canvas outlives scene changes and the curtain is its child, which keeps instance valid
    // for the next show.
    world.dontDestroyOnLoad(root);
    return root->transform();
}

void Q5_BLOCK_Curtain::show(Close close) {
    if (auto* curtain = instance.get()) {
        curtain->transform().setAsLastSibling();
        curtain->showTransPage(std::move(close));
        return;
    }
    auto& res = VoskarSDK_ResMgr::GetInstance();
    eng::GameObject* made = res.Load<eng::GameObject>("prefab/other/curtain");
    if (!made) made = res.LoadByPath<eng::GameObject>("Q5_BLOCK/prefab/other/curtain");
    auto* curtain = made ? made->getComponent<Q5_BLOCK_Curtain>() : nullptr;
    if (!curtain) {
        eng::logWarn("curtain template is missing; changing scene without it");
        // A loaded object without the curtain component is destroyed, so no stray copy stays in
        // the scene.
        if (made) made->world().destroy(made);
        // The empty open callback lets the action call open as usual although there is no curtain.
        if (close) close([] {});
        return;
    }
    made->setName("curtain");
    made->transform().setParent(&coverCanvas(made->world()), false);
    // Measures how much taller the screen is than 720x1280. At 1080x2400 the ratios are 1.875 and
    // 1.5, so x is 1.25 and the height scale 1.3125.
    float x = (static_cast<float>(eng::Screen::height()) / 1280.0f) /
              (static_cast<float>(eng::Screen::width()) / 720.0f);
    made->transform().setLocalScale({x, 1.05f * x, x});
    made->transform().setLocalPosition({0, -8, 0});
    curtain->showTransPage(std::move(close));
}
