// The theme pictures as a player meets them: every face of the nine sets, every backdrop and every theme card
// loads without a warning and shows, and within a set any two faces differ in lightness pattern at tile size,
// so they are told apart without hue (colour-blind players, covered tiles).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/gfx/contact_sheet.h"
#include "engine/gfx/font.h"
#include "engine/gfx/image.h"
#include "engine/gfx/sprite_baker.h"
#include "engine/gfx/sprite_sheet.h"
#include "tests/engine/gfx/gfx_test_support.h"

namespace {
namespace fs = std::filesystem;

constexpr int kSets = 9;
constexpr int kFaces = 20;
constexpr int kTile = 90;    // a face's size on the board at the reference screen
constexpr int kGlance = 18;  // the detail a player takes in at a glance: the tile seen 5x smaller

std::string resources() {
    return std::string(TEST_SOURCE_DIR) + "/resources";
}

std::string faceName(int set, int k) {
    return "cube_img" + std::to_string(set) + "_" + std::to_string(k);
}

struct Sheets {
    eng::SpriteSheet common, faces;
    std::vector<std::string> warnings;
};

const Sheets& sheets() {
    static const Sheets loaded = [] {
        Sheets s;
        eng::test::LogRecorder log;
        s.common = eng::loadSpriteSheetFile(resources() + "/common/sprites.json");
        s.faces = eng::loadSpriteSheetFile(resources() + "/ZaPi/sprites_faces.json", &s.common);
        s.warnings = log.lines;
        return s;
    }();
    return loaded;
}

// The face on the tile's ivory card, reduced to lightness and averaged down to kGlance x kGlance.
std::vector<float> glance(const eng::SpriteDesc& face) {
    eng::Image img = eng::bakeSprite(face, kTile, kTile);
    std::vector<float> out(kGlance * kGlance, 0.0f);
    const float card[3] = {1.0f, 0.965f, 0.878f};
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            eng::Rgba8 c = img.at(x, y);
            float a = c.a / 255.0f, rgb[3] = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f};
            float lum = 0;
            const float weight[3] = {0.2126f, 0.7152f, 0.0722f};
            // Baked alpha is straight: the shown colour is the face over the card.
            for (int i = 0; i < 3; ++i) lum += weight[i] * (rgb[i] * a + card[i] * (1 - a));
            out[(y * kGlance / kTile) * kGlance + x * kGlance / kTile] += lum;
        }
    const float cell = static_cast<float>(kTile * kTile) / (kGlance * kGlance);
    for (float& v : out) v /= cell;
    return out;
}

float difference(const std::vector<float>& a, const std::vector<float>& b) {
    float sum = 0;
    for (size_t i = 0; i < a.size(); ++i) sum += std::fabs(a[i] - b[i]);
    return sum / static_cast<float>(a.size());
}

TEST(FaceSets, EveryPictureLoadsCleanAndShows) {
    const Sheets& s = sheets();
    for (const std::string& line : s.warnings) ADD_FAILURE() << line;
    std::vector<std::string> names;
    for (int n = 1; n <= kSets; ++n) {
        for (int k = 1; k <= kFaces; ++k) names.push_back(faceName(n, k));
        names.push_back("bg_" + std::to_string(n));
        names.push_back("endTheme_" + std::to_string(n));
    }
    std::vector<const eng::SpriteDesc*> all;
    for (const std::string& name : names) {
        auto it = s.faces.sprites.find(name);
        if (it == s.faces.sprites.end()) {
            ADD_FAILURE() << "missing " << name;
            continue;
        }
        all.push_back(&it->second);
    }
    auto font = eng::Font::openDefault();
    eng::ContactSheet sheet = eng::renderContactSheet(all, kTile, font.get(), kFaces + 2);
    EXPECT_TRUE(sheet.empty.empty()) << "first blank picture: "
                                     << (sheet.empty.empty() ? "" : sheet.empty[0]);
    // Set PB_FACES_SHEET to a path prefix to keep one picture per set (<prefix>_<set>.png) for a look.
    if (const char* keep = std::getenv("PB_FACES_SHEET"); keep && *keep) {
        for (size_t first = 0; first < all.size(); first += kFaces + 2) {
            std::vector<const eng::SpriteDesc*> set(all.begin() + first,
                                                    all.begin() + std::min(all.size(), first + kFaces + 2));
            eng::ContactSheet one = eng::renderContactSheet(set, kTile, font.get(), 11);
            std::string path = std::string(keep) + "_" + std::to_string(first / (kFaces + 2) + 1) + ".png";
            EXPECT_TRUE(eng::savePng(one.image, path));
        }
        // PB_FACE_ZOOM names one picture to keep large beside the sets.
        if (const char* zoom = std::getenv("PB_FACE_ZOOM"); zoom && s.faces.sprites.count(zoom)) {
            EXPECT_TRUE(eng::savePng(eng::bakeSprite(s.faces.sprites.at(zoom), 360, 360),
                                     std::string(keep) + "_zoom.png"));
        }
    }
}

TEST(FaceSets, FacesOfASetDifferInLightnessAtAGlance) {
    const Sheets& s = sheets();
    // Mean lightness difference per glance cell (0..1) under which two faces are too alike without hue.
    constexpr float kApart = 0.05f;
    for (int n = 1; n <= kSets; ++n) {
        std::vector<std::vector<float>> seen;
        for (int k = 1; k <= kFaces; ++k) {
            auto it = s.faces.sprites.find(faceName(n, k));
            seen.push_back(it == s.faces.sprites.end() ? std::vector<float>(kGlance * kGlance, 1.0f)
                                                       : glance(it->second));
        }
        for (int a = 0; a < kFaces; ++a)
            for (int b = a + 1; b < kFaces; ++b) {
                float d = difference(seen[a], seen[b]);
                EXPECT_GT(d, kApart) << faceName(n, a + 1) << " and " << faceName(n, b + 1) << " look alike ("
                                     << d << ")";
            }
    }
}

}  // namespace
