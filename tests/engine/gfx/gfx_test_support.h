#pragma once
// Helpers shared by the graphics tests: a headless renderer and a log recorder.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/gfx/renderer.h"

namespace eng {
inline std::ostream& operator<<(std::ostream& out, Rgba8 c) {
    return out << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace eng

namespace eng::test {

inline std::unique_ptr<Renderer> headlessRenderer(int width, int height) {
    RendererConfig config;
    config.headless = true;
    config.frameWidth = width;
    config.frameHeight = height;
    return Renderer::create(config);
}

// Records warnings and errors while alive.
class LogRecorder {
  public:
    LogRecorder() {
        previous_ = setLogSink([this](LogLevel level, std::string_view text) {
            if (level >= LogLevel::Warning) lines.emplace_back(text);
        });
    }
    ~LogRecorder() { setLogSink(std::move(previous_)); }
    bool mentions(std::string_view part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

  private:
    LogSink previous_;
};

inline Image solidImage(int w, int h, Rgba8 c) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.set(x, y, c);
    return image;
}

// Channels equal within `tolerance` (8-bit rounding of blends differs by one between back-ends).
inline bool near(Rgba8 a, Rgba8 b, int tolerance = 2) {
    auto close = [&](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

}  // namespace eng::test
