#pragma once
// One picture tile of the tile-match board: its kind (the face picture's name), its state (free, covered,
// being removed), its face and its way back to the board. A tap hands it to the collection bar; a complete
// triple plays its removal; an undo flies it back to its place. Every tween and wait of a tile is bound to
// it and ends with it.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/event_handlers.h"

namespace eng {
class GameObject;
class UiImage;
class Button;
}  // namespace eng

enum class ZaPi_ENUM_HeightLightType : int { NONE = 0, HEIGHT = 1, SHADER = 2, ELIMINATE = 3 };

class ZaPi_CubeItemBase : public eng::Component {};

class ZaPi_CubeItem : public ZaPi_CubeItemBase {
  public:
    static constexpr const char* kFreeColour = "#FFFFFF";
    static constexpr const char* kCoveredColour = "#8C8B8B";

    std::string ID;
    ZaPi_ENUM_HeightLightType ZaPiState = ZaPi_ENUM_HeightLightType::NONE;
    int uuid = 0;
    eng::Handle<eng::GameObject> ZaPiOldCubePa;
    eng::Vec3 ZaPiOldPos;
    int ZIndex = 0;
    eng::Vec3 guideLocalPos;
    bool ZaPiIsArrived = false;
    bool ZaPiWillEliminate = false;
    bool ZaPi_isGuideCube = false;
    eng::Handle<eng::GameObject> ZaPi_originalCube;
    bool isInGame = true;
    float speed = 1;
    bool inChange = false;

    // Template parts: the card, the face, the button, the trail, the undo glow and the removal burst.
    eng::Handle<eng::UiImage> bgImg;
    eng::Handle<eng::UiImage> iconImg;
    eng::Handle<eng::Button> btn;
    eng::Handle<eng::GameObject> effect;
    eng::Handle<eng::GameObject> resetEffect;
    eng::Handle<eng::GameObject> eliminateAni;

    void init(eng::GameObject& layer, eng::Vec3 position, ZaPi_ENUM_HeightLightType state, std::string id,
              int zIndex, const std::string& picture, bool inGame, int tileUuid);
    // Nothing when the state is already the requested one; HEIGHT and SHADER change the colour (over
    // `gradual` seconds when animated) and the tappable flag, NONE and ELIMINATE are only stored.
    void SetZaPiState(ZaPi_ENUM_HeightLightType state, bool animated);
    bool ZaPiCanOperate() const { return zaPiCanOperate_; }
    void setZaPiCanOperate(bool on);
    // Whether the card catches touches. A tile in the bar (flying in, resting or fading out) and on its way
    // back lets them through to the board tiles it passes over.
    void takeTouches(bool on);
    void SetSpr(const std::string& picture);
    const std::string& picture() const { return picture_; }
    eng::UiImage* GetSelfImg() const;
    eng::UiImage* GetSelfImg2() const;

    void buttonCallback(const std::string& text);
    // Flies to `end` (inside the bar) in distance / 500 s; on arrival starts the bar's warning when it holds
    // enough tiles, then calls back.
    void moveBasaer(float distance, eng::Vec3 end, std::function<void()> callback);
    // The removal: swell, shrink and fade; destroyed 1.0 s after the start when isDestory, else handed to
    // the callback 0.4 s after the start.
    void Eliminate(std::function<void(ZaPi_CubeItem&)> callback, bool isDestory, int index = 0);
    // Undo: flies back to its place in its layer and becomes tappable again.
    void reset();
    void resetStatue();
    void resetRightNow();
    void setPanelGuideCubeInit();
    void guidePanelReset(std::function<void()> callback);
    void setGameOperateGuideCubeInit(const std::string& id, eng::GameObject& underlying,
                                     const std::string& picture, int index);
    void freshZind();
    void SetFirstZInd();
    void ResetZInd();
    void scale2Action(float rate);
    void doAction() { scale2Action(0.5f); }
    void changeStart();
    void changeThemeAction();
    void changeOver(const std::string& picture);
    void delayResovel(float seconds, std::function<void()> callback);

    std::string colourTweenId() const { return "SetZaPiState" + std::to_string(uuid); }
    std::string moveTweenId() const { return "cubeMove" + std::to_string(uuid); }

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    void paint(eng::Color colour, bool animated);
    bool zaPiCanOperate_ = true;
    std::string picture_;
};

// Press feedback on the tile (or a child of it): a free tile swells while pressed and draws above its
// neighbours; a covered one gives none.
class ZaPi_CubeItemBtn : public eng::Component,
                         public eng::IPointerDownHandler,
                         public eng::IPointerUpHandler {
  public:
    std::string ID;
    eng::Handle<ZaPi_CubeItem> cubeItem;

    const std::string& GetID();
    ZaPi_CubeItem* getCubeItem();
    void onPointerDown(eng::PointerEventData& data) override;
    void onPointerUp(eng::PointerEventData& data) override;
    void DoScalAni(bool on);
};
