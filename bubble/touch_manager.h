#pragma once
// The finger on the play area: while it is down it traces the path a ball fired toward it would take,
// hands it to the aim drawing and turns the launcher ball to face it; the release fires along the drawn
// path into the previewed cell. Touches in the top band, while a panel is open, while a shot flies or the
// board settles, or with no shots left do nothing.
#include "bubble/rules/aim.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/event_handlers.h"

namespace bubble {

class Q5_07_MoTaVe_graphic;
class Q5_07_MoTaVe_GameManager;

class Q5_07_MoTaVe_touchManager : public eng::Component,
                                  public eng::IPointerDownHandler,
                                  public eng::IDragHandler,
                                  public eng::IPointerUpHandler,
                                  public eng::IEndDragHandler {
  public:
    static Q5_07_MoTaVe_touchManager* instance;

    float smallestAngle = 10;
    float biggestAngle = 170;
    int reflectLimiteNum = 2;
    float sendSideLimi = 3;
    float lineLimiteLen = 0;
    eng::Handle<eng::GameObject> line;          // the aim drawing's object
    eng::Handle<eng::GameObject> startLinePos;  // its local position is the launcher point
    Vec2 lineStartPos{0, -470};
    float curSendSidePosX = 357;
    float curSendSidePosY = 0;
    float overPosYCancle = 1280 * 0.5f - 92;
    bool canOperate = false;
    bool isMoving = false;
    bool isShooting = false;
    bool canShoot = false;
    bool isPress = false;
    bool isInGuide = false;
    int startCaPressTimeInd = -1;

    // Play-area point of a screen point (origin at the canvas centre, y up).
    Vec2 toPlayArea(eng::Vec2 screen) const;
    Q5_07_MoTaVe_getRefractionPointsReturnStr getRefractionPoints(Vec2 target) const;
    bool judgeCanOperate() const;

    void onTouchStartCallback(Vec2 point);
    void onTouchMoveCallback(Vec2 point);
    void onTouchEndCallback();
    void canclePress();
    void CancelTouchInPanelOpen();
    void gameInit() {
        isShooting = false;
        isMoving = false;
    }

    void onPointerDown(eng::PointerEventData& data) override;
    void onDrag(eng::PointerEventData& data) override;
    void onPointerUp(eng::PointerEventData& data) override;
    void onEndDrag(eng::PointerEventData& data) override;

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    Q5_07_MoTaVe_graphic* graphic() const;
    void startMove(const Q5_07_MoTaVe_getRefractionPointsReturnStr& trace);
    void turnLauncher(float angle);
    void touchEnd(Vec2 point);
};

}  // namespace bubble
