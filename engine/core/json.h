#pragma once
// JSON helpers on nlohmann::json that never throw: bad text or a value of the wrong type logs one line and
// yields the caller's default. Every helper works for nlohmann::json and for nlohmann::ordered_json (records
// whose member order is part of their stored form).
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace eng {

template <class J>
concept JsonValue = std::same_as<J, nlohmann::json> || std::same_as<J, nlohmann::ordered_json>;

// Deepest nesting of arrays and objects any document may have. Copying, comparing and printing a parsed
// value recurse once per level, so deeper input would overflow the stack; it is refused when parsed.
inline constexpr int kMaxJsonDepth = 256;

// How deeply `text` nests arrays and objects (exact for valid JSON; stops counting past `limit`).
int jsonNestingDepth(std::string_view text, int limit = kMaxJsonDepth);

// Parses a whole document. `source` names where the text came from (file path, preference key, reply) so the
// warning on failure points at the culprit. Documents nested deeper than kMaxJsonDepth are refused.
template <JsonValue J = nlohmann::json>
std::optional<J> parseJson(std::string_view text, std::string_view source);

inline std::optional<nlohmann::ordered_json> parseOrderedJson(std::string_view text,
                                                              std::string_view source) {
    return parseJson<nlohmann::ordered_json>(text, source);
}

// Serialises without throwing: invalid UTF-8 inside strings becomes U+FFFD instead of an exception.
// indent < 0 gives the compact one-line form.
template <JsonValue J>
std::string dumpJson(const J& value, int indent = -1) {
    return value.dump(indent, ' ', false, J::error_handler_t::replace);
}

namespace json_detail {
template <class T>
struct IsVector : std::false_type {};
template <class V>
struct IsVector<std::vector<V>> : std::true_type {};

// Integers accept integral numbers that fit T, also when written as 3.0; anything else is a wrong type.
template <class T, JsonValue J>
std::optional<T> convert(const J& value) {
    if constexpr (std::same_as<T, bool>) {
        if (value.is_boolean()) return value.template get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (value.is_number_unsigned()) {
            auto v = value.template get<std::uint64_t>();
            if (v <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return static_cast<T>(v);
        } else if (value.is_number_integer()) {
            auto v = value.template get<std::int64_t>();
            if (std::in_range<T>(v)) return static_cast<T>(v);
        } else if (value.is_number_float()) {
            double v = value.template get<double>();
            // Both bounds are powers of two, hence exact doubles; `high` itself is one past T's range.
            constexpr double low = static_cast<double>(std::numeric_limits<T>::min());
            constexpr double high = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
            if (std::trunc(v) == v && v >= low && v < high) return static_cast<T>(v);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (value.is_number()) return value.template get<T>();
    } else if constexpr (std::same_as<T, std::string>) {
        if (value.is_string()) return value.template get_ref<const std::string&>();
    } else if constexpr (IsVector<T>::value) {
        // A list reads whole or not at all: one element of the wrong type makes the member a wrong type.
        if (!value.is_array()) return std::nullopt;
        T out;
        out.reserve(value.size());
        for (const J& element : value) {
            auto converted = convert<typename T::value_type>(element);
            if (!converted) return std::nullopt;
            out.push_back(*std::move(converted));
        }
        return out;
    } else {
        static_assert(std::same_as<T, J>,
                      "jsonGet reads bool, integers, floating point, std::string, vectors of them or J");
        return value;
    }
    return std::nullopt;
}
}  // namespace json_detail

// Reads object[key] as T. A missing key (or a null in place of the object) gives `fallback` quietly, since
// optional members are normal; a member of the wrong type, or a lookup in a non-object, warns as well.
template <class T, JsonValue J>
T jsonGet(const J& object, std::string_view key, T fallback) {
    if (!object.is_object()) {
        if (!object.is_null())
            logWarn("json: looked up \"", key, "\" in a ", object.type_name(), ", not an object");
        return fallback;
    }
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (auto converted = json_detail::convert<T>(*it)) return *std::move(converted);
    logWarn("json: member \"", key, "\" is ", it->type_name(), ", not the expected type; using the default");
    return fallback;
}

// The member object[key] itself, or nullptr when it is missing or `object` is no object (quietly: callers
// check the member's kind themselves and warn in their own words).
template <JsonValue J>
const J* jsonFind(const J& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// The member object[key] when it is an array; nullptr when it is missing (quietly) or of another kind (with a
// warning, as jsonGet gives).
template <JsonValue J>
const J* jsonArray(const J& object, std::string_view key) {
    const J* member = jsonFind(object, key);
    if (!member || member->is_array()) return member;
    logWarn("json: member \"", key, "\" is ", member->type_name(), ", not a list; ignored");
    return nullptr;
}

// Reads array[index] as T; an element past the end or of the wrong type warns and gives `fallback`.
template <class T, JsonValue J>
T jsonAt(const J& array, std::size_t index, T fallback) {
    if (!array.is_array() || index >= array.size()) {
        logWarn("json: no element ", index, " in a ", array.type_name());
        return fallback;
    }
    if (auto converted = json_detail::convert<T>(array[index])) return *std::move(converted);
    logWarn("json: element ", index, " is ", array[index].type_name(),
            ", not the expected type; using the default");
    return fallback;
}

// String literals as defaults read as std::string.
template <JsonValue J>
std::string jsonGet(const J& object, std::string_view key, const char* fallback) {
    return jsonGet<std::string>(object, key, std::string(fallback));
}

}  // namespace eng
