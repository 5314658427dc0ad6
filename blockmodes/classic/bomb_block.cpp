/*
 * Keeps one bomb's remaining steps and draws them, from init through the count-down to its
 * removal. The game controller writes step from outside; fixedUpdate redraws it and mirrors it
 * into the shared bombModeBombCache under the object's instance id. tearDown ends the bomb in an
 * animation that outlasts the call, so valid drops to false at its start.
 */
#include "blockmodes/classic/bomb_block.h"

#include <string>

#include "blockmodes/classic/normal_global.h"
#include "blockmodes/classic/rules/classic_bombs.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"

// Bomb views are pooled, so the scale that tearDown shrank to 0 is put back to 1 here.
void Q5_BBomb_BlockBomb::init(int num) {
    step = num;
    valid = true;
    gameObject().transform().setLocalScale({1, 1, 1});
    if (auto* pliers = gameObject().find("pliers")) pliers->setActive(false);
    refresh();
}

void Q5_BBomb_BlockBomb::tearDown() {
    valid = false;
    gameObject().transform().setAsLastSibling();
    eng::GameObject* pliers = gameObject().find("pliers");
    auto self = gameObject().handle();
    // Runs after the rocking, 4 x 0.3 s = 1.2 s later, when the bomb may already be gone; hence
    // the handle and its test.
    auto shrink = [self] {
        if (!self) return;
        if (auto* p = self->find("pliers")) p->setActive(false);
        eng::tweenScale(self, 0.0f, 0.2f).onComplete([self] {
            if (self) self->setActive(false);
        });
    };
    if (!pliers) {
        shrink();
        return;
    }
    pliers->setActive(true);
    pliers->transform().setLocalRotation(0);
    auto handle = pliers->handle();
    eng::sequence()
        .append(eng::tweenLocalRotate(handle, 15, 0.3f))
        .append(eng::tweenLocalRotate(handle, -15, 0.3f))
        .append(eng::tweenLocalRotate(handle, 15, 0.3f))
        .append(eng::tweenLocalRotate(handle, -15, 0.3f))
        .appendCallback(shrink);
}

void Q5_BBomb_BlockBomb::refresh() {
    if (auto* label = gameObject().find("stepNum")) {
        if (auto* text = label->getComponent<eng::Text>()) text->setText(std::to_string(step));
    }
    if (auto* circle = gameObject().find("circle")) circle->setActive(step < classic::kBombWarnBelow);
}

void Q5_BBomb_BlockBomb::fixedUpdate() {
    refresh();
    Q5_BNormal_Global::bombModeBombCache[std::to_string(gameObject().instanceId())] = step;
}

void Q5_BBomb_BlockBomb::onDisable() {
    Q5_BNormal_Global::bombModeBombCache[std::to_string(gameObject().instanceId())] = classic::kBombSteps;
}
