/*
 * Checks the raw characters first and the parsed parts second, then joins and normalises by text
 * alone, without reading the disk.
 */
#include "tilematch/rules/data_path.h"

namespace zapi {

std::optional<std::filesystem::path> insideDataFolder(const std::filesystem::path& dataFolder,
                                                      std::string_view relative) {
    if (relative.empty()) return std::nullopt;
    // The cast keeps UTF-8 bytes, negative where char is signed, from counting as control
    // characters.
    for (char c : relative)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\\' || c == ':') return std::nullopt;
    const std::filesystem::path path(relative);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return std::nullopt;
    // "./." has only dot parts, so it names nothing.
    bool named = false;
    for (const auto& part : path) {
        if (part == "..") return std::nullopt;
        if (part != "." && !part.empty()) named = true;
    }
    if (!named || !path.has_filename()) return std::nullopt;
    return (dataFolder / path).lexically_normal();
}

}  // namespace zapi
