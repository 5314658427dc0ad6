#pragma once
// Shrinks an object on tall screens: the scale is 1 / (screen height / width in whole numbers) / oScale,
// kept between min and max. A min or max of exactly 0 counts as 1.
#include <string>

#include "engine/core/component.h"

class Q5_3_2048_FitScale : public eng::Component {
  public:
    float min = 0.58f;
    float max = 0.7692308f;
    float oScale = 1.3f;

    // The scale for a screen of the given pixel size.
    static float scaleFor(int screenWidth, int screenHeight, float min, float max, float oScale);

  protected:
    void awake() override;
};

// The module's layer singleton; it holds nothing and its tip hook does nothing.
class Q5_3_2048_AddLayer {
  public:
    static Q5_3_2048_AddLayer& GetInstance() {
        static Q5_3_2048_AddLayer instance;
        return instance;
    }
    void addTipLayer(eng::GameObject* parent, const std::string& text) {
        (void)parent;
        (void)text;
    }
};
