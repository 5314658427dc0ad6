#!/usr/bin/env python3
"""Writes the nine-grid block mode's templates: the scene, the tray piece, the game-over dialog and the
tutorial text. The scene is the classic layout (tools/classic_templates.py) on a 9x9 board of 82.5-unit
cells whose 3x3 boxes are told apart by their tone and a frame.

Run from the repository root; the output under resources/ is committed.
"""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import classic_templates as ct  # noqa: E402

CELL = 82.5
BOARD_SCALE = ct.BOARD_SCALE  # 742.5 units into 633 pixels, as large as the classic board
SIDE = CELL * 9 * BOARD_SCALE
# Labels the hub's table holds are read through the nine-grid copy (it reads the hub's folder); the others
# through the classic copy.
HUB_KEYS = {"score", "best", "gameover_title", "new_best", "double_coin", "btn_restart", "btn_home",
            "over_tip_desc"}


def relabel(value):
    """Points every classic label component at the copy that holds its key."""
    if isinstance(value, dict):
        if value.get("type") == "Q5_BNormal_i18nLabel" and value.get("key") in HUB_KEYS:
            value["type"] = "Q5_BSudoku_i18nLabel"
        for item in value.values():
            relabel(item)
    elif isinstance(value, list):
        for item in value:
            relabel(item)
    return value


def board_cells():
    cells = []
    for r in range(9):
        for c in range(9):
            at = ((CELL / 2 + CELL * c) * BOARD_SCALE, -(CELL / 2 + CELL * r) * BOARD_SCALE)
            odd_box = (r // 3 + c // 3) % 2 == 1
            cells.append(ct.node(f"cell_{r}_{c}", (round(at[0], 1), round(at[1], 1)), (67, 67),
                                 [ct.image("cell_empty", color="#BFC6FF" if odd_box else None)]))
    return cells


def box_frame():
    # Two lines each way between the boxes, over the cells.
    lines = []
    for k in (1, 2):
        at = CELL * 3 * k * BOARD_SCALE
        lines.append(ct.node(f"col_{k}", (round(at, 1), round(-SIDE / 2, 1)), (4, round(SIDE)),
                             [ct.image("white", color="#8C93E8")]))
        lines.append(ct.node(f"row_{k}", (round(SIDE / 2, 1), round(-at, 1)), (round(SIDE), 4),
                             [ct.image("white", color="#8C93E8")]))
    return lines


def scene():
    s = copy.deepcopy(ct.scene())
    comps = s["components"]
    for c in comps:
        if c["type"] == "Q5_BNormal_GameUI":
            c["type"] = "Q5_BSudoku_GameUI"
        elif c["type"] == "Q5_BNormal_Game":
            c["type"] = "Q5_BSudoku_Game"
    children = s["children"]
    by_name = {child.get("name"): child for child in children}
    top = by_name["top"]
    # No clock in this mode.
    top["children"] = [child for child in top["children"] if child["name"] != "timePro"]
    origin = (-CELL * 4.5 * BOARD_SCALE, 350)
    board = by_name["board"]
    board["rect"] = ct.rect((round(origin[0], 1), origin[1]), (0, 0))
    board["children"] = [
        ct.node("bg", (round(SIDE / 2, 1), round(-SIDE / 2, 1)), (658, 658), [ct.image("board")]),
        ct.node("grid", children=board_cells()),
        ct.node("boxes", children=box_frame()),
    ]
    by_name["stage"]["rect"] = ct.rect((round(origin[0], 1), origin[1]), (0, 0))
    # Rotate and magnet only, centred; the pliers stay out of sight.
    for child in children:
        if child.get("name") == "btnRotate":
            child["rect"] = ct.rect((-110, -568), (112, 112))
        elif child.get("name") == "btnMagnet":
            child["rect"] = ct.rect((110, -568), (112, 112))
        elif child.get("name") == "guideMgr":
            child["components"] = [{"type": "Q5_BSudoku_GuideMgr", "txt": "Q5_BSudoku/config/guide"}]
    s["children"] = [child for child in children if child.get("name") != "btnPliers"]
    return rename_sprites(relabel(s))


# The classic pictures this mode's templates show, drawn the same, in the mode's own sheet.
SHARED = ["classic_crown", "classic_gift", "classic_magnet", "classic_prop_button", "classic_prop_button_on",
          "classic_rotate", "classic_staging", "classic_staging_on"]


def rename_sprites(value):
    if isinstance(value, dict):
        for key, item in value.items():
            if key == "sprite" and item in SHARED:
                value[key] = item.replace("classic_", "sudoku_")
            else:
                rename_sprites(item)
    elif isinstance(value, list):
        for item in value:
            rename_sprites(item)
    return value


def sheet():
    with open(os.path.join("resources", "Q5_BNormal", "sprites.json"), encoding="utf-8") as src:
        classic = json.load(src)
    return {"palette": classic.get("palette", {}),
            "sprites": {name.replace("classic_", "sudoku_"): classic["sprites"][name] for name in SHARED}}


def basket_item():
    item = copy.deepcopy(ct.items()["Q5_BNormal/prefab/item/basketItem"])
    for c in item["components"]:
        if c["type"] == "Q5_BNormal_BasketItem":
            c["type"] = "Q5_BSudoku_BasketItem"
    return rename_sprites(item)


def gameover():
    g = copy.deepcopy(ct.gameover())
    g["components"] = [{"type": "Q5_BSudoku_Gameover"}]
    return rename_sprites(relabel(g))


EMPTY = "........."


def guide():
    board = ct.guide_board
    row_gap = board([EMPTY] * 8 + ["###...###"])
    box_gap = board([EMPTY] * 6 + ["........#", "........#", "......###"])
    col_gap = board(["#........"] * 7 + [EMPTY, EMPTY])
    return {
        "sudoku": [
            {"type": "basket", "stage": row_gap, "basketId": 10, "figerGoal": [8, 3, 0, 0],
             "tipArea": [[8, 3], [8, 4], [8, 5]]},
            {"type": "basket", "stage": box_gap, "basketId": 14, "figerGoal": [6, 6, 0, 0],
             "tipArea": [[6, 6], [6, 7], [7, 6], [7, 7]]},
            {"type": "basket", "stage": col_gap, "basketId": 7, "figerGoal": [7, 0, 0, 0],
             "tipArea": [[7, 0], [8, 0]]},
        ],
        "starGoalData": ct.guide()["starGoalData"],
    }


def main():
    ct.write("Q5_BSudoku/scene/Q5_BSudoku_Game", scene())
    ct.write("Q5_BSudoku/prefab/item/basketItem", basket_item())
    ct.write("Q5_BSudoku/prefab/gameover", gameover())
    ct.write("Q5_BSudoku/config/guide", guide())
    ct.write("Q5_BSudoku/sprites", sheet())


if __name__ == "__main__":
    main()
