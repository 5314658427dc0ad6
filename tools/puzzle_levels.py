#!/usr/bin/env python3
"""Writes the picture puzzle's 300 levels: a picture shape on a square stage, cut into polyomino pieces.

Each level draws a picture (heart, house, fish, ...) as open cells with a few fixed blocks for its details,
keeps its largest connected part, numbers the open cells and grows as many pieces from spread-out seeds as
the level asks, always extending the smallest piece, so the pieces tile the picture exactly and every level
is solvable by construction. Stages grow from 5 x 5 (levels 1-50) to 10 x 10 (levels 251-300) and the piece
count never falls from one level to the next. Run from the repository root; the output is committed.
"""
import json
import math
import os
import random

LEVELS = 300
MAX_PIECE_SIDE = 4


def heart(u, v):
    x, y = u * 1.2, -v * 1.2 + 0.25
    return (x * x + y * y - 1) ** 3 - x * x * y ** 3 <= 0


def circle(u, v):
    return u * u + v * v <= 1.0


def diamond(u, v):
    return abs(u) + abs(v) <= 1.05


def star(u, v):
    r = math.hypot(u, v)
    a = math.atan2(v, u) + math.pi / 2
    return r <= 0.55 + 0.45 * abs(math.cos(2.5 * a)) ** 2


def house(u, v):
    roof = v < -0.1 and abs(u) <= (v + 1.05)
    body = -0.15 <= v <= 1.0 and abs(u) <= 0.75
    return roof or body


def house_details(u, v):
    return 0.45 <= v <= 1.0 and abs(u) <= 0.16


def fish(u, v):
    body = (u + 0.2) ** 2 / 0.62 + v * v / 0.42 <= 1
    tail = u >= 0.45 and abs(v) <= (u - 0.35) * 1.1
    return body or tail


def fish_details(u, v):
    return abs(u + 0.55) <= 0.12 and abs(v + 0.12) <= 0.12


def tree(u, v):
    crown = v <= 0.35 and abs(u) <= (v + 1.1) * 0.62
    trunk = v > 0.35 and abs(u) <= 0.2
    return crown or trunk


def cat(u, v):
    face = u * u / 0.85 + (v - 0.15) ** 2 / 0.7 <= 1
    ears = v < -0.35 and (abs(u + 0.55) <= (v + 1.05) * 0.5 or abs(u - 0.55) <= (v + 1.05) * 0.5)
    return face or ears


def cat_details(u, v):
    return abs(v - 0.0) <= 0.13 and (abs(u + 0.38) <= 0.13 or abs(u - 0.38) <= 0.13)


def cross(u, v):
    return abs(u) <= 0.38 or abs(v) <= 0.38


def arrow(u, v):
    head = v <= 0.05 and abs(u) <= (v + 1.05)
    shaft = v > 0.05 and abs(u) <= 0.35
    return head or shaft


def cup(u, v):
    body = -0.7 <= v <= 0.75 and -0.8 <= u <= 0.45
    handle = -0.35 <= v <= 0.4 and 0.45 < u <= 0.95
    return body or handle


def cup_details(u, v):
    return -0.15 <= v <= 0.1 and 0.5 < u <= 0.7


def mushroom(u, v):
    cap = v <= 0.05 and u * u + (v - 0.05) ** 2 <= 1.0
    stem = v > 0.05 and abs(u) <= 0.38
    return cap or stem


def mushroom_details(u, v):
    return v <= -0.05 and (math.hypot(u + 0.45, v + 0.35) <= 0.18 or math.hypot(u - 0.35, v + 0.55) <= 0.16)


def apple(u, v):
    return (u * u / 0.9 + (v - 0.15) ** 2 / 0.8 <= 1) or (abs(u - 0.05) <= 0.12 and -1 <= v < -0.55)


PICTURES = [
    ("heart", heart, None), ("house", house, house_details), ("fish", fish, fish_details),
    ("tree", tree, None), ("cat", cat, cat_details), ("star", star, None), ("cup", cup, cup_details),
    ("mushroom", mushroom, mushroom_details), ("diamond", diamond, None), ("apple", apple, None),
    ("cross", cross, None), ("arrow", arrow, None), ("circle", circle, None),
]


def side_of(level):
    return 5 + (level - 1) * 6 // LEVELS


def pieces_of(level):
    return 4 + (level - 1) * 15 // (LEVELS - 1)


def draw(side, picture):
    _, shape, details = picture
    grid = [[0] * side for _ in range(side)]
    for r in range(side):
        for c in range(side):
            u = (c + 0.5) / side * 2 - 1
            v = (r + 0.5) / side * 2 - 1
            if shape(u * 1.02, v * 1.02):
                grid[r][c] = 1 if details and side >= 7 and details(u, v) else 2
    return grid


def neighbours(r, c, side):
    for dr, dc in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        if 0 <= r + dr < side and 0 <= c + dc < side:
            yield r + dr, c + dc


def largest_part(grid):
    side = len(grid)
    seen, best = set(), []
    for r in range(side):
        for c in range(side):
            if grid[r][c] != 2 or (r, c) in seen:
                continue
            part, todo = [], [(r, c)]
            seen.add((r, c))
            while todo:
                cell = todo.pop()
                part.append(cell)
                for n in neighbours(*cell, side):
                    if grid[n[0]][n[1]] == 2 and n not in seen:
                        seen.add(n)
                        todo.append(n)
            if len(part) > len(best):
                best = part
    keep = set(best)
    for r in range(side):
        for c in range(side):
            if grid[r][c] == 2 and (r, c) not in keep:
                grid[r][c] = 0
    return sorted(best)


def spread_seeds(cells, count, rng):
    seeds = [rng.choice(cells)]
    while len(seeds) < count:
        far = max(cells, key=lambda x: (min(abs(x[0] - s[0]) + abs(x[1] - s[1]) for s in seeds), rng.random()))
        seeds.append(far)
    return seeds


def partition(cells, count, rng):
    cellset = set(cells)
    side = max(max(r, c) for r, c in cells) + 1
    for _ in range(300):
        seeds = spread_seeds(cells, count, rng) if rng.random() < 0.7 else rng.sample(cells, count)
        owner = {s: k for k, s in enumerate(seeds)}
        regions = [[s] for s in seeds]
        while len(owner) < len(cells):
            grown = False
            for k in sorted(range(count), key=lambda k: (len(regions[k]), rng.random())):
                frontier = [n for cell in regions[k] for n in neighbours(*cell, side)
                            if n in cellset and n not in owner]
                if frontier:
                    cell = rng.choice(frontier)
                    owner[cell] = k
                    regions[k].append(cell)
                    grown = True
                    break
            if not grown:
                break
        if len(owner) < len(cells):
            continue
        def extent(region):
            rows = [r for r, _ in region]
            cols = [c for _, c in region]
            return max(rows) - min(rows) + 1, max(cols) - min(cols) + 1
        if all(len(reg) >= 2 and max(extent(reg)) <= MAX_PIECE_SIDE for reg in regions):
            return regions
    raise RuntimeError("no partition")


def level_record(level):
    # The pictures take turns; one too small for the level's pieces gives its turn to the next.
    for turn in range(len(PICTURES)):
        picture = PICTURES[(level - 1 + turn) % len(PICTURES)]
        try:
            return cut(level, picture)
        except RuntimeError:
            continue
    raise RuntimeError("level %d: no picture fits" % level)


def cut(level, picture):
    rng = random.Random(1000 + level)
    side = side_of(level)
    grid = draw(side, picture)
    cells = largest_part(grid)
    count = pieces_of(level)
    if len(cells) < count * 2.5:
        raise RuntimeError("too small")
    ids = {}
    for r in range(side):
        for c in range(side):
            if (r, c) in set(cells):
                ids[(r, c)] = len(ids) + 2
                grid[r][c] = ids[(r, c)]
    regions = partition(cells, count, rng)
    pieces = []
    for region in regions:
        top = min(r for r, _ in region)
        left = min(c for _, c in region)
        height = max(r for r, _ in region) - top + 1
        width = max(c for _, c in region) - left + 1
        matrix = [[0] * width for _ in range(height)]
        for r, c in region:
            matrix[r - top][c - left] = ids[(r, c)]
        pieces.append(matrix)
    rng.shuffle(pieces)
    return {"level": picture[0], "stage": grid, "block": pieces}


def guide_record():
    # The tutorial: a 5 x 5 heart of three pieces the finger places one by one.
    return level_record(1) | {"level": "move"}


def main():
    out = os.path.join("resources", "Q5_BPuzzle", "config")
    os.makedirs(out, exist_ok=True)
    last = 0
    for level in range(1, LEVELS + 1):
        record = level_record(level)
        assert len(record["block"]) >= last
        last = len(record["block"])
        with open(os.path.join(out, "level%d.json" % level), "w", encoding="utf-8") as f:
            json.dump(record, f, separators=(",", ":"))
            f.write("\n")
    with open(os.path.join(out, "guideData.json"), "w", encoding="utf-8") as f:
        json.dump(guide_record(), f, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    main()
