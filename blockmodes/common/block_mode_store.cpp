/*
 * Reads and writes preference strings and turns stored decimal text into numbers, with damaged
 * text falling back instead of failing.
 */
#include "blockmodes/common/block_mode_store.h"

#include <charconv>

#include "engine/core/checked_number.h"
#include "engine/core/log.h"
#include "framework/kovi_tool.h"

namespace block_store {

std::string getString(std::string_view key, std::string_view fallback) {
    return Kovi_Tool::GetString(std::string(key), std::string(fallback));
}

void setString(std::string_view key, std::string_view value) {
    Kovi_Tool::SetString(std::string(key), std::string(value));
}

long long getInteger(std::string_view key, long long fallback) {
    const std::string text = getString(key);
    if (text.empty()) return fallback;
    long long value = 0;
    // from_chars takes no leading space or plus sign and stops at the first character that is no
    // digit, so "12abc" leaves end short of the text and is refused, as is a value too large for
    // long long.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        eng::logWarn("block record \"", key, "\" is not a whole number; using ", fallback);
        return fallback;
    }
    return value;
}

int getBounded(std::string_view key, int fallback, int low, int high) {
    // The fallback goes through the same clamp as a stored value.
    return eng::clampedToRange<int>(static_cast<double>(getInteger(key, fallback)), low, high,
                                    eng::cat("block record \"", key, "\""));
}

}  // namespace block_store
