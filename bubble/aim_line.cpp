/*
 * Draws where the loaded ball will go and keeps the result for the shot. Each trace is marched
 * over the current board first; the line, the range highlight and the landing ring are then all
 * derived from that march. Stopping hides the drawing but leaves ballPoint and droppoint at their
 * last values.
 */
#include "bubble/aim_line.h"

#include "bubble/ball_art.h"
#include "bubble/ball_item.h"
#include "bubble/game_manager.h"
#include "bubble/game_ui.h"
#include "engine/core/game_object.h"
#include "engine/ui/line_graphic.h"
#include "engine/ui/ui_image.h"

namespace bubble {

void Q5_07_MoTaVe_graphic::awake() {
    if (eng::GameObject* found = gameObject().find("preview")) preview_ = found->handle();
    if (auto* line = gameObject().getComponent<eng::LineGraphic>()) {
        line->dotSpacing = rayInterval;
        line->dotRadius = diameter / 2;
        line->points.clear();
    }
    if (preview_) preview_->setActive(false);
}

void Q5_07_MoTaVe_graphic::startMove(const Q5_07_MoTaVe_getRefractionPointsReturnStr& trace) {
    auto* manager = Q5_07_MoTaVe_GameManager::instance;
    // Returning here keeps the previous result and drawing unchanged.
    if (!manager) return;
    const auto& rules = manager->rules();
    float boardY = manager->boardY();
    // An empty queue is treated as a normal ball with no colour id.
    BallRef front = rules.queue.empty() ? nullptr : rules.queue.front();
    bool fire = front && front->ballTypeInShoot == BallType::fireBall;
    march_.doMovePrepare(rules.gridManager, trace.linePos, trace.ballPos, boardY, fire);
    ballPoint = march_.ballPoint;
    droppoint = march_.droppoint;
    showing_ = true;
    if (auto* line = gameObject().getComponent<eng::LineGraphic>()) {
        std::vector<eng::Vec2> points;
        points.reserve(march_.acturllyLinePoint.size());
        for (Vec2 p : march_.acturllyLinePoint) points.push_back({p.x, p.y});
        line->setPoints(std::move(points));
        std::string id = front ? front->actuallyId : std::string();
        bool prop = front && front->ballTypeInShoot != BallType::normalBall;
        // Props are drawn white whatever their id; a colour that does not parse leaves the line's
        // former one.
        if (auto colour = eng::Color::fromHex(prop ? "#FFFFFF" : bubble_art::colourHex(id)))
            line->color = colour->withAlpha(0.9f);
    }
    // A loaded prop shows what it will take: the bomb its rings, the flash ball its rows, the fire ball the
    // balls along its path.
    if (auto* ui = Q5_07_MoTaVe_gameUIManager::instance) {
        BallType kind = front ? front->ballTypeInShoot : BallType::normalBall;
        // A bomb or flash ball without a landing cell (droppoint below 0) falls through to the
        // last branch, which clears the highlight of an earlier aim.
        if (kind == BallType::bomb && droppoint >= 0)
            ui->showBombShowRange(droppoint);
        else if (kind == BallType::flashBallBeProactive && droppoint >= 0)
            ui->showLightRange(droppoint);
        else if (kind == BallType::fireBall)
            ui->showFireBallRange(march_.ballPointOnBoard(boardY));
        else
            ui->hideBombShowRange();
    }
    if (preview_) {
        // A fire ball gets no ring even with a valid cell, as its path is highlighted instead.
        bool lands = droppoint >= 0 && !fire;
        preview_->setActive(lands);
        if (lands) {
            auto cell = rules.gridManager.getGridInfoByIndex(droppoint);
            // Cell positions are relative to the board: posY -200 with boardY 50 puts the ring at
            // -150.
            preview_->transform().setAnchoredPosition({cell.posX, cell.posY + boardY});
        }
    }
}

void Q5_07_MoTaVe_graphic::stopMove() {
    showing_ = false;
    if (auto* line = gameObject().getComponent<eng::LineGraphic>()) line->points.clear();
    if (preview_) preview_->setActive(false);
    if (auto* ui = Q5_07_MoTaVe_gameUIManager::instance) ui->hideBombShowRange();
}

}  // namespace bubble
