/*
 * Shows a long list through a fixed window of cloned objects that are moved and rebound as the
 * content scrolls. build sizes the content and makes the clones, update shifts those that left the
 * visible band by a whole window, and showFrom rebinds the window around a chosen item. objects_
 * and indices_ run in parallel, and a slot's index modulo the window always equals the slot
 * number; both update and showFrom keep it so.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {

namespace {

// Rounds up, so a partly filled last line counts: 10 items at 4 per line take 3 lines.
int linesFor(int count, int perLine) {
    return (count + perLine - 1) / perLine;
}

}  // namespace

float RecyclingList::contentLength() const {
    return static_cast<float>(linesFor(layout_.count, layout_.perLine)) * layout_.pitch;
}

float RecyclingList::jump() const {
    return static_cast<float>(layout_.window / layout_.perLine) * layout_.pitch;
}

bool RecyclingList::build(GameObject& content, const GameObject& pattern, const Layout& layout, Bind bind) {
    layout_ = layout;
    layout_.perLine = std::max(1, layout_.perLine);
    // Rounds the window down to whole lines but keeps at least one: with 4 per line, 10 becomes 8
    // and 3 becomes 4. perLine is raised to 1 first, since it is the divisor here and in later
    // calls.
    layout_.window = std::max(layout_.perLine, layout_.window / layout_.perLine * layout_.perLine);
    bind_ = std::move(bind);
    content_ = content.handle();
    objects_.clear();
    indices_.clear();
    Transform& box = content.transform();
    const Vec2 size = box.sizeDelta();
    box.setSizeDelta(layout_.axis == Axis::Vertical ? Vec2{size.x, contentLength()}
                                                    : Vec2{contentLength(), size.y});
    for (int k = 0; k < layout_.window; ++k) {
        GameObject* object = content.world().clone(const_cast<GameObject*>(&pattern), &content);
        if (!object) {
            logWarn("recycling list: the item pattern ", pattern.name(), " does not clone");
            objects_.clear();
            indices_.clear();
            return false;
        }
        // A list shorter than the window leaves the objects past its last item hidden.
        object->setActive(k < layout_.count);
        place(*object, k);
        objects_.push_back(object->handle());
        indices_.push_back(k);
        if (bind_) bind_(*object, k);
    }
    return true;
}

void RecyclingList::place(GameObject& object, int index) const {
    const float along = layout_.leading + static_cast<float>(index / layout_.perLine) * layout_.pitch;
    const float across =
        layout_.crossFirst + static_cast<float>(index % layout_.perLine) * layout_.crossPitch;
    const float z = object.transform().localPosition().z;
    object.transform().setLocalPosition(layout_.axis == Axis::Vertical ? Vec3{across, -along, z}
                                                                       : Vec3{along, across, z});
}

float RecyclingList::alongOf(const GameObject& object) const {
    const GameObject* content = content_.get();
    const GameObject* viewport = content ? content->parent() : nullptr;
    // Measured in the viewport's space so that the content's scroll offset is included; the local
    // position alone would not change while scrolling.
    const Vec3 at = viewport ? viewport->transform().inverseTransformPoint(object.transform().position())
                             : object.transform().localPosition();
    return layout_.axis == Axis::Vertical ? -at.y : at.x;
}

void RecyclingList::update() {
    if (!content_) return;
    // The band is exactly as long as one window shift, so a moved object lands inside it rather
    // than beyond the far end. With bandStart -100 and a jump of 400, an object at -120 goes to
    // 280, short of the end at 300.
    const float bandEnd = layout_.bandStart + jump();
    for (std::size_t slot = 0; slot < objects_.size(); ++slot) {
        GameObject* object = objects_[slot].get();
        if (!object) continue;
        const float along = alongOf(*object);
        int step = 0;
        if (along < layout_.bandStart)
            step = layout_.window;
        else if (along > bandEnd)
            step = -layout_.window;
        if (step == 0) continue;
        const int index = indices_[slot] + step;
        // At either end of the list there is no item to take over, so the object stays where it
        // is.
        if (index < 0 || index >= layout_.count) continue;
        indices_[slot] = index;
        place(*object, index);
        if (bind_) bind_(*object, index);
    }
}

void RecyclingList::showFrom(int first) {
    const int window = static_cast<int>(objects_.size());
    if (window == 0) return;
    // The latest start that still fills the window: 10 items at 2 per line with a window of 6 give
    // (5 - 3) * 2 = 4, showing items 4 to 9. A list shorter than the window starts at 0.
    const int lastStart =
        std::max(0, (linesFor(layout_.count, layout_.perLine) - window / layout_.perLine) * layout_.perLine);
    first = std::clamp(first / layout_.perLine * layout_.perLine, 0, lastStart);
    // With first 4 and a window of 6, slot 4 shows item 4, slot 5 item 5 and slot 0 item 6. The
    // remainder of a negative slot - first is negative in C++, so the window is added before the
    // second modulo.
    for (int slot = 0; slot < window; ++slot) {
        GameObject* object = objects_[static_cast<std::size_t>(slot)].get();
        if (!object) continue;
        // The index of the window's turn that this slot stands for: its place modulo the window.
        const int index = first + ((slot - first) % window + window) % window;
        object->setActive(index < layout_.count);
        if (index >= layout_.count) continue;
        indices_[static_cast<std::size_t>(slot)] = index;
        place(*object, index);
        if (bind_) bind_(*object, index);
    }
}

}  // namespace eng
