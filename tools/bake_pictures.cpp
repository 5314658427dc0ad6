// Bakes localised pictures (titles and lines of text drawn as pictures) to PNG files, sized to their text.
// Reads one JSON document on standard input, written by a content generator:
//   { "sprites":  { ...sprite sheet entries, as in sprites.json... },
//     "pictures": [ { "path": "zh/TaZu_bombName", "text": "炸弹", "size": 44, "bold": true,
//                     "color": "#FFFFFF", "outline": "#1B1F4A", "outlineWidth": 3, "maxWidth": 480,
//                     "padding": [24, 10], "minSize": [0, 0], "background": "a sprite name" } ] }
// Each picture is the text (wrapped at maxWidth when above 0) plus its padding, at least minSize, over its
// background sprite baked at that size; it is written to <output folder>/<path>.png.
//   bake_pictures <output folder> < pictures.json
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/gfx/font.h"
#include "engine/gfx/image.h"
#include "engine/gfx/sprite_baker.h"
#include "engine/gfx/sprite_sheet.h"
#include "engine/gfx/text_layout.h"
#include "engine/gfx/text_raster.h"

namespace fs = std::filesystem;

namespace {

eng::Color colourOf(const nlohmann::json& value, eng::Color fallback) {
    if (!value.is_string()) return fallback;
    return eng::Color::fromHex(value.get<std::string>()).value_or(fallback);
}

// Straight-alpha "over" of `top` at (x, y) onto `base`.
void drawOver(eng::Image& base, const eng::Image& top, int x, int y) {
    for (int ty = 0; ty < top.height; ++ty)
        for (int tx = 0; tx < top.width; ++tx) {
            int bx = x + tx, by = y + ty;
            if (bx < 0 || by < 0 || bx >= base.width || by >= base.height) continue;
            eng::Rgba8 s = top.at(tx, ty), d = base.at(bx, by);
            float sa = s.a / 255.0f, da = d.a / 255.0f;
            float a = sa + da * (1 - sa);
            if (a <= 0) continue;
            auto mix = [&](uint8_t sc, uint8_t dc) {
                return static_cast<uint8_t>(std::lround((sc * sa + dc * da * (1 - sa)) / a));
            };
            base.set(
                bx, by,
                {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), static_cast<uint8_t>(std::lround(a * 255))});
        }
}

bool bake(const nlohmann::json& spec, const eng::SpriteSheet& sheet, eng::Font& font, const fs::path& out) {
    std::string path = spec.value("path", "");
    std::string text = spec.value("text", "");
    if (path.empty() || text.empty()) {
        std::cerr << "bake_pictures: a picture needs a path and a text\n";
        return false;
    }
    eng::TextStyle style;
    style.size = spec.value("size", 40);
    style.bold = spec.value("bold", true);
    style.color = colourOf(spec.value("color", nlohmann::json()), eng::Color::white());
    style.outlineColor = colourOf(spec.value("outline", nlohmann::json()), eng::Color::clear());
    style.outlineWidth = spec.value("outlineWidth", 0.0f);
    style.wrap = spec.value("maxWidth", 0.0f) > 0;
    float maxWidth = spec.value("maxWidth", 0.0f);
    auto pair = [&](const char* key) {
        auto v = spec.value(key, nlohmann::json::array({0, 0}));
        return eng::Vec2{v.size() > 0 ? v[0].get<float>() : 0, v.size() > 1 ? v[1].get<float>() : 0};
    };
    eng::Vec2 padding = pair("padding"), minSize = pair("minSize");
    eng::Vec2 measured = eng::measureText(font, text, style, maxWidth);
    float grow = std::ceil(style.outlineWidth) + 1;
    int width = static_cast<int>(std::max(minSize.x, std::ceil(measured.x + 2 * (padding.x + grow))));
    int height = static_cast<int>(std::max(minSize.y, std::ceil(measured.y + 2 * (padding.y + grow))));
    eng::Image picture(width, height);
    std::string background = spec.value("background", "");
    if (!background.empty()) {
        auto found = sheet.sprites.find(background);
        if (found == sheet.sprites.end()) {
            std::cerr << "bake_pictures: no sprite " << background << " for " << path << "\n";
            return false;
        }
        picture = eng::bakeSprite(found->second, width, height, &font);
    }
    eng::Vec2 box{static_cast<float>(width) - 2 * padding.x, static_cast<float>(height) - 2 * padding.y};
    eng::TextLayout layout = eng::layoutText(font, text, style, box);
    eng::TextPicture ink = eng::rasterizeText(font, layout, style);
    drawOver(picture, ink.image, static_cast<int>(std::lround(padding.x + ink.offset.x)),
             static_cast<int>(std::lround(padding.y + ink.offset.y)));
    fs::path file = out / (path + ".png");
    fs::create_directories(file.parent_path());
    return eng::savePng(picture, file.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: bake_pictures <output folder> < pictures.json\n";
        return 2;
    }
    std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    nlohmann::json document = nlohmann::json::parse(input, nullptr, false);
    if (!document.is_object() || !document.contains("pictures") || !document["pictures"].is_array()) {
        std::cerr << "bake_pictures: standard input is not a picture list\n";
        return 1;
    }
    auto font = eng::Font::openDefault();
    if (!font) return 1;
    nlohmann::json sprites = {{"sprites", document.value("sprites", nlohmann::json::object())}};
    eng::SpriteSheet sheet = eng::parseSpriteSheet(sprites.dump(), "pictures");
    int written = 0;
    for (const auto& spec : document["pictures"]) {
        if (!bake(spec, sheet, *font, argv[1])) return 1;
        ++written;
    }
    std::printf("bake_pictures: %d pictures under %s\n", written, argv[1]);
    return 0;
}
