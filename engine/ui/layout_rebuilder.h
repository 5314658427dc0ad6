#pragma once
// Runs layout over a subtree: for width then height, each object's content size fitter sizes it and its
// layout group places its children, parents before children. Layout controllers call rebuildIfDirty()
// from their lateUpdate, so a changed layout is redone once before the frame is drawn; code that needs
// final positions right away (a scroll view jumping to an item it just added) calls forceRebuild().
#include <cstddef>

namespace eng {

class GameObject;
class Transform;

class LayoutRebuilder {
  public:
    // Lays out the subtree at root now, whatever is dirty.
    static void forceRebuild(Transform& root);
    // The same from the top of the layout chain that target belongs to.
    static void forceRebuildChain(Transform& target);
    // Marks the controllers on target and on its layout parent dirty (laid out in this frame's lateUpdate).
    static void markForRebuild(Transform& target);
    // Lays out target's chain when a controller on target is dirty or its inputs changed; true when it did.
    static bool rebuildIfDirty(Transform& target);
    // The outermost ancestor (or target) whose parent no longer carries an enabled layout group.
    static Transform& layoutRoot(Transform& target);
    // Fingerprint of what the layout of this object reads: its size, its controllers' settings and, when
    // it holds a group, its children's activity, sizes and content (nested groups included).
    static size_t inputFingerprint(const GameObject& object);
};

}  // namespace eng
