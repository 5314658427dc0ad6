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

}  // namespace eng
