#pragma once
// A bomb on the board of the bomb variant: it counts down one step a placement and shows its steps, a
// warning ring below four, and the pliers while it is being removed.
#include "engine/core/component.h"

class Q5_BBomb_BlockBomb : public eng::Component {
  public:
    bool valid = true;
    int n = 0;
    int m = 0;
    int step = 10;

    void init(int num);
    // The pliers rock over the bomb, then it shrinks away and hides.
    void tearDown();
    void refresh();

  protected:
    void fixedUpdate() override;
    void onDisable() override;
};
