/*
 * Builds the canvases and images that the UI tests share, and records the pointer events that
 * reach an object. makeCanvas gives the parent under which makeImage places its pictures. A
 * PointerRecorder added to an object keeps its own list of events and can also write to a log
 * shared with other recorders, which shows the order of events across objects.
 */
#pragma once
// Small builders for UI test scenes: canvases, images and a recorder of pointer events.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/pointer_event.h"
#include "engine/sys/screen.h"
#include "engine/ui/ui_image.h"

namespace eng::test {

// The scaling mode and the sorting order are set before layout() is called, so that first layout
// already works with them.
inline Canvas* makeCanvas(World& world, const std::string& name, int sortingOrder = 0,
                          GameObject* parent = nullptr) {
    GameObject* object = world.createObject(name, parent);
    object->transform().makeRect();
    auto* scaler = object->addComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    auto* canvas = object->addComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    object->addComponent<GraphicRaycaster>();
    canvas->layout();
    return canvas;
}

// An image with centred anchors at pos (reference units from the parent's centre).
inline UiImage* makeImage(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size) {
    GameObject* object = parent.world().createObject(name, &parent);
    Transform& t = object->transform();
    // With both anchors on one point the size delta is the full size: {20, 20} gives a 20 x 20
    // rect however large the parent is.
    t.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.setSizeDelta(size);
    t.setAnchoredPosition(pos);
    return object->addComponent<UiImage>();
}

// Records every pointer event it receives as "<object>:<event>".
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
  public:
    // The log is borrowed and must outlive the recorder; with null the events go to the recorder's
    // own list alone.
    explicit PointerRecorder(std::vector<std::string>* log = nullptr) : log_(log) {}
    void onPointerDown(PointerEventData&) override { note("down"); }
    void onPointerUp(PointerEventData&) override { note("up"); }
    void onPointerClick(PointerEventData&) override { note("click"); }
    void onPointerEnter(PointerEventData&) override { note("enter"); }
    void onPointerExit(PointerEventData&) override { note("exit"); }
    void onBeginDrag(PointerEventData&) override { note("beginDrag"); }
    void onDrag(PointerEventData& data) override {
        // Each drag step overwrites the two deltas, so after several moves they hold the last one.
        note("drag");
        lastDeltaPixels = data.delta;
        lastDeltaReference = data.deltaReference;
    }
    void onEndDrag(PointerEventData&) override { note("endDrag"); }

    std::vector<std::string> events;
    Vec2 lastDeltaPixels, lastDeltaReference;

  private:
    // The own list gets the bare event, the shared log the object's name too: a press on "Ok" is
    // "down" here and "Ok:down" there.
    void note(const std::string& what) {
        events.push_back(what);
        if (log_) log_->push_back(gameObject().name() + ":" + what);
    }
    std::vector<std::string>* log_;
};

// Compares whole strings, so "down" does not match a shared log entry "Ok:down".
inline bool contains(const std::vector<std::string>& list, const std::string& item) {
    for (auto& entry : list) {
        if (entry == item) return true;
    }
    return false;
}

// Restores the screen size a test changed.
struct ScreenSizeGuard {
    // The destructor sets the fixed size 720 x 1280, whatever the size was before the guard; tests
    // that give positions in pixels count on it.
    ScreenSizeGuard(int w, int h) { Screen::setSize(w, h); }
    ~ScreenSizeGuard() { Screen::setSize(720, 1280); }
};

}  // namespace eng::test
