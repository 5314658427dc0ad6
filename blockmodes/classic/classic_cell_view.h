#pragma once
// A board or piece cell on screen: its row and column and its three looks (normal, light while a drop would
// clear its line, dark at game over or when its piece fits nowhere).
#include <string>

#include "engine/core/component.h"

namespace eng {
class UiImage;
}

class ClassicCellView : public eng::Component {
  public:
    enum class Status { Normal = 1, Light = 2, Dark = 3 };

    int n = 0;
    int m = 0;
    std::string sp_normal = "block_blue";
    std::string sp_light = "classic_block_light";
    std::string sp_dark = "classic_block_dark";

    void setStatus(Status status);
    // The star marker child, when the cell carries one.
    eng::GameObject* star() const;

  protected:
    void onEnable() override;
};
