/*
 * Maps the name of a hub entry to the record keys and settings of its variant, so that each
 * variant keeps its own scores, saved game and magnet time.
 */
#include "blockmodes/classic/rules/classic_variant.h"

#include "engine/core/log.h"

namespace {

// The infix goes into every record key, as in KAVU_bomb_best_score, so changing one leaves
// progress saved under the old key unread. The guide name is passed whole instead, which lets
// three variants share one tutorial flag.
ClassicVariantKeys keysWith(ClassicVariant variant, std::string_view infix, std::string_view guide,
                            std::string_view dotName, bool scoreCheck) {
    const std::string prefix = eng::cat("KAVU_", infix);
    return ClassicVariantKeys{
        .variant = variant,
        .bestScore = prefix + "best_score",
        .gameArchive = prefix + "game_archive_new",
        .goalStar = prefix + "goal_star",
        .magnetTime = prefix + "magnet_time",
        .dotLevel = prefix + "dot_level",
        .gameGuide = std::string(guide),
        .dotName = std::string(dotName),
        .scoreCheck = scoreCheck,
    };
}

}  // namespace

// Names match exactly, including case: "time" or "Bomb" gives nothing, so the result must be
// checked before use.
std::optional<ClassicVariantKeys> classicVariantKeys(std::string_view entryName) {
    if (entryName == "normal") return keysWith(ClassicVariant::Normal, "", "KAVU_game_guide", "1010", true);
    if (entryName == "difficult")
        return keysWith(ClassicVariant::Difficult, "difficult_", "KAVU_game_guide", "1010_kunnan", false);
    if (entryName == "timeMode")
        return keysWith(ClassicVariant::Time, "time_", "KAVU_game_guide", "1010_time", true);
    if (entryName == "bomb")
        return keysWith(ClassicVariant::Bomb, "bomb_", "KAVU_bomb_game_guide", "1010_bomb", true);
    return std::nullopt;
}
