#pragma once
// Where a game's numbered levels live: the file of a level and its entry in that file, what a number past
// either end becomes (the last level, the first one, or a refusal), which levels the stored progress
// unlocks, and the stars a score earns. Pure: reading the file is the caller's (it hands its reader to
// `load`), so one refusal comes back as text and the game writes the one log line that also says what it
// does next.
//
//   const kit::LevelCatalogue levels{.game = "picture puzzle", .count = 300,
//                                    .filePattern = "Q5_BPuzzle/config/level{level}",
//                                    .past = kit::PastTheEnd::WrapToFirst};
//   kit::LevelText text = levels.load(number, [](const std::string& path) { return readText(path); });
//   if (!text) return refuseLevel(text.refusal);
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace kit {

// What a number past the last level becomes. Numbers below 1 become level 1 when clamping and are refused
// otherwise.
enum class PastTheEnd { ClampToLast, WrapToFirst, Refuse };

struct LevelPlace {
    int level = 0;     // the level that is played (after clamping or wrapping)
    std::string file;  // the path of its file
    int entry = 0;     // its index in that file
};

// A lookup: the place, or why the number cannot be played.
struct LevelLookup {
    std::optional<LevelPlace> place;
    std::string refusal;
    explicit operator bool() const { return place.has_value(); }
};

// A lookup with the text of the level's file.
struct LevelText {
    std::optional<LevelPlace> place;
    std::string text;
    std::string refusal;
    explicit operator bool() const { return place.has_value(); }
};

struct LevelCatalogue {
    std::string game{};  // for the clamp notice
    int count = 1;     // the last level
    int perFile = 1;   // levels to a file, in order
    // The file's path: "{first}" and "{last}" become the numbers of the file's first and last level,
    // "{level}" the level's own.
    std::string filePattern{};
    PastTheEnd past = PastTheEnd::Refuse;

    // The file and entry of a level in range (no end handling).
    LevelPlace placeOf(int level) const;
    // The place of a number. A clamp to the last level logs one line; a refusal is returned, not logged.
    LevelLookup locate(long long number) const;
    // The place and the text of its file, read by `read` (nullopt: the file is missing).
    LevelText load(long long number,
                   const std::function<std::optional<std::string>(const std::string&)>& read) const;

    // The highest playable level after `won` levels were won: the first one not yet won (count + 1 once
    // every level is won), whatever a damaged count says.
    int unlockedThrough(long long won) const;
    bool unlocked(int level, long long won) const {
        return level >= 1 && level <= count && level <= unlockedThrough(won);
    }
};

// The stars a score earns: one for every threshold it is strictly above.
int starsFor(long long score, std::span<const int> thresholds);

}  // namespace kit
