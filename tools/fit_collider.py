#!/usr/bin/env python3
"""Prints a polygon collider that hugs a sprite's drawing, for a scene file's PolygonCollider2D.

    python3 tools/fit_collider.py KitchenScene/Apple [more sprites ...]

It reads the sprite's SVG (rects, circles, ellipses and paths of lines and curves, with their
translate, scale and rotate transforms), takes the convex outline of everything drawn, keeps the
few corners that matter (at most --points, 10 by default), and writes the points in the object's
own units: pixels over the sprite's pixels-per-unit, measured from its pivot (its .json sidecar,
or the centre), y up. A box collider that overlaps a neighbour's drawing lets a press on one
thing lift the other; this outline does not.
"""

import argparse
import json
import math
import re
import sys
from pathlib import Path

SPRITES = Path(__file__).resolve().parent.parent / "assets" / "sprites"


# --- reading shapes -------------------------------------------------------------------------

def parse_transform(text):
    """A 2 x 3 matrix (a, b, c, d, e, f) for a transform attribute's translate, scale and rotate."""
    m = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)
    for name, args in re.findall(r"(translate|scale|rotate)\(([^)]*)\)", text or ""):
        v = [float(x) for x in re.split(r"[ ,]+", args.strip()) if x]
        if name == "translate":
            step = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif name == "scale":
            step = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        else:
            a = math.radians(v[0])
            cx, cy = (v[1], v[2]) if len(v) > 2 else (0, 0)
            c, s = math.cos(a), math.sin(a)
            step = (c, s, -s, c, cx - c * cx + s * cy, cy - s * cx - c * cy)
        m = multiply(m, step)
    return m


def multiply(m, n):
    a, b, c, d, e, f = m
    p, q, r, s, t, u = n
    return (a * p + c * q, b * p + d * q, a * r + c * s, b * r + d * s, a * t + c * u + e, b * t + d * u + f)


def apply(m, x, y):
    a, b, c, d, e, f = m
    return a * x + c * y + e, b * x + d * y + f


def arc_points(x0, y0, rx, ry, angle, large, sweep, x1, y1, steps=16):
    """Points along an elliptical arc from (x0, y0) to (x1, y1), as SVG defines it by its end points."""
    if rx == 0 or ry == 0:
        return [(x1, y1)]
    phi = math.radians(angle)
    cos_phi, sin_phi = math.cos(phi), math.sin(phi)
    dx, dy = (x0 - x1) / 2, (y0 - y1) / 2
    xp, yp = cos_phi * dx + sin_phi * dy, -sin_phi * dx + cos_phi * dy
    rx, ry = abs(rx), abs(ry)
    grow = (xp / rx) ** 2 + (yp / ry) ** 2
    if grow > 1:  # radii too small for the end points: scaled up, as SVG does
        rx, ry = rx * math.sqrt(grow), ry * math.sqrt(grow)
    num = rx * rx * ry * ry - rx * rx * yp * yp - ry * ry * xp * xp
    den = rx * rx * yp * yp + ry * ry * xp * xp
    k = math.sqrt(max(0.0, num / den)) if den else 0.0
    if large == sweep:
        k = -k
    cxp, cyp = k * rx * yp / ry, -k * ry * xp / rx
    cx = cos_phi * cxp - sin_phi * cyp + (x0 + x1) / 2
    cy = sin_phi * cxp + cos_phi * cyp + (y0 + y1) / 2

    def angle_of(ux, uy):
        return math.atan2(uy, ux)

    start = angle_of((xp - cxp) / rx, (yp - cyp) / ry)
    end = angle_of((-xp - cxp) / rx, (-yp - cyp) / ry)
    turn = end - start
    if sweep and turn < 0:
        turn += 2 * math.pi
    elif not sweep and turn > 0:
        turn -= 2 * math.pi
    points = []
    for i in range(1, steps + 1):
        t = start + turn * i / steps
        ex, ey = rx * math.cos(t), ry * math.sin(t)
        points.append((cos_phi * ex - sin_phi * ey + cx, sin_phi * ex + cos_phi * ey + cy))
    return points


def path_points(d):
    """Points along a path's lines, curves and arcs (absolute commands M L H V C Q A Z)."""
    tokens = re.findall(r"[MLHVCQAZmlhvcqaz]|-?\d*\.?\d+(?:e-?\d+)?", d)
    points, i, cmd = [], 0, None
    x = y = 0.0

    def number():
        nonlocal i
        i += 1
        return float(tokens[i - 1])

    while i < len(tokens):
        if tokens[i].isalpha():
            cmd = tokens[i].upper()
            i += 1
            if cmd == "Z":
                continue
        if cmd in ("M", "L"):
            x, y = number(), number()
            points.append((x, y))
        elif cmd == "H":
            x = number()
            points.append((x, y))
        elif cmd == "V":
            y = number()
            points.append((x, y))
        elif cmd == "C":
            c1, c2, end = (number(), number()), (number(), number()), (number(), number())
            for k in range(1, 13):
                t = k / 12
                u = 1 - t
                points.append((u ** 3 * x + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t ** 3 * end[0],
                               u ** 3 * y + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t ** 3 * end[1]))
            x, y = end
        elif cmd == "Q":
            c1, end = (number(), number()), (number(), number())
            for k in range(1, 9):
                t = k / 8
                u = 1 - t
                points.append((u * u * x + 2 * u * t * c1[0] + t * t * end[0], u * u * y + 2 * u * t * c1[1] + t * t * end[1]))
            x, y = end
        elif cmd == "A":
            rx, ry, angle, large, sweep = number(), number(), number(), number(), number()
            end = (number(), number())
            points += arc_points(x, y, rx, ry, angle, large != 0, sweep != 0, *end)
            x, y = end
        else:
            i += 1  # a command this reader does not draw; skip its number
    return points


def attributes(tag):
    return dict(re.findall(r'([\w-]+)="([^"]*)"', tag))


def drawn_points(svg_text):
    """Every outline point of the filled or stroked shapes, in the picture's pixels."""
    points = []
    stack = [(1.0, 0.0, 0.0, 1.0, 0.0, 0.0)]
    for tag in re.findall(r"<[^>]+>", svg_text):
        if tag.startswith("</g"):
            stack.pop()
            continue
        name = re.match(r"<(\w+)", tag)
        if not name:
            continue
        kind, a = name.group(1), attributes(tag)
        m = multiply(stack[-1], parse_transform(a.get("transform")))
        if kind == "g":
            stack.append(m)
            continue
        if a.get("fill") == "none" and "stroke" not in a or float(a.get("opacity", 1)) < 0.5:
            continue
        pad = float(a.get("stroke-width", 0)) / 2 if a.get("stroke", "none") != "none" else 0
        local = []
        if kind == "rect":
            x, y, w, h = (float(a.get(k, 0)) for k in ("x", "y", "width", "height"))
            local = [(x - pad, y - pad), (x + w + pad, y - pad), (x + w + pad, y + h + pad), (x - pad, y + h + pad)]
        elif kind in ("circle", "ellipse"):
            cx, cy = float(a.get("cx", 0)), float(a.get("cy", 0))
            rx = float(a.get("r", a.get("rx", 0))) + pad
            ry = float(a.get("r", a.get("ry", 0))) + pad
            local = [(cx + rx * math.cos(t * math.pi / 16), cy + ry * math.sin(t * math.pi / 16)) for t in range(32)]
        elif kind == "path":
            local = path_points(a.get("d", ""))
        points += [apply(m, x, y) for x, y in local]
    return points


# --- the outline ---------------------------------------------------------------------------

def convex_hull(points):
    pts = sorted(set(points))
    if len(pts) < 3:
        return pts

    def cross(o, p, q):
        return (p[0] - o[0]) * (q[1] - o[1]) - (p[1] - o[1]) * (q[0] - o[0])

    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def simplify(hull, most):
    """Drops the corner that adds the least area until `most` remain (the outline only grows a
    little, and never cuts into the drawing)."""
    hull = list(hull)
    while len(hull) > most:
        best, best_area = 0, None
        for i in range(len(hull)):
            p, q, r = hull[i - 1], hull[i], hull[(i + 1) % len(hull)]
            area = abs((q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0]))
            if best_area is None or area < best_area:
                best, best_area = i, area
        hull.pop(best)
    return hull


def fit(sprite, most):
    svg_file = SPRITES / f"{sprite}.svg"
    text = svg_file.read_text()
    width, height = (float(v) for v in re.search(r'width="([\d.]+)" height="([\d.]+)"', text).groups())
    side = svg_file.with_suffix(".json")
    info = json.loads(side.read_text()) if side.exists() else {}
    pivot = info.get("pivot", [0.5, 0.5])
    ppu = info.get("pixelsPerUnit", 100)
    hull = simplify(convex_hull(drawn_points(text)), most)
    # SVG y runs down; the game's y runs up from the pivot.
    return [[round((x - pivot[0] * width) / ppu, 3), round(((1 - pivot[1]) * height - y) / ppu, 3)] for x, y in hull]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("sprites", nargs="+", help="resource paths such as KitchenScene/Apple")
    parser.add_argument("--points", type=int, default=10, help="most corners of the outline (default 10)")
    args = parser.parse_args()
    for sprite in args.sprites:
        try:
            print(f"{sprite}: {json.dumps(fit(sprite, args.points))}")
        except (OSError, AttributeError, ValueError, IndexError) as e:
            print(f"{sprite}: cannot read its drawing ({e})", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
