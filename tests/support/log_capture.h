/*
 * Replaces the log sink with one that stores warnings and worse for a test to search, and hands
 * the former sink back on destruction, so captures that overlap must end in reverse order.
 */
#pragma once
// Collects warning and error lines for the lifetime of the object.
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace eng::test {

class LogCapture {
  public:
    LogCapture() {
        previous_ = setLogSink([this](LogLevel level, std::string_view text) {
            if (level >= LogLevel::Warning) lines.emplace_back(text);
        });
    }
    ~LogCapture() { setLogSink(previous_); }
    // The installed sink holds this object's address, and a copy would restore the former sink a
    // second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool contains(std::string_view part) const {
        for (const auto& line : lines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> lines;

  private:
    LogSink previous_;
};

}  // namespace eng::test
