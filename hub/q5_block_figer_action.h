#pragma once
// The tutorial hand: taps on a target ("touch") or drags from a source to a target in a loop ("move").
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace eng {
class GameObject;
class SkeletalAnimation;
}  // namespace eng

class Q5_BLOCK_FigerAction : public eng::Component {
  public:
    eng::Handle<eng::SkeletalAnimation> anima;

    void setAnima(const std::string& type, eng::GameObject* form, eng::GameObject* to = nullptr,
                  bool lockY = false, eng::Vec2 offset = {0, 0});
    void hide();
    std::string tweenId() const;
};

// The view of one board cell. Status: normal 1, light 2, dark 3.
class Q5_BLOCK_BlockItemBase : public eng::Component {
  public:
    enum STATUS { normal = 1, light = 2, dark = 3 };
    int n = 0;
    int m = 0;
    int code = -1;
};

class Q5_BLOCK_BlockItem : public Q5_BLOCK_BlockItemBase {
  public:
    std::string sp_normal, sp_dark, sp_light;
    eng::Handle<eng::GameObject> icon;
    eng::Handle<eng::GameObject> cang;

    // A cell view of a mode may draw its statuses its own way.
    virtual void setStatus(int status);

  protected:
    void onEnable() override;
    void onDisable() override;
};
