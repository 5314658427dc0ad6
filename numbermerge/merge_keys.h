#pragma once
// Every storage key of the number-merge module. All are stored without the game prefix (the store's prefix
// switch off); lists and grids are JSON text read and written whole.
namespace merge_keys {

inline constexpr const char* FirstSign = "Q5_3_2048_3_FirstSign";  // bool, true: first-run defaults due
inline constexpr const char* GuideSign = "Q5_3_2048_3_firstsign";  // bool, true: tutorial not yet shown
inline constexpr const char* AgainGame = "Q5_3_2048_3_AgainGame";  // bool, false: next start is fresh
inline constexpr const char* MapInfo = "Q5_3_2048_3_MapInfo";      // int[8][5]
inline constexpr const char* MapHaveCoin = "Q5_3_2048_3_MapHveCoinInfo";             // bool[8][5]
inline constexpr const char* GameScore = "Q5_3_2048_3_GameScoreNum";                 // int
inline constexpr const char* MainTypeNum = "Q5_3_2048_3_MainTypeNum";                // int, 2
inline constexpr const char* SecondTypeNum = "Q5_3_2048_3_SecondTypeNum";            // int, 2
inline constexpr const char* FirePieceNumArr = "Q5_3_2048_3_FirePieceNumArr";        // int list, [2]
inline constexpr const char* RecordNum = "Q5_3_2048_3_RecordNum";                    // int, best score
inline constexpr const char* AlreadyShowRecord = "Q5_3_2048_3_isAreadlyShowRecord";  // bool
inline constexpr const char* StartNum = "Q5_3_2048_3_startNum";                      // int, 2
inline constexpr const char* UnlockChooseNum = "Q5_3_2048_3_UnclokChooseNumLayer";   // int, 0 or 1
inline constexpr const char* CompoundNumArr = "Q5_3_2048_3_CompoundomNumArr";        // int list of big tiles
inline constexpr const char* Level = "Q5_3_2048_3_Level";                            // int, 1: game counter
inline constexpr const char* ChangeCardNum = "Q5_3_2048_3_changCardNum";             // int, swap cards held
inline constexpr const char* HammerTool = "Q5_3_2048_HammerTool";                    // int, hammers held
inline constexpr const char* ChangeTool = "Q5_3_2048_ChangeTool";                    // int, swap props held
inline constexpr const char* FirstUseHammer = "Q5_3_2048_3_FristUseHammer";          // bool, hint due
inline constexpr const char* FirstUseChange = "Q5_3_2048_3_FristUseChange";          // bool, hint due
inline constexpr const char* Have2048 = "have2048";                                  // task counters
inline constexpr const char* Have4096 = "have4096";
inline constexpr const char* UseToolNum = "useToolNum";
inline constexpr const char* CostCoinNum = "costCoinNum";
inline constexpr const char* CreateRecordNum = "createRecordNum";
inline constexpr const char* GameOverAllNum = "gameOverAllNum";
inline constexpr const char* Gold = "Key_Gold";
inline constexpr const char* Sound = "Key_Sound";
inline constexpr const char* Vibrate = "Key_Vibrate";

}  // namespace merge_keys
