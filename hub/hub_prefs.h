#pragma once
// Raw preference strings for the hub's records and the coin key: no game prefix, no key index, no change
// event. An empty or missing value reads as empty text.
#include <string>
#include <string_view>

namespace hub_prefs {
std::string getString(std::string_view key);
void setString(std::string_view key, std::string_view value);
// The stored integer of an old version's key (0 when absent or not an integer).
int getInt(std::string_view key);
}  // namespace hub_prefs
