"""Parts of sheet icons (engine/gfx/icon_data.h) in the unit square, x right and y down, for pictures drawn
as a few flat pieces: each helper returns one part, and `cut` turns a part into a hole in what came before."""
import math


def _r(v):
    return round(v, 4)


def _pts(points):
    return [[_r(x), _r(y)] for x, y in points]


def circle(cx, cy, r):
    return {"circle": [_r(cx), _r(cy)], "r": _r(r)}


def ring(cx, cy, r, w):
    return {"ring": [_r(cx), _r(cy)], "r": _r(r), "width": _r(w)}


def arc(cx, cy, r, w, start, end):
    """Clockwise from +x, degrees, with round caps."""
    return {"arc": [_r(cx), _r(cy)], "r": _r(r), "width": _r(w), "from": start, "to": end}


def line(points, w):
    return {"line": _pts(points), "width": _r(w)}


def poly(points):
    return {"polygon": _pts(points)}


def box(cx, cy, w, h, r=0.0):
    return {"box": [_r(cx), _r(cy), _r(w), _r(h)], "r": _r(r)}


def star(cx, cy, r, inner, points=5):
    return {"star": [_r(cx), _r(cy)], "points": points, "r": _r(r), "inner": _r(inner)}


def heart(cx, cy, r):
    return {"heart": [_r(cx), _r(cy)], "r": _r(r)}


def gear(cx, cy, r, inner, teeth=8):
    return {"gear": [_r(cx), _r(cy)], "teeth": teeth, "r": _r(r), "inner": _r(inner)}


def ellipse(cx, cy, rx, ry, rotate=0.0, steps=28):
    """An ellipse as a polygon, turned `rotate` degrees clockwise."""
    a = math.radians(rotate)
    out = []
    for i in range(steps):
        t = 2 * math.pi * i / steps
        x, y = rx * math.cos(t), ry * math.sin(t)
        out.append((cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a)))
    return poly(out)


def blob(cx, cy, radii, rotate=0.0, steps=36):
    """A closed outline whose radius follows `radii` (a function of the angle in radians, 0 at +x)."""
    a0 = math.radians(rotate)
    out = []
    for i in range(steps):
        t = 2 * math.pi * i / steps
        r = radii(t)
        out.append((cx + r * math.cos(t + a0), cy + r * math.sin(t + a0)))
    return poly(out)


def egg(cx, cy, rx, ry, top=0.75):
    """An egg (or pear, drop) outline: the upper half narrowed to `top` of the width."""
    out = []
    for i in range(32):
        t = 2 * math.pi * i / 32
        s = math.sin(t)
        w = rx * (1 + (top - 1) * max(0.0, -s))
        out.append((cx + w * math.cos(t), cy + ry * s))
    return poly(out)


def curve(points, steps=8):
    """A smooth path through control points (Catmull-Rom), for lines and outlines."""
    out = []
    n = len(points)
    for i in range(n - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, n - 1)]
        for s in range(steps):
            t = s / steps
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[k]) + (-p0[k] + p2[k]) * t + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2 +
                                    (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3) for k in range(2)))
    out.append(tuple(points[-1]))
    return out


def closed_curve(points, steps=8):
    """A smooth closed outline through control points."""
    pts = list(points)
    n = len(pts)
    out = []
    for i in range(n):
        p0, p1, p2, p3 = pts[(i - 1) % n], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        for s in range(steps):
            t = s / steps
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[k]) + (-p0[k] + p2[k]) * t + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2 +
                                    (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3) for k in range(2)))
    return poly(out)


def cut(part):
    return dict(part, cut=True)


def mirror(points):
    """Points of a left half followed by their mirror image about x = 0.5, for symmetric outlines."""
    return list(points) + [(1 - x, y) for x, y in reversed(points)]
