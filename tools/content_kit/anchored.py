"""Template nodes whose rects name their anchors and pivot (the hub's, the front ends' and the framework's
templates), and the texts that fit their boxes."""

OUTLINE = {"outlineColor": "#1B1F4A66", "outlineWidth": 2}


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot), "pos": list(pos),
            "size": list(size)}


def stretch():
    return {"stretch": True}


def node(name, r=None, comps=None, children=None, active=True, **extra):
    n = {"name": name, "rect": r if r is not None else rect()}
    if not active:
        n["active"] = False
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    n.update(extra)
    return n


def fit_text(t="", size=28, color="#FFFFFF", bold=False, align="MiddleCenter", outline=True, **extra):
    """A text that shrinks to fit its box, down to half its size (12 at the least)."""
    c = {"type": "Text", "text": t, "fontSize": size, "color": color, "bold": bold, "alignment": align,
         "bestFit": True, "maxSize": size, "minSize": max(12, size // 2)}
    if outline:
        c.update(OUTLINE)
    c.update(extra)
    return c


def label_of(component):
    """The label maker of a module whose labels are the component type `component`: a fitting text and the
    label component naming its key (and the values filled into it)."""
    def label(key, size=28, color="#FFFFFF", bold=True, align="MiddleCenter", outline=True, params=None):
        comps = [fit_text("", size, color, bold, align, outline), {"type": component, "key": key}]
        if params:
            comps[1]["params"] = params
        return comps
    return label
