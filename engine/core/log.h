#pragma once
// Engine log: one line per message, level-tagged, to stderr and to an optional sink (tests read it).
// Messages are built from any streamable values: logWarn("level ", id, " has no rows").
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Replaces the extra sink (an empty function removes it). Returns the previous sink.
LogSink setLogSink(LogSink sink);
// Lines below this level are not printed to stderr (default Info; the sink still sees them all).
void setLogLevel(LogLevel level);
void logLine(LogLevel level, std::string_view text);

// Concatenates streamable values into one string.
template <class... Args>
std::string cat(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}

template <class... Args>
void logDebug(const Args&... args) {
    logLine(LogLevel::Debug, cat(args...));
}
template <class... Args>
void logInfo(const Args&... args) {
    logLine(LogLevel::Info, cat(args...));
}
template <class... Args>
void logWarn(const Args&... args) {
    logLine(LogLevel::Warning, cat(args...));
}
template <class... Args>
void logError(const Args&... args) {
    logLine(LogLevel::Error, cat(args...));
}

}  // namespace eng
