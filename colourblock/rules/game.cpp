/*
 * Carries a game through its start, turns and end, keeping board, scores and waiting pieces in
 * step.
 */
#include "colourblock/rules/game.h"

#include <algorithm>

namespace colourblock {

void Game::start(eng::Random& random) {
    board.clear();
    board.CreateInit(random);
    select = CreateSelectBorder(currentScore, random);
}

std::optional<TurnReport> Game::play(size_t index, int x, int row, eng::Random& random) {
    if (index >= select.size()) return std::nullopt;
    std::vector<Slot> placed = board.place(select[index], x, row);
    if (placed.empty()) return std::nullopt;
    // Removed only after the piece has landed, so a refused move changes nothing.
    select.erase(select.begin() + static_cast<std::ptrdiff_t>(index));
    TurnReport report = resolveTurn(board, placed, random);
    currentScore += report.points;
    topScore = std::max(topScore, currentScore);
    // Drawn after the points are added, so the new pieces follow the updated score.
    if (select.empty() && !report.gameOver) select = CreateSelectBorder(currentScore, random);
    return report;
}

// The running score itself stays until a restart; only the returned record holds 0.
StoredScores Game::gameOver() {
    topScore = std::max(topScore, currentScore);
    select.clear();
    return StoredScores{0, topScore};
}

void Game::restart(eng::Random& random) {
    currentScore = 0;
    start(random);
}

}  // namespace colourblock
