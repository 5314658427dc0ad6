#pragma once
// The aim drawing: the dotted line in the launcher ball's colour, cut where it meets the board, and the ring
// that previews the landing cell. It runs the rules' marches over the board for every trace it is handed
// and keeps their results for the shot (`ballPoint` in play-area space, `droppoint` the landing cell).
#include <string>
#include <vector>

#include "bubble/rules/aim.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace bubble {

class Q5_07_MoTaVe_GameManager;

class Q5_07_MoTaVe_graphic : public eng::Component {
  public:
    float diameter = 14;
    float rayInterval = 20;

    std::vector<Vec2> ballPoint;
    int droppoint = -1;
    bool isShowing() const { return showing_; }

    void startMove(const Q5_07_MoTaVe_getRefractionPointsReturnStr& trace);
    void changeRoad(const Q5_07_MoTaVe_getRefractionPointsReturnStr& trace) { startMove(trace); }
    void stopMove();

  protected:
    void awake() override;

  private:
    Q5_07_MoTaVe_graphicMarch march_;
    eng::Handle<eng::GameObject> preview_;
    bool showing_ = false;
};

}  // namespace bubble
