/*
 * Sends log lines to stderr, filtered by level, and to an optional sink, unfiltered. Both settings
 * live in function-local statics created on first use, so logging also works during another file's
 * static initialisation.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace eng {
namespace {
LogSink& sinkSlot() {
    static LogSink sink;
    return sink;
}
LogLevel& levelSlot() {
    static LogLevel level = LogLevel::Info;
    return level;
}
const char* tag(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warn";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}
}  // namespace

LogSink setLogSink(LogSink sink) {
    LogSink previous = std::move(sinkSlot());
    sinkSlot() = std::move(sink);
    return previous;
}

void setLogLevel(LogLevel level) {
    levelSlot() = level;
}

void logLine(LogLevel level, std::string_view text) {
    if (level >= levelSlot()) {
        // The length is passed explicitly because a string_view need not end in a null character.
        std::fprintf(stderr, "[%s] %.*s\n", tag(level), static_cast<int>(text.size()), text.data());
    }
    if (sinkSlot()) sinkSlot()(level, text);
}

}  // namespace eng
