"""Template nodes and the components they carry. A node is placed by centre position and size, or by a whole
rect: `anchor_rect` names anchors and pivot, `stretch_rect` fills the parent."""

OUTLINE_COLOR = "#1B1F4A66"
OUTLINE = {"outlineColor": OUTLINE_COLOR, "outlineWidth": 2}


def rect(pos=(0, 0), size=(0, 0), **extra):
    r = {"pos": list(pos), "size": list(size)}
    r.update(extra)
    return r


_rect = rect  # `node` names its own parameter rect


def anchor_rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot), "pos": list(pos),
            "size": list(size)}


def stretch_rect():
    return {"stretch": True}


RECT_KEYS = ("pivot", "anchorMin", "anchorMax")


def attach(n, components=None, children=None, active=True):
    """Sets a node's components, children and active flag (each only when it says something); returns it."""
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    return n


def node(name, pos=(0, 0), size=(0, 0), components=None, children=None, active=True, rect=None, **extra):
    """A node at `pos` with `size`, or in a whole `rect` when one is given; a pivot or anchors in `extra` go to
    its rect, other keys are set on the node after the rest."""
    r = dict(rect) if rect is not None else _rect(pos, size)
    for key in RECT_KEYS:
        if key in extra:
            r[key] = extra.pop(key)
    n = attach({"name": name, "rect": r}, components, children, active)
    n.update(extra)
    return n


def stretch(name, components=None, children=None, active=True, inset=0):
    """A node filling its parent, `inset` units in from each edge."""
    r = {"stretch": True}
    if inset:
        r.update({"offsetMin": [inset, inset], "offsetMax": [-inset, -inset]})
    return attach({"name": name, "rect": r}, components, children, active)


def fit_text(t="", size=28, color="#FFFFFF", bold=False, align="MiddleCenter", outline=True, **extra):
    """A text that shrinks to fit its box, down to half its size (12 at the least)."""
    c = {"type": "Text", "text": t, "fontSize": size, "color": color, "bold": bold, "alignment": align,
         "bestFit": True, "maxSize": size, "minSize": max(12, size // 2)}
    if outline:
        c.update(OUTLINE)
    c.update(extra)
    return c


def image(sprite, raycast=False, color=None, **extra):
    c = {"type": "Image", "sprite": sprite, "raycastTarget": raycast}
    if color:
        c["color"] = color
    c.update(extra)
    return c


def text(value="", size=28, color="#FFFFFF", bold=False, outline=True, align=None, fit=None):
    """A text; with `fit`, it shrinks to fit its box down to that size."""
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "bold": bold}
    if outline:
        c["outlineColor"] = OUTLINE_COLOR
        c["outlineWidth"] = 2
    if align:
        c["alignment"] = align
    if fit:
        c.update({"bestFit": True, "maxSize": size, "minSize": fit})
    return c


def click(target, method, argument=None):
    """A button calling `method` on the component found at the path `target`."""
    call = {"target": target, "method": method}
    if argument is not None:
        call["argument"] = argument
    return {"type": "Button", "onClick": [call]}


def label_of(component):
    """The label component maker of a module whose labels are the component type `component`."""
    def label(key):
        return {"type": component, "key": key}
    return label


def fit_label_of(component):
    """The label maker of a module whose labels are the component type `component`: a fitting text and the
    label component naming its key (and the values filled into it)."""
    def label(key, size=28, color="#FFFFFF", bold=True, align="MiddleCenter", outline=True, params=None):
        comps = [fit_text("", size, color, bold, align, outline), {"type": component, "key": key}]
        if params:
            comps[1]["params"] = params
        return comps
    return label


def canvas(components, children, name="Canvas", render_mode="ScreenSpaceCamera", order=None):
    """A portrait UI canvas root (720 x 1280, scaled with the screen) with its raycaster; `components` follow
    those three."""
    root = {"type": "Canvas", "renderMode": render_mode}
    if order is not None:
        root["sortingOrder"] = order
    return {"name": name, "layer": "UI", "rect": {"size": [720, 1280]},
            "components": [root,
                           {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                            "referenceResolution": [720, 1280], "matchWidthOrHeight": 0},
                           {"type": "GraphicRaycaster"}] + list(components),
            "children": children}


def dialog_coin_counter(name="coinShowItem", pos=(220, 584)):
    """The balance at the top of an end-of-game dialog: the hub's coin counter without its store button; the
    award's coins fly to its icon."""
    return {"template": "Q5_BLOCK/prefab/item/coinItem", "name": name, "rect": rect(pos, (230, 64)),
            "overrides": {"btnAdd": {"active": False}}}

