/*
 * Turns finger events on the play area into an aim line, a turning launcher and finally a shot.
 * Screen points are first converted to play-area points and tested by height: below overPosYCancle
 * they reach the touch callbacks, otherwise the press is ignored or cancelled. canShoot records
 * that an aim has begun, and isShooting blocks further input from the moment a shot leaves. The
 * path fired is the one held by the aim drawing, not a fresh trace made at the release.
 */
#include "bubble/touch_manager.h"

#include "bubble/aim_line.h"
#include "bubble/ball_item.h"
#include "bubble/game_manager.h"
#include "bubble/game_ui.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_space.h"
#include "framework/timer.h"
#include "framework/ui_manager.h"

namespace bubble {

Q5_07_MoTaVe_touchManager* Q5_07_MoTaVe_touchManager::instance = nullptr;

void Q5_07_MoTaVe_touchManager::awake() {
    instance = this;
    biggestAngle = 180 - smallestAngle;
    if (startLinePos) {
        eng::Vec2 p = startLinePos->transform().anchoredPosition();
        lineStartPos = {p.x, p.y};
    }
}

void Q5_07_MoTaVe_touchManager::onDestroy() {
    // Only the current holder clears the pointer, so the late destruction of an old component
    // cannot wipe out its replacement.
    if (instance == this) instance = nullptr;
}

Q5_07_MoTaVe_graphic* Q5_07_MoTaVe_touchManager::graphic() const {
    return line ? line->getComponent<Q5_07_MoTaVe_graphic>() : nullptr;
}

Vec2 Q5_07_MoTaVe_touchManager::toPlayArea(eng::Vec2 screen) const {
    // Through the play area's own rect, so the point is right at any screen size and aspect.
    eng::Vec2 local;
    // A failed conversion gives a point far below the default band limit (640 - 92 = 548), so it
    // does not count as a touch in the top band.
    if (!eng::UiSpace::screenToLocal(gameObject(), screen, local)) return {0, -10000};
    return {local.x, local.y};
}

Q5_07_MoTaVe_getRefractionPointsReturnStr Q5_07_MoTaVe_touchManager::getRefractionPoints(Vec2 target) const {
    AimSettings settings;
    settings.lineStartPos = lineStartPos;
    settings.smallestAngle = smallestAngle;
    settings.reflectLimiteNum = reflectLimiteNum;
    settings.lineLimiteLen = lineLimiteLen;
    settings.curSendSidePosX = curSendSidePosX;
    settings.curSendSidePosY = curSendSidePosY;
    // The bubble:: prefix picks the free function; the bare name would find this member, which
    // takes only the target.
    return bubble::getRefractionPoints(target, settings);
}

bool Q5_07_MoTaVe_touchManager::judgeCanOperate() const {
    auto* manager = Q5_07_MoTaVe_GameManager::instance;
    auto* ui = Q5_07_MoTaVe_gameUIManager::instance;
    return canOperate && !isShooting && manager && manager->isGameStart && !manager->isGameEnd && ui &&
           ui->residueBallNum() > 0;
}

void Q5_07_MoTaVe_touchManager::turnLauncher(float angle) {
    if (auto* manager = Q5_07_MoTaVe_GameManager::instance)
        if (auto* view = manager->launcherView()) view->setAngleTween(angle - 90);
}

void Q5_07_MoTaVe_touchManager::startMove(const Q5_07_MoTaVe_getRefractionPointsReturnStr& trace) {
    // A press held for half a second fades the top bar while the player aims.
    isPress = true;
    // The previous press's timer must go first, or it could hide the top bar less than half a
    // second into this press.
    if (startCaPressTimeInd > 0) VoskarSDKTimer::removeTimer(startCaPressTimeInd);
    startCaPressTimeInd = VoskarSDKTimer::Once(
        0.5f,
        [this] {
            startCaPressTimeInd = -1;
            if (isPress)
                if (auto* ui = Q5_07_MoTaVe_gameUIManager::instance) ui->hideTop();
        },
        &gameObject());
    canShoot = true;
    if (auto* g = graphic()) g->startMove(trace);
}

// Ends the press but leaves canShoot and the drawn line to the callers. Clearing isPress also
// makes a top-bar timer that is still pending do nothing when it fires.
void Q5_07_MoTaVe_touchManager::canclePress() {
    isPress = false;
    if (auto* manager = Q5_07_MoTaVe_GameManager::instance)
        if (auto* view = manager->launcherView()) view->ResetAngle();
    if (auto* ui = Q5_07_MoTaVe_gameUIManager::instance) ui->showTop();
}

void Q5_07_MoTaVe_touchManager::CancelTouchInPanelOpen() {
    canShoot = false;
    if (auto* g = graphic()) g->stopMove();
    canclePress();
}

void Q5_07_MoTaVe_touchManager::onTouchStartCallback(Vec2 point) {
    auto trace = getRefractionPoints(point);
    if (!trace.canSend || !judgeCanOperate()) return;
    turnLauncher(trace.angle);
    startMove(trace);
}

void Q5_07_MoTaVe_touchManager::onTouchMoveCallback(Vec2 point) {
    auto trace = getRefractionPoints(point);
    if (trace.canSend && judgeCanOperate()) {
        turnLauncher(trace.angle);
        // canShoot is false here when the finger has so far been where no aim was allowed;
        // reaching a good point starts the aim afresh, half-second timer included.
        if (canShoot) {
            if (auto* g = graphic()) g->changeRoad(trace);
        } else {
            startMove(trace);
        }
        return;
    }
    if (canShoot) {
        canclePress();
        canShoot = false;
        if (auto* g = graphic()) g->stopMove();
    }
}

void Q5_07_MoTaVe_touchManager::onTouchEndCallback() {
    if (isInGuide) return;
    auto* ui = Q5_07_MoTaVe_gameUIManager::instance;
    if (ui && ui->topUIShowOver) canclePress();
    auto* g = graphic();
    auto* manager = Q5_07_MoTaVe_GameManager::instance;
    auto* launcher = manager ? manager->launcherView() : nullptr;
    bool fires = canShoot && judgeCanOperate() && g && g->ballPoint.size() >= 2 && manager &&
                 !manager->isGameEnd && launcher && !launcher->isChanging;
    if (fires) {
        eng::killTweens(launcher->sortInd);
        // Both flags change before the shot, so the second release event of a drag (pointer up and
        // end drag both come through touchEnd) cannot fire again.
        canShoot = false;
        isShooting = true;
        std::vector<Vec2> path;
        path.reserve(g->ballPoint.size());
        // The path and the cell are copied before stopMove, so the shot does not depend on what
        // the drawing keeps. With curSendSidePosY at 50, a point at height 200 is sent as 150.
        for (Vec2 p : g->ballPoint) path.push_back({p.x, p.y - curSendSidePosY});
        int cell = g->droppoint;
        g->stopMove();
        manager->shootBall(path, cell);
        return;
    }
    if (g) g->stopMove();
}

static bool panelOpen() {
    return !VoskarSDK_UIManager::GetInstance().panelDic.empty();
}

void Q5_07_MoTaVe_touchManager::onPointerDown(eng::PointerEventData& data) {
    Vec2 point = toPlayArea(data.position);
    if (point.y >= overPosYCancle || panelOpen()) return;
    onTouchStartCallback(point);
}

void Q5_07_MoTaVe_touchManager::onDrag(eng::PointerEventData& data) {
    Vec2 point = toPlayArea(data.position);
    if (point.y < overPosYCancle) {
        if (panelOpen()) return;
        onTouchMoveCallback(point);
        return;
    }
    canclePress();
    if (auto* g = graphic()) g->stopMove();
}

void Q5_07_MoTaVe_touchManager::touchEnd(Vec2 point) {
    if (point.y < overPosYCancle) {
        onTouchEndCallback();
        return;
    }
    canclePress();
    if (auto* g = graphic()) g->stopMove();
}

void Q5_07_MoTaVe_touchManager::onPointerUp(eng::PointerEventData& data) {
    touchEnd(toPlayArea(data.position));
}

void Q5_07_MoTaVe_touchManager::onEndDrag(eng::PointerEventData& data) {
    touchEnd(toPlayArea(data.position));
}

}  // namespace bubble
