/*
 * Resolves a requested number to a playable level, then to a file and an entry, and finally to the
 * file's text. Each stage passes on either a place or a refusal, and loading stops at the first
 * refusal.
 */
#include "framework/kit/rules/level_catalogue.h"

#include <algorithm>

#include "engine/core/log.h"

namespace kit {

namespace {

void replaceAll(std::string& text, const std::string& key, const std::string& value) {
    // The search resumes after the inserted value, so a value containing the key cannot loop
    // forever.
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

}  // namespace

LevelLookup LevelCatalogue::locate(long long number) const {
    LevelLookup lookup;
    long long level = number;
    if (level > count) {
        switch (past) {
            case PastTheEnd::ClampToLast:
                eng::logWarn(game, " level ", number, " is past the last level; playing level ", count);
                level = count;
                break;
            case PastTheEnd::WrapToFirst:
                // No modulo here: with 300 levels, both 301 and 305 become level 1.
                level = 1;
                break;
            case PastTheEnd::Refuse:
                lookup.refusal = eng::cat("level ", number, " is past the last level ", count);
                return lookup;
        }
    }
    if (level < 1) {
        if (past != PastTheEnd::ClampToLast) {
            lookup.refusal = eng::cat("level ", number, " does not exist");
            return lookup;
        }
        level = 1;
    }
    // The level now fits an int, being either 1 or at most count, so the cast loses nothing.
    lookup.place = placeOf(static_cast<int>(level));
    return lookup;
}

LevelPlace LevelCatalogue::placeOf(int level) const {
    const int per = std::max(1, perFile);
    // Levels count from 1 and entries from 0: with 10 per file, level 23 gives first 21, last 30
    // and entry 2.
    const int first = (level - 1) / per * per + 1;
    LevelPlace place{level, filePattern, (level - 1) % per};
    replaceAll(place.file, "{first}", std::to_string(first));
    replaceAll(place.file, "{last}", std::to_string(first + per - 1));
    replaceAll(place.file, "{level}", std::to_string(level));
    return place;
}

LevelText LevelCatalogue::load(
    long long number, const std::function<std::optional<std::string>(const std::string&)>& read) const {
    LevelText result;
    LevelLookup lookup = locate(number);
    if (!lookup) {
        result.refusal = std::move(lookup.refusal);
        return result;
    }
    std::optional<std::string> text = read ? read(lookup.place->file) : std::nullopt;
    if (!text) {
        result.refusal = eng::cat("level ", lookup.place->level, ": ", lookup.place->file, " is missing");
        return result;
    }
    // Set only once the text is there, because the result tests true by its place.
    result.place = std::move(lookup.place);
    result.text = std::move(*text);
    return result;
}

int LevelCatalogue::unlockedThrough(long long won) const {
    // Clamped before narrowing: with 300 levels, -5 won gives 1 and 400 won gives 301.
    return static_cast<int>(std::clamp<long long>(won, 0, count)) + 1;
}

// Thresholds may come in any order; a score of 200 against 100 and 200 earns one star.
int starsFor(long long score, std::span<const int> thresholds) {
    return static_cast<int>(
        std::count_if(thresholds.begin(), thresholds.end(), [score](int need) { return score > need; }));
}

}  // namespace kit
