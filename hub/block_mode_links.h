#pragma once
// State of the block modes that the hub reads and writes, kept here because the modes build on the hub.
// A mode's state class reads and writes these same values (or fills the hooks) so both sides agree.
#include <functional>
#include <string>

// The classic and nine-grid modes' pause flags and the classic mode's entry points the hub calls.
struct Q5_BLOCK_ModeLinks {
    static inline bool classicPause = false;  // the classic mode's isPause
    static inline bool sudokuPause = false;   // the nine-grid mode's isPause
    // The pause reason block dialogs and pages hold on the modal stack (eng::ModalStack): classicPause
    // stays set while any of them holds it.
    static constexpr const char* kClassicPauseReason = "classic";
    // The classic mode's variant switch ("normal", "difficult", "timeMode", "bomb"); empty: not linked.
    static inline std::function<void(const std::string& variant)> initClassicGame;
    // The classic mode's prop prices.
    static inline std::function<void()> initClassic;
    // Marks the classic tutorial done in the classic mode's boolean record.
    static inline std::function<void()> setClassicGuideDone;
    // The app's language holder of the classic mode; empty: the hub's own copy serves.
    static inline std::function<void()> checkInitClassicLanguage;
};

// The jewel-target mode's challenge state, shared with the calendar.
// The level to play, and the jewels collected and needed in the last challenge level played.
struct Q5_BLOCK_ChallengeResult {
    int level = 0;
    int cur = 0;
    int total = 0;
};

struct Q5_BLOCK_TargetChallenge {
    using Result = Q5_BLOCK_ChallengeResult;
    static inline bool ChallengeMode = false;
    static inline int curChallDay = 0;
    // The month ("year-month") of curChallDay, so a win after the month changed pays nothing.
    static inline std::string curChallMonth;
    static inline Result TargetChallenge;
};
