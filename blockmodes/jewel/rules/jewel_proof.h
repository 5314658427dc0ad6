#pragma once
// Proof that a jewel level can be won: a seed for the engine's random source and the placements that,
// dealt by the mode's own piece generator from that seed, free every jewel. The level search finds one
// by a beam search over placements; the replay checks one. The nine-grid catalogue must be loaded.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hub/rules/block_stage.h"

namespace jewel {

struct ProofMove {
    int slot = 0;  // tray seat 0..2
    BlockCell landing;
    friend bool operator==(const ProofMove&, const ProofMove&) = default;
};

struct LevelProof {
    uint64_t seed = 0;
    std::vector<ProofMove> moves;
};

// Three characters a move: the seat digit, then row and column as letters from 'a' (= -2).
std::string encodeMoves(const std::vector<ProofMove>& moves);
std::optional<std::vector<ProofMove>> decodeMoves(const std::string& text);

struct ReplayResult {
    bool won = false;     // every jewel freed by the last move
    int movesPlayed = 0;  // moves that landed before the first one that did not
    std::string fault;    // why it was not won
};
// Plays the moves on the start board, dealing a tray whenever the seats are empty.
ReplayResult replayProof(const BlockStage& content, const LevelProof& proof);

class JewelGame;
// The placement the search ranks first from this state (its tray as dealt); nothing when none fits.
std::optional<ProofMove> bestMove(const JewelGame& game);

// A winning proof with at most maxMoves placements, or nothing. `beamWidth` states are kept per move.
std::optional<LevelProof> searchProof(const BlockStage& content, uint64_t seed, int beamWidth, int maxMoves);

}  // namespace jewel
