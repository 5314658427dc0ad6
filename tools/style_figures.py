#!/usr/bin/env python3
"""Counts how far the committed templates are composed from the shared kit: template nodes written out and
instanced, instances and the overrides they use, texts and buttons that name a style of
resources/common/styles.json, and the text sizes drawn against the type scale of the house look.

A template is a JSON object under resources/ with "components", "children" or "template" at its top (as the
program's template check finds them). A text is a Text written on a node or added by an instance's
override; its size is the one it is drawn at: when it shrinks to fit (bestFit, its own or its style's), its
maxSize, else its style's, else the Text default 40; otherwise its fontSize, else its style's, else 28. A text
is on the scale at one of the five steps, or at a HUD size (44-64) when it names a number style. A button is a node with a Button, or an instance of a template whose
root has one; it is styled when its Button, or its template's, names a style.

    python3 tools/style_figures.py [--by-folder] [--json] [--off-scale]      (from the repository root)
"""
import argparse
import json
import os
import sys

RESOURCES = os.path.join(os.path.dirname(__file__), "..", "resources")
TYPE_SCALE = (22, 28, 36, 40, 56)
HUD_SIZES = range(44, 65)
# The styles of numbers in a HUD or on a result (bold, drawn at the HUD sizes 44-64).
NUMBER_STYLES = ("hud", "hud_small", "hud_big", "coin", "score", "tile_number")
# What a Text draws at without a field of its own or its style's (engine/ui/text.h).
TEXT_DEFAULT_SIZE = 28
TEXT_DEFAULT_MAX_SIZE = 40
SIZE_FIELDS = ("fontSize", "bestFit", "maxSize")


def load_templates(root):
    out = {}
    for folder, _, files in os.walk(root):
        for name in sorted(files):
            if not name.endswith(".json"):
                continue
            path = os.path.join(folder, name)
            try:
                with open(path, encoding="utf-8") as f:
                    data = json.load(f)
            except (OSError, ValueError):
                continue
            if isinstance(data, dict) and any(k in data for k in ("components", "children", "template")):
                out[os.path.relpath(path, root)[:-len(".json")].replace(os.sep, "/")] = data
    return out


def style_looks():
    """Each text style's size fields as its chain of bases sets them ({name: {fontSize, bestFit, maxSize}})."""
    with open(os.path.join(RESOURCES, "common", "styles.json"), encoding="utf-8") as f:
        texts = json.load(f).get("text", {})

    def look(name, seen=()):
        j = texts.get(name, {})
        out = look(j["base"], seen + (name,)) if "base" in j and j["base"] not in seen else {}
        out.update({k: j[k] for k in SIZE_FIELDS if k in j})
        return out
    return {name: look(name) for name in texts}


class Figures:
    # Per file: nodes (an instance is one), those written out, instances, those with overrides and their
    # entries, texts written out. As built (instances expanded): texts, buttons, those naming a style.
    KEYS = ("templates", "nodes", "written_nodes", "instances", "instances_with_overrides", "override_entries",
            "written_texts", "texts", "styled_texts", "buttons", "styled_buttons", "hud_numbers")

    def __init__(self):
        for key in self.KEYS:
            setattr(self, key, 0)
        self.sizes = {}  # drawn size -> texts
        self.off_scale = []  # (template, node path, size, style, text) of texts on neither scale

    def add(self, other):
        for key in self.KEYS:
            setattr(self, key, getattr(self, key) + getattr(other, key))
        for size, count in other.sizes.items():
            self.sizes[size] = self.sizes.get(size, 0) + count
        self.off_scale += other.off_scale

    def as_dict(self):
        on_scale = sum(n for s, n in self.sizes.items() if s in TYPE_SCALE)
        hud = sum(n for s, n in self.sizes.items() if s in HUD_SIZES)
        d = {key: getattr(self, key) for key in self.KEYS}
        d["off_scale"] = [list(t) for t in self.off_scale]
        d.update(distinct_text_sizes=len(self.sizes), texts_on_scale=on_scale, texts_hud_sizes=hud,
                 sizes=dict(sorted(self.sizes.items())))
        return d


TEXT_FIELDS = ("style", "fontSize", "bestFit", "maxSize", "minSize")


def _merged(component, spec):
    """`component` with what an override `spec` sets on it: its fields of a component of the same type, and
    (for a Text) the loose fields an override sets on the first component that has them."""
    out = dict(component)
    for c in spec.get("components", []):
        if isinstance(c, dict) and c.get("type") == component.get("type"):
            out.update(c)
    if component.get("type") == "Text":
        out.update({k: v for k, v in spec.items() if k in TEXT_FIELDS})
    return out


class Counter:
    """Walks templates as they are built: an instance's template with the instance's components and
    overrides (and those of the templates around it) applied."""

    def __init__(self, templates):
        self.templates = templates
        self.looks = style_looks()

    def text(self, fig, component, where=""):
        fig.texts += 1
        if component.get("style"):
            fig.styled_texts += 1
        look = dict(self.looks.get(component.get("style"), {}))
        look.update({k: component[k] for k in SIZE_FIELDS if k in component})
        if look.get("bestFit"):
            size = look.get("maxSize", TEXT_DEFAULT_MAX_SIZE)
        else:
            size = look.get("fontSize", TEXT_DEFAULT_SIZE)
        fig.sizes[size] = fig.sizes.get(size, 0) + 1
        if size in TYPE_SCALE:
            pass
        elif size in HUD_SIZES and component.get("style") in NUMBER_STYLES:
            fig.hud_numbers += 1
        else:
            fig.off_scale.append((where, size, component.get("style", ""), component.get("text", "")))

    def node(self, fig, n, ov, depth=0, where=""):
        """Counts node `n` built with the overrides `ov` ({path below n ("" for n): spec})."""
        if not isinstance(n, dict) or depth > 32:
            return
        if "template" in n:
            overrides = n.get("overrides") if isinstance(n.get("overrides"), dict) else {}
            inner = {"": {"components": n.get("components", [])}}
            for path, spec in overrides.items():
                inner.setdefault("" if path == "." else path, {}).update(spec)
            for path, spec in ov.items():  # the templates around it set theirs later
                merged = dict(inner.get(path, {}))
                merged.update({k: v for k, v in spec.items() if k != "components"})
                merged["components"] = inner.get(path, {}).get("components", []) + spec.get("components", [])
                inner[path] = merged
            template = self.templates.get(n["template"])
            if template is not None:
                self.node(fig, template, inner, depth + 1, where)
            children_ov = {k: v for k, v in ov.items() if k}
        else:
            spec = ov.get("", {})
            comps = [c for c in n.get("components", []) if isinstance(c, dict)]
            kinds = {c.get("type") for c in comps}
            comps = [_merged(c, spec) for c in comps]
            comps += [c for c in spec.get("components", []) if isinstance(c, dict) and c.get("type") not in kinds]
            for c in comps:
                if c.get("type") == "Text":
                    self.text(fig, c, where)
            button = next((c for c in comps if c.get("type") == "Button"), None)
            if button is not None:
                fig.buttons += 1
                if button.get("style"):
                    fig.styled_buttons += 1
            children_ov = {k: v for k, v in ov.items() if k}
        for child in n.get("children", []) if isinstance(n.get("children"), list) else []:
            if not isinstance(child, dict):
                continue
            name = child.get("name", "")
            if children_ov.get(name, {}).get("omit") is True:
                continue  # left out by the instance: not built
            sub = {k[len(name) + 1:]: v for k, v in children_ov.items() if k.startswith(name + "/")}
            if name in children_ov:
                sub[""] = children_ov[name]
            self.node(fig, child, sub, depth + 1, (where + "/" if where else "") + name)

    def written(self, fig, n):
        """Counts the nodes of `n` as its file writes them (an instance is one node)."""
        if not isinstance(n, dict):
            return
        fig.nodes += 1
        if "template" in n:
            fig.instances += 1
            overrides = n.get("overrides") if isinstance(n.get("overrides"), dict) else {}
            if overrides:
                fig.instances_with_overrides += 1
                fig.override_entries += len(overrides)
        else:
            fig.written_nodes += 1
            fig.written_texts += sum(1 for c in n.get("components", [])
                                     if isinstance(c, dict) and c.get("type") == "Text")
        for child in n.get("children", []) if isinstance(n.get("children"), list) else []:
            self.written(fig, child)

    def template(self, path):
        fig = Figures()
        fig.templates = 1
        self.written(fig, self.templates[path])
        self.node(fig, self.templates[path], {})
        fig.off_scale = [(path,) + t for t in fig.off_scale]
        return fig


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--by-folder", action="store_true", help="figures per top resource folder as well")
    parser.add_argument("--json", action="store_true", help="the figures as JSON")
    parser.add_argument("--off-scale", action="store_true",
                        help="list the texts on neither the five-step scale nor the HUD sizes of a number style")
    args = parser.parse_args()
    templates = load_templates(RESOURCES)
    counter = Counter(templates)
    total = Figures()
    folders = {}
    for path in sorted(templates):
        fig = counter.template(path)
        total.add(fig)
        folders.setdefault(path.split("/")[0], Figures()).add(fig)
    report = {"all": total.as_dict()}
    if args.by_folder:
        report["folders"] = {name: f.as_dict() for name, f in sorted(folders.items())}
    if args.json:
        json.dump(report, sys.stdout, indent=1)
        print()
        return
    rows = [("all", report["all"])] + list(report.get("folders", {}).items())
    print("per file: nodes, written out, instances, instances with overrides, override entries, texts written;")
    print("as built: texts naming a style, buttons naming a style, distinct sizes, texts on the five-step scale,")
    print("numbers of a number style at the HUD sizes 44-64, texts on neither")
    print("%-20s %6s %7s %5s %5s %5s %5s %11s %11s %5s %9s %5s %5s" % (
        "folder", "nodes", "written", "inst", "w/ov", "ov", "texts", "styled txt", "styled btn", "sizes",
        "on scale", "HUD", "off"))
    for name, d in rows:
        print("%-20s %6d %7d %5d %5d %5d %5d %5d/%-5d %5d/%-5d %5d %4d/%-4d %5d %5d" % (
            name, d["nodes"], d["written_nodes"], d["instances"], d["instances_with_overrides"],
            d["override_entries"], d["written_texts"], d["styled_texts"], d["texts"], d["styled_buttons"],
            d["buttons"], d["distinct_text_sizes"], d["texts_on_scale"], d["texts"], d["hud_numbers"],
            len(d["off_scale"])))
    print("text sizes drawn (size: texts):", ", ".join("%s: %d" % kv for kv in report["all"]["sizes"].items()))
    if args.off_scale:
        for template, where, size, style, value in report["all"]["off_scale"]:
            print("%-60s %-44s %3d %-12s %s" % (template, where or ".", size, style or "-", json.dumps(value,
                                                                                                    ensure_ascii=False)))


if __name__ == "__main__":
    main()
