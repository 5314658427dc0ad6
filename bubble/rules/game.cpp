/*
 * Plays one level as pure logic: it builds the board from the level record, settles each shot
 * completely and returns a report of steps for the scene to replay. A shot runs in a fixed order:
 * find what it hits, take finished balls off the grid, move the tray on, produce the steps, score
 * them, scroll the board and test for the end. The grid, the ball operations and the queue share
 * state through boardY, lastHaveBallLine and residueBallNum, so later stages depend on earlier
 * ones having updated these. gameStart must succeed before a shot makes sense, and once
 * gameEndType is set further shots are refused until a revive or a new level.
 */
#include "bubble/rules/game.h"

#include <algorithm>
#include <cmath>

#include "bubble/rules/module_values.h"
#include "engine/core/log.h"

namespace bubble {

namespace {

using Geometry = Q5_07_MoTaVe_BoardGeometry;
using Catalogue = Q5_07_MoTaVe_newElementData;

ShotStep stepOf(StepKind kind, const BallRef& ball, const BallRef& other) {
    ShotStep step;
    step.kind = kind;
    step.ball = ball;
    step.other = other;
    return step;
}

// Two plain balls match when their colour bits overlap: "1&4" has bits 1 and 4, so it matches a
// ball with bit 4 alone. Snipe balls are ruled out here because they react to a shot in flight,
// not to one landing beside them.
bool sharesColour(const Q5_07_MoTaVe_BallInfoData& a, const Q5_07_MoTaVe_BallInfoData& b) {
    return !a.snipeId && !b.snipeId && (a.colours & b.colours) != 0;
}

}  // namespace

int dataLevelOf(int shownLevel) {
    if (shownLevel > Q5_07_MoTaVe_GlobalValue::biggestLV)
        return Q5_07_MoTaVe_Func::calculateActurllyLv(shownLevel);
    // Zero and negative levels become 1, so levelFileOf gets at least 1 from this branch.
    return std::max(1, shownLevel);
}

// Looks at no more than three thresholds, and a shorter list simply caps the stars lower. The
// comparison is strict: with thresholds 100, 200 and 300, a score of 200 earns one star and 201
// earns two.
int Q5_07_MoTaVe_GameRules::starsFor(int score, const std::vector<int>& rec) {
    int stars = 0;
    for (size_t i = 0; i < std::min<size_t>(3, rec.size()); ++i)
        if (score > rec[i]) ++stars;
    return stars;
}

// Counters, grid and queue are reset before the level is checked, so after a false return the
// previous level is already gone. topY and isDoMoveAni are read but not set here, so they must
// hold their final values before the call.
bool Q5_07_MoTaVe_GameRules::gameStart(const Q5_07_MoTaVe_Stct_levelData& level, int lv) {
    curLV = lv;
    levelConfig = level;
    gameEndType = 0;
    comboNum = 0;
    score = 0;
    hasDrop = false;
    curLvHasSnipe = false;
    giftCellIndex = -1;
    residueBallNum = level.num;
    gridOperateManager.clearData();
    gridManager.clearGrid();
    queue.startLevel(level.array);

    auto rows = boardRows(level.data);
    const int R = static_cast<int>(rows.size());
    if (R == 0 || rows[0].empty()) {
        eng::logWarn("bubble level ", lv, " has no rows");
        return false;
    }
    // This starting height matters although moveBallPaKeep replaces it below: the first colour
    // draw takes its line range from it. With the slide-in the board starts a full board height
    // above topY, otherwise dottedDownShowLine rows less.
    boardY = isDoMoveAni
                 ? Geometry::ballOccupyY * static_cast<float>(R) + topY
                 : topY + Geometry::ballOccupyY * static_cast<float>(R - Geometry::dottedDownShowLine);
    const int centerLine = (R - 1) / 2;
    // Gifts appear on even levels from 6 upwards.
    const bool showGift = curLV % 2 == 0 && curLV > 5;
    // Without the slide-in, four further rows above the bottom band are marked as shown from the
    // start.
    const int firstShown = R - Geometry::dottedDownShowLine - (isDoMoveAni ? 0 : 4);
    // Numbers every cell of the board in reading order, empty ones included, and runs on from row
    // to row. It is the same numbering that droppoint and giftCellIndex use, so no cell may be
    // skipped.
    int curInd = 0;
    int extendInd = 0;
    for (int line = 0; line < R; ++line) {
        const auto& texts = rows[static_cast<size_t>(line)];
        const bool isNearLeft = line % 2 == 0;
        int giftLie = -1;
        if (showGift && line == centerLine) {
            std::vector<int> candidates;
            for (int i = 0; i < static_cast<int>(texts.size()); ++i)
                if (Catalogue::isNormalColourId(texts[static_cast<size_t>(i)])) candidates.push_back(i);
            // If the centre row holds no plain colour ball, the level has no gift and
            // giftCellIndex stays -1.
            if (!candidates.empty())
                giftLie =
                    candidates[static_cast<size_t>(random_->range(0, static_cast<int>(candidates.size())))];
        }
        // Odd rows sit half a ball to the right and hold one ball fewer, which makes the
        // honeycomb. isNearLeft marks the unshifted rows.
        const float firstX = Geometry::nearLeftUpBallPos.x + (isNearLeft ? 0 : Geometry::ballOccupyX * 0.5f);
        // y falls as the line number grows, so a greater line is lower on the board.
        const float y = Geometry::nearLeftUpBallPos.y - Geometry::ballOccupyY * static_cast<float>(line);
        const int cells =
            std::min<int>(static_cast<int>(texts.size()), Geometry::curNumCanPut - (isNearLeft ? 0 : 1));
        std::vector<Q5_07_MoTaVe_Stct_GridInfo> row;
        std::vector<BallRef> balls;
        row.reserve(static_cast<size_t>(cells));
        for (int lie = 0; lie < cells; ++lie, ++curInd) {
            const std::string& t = texts[static_cast<size_t>(lie)];
            const float x = firstX + Geometry::ballOccupyX * static_cast<float>(lie);
            // An empty cell still gets a grid entry, and the loop header still advances curInd
            // after the continue, so the numbering has no gaps.
            if (t == "0") {
                row.emplace_back("0", isNearLeft, curInd, x, y, line, lie);
                continue;
            }
            bool hasGift = lie == giftLie;
            if (hasGift) giftCellIndex = curInd;
            auto ball = makeBall(t, Geometry::ballWidth, Geometry::ballHeight);
            // The ball carries the same cell data as its grid entry. Later code finds a ball's
            // cell through this copy, so the two must agree.
            ball->gridInfo = {t, isNearLeft, curInd, x, y, line, lie, hasGift};
            ball->isShootFinished = true;
            ball->hasGift = hasGift;
            ball->isShown = line >= firstShown;
            if (ball->kind() == BallType::snipe) curLvHasSnipe = true;
            // Spreading covers get their own running number, separate from the cell index, under
            // which they are registered.
            if (ball->curInfo.curcoverInfo.type != CoverType::none && ball->curInfo.curcoverInfo.canExtend) {
                ball->extendInd = extendInd;
                gridOperateManager.addExtrendBall(extendInd, ball);
                ++extendInd;
            }
            balls.push_back(ball);
            row.emplace_back(t, isNearLeft, curInd, x, y, line, lie, hasGift);
        }
        // The row goes in before its balls, so no ball is registered for a line the grid does not
        // have yet.
        gridManager.addLine(std::move(row));
        for (const auto& ball : balls) gridOperateManager.addBall(ball);
    }
    // Gives a shot a free row to land in beneath the lowest built one.
    gridManager.addEmptyLineBelow();
    auto range = getShowLineRange();
    queue.baseRuleIncludeBall(gridOperateManager.showBall, range.lowLine, range.heiLine, *random_);
    // Has to come before fillTray: it sets lastHaveBallLine, which showColours passes on when it
    // looks for the colours on offer. Otherwise the tray would be filled using the previous
    // level's value.
    moveBallPaKeep();
    queue.fillTray(showColours(), *random_);
    return true;
}

// Finds the highest and lowest occupied rows and chooses the board height that brings one
// particular row to the level `rest`. It must run after every change to the set of balls, because
// the visible line range and the colours on offer both rest on its results.
float Q5_07_MoTaVe_GameRules::moveBallPaKeep() {
    // The start values lie outside any real line, so the first ball replaces both. With no balls
    // left, greatest stays -10 and so does lastHaveBallLine.
    int greatest = -10, smallest = 100000;
    float greatestY = 0, smallestY = 0;
    for (const auto& ball : gridOperateManager.allBall) {
        int line = ball->gridInfo.line;
        if (line > greatest) {
            greatest = line;
            greatestY = ball->gridInfo.posY;
        }
        if (line < smallest) {
            smallest = line;
            smallestY = ball->gridInfo.posY;
        }
    }
    lastHaveBallLine = greatest;
    const float rest = topY - Geometry::moreHei;
    float target = rest;
    // A board that is empty or reaches less than dottedDownShowLine lines down does not scroll and
    // stays at `rest`.
    if (!gridOperateManager.allBall.empty() && greatest >= Geometry::dottedDownShowLine) {
        // If the balls span fewer than dottedDownShowLine rows, the topmost occupied row is put at
        // `rest`. Otherwise it is the row dottedDownShowLine - 1 above the lowest one, so the
        // lowest rows fill the band and the others lie above it.
        target = greatest - smallest < Geometry::dottedDownShowLine
                     ? rest - smallestY
                     : rest - greatestY - Geometry::ballOccupyY * (Geometry::dottedDownShowLine - 1);
    }
    boardY = target;
    gridOperateManager.reuseBall(boardY, canvasHei);
    return target;
}

Q5_07_MoTaVe_getShowLineRangeReturnStrReturnStr Q5_07_MoTaVe_GameRules::getShowLineRange() const {
    int a = static_cast<int>(std::ceil((boardY - topY) / Geometry::ballOccupyY));
    return {a - 1, a + Geometry::dottedDownShowLine - 2};
}

std::vector<std::string> Q5_07_MoTaVe_GameRules::showColours() const {
    return Q5_07_MoTaVe_shooterQueue::findCurShowColor(gridManager, lastHaveBallLine);
}

// Expects the shot to be deducted and the removed balls to be off the grid already. Weights are
// renewed first, then waiting balls are recoloured to what the board still shows, and then the
// tray moves up. The scroll comes later, so lastHaveBallLine is still the one from before this
// shot.
void Q5_07_MoTaVe_GameRules::afterShotQueue(ShotReport&) {
    auto range = getShowLineRange();
    queue.baseRuleIncludeBall(gridOperateManager.showBall, range.lowLine, range.heiLine, *random_);
    if (gameEndType != 0) return;
    auto colours = showColours();
    queue.changeShootBallID(colours, *random_);
    queue.advance(residueBallNum, true, colours, *random_);
}

ShotReport Q5_07_MoTaVe_GameRules::shootBall(const std::vector<Vec2>& vecArr, int droppoint) {
    ShotReport report;
    // A refused shot returns an untouched report with an empty curOperateType, and no ball or shot
    // is used up. The path needs a start and an end, hence at least two points.
    if (queue.empty() || gameEndType != 0 || vecArr.size() < 2) return report;
    report.steps.reserve(32);
    BallRef ball = queue.takeFront();
    report.shotBall = ball;
    report.curBallType = ball->ballTypeInShoot;
    report.droppoint = droppoint;
    report.flightPath = vecArr;
    auto& ops = gridOperateManager;
    const int scoreBefore = score;
    bool extend = false;

    if (report.curBallType == BallType::fireBall) {
        report.curOperateType = "fire";
        auto fire = ops.getFireBallHappendBall(vecArr, canvasHei);
        // Every victim loses its place among the spreading covers, but only those this prop hit
        // finishes leave the grid. This happens before afterShotQueue, so burnt colours no longer
        // count for the next balls.
        for (const auto& victim : fire.eliBall) {
            ops.removeExtendBall(victim);
            if (victim->hasGift) report.lostSupportGift = true;
            if (Catalogue::jdgEliOv(victim->curInfo.curcoverInfo, victim->eliStartueInd,
                                    victim->curInfo.curOriginalInfo.isBeInitiative, true))
                ops.removeBallInGrid(victim->gridInfo.line, victim->gridInfo.lie, victim);
        }
        --residueBallNum;
        afterShotQueue(report);
        // The flight ends where the fire ball stops, which need not be the aimed end point.
        report.flightPath.back() = fire.stopedPoint;
        int burnt = ops.fireBallFunc(fire.eliBall, report.steps);
        auto dropped = ops.dropUnsupported(report.steps);
        report.cleared = burnt;
        report.dropped = static_cast<int>(dropped.size());
        // Three burnt and two dropped balls give 30 + 200 + 110 = 340 points. A fire ball that
        // burns nothing still earns the 20 of addPropScore, but ends the combo.
        score += burnt * 10 + report.dropped * static_cast<int>(Catalogue::dropScore) + addPropScore(burnt);
        comboNum = burnt == 0 ? 0 : comboNum + 1;
        moveBallPaKeep();
    } else {
        // A snipe of a shared colour catches a plain shot on the path's last stretch.
        if (curLvHasSnipe && report.curBallType == BallType::normalBall) {
            auto snipe = ops.getSnipeHappendBall(vecArr);
            // The last argument has to be true, since snipe ids share no colour otherwise. On a
            // catch, the path point at curVecInd is replaced so the view flies to the catch point.
            if (snipe.curSnipeBall &&
                Catalogue::judgeCanEli(snipe.curSnipeBall->actuallyId, ball->actuallyId, true).has_value()) {
                report.curSnipeBall = snipe.curSnipeBall;
                report.flightPath[static_cast<size_t>(snipe.curVecInd)] = snipe.curVec;
            }
        }
        report.droppointSound = "kongji";
        std::vector<BallRef> dealWithWill;
        // A caught ball never lands, so droppoint is neither checked nor used in that case.
        if (!report.curSnipeBall) {
            ball->gridInfo = gridManager.getGridInfoByIndex(droppoint);
            // The ball was already taken from the tray, so it goes back to the front before the
            // shot is given up. residueBallNum and the grid have not changed yet, and the empty
            // report tells the caller that nothing was fired.
            if (ball->gridInfo.isOutOfGrid() ||
                gridManager.occupied(ball->gridInfo.line, ball->gridInfo.lie)) {
                eng::logWarn("bubble shot into cell ", droppoint, ", which is outside the board or taken");
                queue.shootBallDataInfo.insert(queue.shootBallDataInfo.begin(), ball);
                return {};
            }
            std::vector<BallRef> ring;
            gridManager.ringOne(ball->gridInfo.line, ball->gridInfo.lie, ring);
            BallRef vortex;
            for (const auto& nb : ring) {
                // The first vortex in ring order wins if several touch the cell. Metal merely
                // changes the landing sound.
                if (!vortex && nb->kind() == BallType::vortexBall) vortex = nb;
                if (nb->kind() == BallType::metal) report.droppointSound = "shitou";
            }
            std::vector<BallRef> collected;
            if (report.curBallType == BallType::bomb) collected = ops.getBallHappendBall(ball);
            if (report.curBallType == BallType::universalBall) collected = ops.getUniversalHappendBall(ball);
            std::vector<BallRef> shouldMoveBall;
            ball->eliStartueInd = 0;
            auto finishedWithoutProp = [](const BallRef& b) {
                return Catalogue::jdgEliOv(b->curInfo.curcoverInfo, b->eliStartueInd,
                                           b->curInfo.curOriginalInfo.isBeInitiative, false);
            };
            // A vortex swallows plain shots only; a prop landing beside one takes its normal
            // effect.
            if (!vortex || report.curBallType != BallType::normalBall) {
                switch (report.curBallType) {
                    case BallType::normalBall: {
                        report.curOperateType = "eli";
                        // A cheap look at the direct neighbours before the group search: without
                        // one matching ball whose cover does not insulate it, the shot simply
                        // settles.
                        bool match = std::any_of(ring.begin(), ring.end(), [&](const BallRef& nb) {
                            const auto& cover = nb->curInfo.curcoverInfo;
                            bool insulated =
                                cover.type != CoverType::none && cover.isInsulate && nb->coverPending();
                            return sharesColour(*ball, *nb) && !insulated;
                        });
                        if (!match) {
                            report.isShouldSaveSelf = true;
                            break;
                        }
                        auto group = gridManager.findBallSamveInSideByIndex(ball->actuallyId, {ball}, {ball},
                                                                            {ball->gridInfo.curInd});
                        // The group has to be larger than eliminateNum; one of exactly that size
                        // stays, and the shot ball joins the board.
                        if (static_cast<int>(group.size()) <= Geometry::eliminateNum) {
                            report.isShouldSaveSelf = true;
                            break;
                        }
                        for (const auto& member : group) {
                            // The shot ball is not marked finished until after this switch, so it
                            // needs the exception. Other unfinished balls are left out.
                            if (!member->isShootFinished && member != ball) continue;
                            dealWithWill.push_back(member);
                            // Every member takes the hit, but one whose cover survives it stays in
                            // the grid, so it goes into dealWithWill and not into shouldMoveBall.
                            if (finishedWithoutProp(member)) shouldMoveBall.push_back(member);
                        }
                        break;
                    }
                    case BallType::flashBallBeProactive:
                        report.curOperateType = "flashZD";
                        dealWithWill = ops.getflashBallHappendBall(true, ball);
                        shouldMoveBall = dealWithWill;
                        break;
                    case BallType::universalBall:
                        report.curOperateType = "unver";
                        dealWithWill = collected;
                        for (const auto& b : collected)
                            if (finishedWithoutProp(b)) shouldMoveBall.push_back(b);
                        break;
                    case BallType::bomb:
                        report.curOperateType = "bomb";
                        dealWithWill = collected;
                        shouldMoveBall = collected;
                        break;
                    default:
                        break;
                }
            } else {
                report.curOperateType = "vortex";
                dealWithWill = {vortex};
            }
            std::vector<BallRef> leaving;
            for (const auto& b : shouldMoveBall) {
                if (b->hasGift) report.lostSupportGift = true;
                if (Catalogue::jdgEliOv(b->curInfo.curcoverInfo, b->eliStartueInd,
                                        b->curInfo.curOriginalInfo.isBeInitiative,
                                        report.curBallType == BallType::normalBall))
                    leaving.push_back(b);
            }
            // Taken out before the queue moves on, so that the next colours come from what is
            // left. The steps that show the clearing are produced further down from dealWithWill.
            ops.removeBallsInGrid(leaving);
            // Deducted first because advance is given the number of shots left.
            --residueBallNum;
            afterShotQueue(report);
            gridManager.shootBallInGrid(droppoint);
        } else {
            // The catch removes nothing from the grid, so weights and waiting colours stay as they
            // are and only the tray moves, provided shots remain.
            report.curOperateType = "snipe";
            --residueBallNum;
            if (residueBallNum > 0) queue.advance(residueBallNum, true, showColours(), *random_);
        }

        // Arrival and homing.
        ball->isShootFinished = true;
        // A ball that matched nothing becomes an ordinary board ball. It is added before the
        // scroll and the end test, so both already count it.
        if (report.isShouldSaveSelf) {
            ball->isShown = true;
            ops.addBall(ball);
        }
        EliminateReport effect;
        // Turns the outcome into replay steps. A catch, a swallow and a plain landing let the
        // covers spread afterwards. The plain landing ends the combo, while a catch or a swallow
        // leaves it as it was.
        if (report.curSnipeBall) {
            report.steps.push_back(stepOf(StepKind::SnipeCatch, ball, report.curSnipeBall));
            extend = true;
        } else if (report.curOperateType == "vortex") {
            report.steps.push_back(stepOf(StepKind::Swallow, ball, dealWithWill.front()));
            extend = true;
        } else if (report.curOperateType == "bomb") {
            effect = ops.bombFunc(ball, dealWithWill, report.steps);
        } else if (report.curOperateType == "flashZD") {
            effect = ops.flashBallFunc(ball, dealWithWill, report.steps);
        } else if (report.curOperateType == "unver") {
            effect = ops.universalHappendBall(ball, dealWithWill, report.steps);
        } else if (report.curOperateType == "eli" && dealWithWill.empty()) {
            comboNum = 0;
            ShotStep step;
            step.kind = StepKind::Settle;
            step.ball = ball;
            step.sound = report.droppointSound;
            report.steps.push_back(step);
            extend = true;
        } else if (report.curOperateType == "eli") {
            effect = ops.eliminateBall(dealWithWill, ball, false, 2, report.steps);
        }
        bool eliminated = report.curOperateType == "bomb" || report.curOperateType == "flashZD" ||
                          report.curOperateType == "unver" ||
                          (report.curOperateType == "eli" && !dealWithWill.empty());
        if (eliminated) {
            report.cleared = effect.cleared;
            report.dropped = effect.dropped;
            score += effect.score;
            // Props earn their bonus even when they finish nothing: 0 cleared gives 20 points, 2
            // cleared give 70. The combo still falls to 0 in the first case.
            if (report.curBallType != BallType::normalBall) score += addPropScore(effect.cleared);
            comboNum = effect.cleared == 0 ? 0 : comboNum + 1;
        }
        // Catches gifts that were not hit directly, such as one that fell because its support was
        // cleared.
        for (const auto& step : report.steps)
            if ((step.kind == StepKind::Drop || step.kind == StepKind::Clear) && step.gift)
                report.lostSupportGift = true;
        // End of the shot: the board settles, the covers spread after a shot that changed nothing.
        moveBallPaKeep();
        // Follows the scroll because the line range is worked out from the new boardY.
        if (extend) {
            ops.extendHappend(getShowLineRange().lowLine, report.steps);
            report.extended = true;
        }
    }
    report.comboNum = comboNum;
    report.gameEndType = judgeGameEnd();
    // The winning shot drops the remaining balls itself and appends those steps to its report.
    // Their points are part of report.score, but report.dropped does not include them. hasDrop
    // keeps the drop from being paid twice.
    if (gameEndType == 1 && !hasDrop) {
        hasDrop = true;
        int before = static_cast<int>(report.steps.size());
        int dropped = ops.doDropWhenGameEnd(report.steps);
        (void)before;
        score += dropped * static_cast<int>(Catalogue::dropScore);
    }
    report.score = score - scoreBefore;
    return report;
}

// Measures how deep a ball lies inside a hexagon of radius five cells around pos; the deeper it
// lies, the harder and earlier the push. A ball 1.7 cells from the nearest side rounds to k = 2
// and gets strength 2 after 0.02 s, and one on the outline gets 0.3 after 0.04 s.
std::vector<Q5_07_MoTaVe_GameRules::Knock> Q5_07_MoTaVe_GameRules::addForceInSideBall(int curGridIndex,
                                                                                      Vec2 pos) const {
    static constexpr float strengths[5] = {6, 3.5f, 2, 1, 0.3f};
    const float R = 5 * Geometry::ballOccupyX;
    // 0.8660254 is the sine of 60 degrees, which turns the hexagon's radius into its half height.
    const float h = 0.8660254f * R;
    const Vec2 corners[6] = {{pos.x + R / 2, pos.y + h}, {pos.x - R / 2, pos.y + h}, {pos.x - R, pos.y},
                             {pos.x - R / 2, pos.y - h}, {pos.x + R / 2, pos.y - h}, {pos.x + R, pos.y}};
    std::vector<Knock> knocks;
    for (const auto& [ring, balls] : gridManager.findBallInSideByIndex(curGridIndex, 5, true)) {
        for (const auto& ball : balls) {
            if (!ball->isShootFinished || !ball->isShown) continue;
            float d = 1e9f;
            for (int i = 0; i < 6; ++i)
                d = std::min(d, Q5_07_MoTaVe_Func::pointToLineDistance(ball->gridInfo.pos(), corners[i],
                                                                       corners[(i + 1) % 6]));
            // The clamp keeps the index within the five strengths.
            int k = std::clamp(static_cast<int>(std::nearbyint(d / Geometry::ballOccupyX)), 0, 4);
            knocks.push_back({ball, strengths[4 - k], static_cast<float>(4 - k) * 0.01f});
        }
    }
    return knocks;
}

bool Q5_07_MoTaVe_GameRules::shouldOfferFewBalls(bool shownBefore) const {
    return gameEndType == 0 && !shownBefore && residueBallNum <= 10 && gridOperateManager.anyMustClear();
}

// A verdict sticks until gameStart or resurgence clears it. Winning is tested first, so clearing
// the board with the last shot wins. Losing needs both no shots left and an empty tray, so balls
// still waiting can be played.
int Q5_07_MoTaVe_GameRules::judgeGameEnd() {
    if (gameEndType != 0) return gameEndType;
    if (gridOperateManager.anyMustClear()) {
        if (residueBallNum <= 0 && queue.empty()) gameEndType = 2;
    } else {
        gameEndType = 1;
    }
    return gameEndType;
}

// Shares hasDrop with shootBall, so after a shot that already made the drop this returns no steps
// and adds no points.
ShotSteps Q5_07_MoTaVe_GameRules::doDropWhenGameEnd() {
    ShotSteps steps;
    if (gameEndType != 1 || hasDrop) return steps;
    hasDrop = true;
    int dropped = gridOperateManager.doDropWhenGameEnd(steps);
    score += dropped * static_cast<int>(Catalogue::dropScore);
    return steps;
}

bool Q5_07_MoTaVe_GameRules::setProp(BallType propType) {
    if (queue.empty()) return false;
    if (propType != BallType::normalBall) {
        queue.shootBallDataInfo.front()->ballTypeInShoot = propType;
        return true;
    }
    if (queue.shootCenterBallDataInfo) {
        // Works on a copy, so the ball kept in shootCenterBallDataInfo is not changed through the
        // tray. Without a kept ball, the front one just gets its kind reset.
        auto colour = std::make_shared<Q5_07_MoTaVe_BallInfoData>(*queue.shootCenterBallDataInfo);
        colour->ballTypeInShoot = BallType::normalBall;
        queue.shootBallDataInfo.front() = colour;
    } else {
        queue.shootBallDataInfo.front()->ballTypeInShoot = BallType::normalBall;
    }
    return true;
}

bool Q5_07_MoTaVe_GameRules::ClickReplaceShootBall() {
    if (gameEndType != 0 || queue.shootBallDataInfo.size() < 2) return false;
    // Unloads the prop before swapping, so it does not travel to the waiting place with the ball.
    if (queue.front()->ballTypeInShoot != BallType::normalBall) setProp(BallType::normalBall);
    return queue.swap();
}

// Score, combo and board are kept. The weights are renewed from the current board before the old
// tray is emptied and refilled, so the new balls suit what is still there.
void Q5_07_MoTaVe_GameRules::resurgence(int giveBallNum) {
    gameEndType = 0;
    queue.secondBallID.reset();
    residueBallNum += giveBallNum;
    auto range = getShowLineRange();
    queue.baseRuleIncludeBall(gridOperateManager.showBall, range.lowLine, range.heiLine, *random_);
    queue.clearShootBall();
    queue.fillTray(showColours(), *random_);
}

void Q5_07_MoTaVe_GameRules::giveAwayBallInGaming(int ballNum) {
    residueBallNum += ballNum;
    // Moves the tray on only when at most one ball is left in it. A fuller tray, or a level that
    // has ended, just gets the higher count.
    if (gameEndType == 0 && queue.shootBallDataInfo.size() <= 1)
        queue.advance(residueBallNum, true, showColours(), *random_);
}

}  // namespace bubble
