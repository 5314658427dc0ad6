#pragma once
// Greys out the pictures of its object while enabled (registered as "UiGreyOut"): every image on the object
// draws desaturated, and draws in colour again once the component is disabled or removed.
#include "engine/core/component.h"

class UiGreyOut : public eng::Component {
  public:
    static void registerType();

  protected:
    void onEnable() override { apply(true); }
    void onDisable() override { apply(false); }

  private:
    void apply(bool grey);
};
