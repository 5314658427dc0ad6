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


def drawn_button(name, rect, sprite, button_component, label_text=None, label_component=None, label_rect=None,
                 components=(), children=None, active=True):
    """A Button prefab instance drawn with `sprite` (a screen's own button picture), calling through
    `button_component`; its Label shows `label_text` (a Text component: only where it differs from the prefab's
    label is written) with `label_component` (the module's label) in `label_rect` (the whole button when
    None). The kind comes from the sprite and the label's style, so the kind never restyles the label."""
    from content_kit.styles import button_kind, styled_text
    overrides = None
    label_style = None
    if label_text is not None:
        text = styled_text(label_text)
        label_style = text["style"]
        drawn = {"alignment": "MiddleCenter", **BUTTON_LABEL_TEXT}  # a Text's own default alignment
        label = {key: value for key, value in text.items()
                 if key not in ("type", "text") and drawn.get(key) != value}
        label["rect"] = label_rect or {"stretch": True}
        if label_component is not None:
            label["components"] = [label_component]
        overrides = {"Label": label}
    styled_button = dict(button_component)
    styled_button["style"] = button_kind(sprite, label_style)
    comps = [{"type": "Image", "sprite": sprite}, styled_button] + list(components)
    return instance(name, BUTTON, rect, comps, overrides, children, active)


def close_button(name, rect=None, on_click=None, active=True):
    comps = [{"type": "Button", "onClick": on_click}] if on_click else None
    return instance(name, CLOSE_BUTTON, rect, comps, active=active)


def coin_counter(name, rect, amount_components=None):
    overrides = {"Amount": {"components": amount_components}} if amount_components else None
    return instance(name, COIN_COUNTER, rect, overrides=overrides)


def badge(name, rect=None, value=""):
    return instance(name, BADGE, rect, overrides={"Count": {"text": value}} if value else None)
