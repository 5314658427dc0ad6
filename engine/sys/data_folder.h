#pragma once
// Where the program keeps its saved state: $XDG_DATA_HOME/<app>, else ~/.local/share/<app>, unless the
// program or a test points it elsewhere. The folder is created when first asked for.
#include <filesystem>
#include <string>

namespace eng {

// The folder name under the data home (default "puzzlebox"). Path separators and ".." are refused.
void setAppName(const std::string& name);
std::string appName();

// An empty path removes the override.
void setDataFolderOverride(const std::filesystem::path& folder);

// The resolved folder, created with its parents when missing. A failure to create it is logged and the
// path still returned, so callers fail on their own write with their own message.
std::filesystem::path dataFolder();

// The rule without touching the environment or the disk: XDG_DATA_HOME counts only when absolute (per the
// XDG base-directory rules); with neither it falls back to the temporary folder.
std::filesystem::path resolveDataFolder(const std::string& app, const std::string& xdgDataHome,
                                        const std::string& home);

}  // namespace eng
