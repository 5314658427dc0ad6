#pragma once
// The platform fixture with a headless renderer, the UI runtime and a scene canvas named "Canvas", so the
// SDK's dialog templates build, take clicks and decode downloaded pictures.
#include "engine/core/game_object.h"
#include "engine/gfx/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_runtime.h"
#include "tests/platform/platform_fixture.h"

class ComplianceTest : public PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        renderer = eng::Renderer::create({.headless = true, .frameWidth = 72, .frameHeight = 128});
        ui = std::make_unique<eng::UiRuntime>(world, eng::UiServices{renderer.get(), nullptr, nullptr});
        canvas = world.createObject("Canvas");
        canvas->addComponent<eng::Canvas>();
        canvas->transform().setSizeDelta({720, 1280});
    }
    void TearDown() override {
        ui.reset();
        PlatformTest::TearDown();
    }
    // Clicks the button at a path under root, as a tap would.
    void click(eng::GameObject* root, const std::string& path) {
        eng::GameObject* target = root ? root->find(path) : nullptr;
        ASSERT_NE(target, nullptr) << path;
        auto* button = target->getComponent<eng::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->click();
    }
    static bool shown(eng::GameObject* root, const std::string& path) {
        eng::GameObject* target = root ? root->find(path) : nullptr;
        return target && target->activeInHierarchy();
    }

    std::unique_ptr<eng::Renderer> renderer;
    std::unique_ptr<eng::UiRuntime> ui;
    eng::GameObject* canvas = nullptr;
};
