#include "bubble/rules/queue.h"

#include <algorithm>

namespace bubble {

namespace {

using Geometry = Q5_07_MoTaVe_BoardGeometry;

const std::string& pickUniform(const std::vector<std::string>& colours, eng::Random& random) {
    return colours[static_cast<size_t>(random.range(0, static_cast<int>(colours.size())))];
}

}  // namespace

void Q5_07_MoTaVe_shooterQueue::startLevel(const std::vector<int>& array) {
    curShootInfo = array;
    curShootInd = 0;
    nextBallID.reset();
    shootBallDataInfo.clear();
    shootCenterBallDataInfo.reset();
}

void Q5_07_MoTaVe_shooterQueue::baseRuleIncludeBall(const std::vector<BallRef>& shownBalls, int lowLine,
                                                    int heiLine, eng::Random& random) {
    std::vector<Q5_07_MoTaVe_normalInfoStr> entries;
    for (const auto& ball : shownBalls) {
        int row = ball->gridInfo.line;
        if (row < lowLine || row > heiLine || !ball->isShown || !ball->mustClear()) continue;
        const std::string& id = ball->actuallyId;
        if (id.find('&') == std::string::npos) {
            entries.push_back({id, 1});
            continue;
        }
        for (const auto& part : splitText(id, '&')) {
            if (part.size() == 1) entries.push_back({part, 1});
            if (part.size() == 3) entries.push_back({part.substr(2, 1), 1});
        }
    }
    if (entries.empty())
        for (const auto& colour : Q5_07_MoTaVe_newElementData::getNormalID()) entries.push_back({colour, 1});
    // Equal weights keep the order of the board's list.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.eliNum < b.eliNum; });
    auto without = [&](const std::optional<std::string>& colour) {
        std::vector<Q5_07_MoTaVe_normalInfoStr> pool;
        for (const auto& e : entries)
            if (!colour || e.normalID != *colour) pool.push_back(e);
        return pool.empty() ? entries : pool;
    };
    if (secondBallID) {
        nextBallID = getChanceByRateTable(without(nextBallID), random);
    } else {
        nextBallID = entries.back().normalID;
        secondBallID = getChanceByRateTable(without(nextBallID), random);
    }
}

std::string Q5_07_MoTaVe_shooterQueue::getChanceByRateTable(const std::vector<Q5_07_MoTaVe_normalInfoStr>& a,
                                                            eng::Random& random) {
    if (a.empty()) return {};
    float total = 0;
    for (const auto& e : a) total += static_cast<float>(e.eliNum);
    float r = random.rangeF(0, total);
    float running = 0;
    for (const auto& e : a) {
        running += static_cast<float>(e.eliNum);
        if (running > r) return e.normalID;
    }
    return a.back().normalID;
}

std::vector<std::string> Q5_07_MoTaVe_shooterQueue::findCurShowColor(const Q5_07_MoTaVe_gridManager& grid,
                                                                     int lastHaveBallLine) {
    std::vector<std::string> colours;
    int lowest = std::min(lastHaveBallLine, grid.lineCount() - 1);
    int highest = std::max(0, lastHaveBallLine - Geometry::dottedDownShowLine);
    for (int line = lowest; line >= highest && colours.size() < 6; --line) {
        for (int lie = 0; lie < grid.lineWidth(line) && colours.size() < 6; ++lie) {
            const auto& ball = grid.ballAt(line, lie);
            if (!ball || !ball->isShown) continue;
            for (const auto& part : splitText(ball->curInfo.curOriginalInfo.url, '&')) {
                if (!Q5_07_MoTaVe_newElementData::isNormalColourId(part)) continue;
                if (std::find(colours.begin(), colours.end(), part) == colours.end()) colours.push_back(part);
                if (colours.size() == 6) break;
            }
        }
    }
    if (colours.empty()) colours = Q5_07_MoTaVe_newElementData::getNormalID();
    return colours;
}

BallRef Q5_07_MoTaVe_shooterQueue::cloneBallInShoot(int index, bool isInit,
                                                    const std::vector<std::string>& showColours,
                                                    eng::Random& random) {
    std::string colour;
    if (!curShootInfo.empty() && curShootInd < static_cast<int>(curShootInfo.size())) {
        colour = std::to_string(curShootInfo[static_cast<size_t>(curShootInd)]);
        ++curShootInd;
        if (!Q5_07_MoTaVe_newElementData::isNormalColourId(colour)) colour = pickUniform(showColours, random);
    } else if (index != 0 && isInit && secondBallID) {
        colour = *secondBallID;
    } else if (nextBallID) {
        colour = *nextBallID;
    } else {
        colour = pickUniform(showColours, random);
    }
    auto ball = makeBall(colour, Geometry::ballWidth, Geometry::ballHeight);
    ball->ballTypeInShoot = BallType::normalBall;
    ball->isShootFinished = false;
    shootBallDataInfo.push_back(ball);
    return ball;
}

void Q5_07_MoTaVe_shooterQueue::fillTray(const std::vector<std::string>& showColours, eng::Random& random) {
    for (int slot = 0; slot < trayNum; ++slot) cloneBallInShoot(slot, true, showColours, random);
    refreshCenter();
}

bool Q5_07_MoTaVe_shooterQueue::advance(int residueBallNum, bool canCreatorNewBall,
                                        const std::vector<std::string>& showColours, eng::Random& random) {
    bool made = false;
    if (static_cast<int>(shootBallDataInfo.size()) < residueBallNum && canCreatorNewBall) {
        cloneBallInShoot(trayNum - 1, false, showColours, random);
        made = true;
    }
    refreshCenter();
    return made;
}

bool Q5_07_MoTaVe_shooterQueue::swap() {
    if (shootBallDataInfo.size() < 2) return false;
    std::rotate(shootBallDataInfo.begin(), shootBallDataInfo.begin() + 1, shootBallDataInfo.end());
    refreshCenter();
    return true;
}

void Q5_07_MoTaVe_shooterQueue::changeShootBallID(const std::vector<std::string>& showColours,
                                                  eng::Random& random) {
    if (curShootInfo.empty() || curShootInd < static_cast<int>(curShootInfo.size())) return;
    for (auto& ball : shootBallDataInfo) {
        if (std::find(showColours.begin(), showColours.end(), ball->actuallyId) != showColours.end())
            continue;
        Q5_07_MoTaVe_gridOperateManager::changeShootBallInfo(ball, pickUniform(showColours, random));
    }
    refreshCenter();
}

BallRef Q5_07_MoTaVe_shooterQueue::takeFront() {
    if (shootBallDataInfo.empty()) return nullptr;
    BallRef ball = shootBallDataInfo.front();
    shootBallDataInfo.erase(shootBallDataInfo.begin());
    return ball;
}

void Q5_07_MoTaVe_shooterQueue::refreshCenter() {
    if (shootBallDataInfo.empty()) return;
    const auto& frontBall = shootBallDataInfo.front();
    auto center = std::make_shared<Q5_07_MoTaVe_BallInfoData>(*frontBall);
    center->ballTypeInShoot = BallType::normalBall;
    center->setIds(frontBall->actuallyId);
    center->id.clear();
    center->gridInfo = Q5_07_MoTaVe_Stct_GridInfo::noCell();
    center->isShootFinished = false;
    center->hasGift = false;
    shootCenterBallDataInfo = center;
}

}  // namespace bubble
