#pragma once
// Interfaces a component implements to receive pointer events (Component + one or more of these).
// The event system sends to the hit object, or for down/click/drag/drop to its nearest ancestor
// that has an active, enabled component implementing the interface.
namespace eng {

struct PointerEventData;

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& data) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& data) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& data) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEventData& data) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void onPointerExit(PointerEventData& data) = 0;
};
// Every frame while a pointer rests over the object.
struct IPointerOverHandler {
    virtual ~IPointerOverHandler() = default;
    virtual void onPointerOver(PointerEventData& data) = 0;
};
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void onInitializePotentialDrag(PointerEventData& data) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& data) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void onDrag(PointerEventData& data) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& data) = 0;
};
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void onDrop(PointerEventData& data) = 0;
};
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void onSelect(PointerEventData& data) = 0;
};
struct IDeselectHandler {
    virtual ~IDeselectHandler() = default;
    virtual void onDeselect(PointerEventData& data) = 0;
};

}  // namespace eng
