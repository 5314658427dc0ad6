#pragma once
// The one conversion of a number read from data (templates, catalogues, sheets, saved values) to an
// integer. A plain cast of a double past the integer's range is undefined behaviour, so every such number
// passes through here: fractions are cut toward zero, values past the range are clamped to it with a log
// line naming `what`, and NaN (or a value that is no number at all) is refused.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/log.h"

namespace eng {

template <std::integral T>
std::optional<T> checkedInteger(double value, std::string_view what) {
    using Limits = std::numeric_limits<T>;
    // Both bounds are powers of two (or zero), hence exact doubles; `high` itself is one past the range.
    constexpr double low = static_cast<double>(Limits::min());
    constexpr double high = static_cast<double>(Limits::max() / 2 + 1) * 2.0;
    if (std::isnan(value)) {
        logWarn(what, ": not a number; ignored");
        return std::nullopt;
    }
    if (value < low) {
        logWarn(what, ": ", value, " is below ", +Limits::min(), "; clamped");
        return Limits::min();
    }
    if (value >= high) {
        logWarn(what, ": ", value, " is above ", +Limits::max(), "; clamped");
        return Limits::max();
    }
    return static_cast<T>(value);
}

template <std::integral T, class J>
std::optional<T> checkedInteger(const J& value, std::string_view what) {
    using Limits = std::numeric_limits<T>;
    if (value.is_number_unsigned()) {
        const auto number = value.template get<std::uint64_t>();
        if (std::in_range<T>(number)) return static_cast<T>(number);
        logWarn(what, ": ", number, " is above ", +Limits::max(), "; clamped");
        return Limits::max();
    }
    if (value.is_number_integer()) {
        const auto number = value.template get<std::int64_t>();
        if (std::in_range<T>(number)) return static_cast<T>(number);
        logWarn(what, ": ", number, " is out of range; clamped");
        return number < 0 ? Limits::min() : Limits::max();
    }
    if (value.is_number_float()) return checkedInteger<T>(value.template get<double>(), what);
    return std::nullopt;
}

// A size, width, radius or count read from data, kept within [low, high]: past those, drawing runs out of
// memory, loops for minutes or overflows a pixel count. A value outside logs one line naming `what`; NaN
// reads as `low`.
template <class T>
T clampedToRange(double value, T low, T high, std::string_view what) {
    static_assert(std::is_arithmetic_v<T>, "clampedToRange keeps numbers");
    if (std::isnan(value)) {
        logWarn(what, ": not a number; ", +low, " used");
        return low;
    }
    if (value < static_cast<double>(low) || value > static_cast<double>(high)) {
        const T kept = value < static_cast<double>(low) ? low : high;
        logWarn(what, ": ", value, " is outside ", +low, "..", +high, "; ", +kept, " used");
        return kept;
    }
    return static_cast<T>(value);
}

// The value with the fraction cut toward zero, saturated at T's range (NaN gives 0), for the places that
// turn computed floats into pixels: a plain cast of a value past the range is undefined behaviour.
template <std::integral T = int>
T truncatedInteger(double value) {
    using Limits = std::numeric_limits<T>;
    constexpr double low = static_cast<double>(Limits::min());
    constexpr double high = static_cast<double>(Limits::max() / 2 + 1) * 2.0;
    if (std::isnan(value)) return 0;
    if (value < low) return Limits::min();
    if (value >= high) return Limits::max();
    return static_cast<T>(value);
}

// The same for the nearest integer.
template <std::integral T = int>
T roundedInteger(double value) {
    return truncatedInteger<T>(std::round(value));
}

}  // namespace eng
