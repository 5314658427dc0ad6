#pragma once
// A colour-block game's state without the scene: board, score, the waiting pieces, and the score rules of
// game over and restart.
#include <vector>

#include "colourblock/rules/board.h"
#include "colourblock/rules/turn.h"

namespace colourblock {

// What game over stores: the score of the next start is 0, the best is kept.
struct StoredScores {
    int CurrentScore = 0;
    int TopScore = 0;
};

class Game {
  public:
    explicit Game(Tuning tuning = {}) : board(tuning) {}

    Board board;
    int currentScore = 0;
    int topScore = 0;
    std::vector<Piece> select;  // the waiting pieces; three new ones once it is empty

    // New start rows and three pieces for the score held now.
    void start(eng::Random& random);
    // Places select[index] with its lower-left corner on (x, row) and plays the turn; the best score rises
    // as soon as it is beaten. Returns nothing when the index is wrong or the piece does not fit.
    std::optional<TurnReport> play(size_t index, int x, int row, eng::Random& random);
    // Game over: the best score is kept and the stored current score becomes 0.
    StoredScores gameOver();
    // Restart: the score is reset before the new board and pieces are drawn, so they follow score 0.
    void restart(eng::Random& random);
};

}  // namespace colourblock
