#pragma once
// The module's loading scene: the framework starts as the module menu's game, the start time of this visit
// is stored for the online-time task, and a bar fills by a fixed step a frame while a fan turns; once full,
// the fan shrinks, a line of text pops up and the menu scene loads behind the loading overlay.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/game_object.h"

inline constexpr const char* kMergeLoadingScene = "Q5_3_2048_Loading";
inline constexpr const char* kMergeMenuScene = "Q5_3_2048_MainSence";
inline constexpr const char* kMergeFrontGameName = "Q5_3_2048_ComRes";

class Q5_3_2048_loading : public eng::Component {
  public:
    eng::Handle<eng::GameObject> barMask;

  protected:
    void start() override;
};

class Q5_3_2048_LoadingBar : public eng::Component {
  public:
    static constexpr float kStep = 1.8f;

    eng::Handle<eng::GameObject> fanNode;
    eng::Handle<eng::GameObject> barMask;
    float _curProgressValue = 0;
    float barlenth = 780;
    bool jumpSence = false;
    float angle = 0;

    void SimulateLoad() { _curProgressValue += kStep; }

  protected:
    void update() override;

  private:
    void finish();
};
