#pragma once
// Shared pieces of the localisation tests: a scratch resource folder with its own world, a log capture and
// a system-language override that is undone afterwards.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/gfx/image.h"
#include "engine/sys/language.h"

namespace i18n_test {

class LogCapture {
  public:
    LogCapture() {
        previous_ = eng::setLogSink([this](eng::LogLevel level, std::string_view text) {
            if (level >= eng::LogLevel::Warning) lines.emplace_back(text);
        });
    }
    ~LogCapture() { eng::setLogSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool contains(std::string_view part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

  private:
    eng::LogSink previous_;
};

class SystemLanguage {
  public:
    explicit SystemLanguage(std::string name) { eng::setSystemLanguageOverride(std::move(name)); }
    ~SystemLanguage() { eng::setSystemLanguageOverride({}); }
};

// A fresh folder per test; files written before the first lookup are seen by the world's resources.
class ScratchResources {
  public:
    ScratchResources() {
        static int counter = 0;
        root_ = std::filesystem::temp_directory_path() /
                ("i18n_test_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~ScratchResources() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    void write(const std::string& relative, std::string_view content) const {
        const auto file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    const std::filesystem::path& root() const { return root_; }

  private:
    std::filesystem::path root_;
};

// The bytes of an opaque PNG of the given size.
inline std::string pngBytes(int width, int height) {
    eng::Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.set(x, y, {200, 80, 40, 255});
    const auto file =
        std::filesystem::temp_directory_path() / ("i18n_png_" + std::to_string(::getpid()) + ".png");
    eng::savePng(image, file.string());
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    return bytes;
}

}  // namespace i18n_test
