/*
 * Turns a finger position into a bouncing path, then walks that path in small steps over the grid.
 * getRefractionPoints builds two point lists, a drawn line that may stop early and a ball path
 * that runs on to the top line. doMovePrepare takes both, resets its results and runs lineMarch
 * and landingMarch, which share the march walker and the lastStopPos field. Grid lookups subtract
 * boardY from a point, and cell centres get it added back.
 */
#include "bubble/rules/aim.h"

#include <algorithm>

namespace bubble {

namespace {

using Geometry = Q5_07_MoTaVe_BoardGeometry;

// Sums the segments between the first pointCount points, so a count of 8 covers at most seven
// segments.
float pathLength(const std::vector<Vec2>& road, size_t pointCount) {
    float total = 0;
    for (size_t i = 1; i < std::min(pointCount, road.size()); ++i) total += distance(road[i - 1], road[i]);
    return total;
}

// The shared segment walk of both marches: calls probe(point, segmentStart, index) for every marched point
// and stops when it returns true; returns false when the path or the step budget ran out first.
template <class Probe>
bool march(const std::vector<Vec2>& road, float step, int maxSteps, Probe&& probe) {
    if (road.size() < 2) return false;
    size_t index = 1;
    // roadDis is the path length before the current segment and moved the length walked so far, so
    // their difference is the position inside the segment.
    float roadDis = 0;
    float moved = 0;
    for (int loops = 0; loops < maxSteps; ++loops) {
        Vec2 a = road[index - 1];
        Vec2 b = road[index];
        float segment = distance(a, b);
        // The walk has passed this segment's end, so the next one takes over without a probe. That
        // round still uses up one of maxSteps.
        if (moved > roadDis + segment) {
            ++index;
            roadDis += segment;
            moved += step;
            if (index >= road.size()) return false;
            continue;
        }
        // Two equal neighbouring points give a segment of length 0; the point itself is used then,
        // which avoids dividing by zero.
        Vec2 point = segment > 0 ? a + (b - a) * ((moved - roadDis) / segment) : a;
        if (probe(point, roadDis, index)) return true;
        moved += step;
    }
    return false;
}

}  // namespace

Q5_07_MoTaVe_getRefractionPointsReturnStr getRefractionPoints(Vec2 target, const AimSettings& s) {
    Q5_07_MoTaVe_getRefractionPointsReturnStr result;
    // A target below the launcher gives empty lists, while a refused angle further down still
    // returns the start point in both.
    if (target.y < s.lineStartPos.y) return result;
    result.angle = Q5_07_MoTaVe_Func::getAngle(s.lineStartPos, target, 1, 0);
    result.canSend = s.smallestAngle < result.angle && result.angle < s.biggestAngle();
    result.linePos.push_back(s.lineStartPos);
    result.ballPos.push_back(s.lineStartPos);
    if (!result.canSend) return result;
    const float top = s.curSendSidePosY;
    const float wall = s.curSendSidePosX;
    const int limit = s.reflectLimiteNum == 0 ? 2 : s.reflectLimiteNum;
    Vec2 start = s.lineStartPos;
    Vec2 end = target;
    bool canAdd = true;
    float len = 0;
    int curReflectNum = 0;
    // Every segment keeps climbing, so the top line is reached; the cap only guards degenerate input.
    for (int bounce = 0; bounce < 256; ++bounce) {
        Vec2 d = end - start;
        Vec2 hit = d.x != 0 ? Vec2{d.x > 0 ? wall : -wall, 0} : Vec2{0, start.y + d.y};
        // Follows the slope out to the wall. From (0, -480) toward (100, -380) with the wall at
        // 300, the hit is at y = -480 + 100 * 300 / 100 = -180.
        if (d.x != 0) hit.y = start.y + d.y * (hit.x - start.x) / d.x;
        // The wall hit lies on or above the top line, so the segment is cut back to that line and
        // becomes the last one.
        bool onTop = hit.y >= top;
        if (onTop) {
            hit.x = Q5_07_MoTaVe_Func::getSimilarTriangles(start, hit, top, 0);
            hit.y = top;
        }
        result.ballPos.push_back(hit);
        float segment = distance(hit, start);
        float total = len + segment;
        if (canAdd) {
            // Only the drawn line is limited. With a limit of 500, 400 already used and a segment
            // of 200, r is 100 and the line ends halfway along the segment; ballPos keeps growing.
            if (s.lineLimiteLen > 0 && total > s.lineLimiteLen) {
                float r = s.lineLimiteLen - len;
                Vec2 cut = segment <= 1 ? Vec2{start.x, start.y + r}
                                        : Vec2{start.x + (hit.x - start.x) * r / segment,
                                               start.y + (hit.y - start.y) * r / segment};
                result.linePos.push_back(cut);
                canAdd = false;
                len = s.lineLimiteLen;
            } else {
                result.linePos.push_back(hit);
                // The test follows the push, so the line gets one point more than the limit. With
                // a limit of 2, the first and second hits raise the counter and the third is still
                // added before canAdd goes off.
                if (curReflectNum < limit) {
                    ++curReflectNum;
                } else {
                    canAdd = false;
                }
                len = total;
            }
        }
        if (onTop || d.y <= 0) break;
        // Mirrors the direction at the wall: the next aim is back at the old x, as far above the
        // hit as the old start was below it. From (0, -480) with a hit at (300, -180) it is (0,
        // 120), so the path climbs at the same slope.
        end = {start.x, 2 * hit.y - start.y};
        start = hit;
    }
    return result;
}

void Q5_07_MoTaVe_graphicMarch::doMovePrepare(const Q5_07_MoTaVe_gridManager& grid,
                                              const std::vector<Vec2>& linePosRoad,
                                              const std::vector<Vec2>& ballPosRoad, float boardY,
                                              bool fireLoaded) {
    totleLen = pathLength(linePosRoad, linePosRoad.size());
    // Limits the flight to its first eight points and to 8000 units; landingMarch compares its
    // distance with this.
    ballTotleLen = std::min(8000.0f, pathLength(ballPosRoad, 8));
    acturllyLinePoint.clear();
    ballPoint.clear();
    droppoint = -1;
    lineMarch(grid, linePosRoad, boardY);
    landingMarch(grid, ballPosRoad, boardY, fireLoaded);
}

void Q5_07_MoTaVe_graphicMarch::lineMarch(const Q5_07_MoTaVe_gridManager& grid, const std::vector<Vec2>& road,
                                          float boardY) {
    bool hit = march(road, speed, 1000, [&](Vec2 point, float, size_t index) {
        int line = 0, lie = 0;
        grid.locate({point.x, point.y - boardY}, line, lie);
        if (grid.occupied(line, lie)) {
            // index is the end of the current segment, so this keeps the points up to the
            // segment's start. A hit on the second segment keeps road[0] and road[1], and the last
            // free point closes the line.
            acturllyLinePoint.assign(road.begin(), road.begin() + static_cast<std::ptrdiff_t>(index));
            acturllyLinePoint.push_back(lastStopPos);
            lastStopPos = point;
            return true;
        }
        lastStopPos = point;
        return false;
    });
    if (!hit) acturllyLinePoint = road;
}

void Q5_07_MoTaVe_graphicMarch::landingMarch(const Q5_07_MoTaVe_gridManager& grid,
                                             const std::vector<Vec2>& road, float boardY, bool fireLoaded) {
    bool seenEmpty = false;
    int emptyLine = 0, emptyLie = 0;
    int landing = -1;
    march(road, aniSpeed, 6666, [&](Vec2 point, float roadDis, size_t index) {
        int line = 0, lie = 0;
        grid.locate({point.x, point.y - boardY}, line, lie);
        if (!grid.occupied(line, lie)) {
            seenEmpty = true;
            emptyLine = line;
            emptyLie = lie;
            // roadDis is where the current segment begins, so this ends the flight on the first
            // segment that starts at or past the limit, even though the cell is empty.
            if (roadDis >= ballTotleLen) {
                landing = grid.gridInfo[static_cast<size_t>(line)][static_cast<size_t>(lie)].curInd;
                ballPoint.assign(road.begin(), road.end() - 1);
                ballPoint.push_back(lastBallPointDeal(road.back()));
                return true;
            }
        } else {
            // Filled before lastBallPointDeal is called, because that method walks back along
            // ballPoint.
            ballPoint.assign(road.begin(), road.begin() + static_cast<std::ptrdiff_t>(index));
            ballPoint.push_back(lastBallPointDeal(lastStopPos));
            if (seenEmpty)
                landing = grid.gridInfo[static_cast<size_t>(emptyLine)][static_cast<size_t>(emptyLie)].curInd;
            return true;
        }
        // Remembers where the flight would end if the next probe is occupied: the centre of the
        // empty cell for an ordinary ball, or the marched point itself with a fire ball loaded.
        if (!fireLoaded) {
            const auto& cell = grid.gridInfo[static_cast<size_t>(emptyLine)][static_cast<size_t>(emptyLie)];
            lastStopPos = {cell.posX, cell.posY + boardY};
        } else {
            lastStopPos = point;
        }
        return false;
    });
    // Reached when the march ran out of path, or met an occupied cell before it had seen an empty
    // one. The cell at the road's end is taken instead.
    if (landing < 0 && !road.empty())
        landing = grid.getGridInfoByPos({road.back().x, road.back().y - boardY}, false).curInd;
    droppoint = landing;
    if (ballPoint.empty()) ballPoint = road;
}

Vec2 Q5_07_MoTaVe_graphicMarch::lastBallPointDeal(Vec2 endPos) const {
    const float half = 0.5f * Geometry::ballOccupyX;
    Vec2 previous = endPos;
    float sum = 0;
    for (size_t i = ballPoint.size(); i-- > 0;) {
        Vec2 reached = ballPoint[i];
        sum += distance(previous, reached);
        // sum - half is measured from the reached point toward endPos. With a half of 20 and the
        // last point 50 away, the result lies 30 along, which is 20 short of endPos. A path
        // shorter than half falls through to its first point.
        if (sum >= half) return Q5_07_MoTaVe_Func::getPointInLineByLen(reached, endPos, sum - half);
        previous = reached;
    }
    return ballPoint.empty() ? endPos : ballPoint.front();
}

std::vector<Vec2> Q5_07_MoTaVe_graphicMarch::ballPointOnBoard(float boardY) const {
    std::vector<Vec2> points = ballPoint;
    for (auto& p : points) p.y -= boardY;
    return points;
}

}  // namespace bubble
