"""Names a style of resources/common/styles.json on every text and button of a template that does not name
one yet, keeping only the fields in which the text differs from its style.

A text's size moves onto the type scale of the house look when it is within two units of a step and the move
cannot push it out of its box (it gets smaller, or it shrinks to fit anyway); other sizes stay as overrides.
A button names the kind its picture and label show: a green, blue, red or grey button whose label is a
button text, the close button, or "icon" (a picture to tap) and "card" (a tappable card whose texts keep
their own styles), which change nothing.
"""
import json
import os

STYLES = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "common", "styles.json")

# What a Text is without a field of its own (engine/ui/text.h).
DEFAULTS = {"fontSize": 28, "bold": False, "color": "#FFFFFFFF", "outlineColor": "#00000000", "outlineWidth": 0}
LOOK_FIELDS = ("fontSize", "bold", "color", "outlineColor", "outlineWidth", "bestFit", "minSize", "maxSize",
               "alignment", "lineSpacing", "letterSpacing")
TYPE_SCALE = (22, 28, 36, 40, 56)
HUD_SIZES = range(44, 65)
# Styles a text may take, first choice first when two fit equally well; a bold text at a HUD size off the
# five steps is a number and takes a number style.
NUMBER_STYLES = ("hud", "hud_small", "hud_big", "coin", "score")
CANDIDATES = ("body", "small", "button", "heading", "title", "button_small", "body_dark",
              "small_dark", "heading_dark", "title_dark", "hud", "hud_small", "hud_big", "coin", "score",
              "warning", "toast", "badge")


def _hex(value):
    v = value.upper()
    return v + "FF" if len(v) == 7 else v


class Sheet:
    def __init__(self, doc):
        self.colors = {}
        for name, c in doc.get("colors", {}).items():
            self.colors[name] = self._color(c)
        self.texts = {name: self._look(doc["text"], name) for name in doc.get("text", {})}

    def _color(self, c):
        if isinstance(c, dict):
            base = self._color(c["color"])
            return base[:7] + "%02X" % round(c.get("alpha", 1) * 255) if "alpha" in c else base
        if c == "none":
            return "#00000000"
        return self.colors[c] if c in self.colors else _hex(c)

    def _look(self, all_texts, name):
        j = all_texts[name]
        look = dict(self._look(all_texts, j["base"])) if "base" in j else {}
        for key, value in j.items():
            if key == "base":
                continue
            if key == "color":
                look["color"] = self._color(value)
            elif key == "outline":
                if value == "none":
                    look.update(outlineColor="#00000000", outlineWidth=0)
                else:
                    look["outlineColor"] = self._color(value)
                    if "width" in value:
                        look["outlineWidth"] = value["width"]
            else:
                look[key] = value
        return look


_sheet = None


def sheet():
    global _sheet
    if _sheet is None:
        with open(STYLES, encoding="utf-8") as f:
            _sheet = Sheet(json.load(f))
    return _sheet


def _on_scale(size, fits):
    if size in TYPE_SCALE or size in HUD_SIZES:
        return size
    step = min(TYPE_SCALE, key=lambda s: (abs(s - size), s))
    if abs(step - size) <= 2 and (step < size or fits):
        return step
    return size


def _own_look(text):
    """The text's look as drawn: its fields, or the defaults where it names none."""
    look = {key: text[key] for key in LOOK_FIELDS if key in text}
    for key in ("color", "outlineColor"):
        if key in look:
            look[key] = _hex(look[key])
    if not look.get("outlineWidth"):
        look["outlineColor"], look["outlineWidth"] = DEFAULTS["outlineColor"], 0
    for key, value in DEFAULTS.items():
        look.setdefault(key, value)
    size = _on_scale(look["fontSize"], look.get("bestFit", False))
    if look.get("maxSize") == look["fontSize"]:
        look["maxSize"] = size
    look["fontSize"] = size
    return look


def _overrides(own, style_look):
    """The fields `own` must set over `style_look` (and the defaults below it) to be drawn as it is."""
    out = {}
    for key, value in own.items():
        under = style_look.get(key, DEFAULTS.get(key))
        if under is None or value != under:
            out[key] = value
    if out.get("outlineWidth") == 0 and style_look.get("outlineWidth", 0) != 0:
        out.pop("outlineColor", None)
    elif "outlineColor" in out and out["outlineColor"] == "#00000000":
        out.pop("outlineColor")
    return out


def styled_text(text):
    """`text` (a Text component) naming the style it is closest to, with only the fields that differ."""
    if "style" in text:
        return text
    own = _own_look(text)
    best = None
    drawn = own.get("maxSize", own["fontSize"]) if own.get("bestFit") else own["fontSize"]
    number = own["bold"] and drawn in HUD_SIZES and drawn not in TYPE_SCALE
    for name in NUMBER_STYLES if number else CANDIDATES:
        fields = _overrides(own, sheet().texts[name])
        score = (len(fields), abs(own["fontSize"] - sheet().texts[name].get("fontSize", 28)))
        if best is None or score < best[0]:
            best = (score, name, fields)
    _, name, fields = best
    out = {"type": "Text", "style": name}
    for key, value in text.items():
        if key not in LOOK_FIELDS and key != "type":
            out[key] = value
    for key in LOOK_FIELDS:
        if key in fields:
            value = fields[key]
            if key in ("color", "outlineColor") and value.endswith("FF") and len(value) == 9:
                value = value[:7]
            out[key] = value
    return out


def _first_text(n):
    """The first Text at or below `n` (the label a button style would restyle), "template" when an instance
    comes first (its texts are not known here), or None."""
    for c in n.get("components", []):
        if c.get("type") == "Text":
            return c
    for child in n.get("children", []):
        if "template" in child:
            return "template"
        found = _first_text(child)
        if found is not None:
            return found
    return None


def _button_kind(n):
    sprite = next((c.get("sprite", "") for c in n.get("components", []) if c.get("type") == "Image"), "")
    label = _first_text(n)
    if not sprite or label == "template":
        return "card" if label is not None else "icon"
    return button_kind(sprite, None if label is None else label.get("style", ""))


def button_kind(sprite, label_style):
    """The kind of a button drawn with `sprite` whose first text has the style `label_style` (None: no text).
    A kind that names a label style is only given to a button whose label already has it."""
    if "close" in sprite and label_style is None:
        return "close"
    if label_style is None:
        return "icon"
    colour = ("danger" if any(w in sprite for w in ("red", "danger")) else
              "secondary" if any(w in sprite for w in ("blue", "secondary")) else
              "disabled" if any(w in sprite for w in ("grey", "gray", "disabled")) else "primary")
    if label_style == "button":
        return colour
    if label_style == "button_small" and colour in ("primary", "secondary"):
        return colour + "_small"
    return "card"


def name_styles(n):
    """Names styles throughout the template tree `n` (in place, texts before their buttons); returns it. An
    instance's own components are left as written: its template names their styles."""
    if not isinstance(n, dict):
        return n
    for child in n.get("children", []):
        name_styles(child)
    comps = None if "template" in n else n.get("components")
    if comps:
        n["components"] = [styled_text(c) if c.get("type") == "Text" else c for c in comps]
        for c in n["components"]:
            if c.get("type") == "Button" and "style" not in c:
                c["style"] = _button_kind(n)
    return n
