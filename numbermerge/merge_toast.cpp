/*
 * Creates a toast from its template and runs its whole life as one tween sequence. show loads and
 * places the object, initLable sets the text and starts the sequence, and the sequence's last step
 * destroys the object, so callers keep no reference to it.
 */
#include "numbermerge/merge_toast.h"

#include "engine/core/game_object.h"
#include "engine/core/owned_call.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_event.h"
#include "numbermerge/merge_i18n.h"
#include "numbermerge/template_cache.h"

void Q5_3_2048_TipTemplate::initLable(const std::string& key) {
    eng::GameObject& self = gameObject();
    if (eng::GameObject* text = self.find("Text"))
        if (auto* label = text->getComponent<Q5_3_2048_ComRes_i18nLabel>()) {
            label->i8n_string = key;
            label->setEndValue();
        }
    auto* group = self.getComponent<eng::CanvasGroup>();
    if (group) group->alpha = 1;
    self.transform().setLocalScale({0, 0, 1});
    eng::Vec3 at = self.transform().localPosition();
    // Starts 50 below its place; the later rise ends at local y 0, not at the y read here.
    self.transform().setLocalPosition({at.x, at.y - 50, at.z});
    const eng::ObjectHandle me = self.handle();
    // Pop 0.2 s, hold 0.6 s, rise with fade 0.2 s, pause 0.2 s: the object goes 1.2 s after the
    // start.
    auto seq = eng::sequence();
    seq.append(eng::tweenScale(me, 1.0f, 0.2f).setEase(eng::Ease::OutBack));
    seq.appendInterval(0.6f);
    seq.append(eng::tweenLocalMoveY(me, 0, 0.2f));
    if (group) seq.join(eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 0.0f, 0.2f));
    seq.appendInterval(0.2f);
    seq.appendCallback([me] {
        // The handle is tested because the toast may already have been destroyed, for example
        // together with its parent.
        if (me) me->world().destroy(me.get());
    });
    seq.setTarget(me);
}

void Q5_3_2048_TipTemplate::show(eng::GameObject* parent, const std::string& key) {
    eng::GameObject* toast = Q5_3_2048_3_GameManager::loadAnyTemplate(kPath, parent);
    if (!toast) return;
    toast->transform().setLocalScale({1, 1, 1});
    toast->transform().setSiblingIndex(100);
    if (auto* tip = toast->getComponent<Q5_3_2048_TipTemplate>()) tip->initLable(key);
}
