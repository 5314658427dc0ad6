#pragma once
// A scrolled list of any length on a fixed window of objects. The objects are clones of one pattern under
// the scrolled content, laid out in lines (items side by side across the scroll axis); an object that
// scrolls out of the band the window covers moves one window along, to the other end, and shows the item a
// window further on. The content is as long as every line together, so the scroll view's range is right
// however many items there are, and the object count never grows, in either direction. A list of pages is a
// list with one page-sized item to a line.
//
//   eng::RecyclingList::Layout layout{.count = 5000, .window = 32, .perLine = 4, .leading = 100,
//                                     .pitch = 170, .crossFirst = -240, .crossPitch = 160, .bandStart =
//                                     -100};
//   list.build(*content, *pattern, layout, [](eng::GameObject& button, int index) { show(button, index + 1);
//   });
//   ...
//   list.update();  // every frame, after the scroll view moved the content
#include <functional>
#include <vector>

#include "engine/core/handle.h"

namespace eng {

class GameObject;

class RecyclingList {
  public:
    enum class Axis { Vertical, Horizontal };

    struct Layout {
        int count = 0;         // items in all
        int window = 0;        // objects kept: a whole number of lines
        int perLine = 1;       // items side by side across the scroll axis
        float leading = 0;     // from the content's start to the first line, along the axis
        float pitch = 100;     // between lines, along the axis
        float crossFirst = 0;  // the first item of a line across the axis (content-local)
        float crossPitch = 0;  // between items of a line
        // Where the kept band begins, as a distance along the axis in the viewport's space (the content's
        // parent): downwards for a vertical list, rightwards for a horizontal one. The band is one window of
        // lines long, so an object that moves lands inside it and stays put.
        float bandStart = 0;
        Axis axis = Axis::Vertical;
    };
    // Shows item `index` (from 0) on an object; called for every object when it is made and again whenever
    // it moves to stand for another item.
    using Bind = std::function<void(GameObject& object, int index)>;

    // Makes the window's objects under `content` (those past the last item hidden) and sets the content's
    // length. False, with the list left empty, when the pattern does not clone.
    bool build(GameObject& content, const GameObject& pattern, const Layout& layout, Bind bind);
    // Moves the objects that left the band, each by at most one window a call (a long fling takes a few
    // frames); objects that would pass either end of the list stay where they are.
    void update();
    // Puts the window at once on the items from `first` on (kept inside the list), each object on the item
    // of its own turn in the window, as update keeps them; for a jump far along the list, where update would
    // take a call per window.
    void showFrom(int first);

    const std::vector<Handle<GameObject>>& objects() const { return objects_; }
    // The item object `slot` stands for now.
    int indexAt(std::size_t slot) const { return indices_.at(slot); }
    // The length of every line together, along the axis.
    float contentLength() const;
    // How far one move carries an object: the window's lines.
    float jump() const;

  private:
    float alongOf(const GameObject& object) const;
    void place(GameObject& object, int index) const;

    Layout layout_;
    Bind bind_;
    Handle<GameObject> content_;
    std::vector<Handle<GameObject>> objects_;
    std::vector<int> indices_;
};

}  // namespace eng
