#pragma once
// Base of the components that size or place rect objects (layout groups, content size fitters). Nothing
// tells them when a child's text, activity or size changes, so each keeps a cheap fingerprint of what its
// layout reads and lays out again in lateUpdate (before the frame is drawn) when that fingerprint moved or
// markDirty() was called.
#include <cstddef>

#include "engine/core/component.h"

namespace eng {

class LayoutController : public Component {
  public:
    void markDirty() { dirty_ = true; }
    bool isDirty() const { return dirty_; }
    // The rebuilder records what it laid out from; the next change of that fingerprint means dirty.
    void markBuilt(size_t fingerprint) {
        fingerprint_ = fingerprint;
        dirty_ = false;
    }
    size_t builtFingerprint() const { return fingerprint_; }

    // Sizes or places along one axis (0 then 1: heights may depend on the widths just set).
    virtual void applyAxis(int axis) = 0;
    // Fingerprint of this component's own settings (padding, spacing, fit modes...).
    virtual size_t settingsHash() const = 0;

  protected:
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

  private:
    bool dirty_ = true;
    size_t fingerprint_ = 0;
};

// Combines v into seed (the usual golden-ratio mix).
inline void hashMix(size_t& seed, size_t v) {
    seed ^= v + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}
size_t hashFloat(float v);

}  // namespace eng
