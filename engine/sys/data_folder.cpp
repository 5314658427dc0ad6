/*
 * Works out the folder for saved state and creates it on request. An override wins outright and is
 * used without the app name; otherwise the environment and home folder feed resolveDataFolder().
 * The result is worked out again on each dataFolder() call, so a changed name or override applies
 * from the next call.
 */
#include "engine/sys/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/core/log.h"

namespace eng {
namespace {

std::string& currentAppName() {
    static std::string name = "puzzlebox";
    return name;
}

std::filesystem::path& folderOverride() {
    static std::filesystem::path folder;
    return folder;
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    // Unset and empty variables look the same to callers.
    return value ? value : "";
}

std::string homeFolder() {
    std::string home = environment("HOME");
    if (!home.empty()) return home;
    // The password database covers processes started without HOME.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

}  // namespace

void setAppName(const std::string& name) {
    // The name must stay a single path component: an empty one would put saves straight into the
    // shared data home, and ".." would climb out of it.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
        logWarn("app name '", name, "' is not a folder name; keeping '", currentAppName(), "'");
        return;
    }
    currentAppName() = name;
}

std::string appName() {
    return currentAppName();
}

void setDataFolderOverride(const std::filesystem::path& folder) {
    folderOverride() = folder;
}

std::filesystem::path resolveDataFolder(const std::string& app, const std::string& xdgDataHome,
                                        const std::string& home) {
    if (!xdgDataHome.empty() && std::filesystem::path(xdgDataHome).is_absolute())
        return std::filesystem::path(xdgDataHome) / app;
    if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / app;
    std::error_code ignored;
    return std::filesystem::temp_directory_path(ignored) / app;
}

std::filesystem::path dataFolder() {
    const std::filesystem::path folder =
        !folderOverride().empty()
            ? folderOverride()
            : resolveDataFolder(currentAppName(), environment("XDG_DATA_HOME"), homeFolder());
    std::error_code error;
    // A folder that already exists is not an error here.
    std::filesystem::create_directories(folder, error);
    if (error) logError("cannot create data folder ", folder.string(), ": ", error.message());
    return folder;
}

}  // namespace eng
