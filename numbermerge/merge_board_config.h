#pragma once
// The board game's process-wide settings: constants read by every part of the board and the run-time values
// that outlive a scene reload (the new-best flag, the menu flag, the last tapped piece).
#include <array>
#include <functional>

#include "numbermerge/rules/geometry.h"

class Q5_3_2048_3_Config {
  public:
    static constexpr int row = merge::kRows;
    static constexpr int col = merge::kCols;
    static inline int judgeRow = merge::kJudgeRows;
    static constexpr int inter = merge::BoardGeometry::kInter;
    static constexpr int upDownInter = merge::BoardGeometry::kUpDownInter;
    static inline merge::Vec bgPanlSize{570, 765};
    static inline merge::BoardGeometry geometry{};
    static constexpr int PieceMoveSpeed = 2700;
    static constexpr int cleanMoveSpeed = 400;
    static constexpr int maxChoosePieceNum = 128;
    static constexpr std::array<int, 2> toolPriceArr{150, 250};
    static inline std::array<bool, 2> toolStateArr{true, true};
    static inline int scaleNum = 1;
    static constexpr int scoreNumChangeCoin = 500;
    static constexpr int awardNumLine = 1024;
    static constexpr int addCoinPieceNum = 30;
    static constexpr int showHuangGuangNumr = 512;
    static constexpr int tipTouchTimeNumr = 5;
    static inline bool showRecord = true;
    static inline bool isToghterGame = false;
    static inline bool useTool = false;
    static inline merge::CellPos chooseIndex{0, 0};
    static inline std::function<void()> _toolUseEvent;

    static merge::Vec pieceSize() { return geometry.pieceSize(); }
    // At every start of the board scene, once bgPanlSize holds the measured panel.
    static void initInfo(std::function<void()> toolUseEvent);
};
