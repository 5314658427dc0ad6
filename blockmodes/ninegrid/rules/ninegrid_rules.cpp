/*
 * Fixes the board to 9x9 and the variant to Normal, then hands piece loading, saved-game parsing
 * and award calculation to the shared classic rules.
 */
#include "blockmodes/ninegrid/rules/ninegrid_rules.h"

#include "blockmodes/classic/rules/classic_scoring.h"
#include "hub/rules/block_check.h"

namespace ninegrid {

classic::ClassicGame newGame() {
    return classic::ClassicGame(ClassicVariant::Normal, kRows, kCols);
}

bool loadCatalogue(std::string_view json) {
    return Q5_BLOCK_Check::initBlockItem(json, true);
}

std::optional<classic::GameArchive> parseArchive(std::string_view text) {
    return classic::GameArchive::parse(
        text, ClassicVariant::Normal, [](int id) { return Q5_BLOCK_Check::getBlockById(id); }, kRows, kCols);
}

int gameOverAward(int score) {
    return classic::gameOverAward(score);
}

bool isNewBest(int score, int storedBest) {
    // Strictly greater: with 1200 stored, another 1200 is no record and 1201 is.
    return score > storedBest;
}

}  // namespace ninegrid
