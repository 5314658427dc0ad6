#pragma once
// A band of light sweeping across the image on the same object (registered as "ShineEffect"): it crosses
// the rect in `duration` seconds, waits `interval` seconds, and sweeps again while looping. The band is
// `width` canvas units wide, slanted `angle` degrees from the vertical, and is clipped to the rect and,
// when the image has a sprite, row by row to the sprite's opaque span (so rounded or star-shaped pictures
// keep their outline). Add it after the image so it draws over it.
#include <string>
#include <vector>

#include "engine/ui/graphic.h"

namespace eng {

class ShineEffect : public Graphic {
  public:
    ShineEffect() {
        raycastTarget = false;
        color = {1, 1, 1, 0.55f};
    }

    float width = 40;
    float angle = 20;    // degrees from the vertical, positive leans right; limited to +-75
    float duration = 1;  // seconds of one sweep
    float interval = 1;  // seconds between sweeps
    bool loop = true;
    bool autoPlay = true;
    bool additive = true;  // brighten rather than paint over
    bool useUnscaledTime = false;

    // Starts a sweep now (and the loop, when looping).
    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    // 0..1 across the rect while a sweep runs; -1 while waiting or stopped.
    float progress() const;
    // The band's centre line at height y, as x in the object's local space (for the current progress).
    float bandCentreAt(float y) const;

    void draw(DrawContext& context) override;

  protected:
    void onEnable() override;
    void update() override;

  private:
    struct Span {
        float from = 0, to = 0;  // fractions of the width, to < from when the row is empty
    };
    const std::vector<Span>& opaqueRows(DrawContext& context, int pixelWidth, int pixelHeight);
    float slant() const;

    bool playing_ = false;
    float clock_ = 0;  // seconds since the current sweep began
    std::string rowsKey_;
    std::vector<Span> rows_;
};

}  // namespace eng
