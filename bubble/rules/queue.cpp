/*
 * Keeps the tray of balls waiting to be shot and chooses a colour for each new one. The level's
 * fixed colours come first, then the ids set by the last draw, then a uniform pick from the
 * colours passed in. baseRuleIncludeBall only sets those ids and makes no ball, so it must run
 * before the fillTray or advance that is to use them. Filling, advancing, swapping and recolouring
 * end by rebuilding a separate copy of the front ball.
 */
#include "bubble/rules/queue.h"

#include <algorithm>

namespace bubble {

namespace {

using Geometry = Q5_07_MoTaVe_BoardGeometry;

// Calls visit for every "&"-separated part of an id, without copying.
template <class Visit>
void forEachPart(std::string_view id, Visit&& visit) {
    // An empty id still gives one visit with an empty part, and "1&" gives "1" and then an empty
    // part, so visitors check the part themselves. The parts point into id and must not outlive
    // it.
    size_t start = 0;
    while (true) {
        size_t at = id.find('&', start);
        visit(id.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return;
        start = at + 1;
    }
}

// colours must hold at least one entry, since the drawn index is used unchecked.
const std::string& pickUniform(const std::vector<std::string>& colours, eng::Random& random) {
    return colours[static_cast<size_t>(random.range(0, static_cast<int>(colours.size())))];
}

}  // namespace

// secondBallID is deliberately absent from the resets: it survives into the next level, where the
// next draw then takes the later-draw branch and only replaces nextBallID.
void Q5_07_MoTaVe_shooterQueue::startLevel(const std::vector<int>& array) {
    curShootInfo = array;
    curShootInd = 0;
    nextBallID.reset();
    shootBallDataInfo.clear();
    shootCenterBallDataInfo.reset();
}

void Q5_07_MoTaVe_shooterQueue::baseRuleIncludeBall(const std::vector<BallRef>& shownBalls, int lowLine,
                                                    int heiLine, eng::Random& random) {
    // Every entry weighs 1, so the entries are the colour characters in the board's order (a stable sort by
    // weight keeps that order) and the weighted walk lands on entry floor(r).
    std::vector<char> entries;
    entries.reserve(shownBalls.size() * 2);
    for (const auto& ball : shownBalls) {
        int row = ball->gridInfo.line;
        if (row < lowLine || row > heiLine || !ball->isShown || !ball->mustClear()) continue;
        const std::string& id = ball->actuallyId;
        // A must-clear id without "&" is one colour character.
        if (id.size() <= 1 || id.find('&') == std::string::npos) {
            if (!id.empty()) entries.push_back(id[0]);
            continue;
        }
        // Repeats are kept, as they act as weight: "1&2&1" adds two entries for 1 and one for 2. A
        // three-character part counts by its last character, and parts of other lengths add
        // nothing.
        forEachPart(id, [&](std::string_view part) {
            if (part.size() == 1) entries.push_back(part[0]);
            if (part.size() == 3) entries.push_back(part[2]);
        });
    }
    // With nothing left to clear in these rows all six colours are equally likely, and the code
    // below can rely on at least one entry.
    if (entries.empty()) entries = {'1', '2', '3', '4', '5', '6'};
    // Draws evenly among the entries that differ from colour, or among all of them when no other
    // colour exists. With entries 1, 1, 2, 3 and colour 1 the count is 2; r = 1.4 gives index 1,
    // both 1s are skipped, 2 uses up the index and 3 is returned.
    auto pickWithout = [&](std::optional<char> colour) {
        size_t count = 0;
        for (char c : entries) count += !colour || c != *colour;
        bool all = count == 0;
        if (all) count = entries.size();
        float r = random.rangeF(0, static_cast<float>(count));
        // Keeps the index inside the entries even if r comes out equal to count.
        size_t index = std::min(count - 1, static_cast<size_t>(r));
        for (char c : entries) {
            if (!all && colour && c == *colour) continue;
            if (index-- == 0) return std::string(1, c);
        }
        return std::string(1, entries.back());
    };
    // A later draw avoids the colour of the draw before it, so the same colour does not come twice
    // running while another is available. After startLevel there is no earlier draw to avoid.
    if (secondBallID) {
        std::optional<char> avoid;
        if (nextBallID && nextBallID->size() == 1) avoid = (*nextBallID)[0];
        nextBallID = pickWithout(avoid);
    } else {
        // The first draw takes the last entry as it is and a different colour for the second ball
        // where possible: entries 1, 2, 2 give "2" and then "1".
        nextBallID = std::string(1, entries.back());
        secondBallID = pickWithout(entries.back());
    }
}

std::string Q5_07_MoTaVe_shooterQueue::getChanceByRateTable(const std::vector<Q5_07_MoTaVe_normalInfoStr>& a,
                                                            eng::Random& random) {
    if (a.empty()) return {};
    float total = 0;
    for (const auto& e : a) total += static_cast<float>(e.eliNum);
    float r = random.rangeF(0, total);
    float running = 0;
    // Weights 1 and 3 give a total of 4: r = 0.5 picks the first entry and r = 1 the second,
    // because the comparison is strict. The line after the loop covers r reaching the total, as
    // when all weights are zero.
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
    // Bit n is set once colour n is in the list, so each colour is listed once, in the order first
    // met. The colour test must stay ahead of the shift, which only makes sense for a digit.
    unsigned seen = 0;
    for (int line = lowest; line >= highest && colours.size() < 6; --line) {
        for (int lie = 0; lie < grid.lineWidth(line) && colours.size() < 6; ++lie) {
            const auto& ball = grid.ballAt(line, lie);
            if (!ball || !ball->isShown) continue;
            const std::string& url = ball->curInfo.curOriginalInfo.url;
            if (url.size() == 1) {  // a plain colour's picture: the colour itself
                if (!Q5_07_MoTaVe_newElementData::isNormalColourId(url) || (seen & (1u << (url[0] - '0'))))
                    continue;
                seen |= 1u << (url[0] - '0');
                colours.push_back(url);
                continue;
            }
            // One picture can add several colours. forEachPart cannot be stopped early, so the
            // limit of six is tested again for each part.
            forEachPart(url, [&](std::string_view part) {
                if (colours.size() == 6 || !Q5_07_MoTaVe_newElementData::isNormalColourId(part)) return;
                unsigned bit = 1u << (part[0] - '0');
                if (seen & bit) return;
                seen |= bit;
                colours.emplace_back(part);
            });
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
        // The place in the fixed list is used up even when its value is not a plain colour and a
        // random one stands in, so later entries keep their turn.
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

// Once the fixed colours are used up, slot 0 takes nextBallID and slot 1 secondBallID. The balls
// are appended to whatever the tray holds, so it should be empty beforehand.
void Q5_07_MoTaVe_shooterQueue::fillTray(const std::vector<std::string>& showColours, eng::Random& random) {
    for (int slot = 0; slot < trayNum; ++slot) cloneBallInShoot(slot, true, showColours, random);
    refreshCenter();
}

bool Q5_07_MoTaVe_shooterQueue::advance(int residueBallNum, bool canCreatorNewBall,
                                        const std::vector<std::string>& showColours, eng::Random& random) {
    bool made = false;
    // Lets the tray run down at the end of a level: with one ball waiting, 2 shots left make a new
    // ball, but 1 shot left makes none.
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
    // Fixed colours still to come block the recolouring, and so does a level that has no fixed
    // list at all.
    if (curShootInfo.empty() || curShootInd < static_cast<int>(curShootInfo.size())) return;
    for (auto& ball : shootBallDataInfo) {
        if (std::find(showColours.begin(), showColours.end(), ball->actuallyId) != showColours.end())
            continue;
        Q5_07_MoTaVe_gridOperateManager::changeShootBallInfo(ball, pickUniform(showColours, random));
    }
    refreshCenter();
}

// The centre copy is not rebuilt here, so it still shows the taken ball until the next refresh. An
// empty tray gives null.
BallRef Q5_07_MoTaVe_shooterQueue::takeFront() {
    if (shootBallDataInfo.empty()) return nullptr;
    BallRef ball = shootBallDataInfo.front();
    shootBallDataInfo.erase(shootBallDataInfo.begin());
    return ball;
}

void Q5_07_MoTaVe_shooterQueue::refreshCenter() {
    if (shootBallDataInfo.empty()) return;
    const auto& frontBall = shootBallDataInfo.front();
    // A separate object, so a later change to the tray ball does not show here until this runs
    // again. That is why recolouring ends with a refresh.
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
