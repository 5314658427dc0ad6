#pragma once
// Where the authors' text writer may write: a relative path inside the data folder. Absolute paths, ".."
// steps, empty names and control characters are refused.
#include <filesystem>
#include <optional>
#include <string_view>

namespace zapi {

std::optional<std::filesystem::path> insideDataFolder(const std::filesystem::path& dataFolder,
                                                      std::string_view relative);

}  // namespace zapi
