#pragma once
// The in-game finger guides of the first levels of map 1, on the kit's tutorial runner: the screen dims but
// for a hole over what to tap, a finger taps it and a line says why. The basic move (level 1) lights three
// equal free tiles three times over; the undo, hint and shuffle guides (levels 2 to 4) light their HUD
// button. The guide's flag is stored when its step is done, so it does not come back; a guide left before its
// end starts again next time.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "tilematch/rules/guides.h"

namespace kit {
class TutorialRunner;
}

// What the board and the HUD lend the guide.
struct ZaPi_GuideHooks {
    // Three free tiles of one kind on the board for the next pass (fewer when none are left).
    static inline std::function<std::vector<eng::GameObject*>()> operateTiles;
    // The HUD's prop button of a guide type.
    static inline std::function<eng::GameObject*(ZaPi_ENUM_GuideType)> propButton;
};

class ZaPi_GameGuideManager : public eng::Component {
  public:
    static inline ZaPi_GameGuideManager* instance = nullptr;
    static constexpr int kOperatePasses = 3;

    eng::Handle<eng::GameObject> finger;
    eng::Handle<eng::GameObject> operateDes;
    eng::Handle<eng::GameObject> resetDes;
    eng::Handle<eng::GameObject> hintDes;
    eng::Handle<eng::GameObject> freshDes;
    ZaPi_ENUM_GuideType guideType = ZaPi_ENUM_GuideType::NONE;
    int xiaochuNum = 0;

    void setGuide(ZaPi_ENUM_GuideType type);
    // The player's tap on a lit tile or button (the board and the HUD report it).
    void act(const std::string& what);
    void overGuide(ZaPi_ENUM_GuideType type);
    void pointAt(eng::GameObject& target);
    // What the current step lights (none between passes).
    eng::GameObject* litTarget() const { return fingerTarget_.get(); }
    void hideFinger();

  protected:
    void awake() override;
    void lateUpdate() override;
    void onDestroy() override;

  private:
    void nextPass();
    void showDescription(ZaPi_ENUM_GuideType type);
    kit::TutorialRunner* runner();
    eng::Handle<eng::GameObject> fingerTarget_;
};
