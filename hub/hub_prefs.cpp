/*
 * Reads and writes text and whole numbers directly in the engine's preferences, testing hasKey
 * first so that an absent key reads as empty text or 0.
 */
#include "hub/hub_prefs.h"

#include "engine/prefs/preferences.h"

namespace hub_prefs {

std::string getString(std::string_view key) {
    auto& prefs = eng::preferences();
    if (!prefs.hasKey(key)) return {};
    return prefs.getString(key);
}

void setString(std::string_view key, std::string_view value) {
    eng::preferences().setString(key, value);
}

int getInt(std::string_view key) {
    auto& prefs = eng::preferences();
    if (!prefs.hasKey(key)) return 0;
    return prefs.getInt(key, 0);
}

}  // namespace hub_prefs
