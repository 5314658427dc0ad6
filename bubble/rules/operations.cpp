/*
 * Carries out the board's changes while keeping the ball lists and the grid cells in step. A bomb,
 * flash or universal ball works in two stages: one method finds the balls it reaches, then another
 * ends the prop ball and hands the targets to eliminateBall, which clears balls or steps their
 * covers and drops what lost support. The fire ball differs, as fireBallFunc records hits and
 * counts them without removing balls. Changes apply at once; the step list keeps their order for
 * the view.
 */
#include "bubble/rules/operations.h"

#include <algorithm>
#include <cmath>

namespace bubble {

namespace {

using Geometry = Q5_07_MoTaVe_BoardGeometry;

template <class T>
void eraseValue(std::vector<T>& list, const T& value) {
    // Erases the first match only, and a value that is not in the list changes nothing, so callers
    // need not check first.
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

bool contains(const std::vector<BallRef>& list, const BallRef& ball) {
    return std::find(list.begin(), list.end(), ball) != list.end();
}

}  // namespace

void Q5_07_MoTaVe_gridOperateManager::clearData() {
    // Empties the lists only; the grid's cells are not touched here.
    allBall.clear();
    showBall.clear();
    snipeBall.clear();
    extendAllList.clear();
}

// A ball that is already listed may be added again: its cell is written once more and its cover
// count restarts at 0, but the contains checks keep it from being listed twice. A ball that is not
// shown goes into allBall only, and reuseBall puts it into showBall once it comes into the visible
// band.
void Q5_07_MoTaVe_gridOperateManager::machineBallAdd(const BallRef& info) {
    info->eliStartueInd = 0;
    grid_.putBallInGrid(info->gridInfo.line, info->gridInfo.lie, info);
    if (!contains(allBall, info)) {
        allBall.push_back(info);
        if (info->kind() == BallType::snipe) snipeBall.push_back(info);
    }
    if (info->isShown && !contains(showBall, info)) showBall.push_back(info);
}

void Q5_07_MoTaVe_gridOperateManager::removeBallInGrid(int line, int lie, const BallRef& ball) {
    eraseValue(allBall, ball);
    eraseValue(snipeBall, ball);
    eraseValue(showBall, ball);
    // The cell is cleared only while it still holds this ball, so another ball that has taken the
    // place stays.
    if (grid_.ballAt(line, lie) == ball) grid_.clearBallByLineAndLie(line, lie);
}

// Marks the balls first, so each list is filtered in one pass instead of being searched once for
// every ball. A ball given twice does no harm. The marks are taken off at the end because steps
// can still refer to these balls, and a ball left marked would vanish from the lists at the next
// bulk removal if it were added again.
void Q5_07_MoTaVe_gridOperateManager::removeBallsInGrid(const std::vector<BallRef>& balls) {
    if (balls.empty()) return;
    for (const auto& ball : balls) {
        ball->leaving = true;
        if (grid_.ballAt(ball->gridInfo.line, ball->gridInfo.lie) == ball)
            grid_.clearBallByLineAndLie(ball->gridInfo.line, ball->gridInfo.lie);
    }
    auto leaving = [](const BallRef& b) { return b->leaving; };
    std::erase_if(allBall, leaving);
    std::erase_if(snipeBall, leaving);
    std::erase_if(showBall, leaving);
    for (const auto& ball : balls) ball->leaving = false;
}

void Q5_07_MoTaVe_gridOperateManager::addExtrendBall(int ind, const BallRef& ballInfo) {
    extendAllList[ind].push_back(ballInfo);
}

void Q5_07_MoTaVe_gridOperateManager::removeExtendBall(const BallRef& removeBall) {
    // Looks the group up with find because operator[] would create an empty group for an unknown
    // index.
    auto group = extendAllList.find(removeBall->extendInd);
    if (group != extendAllList.end()) eraseValue(group->second, removeBall);
}

bool Q5_07_MoTaVe_gridOperateManager::anyMustClear() const {
    return std::any_of(allBall.begin(), allBall.end(), [](const BallRef& b) { return b->mustClear(); });
}

// Hits each listed ball once. A ball whose cover count has reached eliTimes is cleared; otherwise
// the hit may take one step off its cover and the ball stays. With eliTimes 2, the first two hits
// record cover steps 0 and 1 and the third clears the ball. The report's score covers both the
// clears and the drops that follow.
EliminateReport Q5_07_MoTaVe_gridOperateManager::eliminateBall(const std::vector<BallRef>& eliminateBall,
                                                               const BallRef& curBall, bool, int type,
                                                               ShotSteps& steps) {
    EliminateReport report;
    const bool prop = curBall->ballTypeInShoot != BallType::normalBall;
    const std::string& colour = curBall->curInfo.curOriginalInfo.colorInfo.color;
    // A prop ball earns a flat 20 for each cleared ball. A normal shot starts at 10 and rises by
    // 5, so three balls give 10 + 15 + 20 = 45.
    int score = prop ? 20 : 10;
    bool playAudio = true;
    std::vector<BallRef> finished;
    for (const auto& ball : eliminateBall) {
        const auto& cover = ball->curInfo.curcoverInfo;
        if (ball->eliStartueInd == cover.eliTimes && (prop || ball->curInfo.curOriginalInfo.isBeInitiative)) {
            ++report.cleared;
            finished.push_back(ball);
            ShotStep step;
            step.kind = StepKind::Clear;
            step.ball = ball;
            step.other = curBall;
            step.score = score;
            step.effectType = type;
            step.colour = curBall->ballTypeInShoot == BallType::universalBall
                              ? ball->curInfo.curOriginalInfo.colorInfo.color
                              : colour;
            // Only the first cleared ball of the group carries the sound, so one shot does not
            // play it many times over.
            if (playAudio) step.sound = "eli";
            playAudio = false;
            step.gift = ball->hasGift;
            steps.push_back(std::move(step));
            report.score += score;
            if (!prop) score += 5;
        } else if (prop || (cover.type != CoverType::none && !cover.isCantBeNorEli)) {
            // A hit takes the ball out of its spreading group, so doExtend no longer spreads from
            // it.
            removeExtendBall(ball);
            ++ball->eliStartueInd;
            ShotStep step;
            step.kind = StepKind::CoverStep;
            step.ball = ball;
            // The count has just been raised, so one less is the zero-based index of the step
            // taken.
            step.coverStep = ball->eliStartueInd - 1;
            steps.push_back(std::move(step));
        }
    }
    // The cleared balls must be gone before the support search, which is given allBall; otherwise
    // they would still be in the list it works from.
    removeBallsInGrid(finished);
    auto dropped = dropUnsupported(steps);
    report.dropped = static_cast<int>(dropped.size());
    report.score += report.dropped * static_cast<int>(Q5_07_MoTaVe_newElementData::dropScore);
    return report;
}

std::vector<BallRef> Q5_07_MoTaVe_gridOperateManager::dropUnsupported(ShotSteps& steps) {
    auto unsupported = grid_.findUnsupported(allBall);
    removeBallsInGrid(unsupported);
    for (const auto& ball : unsupported) doDrop(ball, steps);
    return unsupported;
}

// Records the drop and takes the ball out of its spreading group, but does not touch the grid or
// the other lists; the caller does that. Here coverStep is the full count of steps taken, not the
// index of the last one.
void Q5_07_MoTaVe_gridOperateManager::doDrop(const BallRef& ball, ShotSteps& steps) {
    ShotStep step;
    step.kind = StepKind::Drop;
    step.ball = ball;
    step.score = static_cast<int>(Q5_07_MoTaVe_newElementData::dropScore);
    step.coverStep = ball->eliStartueInd;
    step.gift = ball->hasGift;
    steps.push_back(std::move(step));
    removeExtendBall(ball);
}

int Q5_07_MoTaVe_gridOperateManager::doDropWhenGameEnd(ShotSteps& steps) {
    // Loops over a copy because removeBallInGrid erases from allBall, which would break a loop
    // running over allBall itself.
    auto remaining = allBall;
    for (const auto& ball : remaining) {
        doDrop(ball, steps);
        removeBallInGrid(ball->gridInfo.line, ball->gridInfo.lie, ball);
    }
    return static_cast<int>(remaining.size());
}

void Q5_07_MoTaVe_gridOperateManager::extendHappend(int lowLine, ShotSteps& steps) {
    for (auto& [index, group] : extendAllList) doExtend(index, group, lowLine, steps);
}

// Adds at most one ball to the group per call. Members are tried from the newest back, and the
// first neighbour that is at lowLine or beyond, has no pending cover and must be cleared takes the
// cover. An empty group, such as one whose members were all hit, does nothing.
void Q5_07_MoTaVe_gridOperateManager::doExtend(int groupIndex, std::vector<BallRef>& extendList, int lowLine,
                                               ShotSteps& steps) {
    if (extendList.empty()) return;
    const auto cover = extendList.front()->curInfo.curcoverInfo;
    for (size_t i = extendList.size(); i-- > 0;) {
        const auto& source = extendList[i];
        if (source->gridInfo.line < lowLine) continue;
        for (const auto& nb : grid_.findBallInSideOneCycle(source->gridInfo)) {
            if (nb->gridInfo.line < lowLine || nb->coverPending() || !nb->mustClear()) continue;
            nb->curInfo.curcoverInfo = cover;
            // The new cover starts with none of its steps taken, whatever count the ball had from
            // an earlier cover.
            nb->eliStartueInd = 0;
            nb->extendInd = groupIndex;
            ShotStep step;
            step.kind = StepKind::Spread;
            step.ball = nb;
            step.other = source;
            steps.push_back(std::move(step));
            // Growing the vector can move its storage and leave source dangling, so the step has
            // to copy source before this line, and the method returns right after it.
            extendList.push_back(nb);
            return;
        }
    }
}

Q5_07_MoTaVe_gridOperateManager::ReuseResult Q5_07_MoTaVe_gridOperateManager::reuseBall(float boardY,
                                                                                        float canvasHei) {
    ReuseResult result;
    // Half the canvas plus a margin: for a canvas 1280 high, a ball counts as visible up to 640 +
    // moveXDisReuse from the centre.
    const float reach = canvasHei * 0.5f + Geometry::moveXDisReuse;
    for (const auto& ball : allBall) {
        bool visible = std::fabs(boardY + ball->gridInfo.posY) <= reach;
        if (visible && !ball->isShown) result.entered.push_back(ball);
        if (!visible && ball->isShown) result.left.push_back(ball);
        ball->isShown = visible;
    }
    // showBall is rebuilt only when some ball crossed the edge of the band, and it then follows
    // the order of allBall.
    if (!result.entered.empty() || !result.left.empty()) {
        showBall.clear();
        for (const auto& ball : allBall)
            if (ball->isShown) showBall.push_back(ball);
    }
    return result;
}

// Changes the board as well as searching it: the ball is taken off first, so it cannot turn up
// among its own hits. The later removal in eliminatePropBall then finds nothing left to erase,
// unless the ball was added again.
std::vector<BallRef> Q5_07_MoTaVe_gridOperateManager::getBallHappendBall(const BallRef& ball, int bombCycle) {
    removeBallInGrid(ball->gridInfo.line, ball->gridInfo.lie, ball);
    std::vector<BallRef> hit;
    for (const auto& [ring, balls] : grid_.findBallInSideByIndex(ball->gridInfo.curInd, bombCycle, true))
        for (const auto& b : balls)
            if (b->curInfo.curOriginalInfo.isBeInitiative) hit.push_back(b);
    return hit;
}

void Q5_07_MoTaVe_gridOperateManager::eliminatePropBall(const BallRef& ball, int type, ShotSteps& steps) {
    ShotStep step;
    step.kind = StepKind::PropSelf;
    step.ball = ball;
    step.effectType = type;
    steps.push_back(std::move(step));
    removeBallInGrid(ball->gridInfo.line, ball->gridInfo.lie, ball);
}

// The list is taken by value so that the bomb can be struck from it without changing the caller's.
// Its own end is already recorded by eliminatePropBall, and leaving it in would hit it a second
// time.
EliminateReport Q5_07_MoTaVe_gridOperateManager::bombFunc(const BallRef& ball,
                                                          std::vector<BallRef> happenBalls,
                                                          ShotSteps& steps) {
    eliminatePropBall(ball, 3, steps);
    eraseValue(happenBalls, ball);
    return eliminateBall(happenBalls, ball, false, 0, steps);
}

std::vector<BallRef> Q5_07_MoTaVe_gridOperateManager::getflashBallHappendBall(
    bool isBeProactive, const BallRef& flashBall) const {
    std::vector<int> rows;
    int line = flashBall->gridInfo.line;
    if (grid_.lineMapExists(line)) rows.push_back(line);
    // A proactive flash also takes the row before its own, if there is one. The ball's own row is
    // searched first, so its hits come first in the result.
    if (isBeProactive && line > 0 && grid_.lineMapExists(line - 1)) rows.push_back(line - 1);
    std::vector<BallRef> hit;
    for (int row : rows) {
        for (int lie = 0; lie < grid_.lineWidth(row); ++lie) {
            const auto& b = grid_.ballAt(row, lie);
            // Balls outside the visible band are spared even when they share the row.
            if (b && b->isShown && b->curInfo.curOriginalInfo.isBeInitiative) hit.push_back(b);
        }
    }
    return hit;
}

EliminateReport Q5_07_MoTaVe_gridOperateManager::flashBallFunc(const BallRef& flashBall,
                                                               std::vector<BallRef> shouldEliArr,
                                                               ShotSteps& steps) {
    eliminatePropBall(flashBall, 1, steps);
    return eliminateBall(shouldEliArr, flashBall, false, 2, steps);
}

// Each neighbour that must be cleared starts a search for its own group, so one universal ball can
// clear several colours at once. Two neighbours may belong to the same group, and the contains
// check keeps its balls from being listed twice.
std::vector<BallRef> Q5_07_MoTaVe_gridOperateManager::getUniversalHappendBall(const BallRef& ball) const {
    std::vector<BallRef> answer;
    std::vector<BallRef> ring;
    grid_.ringOne(ball->gridInfo.line, ball->gridInfo.lie, ring);
    for (const auto& nb : ring) {
        if (!nb->mustClear()) continue;
        const auto& cover = nb->curInfo.curcoverInfo;
        // While an insulating cover still has steps left, its ball cannot start a group.
        if (cover.isInsulate && nb->eliStartueInd < cover.eliTimes) continue;
        auto group = grid_.findBallSamveInSideByIndexUnver(nb->actuallyId, {nb}, {nb}, {nb->gridInfo.curInd});
        for (const auto& member : group)
            if (!contains(answer, member) && member->mustClear()) answer.push_back(member);
    }
    return answer;
}

EliminateReport Q5_07_MoTaVe_gridOperateManager::universalHappendBall(const BallRef& univerBall,
                                                                      std::vector<BallRef> happenBalls,
                                                                      ShotSteps& steps) {
    eliminatePropBall(univerBall, 4, steps);
    eraseValue(happenBalls, univerBall);
    return eliminateBall(happenBalls, univerBall, false, 2, steps);
}

Q5_07_MoTaVe_getFireBallHappendBallReturnStr Q5_07_MoTaVe_gridOperateManager::getFireBallHappendBall(
    const std::vector<Vec2>& roadPoint, float canvasHei) const {
    Q5_07_MoTaVe_getFireBallHappendBallReturnStr result;
    // The direction comes from the last two points, so a shorter path reaches nothing.
    if (roadPoint.size() < 2) return result;
    Vec2 a = roadPoint[roadPoint.size() - 2];
    Vec2 b = roadPoint.back();
    // The last stretch is prolonged to the side wall it leans towards. If it would meet that wall
    // at or above the top edge, 640 for a canvas of 1280, the exit point lies on the top edge
    // instead.
    float wallX = a.x > b.x ? -360.0f : 360.0f;
    float yAtWall = a.x == b.x ? 0 : Q5_07_MoTaVe_Func::getSimilarTriangles(a, b, wallX, 1);
    float top = canvasHei * 0.5f;
    Vec2 exit = yAtWall < top ? Vec2{wallX, yAtWall}
                              : Vec2{Q5_07_MoTaVe_Func::getSimilarTriangles(a, b, top, 0), top};
    result.stopedPoint = Q5_07_MoTaVe_Func::getPointInLineByLen(a, b, distance(a, exit) + 200);
    int firstRow = std::fabs(a.x - b.x) > 1 ? grid_.getGridInfoByPos({0, yAtWall}, false).line : 0;
    int lastRow = grid_.getGridInfoByPos(a, false).line;
    for (const auto& ball : allBall) {
        int row = ball->gridInfo.line;
        // The row test is cheap and runs before the distance test. The range ends at the row where
        // the last stretch begins, and a nearly vertical flight starts it at row 0.
        if (row < firstRow || row > lastRow) continue;
        if (Q5_07_MoTaVe_Func::pointToLineDistance(ball->gridInfo.pos(), a, b) > Geometry::ballOccupyX)
            continue;
        if (ball->isShown && ball->curInfo.curOriginalInfo.isBeInitiative) result.eliBall.push_back(ball);
    }
    return result;
}

// The hit balls stay in the grid and the lists; only their cover counts change here. The returned
// number counts the balls that were finished.
int Q5_07_MoTaVe_gridOperateManager::fireBallFunc(const std::vector<BallRef>& fireBalls, ShotSteps& steps) {
    int count = 0;
    for (const auto& ball : fireBalls) {
        ShotStep step;
        step.kind = StepKind::FireHit;
        step.ball = ball;
        if (ball->eliStartueInd == ball->curInfo.curcoverInfo.eliTimes &&
            ball->curInfo.curOriginalInfo.isBeInitiative) {
            ++count;
            step.finished = true;
            step.score = 10;
            step.gift = ball->hasGift;
        } else {
            ++ball->eliStartueInd;
        }
        // An unfinished ball had its count raised just above, so its first hit gives 0. A finished
        // ball keeps its count, and one with a count of 0 gives -1.
        step.coverStep = ball->eliStartueInd - 1;
        steps.push_back(std::move(step));
    }
    return count;
}

Q5_07_MoTaVe_getSnipeHappendBallReturnStr Q5_07_MoTaVe_gridOperateManager::getSnipeHappendBall(
    const std::vector<Vec2>& roadPoint) const {
    Q5_07_MoTaVe_getSnipeHappendBallReturnStr result;
    if (roadPoint.size() < 2) return result;
    const float radius = 3 * Geometry::ballOccupyX;
    Vec2 a = roadPoint[roadPoint.size() - 2];
    Vec2 b = roadPoint.back();
    // Lengthens the last stretch by half a ballOccupyX, so a snipe whose circle begins just past
    // the landing point still catches the shot.
    Vec2 end = Q5_07_MoTaVe_Func::getPointInLineByLen(a, b, distance(a, b) + 0.5f * Geometry::ballOccupyX);
    float stretch = distance(a, end);
    // Runs from the newest ball to the oldest and stops at the first snipe that reaches the path,
    // even if another one would be met earlier along it.
    for (auto it = allBall.rbegin(); it != allBall.rend(); ++it) {
        const auto& ball = *it;
        if (ball->kind() != BallType::snipe) continue;
        Vec2 centre = ball->gridInfo.pos();
        float d = Q5_07_MoTaVe_Func::pointToLineDistance(centre, a, end);
        if (d > radius) continue;
        float c = Q5_07_MoTaVe_Func::pointVerticalLineNodicalToInitPosDis(a, end, centre);
        // The distance from a at which the path enters the snipe's circle: the foot of the
        // perpendicular less half the chord. With a radius of 5, d = 3 and c = 10, half the chord
        // is 4 and e is 6. The test on d above keeps the root's argument from going negative.
        float e = c - std::sqrt(radius * radius - d * d);
        if (stretch >= e) {
            result.curSnipeBall = ball;
            result.curVec = Q5_07_MoTaVe_Func::getPointInLineByLen(a, end, e);
            result.curVecInd = static_cast<int>(roadPoint.size()) - 1;
            return result;
        }
    }
    return result;
}

BallRef Q5_07_MoTaVe_gridOperateManager::changeShootBallInfo(const BallRef& ball, const std::string& id) {
    // The type in the shooter is saved and put back, so it survives whatever setIds does to it.
    BallType keep = ball->ballTypeInShoot;
    ball->setIds(id);
    ball->ballTypeInShoot = keep;
    return ball;
}

}  // namespace bubble
