"""The content kit's composing helpers, checked against the shared prefabs as committed: a written-out dialog
panel turned into a DialogWindow instance must build the same objects under the same paths (what the screens'
code and scripts reach), with the same pictures and places, and no more: the prefab's parts the panel lacks are
left out.

Run from the repository root: python3 -m unittest discover -s tests/tools -p '*_test.py'
"""
import copy
import json
import os
import sys
import unittest

REPO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(REPO, "tools"))

from content_kit import compose as c  # noqa: E402
from content_kit.widgets import anchor_rect as rect, node  # noqa: E402

# Keys of an override that are not fields of a component.
STRUCTURAL = {"active", "rect", "position", "scale", "rotation", "layer", "tag", "components", "name", "omit"}


def load(path):
    with open(os.path.join(REPO, "resources", path + ".json"), encoding="utf-8") as f:
        return json.load(f)


def merge_components(n, components):
    """Instance components merge into the component of the same type, else they are added (as the engine)."""
    own = n.setdefault("components", [])
    for entry in components or []:
        same = next((x for x in own if x["type"] == entry["type"]), None)
        if same is None:
            own.append(copy.deepcopy(entry))
        else:
            same.update({k: v for k, v in entry.items() if k != "type"})


def remove(n, path):
    """Leaves the child at `path` out of `n`, as an override {"omit": true} does; False when there is none."""
    parent_path, _, name = path.rpartition("/")
    parent = find(n, parent_path) if parent_path else n
    kept = [k for k in (parent or {}).get("children", []) if k.get("name") != name]
    if parent is None or len(kept) == len(parent.get("children", [])):
        return False
    parent["children"] = kept
    return True


def find(n, path):
    for part in path.split("/"):
        n = next((k for k in n.get("children", []) if k.get("name") == part), None)
        if n is None:
            return None
    return n


def expand(n):
    """The object tree `n` builds: instances replaced by their templates with the instance's changes."""
    if "template" not in n:
        out = {key: value for key, value in n.items() if key != "children"}
        out["children"] = [expand(k) for k in n.get("children", [])]
        return out
    built = expand(load(n["template"]))
    if "name" in n:
        built["name"] = n["name"]
    if "rect" in n:
        built["rect"] = n["rect"]
    merge_components(built, n.get("components"))
    renames = []
    for path, spec in (n.get("overrides") or {}).items():
        if spec.get("omit") is True:
            assert remove(built, path), "no child " + path + " in " + n["template"] + " to leave out"
            continue
        target = built if path == "." else find(built, path)
        assert target is not None, "no child " + path + " in " + n["template"]
        if "rect" in spec:
            target["rect"] = spec["rect"]
        merge_components(target, spec.get("components"))
        for key, value in spec.items():
            if key in STRUCTURAL:
                continue
            holder = next((x for x in target.get("components", []) if key in x or key == "sprite"
                           and x["type"] == "Image"), None)
            assert holder is not None, "no component of " + path + " has " + key
            holder[key] = value
        if "active" in spec:
            target["active"] = spec["active"]
        if "name" in spec:
            renames.append((target, spec["name"]))
    for target, name in renames:
        target["name"] = name
    built["children"] = built.get("children", []) + [expand(k) for k in n.get("children", [])]
    if "active" in n:
        built["active"] = n["active"]
    return built


def objects(n, path="", hidden=False):
    """Path -> (shown, component types, picture, place) for every object of the built tree `n`."""
    path = path + "/" + n["name"] if path else n["name"]
    hidden = hidden or n.get("active", True) is False
    image = next((x for x in n.get("components", []) if x["type"] == "Image"), {})
    place = c.centred(n["rect"]) if "rect" in n else None
    found = {path: (not hidden, sorted(x["type"] for x in n.get("components", [])), image.get("sprite", ""), place)}
    for k in n.get("children", []):
        found.update(objects(k, path, hidden))
    return found


def label(key):
    return {"type": "Q5_BLOCK_i18nLabel", "key": key}


def panel(children, picture=None):
    comps = [picture] if picture else []
    return node("panel", rect=rect((0, 0), (600, 800)), components=comps, children=children)


PICTURE = {"type": "Image", "sprite": "hub_panel"}
CLOSE = c.close_button("btnClose", rect((-24, -24), (76, 76), (1, 1), (1, 1)),
                       [{"target": ".", "method": "closeDia"}])
TITLE_TEXT = {"type": "Text", "text": "", "style": "heading", "alignment": "MiddleCenter"}
TITLE_PICTURE = node("title", rect=rect((0, -70), (300, 90), (0.5, 1)),
                     components=[{"type": "Image", "sprite": "ribbon", "raycastTarget": False},
                                 {"type": "Q5_BLOCK_i18nSprite", "key": "set"}])
ROW = node("row", rect=rect((0, -200), (520, 100), (0.5, 1)),
           components=[{"type": "Text", "text": "", "style": "body"}, label("row")])

# name, written-out panel, whether it becomes an instance (else it is left written out).
CASES = [
    ("a ribbon holding the title text, with a close button",
     panel([node("Title", rect=rect((0, 394), (440, 104)), components=[{"type": "Image", "sprite": "ribbon"}],
                 children=[node("Text", rect=rect((0, 14), (360, 64)), components=[TITLE_TEXT, label("t")])]),
            CLOSE, ROW], PICTURE),
     True),
    ("a renamed ribbon and title, no close button",
     panel([node("ribbon", rect=rect((0, 400), (460, 110)), components=[{"type": "Image", "sprite": "ribbon"}],
                 children=[node("title", rect=rect((0, 8), (400, 60)), components=[TITLE_TEXT])]), ROW],
           {"type": "Image", "sprite": "panel", "raycastTarget": False}),
     True),
    ("a title picture in the ribbon's place: its sprite component goes with it",
     panel([TITLE_PICTURE, CLOSE, ROW], PICTURE),
     True),
    ("a plain ribbon with the title texts beside it on the panel",
     panel([node("lightNd", rect=rect((0, 140), (420, 420)), components=[{"type": "Image", "sprite": "glow"}],
                 active=False),
            node("ribbon", rect=rect((0, 400), (460, 110)), components=[{"type": "Image", "sprite": "ribbon"}]),
            node("titleWin", rect=rect((0, 410), (400, 60)), components=[TITLE_TEXT, label("win")]),
            node("titleFail", rect=rect((0, 410), (400, 60)), components=[TITLE_TEXT, label("fail")],
                 active=False)],
           {"type": "Image", "sprite": "panel"}),
     True),
    ("a picture title in a frame of its own name",
     panel([node("titleLab", rect=rect((0, 400), (440, 150)),
                 components=[{"type": "Image", "sprite": "frame"}, {"type": "Q5_BPuzzle_i18nSprite", "key": "w"}]),
            ROW], {"type": "Image", "sprite": "panel"}),
     True),
    ("a title holding more than the title text is no ribbon",
     panel([node("title", rect=rect((0, 400), (460, 110)), components=[{"type": "Image", "sprite": "ribbon"}],
                 children=[node("a", components=[TITLE_TEXT]), node("b", components=[TITLE_TEXT])])], PICTURE),
     False),
    ("a panel without a picture is no dialog frame",
     panel([TITLE_PICTURE, CLOSE]),
     False),
]


class DialogOfTest(unittest.TestCase):
    def test_a_written_out_panel_and_its_instance_build_the_same_objects(self):
        for name, written, instanced in CASES:
            with self.subTest(name):
                inst = c.dialog_of(copy.deepcopy(written))
                if not instanced:
                    self.assertEqual(inst, written)
                    continue
                self.assertEqual(inst["template"], c.DIALOG_WINDOW)
                self.assertEqual(objects(expand(inst)), objects(expand(written)))

    def test_instance_dialogs_reaches_panels_below_the_root_and_leaves_instances(self):
        root = node("dialog", components=[], children=[
            node("mask", components=[{"type": "Image", "sprite": "backdrop"}]),
            panel([TITLE_PICTURE, CLOSE], PICTURE)])
        done = c.instance_dialogs(copy.deepcopy(root))
        self.assertEqual(done["children"][0], root["children"][0])
        self.assertEqual(done["children"][1]["template"], c.DIALOG_WINDOW)
        self.assertEqual(c.instance_dialogs(copy.deepcopy(done)), done)


if __name__ == "__main__":
    unittest.main()
