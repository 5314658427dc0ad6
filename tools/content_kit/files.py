"""Output files of the content generators: JSON written the way the committed resources are, and the shared
zh and en label tables."""
import json
import os


def write_json(path, data, compact=False):
    """Writes `data` to `path` (folders made as needed): one-space indents, or no spaces at all when compact,
    text kept as UTF-8, a newline at the end."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        if compact:
            json.dump(data, out, ensure_ascii=False, separators=(",", ":"))
        else:
            json.dump(data, out, ensure_ascii=False, indent=1)
        out.write("\n")


def update_label_tables(folder, labels):
    """Sets each key of `labels` ({key: (zh, en)}) in <folder>/zh.json and en.json, keeping every other key
    the tables hold (several generators share them), and writes them sorted by key."""
    for index, lang in enumerate(("zh", "en")):
        path = os.path.join(folder, lang + ".json")
        table = {}
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                table = json.load(f)
        for key, texts in labels.items():
            table[key] = texts[index]
        write_json(path, dict(sorted(table.items())))


def write_template(path, tree, compact=False):
    """Writes a template (or a document holding none, unchanged) with a style named on each of its texts and
    buttons that names none (content_kit.styles)."""
    from content_kit.styles import name_styles
    write_json(path, name_styles(tree), compact)
