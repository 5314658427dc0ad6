/*
 * Screens and parses JSON text: a linear scan measures the nesting first, and only text within the
 * limit reaches the library's parser. Either kind of refusal logs a warning that names the source
 * and returns an empty optional.
 */
#include "engine/core/json.h"

#include <algorithm>

namespace eng {

int jsonNestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string. Brackets inside strings do not count: {"a":"[["} has depth 1.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

template <JsonValue J>
std::optional<J> parseJson(std::string_view text, std::string_view source) {
    if (jsonNestingDepth(text) > kMaxJsonDepth) {
        logWarn("json: cannot parse ", source, ": nested more than ", kMaxJsonDepth, " levels deep");
        return std::nullopt;
    }
    try {
        return J::parse(text);
    } catch (const typename J::exception& error) {
        // parse_error's text carries the byte offset, which is what one needs to find the fault in the file.
        logWarn("json: cannot parse ", source, ": ", error.what());
        return std::nullopt;
    }
}

// The template's body is visible only in this file, so these instantiations provide the two types
// JsonValue admits for callers elsewhere to link against.
template std::optional<nlohmann::json> parseJson<nlohmann::json>(std::string_view, std::string_view);
template std::optional<nlohmann::ordered_json> parseJson<nlohmann::ordered_json>(std::string_view,
                                                                                 std::string_view);

}  // namespace eng
