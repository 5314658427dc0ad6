#pragma once
// The three kinds of value a preference holds. They are kept apart on purpose: a key stored as an int is not
// readable as a float or string, the same rule the games were written against.
#include <string>
#include <variant>

namespace eng {

enum class PrefType { Int = 0, Float = 1, String = 2 };

// Alternatives are in PrefType order, so value.index() is the type.
using PrefValue = std::variant<int, float, std::string>;

inline PrefType prefType(const PrefValue& value) {
    return static_cast<PrefType>(value.index());
}
const char* prefTypeName(PrefType type);
// Decimal for numbers (floats in the shortest form that reads back exactly), the text itself for strings.
std::string prefValueText(const PrefValue& value);

// One stored key, as listed by tools (store dumps, the developer panel).
struct PrefEntry {
    std::string key;
    PrefType type;
    std::string value;

    bool operator==(const PrefEntry&) const = default;
};

}  // namespace eng
