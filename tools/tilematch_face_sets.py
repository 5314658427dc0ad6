"""The tile-match game's nine picture sets (twenty pictures each) and each theme's colours, for
tools/tilematch_faces.py. A picture is a list of pieces drawn first to last: `part` pieces carry the ink
edge, `mark` pieces (eyes, spots, seeds) are flat. Coordinates are fractions of the picture's square."""
import math

from content_kit.icon_parts import (arc, blob, box, circle, closed_curve, curve, cut, egg, ellipse, gear, heart,
                                    line, poly, ring, star)

INK = "#3B2A4D"
WHITE = "#FFFFFF"
EDGE = 2.6


def part(parts, colour, outline=EDGE):
    return {"parts": parts if isinstance(parts, list) else [parts], "colour": colour, "outline": outline}


def mark(parts, colour):
    return part(parts, colour, 0)


def eyes(cx, cy, dx, r=0.045, colour=INK):
    """Two dots with their catch-lights."""
    return [mark([circle(cx - dx, cy, r), circle(cx + dx, cy, r)], colour),
            mark([circle(cx - dx + r * 0.35, cy - r * 0.35, r * 0.38),
                  circle(cx + dx + r * 0.35, cy - r * 0.35, r * 0.38)], WHITE)]


def smile(cx, cy, r, w=0.028, colour=INK):
    return mark(arc(cx, cy, r, w, 30, 150), colour)


def bumps(cx, cy, r, n, depth, phase=0.0):
    """A round outline with n soft bumps (clouds, manes, flowers)."""
    return blob(cx, cy, lambda t: r + depth * math.cos(n * t + phase), steps=max(48, n * 8))


def scallops(cx, cy, r, n, depth, phase=0.0):
    """A round outline of n round lobes (clouds, manes, fluffy fur)."""
    return blob(cx, cy, lambda t: r - depth + depth * 2 * abs(math.cos(n * t / 2 + phase)), steps=max(64, n * 10))


def rays(cx, cy, r0, r1, n, w, phase=0.0):
    out = []
    for i in range(n):
        a = phase + 2 * math.pi * i / n
        out.append(line([(cx + r0 * math.cos(a), cy + r0 * math.sin(a)),
                         (cx + r1 * math.cos(a), cy + r1 * math.sin(a))], w))
    return out


# ---------------------------------------------------------------- 1 animals

def animals():
    out = []
    # cat: pointed ears, whiskers
    out.append(("cat", [
        part([poly([(0.2, 0.5), (0.22, 0.14), (0.46, 0.32)]), poly([(0.8, 0.5), (0.78, 0.14), (0.54, 0.32)]),
              ellipse(0.5, 0.56, 0.33, 0.29)], "#F08A24"),
        mark([line([(0.5, 0.3), (0.5, 0.4)], 0.03), line([(0.42, 0.31), (0.44, 0.39)], 0.025),
              line([(0.58, 0.31), (0.56, 0.39)], 0.025)], "#B0561A"),
        mark([poly([(0.26, 0.34), (0.26, 0.22), (0.37, 0.31)]), poly([(0.74, 0.34), (0.74, 0.22), (0.63, 0.31)])],
             "#FFC9A0"),
        *eyes(0.5, 0.52, 0.12, 0.045),
        mark([poly([(0.46, 0.62), (0.54, 0.62), (0.5, 0.67)]),
              line([(0.1, 0.6), (0.3, 0.63)], 0.02), line([(0.1, 0.7), (0.3, 0.67)], 0.02),
              line([(0.9, 0.6), (0.7, 0.63)], 0.02), line([(0.9, 0.7), (0.7, 0.67)], 0.02)], INK)]))
    # dog: floppy ears, big nose
    out.append(("dog", [
        part([ellipse(0.5, 0.52, 0.28, 0.3)], "#E8C192"),
        part([ellipse(0.22, 0.5, 0.1, 0.24, 15), ellipse(0.78, 0.5, 0.1, 0.24, -15)], "#8A5A3B"),
        mark(ellipse(0.5, 0.68, 0.15, 0.12), "#F7E3C6"),
        *eyes(0.5, 0.46, 0.1, 0.042),
        mark([ellipse(0.5, 0.62, 0.07, 0.05), arc(0.5, 0.66, 0.06, 0.022, 20, 160)], INK),
        mark(ellipse(0.5, 0.79, 0.045, 0.05), "#FF5A7A")]))
    # rabbit: long upright ears
    out.append(("rabbit", [
        part([ellipse(0.37, 0.25, 0.08, 0.22, -8), ellipse(0.63, 0.25, 0.08, 0.22, 8),
              ellipse(0.5, 0.64, 0.27, 0.25)], "#ECE6F6"),
        mark([ellipse(0.37, 0.26, 0.04, 0.16, -8), ellipse(0.63, 0.26, 0.04, 0.16, 8)], "#FF9CC0"),
        *eyes(0.5, 0.61, 0.11, 0.04),
        mark(heart(0.5, 0.7, 0.045), "#FF6F9F"),
        mark([ellipse(0.3, 0.72, 0.05, 0.03), ellipse(0.7, 0.72, 0.05, 0.03)], "#FFC2D6")]))
    # bear: round ears, pale muzzle
    out.append(("bear", [
        part([circle(0.24, 0.28, 0.12), circle(0.76, 0.28, 0.12), circle(0.5, 0.55, 0.32)], "#9B6236"),
        mark([circle(0.24, 0.28, 0.06), circle(0.76, 0.28, 0.06)], "#D89B6A"),
        mark(ellipse(0.5, 0.66, 0.14, 0.11), "#E9C29A"),
        *eyes(0.5, 0.48, 0.12, 0.045),
        mark([ellipse(0.5, 0.62, 0.06, 0.04), line([(0.5, 0.64), (0.5, 0.71)], 0.02)], INK)]))
    # pig: wide face, snout with nostrils
    out.append(("pig", [
        part([poly([(0.16, 0.36), (0.2, 0.14), (0.38, 0.28)]), poly([(0.84, 0.36), (0.8, 0.14), (0.62, 0.28)]),
              ellipse(0.5, 0.56, 0.36, 0.28)], "#FF9CB8"),
        part(ellipse(0.5, 0.64, 0.15, 0.1), "#FF7AA2", 2),
        mark([ellipse(0.45, 0.64, 0.03, 0.045), ellipse(0.55, 0.64, 0.03, 0.045)], "#A23A62"),
        *eyes(0.5, 0.45, 0.15, 0.04)]))
    # panda: black ears and eye patches
    out.append(("panda", [
        part([circle(0.24, 0.28, 0.11), circle(0.76, 0.28, 0.11)], "#2D2838"),
        part(ellipse(0.5, 0.56, 0.33, 0.3), WHITE),
        mark([ellipse(0.36, 0.52, 0.08, 0.11, 30), ellipse(0.64, 0.52, 0.08, 0.11, -30)], "#2D2838"),
        mark([circle(0.37, 0.5, 0.03), circle(0.63, 0.5, 0.03)], WHITE),
        mark([ellipse(0.5, 0.66, 0.05, 0.035), arc(0.5, 0.69, 0.05, 0.02, 20, 160)], "#2D2838")]))
    # frog: eyes on top of a wide head, broad smile
    out.append(("frog", [
        part([circle(0.3, 0.3, 0.12), circle(0.7, 0.3, 0.12), ellipse(0.5, 0.6, 0.4, 0.26)], "#3DBE5C"),
        mark([circle(0.3, 0.3, 0.075), circle(0.7, 0.3, 0.075)], WHITE),
        mark([circle(0.3, 0.31, 0.04), circle(0.7, 0.31, 0.04)], INK),
        mark(arc(0.5, 0.5, 0.24, 0.03, 35, 145), "#1E6B35"),
        mark([ellipse(0.22, 0.68, 0.06, 0.035), ellipse(0.78, 0.68, 0.06, 0.035)], "#FF9CB8")]))
    # chick: round yellow bird, beak, tuft, wing
    out.append(("chick", [
        part([line([(0.48, 0.2), (0.44, 0.1)], 0.04), line([(0.52, 0.2), (0.58, 0.1)], 0.04),
              circle(0.5, 0.55, 0.34)], "#FFD23F"),
        *eyes(0.5, 0.46, 0.12, 0.045),
        part(poly([(0.4, 0.55), (0.6, 0.55), (0.5, 0.7)]), "#FF7A1C", 2),
        mark([ellipse(0.28, 0.6, 0.05, 0.03), ellipse(0.72, 0.6, 0.05, 0.03)], "#FF9CB8")]))
    # penguin: tall dark body, white belly, feet
    out.append(("penguin", [
        part([ellipse(0.38, 0.9, 0.09, 0.04), ellipse(0.62, 0.9, 0.09, 0.04)], "#FF9F1C", 2),
        part([egg(0.5, 0.5, 0.3, 0.4, 0.75), ellipse(0.17, 0.6, 0.07, 0.18, 20), ellipse(0.83, 0.6, 0.07, 0.18, -20)],
             "#2C3E66"),
        mark(egg(0.5, 0.56, 0.2, 0.32, 0.7), "#F4F6FF"),
        *eyes(0.5, 0.38, 0.09, 0.04),
        part(poly([(0.43, 0.45), (0.57, 0.45), (0.5, 0.54)]), "#FF9F1C", 2)]))
    # lion: mane of bumps around a round face
    out.append(("lion", [
        part(scallops(0.5, 0.52, 0.41, 12, 0.04), "#C8631E"),
        part(circle(0.5, 0.54, 0.25), "#FFC94D"),
        *eyes(0.5, 0.5, 0.1, 0.04),
        mark([poly([(0.44, 0.6), (0.56, 0.6), (0.5, 0.66)]), arc(0.45, 0.66, 0.05, 0.02, 10, 150),
              arc(0.55, 0.66, 0.05, 0.02, 30, 170)], INK)]))
    # cow: horns, patches, wide pink muzzle
    out.append(("cow", [
        part([poly([(0.22, 0.34), (0.12, 0.14), (0.34, 0.26)]), poly([(0.78, 0.34), (0.88, 0.14), (0.66, 0.26)])],
             "#F2E2B8"),
        part([ellipse(0.14, 0.42, 0.1, 0.05, 15), ellipse(0.86, 0.42, 0.1, 0.05, -15), ellipse(0.5, 0.52, 0.3, 0.3)],
             WHITE),
        mark([ellipse(0.36, 0.38, 0.1, 0.08, 20), ellipse(0.66, 0.46, 0.06, 0.05)], "#2D2838"),
        part(ellipse(0.5, 0.72, 0.22, 0.13), "#FFA6BE", 2),
        mark([ellipse(0.42, 0.72, 0.03, 0.04), ellipse(0.58, 0.72, 0.03, 0.04)], "#A23A62"),
        *eyes(0.5, 0.5, 0.13, 0.04)]))
    # mouse: huge round ears, small pointed face
    out.append(("mouse", [
        part([circle(0.24, 0.32, 0.19), circle(0.76, 0.32, 0.19)], "#A7ABC9"),
        mark([circle(0.24, 0.32, 0.12), circle(0.76, 0.32, 0.12)], "#FFB3CC"),
        part(egg(0.5, 0.62, 0.22, 0.25, 1.0), "#A7ABC9"),
        *eyes(0.5, 0.58, 0.09, 0.036),
        mark(circle(0.5, 0.77, 0.04), "#FF5A7A"),
        mark([line([(0.2, 0.72), (0.38, 0.74)], 0.016), line([(0.8, 0.72), (0.62, 0.74)], 0.016)], INK)]))
    # fox: tall ears, pointed chin, white cheeks
    out.append(("fox", [
        part([poly([(0.16, 0.5), (0.18, 0.08), (0.44, 0.32)]), poly([(0.84, 0.5), (0.82, 0.08), (0.56, 0.32)]),
              poly([(0.12, 0.4), (0.5, 0.3), (0.88, 0.4), (0.76, 0.64), (0.5, 0.86), (0.24, 0.64)])], "#F26B1D"),
        mark([poly([(0.22, 0.33), (0.23, 0.17), (0.36, 0.3)]), poly([(0.78, 0.33), (0.77, 0.17), (0.64, 0.3)])],
             "#3B2A4D"),
        mark([poly([(0.14, 0.42), (0.44, 0.58), (0.5, 0.86), (0.26, 0.64)]),
              poly([(0.86, 0.42), (0.56, 0.58), (0.5, 0.86), (0.74, 0.64)])], "#FFF3E2"),
        *eyes(0.5, 0.48, 0.13, 0.04),
        mark(ellipse(0.5, 0.8, 0.045, 0.035), INK)]))
    # owl: ear tufts, big eye discs, beak
    out.append(("owl", [
        part([poly([(0.18, 0.34), (0.2, 0.1), (0.4, 0.26)]), poly([(0.82, 0.34), (0.8, 0.1), (0.6, 0.26)]),
              egg(0.5, 0.56, 0.32, 0.36, 0.85)], "#8C5E9E"),
        mark(egg(0.5, 0.68, 0.18, 0.22, 0.8), "#D7B8E0"),
        part([circle(0.36, 0.42, 0.12), circle(0.64, 0.42, 0.12)], "#FFE28A", 2),
        mark([circle(0.36, 0.42, 0.055), circle(0.64, 0.42, 0.055)], INK),
        part(poly([(0.45, 0.52), (0.55, 0.52), (0.5, 0.62)]), "#FF9F1C", 2)]))
    # monkey: side ears, pale heart-shaped face
    out.append(("monkey", [
        part([circle(0.16, 0.52, 0.1), circle(0.84, 0.52, 0.1), circle(0.5, 0.5, 0.32)], "#8A5A3B"),
        mark([circle(0.16, 0.52, 0.05), circle(0.84, 0.52, 0.05)], "#F2C8A0"),
        mark([circle(0.39, 0.46, 0.12), circle(0.61, 0.46, 0.12), ellipse(0.5, 0.64, 0.22, 0.15)], "#F2C8A0"),
        *eyes(0.5, 0.46, 0.1, 0.04),
        mark([smile(0.5, 0.6, 0.1)["parts"][0], circle(0.46, 0.58, 0.015), circle(0.54, 0.58, 0.015)], INK)]))
    # elephant: wide ears, trunk hanging down
    out.append(("elephant", [
        part([ellipse(0.2, 0.46, 0.18, 0.22, -10), ellipse(0.8, 0.46, 0.18, 0.22, 10)], "#7C8CC4"),
        mark([ellipse(0.2, 0.46, 0.11, 0.15, -10), ellipse(0.8, 0.46, 0.11, 0.15, 10)], "#F2A8C6"),
        part([ellipse(0.5, 0.44, 0.24, 0.24), line(curve([(0.5, 0.55), (0.5, 0.72), (0.56, 0.86), (0.66, 0.84)]), 0.12)],
             "#9AA8DA"),
        *eyes(0.5, 0.42, 0.11, 0.035),
        mark([ellipse(0.36, 0.56, 0.03, 0.07, 20), ellipse(0.64, 0.56, 0.03, 0.07, -20)], WHITE)]))
    # sheep: fluffy cloud with a dark face
    out.append(("sheep", [
        part(scallops(0.5, 0.5, 0.39, 9, 0.045), "#F6F3EA"),
        part([ellipse(0.26, 0.48, 0.08, 0.04, 20), ellipse(0.74, 0.48, 0.08, 0.04, -20),
              egg(0.5, 0.56, 0.17, 0.21, 1.15)], "#4A3B5C", 2),
        *eyes(0.5, 0.52, 0.07, 0.035, WHITE),
        mark(arc(0.5, 0.62, 0.05, 0.02, 20, 160), "#FFB3CC")]))
    # koala: big fluffy ears, large dark nose
    out.append(("koala", [
        part([bumps(0.2, 0.38, 0.15, 7, 0.02), bumps(0.8, 0.38, 0.15, 7, 0.02)], "#8F97AF"),
        mark([circle(0.2, 0.4, 0.08), circle(0.8, 0.4, 0.08)], WHITE),
        part(ellipse(0.5, 0.58, 0.28, 0.27), "#A7AFC6"),
        *eyes(0.5, 0.52, 0.12, 0.035),
        mark(egg(0.5, 0.64, 0.07, 0.1, 1.2), "#2D2838")]))
    # ladybug: round red shell with spots and a split
    out.append(("ladybug", [
        part([circle(0.5, 0.24, 0.14), line([(0.44, 0.14), (0.36, 0.06)], 0.025),
              line([(0.56, 0.14), (0.64, 0.06)], 0.025)], "#2D2838"),
        part(circle(0.5, 0.58, 0.34), "#FF3B45"),
        mark([line([(0.5, 0.26), (0.5, 0.92)], 0.03), circle(0.34, 0.5, 0.065), circle(0.66, 0.5, 0.065),
              circle(0.32, 0.72, 0.055), circle(0.68, 0.72, 0.055)], "#2D2838"),
        mark([circle(0.45, 0.22, 0.03), circle(0.55, 0.22, 0.03)], WHITE)]))
    # deer: branching antlers, tall ears, red-brown face
    out.append(("deer", [
        part([line([(0.38, 0.34), (0.28, 0.16), (0.18, 0.1)], 0.05), line([(0.3, 0.2), (0.34, 0.06)], 0.05),
              line([(0.62, 0.34), (0.72, 0.16), (0.82, 0.1)], 0.05), line([(0.7, 0.2), (0.66, 0.06)], 0.05)],
             "#E3C07A", 2),
        part([ellipse(0.22, 0.42, 0.11, 0.05, 25), ellipse(0.78, 0.42, 0.11, 0.05, -25),
              egg(0.5, 0.58, 0.22, 0.28, 1.2)], "#B8733C"),
        mark(ellipse(0.5, 0.76, 0.12, 0.1), "#F3D6B0"),
        *eyes(0.5, 0.54, 0.09, 0.038),
        mark(ellipse(0.5, 0.72, 0.05, 0.035), INK)]))
    return out


# ---------------------------------------------------------------- 2 fruit

def leaf(cx, cy, length, width, angle):
    """A pointed leaf from (cx, cy) along `angle` degrees (0 = right, clockwise)."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    pts = []
    for i in range(13):
        t = i / 12
        w = width * math.sin(math.pi * t)
        pts.append((cx + ux * length * t + nx * w, cy + uy * length * t + ny * w))
    for i in range(11, 0, -1):
        t = i / 12
        w = width * math.sin(math.pi * t)
        pts.append((cx + ux * length * t - nx * w, cy + uy * length * t - ny * w))
    return poly(pts)


LEAF = "#3DBE5C"
STEM = "#7A4A2A"


def fruit():
    out = []
    out.append(("apple", [
        part([line([(0.5, 0.3), (0.54, 0.12)], 0.05)], STEM, 2),
        part(leaf(0.54, 0.2, 0.24, 0.08, -30), LEAF, 2),
        part(blob(0.5, 0.58, lambda t: 0.33 - 0.06 * max(0.0, -math.sin(t)) ** 6 +
                  0.02 * math.sin(t)), "#F0383F"),
        mark(ellipse(0.36, 0.46, 0.05, 0.09, 20), "#FFFFFF80")]))
    out.append(("pear", [
        part(line([(0.5, 0.22), (0.46, 0.08)], 0.045), STEM, 2),
        part(closed_curve([(0.5, 0.18), (0.62, 0.26), (0.66, 0.46), (0.78, 0.66), (0.7, 0.88), (0.5, 0.93),
                           (0.3, 0.88), (0.22, 0.66), (0.34, 0.46), (0.38, 0.26)]), "#B6D84A"),
        mark(ellipse(0.38, 0.66, 0.04, 0.1, 15), "#FFFFFF70")]))
    out.append(("banana", [
        part(line(curve([(0.16, 0.28), (0.24, 0.62), (0.5, 0.8), (0.86, 0.72)]), 0.17), "#FFD23F"),
        mark([circle(0.15, 0.26, 0.035), circle(0.87, 0.72, 0.035)], "#6B4A1E"),
        mark(line(curve([(0.24, 0.4), (0.32, 0.62), (0.52, 0.72)]), 0.025), "#E0A800")]))
    out.append(("cherries", [
        part([line(curve([(0.3, 0.66), (0.42, 0.36), (0.6, 0.12)]), 0.035),
              line(curve([(0.7, 0.72), (0.66, 0.4), (0.6, 0.12)]), 0.035)], "#4E8A2E", 2),
        part(leaf(0.6, 0.13, 0.22, 0.07, 10), LEAF, 2),
        part([circle(0.3, 0.72, 0.17), circle(0.7, 0.76, 0.16)], "#C8102E"),
        mark([circle(0.25, 0.67, 0.04), circle(0.65, 0.71, 0.04)], "#FFFFFF90")]))
    grapes = [circle(0.5 + dx, 0.36 + dy, 0.1) for dx, dy in
              [(-0.2, 0), (0, 0), (0.2, 0), (-0.1, 0.17), (0.1, 0.17), (-0.2, 0.17), (0.2, 0.17),
               (0, 0.34), (-0.1, 0.5), (0.1, 0.34), (0.0, 0.5)] if not (abs(dx) > 0.15 and dy > 0.1)]
    out.append(("grapes", [
        part(line([(0.5, 0.28), (0.52, 0.08)], 0.04), STEM, 2),
        part(leaf(0.52, 0.16, 0.26, 0.09, -20), LEAF, 2),
        part(grapes, "#8A4FD1"),
        mark([circle(0.5 + dx - 0.03, 0.36 + dy - 0.03, 0.025) for dx, dy in [(-0.2, 0), (0, 0), (0.2, 0),
                                                                             (-0.1, 0.17), (0.1, 0.17),
                                                                             (0, 0.34)]], "#FFFFFF90")]))
    seeds = [ellipse(x, y, 0.014, 0.024) for x, y in
             [(0.36, 0.44), (0.5, 0.42), (0.64, 0.44), (0.42, 0.56), (0.58, 0.56), (0.5, 0.68), (0.36, 0.6),
              (0.64, 0.6), (0.46, 0.8), (0.54, 0.8)]]
    out.append(("strawberry", [
        part(closed_curve([(0.5, 0.92), (0.3, 0.7), (0.18, 0.46), (0.26, 0.3), (0.5, 0.27), (0.74, 0.3),
                           (0.82, 0.46), (0.7, 0.7)]), "#F0283C"),
        mark(seeds, "#FFE27A"),
        part([leaf(0.5, 0.3, 0.2, 0.06, 200), leaf(0.5, 0.3, 0.2, 0.06, -20), leaf(0.5, 0.3, 0.16, 0.06, 270),
              leaf(0.5, 0.3, 0.18, 0.06, 150), leaf(0.5, 0.3, 0.18, 0.06, 30)], LEAF, 2)]))
    out.append(("orange", [
        part(circle(0.5, 0.5, 0.38), "#FF8A1C"),
        mark(circle(0.5, 0.5, 0.3), "#FFC060"),
        mark([line([(0.5 + 0.04 * math.cos(a), 0.5 + 0.04 * math.sin(a)),
                    (0.5 + 0.28 * math.cos(a), 0.5 + 0.28 * math.sin(a))], 0.025)
              for a in [2 * math.pi * i / 8 for i in range(8)]] + [circle(0.5, 0.5, 0.05)], "#FFF1D6")]))
    wedge = [(0.5 + 0.42 * math.cos(math.pi * i / 16), 0.3 + 0.5 * math.sin(math.pi * i / 16)) for i in range(17)]
    inner = [(0.5 + 0.34 * math.cos(math.pi * i / 16), 0.3 + 0.41 * math.sin(math.pi * i / 16)) for i in range(17)]
    out.append(("watermelon", [
        part(poly(wedge), "#2E9E4A"),
        mark(poly([(0.5 + 0.38 * math.cos(math.pi * i / 16), 0.3 + 0.46 * math.sin(math.pi * i / 16))
                   for i in range(17)]), "#F4FFE0"),
        mark(poly(inner), "#FF4A5E"),
        mark([ellipse(x, y, 0.02, 0.035) for x, y in [(0.34, 0.42), (0.5, 0.5), (0.66, 0.42), (0.42, 0.6),
                                                        (0.58, 0.6)]], "#2D2838")]))
    out.append(("lemon", [
        part(blob(0.5, 0.5, lambda t: 0.3 / math.sqrt((math.cos(t) / 1.25) ** 2 + math.sin(t) ** 2) +
                  0.07 * abs(math.cos(t)) ** 30, -25, 72),
             "#FFE83D"),
        mark(ellipse(0.42, 0.44, 0.1, 0.035, -30), "#FFFFFF90")]))
    cross = []
    for row in range(6):
        for col in range(-3, 4):
            x, y = 0.5 + 0.09 * col + (0.045 if row % 2 else 0), 0.46 + 0.08 * row
            if ((x - 0.5) / 0.19) ** 2 + ((y - 0.66) / 0.23) ** 2 < 1:
                cross.append(poly([(x, y - 0.025), (x + 0.02, y), (x, y + 0.025), (x - 0.02, y)]))
    out.append(("pineapple", [
        part([leaf(0.5, 0.42, 0.34, 0.06, 270), leaf(0.5, 0.42, 0.3, 0.06, 240), leaf(0.5, 0.42, 0.3, 0.06, 300),
              leaf(0.5, 0.42, 0.24, 0.05, 215), leaf(0.5, 0.42, 0.24, 0.05, 325)], "#2E9E4A", 2),
        part(ellipse(0.5, 0.66, 0.22, 0.27), "#F5B21E"),
        mark(cross, "#B06A10")]))
    out.append(("peach", [
        part(leaf(0.5, 0.26, 0.24, 0.08, -40), LEAF, 2),
        part(heart(0.5, 0.58, 0.36), "#FFA07A"),
        mark(line(curve([(0.5, 0.34), (0.46, 0.56), (0.5, 0.8)]), 0.025), "#E0674A"),
        mark(ellipse(0.34, 0.5, 0.06, 0.1, 20), "#FFFFFF70")]))
    out.append(("star fruit", [
        part(star(0.5, 0.52, 0.42, 0.22), "#D6E84A"),
        mark(star(0.5, 0.52, 0.22, 0.1), "#F4FFB0"),
        mark(circle(0.5, 0.55, 0.035), "#8AA020")]))
    out.append(("mango", [
        part(leaf(0.64, 0.24, 0.22, 0.07, -30), LEAF, 2),
        part(closed_curve([(0.6, 0.24), (0.8, 0.42), (0.78, 0.7), (0.56, 0.88), (0.3, 0.84), (0.2, 0.62),
                           (0.32, 0.46), (0.44, 0.3)]), "#FFB13D"),
        mark(ellipse(0.64, 0.5, 0.06, 0.12, 30), "#FFE08A")]))
    out.append(("avocado", [
        part(egg(0.5, 0.55, 0.3, 0.38, 0.62), "#3E7A2A"),
        mark(egg(0.5, 0.57, 0.23, 0.31, 0.62), "#D9EE8A"),
        part(circle(0.5, 0.66, 0.13), "#9A5A2A", 2),
        mark(circle(0.46, 0.62, 0.035), "#FFFFFF70")]))
    out.append(("kiwi", [
        part(ellipse(0.5, 0.5, 0.4, 0.32), "#8A6A3A"),
        mark(ellipse(0.5, 0.5, 0.34, 0.26), "#7ACB3A"),
        mark(ellipse(0.5, 0.5, 0.12, 0.08), "#F2FAD6"),
        mark([ellipse(0.5 + 0.2 * math.cos(a), 0.5 + 0.15 * math.sin(a), 0.012, 0.022, math.degrees(a) + 90)
              for a in [2 * math.pi * i / 12 for i in range(12)]], "#2D2838")]))
    out.append(("pomegranate", [
        part(poly([(0.38, 0.26), (0.36, 0.1), (0.44, 0.18), (0.5, 0.06), (0.56, 0.18), (0.64, 0.1),
                   (0.62, 0.26)]), "#A8182E", 2),
        part(circle(0.5, 0.58, 0.34), "#D8283E"),
        mark(arc(0.5, 0.58, 0.24, 0.04, 110, 200), "#FF8A9A")]))
    out.append(("fig", [
        part(line([(0.5, 0.2), (0.54, 0.08)], 0.05), "#5E8A2E", 2),
        part(closed_curve([(0.5, 0.16), (0.6, 0.3), (0.76, 0.56), (0.72, 0.8), (0.5, 0.9), (0.28, 0.8),
                           (0.24, 0.56), (0.4, 0.3)]), "#6E3A82"),
        mark([line(curve([(0.5, 0.22), (0.42, 0.5), (0.44, 0.84)]), 0.02),
              line(curve([(0.5, 0.22), (0.6, 0.5), (0.6, 0.82)]), 0.02)], "#9A62AE"),
        mark(ellipse(0.36, 0.58, 0.04, 0.09, 10), "#FFFFFF60")]))
    out.append(("dragon fruit", [
        part(egg(0.5, 0.56, 0.3, 0.36, 0.85), "#F03C96"),
        part([leaf(0.3, 0.5, 0.2, 0.05, 200), leaf(0.7, 0.5, 0.2, 0.05, -20), leaf(0.36, 0.74, 0.2, 0.05, 160),
              leaf(0.64, 0.74, 0.2, 0.05, 20), leaf(0.5, 0.26, 0.2, 0.05, 270), leaf(0.42, 0.26, 0.18, 0.05, 240),
              leaf(0.58, 0.26, 0.18, 0.05, 300)], "#7AD04A", 2)]))
    out.append(("persimmon", [
        part(ellipse(0.5, 0.58, 0.38, 0.28), "#FF6A1C"),
        part(star(0.5, 0.36, 0.2, 0.08, 4), "#3E8A2E", 2),
        part(line([(0.5, 0.32), (0.5, 0.2)], 0.04), STEM, 2),
        mark(ellipse(0.32, 0.56, 0.05, 0.08), "#FFFFFF70")]))
    out.append(("coconut", [
        part(circle(0.5, 0.52, 0.37), "#7A4A2A"),
        mark([line([(0.3, 0.3), (0.38, 0.36)], 0.02), line([(0.7, 0.66), (0.62, 0.6)], 0.02),
              line([(0.26, 0.6), (0.34, 0.62)], 0.02), line([(0.66, 0.3), (0.6, 0.38)], 0.02)], "#A87A52"),
        mark([circle(0.42, 0.44, 0.045), circle(0.58, 0.44, 0.045), circle(0.5, 0.58, 0.045)], "#2D1E14")]))
    return out


# ---------------------------------------------------------------- 3 sweets

def stripes_in_box(x0, y0, x1, y1, n, w, slant=0.0):
    """Slanted stripes across a box (as lines; callers keep them inside by the box they give)."""
    out = []
    for i in range(n):
        x = x0 + (x1 - x0) * (i + 0.5) / n
        out.append(line([(x - slant, y0), (x + slant, y1)], w))
    return out


def sweets():
    out = []
    out.append(("wrapped candy", [
        part([poly([(0.3, 0.5), (0.08, 0.3), (0.12, 0.5), (0.08, 0.7)]),
              poly([(0.7, 0.5), (0.92, 0.3), (0.88, 0.5), (0.92, 0.7)])], "#FF7AB0"),
        part(ellipse(0.5, 0.5, 0.24, 0.2), "#FF3D8B"),
        mark([arc(0.5, 0.5, 0.13, 0.035, 200, 320)], "#FFFFFF90")]))
    spiral = line([(0.5 + 0.02 * t * math.cos(t), 0.36 + 0.02 * t * math.sin(t)) for t in
                   [i * 0.35 for i in range(4, 40)]], 0.04)
    out.append(("lollipop", [
        part(box(0.5, 0.74, 0.06, 0.36, 0.03), WHITE, 2),
        part(circle(0.5, 0.36, 0.28), "#FF5A5F"),
        mark(spiral, "#FFE0E6")]))
    sprinkles = [line([(x, y), (x + dx, y + dy)], 0.025) for x, y, dx, dy in
                 [(0.3, 0.36, 0.04, 0.02), (0.42, 0.26, 0.05, -0.01), (0.6, 0.26, 0.03, 0.04),
                  (0.7, 0.4, 0.02, 0.05), (0.68, 0.62, -0.04, 0.02), (0.34, 0.62, 0.04, 0.03),
                  (0.26, 0.5, 0.01, 0.05), (0.52, 0.72, 0.05, 0.0)]]
    out.append(("donut", [
        part([circle(0.5, 0.5, 0.39), cut(circle(0.5, 0.5, 0.14))], "#E8A65A"),
        mark([bumps(0.5, 0.48, 0.31, 9, 0.03), cut(circle(0.5, 0.5, 0.17))], "#FFB0D4"),
        mark(sprinkles[:4], "#FFFFFF"), mark(sprinkles[4:], "#3A86FF")]))
    out.append(("cupcake", [
        part(poly([(0.24, 0.56), (0.76, 0.56), (0.68, 0.9), (0.32, 0.9)]), "#3A86FF"),
        mark(stripes_in_box(0.3, 0.6, 0.7, 0.86, 4, 0.03), "#7FB0FF"),
        part([scallops(0.5, 0.48, 0.27, 6, 0.05), circle(0.5, 0.3, 0.14)], "#FFF0F6"),
        part(circle(0.54, 0.16, 0.08), "#E0203A", 2)]))
    cone = [(0.24, 0.44), (0.76, 0.44), (0.5, 0.95)]
    out.append(("ice cream", [
        part(poly(cone), "#E8A65A"),
        mark([line([(0.32, 0.5), (0.56, 0.82)], 0.025), line([(0.48, 0.48), (0.66, 0.7)], 0.025),
              line([(0.68, 0.5), (0.44, 0.82)], 0.025), line([(0.52, 0.48), (0.34, 0.7)], 0.025)], "#A8682A"),
        part([circle(0.5, 0.3, 0.22), scallops(0.5, 0.44, 0.28, 6, 0.035)], "#FF9CC0"),
        mark(ellipse(0.42, 0.24, 0.06, 0.04, -30), "#FFFFFF90")]))
    out.append(("cake slice", [
        part(poly([(0.12, 0.72), (0.84, 0.42), (0.88, 0.72), (0.88, 0.86), (0.12, 0.86)]), "#FFE6B0"),
        mark([box(0.5, 0.79, 0.76, 0.05)], "#FF6F9F"),
        part(poly([(0.1, 0.72), (0.84, 0.4), (0.9, 0.46), (0.12, 0.76)]), "#FF9CC0", 1.8),
        part(circle(0.78, 0.32, 0.09), "#E0203A", 2)]))
    out.append(("cookie", [
        part(blob(0.5, 0.5, lambda t: 0.38 + 0.015 * math.cos(7 * t)), "#B8763A"),
        mark([ellipse(x, y, 0.05, 0.04, a) for x, y, a in
              [(0.36, 0.36, 20), (0.6, 0.32, -10), (0.66, 0.56, 40), (0.4, 0.62, 0), (0.52, 0.48, 70),
               (0.28, 0.5, 10), (0.56, 0.74, 30)]], "#5A321C")]))
    out.append(("chocolate", [
        part(box(0.5, 0.5, 0.56, 0.78, 0.04), "#6B3A1E"),
        mark([box(0.38 + 0.24 * c, 0.24 + 0.18 * r, 0.18, 0.13, 0.02) for c in range(2) for r in range(2)],
             "#8A4E2A"),
        part(poly([(0.2, 0.54), (0.8, 0.48), (0.8, 0.9), (0.2, 0.9)]), "#E8374A"),
        mark(box(0.5, 0.7, 0.6, 0.06), "#FFD23F")]))
    out.append(("macaron", [
        part(ellipse(0.5, 0.36, 0.36, 0.15), "#B8E05A"),
        part(box(0.5, 0.5, 0.66, 0.1, 0.05), "#FFF6E0", 2),
        part(ellipse(0.5, 0.64, 0.36, 0.15), "#B8E05A"),
        mark(ellipse(0.38, 0.3, 0.1, 0.03), "#FFFFFF80")]))
    out.append(("popsicle", [
        part(box(0.5, 0.82, 0.1, 0.24, 0.05), "#E8C08A", 2),
        part([box(0.5, 0.4, 0.4, 0.6, 0.2)], "#FF9F1C"),
        mark([box(0.5, 0.52, 0.4, 0.1)], "#FFD23F"),
        mark([box(0.4, 0.32, 0.06, 0.3, 0.03)], "#FFFFFF70")]))
    hook = curve([(0.62, 0.92), (0.6, 0.5), (0.58, 0.28), (0.46, 0.14), (0.32, 0.2), (0.3, 0.32)])
    out.append(("candy cane", [
        part(line(hook, 0.13), WHITE),
        mark([line(hook[i:i + 3], 0.11) for i in range(0, len(hook) - 2, 6)], "#E8203A")]))
    out.append(("gummy bear", [
        part([circle(0.35, 0.16, 0.07), circle(0.65, 0.16, 0.07), circle(0.5, 0.3, 0.17),
              ellipse(0.5, 0.64, 0.22, 0.26), circle(0.28, 0.52, 0.08), circle(0.72, 0.52, 0.08),
              circle(0.34, 0.86, 0.09), circle(0.66, 0.86, 0.09)], "#3DCC6A"),
        mark([ellipse(0.42, 0.56, 0.06, 0.14, 15), circle(0.44, 0.24, 0.04)], "#A8F5C0"),
        mark([circle(0.44, 0.3, 0.025), circle(0.56, 0.3, 0.025)], "#1E6B35")]))
    out.append(("pudding", [
        part(poly([(0.26, 0.86), (0.74, 0.86), (0.66, 0.36), (0.34, 0.36)]), "#FFD766"),
        part(blob(0.5, 0.36, lambda t: 0.17 if math.sin(t) < 0 else 0.17 + 0.05 * abs(math.sin(3 * t)),
                  steps=48), "#8A4A1E", 2),
        mark(ellipse(0.5, 0.88, 0.32, 0.05), "#FFFFFF"),
        part(circle(0.5, 0.22, 0.07), "#E0203A", 2)]))
    out.append(("swiss roll", [
        part([box(0.4, 0.5, 0.5, 0.44, 0.1)], "#C8783A"),
        part(circle(0.66, 0.5, 0.24), "#E8A65A"),
        mark(line([(0.66 + 0.012 * t * math.cos(t), 0.5 + 0.012 * t * math.sin(t)) for t in
                   [i * 0.35 for i in range(3, 46)]], 0.05), "#FFF0F6")]))
    out.append(("jam jar", [
        part(box(0.5, 0.6, 0.54, 0.56, 0.1), "#C8203A"),
        part(box(0.5, 0.28, 0.6, 0.14, 0.04), "#FFFFFF", 2),
        mark(line([(0.22, 0.3), (0.3, 0.24), (0.38, 0.3), (0.46, 0.24), (0.54, 0.3), (0.62, 0.24), (0.7, 0.3),
                   (0.78, 0.24)], 0.03), "#E8203A"),
        part(box(0.5, 0.62, 0.32, 0.22, 0.04), "#FFF6E0", 1.6),
        mark(heart(0.5, 0.62, 0.07), "#E8203A")]))
    out.append(("sundae", [
        part(poly([(0.18, 0.46), (0.82, 0.46), (0.6, 0.72), (0.4, 0.72)]), "#BEE8FF"),
        part([box(0.5, 0.8, 0.07, 0.14), box(0.5, 0.9, 0.34, 0.05, 0.02)], "#BEE8FF", 2),
        part([circle(0.36, 0.4, 0.13), circle(0.64, 0.4, 0.13), circle(0.5, 0.3, 0.14)], "#FFF0D6"),
        mark([arc(0.5, 0.32, 0.16, 0.05, 200, 340)], "#8A4A1E"),
        part(circle(0.5, 0.14, 0.06), "#E0203A", 2)]))
    out.append(("croissant", [
        part(line(curve([(0.14, 0.7), (0.3, 0.4), (0.5, 0.32), (0.7, 0.4), (0.86, 0.7)]), 0.2), "#F0A848"),
        mark([line([(0.32, 0.3), (0.4, 0.52)], 0.025), line([(0.5, 0.24), (0.5, 0.46)], 0.025),
              line([(0.68, 0.3), (0.6, 0.52)], 0.025)], "#B06A20")]))
    out.append(("marshmallow", [
        part([box(0.5, 0.56, 0.5, 0.5, 0.08)], "#FFC2DA"),
        part(ellipse(0.5, 0.32, 0.25, 0.1), "#FFE2EE", 2),
        mark(box(0.38, 0.6, 0.06, 0.3, 0.03), "#FFFFFF70")]))
    out.append(("chocolate heart", [
        part(heart(0.5, 0.52, 0.42), "#7A3A1E"),
        mark(line(curve([(0.3, 0.4), (0.4, 0.46), (0.5, 0.4), (0.6, 0.46), (0.7, 0.4)]), 0.035), "#D9A05B"),
        mark(ellipse(0.32, 0.34, 0.05, 0.03, -30), "#FFFFFF70")]))
    out.append(("cotton candy", [
        part(poly([(0.42, 0.56), (0.58, 0.56), (0.52, 0.94), (0.48, 0.94)]), "#FFF6E0", 2),
        part(scallops(0.5, 0.36, 0.3, 8, 0.04), "#C8A0FF"),
        mark(scallops(0.44, 0.3, 0.14, 5, 0.02), "#E4D2FF")]))
    return out


# ---------------------------------------------------------------- 4 toys

def wheel(cx, cy, r, colour="#3B3B4F"):
    return [part(circle(cx, cy, r), colour, 2), mark(circle(cx, cy, r * 0.4), "#C8CCE0")]


def toys():
    out = []
    out.append(("teddy bear", [
        part([circle(0.3, 0.2, 0.09), circle(0.7, 0.2, 0.09), circle(0.5, 0.32, 0.2),
              ellipse(0.5, 0.7, 0.24, 0.22), circle(0.24, 0.64, 0.08), circle(0.76, 0.64, 0.08),
              circle(0.34, 0.9, 0.08), circle(0.66, 0.9, 0.08)], "#C88A4A"),
        mark([ellipse(0.5, 0.72, 0.13, 0.13), ellipse(0.5, 0.38, 0.08, 0.06)], "#F0C896"),
        mark([circle(0.42, 0.28, 0.025), circle(0.58, 0.28, 0.025), circle(0.5, 0.36, 0.025)], INK),
        part(poly([(0.36, 0.48), (0.5, 0.52), (0.64, 0.48), (0.64, 0.58), (0.5, 0.54), (0.36, 0.58)]),
             "#FF5A5F", 1.6)]))
    out.append(("beach ball", [
        part(circle(0.5, 0.5, 0.38), WHITE),
        mark([poly([(0.5, 0.12), (0.3, 0.2), (0.22, 0.44), (0.5, 0.5)])], "#FF5A5F"),
        mark([poly([(0.5, 0.5), (0.78, 0.56), (0.7, 0.8), (0.5, 0.88)])], "#3A86FF"),
        mark([poly([(0.5, 0.12), (0.72, 0.2), (0.86, 0.42), (0.5, 0.5)])], "#FFD23F"),
        mark(circle(0.5, 0.5, 0.06), INK)]))
    out.append(("rubber duck", [
        part([ellipse(0.52, 0.68, 0.34, 0.2), circle(0.38, 0.36, 0.18),
              poly([(0.78, 0.56), (0.94, 0.44), (0.86, 0.7)])], "#FFD23F"),
        part(poly([(0.16, 0.36), (0.26, 0.32), (0.28, 0.44), (0.12, 0.42)]), "#FF7A1C", 2),
        mark([circle(0.36, 0.32, 0.035)], INK),
        mark(ellipse(0.56, 0.64, 0.14, 0.07, -10), "#F5B800")]))
    out.append(("toy car", [
        part([poly([(0.26, 0.5), (0.36, 0.3), (0.64, 0.3), (0.74, 0.5)]), box(0.5, 0.58, 0.84, 0.22, 0.08)],
             "#FF5A5F"),
        mark([poly([(0.33, 0.48), (0.4, 0.34), (0.48, 0.34), (0.48, 0.48)]),
              poly([(0.52, 0.48), (0.52, 0.34), (0.6, 0.34), (0.67, 0.48)])], "#BEE8FF"),
        *wheel(0.28, 0.72, 0.11), *wheel(0.72, 0.72, 0.11)]))
    out.append(("kite", [
        part(line(curve([(0.5, 0.74), (0.42, 0.84), (0.56, 0.9), (0.48, 0.98)]), 0.025), INK, 0),
        part(poly([(0.5, 0.06), (0.8, 0.38), (0.5, 0.78), (0.2, 0.38)]), "#9B5DE5"),
        mark([poly([(0.5, 0.06), (0.8, 0.38), (0.5, 0.38)]), poly([(0.5, 0.38), (0.5, 0.78), (0.2, 0.38)])],
             "#FFD23F"),
        part([poly([(0.5, 0.86), (0.42, 0.82), (0.42, 0.9)]), poly([(0.5, 0.86), (0.58, 0.82), (0.58, 0.9)])],
             "#FF5A5F", 1.6)]))
    out.append(("robot", [
        part([line([(0.5, 0.2), (0.5, 0.08)], 0.03), circle(0.5, 0.08, 0.05)], "#FF5A5F", 2),
        part([box(0.5, 0.36, 0.52, 0.34, 0.06), box(0.22, 0.36, 0.06, 0.14, 0.02), box(0.78, 0.36, 0.06, 0.14, 0.02)],
             "#A7ABC9"),
        part(box(0.5, 0.74, 0.4, 0.3, 0.05), "#3A86FF"),
        mark([circle(0.38, 0.34, 0.06), circle(0.62, 0.34, 0.06)], "#FFD23F"),
        mark([box(0.5, 0.46, 0.22, 0.04, 0.02), circle(0.44, 0.74, 0.04), circle(0.56, 0.74, 0.04)], INK)]))
    out.append(("yo-yo", [
        part(line([(0.5, 0.04), (0.5, 0.3)], 0.025), INK, 0),
        part(circle(0.5, 0.58, 0.34), "#2EC4F1"),
        mark([ring(0.5, 0.58, 0.22, 0.05)], "#FFFFFF"),
        mark(circle(0.5, 0.58, 0.08), "#1A6E9A")]))
    out.append(("spinning top", [
        part([line([(0.5, 0.06), (0.5, 0.3)], 0.06)], "#8A5A3B", 2),
        part(poly([(0.14, 0.42), (0.86, 0.42), (0.5, 0.94)]), "#FF9F1C"),
        part(ellipse(0.5, 0.42, 0.36, 0.12), "#FFD23F", 2),
        mark([poly([(0.3, 0.54), (0.7, 0.54), (0.62, 0.66), (0.38, 0.66)])], "#FF5A5F")]))
    out.append(("blocks", [
        part(box(0.3, 0.7, 0.34, 0.34, 0.04), "#FF5A5F"),
        part(box(0.7, 0.7, 0.34, 0.34, 0.04), "#3A86FF"),
        part(box(0.5, 0.32, 0.34, 0.34, 0.04), "#3DDC84"),
        mark([star(0.5, 0.32, 0.12, 0.05), circle(0.3, 0.7, 0.09),
              poly([(0.7, 0.6), (0.79, 0.78), (0.61, 0.78)])], WHITE)]))
    out.append(("drum", [
        part([line([(0.2, 0.08), (0.44, 0.32)], 0.04), line([(0.8, 0.08), (0.56, 0.32)], 0.04),
              circle(0.2, 0.08, 0.05), circle(0.8, 0.08, 0.05)], "#E8C08A", 2),
        part(box(0.5, 0.64, 0.64, 0.4, 0.04), "#FF5A5F"),
        mark(line([(0.2, 0.48), (0.32, 0.8), (0.44, 0.48), (0.56, 0.8), (0.68, 0.48), (0.8, 0.8)], 0.03),
             "#FFD23F"),
        part(ellipse(0.5, 0.44, 0.32, 0.09), "#FFF6E0", 2)]))
    out.append(("train", [
        part([box(0.64, 0.4, 0.3, 0.32, 0.04), box(0.5, 0.62, 0.76, 0.22, 0.04),
              box(0.3, 0.38, 0.1, 0.2, 0.02)], "#3DDC84"),
        part(box(0.64, 0.22, 0.38, 0.06, 0.02), "#FF5A5F", 2),
        mark(box(0.64, 0.38, 0.16, 0.14, 0.02), "#BEE8FF"),
        *wheel(0.26, 0.78, 0.09), *wheel(0.5, 0.78, 0.09), *wheel(0.74, 0.78, 0.09)]))
    out.append(("balloon", [
        part(line(curve([(0.5, 0.74), (0.44, 0.84), (0.54, 0.9), (0.48, 0.98)]), 0.02), INK, 0),
        part([egg(0.5, 0.4, 0.28, 0.34, 1.25), poly([(0.5, 0.72), (0.44, 0.79), (0.56, 0.79)])], "#F15BB5"),
        mark(ellipse(0.4, 0.3, 0.06, 0.1, 20), "#FFFFFF90")]))
    out.append(("paper boat", [
        part(poly([(0.5, 0.14), (0.72, 0.56), (0.28, 0.56)]), WHITE),
        part(poly([(0.08, 0.56), (0.92, 0.56), (0.76, 0.8), (0.24, 0.8)]), "#3A86FF"),
        mark(line(curve([(0.1, 0.9), (0.3, 0.86), (0.5, 0.9), (0.7, 0.86), (0.9, 0.9)]), 0.03), "#2EC4F1")]))
    out.append(("puzzle cube", [
        part(box(0.5, 0.5, 0.74, 0.74, 0.08), INK, 2),
        mark([box(0.26 + 0.24 * c, 0.26 + 0.24 * r, 0.2, 0.2, 0.03) for c, r in [(0, 0), (2, 1), (1, 2)]],
             "#FF5A5F"),
        mark([box(0.26 + 0.24 * c, 0.26 + 0.24 * r, 0.2, 0.2, 0.03) for c, r in [(1, 0), (0, 2)]], "#FFD23F"),
        mark([box(0.26 + 0.24 * c, 0.26 + 0.24 * r, 0.2, 0.2, 0.03) for c, r in [(2, 0), (1, 1)]], "#3DDC84"),
        mark([box(0.26 + 0.24 * c, 0.26 + 0.24 * r, 0.2, 0.2, 0.03) for c, r in [(0, 1), (2, 2)]], WHITE)]))
    out.append(("dice", [
        part(box(0.5, 0.5, 0.7, 0.7, 0.14), WHITE),
        mark([circle(x, y, 0.07) for x, y in [(0.3, 0.3), (0.7, 0.3), (0.5, 0.5), (0.3, 0.7), (0.7, 0.7)]],
             "#E8203A")]))
    out.append(("pinwheel", [
        part(line([(0.5, 0.5), (0.5, 0.96)], 0.05), "#8A5A3B", 2),
        part(poly([(0.5, 0.5), (0.5, 0.1), (0.76, 0.24)]), "#FF5A5F"),
        part(poly([(0.5, 0.5), (0.9, 0.5), (0.76, 0.76)]), "#3A86FF"),
        part(poly([(0.5, 0.5), (0.5, 0.9), (0.24, 0.76)]), "#FFD23F"),
        part(poly([(0.5, 0.5), (0.1, 0.5), (0.24, 0.24)]), "#3DDC84"),
        mark(circle(0.5, 0.5, 0.05), INK)]))
    out.append(("toy plane", [
        part([ellipse(0.5, 0.5, 0.4, 0.1), poly([(0.44, 0.5), (0.58, 0.5), (0.5, 0.12), (0.4, 0.14)]),
              poly([(0.44, 0.5), (0.58, 0.5), (0.5, 0.88), (0.4, 0.86)]),
              poly([(0.1, 0.5), (0.16, 0.3), (0.24, 0.3), (0.24, 0.5)])], "#FF9F1C"),
        mark([circle(0.7, 0.49, 0.035), circle(0.8, 0.5, 0.03)], "#BEE8FF")]))
    out.append(("ring stack", [
        part([box(0.5, 0.48, 0.06, 0.7, 0.03), box(0.5, 0.88, 0.7, 0.08, 0.04)], "#E8C08A", 2),
        part(ellipse(0.5, 0.76, 0.32, 0.08), "#FF5A5F", 2),
        part(ellipse(0.5, 0.6, 0.26, 0.08), "#FFD23F", 2),
        part(ellipse(0.5, 0.44, 0.2, 0.08), "#3DDC84", 2),
        part(ellipse(0.5, 0.28, 0.14, 0.08), "#3A86FF", 2),
        part(circle(0.5, 0.14, 0.08), "#9B5DE5", 2)]))
    out.append(("game pad", [
        part([box(0.5, 0.52, 0.8, 0.36, 0.16), circle(0.24, 0.64, 0.16), circle(0.76, 0.64, 0.16)], "#5E6288"),
        mark([box(0.26, 0.52, 0.16, 0.05), box(0.26, 0.52, 0.05, 0.16)], WHITE),
        mark([circle(0.7, 0.46, 0.04)], "#FF5A5F"), mark([circle(0.78, 0.54, 0.04)], "#3DDC84"),
        mark([circle(0.62, 0.54, 0.04)], "#FFD23F")]))
    out.append(("jack in the box", [
        part(line([(0.5, 0.5), (0.42, 0.42), (0.58, 0.36), (0.42, 0.3), (0.5, 0.24)], 0.03), "#A7ABC9", 0),
        part(circle(0.5, 0.18, 0.13), "#FFD23F"),
        mark([circle(0.45, 0.16, 0.02), circle(0.55, 0.16, 0.02), arc(0.5, 0.19, 0.06, 0.018, 20, 160)], INK),
        part(box(0.5, 0.72, 0.6, 0.44, 0.04), "#9B5DE5"),
        mark([star(0.5, 0.72, 0.14, 0.06)], "#FFD23F")]))
    return out


# ---------------------------------------------------------------- 5 sea life

def sea():
    out = []
    out.append(("fish", [
        part([ellipse(0.44, 0.5, 0.3, 0.22), poly([(0.66, 0.5), (0.92, 0.28), (0.88, 0.5), (0.92, 0.72)])],
             "#FF9F1C"),
        mark([box(0.42, 0.5, 0.08, 0.4, 0.04), box(0.6, 0.5, 0.06, 0.3, 0.03)], WHITE),
        mark(circle(0.24, 0.45, 0.045), INK)]))
    out.append(("whale", [
        part([closed_curve([(0.1, 0.56), (0.24, 0.34), (0.5, 0.3), (0.72, 0.42), (0.82, 0.6), (0.6, 0.78),
                            (0.3, 0.78)]),
              poly([(0.78, 0.56), (0.96, 0.36), (0.9, 0.56), (0.98, 0.7)])], "#3A66D9"),
        mark(closed_curve([(0.16, 0.64), (0.4, 0.62), (0.62, 0.66), (0.5, 0.76), (0.28, 0.76)]), "#BEE0FF"),
        mark([line([(0.4, 0.28), (0.4, 0.14)], 0.03), line([(0.4, 0.18), (0.3, 0.08)], 0.03),
              line([(0.4, 0.18), (0.5, 0.08)], 0.03)], "#2EC4F1"),
        mark(circle(0.26, 0.5, 0.035), INK)]))
    out.append(("octopus", [
        part([circle(0.5, 0.36, 0.26)] + [line(curve([(0.5 + 0.22 * dx, 0.5), (0.5 + 0.3 * dx, 0.72),
                                                    (0.5 + 0.38 * dx, 0.86)]), 0.09)
                                         for dx in (-1, -0.4, 0.4, 1)], "#9B5DE5"),
        *eyes(0.5, 0.36, 0.1, 0.045),
        mark([circle(0.3, 0.24, 0.04), circle(0.66, 0.22, 0.03)], "#C8A0FF")]))
    out.append(("crab", [
        part([circle(0.16, 0.28, 0.12), cut(poly([(0.16, 0.3), (0.08, 0.12), (0.24, 0.12)])),
              circle(0.84, 0.28, 0.12), cut(poly([(0.84, 0.3), (0.76, 0.12), (0.92, 0.12)])),
              line([(0.2, 0.38), (0.3, 0.54)], 0.05), line([(0.8, 0.38), (0.7, 0.54)], 0.05)], "#E8374A"),
        part([line([(0.26, 0.66), (0.1, 0.8)], 0.04), line([(0.74, 0.66), (0.9, 0.8)], 0.04),
              line([(0.3, 0.72), (0.2, 0.9)], 0.04), line([(0.7, 0.72), (0.8, 0.9)], 0.04),
              ellipse(0.5, 0.62, 0.28, 0.18)], "#FF5A5F"),
        *eyes(0.5, 0.58, 0.09, 0.04)]))
    out.append(("starfish", [
        part(star(0.5, 0.52, 0.44, 0.2), "#FF7A4A"),
        mark([circle(0.5, 0.52, 0.05), circle(0.5, 0.3, 0.03), circle(0.3, 0.46, 0.03), circle(0.7, 0.46, 0.03),
              circle(0.38, 0.7, 0.03), circle(0.62, 0.7, 0.03)], "#FFD0B0")]))
    out.append(("jellyfish", [
        part([line(curve([(0.5 + dx, 0.5), (0.5 + dx - 0.05, 0.7), (0.5 + dx + 0.04, 0.9)]), 0.04)
              for dx in (-0.2, -0.07, 0.07, 0.2)], "#F15BB5", 2),
        part(blob(0.5, 0.5, lambda t: 0.32 if math.sin(t) < 0 else 0.32 * (1 - math.sin(t) ** 0.7),
                  steps=48), "#FF9CD6"),
        *eyes(0.5, 0.38, 0.1, 0.04)]))
    out.append(("seahorse", [
        part([closed_curve([(0.46, 0.12), (0.66, 0.14), (0.72, 0.28), (0.62, 0.36), (0.66, 0.56), (0.56, 0.74),
                            (0.6, 0.86), (0.5, 0.92), (0.42, 0.8), (0.46, 0.62), (0.4, 0.44), (0.36, 0.3)]),
              poly([(0.68, 0.2), (0.88, 0.22), (0.88, 0.3), (0.68, 0.28)])], "#FFD23F"),
        mark([line([(0.38, 0.3), (0.3, 0.26)], 0.03), line([(0.4, 0.42), (0.3, 0.42)], 0.03),
              line([(0.44, 0.56), (0.34, 0.58)], 0.03)], "#F59E0B"),
        mark(circle(0.56, 0.22, 0.035), INK)]))
    out.append(("scallop shell", [
        part([poly([(0.5, 0.86)] + [(0.5 + 0.4 * math.cos(a), 0.56 + 0.4 * math.sin(a) * 0.9)
                                    for a in [math.pi + math.pi * i / 20 for i in range(21)]]),
              box(0.5, 0.86, 0.24, 0.1, 0.03)], "#FFB0C8"),
        mark([line([(0.5, 0.84), (0.5 + 0.36 * math.cos(a), 0.56 + 0.34 * math.sin(a))], 0.025)
              for a in [math.pi * (1.12 + 0.19 * i) for i in range(5)]], "#E8607A")]))
    out.append(("turtle", [
        part([circle(0.84, 0.5, 0.1), ellipse(0.24, 0.3, 0.1, 0.06, -30), ellipse(0.24, 0.7, 0.1, 0.06, 30),
              ellipse(0.7, 0.28, 0.1, 0.06, 30), ellipse(0.7, 0.72, 0.1, 0.06, -30),
              poly([(0.12, 0.5), (0.2, 0.44), (0.2, 0.56)])], "#8FD06A"),
        part(ellipse(0.48, 0.5, 0.3, 0.24), "#3E8A2E"),
        mark([poly([(0.48 + 0.1 * math.cos(a), 0.5 + 0.1 * math.sin(a)) for a in
                    [math.pi / 3 * i for i in range(6)]])], "#8FD06A"),
        mark(circle(0.88, 0.47, 0.025), INK)]))
    out.append(("shark", [
        part([closed_curve([(0.08, 0.56), (0.3, 0.44), (0.6, 0.42), (0.8, 0.5), (0.6, 0.66), (0.3, 0.66)]),
              poly([(0.42, 0.46), (0.54, 0.2), (0.62, 0.46)]), poly([(0.76, 0.52), (0.94, 0.3), (0.9, 0.54), (0.94, 0.76)])],
             "#7E8FB0"),
        mark(closed_curve([(0.14, 0.6), (0.36, 0.58), (0.62, 0.6), (0.5, 0.66), (0.3, 0.66)]), WHITE),
        mark([circle(0.24, 0.5, 0.03), line([(0.4, 0.52), (0.4, 0.58)], 0.015), line([(0.44, 0.52), (0.44, 0.58)], 0.015)],
             INK)]))
    out.append(("dolphin", [
        part([line(curve([(0.1, 0.56), (0.3, 0.46), (0.56, 0.44), (0.76, 0.52), (0.86, 0.64)]), 0.18),
              poly([(0.46, 0.4), (0.58, 0.2), (0.62, 0.42)]), poly([(0.4, 0.52), (0.3, 0.74), (0.5, 0.56)]),
              poly([(0.84, 0.62), (0.98, 0.56), (0.92, 0.8), (0.8, 0.7)])], "#2EC4F1"),
        mark(line(curve([(0.18, 0.6), (0.4, 0.58), (0.66, 0.6)]), 0.07), "#BEF0FF"),
        mark(circle(0.24, 0.5, 0.03), INK)]))
    out.append(("pufferfish", [
        part(gear(0.46, 0.52, 0.42, 0.32, 14), "#FFE14D"),
        part(poly([(0.82, 0.52), (0.96, 0.4), (0.96, 0.64)]), "#F5B800", 2),
        *eyes(0.38, 0.46, 0.1, 0.045),
        mark(circle(0.38, 0.64, 0.05), "#FF7A4A")]))
    out.append(("squid", [
        part([poly([(0.5, 0.04), (0.72, 0.34), (0.66, 0.58), (0.34, 0.58), (0.28, 0.34)])] +
             [line([(0.5 + dx, 0.56), (0.5 + dx * 1.4, 0.92)], 0.06) for dx in (-0.12, -0.04, 0.04, 0.12)],
             "#FF7AA8"),
        *eyes(0.5, 0.46, 0.07, 0.035)]))
    # conch: a spindle shell, its spire of whorls winding up to a point, the long canal below and the flared
    # pink lip of its opening on the right
    out.append(("conch", [
        part(closed_curve([(0.58, 0.3), (0.78, 0.24), (0.93, 0.38), (0.9, 0.58), (0.76, 0.76), (0.56, 0.84)]),
             "#FF9CB8"),
        part([closed_curve([(0.47, 0.06), (0.56, 0.18), (0.66, 0.3), (0.7, 0.42), (0.66, 0.56), (0.58, 0.7),
                            (0.5, 0.8), (0.45, 0.95), (0.4, 0.8), (0.3, 0.64), (0.24, 0.48), (0.26, 0.38),
                            (0.34, 0.26), (0.41, 0.16)]),
              poly([(0.42, 0.14), (0.47, 0.03), (0.52, 0.14)])], "#F6C28B"),
        mark([line(curve([(0.41, 0.15), (0.48, 0.16), (0.55, 0.13)]), 0.025),
              line(curve([(0.35, 0.25), (0.48, 0.26), (0.61, 0.22)]), 0.025),
              line(curve([(0.28, 0.48), (0.46, 0.52), (0.64, 0.46)]), 0.025),
              line(curve([(0.34, 0.63), (0.46, 0.67), (0.58, 0.63)]), 0.025)], "#C9824A"),
        mark(closed_curve([(0.66, 0.38), (0.8, 0.36), (0.84, 0.52), (0.72, 0.68), (0.6, 0.72), (0.64, 0.54)]),
             "#E8607A")]))
    out.append(("coral", [
        part([line([(0.5, 0.92), (0.5, 0.5), (0.3, 0.24)], 0.08), line([(0.5, 0.62), (0.74, 0.36), (0.72, 0.16)], 0.08),
              line([(0.38, 0.36), (0.22, 0.44)], 0.07), line([(0.64, 0.46), (0.84, 0.5)], 0.07),
              line([(0.5, 0.5), (0.52, 0.22)], 0.07)], "#FF5A7A"),
        mark([circle(x, y, 0.02) for x, y in [(0.5, 0.8), (0.46, 0.6), (0.66, 0.42), (0.34, 0.32)]], "#FFC0CC")]))
    out.append(("anchor", [
        part([ring(0.5, 0.16, 0.07, 0.04), box(0.5, 0.52, 0.07, 0.62, 0.03), box(0.5, 0.32, 0.36, 0.06, 0.03),
              arc(0.5, 0.56, 0.3, 0.07, 10, 170), poly([(0.14, 0.56), (0.26, 0.66), (0.14, 0.72)]),
              poly([(0.86, 0.56), (0.74, 0.66), (0.86, 0.72)])], "#5E6288")]))
    out.append(("seal", [
        part([closed_curve([(0.3, 0.2), (0.48, 0.24), (0.56, 0.5), (0.76, 0.72), (0.9, 0.84), (0.5, 0.86),
                            (0.26, 0.8), (0.18, 0.5), (0.16, 0.3)]),
              poly([(0.2, 0.76), (0.06, 0.86), (0.34, 0.86)])], "#A7ABC9"),
        mark([circle(0.26, 0.26, 0.025), circle(0.4, 0.26, 0.025), ellipse(0.34, 0.32, 0.04, 0.025)], INK),
        part(circle(0.34, 0.08, 0.07), "#FF5A5F", 2)]))
    out.append(("oyster pearl", [
        part(poly([(0.5 + 0.42 * math.cos(a), 0.42 + 0.3 * math.sin(a)) for a in
                   [math.pi + math.pi * i / 16 for i in range(17)]]), "#8A7AA8"),
        part(poly([(0.5 + 0.42 * math.cos(a), 0.5 + 0.34 * math.sin(a)) for a in
                   [math.pi * i / 16 for i in range(17)]]), "#B8A8D6"),
        mark(ellipse(0.5, 0.5, 0.34, 0.2), "#FFB0C8"),
        part(circle(0.5, 0.48, 0.12), WHITE, 2),
        mark(circle(0.46, 0.44, 0.035), "#FFFFFF")]))
    out.append(("manta ray", [
        part([poly([(0.5, 0.22), (0.94, 0.5), (0.58, 0.62), (0.5, 0.7), (0.42, 0.62), (0.06, 0.5)]),
              line([(0.5, 0.66), (0.5, 0.96)], 0.03)], "#1A5BA6"),
        mark(poly([(0.5, 0.34), (0.64, 0.5), (0.5, 0.6), (0.36, 0.5)]), "#5E9ADE"),
        mark([circle(0.42, 0.3, 0.025), circle(0.58, 0.3, 0.025)], WHITE)]))
    out.append(("submarine", [
        part([box(0.56, 0.32, 0.2, 0.16, 0.04), line([(0.6, 0.26), (0.6, 0.1), (0.7, 0.1)], 0.04)], "#FF9F1C", 2),
        part([ellipse(0.5, 0.56, 0.38, 0.18), poly([(0.08, 0.56), (0.02, 0.42), (0.02, 0.7)])], "#FFD23F"),
        mark([circle(0.36, 0.56, 0.06), circle(0.54, 0.56, 0.06), circle(0.72, 0.56, 0.06)], "#2456D6"),
        mark([circle(0.34, 0.54, 0.02), circle(0.52, 0.54, 0.02), circle(0.7, 0.54, 0.02)], WHITE)]))
    return out


# ---------------------------------------------------------------- 6 vegetables

def vegetables():
    out = []
    out.append(("carrot", [
        part([leaf(0.62, 0.26, 0.2, 0.05, -70), leaf(0.62, 0.26, 0.2, 0.05, -30), leaf(0.62, 0.26, 0.18, 0.05, -110)],
             LEAF, 2),
        part(poly([(0.5, 0.2), (0.76, 0.34), (0.2, 0.9)]), "#FF8A1C"),
        mark([line([(0.46, 0.4), (0.54, 0.44)], 0.025), line([(0.38, 0.56), (0.46, 0.6)], 0.025),
              line([(0.3, 0.72), (0.36, 0.75)], 0.025)], "#C85A0A")]))
    out.append(("broccoli", [
        part(poly([(0.4, 0.56), (0.6, 0.56), (0.58, 0.92), (0.42, 0.92)]), "#A8D86A"),
        part([circle(0.3, 0.44, 0.16), circle(0.5, 0.3, 0.2), circle(0.7, 0.44, 0.16), circle(0.5, 0.5, 0.14)],
             "#2E9E4A"),
        mark([circle(0.42, 0.24, 0.04), circle(0.6, 0.3, 0.035), circle(0.28, 0.42, 0.035),
              circle(0.72, 0.44, 0.035)], "#5EC46A")]))
    out.append(("tomato", [
        part(ellipse(0.5, 0.56, 0.38, 0.32), "#F0383F"),
        part(star(0.5, 0.3, 0.18, 0.07, 5), "#2E9E4A", 2),
        mark(ellipse(0.34, 0.48, 0.06, 0.1, 30), "#FFFFFF80")]))
    out.append(("eggplant", [
        part(line(curve([(0.3, 0.26), (0.42, 0.56), (0.62, 0.76), (0.72, 0.8)]), 0.3), "#6E3A9E"),
        part([star(0.26, 0.22, 0.16, 0.06, 5), line([(0.24, 0.14), (0.18, 0.04)], 0.04)], "#3E8A2E", 2),
        mark(line(curve([(0.32, 0.4), (0.42, 0.58), (0.54, 0.68)]), 0.04), "#A878D0")]))
    rows = [circle(0.5 + 0.08 * c, 0.32 + 0.09 * r, 0.042) for r in range(6) for c in (-1, 0, 1)]
    out.append(("corn", [
        part(ellipse(0.5, 0.48, 0.18, 0.36), "#FFD23F"),
        mark(rows, "#FFE98A"),
        part([leaf(0.5, 0.94, 0.56, 0.12, -110), leaf(0.5, 0.94, 0.56, 0.12, -70)], "#5EC46A", 2)]))
    out.append(("pumpkin", [
        part(line([(0.5, 0.26), (0.56, 0.1)], 0.07), "#6E8A2E", 2),
        part([ellipse(0.32, 0.58, 0.2, 0.28), ellipse(0.68, 0.58, 0.2, 0.28), ellipse(0.5, 0.58, 0.2, 0.3)],
             "#FF8A1C"),
        mark([line(curve([(0.42, 0.32), (0.38, 0.58), (0.42, 0.84)]), 0.025),
              line(curve([(0.58, 0.32), (0.62, 0.58), (0.58, 0.84)]), 0.025)], "#C85A0A")]))
    out.append(("mushroom", [
        part(box(0.5, 0.72, 0.26, 0.34, 0.1), "#FFF0D6"),
        part(blob(0.5, 0.5, lambda t: 0.4 if math.sin(t) < 0 else 0.4 * max(0.05, 1 - 4 * math.sin(t)), steps=60),
             "#E8374A"),
        mark([circle(0.34, 0.34, 0.06), circle(0.58, 0.26, 0.07), circle(0.72, 0.42, 0.05)], WHITE)]))
    out.append(("bell pepper", [
        part(line([(0.5, 0.24), (0.52, 0.08)], 0.06), "#3E8A2E", 2),
        part(closed_curve([(0.22, 0.3), (0.5, 0.22), (0.78, 0.3), (0.82, 0.6), (0.7, 0.88), (0.5, 0.8),
                           (0.3, 0.88), (0.18, 0.6)]), "#FFD23F"),
        mark(line(curve([(0.5, 0.3), (0.48, 0.56), (0.5, 0.78)]), 0.03), "#E0A800")]))
    out.append(("chili", [
        part(line(curve([(0.26, 0.22), (0.44, 0.42), (0.56, 0.7), (0.8, 0.9)]), 0.14), "#E8203A"),
        part([line([(0.24, 0.2), (0.14, 0.08)], 0.05), circle(0.26, 0.22, 0.08)], "#3E8A2E", 2),
        mark(line(curve([(0.4, 0.36), (0.5, 0.52)]), 0.03), "#FF9A9A")]))
    out.append(("onion", [
        part([egg(0.5, 0.6, 0.32, 0.3, 0.55), poly([(0.44, 0.34), (0.5, 0.08), (0.56, 0.34)])], "#C8668A"),
        mark([line(curve([(0.5, 0.34), (0.36, 0.6), (0.44, 0.88)]), 0.025),
              line(curve([(0.5, 0.34), (0.64, 0.6), (0.56, 0.88)]), 0.025)], "#F0B0CC"),
        mark([line([(0.46, 0.9), (0.42, 0.96)], 0.02), line([(0.54, 0.9), (0.58, 0.96)], 0.02)], "#8A4A2A")]))
    out.append(("garlic", [
        part([egg(0.5, 0.6, 0.34, 0.3, 0.5), poly([(0.44, 0.4), (0.48, 0.12), (0.54, 0.12), (0.56, 0.4)])],
             "#F6F0E6"),
        mark([line(curve([(0.5, 0.4), (0.4, 0.62), (0.44, 0.86)]), 0.025),
              line(curve([(0.5, 0.4), (0.62, 0.62), (0.58, 0.86)]), 0.025),
              line(curve([(0.4, 0.42), (0.24, 0.62), (0.3, 0.82)]), 0.025)], "#C8B8A0")]))
    out.append(("potato", [
        part(blob(0.5, 0.52, lambda t: 0.3 / math.sqrt((math.cos(t) / 1.3) ** 2 + math.sin(t) ** 2) +
                  0.02 * math.cos(3 * t), 15, 60), "#C8985A"),
        mark([circle(x, y, 0.025) for x, y in [(0.36, 0.44), (0.56, 0.38), (0.66, 0.58), (0.42, 0.64)]],
             "#8A6030")]))
    out.append(("pea pod", [
        part(line(curve([(0.1, 0.7), (0.3, 0.56), (0.6, 0.44), (0.9, 0.3)]), 0.2), "#5EC46A"),
        mark([circle(0.3, 0.57, 0.07), circle(0.48, 0.49, 0.07), circle(0.66, 0.41, 0.07)], "#2E9E4A"),
        mark([circle(0.28, 0.55, 0.02), circle(0.46, 0.47, 0.02), circle(0.64, 0.39, 0.02)], "#B8F0A0"),
        part(line([(0.9, 0.3), (0.96, 0.18)], 0.04), "#3E8A2E", 2)]))
    out.append(("cucumber slices", [
        part([circle(0.32, 0.62, 0.22), circle(0.6, 0.42, 0.22)], "#3E8A2E"),
        mark([circle(0.32, 0.62, 0.17), circle(0.6, 0.42, 0.17)], "#D6F0A0"),
        mark([ellipse(cx + 0.08 * math.cos(a), cy + 0.08 * math.sin(a), 0.012, 0.024, math.degrees(a) + 90)
              for cx, cy in [(0.32, 0.62), (0.6, 0.42)] for a in [2 * math.pi * i / 6 for i in range(6)]],
             "#6EA83A")]))
    out.append(("radish", [
        part([leaf(0.5, 0.32, 0.28, 0.08, -110), leaf(0.5, 0.32, 0.28, 0.08, -70)], LEAF, 2),
        part([circle(0.5, 0.56, 0.24), poly([(0.44, 0.74), (0.56, 0.74), (0.5, 0.96)])], "#F0457A"),
        mark(ellipse(0.42, 0.5, 0.05, 0.08, 20), "#FFFFFF80")]))
    out.append(("cabbage", [
        part(scallops(0.5, 0.52, 0.4, 10, 0.03), "#8FD06A"),
        part(circle(0.5, 0.52, 0.24), "#C8EE9A", 2),
        mark([line(curve([(0.5, 0.3), (0.46, 0.52), (0.5, 0.74)]), 0.025),
              line(curve([(0.5, 0.52), (0.36, 0.42)]), 0.02), line(curve([(0.5, 0.56), (0.66, 0.44)]), 0.02)],
             "#5E9A2E")]))
    out.append(("asparagus", [
        part([line([(0.3, 0.9), (0.36, 0.16)], 0.09), line([(0.5, 0.9), (0.5, 0.1)], 0.09),
              line([(0.7, 0.9), (0.64, 0.16)], 0.09)], "#7AC04A"),
        mark([poly([(0.31, 0.2), (0.36, 0.08), (0.41, 0.2)]), poly([(0.45, 0.14), (0.5, 0.02), (0.55, 0.14)]),
              poly([(0.59, 0.2), (0.64, 0.08), (0.69, 0.2)])], "#3E7A2A"),
        part(box(0.5, 0.66, 0.52, 0.08, 0.02), "#E8374A", 2)]))
    out.append(("beetroot", [
        part([leaf(0.5, 0.34, 0.3, 0.08, -100), leaf(0.5, 0.34, 0.28, 0.08, -60), leaf(0.5, 0.34, 0.28, 0.08, -140)],
             "#B03A6E", 2),
        part([heart(0.5, 0.6, 0.3), line([(0.5, 0.84), (0.56, 0.96)], 0.03)], "#8A1E4A"),
        mark(ellipse(0.4, 0.56, 0.05, 0.08, 20), "#E070A0")]))
    out.append(("lotus root", [
        part(circle(0.5, 0.5, 0.38), "#F3DCC0"),
        mark([circle(0.5 + 0.22 * math.cos(a), 0.5 + 0.22 * math.sin(a), 0.07) for a in
              [2 * math.pi * i / 7 for i in range(7)]] + [circle(0.5, 0.5, 0.07)], "#B08A6A")]))
    out.append(("leek", [
        part([leaf(0.5, 0.5, 0.46, 0.1, -110), leaf(0.5, 0.5, 0.46, 0.1, -70)], "#2E8A3A", 2),
        part(box(0.5, 0.66, 0.18, 0.5, 0.08), "#F4FAE6"),
        mark([line([(0.46, 0.9), (0.42, 0.98)], 0.02), line([(0.54, 0.9), (0.58, 0.98)], 0.02)], "#A8A080")]))
    return out


# ---------------------------------------------------------------- 7 space

def space():
    out = []
    out.append(("rocket", [
        part([poly([(0.3, 0.66), (0.18, 0.86), (0.36, 0.8)]), poly([(0.7, 0.66), (0.82, 0.86), (0.64, 0.8)])],
             "#FF5A5F"),
        part(closed_curve([(0.5, 0.06), (0.66, 0.3), (0.66, 0.8), (0.34, 0.8), (0.34, 0.3)]), "#EEF0FA"),
        part(circle(0.5, 0.42, 0.09), "#3A86FF", 2),
        part(poly([(0.4, 0.82), (0.6, 0.82), (0.5, 0.98)]), "#FF9F1C", 1.6)]))
    out.append(("ringed planet", [
        part(circle(0.5, 0.5, 0.26), "#FFB13D"),
        part([ellipse(0.5, 0.52, 0.46, 0.12, -20), cut(ellipse(0.5, 0.52, 0.33, 0.07, -20))], "#C8A0FF", 2),
        mark([arc(0.5, 0.5, 0.16, 0.03, 200, 260)], "#FFE08A")]))
    out.append(("moon", [
        part([circle(0.46, 0.5, 0.38), cut(circle(0.68, 0.38, 0.32))], "#FFE14D"),
        mark([circle(0.26, 0.56, 0.04), circle(0.36, 0.74, 0.03)], "#F0B800")]))
    out.append(("star", [
        part(star(0.5, 0.54, 0.44, 0.2), "#FFD23F"),
        mark(star(0.5, 0.54, 0.2, 0.09), "#FFF3A0")]))
    out.append(("sun", [
        part([circle(0.5, 0.5, 0.24)] + [poly([(0.5 + 0.26 * math.cos(a - 0.26), 0.5 + 0.26 * math.sin(a - 0.26)),
                                                (0.5 + 0.47 * math.cos(a), 0.5 + 0.47 * math.sin(a)),
                                                (0.5 + 0.26 * math.cos(a + 0.26), 0.5 + 0.26 * math.sin(a + 0.26))])
                                          for a in [2 * math.pi * i / 10 for i in range(10)]], "#FF9F1C"),
        mark(circle(0.5, 0.5, 0.2), "#FFD23F")]))
    out.append(("flying saucer", [
        part(ellipse(0.5, 0.4, 0.2, 0.18), "#BEE8FF"),
        part(ellipse(0.5, 0.56, 0.44, 0.14), "#7E8FB0"),
        mark([circle(0.28, 0.56, 0.04), circle(0.5, 0.6, 0.04), circle(0.72, 0.56, 0.04)], "#FFD23F"),
        mark(poly([(0.4, 0.68), (0.6, 0.68), (0.72, 0.94), (0.28, 0.94)]), "#FFF3A070")]))
    out.append(("astronaut helmet", [
        part([box(0.5, 0.82, 0.56, 0.16, 0.06), circle(0.5, 0.46, 0.36)], "#EEF0FA"),
        part(ellipse(0.5, 0.48, 0.26, 0.2), "#2456D6", 2),
        mark([ellipse(0.42, 0.42, 0.08, 0.05, -30)], "#BEE0FF"),
        mark([box(0.5, 0.82, 0.2, 0.06, 0.02)], "#FF5A5F")]))
    out.append(("satellite", [
        part([box(0.18, 0.5, 0.26, 0.2, 0.02), box(0.82, 0.5, 0.26, 0.2, 0.02)], "#3A66D9"),
        mark([line([(0.18, 0.4), (0.18, 0.6)], 0.015), line([(0.82, 0.4), (0.82, 0.6)], 0.015),
              line([(0.06, 0.5), (0.3, 0.5)], 0.015), line([(0.7, 0.5), (0.94, 0.5)], 0.015)], "#8EC5FF"),
        part([box(0.5, 0.5, 0.22, 0.26, 0.03), line([(0.5, 0.36), (0.5, 0.2)], 0.03)], "#FFD23F"),
        part(circle(0.5, 0.16, 0.06), "#FF5A5F", 2)]))
    out.append(("comet", [
        part(poly([(0.66, 0.22), (0.06, 0.7), (0.2, 0.76), (0.06, 0.94), (0.78, 0.34)]), "#8EC5FF", 2),
        part(circle(0.7, 0.3, 0.17), "#FFE14D"),
        mark(circle(0.66, 0.26, 0.05), WHITE)]))
    out.append(("alien", [
        part([line([(0.36, 0.24), (0.28, 0.06)], 0.03), line([(0.64, 0.24), (0.72, 0.06)], 0.03),
              circle(0.28, 0.06, 0.05), circle(0.72, 0.06, 0.05)], "#3DDC84", 2),
        part(egg(0.5, 0.54, 0.34, 0.36, 1.25), "#3DDC84"),
        mark([ellipse(0.38, 0.5, 0.09, 0.06, 30), ellipse(0.62, 0.5, 0.09, 0.06, -30)], INK),
        mark(arc(0.5, 0.66, 0.07, 0.025, 30, 150), "#1E6B35")]))
    out.append(("telescope", [
        part([line([(0.5, 0.56), (0.3, 0.94)], 0.04), line([(0.5, 0.56), (0.7, 0.94)], 0.04),
              line([(0.5, 0.56), (0.5, 0.94)], 0.04)], "#8A5A3B", 2),
        part(poly([(0.14, 0.62), (0.8, 0.22), (0.88, 0.36), (0.22, 0.74)]), "#9B5DE5"),
        part(poly([(0.78, 0.16), (0.92, 0.1), (1.0, 0.28), (0.88, 0.38)]), "#FFD23F", 2)]))
    out.append(("earth", [
        part(circle(0.5, 0.5, 0.38), "#3A86FF"),
        mark([closed_curve([(0.3, 0.24), (0.46, 0.2), (0.5, 0.34), (0.4, 0.5), (0.26, 0.46)]),
              closed_curve([(0.56, 0.5), (0.72, 0.44), (0.82, 0.6), (0.66, 0.8), (0.56, 0.68)])], "#3DDC84"),
        mark(ellipse(0.32, 0.74, 0.08, 0.04), WHITE)]))
    out.append(("asteroid", [
        part(blob(0.5, 0.52, lambda t: 0.36 + 0.04 * math.cos(3 * t) + 0.03 * math.sin(5 * t)), "#8A7A6A"),
        mark([circle(0.38, 0.42, 0.08), circle(0.62, 0.62, 0.06), circle(0.64, 0.36, 0.04)], "#5E5048")]))
    out.append(("galaxy", [
        part(ellipse(0.5, 0.5, 0.44, 0.3, -20), "#6C4BD8"),
        mark([line([(0.5 + 0.012 * t * math.cos(t), 0.5 + 0.008 * t * math.sin(t)) for t in
                    [i * 0.3 for i in range(2, 40)]], 0.04)], "#F15BB5"),
        mark(circle(0.5, 0.5, 0.07), WHITE)]))
    out.append(("radar dish", [
        part([box(0.5, 0.9, 0.4, 0.08, 0.03), line([(0.5, 0.86), (0.5, 0.6)], 0.06)], "#7E83A8", 2),
        part(poly([(0.5 + 0.4 * math.cos(a), 0.36 + 0.4 * math.sin(a)) for a in
                   [math.radians(-10 + 200 * i / 16) for i in range(17)]]), "#EEF0FA"),
        part([line([(0.5, 0.5), (0.68, 0.26)], 0.025), circle(0.7, 0.24, 0.04)], "#FF5A5F", 1.6)]))
    out.append(("moon rover", [
        part([box(0.5, 0.5, 0.7, 0.2, 0.04), line([(0.7, 0.4), (0.76, 0.2)], 0.03), circle(0.76, 0.18, 0.05)],
             "#C8CCE0"),
        mark(box(0.36, 0.46, 0.24, 0.08, 0.02), "#3A86FF"),
        *wheel(0.24, 0.72, 0.1, "#5E6288"), *wheel(0.5, 0.72, 0.1, "#5E6288"), *wheel(0.76, 0.72, 0.1, "#5E6288")]))
    out.append(("flag", [
        part(line([(0.26, 0.1), (0.26, 0.9)], 0.05), "#A7ABC9", 2),
        part(poly([(0.28, 0.12), (0.86, 0.2), (0.8, 0.36), (0.86, 0.52), (0.28, 0.46)]), "#FF5A5F"),
        mark(star(0.52, 0.3, 0.1, 0.045), WHITE),
        part(ellipse(0.36, 0.9, 0.3, 0.06), "#7E83A8", 2)]))
    out.append(("constellation", [
        part([line([(0.14, 0.7), (0.34, 0.5), (0.56, 0.56), (0.72, 0.3), (0.88, 0.18)], 0.02),
              line([(0.56, 0.56), (0.8, 0.76)], 0.02)], "#8EC5FF", 0),
        part([star(x, y, r, r * 0.4, 4) for x, y, r in [(0.14, 0.7, 0.1), (0.34, 0.5, 0.12), (0.56, 0.56, 0.1),
                                                      (0.72, 0.3, 0.12), (0.88, 0.18, 0.09), (0.8, 0.76, 0.1)]],
             "#FFE14D", 2)]))
    out.append(("space station", [
        part([box(0.5, 0.5, 0.8, 0.05), box(0.5, 0.5, 0.05, 0.8)], "#A7ABC9", 2),
        part([box(0.5, 0.14, 0.5, 0.14, 0.02), box(0.5, 0.86, 0.5, 0.14, 0.02)], "#3A66D9"),
        part(circle(0.5, 0.5, 0.16), "#EEF0FA"),
        mark(circle(0.5, 0.5, 0.07), "#FF9F1C")]))
    out.append(("meteor shower", [
        part([line([(0.2 + d, 0.1), (0.5 + d, 0.4)], 0.04) for d in (0.0, 0.24)], "#F15BB5", 0),
        part([circle(0.52, 0.42, 0.1), circle(0.76, 0.42, 0.1)], "#FF9F1C", 2),
        part(line([(0.06, 0.36), (0.4, 0.7)], 0.05), "#F15BB5", 0),
        part(circle(0.44, 0.74, 0.14), "#FFD23F")]))
    return out


# ---------------------------------------------------------------- 8 sports

def sports():
    out = []
    pent = lambda cx, cy, r, rot=0: poly([(cx + r * math.cos(rot + 2 * math.pi * i / 5 - math.pi / 2),
                                           cy + r * math.sin(rot + 2 * math.pi * i / 5 - math.pi / 2))
                                          for i in range(5)])
    out.append(("football", [
        part(circle(0.5, 0.5, 0.4), WHITE),
        mark([pent(0.5, 0.5, 0.12)] + [pent(0.5 + 0.32 * math.cos(a), 0.5 + 0.32 * math.sin(a), 0.09, a)
                                       for a in [2 * math.pi * i / 5 - math.pi / 2 for i in range(5)]], INK)]))
    out.append(("basketball", [
        part(circle(0.5, 0.5, 0.4), "#FF8A1C"),
        mark([line([(0.1, 0.5), (0.9, 0.5)], 0.025), line([(0.5, 0.1), (0.5, 0.9)], 0.025),
              arc(0.06, 0.5, 0.3, 0.025, -60, 60), arc(0.94, 0.5, 0.3, 0.025, 120, 240)], "#6B2E0A")]))
    out.append(("tennis racket", [
        part(line([(0.36, 0.64), (0.14, 0.92)], 0.07), "#8A5A3B", 2),
        part([ellipse(0.54, 0.38, 0.24, 0.3, 35), cut(ellipse(0.54, 0.38, 0.18, 0.24, 35))], "#3A86FF"),
        mark([line([(0.38 + 0.08 * i, 0.14 + 0.05 * i), (0.3 + 0.08 * i, 0.52 + 0.05 * i)], 0.012)
              for i in range(4)], "#A7ABC9"),
        part(circle(0.82, 0.78, 0.1), "#D6F03A", 2)]))
    out.append(("baseball", [
        part(circle(0.5, 0.5, 0.4), "#F6F3EA"),
        mark([arc(0.1, 0.5, 0.3, 0.025, -55, 55), arc(0.9, 0.5, 0.3, 0.025, 125, 235)], "#E8203A"),
        mark([line([(0.36 + 0.0 * i, 0.3 + 0.1 * i), (0.42, 0.32 + 0.1 * i)], 0.015) for i in range(4)] +
             [line([(0.64, 0.3 + 0.1 * i), (0.58, 0.32 + 0.1 * i)], 0.015) for i in range(4)], "#E8203A")]))
    out.append(("rugby ball", [
        part(ellipse(0.5, 0.5, 0.42, 0.24, -35), "#A0522D"),
        mark([line([(0.34, 0.66), (0.66, 0.34)], 0.025)] +
             [line([(0.44 + 0.06 * i - 0.04, 0.56 - 0.06 * i - 0.04), (0.44 + 0.06 * i + 0.04, 0.56 - 0.06 * i + 0.04)],
                   0.025) for i in range(3)], WHITE)]))
    out.append(("bowling pin", [
        part(closed_curve([(0.5, 0.06), (0.6, 0.16), (0.56, 0.34), (0.68, 0.6), (0.62, 0.92), (0.38, 0.92),
                           (0.32, 0.6), (0.44, 0.34), (0.4, 0.16)]), WHITE),
        mark([box(0.5, 0.32, 0.16, 0.04), box(0.5, 0.39, 0.18, 0.04)], "#E8203A")]))
    out.append(("golf flag", [
        part(ellipse(0.5, 0.86, 0.36, 0.08), "#3DDC84"),
        part(line([(0.42, 0.86), (0.42, 0.1)], 0.035), "#EEF0FA", 2),
        part(poly([(0.44, 0.1), (0.82, 0.22), (0.44, 0.36)]), "#FF5A5F"),
        part(circle(0.64, 0.8, 0.06), WHITE, 2)]))
    out.append(("trophy", [
        part([ring(0.24, 0.32, 0.1, 0.04), ring(0.76, 0.32, 0.1, 0.04),
              poly([(0.26, 0.12), (0.74, 0.12), (0.68, 0.44), (0.56, 0.56), (0.56, 0.72), (0.44, 0.72),
                    (0.44, 0.56), (0.32, 0.44)])], "#FFC83D"),
        part(box(0.5, 0.82, 0.42, 0.14, 0.03), "#8A5A3B", 2),
        mark(star(0.5, 0.3, 0.1, 0.045), "#FFF3A0")]))
    out.append(("medal", [
        part([poly([(0.3, 0.06), (0.44, 0.06), (0.56, 0.46), (0.44, 0.5)]),
              poly([(0.7, 0.06), (0.56, 0.06), (0.44, 0.46), (0.56, 0.5)])], "#3A86FF"),
        part(circle(0.5, 0.66, 0.24), "#FFC83D"),
        mark(star(0.5, 0.67, 0.13, 0.06), "#E09A12")]))
    out.append(("whistle", [
        part([line([(0.12, 0.3), (0.3, 0.46)], 0.03)], "#FF5A5F", 0),
        part([circle(0.5, 0.6, 0.24), box(0.7, 0.42, 0.36, 0.14, 0.04)], "#A7ABC9"),
        mark(circle(0.5, 0.6, 0.1), "#5E6288")]))
    out.append(("shuttlecock", [
        part(poly([(0.36, 0.62), (0.64, 0.62), (0.86, 0.1), (0.14, 0.1)]), WHITE),
        mark([line([(0.42, 0.6), (0.3, 0.12)], 0.015), line([(0.5, 0.6), (0.5, 0.12)], 0.015),
              line([(0.58, 0.6), (0.7, 0.12)], 0.015), line([(0.22, 0.3), (0.78, 0.3)], 0.015)], "#A7ABC9"),
        part(blob(0.5, 0.68, lambda t: 0.16 if math.sin(t) > 0 else 0.16 * (1 - 0.6 * abs(math.sin(t))), steps=40),
             "#FF5A5F")]))
    out.append(("ping-pong paddle", [
        part(box(0.64, 0.78, 0.12, 0.3, 0.04), "#8A5A3B", 2),
        part(circle(0.44, 0.4, 0.3), "#E8203A"),
        part(circle(0.8, 0.26, 0.08), WHITE, 2)]))
    out.append(("boxing glove", [
        part([box(0.52, 0.82, 0.4, 0.16, 0.04)], WHITE),
        part([closed_curve([(0.3, 0.3), (0.5, 0.12), (0.8, 0.2), (0.84, 0.5), (0.72, 0.76), (0.34, 0.76),
                            (0.22, 0.56)]), circle(0.24, 0.5, 0.12)], "#E8203A"),
        mark(arc(0.28, 0.52, 0.08, 0.025, 200, 340), "#FF9A9A")]))
    out.append(("skateboard", [
        part([box(0.5, 0.44, 0.86, 0.14, 0.07)], "#9B5DE5"),
        mark([star(0.5, 0.44, 0.06, 0.025)], "#FFD23F"),
        *wheel(0.26, 0.62, 0.08, "#FF9F1C"), *wheel(0.74, 0.62, 0.08, "#FF9F1C")]))
    out.append(("dumbbell", [
        part(box(0.5, 0.5, 0.5, 0.07, 0.03), "#A7ABC9", 2),
        part([box(0.2, 0.5, 0.14, 0.46, 0.04), box(0.8, 0.5, 0.14, 0.46, 0.04),
              box(0.08, 0.5, 0.08, 0.26, 0.03), box(0.92, 0.5, 0.08, 0.26, 0.03)], "#3B3B4F")]))
    out.append(("bicycle", [
        part([ring(0.24, 0.66, 0.17, 0.05), ring(0.76, 0.66, 0.17, 0.05)], "#3B3B4F", 0),
        part([line([(0.24, 0.66), (0.42, 0.38), (0.66, 0.38), (0.76, 0.66)], 0.045),
              line([(0.42, 0.38), (0.5, 0.66), (0.66, 0.38)], 0.045), line([(0.36, 0.3), (0.48, 0.3)], 0.05),
              line([(0.66, 0.38), (0.62, 0.24), (0.72, 0.22)], 0.045)], "#FF5A5F", 0)]))
    out.append(("ice skate", [
        part(poly([(0.24, 0.1), (0.5, 0.1), (0.52, 0.46), (0.84, 0.56), (0.86, 0.72), (0.2, 0.72)]), "#EEF0FA"),
        mark([line([(0.3 + 0.0, 0.22 + 0.08 * i), (0.46, 0.22 + 0.08 * i)], 0.02) for i in range(3)], "#3A86FF"),
        part([box(0.52, 0.84, 0.7, 0.05, 0.02), box(0.34, 0.77, 0.04, 0.1), box(0.7, 0.77, 0.04, 0.1)],
             "#A7ABC9", 2)]))
    out.append(("dartboard", [
        part(circle(0.5, 0.5, 0.4), "#2D2838"),
        mark(ring(0.5, 0.5, 0.3, 0.08), "#E8203A"),
        mark(ring(0.5, 0.5, 0.16, 0.07), "#3DDC84"),
        mark(circle(0.5, 0.5, 0.06), "#FFD23F"),
        part([line([(0.52, 0.48), (0.86, 0.14)], 0.03), poly([(0.8, 0.08), (0.94, 0.06), (0.92, 0.2)])],
             "#FF9F1C", 1.6)]))
    out.append(("stopwatch", [
        part([box(0.5, 0.12, 0.14, 0.08, 0.02), box(0.5, 0.2, 0.05, 0.1)], "#5E6288", 2),
        part(circle(0.5, 0.56, 0.34), "#3DDC84"),
        mark(circle(0.5, 0.56, 0.26), WHITE),
        mark([line([(0.5, 0.56), (0.5, 0.38)], 0.035), line([(0.5, 0.56), (0.62, 0.62)], 0.035)], INK)]))
    out.append(("sneaker", [
        part(closed_curve([(0.12, 0.5), (0.2, 0.3), (0.42, 0.3), (0.56, 0.46), (0.86, 0.56), (0.9, 0.7),
                           (0.12, 0.72)]), "#3A86FF"),
        part(box(0.5, 0.74, 0.82, 0.08, 0.04), WHITE, 2),
        mark([line([(0.36, 0.38), (0.46, 0.44)], 0.025), line([(0.42, 0.46), (0.52, 0.52)], 0.025)], WHITE)]))
    return out


# ---------------------------------------------------------------- 9 garden

def petals(cx, cy, r, n, length, width, phase=0.0):
    return [ellipse(cx + r * math.cos(a), cy + r * math.sin(a), length, width, math.degrees(a))
            for a in [phase + 2 * math.pi * i / n for i in range(n)]]


def garden():
    out = []
    out.append(("tulip", [
        part([line([(0.5, 0.5), (0.5, 0.96)], 0.05), leaf(0.5, 0.94, 0.36, 0.09, -60),
              leaf(0.5, 0.94, 0.32, 0.08, -125)], LEAF, 2),
        part(poly([(0.22, 0.1), (0.36, 0.24), (0.5, 0.06), (0.64, 0.24), (0.78, 0.1), (0.78, 0.42), (0.66, 0.6),
                   (0.34, 0.6), (0.22, 0.42)]), "#FF9F1C"),
        mark(poly([(0.5, 0.14), (0.6, 0.3), (0.56, 0.56), (0.44, 0.56), (0.4, 0.3)]), "#FFC870")]))
    out.append(("sunflower", [
        part(line([(0.5, 0.7), (0.5, 0.96)], 0.05), LEAF, 2),
        part(petals(0.5, 0.44, 0.24, 12, 0.12, 0.06), "#FFD23F"),
        part(circle(0.5, 0.44, 0.17), "#7A4A2A", 2),
        mark([circle(0.5 + dx, 0.44 + dy, 0.02) for dx in (-0.06, 0, 0.06) for dy in (-0.06, 0, 0.06)], "#4A2A14")]))
    out.append(("daisy", [
        part(petals(0.5, 0.5, 0.24, 8, 0.16, 0.09, 0.4), WHITE),
        part(circle(0.5, 0.5, 0.12), "#FFD23F", 2)]))
    out.append(("rose", [
        part([line([(0.5, 0.56), (0.5, 0.96)], 0.05), leaf(0.5, 0.8, 0.24, 0.07, -20)], LEAF, 2),
        part(closed_curve([(0.26, 0.3), (0.5, 0.16), (0.74, 0.3), (0.7, 0.54), (0.5, 0.64), (0.3, 0.54)]),
             "#E8203A"),
        mark([arc(0.5, 0.38, 0.12, 0.03, 100, 360), arc(0.5, 0.4, 0.05, 0.03, 0, 270)], "#A8102A")]))
    out.append(("cactus", [
        part([box(0.5, 0.48, 0.24, 0.66, 0.12), line([(0.38, 0.56), (0.22, 0.52), (0.22, 0.32)], 0.12),
              line([(0.62, 0.46), (0.78, 0.42), (0.78, 0.26)], 0.12)], "#3DBE5C"),
        part(poly([(0.3, 0.76), (0.7, 0.76), (0.64, 0.96), (0.36, 0.96)]), "#E07A3A"),
        mark([line([(0.5, 0.22), (0.5, 0.7)], 0.02)], "#1E8A3A"),
        part(circle(0.5, 0.14, 0.06), "#FF5AA8", 2)]))
    out.append(("butterfly", [
        part([ellipse(0.3, 0.36, 0.2, 0.16, -20), ellipse(0.7, 0.36, 0.2, 0.16, 20),
              ellipse(0.34, 0.66, 0.14, 0.12, 20), ellipse(0.66, 0.66, 0.14, 0.12, -20)], "#3A86FF"),
        mark([circle(0.28, 0.36, 0.06), circle(0.72, 0.36, 0.06), circle(0.34, 0.66, 0.04),
              circle(0.66, 0.66, 0.04)], "#FFD23F"),
        part([box(0.5, 0.52, 0.09, 0.5, 0.045), line([(0.48, 0.28), (0.4, 0.1)], 0.025),
              line([(0.52, 0.28), (0.6, 0.1)], 0.025)], INK, 1.6)]))
    out.append(("bee", [
        part([ellipse(0.38, 0.3, 0.14, 0.1, -30), ellipse(0.6, 0.28, 0.14, 0.1, 30)], "#DDF2FF"),
        part(ellipse(0.5, 0.58, 0.32, 0.24), "#FFD23F"),
        mark([box(0.44, 0.58, 0.08, 0.44), box(0.62, 0.58, 0.08, 0.36)], INK),
        part(poly([(0.82, 0.58), (0.94, 0.54), (0.9, 0.64)]), INK, 0),
        mark(circle(0.28, 0.54, 0.035), INK)]))
    out.append(("snail", [
        part(poly([(0.08, 0.82), (0.14, 0.5), (0.24, 0.5), (0.3, 0.72), (0.92, 0.72), (0.92, 0.84)]), "#C8A06A"),
        part([line([(0.16, 0.54), (0.12, 0.34)], 0.025), line([(0.22, 0.54), (0.26, 0.34)], 0.025)], "#C8A06A", 0),
        part(circle(0.6, 0.5, 0.28), "#E07A3A"),
        mark(line([(0.6 + 0.011 * t * math.cos(t), 0.5 + 0.011 * t * math.sin(t)) for t in
                   [i * 0.3 for i in range(3, 70)]], 0.03), "#8A3A14"),
        mark([circle(0.12, 0.34, 0.025), circle(0.26, 0.34, 0.025)], INK)]))
    out.append(("watering can", [
        part([line([(0.7, 0.56), (0.94, 0.3)], 0.07), arc(0.42, 0.32, 0.16, 0.05, 180, 360)], "#2EC4F1", 2),
        part(box(0.42, 0.62, 0.5, 0.44, 0.06), "#3A86FF"),
        mark([circle(0.96, 0.2, 0.02), circle(0.9, 0.16, 0.02), circle(0.98, 0.12, 0.02)], "#2EC4F1"),
        mark(box(0.42, 0.62, 0.5, 0.06), "#8EC5FF")]))
    out.append(("sprout in pot", [
        part([line([(0.5, 0.5), (0.5, 0.26)], 0.04), leaf(0.5, 0.28, 0.26, 0.1, -150),
              leaf(0.5, 0.24, 0.26, 0.1, -30)], LEAF, 2),
        part(poly([(0.24, 0.5), (0.76, 0.5), (0.68, 0.92), (0.32, 0.92)]), "#E07A3A"),
        part(box(0.5, 0.52, 0.62, 0.1, 0.03), "#C85A2A", 2)]))
    out.append(("maple leaf", [
        part([poly([(0.5, 0.06), (0.6, 0.3), (0.8, 0.2), (0.74, 0.42), (0.94, 0.46), (0.72, 0.6), (0.78, 0.74),
                    (0.54, 0.68), (0.52, 0.8), (0.48, 0.8), (0.46, 0.68), (0.22, 0.74), (0.28, 0.6), (0.06, 0.46),
                    (0.26, 0.42), (0.2, 0.2), (0.4, 0.3)]), line([(0.5, 0.7), (0.5, 0.96)], 0.03)], "#FF7A1C"),
        mark([line([(0.5, 0.2), (0.5, 0.7)], 0.02), line([(0.5, 0.56), (0.72, 0.44)], 0.02),
              line([(0.5, 0.56), (0.28, 0.44)], 0.02)], "#C84A0A")]))
    out.append(("tree", [
        part(box(0.5, 0.78, 0.14, 0.32, 0.03), "#8A5A3B", 2),
        part([circle(0.5, 0.34, 0.24), circle(0.3, 0.5, 0.17), circle(0.7, 0.5, 0.17)], "#2E9E4A"),
        mark([circle(0.4, 0.3, 0.04), circle(0.62, 0.42, 0.04), circle(0.34, 0.52, 0.04)], "#E8374A")]))
    out.append(("birdhouse", [
        part(box(0.5, 0.86, 0.06, 0.2), "#8A5A3B", 2),
        part(box(0.5, 0.56, 0.46, 0.4, 0.03), "#FFD23F"),
        part(poly([(0.16, 0.4), (0.5, 0.1), (0.84, 0.4)]), "#E8374A"),
        mark(circle(0.5, 0.54, 0.09), "#4A2A14"),
        part(box(0.5, 0.7, 0.12, 0.04, 0.02), "#8A5A3B", 1.6)]))
    out.append(("caterpillar", [
        part([circle(0.2 + 0.16 * i, 0.62 - 0.1 * math.sin(i * 1.3), 0.11) for i in range(4)], "#8FD06A"),
        part(circle(0.8, 0.4, 0.15), "#3DBE5C"),
        mark([circle(0.76, 0.36, 0.03), circle(0.86, 0.36, 0.03)], INK),
        part([line([(0.76, 0.26), (0.7, 0.12)], 0.02), line([(0.86, 0.26), (0.9, 0.12)], 0.02)], INK, 0)]))
    out.append(("shovel", [
        part([line([(0.3, 0.2), (0.56, 0.56)], 0.06), box(0.26, 0.14, 0.2, 0.08, 0.04)], "#8A5A3B", 2),
        part(poly([(0.5, 0.5), (0.66, 0.44), (0.9, 0.76), (0.86, 0.92), (0.7, 0.88)]), "#A7ABC9")]))
    out.append(("clover", [
        part(line(curve([(0.5, 0.5), (0.56, 0.76), (0.66, 0.96)]), 0.045), "#2E8A3A", 2),
        part([circle(0.5 + 0.17 * math.cos(a) + 0.08 * math.cos(a + d), 0.46 + 0.17 * math.sin(a) +
                     0.08 * math.sin(a + d), 0.12)
              for a in [math.pi / 4 + math.pi / 2 * i for i in range(4)] for d in (-1.2, 1.2)], "#3DBE5C"),
        mark(circle(0.5, 0.46, 0.05), "#A8F0A0")]))
    out.append(("acorn", [
        part(egg(0.5, 0.62, 0.24, 0.28, 1.1), "#C8783A"),
        part([ellipse(0.5, 0.38, 0.3, 0.14), line([(0.5, 0.26), (0.54, 0.1)], 0.05)], "#7A4A2A"),
        mark(ellipse(0.42, 0.64, 0.05, 0.1), "#FFFFFF60")]))
    out.append(("water lily", [
        part([circle(0.5, 0.64, 0.4), cut(poly([(0.5, 0.64), (0.7, 0.26), (0.9, 0.4)]))], "#2E9E4A"),
        part(petals(0.5, 0.5, 0.12, 6, 0.12, 0.06, -math.pi / 2), "#FFB0D4"),
        part(circle(0.5, 0.5, 0.06), "#FFD23F", 2)]))
    out.append(("hedgehog", [
        part(scallops(0.52, 0.56, 0.34, 16, 0.05), "#7A5A3A"),
        part(egg(0.26, 0.66, 0.16, 0.14, 1.0), "#F0C896"),
        mark([circle(0.2, 0.62, 0.03), circle(0.1, 0.7, 0.035)], INK)]))
    out.append(("dragonfly", [
        part([ellipse(0.3, 0.34, 0.22, 0.07, 15), ellipse(0.7, 0.34, 0.22, 0.07, -15),
              ellipse(0.32, 0.48, 0.18, 0.06, -15), ellipse(0.68, 0.48, 0.18, 0.06, 15)], "#BEE8FF"),
        part([box(0.5, 0.62, 0.07, 0.6, 0.035), circle(0.5, 0.26, 0.08)], "#3DDC84"),
        mark([circle(0.46, 0.24, 0.03), circle(0.54, 0.24, 0.03)], INK)]))
    return out


SETS = {1: animals(), 2: fruit(), 3: sweets(), 4: toys(), 5: sea(), 6: vegetables(), 7: space(),
        8: sports(), 9: garden()}

# Each theme's backdrop gradient (top, bottom); the theme list's cards use it too.
THEMES = {
    1: {"name": "animals", "sky": ("#7FD0A8", "#2E8C6E")},
    2: {"name": "fruit", "sky": ("#FFB37A", "#E0573E")},
    3: {"name": "sweets", "sky": ("#FFB3D9", "#C2569B")},
    4: {"name": "toys", "sky": ("#8EC5FF", "#3A66D9")},
    5: {"name": "sea", "sky": ("#5ED3E8", "#1A5BA6")},
    6: {"name": "vegetables", "sky": ("#C8E07A", "#5E9A2E")},
    7: {"name": "space", "sky": ("#4B3C9E", "#140F3A")},
    8: {"name": "sports", "sky": ("#FFD66B", "#E07B22")},
    9: {"name": "garden", "sky": ("#B9E6A0", "#3F9A6A")},
}
