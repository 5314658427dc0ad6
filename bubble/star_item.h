#pragma once
// One of the three score stars on the game screen's score bar. Earned during play it flies in from the
// middle of the play area behind a spinning light (a wobble, then a dive onto its mark in 0.4 s), and lands
// with a burst, a ring and the "fly star" sound; earned during a won level's count-down it shows in place
// with its landing. Showing a star already shown plays nothing again.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace bubble {

class Q5_07_MoTaVe_starItem : public eng::Component {
  public:
    eng::Handle<eng::GameObject> star, lightObj, effect, ske;

    void showStar(bool isShow);
    // The flight of the star and its light from `from` to `to` (the item's own space); `callback` after the
    // landing.
    void flyStar(eng::Vec3 from, eng::Vec3 to, std::function<void()> callback = {});
    void playEffect();
    bool shown() const;

  protected:
    void awake() override;

  private:
    void findOjb();
    static void doRotaion(const eng::Handle<eng::GameObject>& object);
};

}  // namespace bubble
