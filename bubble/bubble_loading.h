#pragma once
// The module's loading step (the scene's builder has set the module up): fills its bar a step a frame and
// then goes straight into the game scene at the stored level.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class Q5_07_MoTaVe_Loading : public eng::Component {
  public:
    float speed = 0.02f;  // of the whole bar, a frame
    bool isPreLoadSceneOver = false;

    float jindu() const { return jindu_; }
    // Progress in percent, at most 100: writes the rounded value + "%" and the bar's fill.
    void setJindu(float percent);

  protected:
    void start() override;
    void update() override;

  private:
    float jindu_ = 0;
    bool jumped_ = false;
};
