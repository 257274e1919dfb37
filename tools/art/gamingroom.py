"""The gaming room ("PlayGround"): a playroom with a toy plane hanging at the window, a computer
desk whose screen steps through pictures, a big speaker, wall shelves of toys, a couch, a foam
play mat, two wobbly rod toys, a boxing bag, a disco ball, a toy chest and a basket of bouncy
balls, and the ball game's button. Warm accent tomato (the chest, the speaker, the couch, the
bag), cool accent leaf (the wall's panels, the mat, the plane's wings).

Things that stand on a surface pivot at the bottom of their drawing; the hanging toys (the
plane's string, the boxing bag, the disco ball) pivot at the top, where they hang from, so a
turn of the object swings them about that point."""

import math
import random
import sys
from pathlib import Path

from svgkit import (BARK, BERRY, BUTTER, CREAM, GRASS, INK, LEAF, LILAC, SEA, SKY, STONE, TANGERINE, TOMATO, WHITE,
                    WOOD, Svg, ellipse_path, fmt, highlight, mix, outline, rounded_rect, shadow, smooth)

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from fit_collider import drawn_points  # noqa: E402

W, H = 2400, 800
# The wall's foot: y = -1.25 in the room, 525 px down the picture.
FOOT = 525
WALL = "#F5F9EE"
PANEL = mix(LEAF, WHITE, 0.3)
FLOOR = "#E6B97F"
SINK = 2.0


def resting(s):
    """Pivots `s` at the bottom of what it draws (sunk by the outline), so it stands on a point."""
    lowest = max(y for _, y in drawn_points(s.text()))
    s.pivot = (0.5, round((s.height - lowest + SINK) / s.height, 4))
    return s


def hanging(s, top=2.0):
    """Pivots `s` at the middle of its top edge, where it hangs from."""
    s.pivot = (0.5, round(1 - top / s.height, 4))
    return s


def star_d(cx, cy, outer, inner=None, tips=5, turn=-90):
    inner = inner or outer * 0.48
    pts = []
    for k in range(tips * 2):
        r = outer if k % 2 == 0 else inner
        a = math.radians(turn + k * 180 / tips)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M " + " L ".join(f"{fmt(x)} {fmt(y)}" for x, y in pts) + " Z"


def heart_d(cx, cy, w, h):
    top, bottom = cy - h / 2, cy + h / 2
    return (f"M {fmt(cx)} {fmt(bottom)} C {fmt(cx - w * 0.2)} {fmt(bottom - h * 0.18)} {fmt(cx - w / 2)} {fmt(cy)} "
            f"{fmt(cx - w / 2)} {fmt(top + h * 0.28)} C {fmt(cx - w / 2)} {fmt(top - h * 0.05)} {fmt(cx - w * 0.08)} "
            f"{fmt(top - h * 0.05)} {fmt(cx)} {fmt(top + h * 0.22)} C {fmt(cx + w * 0.08)} {fmt(top - h * 0.05)} "
            f"{fmt(cx + w / 2)} {fmt(top - h * 0.05)} {fmt(cx + w / 2)} {fmt(top + h * 0.28)} C {fmt(cx + w / 2)} "
            f"{fmt(cy)} {fmt(cx + w * 0.2)} {fmt(bottom - h * 0.18)} {fmt(cx)} {fmt(bottom)} Z")


def eyes(s, cx, cy, gap, r=4.5, smile=True, width=3.0):
    for dx in (-gap, gap):
        s.circle(cx + dx, cy, r, INK)
        s.circle(cx + dx - r * 0.35, cy - r * 0.4, r * 0.38, WHITE)
    if smile:
        s.line(f"M {fmt(cx - gap * 0.6)} {fmt(cy + r * 1.6)} Q {fmt(cx)} {fmt(cy + r * 3.2)} {fmt(cx + gap * 0.6)} "
               f"{fmt(cy + r * 1.6)}", INK, width)


# --- the room's picture ---------------------------------------------------------------------

def px(x, y):
    """A room position (world units, the picture's centre at 0) in the picture's pixels."""
    return (x + W / 200) * 100, (H / 200 - y) * 100


def wall_pattern(s):
    # Little game-pad symbols (a triangle, a ring, a square, a cross) scattered in pale tints.
    tints = [mix(TOMATO, WALL, 0.75), mix(LEAF, WALL, 0.7), mix(SKY, WALL, 0.7), mix(BUTTER, WALL, 0.6)]
    for row, y in enumerate(range(150, 380, 90)):
        for k, x in enumerate(range(60 + (row % 2) * 70, W, 140)):
            c = tints[(k + row) % 4]
            kind = (k * 3 + row) % 4
            if kind == 0:
                s.path(f"M {x} {y - 11} L {x + 12} {y + 9} L {x - 12} {y + 9} Z", "none", c, 5)
            elif kind == 1:
                s.circle(x, y, 10, "none", stroke=c, width=5)
            elif kind == 2:
                s.path(rounded_rect(x - 9, y - 9, 18, 18, 3), "none", c, 5)
            else:
                s.line(f"M {x - 9} {y - 9} L {x + 9} {y + 9} M {x + 9} {y - 9} L {x - 9} {y + 9}", c, 5)


def window(s, x0, y0, w, h):
    s.box(x0 - 16, y0 - 16, w + 32, h + 32, 20, WOOD, hl=False)
    s.raw(f'<defs><linearGradient id="playsky" x1="0" y1="{y0}" x2="0" y2="{y0 + h}" gradientUnits="userSpaceOnUse">'
          f'<stop offset="0" stop-color="#A9DDF5"/><stop offset="1" stop-color="#DDF2FB"/></linearGradient></defs>')
    s.path(rounded_rect(x0, y0, w, h, 12), "url(#playsky)")
    s.path(f"M {x0} {y0 + h - 50} Q {x0 + w * 0.3} {y0 + h - 100} {x0 + w * 0.6} {y0 + h - 70} "
           f"Q {x0 + w * 0.85} {y0 + h - 50} {x0 + w} {y0 + h - 80} V {y0 + h} H {x0} Z", "#9BD47F")
    s.path(f"M {x0} {y0 + h - 20} Q {x0 + w * 0.5} {y0 + h - 60} {x0 + w} {y0 + h - 30} V {y0 + h} H {x0} Z", GRASS)
    for cx, cy, k in ((x0 + 70, y0 + 60, 1.0), (x0 + w - 80, y0 + 90, 0.8)):
        for dx, dy, r in ((-26, 6, 20), (0, -8, 26), (26, 4, 20)):
            s.circle(cx + dx * k, cy + dy * k, r * k, WHITE)
    s.circle(x0 + w - 60, y0 + 44, 22, BUTTER)
    s.path(f"M {x0 + 20} {y0 + h - 12} L {x0 + w * 0.45} {y0 + 12} L {x0 + w * 0.55} {y0 + 12} L {x0 + 50} "
           f"{y0 + h - 12} Z", WHITE, opacity=0.3)
    s.line(f"M {x0 + w / 2} {y0} V {y0 + h} M {x0} {y0 + h / 2} H {x0 + w}", outline(WOOD), 7)
    s.box(x0 - 28, y0 + h + 10, w + 56, 24, 10, mix(WOOD, WHITE, 0.2), hl=False)


def poster(s, x0, y0):
    # A poster of a rocket among stars, pinned on the wall.
    w, h = 130, 165
    s.box(x0, y0, w, h, 14, mix(SEA, INK, 0.35), hl=False)
    rng = random.Random(5)
    for _ in range(16):
        s.circle(x0 + rng.uniform(16, w - 16), y0 + rng.uniform(16, h - 16), rng.uniform(2, 4), BUTTER)
    cx, cy = x0 + w / 2, y0 + h / 2
    for sign in (-1, 1):
        s.shape(f"M {cx + sign * 20} {cy + 4} L {cx + sign * 42} {cy + 40} L {cx + sign * 18} {cy + 36} Z", TOMATO,
                (cx + sign * 22, cy + 14))
    s.shape(f"M {cx} {cy - 66} C {cx + 30} {cy - 36} {cx + 28} {cy + 14} {cx + 19} {cy + 40} H {cx - 19} "
            f"C {cx - 28} {cy + 14} {cx - 30} {cy - 36} {cx} {cy - 66} Z", WHITE, (cx - 14, cy - 44),
            line_colour=outline(STONE))
    s.circle(cx, cy - 14, 12, SKY, stroke=outline(STONE), width=3.5)
    s.shape(f"M {cx - 13} {cy + 42} Q {cx} {cy + 80} {cx + 13} {cy + 42} Z", TANGERINE, (cx - 8, cy + 45))
    for x, y in ((x0 + 18, y0 + 14), (x0 + w - 18, y0 + 14)):
        s.circle(x, y, 7, TOMATO, stroke=outline(TOMATO), width=2)


def floor(s):
    s.path(f"M 0 {FOOT} H {W} V {H} H 0 Z", FLOOR)
    rng = random.Random(11)
    for row, y in enumerate(range(FOOT + 28, H, 46)):
        s.line(f"M 0 {y} H {W}", mix(FLOOR, "#000000", 0.12), 2.5)
        x = rng.uniform(0, 240) + (row % 2) * 130
        while x < W:
            s.line(f"M {fmt(x)} {y - 44} V {y}", mix(FLOOR, "#000000", 0.1), 2)
            for _ in range(2):
                gx = x + rng.uniform(30, 200)
                s.line(f"M {fmt(gx)} {y - 24} q 20 -4 40 0", mix(FLOOR, WHITE, 0.25), 2)
            x += rng.uniform(220, 330)
    # The wall's shadow on the floor, and the baseboard.
    s.path(f"M 0 {FOOT} H {W} V {FOOT + 16} H 0 Z", mix(FLOOR, "#000000", 0.1), opacity=0.6)
    s.box(-10, FOOT - 16, W + 20, 20, 6, TOMATO, hl=False)


def background():
    s = Svg(W, H)
    s.path(f"M 0 0 H {W} V {FOOT} H 0 Z", WALL)
    for x in range(0, W, 160):
        s.path(f"M {x + 80} 0 H {x + 160} V {FOOT} H {x + 80} Z", mix(WALL, LEAF, 0.05))
    wall_pattern(s)
    # A picture rail along the top, and padded leaf panels along the lower wall.
    s.box(-10, 104, W + 20, 16, 6, BUTTER, hl=False)
    s.box(-10, 392, W + 20, 18, 6, CREAM)
    for k in range(-1, W // 150 + 1):
        s.box(k * 150 + 8, 414, 134, FOOT - 430, 14, PANEL)
    window(s, *px(-8.8, 2.55), 260, 180)
    poster(s, *px(-2.85, 2.75))
    floor(s)
    return s


# --- the toy chest: a locker whose lid lifts on the blocks inside -----------------------------

CHEST = TOMATO
CHEST_LIGHT = mix(TOMATO, WHITE, 0.2)


def chest_body(s, top, bottom=176):
    s.box(14, top, 202, bottom - top, 16, CHEST)
    s.path(rounded_rect(28, top + 14, 174, bottom - top - 28, 10), "none", mix(CHEST, WHITE, 0.35), 4)
    s.shape(star_d(115, (top + bottom) / 2 + 4, 26), BUTTER, (100, top + 30))
    for x in (30, 200):
        s.box(x - 10, bottom - 10, 20, 12, 5, BARK, hl=False)


def toy_chest_closed():
    s = Svg(230, 190)
    chest_body(s, 70)
    s.shape("M 8 74 Q 8 30 60 26 H 170 Q 222 30 222 74 Z", CHEST_LIGHT, (20, 30),
            hl="M 30 56 Q 36 40 62 38 H 120 Q 80 44 44 60 Z")
    s.box(100, 60, 30, 24, 8, BUTTER, hl=False)
    return resting(s)


def toy_chest_open():
    # The back of the open chest: the lid leaning back and the dark inside above the front.
    s = Svg(230, 260)
    s.shape("M 20 110 L 40 20 Q 44 8 60 8 H 170 Q 186 8 190 20 L 210 110 Z", CHEST_LIGHT, (40, 20),
            hl="M 52 30 H 120 Q 80 36 56 70 Z")
    s.path(rounded_rect(50, 28, 130, 66, 10), "none", mix(CHEST, WHITE, 0.35), 4)
    s.box(14, 100, 202, 146, 16, CHEST)
    s.path(rounded_rect(24, 106, 182, 40, 10), mix(CHEST, INK, 0.55))
    return resting(s)


def toy_chest_front():
    s = Svg(230, 120)
    s.box(14, 4, 202, 102, 14, CHEST)
    s.path(rounded_rect(28, 16, 174, 76, 10), "none", mix(CHEST, WHITE, 0.35), 4)
    s.shape(star_d(115, 56, 24), BUTTER, (100, 36))
    for x in (30, 200):
        s.box(x - 10, 100, 20, 12, 5, BARK, hl=False)
    return resting(s)


def block(kind, colour):
    def draw():
        s = Svg(66, 66)
        s.box(4, 4, 58, 58, 10, mix(WOOD, WHITE, 0.35))
        s.path(rounded_rect(11, 11, 44, 44, 7), colour)
        if kind == "star":
            s.path(star_d(33, 35, 15), WHITE)
        elif kind == "heart":
            s.path(heart_d(33, 34, 26, 22), WHITE)
        else:
            s.circle(33, 33, 12, WHITE)
        return resting(s)
    return draw


# --- the hanging plane ---------------------------------------------------------------------------

def plane_string():
    s = Svg(10, 170)
    s.line("M 5 2 V 168", mix(BARK, WHITE, 0.2), 3)
    s.circle(5, 4, 4, BARK)
    return hanging(s)


def plane():
    # A chubby toy plane flying to the left, hung by its middle; the propeller sits at its nose.
    s = Svg(200, 120)
    s.shape("M 150 58 L 188 20 Q 196 14 196 26 L 186 70 Z", TOMATO, (160, 30))
    s.shape("M 90 60 L 150 26 Q 162 22 160 34 L 128 70 Z", LEAF, (110, 40))
    s.shape("M 18 62 C 18 40 40 36 70 36 H 150 Q 178 38 184 62 Q 178 84 150 86 H 70 C 40 86 18 82 18 62 Z",
            TOMATO, (30, 40), hl="M 40 48 Q 60 42 100 42 Q 70 48 50 56 Z")
    s.shape("M 70 66 L 130 78 L 150 108 Q 152 116 140 114 L 90 88 Z", LEAF, (90, 72))
    for x in (72, 100, 128):
        s.circle(x, 58, 9, SKY, stroke=outline(SKY), width=3)
        s.circle(x - 3, 55, 3, WHITE)
    s.blob(20, 62, 10, 16, BUTTER, hl=False)
    s.circle(100, 36, 4, BARK)
    return s


def propeller():
    s = Svg(30, 96)
    for d in ("M 15 48 C 4 36 6 8 15 4 C 24 8 26 36 15 48 Z", "M 15 48 C 4 60 6 88 15 92 C 24 88 26 60 15 48 Z"):
        s.shape(d, STONE, (10, 20))
    s.circle(15, 48, 7, TOMATO, stroke=outline(TOMATO), width=3)
    return s


# --- the computer desk ---------------------------------------------------------------------------

def desk():
    s = Svg(320, 140)
    for x in (26, 278):
        s.box(x, 30, 18, 106, 7, BARK, hl=False)
    s.box(204, 34, 96, 88, 10, mix(WOOD, WHITE, 0.1), details=lambda s: [
        s.line("M 210 78 H 294", outline(WOOD), 3),
        s.circle(252, 58, 5, BUTTER), s.circle(252, 100, 5, BUTTER)])
    s.box(6, 10, 308, 28, 10, WOOD)
    return resting(s)


def monitor():
    # The computer: a rounded screen frame on a foot, and a keyboard lying in front of it.
    s = Svg(210, 180)
    s.box(90, 116, 30, 30, 6, STONE, hl=False)
    s.shape("M 62 150 Q 105 136 148 150 Q 150 160 140 160 H 70 Q 60 160 62 150 Z", STONE, (70, 142))
    s.box(16, 8, 178, 118, 18, mix(INK, WHITE, 0.15))
    s.path(rounded_rect(26, 18, 158, 98, 10), mix(INK, WHITE, 0.05))
    s.circle(105, 122, 3, LEAF)
    s.box(24, 156, 162, 22, 8, CREAM)
    for row, y in enumerate((161, 168)):
        for k in range(9):
            s.path(rounded_rect(32 + k * 16 + row * 6, y, 12, 5, 2), mix(STONE, WHITE, 0.3))
    return resting(s)


def screen(kind):
    # The computer's pictures: each a little game world.
    def draw():
        s = Svg(160, 100)
        frame = rounded_rect(2, 2, 156, 96, 10)
        if kind == "home":
            s.path(frame, "#CDEBFA")
            s.blob(80, 50, 30, 30, BUTTER, hl=False)
            eyes(s, 80, 44, 10, r=4)
            for k in range(8):
                a = k * math.pi / 4
                s.line(f"M {fmt(80 + 38 * math.cos(a))} {fmt(50 + 38 * math.sin(a))} "
                       f"L {fmt(80 + 46 * math.cos(a))} {fmt(50 + 46 * math.sin(a))}", TANGERINE, 4)
        elif kind == "rocket":
            s.path(frame, mix(SEA, INK, 0.4))
            for x, y in ((20, 20), (130, 16), (140, 70), (30, 80), (96, 12), (60, 84)):
                s.circle(x, y, 2.5, BUTTER)
            s.shape("M 80 16 C 100 30 98 62 92 74 H 68 C 62 62 60 30 80 16 Z", WHITE, (70, 24))
            s.circle(80, 44, 8, SKY)
            s.shape("M 70 74 Q 80 98 90 74 Z", TANGERINE, (74, 76))
            s.blob(128, 40, 14, 14, LILAC, hl=False)
        elif kind == "car":
            s.path(frame, "#CDEBFA")
            s.path("M 2 70 H 158 V 86 Q 158 98 146 98 H 14 Q 2 98 2 86 Z", STONE)
            s.line("M 14 84 H 34 M 54 84 H 74 M 94 84 H 114 M 134 84 H 150", WHITE, 4)
            s.shape("M 40 68 Q 42 50 62 48 L 74 34 H 100 L 112 48 Q 126 50 126 68 Z", TOMATO, (46, 40))
            s.path("M 78 38 H 98 L 106 48 H 72 Z", SKY)
            for x in (60, 106):
                s.circle(x, 70, 10, INK)
                s.circle(x, 70, 4, STONE)
        elif kind == "fish":
            s.path(frame, "#7FD0F2")
            for x, y, r in ((30, 30, 5), (40, 18, 3), (130, 28, 4)):
                s.circle(x, y, r, "none", stroke=WHITE, width=2)
            s.path("M 2 86 Q 40 76 80 86 Q 120 96 158 84 V 86 Q 158 98 146 98 H 14 Q 2 98 2 86 Z", BUTTER)
            s.shape("M 48 52 Q 76 24 106 52 Q 76 80 48 52 Z", TANGERINE, (56, 40))
            s.shape("M 106 52 L 126 36 V 68 Z", TANGERINE, (108, 44))
            s.circle(64, 48, 4, INK)
            s.line("M 20 96 Q 14 80 22 66 M 140 96 Q 146 80 138 64", GRASS, 4)
        elif kind == "castle":
            s.path(frame, "#DCEFFA")
            s.path("M 2 80 H 158 V 86 Q 158 98 146 98 H 14 Q 2 98 2 86 Z", LEAF)
            s.box(46, 40, 68, 42, 4, LILAC)
            for x in (34, 106):
                s.box(x, 28, 20, 54, 4, mix(LILAC, WHITE, 0.2))
                s.shape(f"M {x - 4} 30 L {x + 10} 10 L {x + 24} 30 Z", TOMATO, (x, 20))
            s.path(rounded_rect(72, 58, 16, 24, 8), mix(LILAC, INK, 0.4))
            s.line("M 80 40 V 22", BARK, 2.5)
            s.path("M 80 22 L 94 27 L 80 32 Z", BUTTER)
        else:  # rainbow
            s.path(frame, "#DDF2FB")
            for k, c in enumerate((TOMATO, TANGERINE, BUTTER, LEAF, SKY, LILAC)):
                r = 62 - k * 8
                s.path(f"M {80 - r} 88 A {r} {r} 0 0 1 {80 + r} 88", "none", c, 8)
            for cx in (26, 134):
                s.circle(cx, 84, 14, WHITE)
                s.circle(cx + 12, 88, 10, WHITE)
        s.path(frame, "none", mix(INK, WHITE, 0.05), 3)
        return s
    return draw


LAVA = {"Tomato": TOMATO, "Leaf": LEAF, "Lilac": LILAC}


def lava_lamp(colour):
    def draw():
        s = Svg(60, 130)
        s.shape("M 12 124 L 18 96 H 42 L 48 124 Z", STONE, (18, 100))
        s.shape("M 18 96 C 10 70 14 40 22 20 H 38 C 46 40 50 70 42 96 Z", mix(colour, WHITE, 0.45), (22, 30))
        s.blob(30, 78, 9, 12, colour, hl=False)
        s.blob(26, 48, 6, 8, colour, hl=False)
        s.blob(34, 32, 4, 5, colour, hl=False)
        s.shape("M 20 22 L 24 6 H 36 L 40 22 Z", STONE, (24, 8))
        return resting(s)
    return draw


def desk_chair():
    s = Svg(140, 180)
    s.line("M 70 120 V 154", mix(STONE, INK, 0.3), 8)
    for dx in (-44, -16, 16, 44):
        s.line(f"M 70 156 L {70 + dx} 170", mix(STONE, INK, 0.3), 6)
        s.circle(70 + dx, 172, 6, INK)
    s.box(28, 8, 84, 86, 24, LEAF, details=lambda s: s.path(rounded_rect(40, 20, 60, 60, 16), "none",
                                                             mix(LEAF, WHITE, 0.4), 3))
    s.box(12, 98, 116, 26, 12, mix(LEAF, INK, 0.08))
    return resting(s)


# --- the speaker and its notes -------------------------------------------------------------------

def speaker():
    s = Svg(140, 230)
    s.box(10, 8, 120, 214, 20, TOMATO)
    s.path(rounded_rect(20, 18, 100, 194, 14), mix(TOMATO, INK, 0.25))
    for cy, r in ((66, 32), (154, 42)):
        s.circle(70, cy, r + 6, mix(TOMATO, INK, 0.5))
        s.circle(70, cy, r, mix(STONE, INK, 0.45), stroke=INK, width=3)
        s.circle(70, cy, r * 0.42, mix(STONE, INK, 0.2), stroke=INK, width=3)
        s.circle(70 - r * 0.18, cy - r * 0.2, r * 0.12, WHITE, opacity=0.6)
    s.circle(108, 204, 5, LEAF)
    for x in (30, 110):
        s.box(x - 12, 216, 24, 12, 5, INK, hl=False)
    return resting(s)


def note(colour, double=False):
    def draw():
        s = Svg(56 if double else 42, 46)
        if double:
            s.line("M 18 8 L 44 4 M 18 8 V 32 M 44 4 V 28", colour, 4.5)
            for x, y in ((12, 33), (38, 29)):
                s.ellipse(x, y, 9, 7, colour, stroke=outline(colour), width=2.5)
        else:
            s.line("M 24 6 V 32", colour, 4.5)
            s.line("M 24 6 Q 34 8 36 18", colour, 4.5)
            s.ellipse(16, 33, 10, 7.5, colour, stroke=outline(colour), width=2.5)
        return s
    return draw


# --- shelves, couch, mat -------------------------------------------------------------------------

def shelf_board():
    # A wall shelf: the board (its top is the point the things stand on) on two brackets.
    s = Svg(330, 70)
    for x in (60, 270):
        s.shape(f"M {x - 8} 24 H {x + 8} V 40 Q {x + 8} 64 {x - 8} 64 Z", mix(WOOD, INK, 0.2), (x - 6, 28))
    s.box(6, 10, 318, 22, 9, WOOD)
    s.pivot = (0.5, round(1 - 12 / 70, 4))
    return s


def couch():
    s = Svg(390, 180)
    s.box(34, 14, 322, 96, 30, TOMATO)
    for x in (60, 200):
        s.box(x, 28, 130, 74, 22, CHEST_LIGHT)
    s.box(40, 94, 310, 44, 16, mix(TOMATO, WHITE, 0.12))
    for x in (8, 322):
        s.box(x, 62, 60, 92, 24, TOMATO)
    s.box(40, 134, 310, 26, 10, mix(TOMATO, INK, 0.12), hl=False)
    for x in (50, 330):
        s.box(x, 158, 14, 18, 5, BARK, hl=False)
    s.shape(heart_d(264, 64, 40, 34), BUTTER, (250, 52))
    return resting(s)


def play_mat():
    # Interlocking foam tiles in the room's colours, two rows seen from a little above.
    s = Svg(360, 110)
    colours = [[LEAF, BUTTER, SKY, TOMATO, LEAF], [SKY, TOMATO, LEAF, BUTTER, SKY]]
    top, mid, bottom = 10, 54, 102
    left = lambda y: 34 - 30 * (y - top) / (bottom - top)
    right = lambda y: 326 + 30 * (y - top) / (bottom - top)
    for row, (y0, y1) in enumerate(((top, mid), (mid, bottom))):
        for k, c in enumerate(colours[row]):
            x = lambda y, k=k: left(y) + (right(y) - left(y)) * k / 5
            x1 = lambda y, k=k: left(y) + (right(y) - left(y)) * (k + 1) / 5
            d = f"M {fmt(x(y0))} {y0} H {fmt(x1(y0))} L {fmt(x1(y1))} {y1} H {fmt(x(y1))} Z"
            s.path(d, mix(c, WHITE, 0.2))
            s.ellipse((x(y0) + x1(y1)) / 2, (y0 + y1) / 2, 12, 7, mix(c, WHITE, 0.5))
    s.path(f"M {fmt(left(top))} {top} H {fmt(right(top))} L {fmt(right(bottom))} {bottom} H {fmt(left(bottom))} Z",
           "none", outline(LEAF), 3)
    s.path(f"M {fmt(left(bottom))} {bottom} H {fmt(right(bottom))} V {bottom + 6} H {fmt(left(bottom))} Z",
           mix(LEAF, INK, 0.2))
    return s


# --- the rod toys and the boxing bag -------------------------------------------------------------

def rod_toy(top):
    # A wobbly toy on a springy rod: a star or a ball with a face. It stands in a round weighted
    # foot of its own (drawn apart, so the foot stays flat while the rod sways) and pivots where
    # the rod meets the foot.
    def draw():
        s = Svg(100, 190)
        s.line("M 50 186 V 70", mix(STONE, INK, 0.2), 7)
        for y in range(172, 80, -12):
            s.line(f"M 42 {y} Q 50 {y - 6} 58 {y}", STONE, 3)
        if top == "star":
            s.shape(star_d(50, 44, 42, 21), TOMATO, (34, 22))
            eyes(s, 50, 42, 8, r=3.5, width=2.5)
        else:
            s.blob(50, 42, 34, 34, LEAF)
            eyes(s, 50, 38, 10, r=4)
        s.pivot = (0.5, round(4 / 190, 4))
        return s
    return draw


def rod_foot():
    s = Svg(100, 40)
    s.blob(50, 20, 40, 15, BUTTER)
    s.pivot = (0.5, 0.5)
    return s


def boxing_bag():
    s = Svg(130, 330)
    for k in range(4):
        s.path(rounded_rect(58, 4 + k * 18, 14, 20, 7), "none", mix(STONE, INK, 0.3), 4)
    s.line("M 65 78 L 34 104 M 65 78 L 96 104", mix(STONE, INK, 0.3), 4)
    s.box(22, 100, 86, 222, 34, TOMATO, details=lambda s: [
        s.path(rounded_rect(22, 142, 86, 20, 4), BUTTER),
        s.path(rounded_rect(22, 262, 86, 20, 4), BUTTER)])
    s.shape(star_d(65, 210, 20), WHITE, (55, 198))
    return hanging(s)


# --- the disco ball ----------------------------------------------------------------------------

def disco_ball():
    s = Svg(120, 180)
    s.line("M 60 2 V 68", mix(STONE, INK, 0.2), 3)
    s.blob(60, 118, 50, 50, mix(STONE, WHITE, 0.3), hl=False)
    for k in range(1, 5):
        s.path(ellipse_path(60, 118, 50 * k / 5, 50), "none", mix(STONE, INK, 0.1), 2)
    for y in range(82, 160, 12):
        half = math.sqrt(max(0, 50 ** 2 - (y - 118) ** 2))
        s.line(f"M {fmt(60 - half)} {y} H {fmt(60 + half)}", mix(STONE, INK, 0.1), 2)
    for x, y in ((40, 98), (52, 110), (70, 94), (82, 128), (46, 136)):
        s.path(rounded_rect(x - 4, y - 4, 9, 9, 2), WHITE, opacity=0.85)
    s.circle(60, 118, 50, "none", stroke=outline(STONE), width=3)
    return hanging(s)


def disco_lights():
    # Soft coloured light spots thrown on the wall while the disco ball is on.
    s = Svg(900, 460)
    rng = random.Random(8)
    colours = [TOMATO, BUTTER, LEAF, SKY, LILAC, BERRY]
    for k in range(34):
        x, y = rng.uniform(30, 870), rng.uniform(30, 430)
        s.circle(x, y, rng.uniform(12, 24), colours[k % len(colours)], opacity=0.45)
    for k in range(6):
        a = math.radians(200 + k * 28)
        s.path(f"M 450 60 L {fmt(450 + 600 * math.cos(a) - 40)} {fmt(60 - 600 * math.sin(a))} "
               f"L {fmt(450 + 600 * math.cos(a) + 40)} {fmt(60 - 600 * math.sin(a))} Z", colours[k], opacity=0.12)
    return s


# --- the basket of bouncy balls -------------------------------------------------------------------

def ball_basket():
    s = Svg(220, 150)
    for cx, c in ((64, SKY), (110, TOMATO), (156, LEAF)):
        s.blob(cx, 46, 26, 26, c)
    s.shape("M 14 56 H 206 L 188 140 Q 110 150 32 140 Z", mix(SEA, WHITE, 0.2), (20, 60))
    for x in range(36, 200, 22):
        s.line(f"M {x} 62 L {x + (110 - x) * 0.12} 138", mix(SEA, WHITE, 0.55), 3)
    for y in (84, 110):
        s.line(f"M {20 + (y - 56) * 0.2} {y} Q 110 {y + 8} {200 - (y - 56) * 0.2} {y}", mix(SEA, WHITE, 0.55), 3)
    s.box(8, 48, 204, 18, 9, SEA)
    return resting(s)


def bouncy_ball(colour):
    def draw():
        s = Svg(80, 80)
        s.blob(40, 40, 34, 34, colour, details=lambda s: s.path(star_d(40, 43, 14), mix(colour, WHITE, 0.55)))
        return resting(s)
    return draw


# --- things to carry ------------------------------------------------------------------------------

def gamepad():
    s = Svg(120, 76)
    s.shape("M 20 20 Q 60 10 100 20 Q 118 26 116 50 Q 114 72 96 70 Q 84 68 76 54 H 44 Q 36 68 24 70 "
            "Q 6 72 4 50 Q 2 26 20 20 Z", mix(INK, WHITE, 0.2), (16, 22), hl="M 24 26 Q 50 18 70 20 Q 44 24 30 34 Z")
    s.line("M 24 40 H 44 M 34 30 V 50", WHITE, 6)
    for (x, y), c in zip(((86, 32), (98, 42), (86, 52), (74, 42)), (TOMATO, LEAF, SKY, BUTTER)):
        s.circle(x, y, 5.5, c)
    return resting(s)


def headphones():
    s = Svg(110, 100)
    s.path("M 20 70 C 14 20 96 20 90 70", "none", outline(LEAF), 14)
    s.path("M 20 70 C 14 20 96 20 90 70", "none", LEAF, 8)
    for x in (20, 90):
        s.box(x - 15, 56, 30, 40, 14, TOMATO)
        s.circle(x, 76, 7, mix(TOMATO, WHITE, 0.4))
    return resting(s)


def robot():
    s = Svg(84, 120)
    s.line("M 42 6 V 22", STONE, 4)
    s.circle(42, 6, 5, TOMATO)
    s.box(16, 20, 52, 40, 12, mix(SKY, WHITE, 0.2))
    eyes(s, 42, 38, 10, r=5, smile=False)
    s.line("M 34 50 H 50", INK, 3)
    s.box(10, 62, 64, 40, 12, SKY, details=lambda s: s.path(heart_d(42, 82, 18, 16), TOMATO))
    for x in (20, 52):
        s.box(x, 100, 14, 16, 5, mix(STONE, INK, 0.2), hl=False)
    return resting(s)


def rocket():
    s = Svg(80, 130)
    for sign in (-1, 1):
        s.shape(f"M {40 + sign * 14} 70 L {40 + sign * 34} 106 L {40 + sign * 14} 100 Z", LEAF, (40 + sign * 18, 80))
    s.shape("M 40 6 C 62 24 62 70 54 104 H 26 C 18 70 18 24 40 6 Z", WHITE, (28, 20),
            hl="M 32 24 Q 38 14 40 12 Q 34 30 32 50 Z", line_colour=outline(STONE))
    s.circle(40, 50, 10, SKY, stroke=outline(SKY), width=3)
    s.shape("M 30 104 Q 40 128 50 104 Z", TANGERINE, (34, 106))
    s.path("M 30 30 Q 40 20 50 30", "none", TOMATO, 6)
    return resting(s)


def trophy():
    s = Svg(90, 110)
    s.path("M 24 22 Q 2 22 6 42 Q 10 58 28 58", "none", outline(BUTTER), 8)
    s.path("M 66 22 Q 88 22 84 42 Q 80 58 62 58", "none", outline(BUTTER), 8)
    s.shape("M 20 12 H 70 Q 70 66 45 72 Q 20 66 20 12 Z", BUTTER, (26, 16), hl="M 28 18 H 40 Q 36 40 34 58 Q 28 40 28 18 Z")
    s.box(38, 70, 14, 16, 4, BUTTER, hl=False)
    s.box(20, 84, 50, 20, 6, TOMATO)
    s.path(star_d(45, 38, 12), WHITE)
    return resting(s)


def cube():
    s = Svg(90, 90)
    colours = [[TOMATO, LEAF, BUTTER], [SKY, TOMATO, LEAF], [BUTTER, SKY, TOMATO]]
    s.box(4, 4, 82, 82, 12, INK, hl=False)
    for row in range(3):
        for col in range(3):
            s.path(rounded_rect(10 + col * 24.7, 10 + row * 24.7, 21, 21, 5), colours[row][col])
    s.path(rounded_rect(14, 14, 10, 5, 2), WHITE, opacity=0.6)
    return resting(s)


def toy_car():
    s = Svg(140, 90)
    s.shape("M 10 62 Q 10 44 30 42 L 46 18 Q 50 12 58 12 H 92 Q 100 12 104 20 L 114 42 Q 132 44 132 62 "
            "Q 132 70 124 70 H 18 Q 10 70 10 62 Z", SKY, (20, 20), hl="M 24 48 Q 30 44 60 44 Q 36 50 28 56 Z")
    s.path("M 52 22 H 72 V 40 H 42 Z", mix(SKY, WHITE, 0.6), stroke=outline(SKY), width=2.5)
    s.path("M 78 22 H 96 L 104 40 H 78 Z", mix(SKY, WHITE, 0.6), stroke=outline(SKY), width=2.5)
    s.circle(126, 54, 5, BUTTER)
    for x in (38, 104):
        s.circle(x, 70, 15, INK)
        s.circle(x, 70, 6, STONE)
    return resting(s)


def drum():
    s = Svg(120, 106)
    s.path("M 30 2 L 52 30 M 92 6 L 70 30", "none", WOOD, 6)
    s.shape("M 10 40 V 84 Q 60 104 110 84 V 40 Z", TOMATO, (16, 44))
    for k in range(5):
        x = 14 + k * 23
        s.line(f"M {x} 46 L {x + 12} 90", WHITE, 3)
    s.ellipse(60, 40, 50, 14, CREAM, stroke=outline(CREAM), width=3)
    s.path("M 12 84 Q 60 102 108 84", "none", BUTTER, 6)
    return resting(s)


def football():
    # A black-and-white ball: a pentagon in the middle and the edges of five more around it.
    s = Svg(74, 74)
    s.blob(37, 37, 32, 32, WHITE, line=False)
    pent = lambda cx, cy, r, turn: "M " + " L ".join(
        f"{fmt(cx + r * math.cos(math.radians(turn + k * 72)))} {fmt(cy + r * math.sin(math.radians(turn + k * 72)))}"
        for k in range(5)) + " Z"
    s.path(pent(37, 37, 10, -90), INK)
    for k in range(5):
        a = math.radians(-90 + 36 + k * 72)
        cx, cy = 37 + 24 * math.cos(a), 37 + 24 * math.sin(a)
        s.path(pent(cx, cy, 6.5, -90 + 36 + k * 72), INK)
        b = math.radians(-90 + k * 72)
        s.line(f"M {fmt(37 + 10 * math.cos(b))} {fmt(37 + 10 * math.sin(b))} "
               f"L {fmt(37 + 30 * math.cos(b))} {fmt(37 + 30 * math.sin(b))}", INK, 2.5)
    s.circle(37, 37, 32, "none", stroke=outline(STONE), width=3)
    return resting(s)


def dino():
    s = Svg(140, 110)
    s.shape("M 16 84 Q 4 80 8 70 Q 30 72 44 60 C 50 34 78 28 96 40 Q 104 20 118 20 Q 136 22 134 40 "
            "Q 132 54 114 56 Q 112 80 98 92 H 40 Q 26 92 16 84 Z", LEAF, (30, 40),
            hl="M 58 44 Q 74 34 90 42 Q 72 44 64 52 Z")
    for x, y in ((60, 36), (76, 30), (92, 30)):
        s.shape(f"M {x - 8} {y + 6} L {x} {y - 8} L {x + 8} {y + 6} Z", BUTTER, (x - 4, y))
    for x in (52, 88):
        s.box(x - 9, 86, 18, 18, 6, mix(LEAF, INK, 0.15), hl=False)
    eyes(s, 120, 34, 0.01, r=4.5, smile=False)
    s.line("M 112 46 Q 122 50 130 44", INK, 3)
    return resting(s)


def spinning_top():
    s = Svg(84, 100)
    s.line("M 42 4 V 22", WOOD, 7)
    s.shape("M 6 46 Q 10 24 42 22 Q 74 24 78 46 Q 74 62 42 92 Q 10 62 6 46 Z", LILAC, (14, 28),
            hl="M 16 40 Q 22 30 40 28 Q 24 36 20 46 Z")
    s.path("M 8 46 Q 42 58 76 46", "none", BUTTER, 6)
    s.path("M 22 64 Q 42 70 62 64", "none", TOMATO, 5)
    return resting(s)


def xylophone():
    s = Svg(160, 80)
    s.box(8, 56, 144, 14, 6, WOOD, hl=False)
    for k, c in enumerate((TOMATO, TANGERINE, BUTTER, LEAF, SKY, LILAC)):
        h = 52 - k * 5
        x = 16 + k * 22
        s.box(x, 60 - h, 18, h, 6, c)
        s.circle(x + 9, 60 - h + 7, 2.5, WHITE)
    s.line("M 128 14 L 152 2", BARK, 4)
    s.circle(126, 15, 6, TOMATO)
    return resting(s)


# --- the ball game's button ---------------------------------------------------------------------

def ball_game_button():
    s = Svg(136, 136)
    s.blob(68, 68, 62, 62, LEAF)
    s.box(92, 28, 10, 44, 4, WHITE, hl=False)
    s.path(ellipse_path(74, 62, 20, 5), "none", TANGERINE, 5)
    for k in range(5):
        t = k / 4
        s.line(f"M {fmt(55 + 38 * t)} 64 L {fmt(62 + 24 * t)} 88", WHITE, 2.5)
    s.blob(56, 44, 15, 15, TOMATO, hl=False, details=lambda s: [
        s.line("M 42 42 Q 56 50 70 42", CREAM, 3), s.line("M 56 30 Q 50 44 56 58", CREAM, 3)])
    for k, (x, y) in enumerate(((22, 98), (30, 82), (40, 68))):
        s.circle(x, y, 4 + k, WHITE)
    return s


SPRITES = {
    "PlayGround/Background": background,
    "PlayGround/ToyChestClosed": toy_chest_closed,
    "PlayGround/ToyChestOpen": toy_chest_open,
    "PlayGround/ToyChestFront": toy_chest_front,
    "PlayGround/BlockStar": block("star", SKY),
    "PlayGround/BlockHeart": block("heart", TOMATO),
    "PlayGround/BlockCircle": block("circle", LEAF),
    "PlayGround/PlaneString": plane_string,
    "PlayGround/Plane": plane,
    "PlayGround/Propeller": propeller,
    "PlayGround/Desk": desk,
    "PlayGround/Monitor": monitor,
    "PlayGround/ScreenHome": screen("home"),
    "PlayGround/ScreenRocket": screen("rocket"),
    "PlayGround/ScreenCar": screen("car"),
    "PlayGround/ScreenFish": screen("fish"),
    "PlayGround/ScreenCastle": screen("castle"),
    "PlayGround/ScreenRainbow": screen("rainbow"),
    **{f"PlayGround/LavaLamp{name}": lava_lamp(c) for name, c in LAVA.items()},
    "PlayGround/DeskChair": desk_chair,
    "PlayGround/Speaker": speaker,
    "PlayGround/Note": note(LEAF),
    "PlayGround/NoteDouble": note(TOMATO, double=True),
    "PlayGround/Shelf": shelf_board,
    "PlayGround/Couch": couch,
    "PlayGround/PlayMat": play_mat,
    "PlayGround/RodToyStar": rod_toy("star"),
    "PlayGround/RodToyBall": rod_toy("ball"),
    "PlayGround/RodFoot": rod_foot,
    "PlayGround/BoxingBag": boxing_bag,
    "PlayGround/DiscoBall": disco_ball,
    "PlayGround/DiscoLights": disco_lights,
    "PlayGround/BallBasket": ball_basket,
    **{f"PlayGround/BouncyBall{name}": bouncy_ball(c) for name, c in (("Tomato", TOMATO), ("Leaf", LEAF),
                                                                       ("Sky", SKY))},
    "PlayGround/Gamepad": gamepad,
    "PlayGround/Headphones": headphones,
    "PlayGround/Robot": robot,
    "PlayGround/Rocket": rocket,
    "PlayGround/Trophy": trophy,
    "PlayGround/Cube": cube,
    "PlayGround/ToyCar": toy_car,
    "PlayGround/Drum": drum,
    "PlayGround/Football": football,
    "PlayGround/Dino": dino,
    "PlayGround/SpinningTop": spinning_top,
    "PlayGround/Xylophone": xylophone,
    "PlayGround/BallGameButton": ball_game_button,
}
