"""Pieces of the farm's outdoor backdrops: sky, sun, clouds, hills, trees, fences, grass.

Every outdoor scene uses the same sky, sun and far hills so the six scenes read as one farm;
each scene then adds its own buildings, ground and colours."""

import math
import random

from svgkit import (BARK, BERRY, BUTTER, CREAM, GRASS, LEAF, LILAC, SKY, TANGERINE, TOMATO, WHITE, WOOD,
                    ellipse_path, highlight, mix, outline, rounded_rect, shadow, smooth, fmt)

SKY_TOP = "#A9DDF5"
SKY_LOW = "#D9F1FB"


def sky(s, w, horizon, top=SKY_TOP, low=SKY_LOW):
    s.raw(f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="{horizon}" gradientUnits="userSpaceOnUse">'
          f'<stop offset="0.25" stop-color="{top}"/><stop offset="1" stop-color="{low}"/></linearGradient></defs>')
    s.path(f"M 0 0 H {w} V {horizon} H 0 Z", "url(#sky)")


def sun(s, cx, cy, r=54):
    for i in range(12):
        a = i * math.pi / 6
        x1, y1 = cx + math.cos(a) * (r + 14), cy + math.sin(a) * (r + 14)
        x2, y2 = cx + math.cos(a) * (r + 34), cy + math.sin(a) * (r + 34)
        s.line(f"M {fmt(x1)} {fmt(y1)} L {fmt(x2)} {fmt(y2)}", "#FFE49A", 10)
    s.circle(cx, cy, r + 10, "#FFEFB8")
    s.blob(cx, cy, r, r, BUTTER)
    s.circle(cx - r * 0.35, cy - r * 0.38, r * 0.16, "#FFF6D6")


def cloud(s, cx, cy, k=1.0):
    puffs = [(-50, 8, 30), (-18, -10, 38), (22, -4, 34), (52, 10, 26), (0, 14, 34)]
    d = smooth([(cx - 80 * k, cy + 26 * k), (cx - 74 * k, cy - 6 * k), (cx - 40 * k, cy - 30 * k),
                (cx - 6 * k, cy - 54 * k), (cx + 36 * k, cy - 36 * k), (cx + 62 * k, cy - 10 * k),
                (cx + 84 * k, cy + 26 * k)])
    s.path(d, "#E4F3FA")
    for dx, dy, r in puffs:
        s.circle(cx + dx * k, cy + dy * k, r * k, WHITE)
    s.path(f"M {fmt(cx - 70 * k)} {fmt(cy + 30 * k)} H {fmt(cx + 74 * k)}", "none", "#D4ECF7", 6 * k)


def hills(s, w, base, layers):
    """Rolling hills behind the farm: each layer (top y, colour, bumpiness, seed)."""
    for top, colour, bump, seed in layers:
        rng = random.Random(seed)
        pts = [(-40, base)]
        x = -40
        while x < w + 80:
            pts.append((x, top + rng.uniform(-bump, bump)))
            x += rng.uniform(160, 260)
        pts += [(w + 40, top), (w + 40, base + 20), (-40, base + 20)]
        s.path(smooth(pts), colour)
        s.path(smooth(pts[1:-2], close=False), "none", outline(colour), 3)


def round_tree(s, x, y, r=40, colour=GRASS):
    s.stick(f"M {x} {y} L {x} {y - r * 1.1}", BARK, r * 0.24)
    s.blob(x, y - r * 1.5, r, r, colour)
    s.circle(x - r * 0.45, y - r * 1.35, r * 0.5, mix(colour, LEAF, 0.5))


def pine(s, x, y, h=90, colour="#3E9A5A"):
    s.stick(f"M {x} {y} L {x} {y - h * 0.2}", BARK, 8)
    s.shape(f"M {x} {y - h} Q {x + h * 0.1} {y - h * 0.7} {x + h * 0.34} {y - h * 0.2} Q {x} {y - h * 0.12} "
            f"{x - h * 0.34} {y - h * 0.2} Q {x - h * 0.1} {y - h * 0.7} {x} {y - h} Z", colour, (x - 10, y - h + 10))


def far_barn(s, x, y, k=1.0):
    """A tiny red barn on the hills: the same farm seen from afar."""
    w, h = 70 * k, 46 * k
    s.shape(f"M {fmt(x - w / 2)} {fmt(y)} V {fmt(y - h)} L {fmt(x)} {fmt(y - h - 26 * k)} L {fmt(x + w / 2)} "
            f"{fmt(y - h)} V {fmt(y)} Z", "#E0604F", (x - w / 2 + 4, y - h))
    s.path(rounded_rect(x - 12 * k, y - 26 * k, 24 * k, 26 * k, 3), "#F4E3D0")
    s.line(f"M {fmt(x - 12 * k)} {fmt(y - 26 * k)} L {fmt(x + 12 * k)} {fmt(y)} M {fmt(x + 12 * k)} "
           f"{fmt(y - 26 * k)} L {fmt(x - 12 * k)} {fmt(y)}", "#E0604F", 3)


def windmill(s, x, y, k=1.0):
    s.shape(f"M {fmt(x - 14 * k)} {fmt(y)} L {fmt(x - 7 * k)} {fmt(y - 80 * k)} H {fmt(x + 7 * k)} "
            f"L {fmt(x + 14 * k)} {fmt(y)} Z", CREAM, (x - 10 * k, y - 70 * k))
    for a in (20, 110, 200, 290):
        r = math.radians(a)
        ex, ey = x + math.cos(r) * 46 * k, y - 84 * k + math.sin(r) * 46 * k
        s.stick(f"M {fmt(x)} {fmt(y - 84 * k)} L {fmt(ex)} {fmt(ey)}", WHITE, 7 * k)
    s.circle(x, y - 84 * k, 6 * k, TOMATO, stroke=outline(TOMATO), width=2)


def fence(s, x0, x1, y, h=64, colour=WOOD, step=70):
    """A wooden fence: two rails and round-topped posts."""
    s.box(x0, y - h * 0.78, x1 - x0, 12, 6, colour, hl=False)
    s.box(x0, y - h * 0.38, x1 - x0, 12, 6, colour, hl=False)
    x = x0 + 10
    while x < x1 - 10:
        s.shape(f"M {x} {y} V {y - h + 10} Q {x} {y - h} {x + 10} {y - h} Q {x + 20} {y - h} {x + 20} "
                f"{y - h + 10} V {y} Z", colour, (x + 2, y - h + 4), hl=rounded_rect(x + 4, y - h + 8, 5, h * 0.5, 2.5))
        x += step


def grass_tufts(s, w, y0, y1, colour, count, seed):
    rng = random.Random(seed)
    for _ in range(count):
        x, y = rng.uniform(10, w - 10), rng.uniform(y0, y1)
        k = rng.uniform(0.7, 1.2)
        s.path(f"M {fmt(x - 10 * k)} {fmt(y)} Q {fmt(x - 8 * k)} {fmt(y - 12 * k)} {fmt(x - 12 * k)} {fmt(y - 20 * k)} "
               f"Q {fmt(x - 2 * k)} {fmt(y - 12 * k)} {fmt(x)} {fmt(y - 2 * k)} Q {fmt(x + 2 * k)} {fmt(y - 16 * k)} "
               f"{fmt(x + 8 * k)} {fmt(y - 24 * k)} Q {fmt(x + 8 * k)} {fmt(y - 10 * k)} {fmt(x + 10 * k)} {fmt(y)} Z",
               colour)


def flowers(s, w, y0, y1, count, seed, colours=(WHITE, BUTTER, BERRY, LILAC)):
    rng = random.Random(seed)
    for _ in range(count):
        x, y = rng.uniform(10, w - 10), rng.uniform(y0, y1)
        c = rng.choice(colours)
        r = rng.uniform(3.5, 5.5)
        for a in range(5):
            t = a * 2 * math.pi / 5
            s.circle(x + math.cos(t) * r, y + math.sin(t) * r, r * 0.8, c)
        s.circle(x, y, r * 0.6, TANGERINE if c != TANGERINE else BUTTER)
