#include "engine/core/json.h"

namespace eng {

template <JsonValue J>
std::optional<J> parseJson(std::string_view text, std::string_view source) {
    try {
        return J::parse(text);
    } catch (const typename J::exception& error) {
        // parse_error's text carries the byte offset, which is what one needs to find the fault in the file.
        logWarn("json: cannot parse ", source, ": ", error.what());
        return std::nullopt;
    }
}

template std::optional<nlohmann::json> parseJson<nlohmann::json>(std::string_view, std::string_view);
template std::optional<nlohmann::ordered_json> parseJson<nlohmann::ordered_json>(std::string_view,
                                                                                 std::string_view);

}  // namespace eng
