/*
 * Searches for, replays and encodes winning move lists of a jewel level. The search and the replay
 * both start a JewelGame on the board and deal through dealIfEmpty from a source made from the
 * proof's seed, so the same moves meet the same pieces. searchProof keeps a limited set of states
 * per move, ranked by evaluate, while bestMove uses that ranking for a single move. Dealing goes
 * through the engine's shared random source, which is swapped out and put back around each deal.
 */
#include "blockmodes/jewel/rules/jewel_proof.h"

#include <algorithm>
#include <limits>

#include "blockmodes/jewel/rules/jewel_game.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "hub/rules/block_check.h"

namespace jewel {

namespace {

constexpr float kNoStarPieces = 1.0f;  // a full star bar: the proof deals no star pieces
constexpr int kCoordBase = -2;

// Deals from the state's own random source when the seats are empty.
void dealIfEmpty(JewelGame& game, eng::Random& source) {
    if (game.trayPieces() > 0) return;
    eng::Random& shared = eng::random();
    const eng::Random saved = shared;
    shared = source;
    game.dealTray(kNoStarPieces);
    source = shared;
    shared = saved;
}

// Empty cells of every line crossing a cell; a hole in the line makes it unreachable.
struct LineNeeds {
    // Rows are at 0-8, columns at 9-17 and 3x3 boxes at 18-26. Cell (4, 7) counts in row 4, column
    // 16 and box 18 + 3 + 2 = 23.
    std::array<int, 27> missing{};
};

LineNeeds lineNeeds(const BlockStage& stage) {
    LineNeeds needs;
    needs.missing.fill(0);
    for (int n = 0; n < kSide; ++n) {
        for (int m = 0; m < kSide; ++m) {
            const int code = stage.at(n, m);
            int add = 0;
            if (code == BlockCode::Empty)
                add = 1;
            else if (!blockCodeFilled(code))
                add = 100;
            if (add == 0) continue;
            needs.missing[static_cast<size_t>(n)] += add;
            needs.missing[static_cast<size_t>(9 + m)] += add;
            needs.missing[static_cast<size_t>(18 + (n / 3) * 3 + m / 3)] += add;
        }
    }
    return needs;
}

int cellNeed(const LineNeeds& needs, int n, int m) {
    return std::min({needs.missing[static_cast<size_t>(n)], needs.missing[static_cast<size_t>(9 + m)],
                     needs.missing[static_cast<size_t>(18 + (n / 3) * 3 + m / 3)]});
}

// Higher is closer to a win.
long long evaluate(const JewelGame& game, int initialIce) {
    const BlockStage& stage = game.stage();
    const JewelBoard& board = game.board();
    long long value = static_cast<long long>(game.jewelsFreed()) * 100000;
    value += static_cast<long long>(initialIce - board.iceCount()) * 12000;
    const LineNeeds needs = lineNeeds(stage);
    for (const JewelPiece& jewel : jewelsOn(stage)) {
        int best = std::numeric_limits<int>::max();
        int iceNeed = 0;
        for (int i = 0; i < jewel.size; ++i) {
            for (int j = 0; j < jewel.size; ++j) {
                const int need = cellNeed(needs, jewel.topLeft.n + i, jewel.topLeft.m + j);
                // One full line through a jewel is what counts here, so its best cell decides, but
                // ice is needed cell by cell and is summed. An iced 1x1 jewel whose nearest line
                // lacks 3 cells costs 3 * 700 + 3 * 300 = 3000.
                best = std::min(best, need);
                if (board.iced(jewel.topLeft.n + i, jewel.topLeft.m + j)) iceNeed += need;
            }
        }
        value -= static_cast<long long>(best) * 700 + static_cast<long long>(iceNeed) * 300;
    }
    int empty = 0;
    for (int n = 0; n < kSide; ++n)
        for (int m = 0; m < kSide; ++m)
            if (stage.at(n, m) == BlockCode::Empty) ++empty;
    value += empty * 40;
    return value;
}

// Each state owns its random source, so the deals of one branch do not depend on how many others
// were explored.
struct SearchState {
    JewelGame game;
    eng::Random source;
    std::vector<ProofMove> moves;
};

// Holds the index of its parent in the beam and not a copy of the parent's source and moves; those
// are copied only for the candidates that are kept.
struct Candidate {
    size_t parent = 0;
    ProofMove move;
    long long value = 0;
    JewelGame game;
};

}  // namespace

// Tries every seat and landing on a copy of the game. A win gets the highest possible value, and
// on a tie the first placement found stays, so the answer is the same for the same state.
std::optional<ProofMove> bestMove(const JewelGame& game) {
    std::optional<ProofMove> best;
    long long bestValue = std::numeric_limits<long long>::min();
    const int initialIce = game.board().iceCount();
    for (int slot = 0; slot < classic::kTraySeats; ++slot) {
        const auto& piece = game.slot(slot);
        if (!piece || !piece->shape) continue;
        for (const BlockCell& origin : Q5_BLOCK_Check::getCanSetNum(*piece->shape, game.stage())) {
            JewelGame next = game;
            if (!next.place(slot, origin)) continue;
            const long long value =
                next.allFreed() ? std::numeric_limits<long long>::max() : evaluate(next, initialIce);
            if (!best || value > bestValue) {
                best = ProofMove{slot, origin};
                bestValue = value;
            }
        }
    }
    return best;
}

std::string encodeMoves(const std::vector<ProofMove>& moves) {
    std::string text;
    text.reserve(moves.size() * 3);
    for (const ProofMove& move : moves) {
        // Seat 1 landing at (0, 5) becomes "1ch": the letters start at -2, so 0 is 'c' and 5 is
        // 'h'.
        text += static_cast<char>('0' + move.slot);
        text += static_cast<char>('a' + move.landing.n - kCoordBase);
        text += static_cast<char>('a' + move.landing.m - kCoordBase);
    }
    return text;
}

// The inverse of encodeMoves. One bad character or a length that is no multiple of three refuses
// the whole text; an empty text gives an empty list. Only ranges are checked here, and whether a
// move fits is left to replayProof.
std::optional<std::vector<ProofMove>> decodeMoves(const std::string& text) {
    if (text.size() % 3 != 0) return std::nullopt;
    std::vector<ProofMove> moves;
    for (size_t k = 0; k < text.size(); k += 3) {
        const int slot = text[k] - '0';
        const int n = text[k + 1] - 'a' + kCoordBase;
        const int m = text[k + 2] - 'a' + kCoordBase;
        if (slot < 0 || slot >= classic::kTraySeats || n < kCoordBase || n >= kSide || m < kCoordBase ||
            m >= kSide)
            return std::nullopt;
        moves.push_back({slot, {n, m}});
    }
    return moves;
}

// Stops at the first move that breaks a rule and says which in `fault`. Moves left over after the
// last jewel also fail, so a valid proof ends exactly on the winning move.
ReplayResult replayProof(const BlockStage& content, const LevelProof& proof) {
    ReplayResult result;
    JewelGame game;
    game.start(content);
    eng::Random source(proof.seed);
    for (const ProofMove& move : proof.moves) {
        if (game.allFreed()) {
            result.fault = "moves left after the last jewel";
            return result;
        }
        dealIfEmpty(game, source);
        if (!game.place(move.slot, move.landing)) {
            result.fault = eng::cat("move ", result.movesPlayed + 1, " does not fit");
            return result;
        }
        ++result.movesPlayed;
        game.refreshFits();
        // An empty tray is no loss, because the next pass deals a new one.
        if (!game.allFreed() && game.trayPieces() > 0 && game.verdict() == classic::TrayVerdict::GameOver) {
            result.fault = eng::cat("no piece fits after move ", result.movesPlayed);
            return result;
        }
    }
    result.won = game.allFreed();
    if (!result.won) result.fault = eng::cat(game.jewelsFreed(), " of ", game.jewelsTotal(), " jewels freed");
    return result;
}

std::optional<LevelProof> searchProof(const BlockStage& content, uint64_t seed, int beamWidth, int maxMoves) {
    std::vector<SearchState> beam(1);
    beam[0].game.start(content);
    beam[0].source = eng::Random(seed);
    if (beam[0].game.allFreed()) return LevelProof{seed, {}};
    const int initialIce = beam[0].game.board().iceCount();
    const size_t width = static_cast<size_t>(std::max(1, beamWidth));
    std::vector<Candidate> candidates;
    for (int step = 0; step < maxMoves && !beam.empty(); ++step) {
        candidates.clear();
        for (size_t s = 0; s < beam.size(); ++s) {
            // A reference, so that the deal and the advanced source stay in the beam and each
            // child made from this state inherits them.
            SearchState& state = beam[s];
            dealIfEmpty(state.game, state.source);
            for (int slot = 0; slot < classic::kTraySeats; ++slot) {
                const auto& piece = state.game.slot(slot);
                if (!piece || !piece->shape) continue;
                for (const BlockCell& origin :
                     Q5_BLOCK_Check::getCanSetNum(*piece->shape, state.game.stage())) {
                    Candidate next{s, {slot, origin}, 0, state.game};
                    if (!next.game.place(slot, origin)) continue;
                    // All states in the beam have the same number of moves, so the first win found
                    // is returned at once; later steps could only give longer proofs.
                    if (next.game.allFreed()) {
                        LevelProof proof{seed, state.moves};
                        proof.moves.push_back(next.move);
                        return proof;
                    }
                    next.game.refreshFits();
                    // A state whose tray is stuck is lost unless its seats are empty (a new deal follows).
                    if (next.game.trayPieces() > 0 && next.game.verdict() == classic::TrayVerdict::GameOver)
                        continue;
                    next.value = evaluate(next.game, initialIce);
                    candidates.push_back(std::move(next));
                }
            }
        }
        // Stable, so equal values keep the order they were found in and a seed gives the same
        // proof on each run.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return a.value > b.value; });
        std::vector<SearchState> nextBeam;
        for (Candidate& candidate : candidates) {
            if (nextBeam.size() >= width) break;
            // States with the same board and number of tray pieces count as one, even if the
            // pieces differ. The sort puts the best first, so that is the one kept, and the beam
            // is not filled with the same position reached in another order.
            const bool duplicate =
                std::any_of(nextBeam.begin(), nextBeam.end(), [&](const SearchState& kept) {
                    return kept.game.stage() == candidate.game.stage() &&
                           kept.game.trayPieces() == candidate.game.trayPieces();
                });
            if (duplicate) continue;
            // The game is moved, but source and moves are copied because several candidates can
            // share one parent.
            SearchState next{std::move(candidate.game), beam[candidate.parent].source,
                             beam[candidate.parent].moves};
            next.moves.push_back(candidate.move);
            nextBeam.push_back(std::move(next));
        }
        beam = std::move(nextBeam);
    }
    return std::nullopt;
}

}  // namespace jewel
