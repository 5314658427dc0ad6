#pragma once
// The block modes' records: raw preference strings (the block games' facade) under keys used exactly as
// written (no game prefix, no key index, no storage events), each record read whole and written whole.
#include <string>
#include <string_view>

namespace block_store {

// An empty or missing value reads as the fallback.
std::string getString(std::string_view key, std::string_view fallback = {});
void setString(std::string_view key, std::string_view value);
// Decimal text; text that is not a whole number reads as the fallback with one log line.
long long getInteger(std::string_view key, long long fallback);
// A stored count (a level, a score) kept within [low, high]: a damaged or hand-edited record past that is
// clamped with one log line, so nothing computed from it can overflow or play a level that does not exist.
int getBounded(std::string_view key, int fallback, int low, int high);

}  // namespace block_store
