/*
 * Raises a percentage a little every frame, shows it as bar and label, and jumps to the game scene
 * once it reaches 100. Time and real loading work play no part in the progress.
 */
#include "bubble/bubble_loading.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "bubble/bubble_module.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

void Q5_07_MoTaVe_Loading::start() {
    setJindu(0);
}

void Q5_07_MoTaVe_Loading::setJindu(float percent) {
    jindu_ = std::clamp(percent, 0.0f, 100.0f);
    if (eng::GameObject* fill = gameObject().find("bar/fill"))
        if (auto* image = fill->getComponent<eng::UiImage>()) image->fill.amount = jindu_ / 100;
    if (eng::GameObject* label = gameObject().find("lab_jindu"))
        if (auto* text = label->getComponent<eng::Text>())
            text->setText(std::to_string(static_cast<int>(std::lround(jindu_))) + "%");
}

void Q5_07_MoTaVe_Loading::update() {
    if (jumped_) return;
    // speed is a fraction of the bar: 0.02 adds 2 points a frame, so the bar fills in about 50
    // frames.
    setJindu(jindu_ + speed * 100);
    if (jindu_ < 100) return;
    // Set before the jump, so further updates of this component do not ask for the scene again.
    jumped_ = true;
    isPreLoadSceneOver = true;
    bubble_module::JumpScene(bubble_module::kGameScene);
}
