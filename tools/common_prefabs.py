#!/usr/bin/env python3
"""Writes the shared prefabs every screen composes, under resources/common/prefab/: the dialog mask and
frame (panel, ribbon with its title, close button), buttons by kind, the row card, the coin counter, the
badge, the tab and the progress bar. Texts and buttons name styles of resources/common/styles.json; a
screen instances these (tools/content_kit/compose.py) and overrides only what differs.

Run from the repository root: python3 tools/common_prefabs.py
"""
import os

from content_kit.compose import BUTTON_LABEL_TEXT, text
from content_kit.files import write_json
from content_kit.widgets import anchor_rect as rect, node, stretch_rect as stretch

ROOT = os.path.join(os.path.dirname(__file__), "..", "resources", "common", "prefab")


def image(sprite="", raycast=True, **extra):
    c = {"type": "Image", "color": "#FFFFFF", "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    c.update(extra)
    return c


def write(name, data):
    write_json(os.path.join(ROOT, name + ".json"), data)


def fitted_label(name="Label", style="button", inset=12):
    """A one-line label filling its parent, shrinking to fit down to 16."""
    fields = {key: value for key, value in BUTTON_LABEL_TEXT.items() if key != "style"}
    return node(name, rect={"stretch": True, "offsetMin": [inset, 0], "offsetMax": [-inset, 0]},
                components=[text(style, "", **fields)])


def prefabs():
    write("Mask", node("Mask", rect=stretch(), components=[image("backdrop")]))
    write("CloseButton", node("CloseButton", rect=rect((-8, -8), (80, 80), (1, 1), (0.5, 0.5)),
                              components=[image("button_round_close"), {"type": "Button", "style": "close"}]))
    write("DialogWindow", node("DialogWindow", rect=rect((0, 0), (560, 760)), components=[image("panel")], children=[
        node("Ribbon", rect=rect((0, 48), (420, 96), (0.5, 1)), components=[image("ribbon", raycast=False)],
             children=[node("Title", rect=rect((0, 8), (360, 64)),
                   components=[text("heading", "", alignment="MiddleCenter", raycastTarget=False)])]),
        {"template": "common/prefab/CloseButton", "name": "BtnClose"},
    ]))
    # The kind ("style" on the instance's Button) gives the sprite and the label's text style.
    write("Button", node("Button", rect=rect((0, 0), (232, 84)), components=[image(), {"type": "Button"}], children=[fitted_label()]))
    write("RowCard", node("RowCard", rect=rect((0, 0), (600, 120)), components=[image("card", raycast=False)], children=[
        node("Icon", rect=rect((60, 0), (80, 80), (0, 0.5)), components=[image("icon_coin", raycast=False)]),
        node("Title", rect=rect((110, 18), (300, 40), (0, 0.5), (0, 0.5)),
             components=[text("body_dark", "", alignment="MiddleLeft", bestFit=True, minSize=16, maxSize=28)]),
        node("Detail", rect=rect((110, -22), (300, 32), (0, 0.5), (0, 0.5)),
             components=[text("small_dark", "", alignment="MiddleLeft", bestFit=True, minSize=14, maxSize=22)]),
    ]))
    write("CoinCounter", node("CoinCounter", rect=rect((0, 0), (240, 64)), components=[image("bar_track", raycast=False)], children=[
        node("Icon", rect=rect((-88, 0), (56, 56)), components=[image("coin", raycast=False)]),
        node("Amount", rect=rect((24, 0), (160, 52)),
             components=[text("coin", "0", alignment="MiddleLeft", raycastTarget=False)]),
    ]))
    write("Badge", node("Badge", rect=rect((0, 0), (40, 40), (1, 1)), components=[image("badge", raycast=False)], children=[
        node("Count", rect=stretch(), components=[text("badge", "", alignment="MiddleCenter", raycastTarget=False)]),
    ]))
    write("Tab", node("Tab", rect=rect((0, 0), (220, 80)), components=[image("button_secondary"), {"type": "Button", "style": "secondary_small"}], children=[
        fitted_label(style="button_small"),
        {"template": "common/prefab/Badge", "name": "Dot", "active": False},
    ]))
    write("ProgressBar", node("ProgressBar", rect=rect((0, 0), (440, 40)), components=[image("bar_track", raycast=False)], children=[
        node("Fill", rect={"stretch": True, "offsetMin": [4, 4], "offsetMax": [-4, -4]},
             components=[image("bar_fill", raycast=False, imageType="Filled", fillMethod="Horizontal", fillAmount=1)]),
        node("Label", rect=stretch(), components=[text("small", "", alignment="MiddleCenter", raycastTarget=False)]),
    ]))


if __name__ == "__main__":
    prefabs()
