#pragma once
// The board rules and piece generator of the tray block modes (classic 10x10, nine-grid and jewel-target
// 9x9). Static state only: the catalogue the running mode loaded, its mode, and the unlock switch.
// Every operation takes the mode's board and leaves it unchanged. Main thread only.
#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "hub/rules/block_item.h"
#include "hub/rules/block_stage.h"

class Q5_BLOCK_Check {
  public:
    using blockItem = BlockItem;

    Q5_BLOCK_Check() = delete;

    // The loaded catalogue, in file order; its first shape is the single cell. Shapes handed out by the
    // operations below point into it and stay valid until the next initBlockItem.
    static std::vector<blockItem> typeBlockList;
    // The loaded catalogue is a nine-grid one: full 3x3 boxes count as lines.
    static bool isSudoku;
    // The generator offers only shapes whose unlock score the score has reached.
    static bool scoreCheck;

    static constexpr std::array<BlockCell, 9> sudukuCheckPoint{
        {{0, 0}, {0, 3}, {0, 6}, {3, 0}, {3, 3}, {3, 6}, {6, 0}, {6, 3}, {6, 6}}};
    // By shape type (index = type - 1).
    static constexpr std::array<int, 15> normalUnlockScore{200, 0,   0,   0,   120, 0,   300, 0,
                                                           400, 500, 700, 900, 900, 800, 750};
    static constexpr std::array<int, 15> normalWeight{40,  80, 70, 100, 100, 80, 100, 80,
                                                      100, 80, 80, 100, 100, 80, 100};
    static constexpr std::array<int, 19> sudokuUnlockScore{0, 0, 0, 140, 300, 60,  0,  0,   400, 0,
                                                           0, 0, 0, 700, 500, 110, 60, 500, 30};
    static constexpr std::array<int, 19> sudokuWeight{100, 100, 100, 100, 100, 100, 100, 80, 50, 50,
                                                      50,  50,  50,  50,  50,  100, 100, 50, 100};

    // Replaces the catalogue with the shapes of a piece file's text and sets isSudoku. A classic load drops
    // the nine-grid-only shapes. Shapes whose type has no table row are skipped; a text that is missing,
    // not JSON, or does not start with the single cell leaves the catalogue empty. Each failure logs a line.
    // Returns whether any shape was loaded.
    static bool initBlockItem(std::string_view json, bool sudoku);

    // The cells the shape covers with its matrix's top-left at nm (which may be negative), in matrix
    // order; nothing when a 1-cell lands off the board or on a cell that is not empty.
    static std::optional<BlockLine> checkBlockCanSetNM(const blockItem& block, BlockCell nm,
                                                       const BlockStage& stage);
    static bool checkBlockCanSet(const blockItem& block, const BlockStage& stage);
    // Every fitting origin with n <= H - h + 1 and m <= W - w + 1, row-major.
    static std::vector<BlockCell> getCanSetNum(const blockItem& block, const BlockStage& stage);
    // Whether any of the pieces fits anywhere; with rotations, any catalogue shape of a piece's type too.
    static bool checkAnyCanSet(std::span<const blockItem* const> pieces, const BlockStage& stage,
                               bool withRotations);

    // The lines that would be full with the shape set at nm. Covered cells count as filled whatever they
    // hold and off-board cells are ignored, so the board is never touched, even for an origin that does
    // not fit.
    static BlockLines checkClearNumAfterSet(const blockItem& block, BlockCell nm, const BlockStage& stage);
    static int countClearAfterSet(const blockItem& block, BlockCell nm, const BlockStage& stage);
    // Full lines: boxes (nine-grid only, corner order), then rows from the top, then columns from the left.
    static BlockLines getCanClearList(const BlockStage& stage);

    static int getStageEmptyNum(const BlockStage& stage);
    // For every filled cell, how many non-filled cells lie below it in its column; 0 elsewhere.
    static BlockStage getMoveObj(const BlockStage& stage);

    static const blockItem* getBlockById(int id);
    // The next catalogue shape of block's type after the one with block's id, wrapping round.
    static const blockItem* getSameTypeNext(const blockItem& block);
    static bool checkBothSame(const blockItem& first, const blockItem& second);
    // Direct neighbours on the board that are not empty.
    static int checkCubeRoundNum(int n, int m, const BlockStage& stage);
    // A random empty cell next to a non-empty one where one more block completes no line.
    static std::optional<BlockCell> getBombPlaceNM(const BlockStage& stage);
    static bool BlockEqual(int value) { return blockCodeFilled(value); }

    // One shape drawn with probability proportional to its weight; nothing for an empty list.
    static const blockItem* getRanByList(std::span<const blockItem* const> list);
    // The pieces for a new tray (see block_generator.cpp). Empty when no shape is unlocked or loaded.
    static std::vector<const blockItem*> getBasketList(int num, const BlockStage& stage, int score);
};
