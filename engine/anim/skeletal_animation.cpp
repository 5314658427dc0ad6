/*
 * Mirrors an animated skeleton as a tree of child objects, one image per part. Skeleton data goes
 * into state_, rebuildParts() creates the objects from it, and then update() advances state_, has
 * it write pose_ and copies pose_ onto the objects. pose_, partObjects_ and partImages_ share the
 * index of the data's part list, so a change of data has to rebuild them together. Data given
 * before awake() waits in state_, and the objects are built on waking. Sprites follow the skin and
 * change in applySkin(), apart from the per-frame pose.
 */
#include "engine/anim/skeletal_animation.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/ui_image.h"

namespace eng {

void SkeletalAnimation::awake() {
    awoken_ = true;
    // Replaces whatever skin_ held before waking. It can be checked only after the data is in,
    // hence dropUnknownSkin() further down.
    skin_ = initialSkin;
    // Data given by code before waking is kept, with any animation already set on it.
    if (!dataPath.empty()) state_.setData(loadSkeletonData(world().resources(), dataPath));
    dropUnknownSkin();
    rebuildParts();
    if (!initialAnimation.empty()) state_.setAnimation(0, initialAnimation, initialLoop);
}

void SkeletalAnimation::setDataPath(std::string path) {
    dataPath = std::move(path);
    // Before awake the template may still set the skin; awake loads once everything is in.
    if (awoken_) setData(loadSkeletonData(world().resources(), dataPath));
}

void SkeletalAnimation::setData(SkeletonDataPtr data) {
    state_.setData(std::move(data));
    dropUnknownSkin();
    // Before waking there are no part objects to replace; awake() builds them from the data now
    // held in state_.
    if (awoken_) rebuildParts();
}

void SkeletalAnimation::dropUnknownSkin() {
    if (skin_.empty() || state_.data().findSkin(skin_)) return;
    logWarn("skeleton ", state_.data().name, ": no skin \"", skin_, "\"; parts show their own sprites");
    skin_.clear();
}

void SkeletalAnimation::update() {
    const Time& time = world().time();
    state_.update(useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
    if (isDestroyed()) return;  // a listener may have destroyed the skeleton
    state_.apply(pose_);
    showPose();
}

void SkeletalAnimation::onDestroy() {
    // Listeners of entries still playing learn that nothing more will come.
    state_.clearTracks();
}

void SkeletalAnimation::setToSetupPose() {
    pose_ = state_.data().setupPose();
    showPose();
}

void SkeletalAnimation::showCurrentPose() {
    state_.apply(pose_);
    showPose();
}

void SkeletalAnimation::initialize() {
    state_.clearTracks();
    // Emptied first because setSkin() keeps skin_ when it fails: an initialSkin the data lacks
    // then leaves no skin instead of the last one. The applySkin() below refreshes the sprites in
    // that case, and when initialSkin is empty.
    skin_.clear();
    if (!initialSkin.empty()) setSkin(initialSkin);
    applySkin();
    setToSetupPose();
}

float SkeletalAnimation::currentTime(int track) const {
    auto entry = state_.current(track);
    return entry ? entry->animationTime() : 0.0f;
}

bool SkeletalAnimation::setSkin(std::string_view skinName) {
    if (!skinName.empty() && !state_.data().findSkin(skinName)) {
        logWarn("skeleton ", state_.data().name, ": no skin \"", skinName, "\"; skin \"", skin_, "\" kept");
        return false;
    }
    skin_ = std::string(skinName);
    applySkin();
    return true;
}

std::string SkeletalAnimation::spriteOf(std::string_view partName) const {
    const SkeletonData& data = state_.data();
    int index = data.findPart(partName);
    if (index < 0) return {};
    const std::string name(partName);
    // The first skin that lists the part wins, even with an empty sprite. If the current skin maps
    // "hat" to "" and "default" maps it to "cap", the result is "" and the hat stays hidden.
    for (const SkinData* skin : {data.findSkin(skin_), data.findSkin("default")}) {
        if (!skin) continue;
        if (auto it = skin->find(name); it != skin->end()) return it->second;
    }
    return data.parts[static_cast<size_t>(index)].sprite;
}

GameObject* SkeletalAnimation::partObject(std::string_view partName) const {
    int index = state_.data().findPart(partName);
    // The data may already list parts while partObjects_ is still empty, as it is before waking.
    if (index < 0 || static_cast<size_t>(index) >= partObjects_.size()) return nullptr;
    return partObjects_[static_cast<size_t>(index)].get();
}

void SkeletalAnimation::removeParts() {
    for (auto& part : partObjects_) {
        // Only roots of the part tree need destroying; their children go with them.
        if (GameObject* object = part.get(); object && object->parent() == &gameObject()) {
            object->setActive(false);
            world().destroy(object);
        }
    }
    partObjects_.clear();
    partImages_.clear();
}

void SkeletalAnimation::rebuildParts() {
    removeParts();
    const SkeletonData& data = state_.data();
    for (const PartData& part : data.parts) {
        // Relies on parents being listed before their children, so the parent's handle is already
        // in partObjects_. For "body" at 0 and "hat" with parent 0, the body object exists when
        // the hat's turn comes. A part without a parent hangs directly under this component's
        // object, which is how removeParts() recognises roots.
        GameObject* parent =
            part.parent >= 0 ? partObjects_[static_cast<size_t>(part.parent)].get() : nullptr;
        GameObject* object = world().createObject(part.name, parent ? parent : &gameObject());
        Transform& t = object->transform();
        t.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        t.setPivot({0.5f, 0.5f});
        t.setSizeDelta(part.size);
        object->setLayer(gameObject().layer());
        auto* image = object->addComponent<UiImage>();
        image->raycastTarget = false;
        partObjects_.push_back(object->handle());
        partImages_.push_back(image->handleAs<UiImage>());
    }
    applySkin();
    setToSetupPose();
}

void SkeletalAnimation::applySkin() {
    const SkeletonData& data = state_.data();
    for (size_t i = 0; i < partImages_.size() && i < data.parts.size(); ++i) {
        UiImage* image = partImages_[i].get();
        if (!image) continue;
        image->sprite = spriteOf(data.parts[i].name);
        // A part without a sprite is a pure joint: nothing to draw, not even the plain rect.
        image->setEnabled(!image->sprite.empty());
    }
}

void SkeletalAnimation::showPose() {
    const SkeletonData& data = state_.data();
    for (size_t i = 0; i < partObjects_.size() && i < pose_.size(); ++i) {
        GameObject* object = partObjects_[i].get();
        if (!object) continue;
        const PartPose& p = pose_[i];
        Transform& t = object->transform();
        t.setAnchoredPosition(p.position);
        t.setLocalRotation(p.rotation);
        t.setLocalScale({p.scale.x, p.scale.y, 1});
        if (UiImage* image = partImages_[i].get()) {
            // The two colours are combined before the pose's alpha is applied: a tint alpha of 0.5
            // with a pose alpha of 0.5 gives 0.25. As color is read on each call, a new value
            // shows with the next pose.
            Color tint = data.parts[i].color * color;
            image->color = tint.withAlpha(tint.a * p.alpha);
        }
    }
}

}  // namespace eng
