#!/usr/bin/env python3
"""Keeps each fuzz dictionary naming every member its loaders read.

For every target listed below, collects the quoted names the loaders' sources look up (jsonGet, jsonFind,
jsonArray, find, contains, value, at, field and ["..."]) and appends the missing ones to
tests/fuzz/dict/<target>.dict, after the JSON tokens every dictionary starts with. Existing entries stay.
    scripts/fuzz-dicts.py          # writes the dictionaries
    scripts/fuzz-dicts.py --check  # exits 1 when a dictionary lacks a name
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TOKENS = ['"{"', '"}"', '"["', '"]"', '":"', '","', '"\\""', '"true"', '"false"', '"null"', '"0"', '"-1"',
          '"1e10"', '"-1e10"', '"1e20"', '"1e300"', '"1e400"', '"0.5"', '"2147483647"', '"2147483648"',
          '"99999999999"', '"-2147483649"', '"\\"#FFFFFF\\""', '"\\"\\\\u0000\\""', '"\\\\"']

TARGETS = {
    "template": ["engine/core/template_builder.cpp", "engine/core/field_codec.h", "engine/ui/ui_registry.cpp",
                 "engine/ui/widget_registry.cpp", "engine/anim/anim_registry.cpp", "engine/ui/template_fields.h"],
    "sprite_sheet": ["engine/gfx/sprite_sheet.cpp", "engine/gfx/icon_data.cpp"],
    "styles": ["engine/ui/ui_styles.cpp"],
    "jewel_level": ["blockmodes/jewel/rules/jewel_level.cpp"],
    "wood_level": ["blockmodes/savewood/rules/wood_level.cpp"],
    "puzzle_level": ["blockmodes/picturepuzzle/rules/puzzle_level.cpp"],
    "guide": ["blockmodes/classic/normal_guide_mgr.cpp", "blockmodes/savewood/savewood_game_ui.cpp"],
    "front_config": ["numbermerge/frontend/shop_rules.cpp", "numbermerge/frontend/task_rules.cpp",
                     "numbermerge/frontend/front_config.cpp", "hub/q5_block_store_page.cpp",
                     "hub/q5_block_records.cpp"],
    "saved_record": ["blockmodes/classic/rules/game_archive.cpp", "numbermerge/rules/board_record.cpp",
                     "colourblock/rules/board_record.cpp", "colourblock/rules/tray_record.cpp",
                     "hub/q5_block_records.cpp"],
    "piece_catalogue": ["hub/rules/block_catalogue.cpp"],
    "bubble_level": ["bubble/rules/level_file.cpp"],
}

LOOKUP = re.compile(r'(?:jsonGet(?:<[^>]*>)?|jsonFind|jsonArray|\.find|\.contains|\.value|\.at|\.field|'
                    r'integer|number|flag|quadInto|vec2Or|colorOr|centred|extent)\(\s*(?:[^,()"]*,\s*)?"([A-Za-z_$][\w$]*)"'
                    r'|\["([A-Za-z_$][\w$]*)"\]')


def names(sources):
    found = set()
    for source in sources:
        path = ROOT / source
        if not path.exists():
            continue
        for match in LOOKUP.finditer(path.read_text(encoding="utf-8")):
            found.add(match.group(1) or match.group(2))
    return sorted(found)


def entries(text):
    return {line.split("=", 1)[1] for line in text.splitlines() if "=" in line and not line.startswith("#")}


def main():
    check = "--check" in sys.argv
    missing_any = False
    for target, sources in TARGETS.items():
        path = ROOT / "tests" / "fuzz" / "dict" / f"{target}.dict"
        text = path.read_text(encoding="utf-8") if path.exists() else \
            "# JSON tokens and the member names this loader reads.\n"
        have = entries(text)
        lines = [text.rstrip("\n")]
        added = 0
        for token in TOKENS:
            if token not in have:
                lines.append(f"t{len(have) + added}={token}")
                added += 1
        for name in names(sources):
            quoted = '"\\"' + name + '\\""'
            if quoted not in have:
                lines.append(f"k{len(have) + added}={quoted}")
                added += 1
        if added:
            missing_any = True
            print(f"{target}: {added} entries {'missing' if check else 'added'}")
            if not check:
                path.write_text("\n".join(lines) + "\n", encoding="utf-8")
    return 1 if check and missing_any else 0


if __name__ == "__main__":
    sys.exit(main())
