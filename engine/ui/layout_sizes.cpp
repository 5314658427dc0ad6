/*
 * Collects votes from the size sources on an object and settles min, preferred and flexible
 * separately, so a LayoutElement can override one value and leave the others to the content.
 * Disabled or destroyed components have no vote. A group's own sizes enter as an ordinary vote,
 * which lets nested groups report upwards.
 */
#include "engine/ui/layout_sizes.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_runtime.h"

namespace eng {

namespace {

// One source's values; negative means the source does not set it.
struct SizeVote {
    LayoutSizes sizes;
    int priority = 0;
};

struct Tally {
    float value = 0;
    // Stands for "nothing set yet"; layoutSizesOf() tests for it, so real priorities must be
    // higher.
    int priority = -1000000;
    void add(float candidate, int candidatePriority) {
        if (candidate < 0) return;
        // Priority beats size: a preferred 80 at priority 1 replaces 120 at priority 0, while 120
        // and 150 at equal priority give 150.
        if (candidatePriority > priority) {
            value = candidate;
            priority = candidatePriority;
        } else if (candidatePriority == priority && candidate > value) {
            value = candidate;
        }
    }
};

void collectVotes(const GameObject& object, int axis, std::vector<SizeVote>& votes) {
    for (auto& component : object.components()) {
        if (!component->enabled() || component->isDestroyed()) continue;
        Component* raw = component.get();
        if (auto* element = dynamic_cast<LayoutElement*>(raw)) {
            votes.push_back({{axis == 0 ? element->minWidth : element->minHeight,
                              axis == 0 ? element->preferredWidth : element->preferredHeight,
                              axis == 0 ? element->flexibleWidth : element->flexibleHeight},
                             element->layoutPriority});
        } else if (auto* group = dynamic_cast<LayoutGroup*>(raw)) {
            votes.push_back({group->calculateAxis(axis), 0});
        } else if (auto* text = dynamic_cast<Text*>(raw)) {
            // The min of 0 is a real vote, the flexible -1 is none. So a LayoutElement with
            // priority -1 and minWidth 50 loses to this 0.
            votes.push_back({{0, axis == 0 ? text->preferredWidth() : text->preferredHeight(), -1}, 0});
        } else if (auto* image = dynamic_cast<UiImage*>(raw)) {
            float preferred = 0;
            // Without a runtime or a sprite name the image still votes, with preferred 0.
            if (UiRuntime* runtime = UiRuntime::find(object.world()); runtime && !image->sprite.empty())
                preferred = axisValue(runtime->sprites().nativeSize(image->sprite), axis);
            votes.push_back({{0, preferred, -1}, 0});
        }
    }
}

}  // namespace

LayoutSizes layoutSizesOf(const GameObject& object, int axis) {
    std::vector<SizeVote> votes;
    collectVotes(object, axis, votes);
    Tally min, preferred, flexible;
    for (const SizeVote& vote : votes) {
        min.add(vote.sizes.min, vote.priority);
        preferred.add(vote.sizes.preferred, vote.priority);
        flexible.add(vote.sizes.flexible, vote.priority);
    }
    LayoutSizes out;
    out.min = min.priority > -1000000 ? min.value : 0;
    // A min of 100 with a preferred of 60 yields a preferred of 100.
    out.preferred = std::max(out.min, preferred.priority > -1000000 ? preferred.value : 0);
    out.flexible = flexible.priority > -1000000 ? flexible.value : 0;
    return out;
}

bool ignoredByLayout(const GameObject& object) {
    if (!object.activeSelf() || object.isDestroyed() || !object.transform().isRect()) return true;
    // A disabled LayoutElement does not take its object out of the layout.
    auto* element = object.getComponent<LayoutElement>();
    return element && element->enabled() && element->ignoreLayout;
}

}  // namespace eng
