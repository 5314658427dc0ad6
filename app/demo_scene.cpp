/*
 * Registers the board component and a scene whose loader instantiates the demo template. When the
 * board wakes it builds a grid of child objects, each with an image and a button, and keeps a
 * handle to each image. A tap runs the button's listener into paint, which recolours the cell,
 * raises the tap count and refreshes the counter text. That count is shared state: it is shown to
 * the player and also shifts the colour of the next tap. Reset and Celebrate are bound by name.
 */
#include "app/demo_scene.h"

#include <array>

#include "engine/anim/skeletal_animation.h"
#include "engine/audio/audio_source_component.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace app {

namespace {

constexpr std::array<const char*, 8> kBlockSprites = {"block_red",    "block_orange", "block_yellow",
                                                      "block_green",  "block_cyan",   "block_blue",
                                                      "block_purple", "block_pink"};

// Fills the board with tappable cells and counts the taps.
class DemoBoard : public eng::Component {
  public:
    eng::Handle<eng::Text> counter;
    int taps = 0;

    // A star burst over the board with a fanfare; the effect removes itself when its animation ends.
    void celebrate() {
        auto* effect = world().createObject("StarBurst", &gameObject());
        effect->transform().setSizeDelta({300, 300});
        auto* sound = effect->addComponent<eng::AudioSourceComponent>();
        sound->setClipPath("common/audio/win");
        sound->play();
        auto* skeleton = effect->addComponent<eng::SkeletalAnimation>();
        skeleton->setDataPath("common/skeletons/star_burst");
        eng::Handle<eng::GameObject> handle = effect->handle();
        // The callback keeps a handle rather than the pointer, since the effect may already be
        // gone when the animation completes; the null check then skips the destroy.
        skeleton->setAnimation(0, "animation", false)->onComplete([handle](eng::TrackEntry&) {
            if (auto* done = handle.get()) done->world().destroy(done);
        });
    }

    void reset() {
        // paint adds taps to a cell's own colour number, so going back to 0 restarts the colour
        // sequence as well as the count.
        taps = 0;
        for (auto& cell : cells_) {
            if (auto* image = cell.get()) image->setSprite("cell_empty");
        }
        showCount();
    }

  protected:
    void awake() override {
        constexpr int kCells = 10;
        constexpr float kPitch = 60;
        for (int row = 0; row < kCells; ++row) {
            for (int col = 0; col < kCells; ++col) {
                auto* cell = world().createObject("Cell_" + std::to_string(row) + "_" + std::to_string(col),
                                                  &gameObject());
                auto& t = cell->transform();
                t.setSizeDelta({56, 56});
                // The offsets centre the 10 by 10 grid on the board: column 0 lands at x = -270
                // and column 9 at 270, while row 0 is the top row at y = 270.
                t.setAnchoredPosition({(col - 4.5f) * kPitch, (4.5f - row) * kPitch});
                auto* image = cell->addComponent<eng::UiImage>();
                image->setSprite("cell_empty");
                auto* button = cell->addComponent<eng::Button>();
                button->targetGraphic = image->handleAs<eng::Graphic>();
                eng::Handle<eng::UiImage> handle = image->handleAs<eng::UiImage>();
                // Cells on the same diagonal share a number: row 3, column 4 gives 7, and row 4,
                // column 4 wraps round to 0.
                int colour = (row + col) % static_cast<int>(kBlockSprites.size());
                button->addListener([this, handle, colour] { paint(handle, colour); });
                cells_.push_back(handle);
            }
        }
        showCount();
    }

  private:
    void paint(const eng::Handle<eng::UiImage>& cell, int colour) {
        auto* image = cell.get();
        if (!image) return;
        // A cell with colour 7 tapped when taps is 2 gives 9 % 8 = 1, which is block_orange.
        image->setSprite(kBlockSprites[static_cast<size_t>(colour + taps) % kBlockSprites.size()]);
        image->transform().setLocalScale({1.25f, 1.25f, 1});
        eng::tweenScale(image->gameObject().handle(), 1.0f, 0.25f).setEase(eng::Ease::OutBack);
        ++taps;
        showCount();
    }
    void showCount() {
        if (auto* text = counter.get()) text->setText("点击 Taps: " + std::to_string(taps));
    }

    std::vector<eng::Handle<eng::UiImage>> cells_;
};

}  // namespace

void registerDemoScene(eng::World& world) {
    eng::defineComponent<DemoBoard>("DemoBoard")
        .field("counter", &DemoBoard::counter)
        .method("Reset", &DemoBoard::reset)
        .method("Celebrate", &DemoBoard::celebrate);
    world.registerScene(kDemoScene, [](eng::World& w) {
        if (!w.instantiate("demo/DemoScene")) eng::logError("demo scene template is missing");
    });
}

}  // namespace app
