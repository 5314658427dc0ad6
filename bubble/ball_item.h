#pragma once
// One ball's view, on the board, in the shooter tray or in flight: its body, cover and snipe pictures from
// the ball record, the tray's pop and swap moves, the shot's flight along its path (one segment a wall,
// each 150 units a second faster than the last) and the homing into its cell, and the effects that end a
// board ball (the pop of a clear, the fall of a drop, the burn of the fire ball). A view whose effect ended
// goes back to its pool through `onRecycle`.
#include <functional>
#include <string>
#include <vector>

#include "bubble/rules/cell_record.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace bubble {

class Q5_07_MoTaVe_ballItem : public eng::Component {
  public:
    using Done = std::function<void()>;

    std::string sortInd;  // tween id of this view's own motions
    std::string actuallyID;
    std::string actuallyColorHex = "#FFFFFF";
    int ballInd = -1;
    float initScale = 1;
    bool isChanging = false;
    bool idBeDestory = false;
    float shootSpeed = 2400;  // units a second of the first segment
    float homingSpeed = 900;  // into the landing cell
    BallRef record;           // the ball this view shows (none while pooled)
    // Called when an ending effect is over: the pool takes the view back.
    std::function<void(Q5_07_MoTaVe_ballItem&)> onRecycle;

    // Shows `ball` at `pos` (its parent's coordinates) at `width` units.
    void init2(const BallRef& ball, eng::Vec2 pos, float width);
    // Redraws body, cover and snipe mark from the record (after a cover step, a spread, a prop load).
    void refreshLook();
    // The tray ball takes a prop's look, or its colour's again for BallType::normalBall.
    void setProp(BallType kind);
    void setLocal(eng::Vec2 pos);
    eng::Vec2 local() const;

    // Tray moves.
    void showBall(float scale, bool isSpring);
    void shootBallChangeAni2(eng::Vec2 end, float scale);
    void setAngleTween(float degrees);
    void ResetAngle();
    void shakeAni();
    void stopShake();

    // The flight: `path` in the board container's coordinates, the launcher first; `arrival` runs when the
    // last point is reached, `homed` after the move into `cell` (not for a view that does not settle).
    void shoot(std::vector<eng::Vec2> path, eng::Vec2 cell, bool settles, Done arrival, Done homed);
    int segmentsFlown() const { return segmentsFlown_; }

    // Ending effects; each recycles the view when done.
    void popAway(float delay, Done atPop = {});
    void dropAway(float delay, float dx);
    void burnAway(float delay);
    void swallowInto(eng::Vec2 target);
    // A knock away from `from` by `force` units and back.
    void addOutsideForce(eng::Vec2 from, float force, float delay);
    // Back to the pool at once (level restart, board rows leaving the screen).
    void recycleNow();

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    void setSprite(const char* child, const std::string& sprite);
    void moveSegment(size_t index);
    void finishEffect();

    std::vector<eng::Vec2> path_;
    eng::Vec2 cell_;
    bool settles_ = true;
    Done arrival_, homed_;
    int segmentsFlown_ = 0;
    eng::Handle<eng::GameObject> shakeObj_, img_, cover_, snipe_, flash_;
};

}  // namespace bubble
