"""Composed screens: instances of the shared prefabs under resources/common/prefab/ with overrides, and texts
and buttons that name a style of resources/common/styles.json instead of repeating sizes and colours.

    from content_kit import compose as c
    c.instance("Window", c.DIALOG_WINDOW, rect=..., title=("设置", "Settings"), title_label=c.lang_text,
               children=[...])
    c.button("BtnOk", rect, "primary", ("确定", "OK"), label=c.lang_text, on_click=[...])

A label maker (`label`/`title_label`) turns a (zh, en) pair or a key into the module's label component:
`lang_text` for the framework's two-language texts, `key_label("Q5_BLOCK_i18nLabel")` for a copy's keys.
"""

from content_kit.widgets import attach

PREFAB = "common/prefab/"
MASK = PREFAB + "Mask"
DIALOG_WINDOW = PREFAB + "DialogWindow"
BUTTON = PREFAB + "Button"
CLOSE_BUTTON = PREFAB + "CloseButton"
ROW_CARD = PREFAB + "RowCard"
COIN_COUNTER = PREFAB + "CoinCounter"
BADGE = PREFAB + "Badge"
TAB = PREFAB + "Tab"
PROGRESS_BAR = PREFAB + "ProgressBar"

# The Text of the Button prefab's Label (tools/common_prefabs.py writes it; instances override what differs).
BUTTON_LABEL_TEXT = {"style": "button", "bestFit": True, "minSize": 16, "maxSize": 36, "wrap": False,
                     "raycastTarget": False}

# The type scale of the house look: title 56, heading 40, button 36, body 28, small 22; HUD numbers 44-64.
TYPE_SCALE = {"title": 56, "heading": 40, "button": 36, "body": 28, "small": 22, "hud_small": 44, "hud": 52,
              "hud_big": 64}


def text(style, value="", **fields):
    """A Text naming `style`; `fields` are only what this text must differ in (alignment, fitting)."""
    c = {"type": "Text", "style": style, "text": value}
    c.update(fields)
    return c


def lang_text(texts):
    """The framework's two-language text component for a (zh, en) pair."""
    zh, en = texts
    return {"type": "VoskarSDK_LangText", "zh": zh, "en": en}


def key_label(component):
    """The label maker of a localisation copy whose label component is `component` (keys, not texts)."""
    def label(key):
        return {"type": component, "key": key}
    return label


def instance(name, template, rect=None, components=None, overrides=None, children=None, active=True):
    """An instance of `template` named `name`: only what differs from the template is written."""
    n = {"template": template, "name": name}
    if rect is not None:
        n["rect"] = rect
    if overrides:
        n["overrides"] = overrides
    return attach(n, components, children, active)


def _label_override(texts, label, style=None, **fields):
    spec = {}
    if isinstance(texts, tuple):
        spec["text"] = texts[1]
    if style:
        spec["style"] = style
    spec.update(fields)
    if label is not None and texts is not None:
        spec["components"] = [label(texts)]
    return spec


def mask(name="Backdrop"):
    return instance(name, MASK)


def dialog_window(name, rect, title, title_label, children=None, close_call=None, panel_components=None):
    """The dialog frame: panel, ribbon with its title and the close button; `children` go on the panel."""
    overrides = {"Ribbon/Title": _label_override(title, title_label)}
    if close_call:
        overrides["BtnClose"] = {"components": [{"type": "Button", "onClick": close_call}]}
    return instance(name, DIALOG_WINDOW, rect, panel_components, overrides, children)


def button(name, rect, kind, texts=None, label=None, on_click=None, label_style=None, **label_fields):
    """A button of a kind of styles.json ("primary", "secondary", "danger", their "_small" forms)."""
    button_component = {"type": "Button", "style": kind}
    if on_click:
        button_component["onClick"] = on_click
    overrides = {}
    if texts is not None or label_style or label_fields:
        overrides["Label"] = _label_override(texts, label, label_style, **label_fields)
    return instance(name, BUTTON, rect, [button_component], overrides or None)


def _drawn_label(label_text, label_components, label_rect, label_name=None):
    """The override of the Button prefab's Label showing `label_text` (a Text component) with the module's
    label components: only what differs from the prefab's label. A text written not to fit its box keeps its
    size as the most the label may take (the label shrinks only where it would overflow). Returns the
    override and the label's style."""
    from content_kit.styles import sheet, styled_text
    text = styled_text(label_text)
    if not label_text.get("bestFit"):
        size = text.get("fontSize", sheet().texts[text["style"]].get("fontSize", 28))
        text = dict(text, bestFit=True, maxSize=size, minSize=min(size, BUTTON_LABEL_TEXT["minSize"]))
        text.pop("fontSize", None)
    drawn = {"alignment": "MiddleCenter", **BUTTON_LABEL_TEXT}  # a Text's own default alignment
    label = {key: value for key, value in text.items() if key not in ("type", "text") and drawn.get(key) != value}
    if text.get("text"):
        label["text"] = text["text"]
    if label_name and label_name != "Label":
        label["name"] = label_name
    label["rect"] = label_rect or {"stretch": True}
    if label_components:
        label["components"] = list(label_components)
    return label, text["style"]


def drawn_button(name, rect, sprite, button_component, label_text=None, label_component=None, label_rect=None,
                 components=(), children=None, active=True, image_fields=None, label_name=None,
                 label_components=None):
    """A Button prefab instance drawn with `sprite` (a screen's own button picture), calling through
    `button_component`; its Label shows `label_text` (a Text component: only where it differs from the prefab's
    label is written) with `label_component` (the module's label; `label_components` for several) in
    `label_rect` (the whole button when None), named `label_name` where the screen's code reaches it under a
    name of its own. The kind comes from the sprite and the label's style, so the kind never restyles the
    label."""
    from content_kit.styles import button_kind
    overrides = None
    label_style = None
    if label_text is not None:
        comps = list(label_components or ([label_component] if label_component is not None else []))
        label, label_style = _drawn_label(label_text, comps, label_rect, label_name)
        overrides = {"Label": label}
    styled_button = dict(button_component)
    styled_button["style"] = button_kind(sprite, label_style)
    comps = [dict({"type": "Image", "sprite": sprite}, **(image_fields or {})), styled_button] + list(components)
    return instance(name, BUTTON, rect, comps, overrides, children, active)


# What the Button prefab's picture is without a field of its own (tools/common_prefabs.py).
_BUTTON_IMAGE = {"color": "#FFFFFF", "raycastTarget": True}
LABEL_NAMES = ("Label", "label", "lable")


def centred(r):
    """`r` as a whole rect: a node placed by centre and size sits on its parent's centre."""
    if r.get("stretch"):
        return r
    out = {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5]}
    out.update(r)
    return out


def button_of(n, keep_label_name=False):
    """The written-out button node `n` (a picture, a Button, a label child named "Label", "label" or "lable"
    with a Text, and any other children) as a Button prefab instance drawing the same: its label becomes the
    prefab's Label (keeping its own name with `keep_label_name`), its other children and components stay on
    the instance. A node without such a label is returned unchanged."""
    comps = n.get("components", [])
    picture = next((x for x in comps if x.get("type") == "Image"), None)
    call = next((x for x in comps if x.get("type") == "Button"), None)
    kids = n.get("children", [])
    label = next((k for k in kids if "template" not in k and k.get("name") in LABEL_NAMES
                  and any(x.get("type") == "Text" for x in k.get("components", []))), None)
    if picture is None or call is None or label is None or not picture.get("sprite"):
        return n
    label_text = next(x for x in label["components"] if x.get("type") == "Text")
    others = [x for x in label["components"] if x is not label_text]
    label_rect = centred(label["rect"]) if label.get("rect") and label["rect"] != {"stretch": True} else None
    image_fields = {k: v for k, v in picture.items() if k not in ("type", "sprite") and _BUTTON_IMAGE.get(k) != v}
    extra = [x for x in comps if x is not picture and x is not call]
    inst = drawn_button(n["name"], n.get("rect"), picture["sprite"], call, label_text, None, label_rect,
                        extra, [k for k in kids if k is not label] or None, n.get("active", True), image_fields,
                        label["name"] if keep_label_name else None, others)
    for key, value in n.items():
        if key not in ("name", "rect", "components", "children", "active"):
            inst[key] = value
    return inst


def close_button(name, rect=None, on_click=None, active=True):
    comps = [{"type": "Button", "onClick": on_click}] if on_click else None
    return instance(name, CLOSE_BUTTON, rect, comps, active=active)


def coin_counter(name, rect, amount_components=None):
    overrides = {"Amount": {"components": amount_components}} if amount_components else None
    return instance(name, COIN_COUNTER, rect, overrides=overrides)


def badge(name, rect=None, value=""):
    return instance(name, BADGE, rect, overrides={"Count": {"text": value}} if value else None)


def instance_buttons(n, keep_label_name=False):
    """Every written-out labelled button in the tree `n` (see `button_of`) as a Button prefab instance, in
    place below the root; returns the tree. Instances are left as they are."""
    if not isinstance(n, dict) or "template" in n:
        return n
    if isinstance(n.get("children"), list):
        n["children"] = [button_of(instance_buttons(child, keep_label_name), keep_label_name)
                         if isinstance(child, dict) else child for child in n["children"]]
    return n


# What the DialogWindow prefab's parts are without fields of their own (tools/common_prefabs.py).
_PANEL_IMAGE = {"color": "#FFFFFF", "raycastTarget": True, "sprite": "panel"}
_RIBBON_IMAGE = {"color": "#FFFFFF", "raycastTarget": False, "sprite": "ribbon"}
_TITLE_TEXT = {"style": "heading", "alignment": "MiddleCenter", "raycastTarget": False}


def _text_override(written, under):
    """The fields of the Text `written` (styled first) that differ from the Text `under` it overrides."""
    from content_kit.styles import styled_text
    text = styled_text(written)
    out = {key: value for key, value in text.items()
           if key not in ("type", "text") and under.get(key, "MiddleCenter" if key == "alignment" else None) != value}
    if text.get("text"):
        out["text"] = text["text"]
    return out


def _image_override(written, under):
    return {key: value for key, value in written.items() if key != "type" and under.get(key) != value}


def _part_override(part, prefab_name, main, looks):
    """The override that puts a prefab part (named `prefab_name`) where the written-out `part` is: its place,
    its name when it differs, `looks` (how its `main` component differs from the prefab's) and its other
    components."""
    out = {"rect": centred(part["rect"])}
    if part["name"] != prefab_name:
        out["name"] = part["name"]
    out.update(looks)
    extra = [x for x in part["components"] if x is not main]
    if extra:
        out["components"] = extra
    return out


RIBBON_NAMES = ("Title", "title", "ribbon", "titleLab")


def _ribbon_of(kids, ribbon_names):
    """The panel's ribbon among `kids`: a picture named one of `ribbon_names` that either holds the title Text
    in its one child or has no children (the picture is the title itself, or the title texts stand beside
    it on the panel)."""
    for k in kids:
        if "template" in k or k.get("name") not in ribbon_names:
            continue
        if not any(x.get("type") == "Image" for x in k.get("components", [])):
            continue
        inner = k.get("children", [])
        if not inner or (len(inner) == 1 and any(x.get("type") == "Text" for x in inner[0].get("components", []))):
            return k
    return None


def dialog_of(n, ribbon_names=RIBBON_NAMES, close_names=("btnClose",)):
    """The written-out dialog panel `n` (a picture; a ribbon child named one of `ribbon_names`, see
    `_ribbon_of`; a close button instanced from CloseButton and named one of `close_names`; any other
    children) as a DialogWindow prefab instance drawing the same: the prefab's Ribbon, Ribbon/Title and
    BtnClose take the panel's own places, looks, components and names. The instance leaves out the
    prefab's title text on a ribbon without one (a title picture: the ribbon's own picture, set by a sprite
    component of the ribbon) and its close button on a panel that has none, so it builds the objects the
    panel had and no more. A panel without such a ribbon is returned unchanged."""
    kids = n.get("children", [])
    ribbon = _ribbon_of(kids, ribbon_names)
    picture = next((x for x in n.get("components", []) if x.get("type") == "Image"), None)
    if ribbon is None or picture is None:
        return n
    close = next((k for k in kids if k.get("template") == CLOSE_BUTTON and k.get("name") in close_names), None)
    ribbon_image = next(x for x in ribbon["components"] if x.get("type") == "Image")
    ribbon_override = _part_override(ribbon, "Ribbon", ribbon_image, _image_override(ribbon_image, _RIBBON_IMAGE))
    if ribbon.get("active", True) is False:
        ribbon_override["active"] = False
    if ribbon.get("children"):
        title = ribbon["children"][0]
        title_text = next(x for x in title["components"] if x.get("type") == "Text")
        title_override = _part_override(title, "Title", title_text, _text_override(title_text, _TITLE_TEXT))
    else:
        title_override = {"omit": True}
    overrides = {"Ribbon": ribbon_override, "Ribbon/Title": title_override}
    if close is None:
        overrides["BtnClose"] = {"omit": True}
    else:
        spec = {key: value for key, value in close.items() if key not in ("template", "name", "components")}
        if close["name"] != "BtnClose":
            spec["name"] = close["name"]
        if close.get("components"):
            spec["components"] = close["components"]
        overrides["BtnClose"] = spec
    comps = [dict(type="Image", **_image_override(picture, _PANEL_IMAGE))]
    comps += [x for x in n.get("components", []) if x is not picture]
    rest = [k for k in kids if k is not ribbon and k is not close]
    inst = instance(n["name"], DIALOG_WINDOW, centred(n["rect"]) if "rect" in n else None, comps, overrides,
                    rest or None, n.get("active", True))
    for key, value in n.items():
        if key not in ("name", "rect", "components", "children", "active"):
            inst[key] = value
    return inst


def instance_dialogs(n, names=("panel",)):
    """Every written-out dialog panel named one of `names` in the tree `n` (see `dialog_of`) as a DialogWindow
    prefab instance, in place below the root; returns the tree."""
    if not isinstance(n, dict) or "template" in n:
        return n
    if isinstance(n.get("children"), list):
        n["children"] = [dialog_of(child) if isinstance(child, dict) and child.get("name") in names
                         and "template" not in child else child
                         for child in (instance_dialogs(child, names) for child in n["children"])]
    return n
