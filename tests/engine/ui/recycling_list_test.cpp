#include "engine/ui/recycling_list.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace eng {
namespace {

// A viewport with a content under it, the list's items cloned from a pattern, and a scroll done by moving
// the content along the axis a little at a time, as a drag does, with the list updated after every move.
class Recycling : public testing::Test {
  protected:
    void make(const RecyclingList::Layout& layout) {
        viewport = world.createObject("Viewport");
        viewport->transform().makeRect();
        content = world.createObject("Content", viewport);
        content->transform().makeRect();
        pattern = world.createObject("Item");
        pattern->transform().makeRect();
        layout_ = layout;
        ASSERT_TRUE(list.build(*content, *pattern, layout, [this](GameObject& object, int index) {
            object.setName(std::to_string(index));
        }));
    }
    // Moves the content by `distance` along the list (positive: towards its end) in small steps.
    void scroll(float distance, float step = 40) {
        const float sign = distance < 0 ? -1.0f : 1.0f;
        for (float done = 0; done < std::abs(distance); done += step) {
            Vec3 at = content->transform().localPosition();
            if (layout_.axis == RecyclingList::Axis::Vertical)
                at.y += sign * step;
            else
                at.x -= sign * step;
            content->transform().setLocalPosition(at);
            list.update();
        }
        for (int settle = 0; settle < 4; ++settle) list.update();
    }
    // Items shown by active objects, checked against where each object stands.
    std::set<int> shown() {
        std::set<int> items;
        for (std::size_t slot = 0; slot < list.objects().size(); ++slot) {
            GameObject* object = list.objects()[slot].get();
            if (!object || !object->activeSelf()) continue;
            const int index = list.indexAt(slot);
            EXPECT_EQ(object->name(), std::to_string(index)) << "the binder saw every move";
            const float along = layout_.leading + static_cast<float>(index / layout_.perLine) * layout_.pitch;
            const Vec3 at = object->transform().localPosition();
            EXPECT_FLOAT_EQ(layout_.axis == RecyclingList::Axis::Vertical ? -at.y : at.x, along);
            items.insert(index);
        }
        return items;
    }
    static std::set<int> range(int first, int count) {
        std::set<int> items;
        for (int k = first; k < first + count; ++k) items.insert(k);
        return items;
    }

    World world;
    GameObject *viewport = nullptr, *content = nullptr, *pattern = nullptr;
    RecyclingList::Layout layout_;
    RecyclingList list;
};

constexpr RecyclingList::Layout kLevels{.count = 5000,
                                        .window = 32,
                                        .perLine = 4,
                                        .leading = 100,
                                        .pitch = 170,
                                        .crossFirst = -240,
                                        .crossPitch = 160,
                                        .bandStart = -100};

TEST_F(Recycling, AWindowOfObjectsShowsTheItemsInViewToTheEndAndBack) {
    make(kLevels);
    EXPECT_EQ(content->transform().sizeDelta().y, 1250 * 170.0f) << "every line's length";
    EXPECT_EQ(shown(), range(0, 32));
    scroll(50 * 170);  // fifty rows down: rows 50.. are in view
    const std::set<int> middle = shown();
    EXPECT_EQ(middle.size(), 32u);
    EXPECT_LE(*middle.begin(), 200) << "the row at the top of the view is kept";
    EXPECT_GE(*middle.rbegin(), 200 + 4 * 6) << "and the rows under it";
    scroll(1250 * 170 - 50 * 170);  // past the end
    EXPECT_EQ(shown(), range(5000 - 32, 32)) << "the last objects stop at the last item";
    scroll(-(1250 * 170 + 2000));  // back past the start
    EXPECT_EQ(shown(), range(0, 32));
    EXPECT_EQ(content->children().size(), 32u) << "no object was ever added";
}

TEST_F(Recycling, ShortListsHideTheObjectsPastTheirLastItem) {
    RecyclingList::Layout layout = kLevels;
    layout.count = 10;
    make(layout);
    EXPECT_EQ(shown(), range(0, 10));
    scroll(3000);
    EXPECT_EQ(shown(), range(0, 10)) << "nothing to recycle into";
}

TEST_F(Recycling, AHorizontalListOfPagesMovesThreePagesAcrossAHundred) {
    // One page to a line, three kept; the band starts a page to the left of the viewport.
    make({.count = 100,
          .window = 3,
          .perLine = 1,
          .leading = 0,
          .pitch = 720,
          .bandStart = -720,
          .axis = RecyclingList::Axis::Horizontal});
    EXPECT_EQ(shown(), range(0, 3));
    scroll(10 * 720);  // page 10 in view
    EXPECT_EQ(shown(), range(9, 3));
    scroll(200 * 720);
    EXPECT_EQ(shown(), range(97, 3));
    scroll(-205.5f * 720);  // from page 210 (past the end) back to halfway between pages 4 and 5
    EXPECT_EQ(shown(), range(4, 3));
}

TEST_F(Recycling, AJumpPutsTheWindowFarAlongAtOnceAndScrollingGoesOnFromThere) {
    make(kLevels);
    list.showFrom(4001);  // a line's start: row 1000
    EXPECT_EQ(shown(), range(4000, 32));
    // The content brought to half a row before that row meets the band's start: scrolling on recycles
    // from the jump.
    content->transform().setLocalPosition({0, 100 + 1000 * 170 + 100 - 85, 0});
    scroll(10 * 170);
    EXPECT_EQ(shown(), range(4040, 32));
    scroll(-20 * 170);
    EXPECT_EQ(shown(), range(3960, 32));
    list.showFrom(6000);
    EXPECT_EQ(shown(), range(5000 - 32, 32)) << "a jump past the end keeps the window inside the list";
    list.showFrom(-7);
    EXPECT_EQ(shown(), range(0, 32));
    EXPECT_EQ(content->children().size(), 32u);
}

}  // namespace
}  // namespace eng
