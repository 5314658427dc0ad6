#pragma once
// The four variants of the classic 10x10 mode and the storage keys each one keeps its progress under.
#include <optional>
#include <string>
#include <string_view>

enum class ClassicVariant { Normal = 1, Difficult = 2, Time = 3, Bomb = 4 };

// The per-variant record keys and names chosen by the hub's entry button.
struct ClassicVariantKeys {
    ClassicVariant variant = ClassicVariant::Normal;
    std::string bestScore;    // best score, decimal text
    std::string gameArchive;  // saved running game, "" when none
    std::string goalStar;     // star bar record [cycle, stars]
    std::string magnetTime;   // Unix seconds of the last magnet use
    std::string dotLevel;     // analytics game counter
    std::string gameGuide;    // name of the tutorial-done flag in the bool record
    std::string dotName;      // analytics mode name
    bool scoreCheck = true;   // the generator unlocks shapes by score
};

// "normal", "difficult", "timeMode" or "bomb"; nothing for any other name.
std::optional<ClassicVariantKeys> classicVariantKeys(std::string_view entryName);
