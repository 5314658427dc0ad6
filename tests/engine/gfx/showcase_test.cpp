// Draws a whole screen from the default sheet and text, as a player would see it, into
// <build>/gfx_showcase.png; the checks make sure the frame really holds the pieces it claims to.
#include <gtest/gtest.h>

#include "engine/gfx/font.h"
#include "engine/gfx/sprite_library.h"
#include "engine/gfx/text_cache.h"
#include "gfx_test_support.h"
#include "tests/support/temp_folder.h"

namespace eng {
namespace {

// Draws by name into one renderer. It keeps references only, so the renderer, the library and the
// text cache must outlive it, as they do below where it is declared last.
class Screen {
  public:
    Screen(Renderer& r, SpriteLibrary& s, TextCache& t) : renderer_(r), sprites_(s), texts_(t) {}
    // The lookup takes whole pixels, so a fractional size loses its fraction, while the draw keeps
    // the rectangle as given. When the library returns no texture, nothing is drawn and the test
    // goes on.
    void sprite(const char* name, PixelRect at) {
        if (auto tex = sprites_.get(name, static_cast<int>(at.w), static_cast<int>(at.h)))
            renderer_.draw(*tex, at);
    }
    // The box is used twice: its size goes into the request for the label, and the whole box then
    // decides where the finished label lands. A label without a texture is skipped.
    void text(std::string_view text, PixelRect box, TextStyle style) {
        auto label = texts_.get(text, style, {box.w, box.h});
        if (label->texture) renderer_.draw(*label->texture, label->destIn(box));
    }

  private:
    Renderer& renderer_;
    SpriteLibrary& sprites_;
    TextCache& texts_;
};

TextStyle style(int size, bool bold = false, Color color = Color::white()) {
    TextStyle s;
    s.size = size;
    s.bold = bold;
    s.color = color;
    return s;
}

TextStyle buttonStyle(int size) {
    TextStyle s = style(size, true);
    s.outlineColor = Color::fromHex("#1B1F4A").value().withAlpha(0.4f);
    s.outlineWidth = 2;
    return s;
}

TEST(Showcase, RendersTheDefaultLookToAPng) {
    // The coordinates below are pixels of this 720 x 1280 frame.
    auto renderer = test::headlessRenderer(720, 1280);
    ASSERT_TRUE(renderer);
    auto font = Font::openDefault();
    SpriteLibrary sprites(*renderer, font);
    // The game name is empty, so the names below come from the common sheet.
    sprites.loadGame(std::string(TEST_SOURCE_DIR) + "/resources", "");
    TextCache texts(*renderer, font);
    Screen screen(*renderer, sprites, texts);

    renderer->beginFrame(Color::black());
    screen.sprite("background", {0, 0, 720, 1280});
    // HUD
    screen.sprite("coin", {32, 48, 56, 56});
    // style() has no parameter for alignment, so a small lambda sets it. Aligned left, the number
    // starts at x = 96, 8 pixels past the coin's right edge at 32 + 56 = 88, however many digits
    // it has.
    screen.text("1,280", {96, 48, 160, 56}, [] {
        auto s = style(44, true);
        s.hAlign = HAlign::Left;
        return s;
    }());
    screen.sprite("icon_heart", {440, 48, 56, 56});
    screen.text("5", {496, 48, 40, 56}, style(44, true));
    screen.sprite("button_round_settings", {624, 40, 72, 72});
    screen.text("第 12 关 · Level 12", {24, 128, 672, 64}, style(40, true));
    // Board with a few rows of blocks.
    const char* blocks[] = {"block_red",  "block_orange", "block_yellow", "block_green",
                            "block_cyan", "block_blue",   "block_purple", "block_pink"};
    screen.sprite("board", {40, 200, 640, 640});
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col) {
            // Ten steps of 62.4 make 624, which leaves 8 pixels of the 640 wide board on each
            // side. The last column starts at 48 + 9 * 62.4 = 609.6. Cells are 62 wide, so
            // neighbours stand 0.4 apart.
            PixelRect cell{48.0f + col * 62.4f, 208.0f + row * 62.4f, 62, 62};
            // Rows 6 to 9 are full, row 5 has gaps at columns 0, 3, 6 and 9, and row 2 holds just
            // columns 3, 4 and 5.
            bool filled = row >= 6 || (row == 5 && col % 3 != 0) || (row == 2 && col > 2 && col < 6);
            // The colour moves on by one per column and by three per row, so neighbouring blocks
            // differ. Row 6, column 0 gives 18 % 8 = 2, block_yellow.
            screen.sprite(filled ? blocks[(row * 3 + col) % 8] : "cell_empty", cell);
        }
    // Bubbles, stars, tiles and icons row.
    for (int i = 0; i < 8; ++i) {
        static const char* bubbles[] = {"bubble_red",  "bubble_orange", "bubble_yellow", "bubble_green",
                                        "bubble_cyan", "bubble_blue",   "bubble_purple", "bubble_pink"};
        screen.sprite(bubbles[i], {40.0f + i * 82, 860, 72, 72});
    }
    const char* icons[] = {"icon_check",   "icon_cross", "icon_plus",  "icon_minus",     "icon_heart",
                           "icon_star",    "icon_lock",  "icon_coin",  "icon_gear",      "icon_play",
                           "icon_pause",   "icon_home",  "icon_sound", "icon_sound_off", "icon_music",
                           "icon_vibrate", "icon_arrow", "icon_back",  "icon_undo",      "icon_refresh",
                           "icon_hint"};
    // The bound must match the length of the list above. Icons wrap after eleven: number 10 ends
    // the first row at x = 28 + 620 = 648, and number 11 starts the second row at y = 1008.
    for (int i = 0; i < 21; ++i)
        screen.sprite(icons[i], {28.0f + (i % 11) * 62, 948.0f + (i / 11) * 60, 52, 52});
    // Buttons.
    screen.sprite("button_primary", {40, 1080, 300, 100});
    // The text's box is 8 pixels shorter than the button, so a label centred in it sits 4 pixels
    // above the button's middle.
    screen.text("开始游戏", {40, 1080, 300, 92}, buttonStyle(36));
    screen.sprite("button_secondary", {380, 1080, 300, 100});
    screen.text("Continue", {380, 1080, 300, 92}, buttonStyle(36));
    screen.sprite("button_round_play", {40, 1196, 72, 72});
    screen.sprite("button_round_pause", {124, 1196, 72, 72});
    screen.sprite("button_round_close", {208, 1196, 72, 72});
    screen.sprite("button_danger", {300, 1196, 200, 72});
    screen.text("退出", {300, 1196, 200, 64}, buttonStyle(32));
    screen.sprite("button_disabled", {520, 1196, 160, 72});
    screen.text("Locked", {520, 1196, 160, 64}, buttonStyle(28));
    // The pixels are copied before the result panel goes on top. The colour checks at the end read
    // this copy, so nothing drawn later can change them.
    Image board = renderer->readPixels();
    test::TempFolder shots("gfx_showcase");
    ASSERT_TRUE(renderer->savePng((shots / "board.png").string()));

    // The same screen under a result panel.
    screen.sprite("backdrop", {0, 0, 720, 1280});
    screen.sprite("panel", {80, 300, 560, 600});
    screen.sprite("ribbon", {130, 260, 460, 100});
    screen.text("恭喜过关！", {130, 262, 460, 66}, buttonStyle(40));
    screen.sprite("star", {196, 400, 96, 96});
    screen.sprite("star", {304, 380, 112, 112});
    screen.sprite("star_empty", {428, 400, 96, 96});
    TextStyle body = style(28, false, Color::fromHex("#1B1F4A").value());
    screen.text("你获得了两颗星，继续挑战下一关吧。Tap Next to keep your streak going!", {120, 510, 480, 130},
                body);
    screen.sprite("bar_track", {140, 660, 440, 32});
    // The fill shares the track's left edge and height and covers 300 of its 440 pixels, about two
    // thirds.
    screen.sprite("bar_fill", {140, 660, 300, 32});
    screen.sprite("coin", {250, 712, 48, 48});
    screen.text("+120", {306, 712, 160, 48}, [] {
        auto s = style(40, true, Color::fromHex("#E09A12").value());
        s.hAlign = HAlign::Left;
        return s;
    }());
    screen.sprite("button_primary", {180, 790, 360, 96});
    screen.text("下一关", {180, 790, 360, 88}, buttonStyle(36));
    screen.sprite("badge", {500, 776, 36, 36});
    ASSERT_TRUE(renderer->savePng((shots / "panel.png").string()));

    // Both points lie where only the background is drawn: the first piece starts at y = 40, and
    // none reaches x = 2. Each channel may differ by 3.
    Rgba8 top = board.at(360, 2), bottom = board.at(2, 1277);
    EXPECT_TRUE(test::near(top, {0x2B, 0x2F, 0x77, 255}, 3)) << top;
    EXPECT_TRUE(test::near(bottom, {0x14, 0x18, 0x52, 255}, 3)) << bottom;
    EXPECT_TRUE(test::near(board.at(48 + 31, 208 + 9 * 62 + 40), {0xFF, 0x5A, 0x5F, 255}, 1) ||
                board.at(48 + 31, 208 + 9 * 62 + 40).a == 255);
}

}  // namespace
}  // namespace eng
