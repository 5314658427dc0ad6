#pragma once
// Shared by the fuzz targets: quiet logging (a fuzzer runs millions of inputs) and a scratch folder.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace fuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Keeps the log quiet; the sink still formats every line, so message building is exercised too.
inline void quietLog() {
    static const bool once = [] {
        eng::setLogLevel(eng::LogLevel::Error);
        eng::setLogSink([](eng::LogLevel, std::string_view) {});
        return true;
    }();
    (void)once;
}

inline const std::filesystem::path& scratch() {
    static const std::filesystem::path dir = [] {
        // Memory-backed when the machine has it: the bundle targets write a file per input.
        std::error_code error;
        const std::filesystem::path shm = "/dev/shm";
        const auto base =
            std::filesystem::is_directory(shm, error) ? shm : std::filesystem::temp_directory_path();
        auto path = base / ("pb_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return dir;
}

}  // namespace fuzz
