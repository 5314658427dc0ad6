#pragma once
// A level mode's scrolling list of numbered level buttons, on the engine's recycling list: only 32 buttons
// exist, 4 to a row; one that scrolls out of the visible band at one end jumps 8 rows to the other end and
// stands for the level 32 further on, so the content's height alone gives the scroll view its range, however
// many levels there are.
// Levels up to the mode's lockLevel can be played; that one carries the "new" tag, later ones are dark.
// The page and button types of each mode (block_level_pages.h) only name their mode.
#include <string>
#include <vector>

#include "blockmodes/common/block_level_mode.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/recycling_list.h"

namespace eng {
class GameObject;
class ScrollRect;
class Text;
}  // namespace eng

class BlockLevelItem;

class BlockLevelPage : public eng::Component {
  public:
    static constexpr int kButtons = 32;
    static constexpr int kPerRow = 4;
    static constexpr float kButtonScale = 0.76f;
    static constexpr float kFirstY = -100;
    static constexpr float kRowPitch = 170;
    static constexpr float kJump = 1360;  // 8 rows
    // The band buttons are kept in, in the viewport's space. It is exactly one jump tall, so a button that
    // jumps lands inside it and stays put rather than jumping back the next frame.
    static constexpr float kBandTop = 100;
    static constexpr float kBandBottom = kBandTop - kJump;

    eng::Handle<eng::GameObject> levelItem;  // the button template
    eng::Handle<eng::GameObject> content;    // the scrolled content, parent of the buttons
    eng::Handle<eng::ScrollRect> scroll;
    std::vector<eng::Handle<BlockLevelItem>> itemList;

    virtual BlockLevelMode& mode() const = 0;

    void initList();
    // Scrolls so the playable level shows, the first eight keeping the list at the top.
    void scrollLevel();
    void backHome();
    void closePage();
    void clickCall(const std::string&) {}

    // The scroll view's vertical position (1 = top) that shows the playable level.
    float lockScrollPosition() const;
    // Opens the mode's "levelPage" under "Canvas".
    static void open(const BlockLevelMode& mode);

  protected:
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    void tweenScroll();
    bool particlesHidden_ = false;
    eng::RecyclingList list_;
};

class BlockLevelItem : public eng::Component {
  public:
    eng::Handle<eng::Text> lab;
    eng::Handle<eng::GameObject> newTag;
    int levelNum = 1;

    virtual BlockLevelMode& mode() const = 0;

    void updateStatus();
    // Plays this level (only a playable one): restarts the running scene unless it is the level being
    // played, then closes the page.
    void clickCall();
};
