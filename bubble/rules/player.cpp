/*
 * Plays a whole level without a view, picking one shot at a time and never looking further ahead.
 * For each shot playLevel sweeps a range of angles, keeps one path per landing cell, rates each
 * cell with valueOf for the front and the waiting ball, and fires at the best or, by a set chance,
 * the runner-up. The queue and the player's choices use separate generators, so the player's draws
 * do not use up the queue's numbers.
 */
#include "bubble/rules/player.h"

#include <algorithm>
#include <vector>

namespace bubble {

namespace {

using Geometry = Q5_07_MoTaVe_BoardGeometry;

struct Candidate {
    int droppoint = -1;
    std::vector<Vec2> path;   // board space
    float value[2] = {0, 0};  // front ball, waiting ball
};

// What a plain ball of `colourId` would do in cell `droppoint`: cleared and dropped balls, weighted.
float valueOf(const Q5_07_MoTaVe_GameRules& rules, const std::string& colourId, int droppoint) {
    // Rates the cell without changing the board: the rules are const, and the probe ball made
    // below is never put into the grid.
    const auto& grid = rules.gridManager;
    auto cell = grid.getGridInfoByIndex(droppoint);
    if (cell.isOutOfGrid()) return -1000;
    std::vector<BallRef> ring;
    grid.ringOne(cell.line, cell.lie, ring);
    ColourMask colour = Q5_07_MoTaVe_newElementData::colourMaskOf(colourId);
    bool vortex = false;
    int sameColour = 0;
    bool match = false;
    for (const auto& nb : ring) {
        if (nb->kind() == BallType::vortexBall) vortex = true;
        // colours is a set of bits, so a neighbour counts as soon as it shares one colour with the
        // shot.
        if (nb->snipeId || !(nb->colours & colour)) continue;
        ++sameColour;
        const auto& cover = nb->curInfo.curcoverInfo;
        // A neighbour under a pending insulating cover still counts as the same colour but cannot
        // start a match.
        if (!(cover.type != CoverType::none && cover.isInsulate && nb->coverPending())) match = true;
    }
    if (vortex) return -50;  // a swallowed shot is wasted
    // Deeper landings push the board down: a small cost per row.
    float depth = -0.05f * static_cast<float>(cell.line);
    if (match) {
        auto probe = makeBall(colourId, 0, 0);
        probe->gridInfo = cell;
        auto group = grid.findBallSamveInSideByIndex(colourId, {probe}, {probe}, {droppoint});
        if (static_cast<int>(group.size()) > Geometry::eliminateNum) {
            std::vector<BallRef> removed;
            int mustClear = 0;
            for (const auto& b : group) {
                // The probe may be part of the group, but it is not a ball on the board and must
                // not be counted.
                if (b == probe || !b->isShootFinished) continue;
                if (!b->coverPending() && b->curInfo.curOriginalInfo.isBeInitiative) {
                    removed.push_back(b);
                    mustClear += b->mustClear();
                } else if (b->curInfo.curcoverInfo.type != CoverType::none &&
                           !b->curInfo.curcoverInfo.isCantBeNorEli) {
                    mustClear += 1;  // a cover step is progress too
                }
            }
            // Asks what would fall if the removed balls were gone, without removing them.
            int drops =
                static_cast<int>(grid.findUnsupported(rules.gridOperateManager.allBall, removed).size());
            // The base of 10 puts a clear well ahead of building pairs. Two balls that must be
            // cleared and two drops from row 4 give 10 + 2 + 3 - 0.2 = 14.8, while two neighbours
            // of the same colour without a clear give 1.6 - 0.2 = 1.4.
            return 10.0f + static_cast<float>(mustClear) + 1.5f * static_cast<float>(drops) + depth;
        }
    }
    // No clear: building a pair toward a later group is worth a little.
    return static_cast<float>(sameColour) * 0.8f + depth;
}

}  // namespace

PlayResult playLevel(const Q5_07_MoTaVe_Stct_levelData& level, int curLV, std::uint64_t seed, int shotBudget,
                     const PlayerSettings& settings) {
    PlayResult result;
    eng::Random queueRandom(seed);
    eng::Random choice(seed * 7919 + 17);
    Q5_07_MoTaVe_GameRules rules(queueRandom);
    // A copy, because a shot budget replaces the level's own number of balls; a budget of 0 or
    // less keeps that number.
    Q5_07_MoTaVe_Stct_levelData played = level;
    if (shotBudget > 0) played.num = shotBudget;
    if (!rules.gameStart(played, curLV)) return result;
    std::vector<Candidate> candidates;
    Q5_07_MoTaVe_graphicMarch march;
    while (rules.gameEndType == 0 && !rules.queue.empty()) {
        AimSettings aim = settings.aim;
        // The board's offset can change after a shot, so the aim is set up afresh each time.
        aim.curSendSidePosY = rules.boardY;
        candidates.clear();
        const float low = aim.smallestAngle + 0.5f, high = aim.biggestAngle() - 0.5f;
        // Spreads the angles evenly and includes both ends: an aimCount of 3 tries low, the middle
        // and high. The division needs an aimCount of at least 2.
        for (int i = 0; i < settings.aimCount; ++i) {
            float degrees =
                low + (high - low) * static_cast<float>(i) / static_cast<float>(settings.aimCount - 1);
            Vec2 target =
                Q5_07_MoTaVe_Func::circlingMotion(degrees, 100, aim.lineStartPos.x, aim.lineStartPos.y);
            auto trace = getRefractionPoints(target, aim);
            if (!trace.canSend) continue;
            march.doMovePrepare(rules.gridManager, {}, trace.ballPos, rules.boardY, false);
            if (march.droppoint < 0 || march.ballPoint.size() < 2) continue;
            if (rules.gridManager.occupied(rules.gridManager.getGridInfoByIndex(march.droppoint).line,
                                           rules.gridManager.getGridInfoByIndex(march.droppoint).lie))
                continue;
            // Several angles can land in the same cell; the first one found supplies the path.
            bool known = std::any_of(candidates.begin(), candidates.end(),
                                     [&](const Candidate& c) { return c.droppoint == march.droppoint; });
            if (known) continue;
            Candidate c;
            c.droppoint = march.droppoint;
            c.path = march.ballPointOnBoard(rules.boardY);
            candidates.push_back(std::move(c));
        }
        // With no cell to land in, play stops while gameEndType is still 0, so the level counts as
        // not won.
        if (candidates.empty()) break;
        const auto& tray = rules.queue.shootBallDataInfo;
        for (auto& c : candidates) {
            // The random addition of at most 0.01 settles ties between cells of equal value.
            c.value[0] = valueOf(rules, tray[0]->actuallyId, c.droppoint) + choice.rangeF(0, 0.01f);
            // Swapping costs 0.3, so the waiting ball must be clearly better. With a single ball
            // in the tray, -1e9 equals the starting best and the strict comparison never picks it.
            c.value[1] = tray.size() > 1 ? valueOf(rules, tray[1]->actuallyId, c.droppoint) - 0.3f : -1e9f;
        }
        int bestSlot = 0;
        size_t best = 0, second = 0;
        float bestValue = -1e9f, secondValue = -1e9f;
        for (size_t i = 0; i < candidates.size(); ++i) {
            for (int slot = 0; slot < 2; ++slot) {
                float v = candidates[i].value[slot];
                if (v > bestValue) {
                    // The old best moves down to second place before it is overwritten; otherwise
                    // the runner-up would be lost.
                    secondValue = bestValue;
                    second = best;
                    bestValue = v;
                    best = i;
                    bestSlot = slot;
                } else if (v > secondValue) {
                    secondValue = v;
                    second = i;
                }
            }
        }
        size_t pick = (settings.mistakeChance > 0 && choice.chance(settings.mistakeChance)) ? second : best;
        // The swap has to come before the shot, because slot 1 was rated with the waiting ball's
        // colour.
        if (pick == best && bestSlot == 1) rules.ClickReplaceShootBall();
        rules.shootBall(candidates[pick].path, candidates[pick].droppoint);
        ++result.shotsUsed;
    }
    result.won = rules.gameEndType == 1;
    // The bonus for leftover balls is added only on a win, and the stars are then judged on the
    // total including it.
    result.score =
        rules.score + (result.won ? Q5_07_MoTaVe_GameRules::residualBonus(rules.residueBallNum) : 0);
    result.stars = Q5_07_MoTaVe_GameRules::starsFor(result.score, level.rec);
    return result;
}

}  // namespace bubble
