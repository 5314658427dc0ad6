#pragma once
// A scroll view (registered as "ScrollRect"): the content object moves inside the viewport when dragged,
// keeps gliding after release (inertia, slowed by decelerationRate per second) and, past an edge, either
// moves freely (Unrestricted), springs back (Elastic, over about `elasticity` seconds) or stops (Clamped).
// The viewport (this object when unset) clips what it shows with a RectMask, added when missing.
// Presses on buttons inside still click as long as the pointer stays within the drag threshold; beyond
// it the drag comes here (the event system bubbles drags to the nearest drag handler) and the press is
// cancelled. normalizedPosition runs 0..1 per axis, 0 = content at its left / bottom end.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/event_handlers.h"

namespace eng {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    using DragListener = std::function<void(PointerEventData&)>;

    Handle<GameObject> content;
    Handle<GameObject> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 1;      // content units per wheel step
    bool clipViewport = true;         // adds a RectMask to the viewport at awake when it has none

    Vec2 normalizedPosition();
    void setNormalizedPosition(Vec2 value);
    float horizontalNormalizedPosition();
    float verticalNormalizedPosition();
    void setHorizontalNormalizedPosition(float value) { setNormalizedAxis(value, 0); }
    void setVerticalNormalizedPosition(float value) { setNormalizedAxis(value, 1); }

    // Content units per second.
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 value) { velocity_ = value; }
    void stopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    // Called with the normalized position whenever the content or the bounds moved (once per frame).
    int addValueChangedListener(std::function<void(Vec2)> listener);
    // Hooks for game code (page snapping on end-drag, hiding hints on begin-drag).
    int addBeginDragListener(DragListener listener);
    int addDragListener(DragListener listener);
    int addEndDragListener(DragListener listener);
    void removeListener(int id);

    // A mouse wheel turn over the view (SDL convention: positive y = away from the user, showing content
    // above). Moves by wheelDelta x scrollSensitivity content units.
    void scroll(Vec2 wheelDelta);

    // The viewport's rect and the content's bounds in the viewport's local space.
    Rect viewBounds() const;
    Rect contentBounds() const;

    void onInitializePotentialDrag(PointerEventData& data) override;
    void onBeginDrag(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;
    void onEndDrag(PointerEventData& data) override;

  protected:
    void awake() override;
    void onDisable() override;
    void lateUpdate() override;

  private:
    Transform* viewTransform() const;
    Transform* contentTransform() const;
    void setNormalizedAxis(float value, int axis);
    void updateBounds();
    // How far the content (moved by delta) must shift to sit within the view; zero when Unrestricted.
    Vec2 calculateOffset(Vec2 delta) const;
    void setContentAnchoredPosition(Vec2 position);
    bool localCursor(Vec2 screenPoint, Vec2& local) const;
    void notifyDrag(std::vector<std::pair<int, DragListener>>& listeners, PointerEventData& data);
    void rebuildContentLayout();

    Vec2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vec2 pointerStartCursor_;
    Vec2 contentStartPosition_;
    Rect viewBounds_, contentBounds_;
    Rect prevViewBounds_, prevContentBounds_;
    Vec2 prevPosition_;
    bool havePrev_ = false;
    std::vector<std::pair<int, std::function<void(Vec2)>>> valueListeners_;
    std::vector<std::pair<int, DragListener>> beginDragListeners_, dragListeners_, endDragListeners_;
    int lastListenerId_ = 0;
};

}  // namespace eng
