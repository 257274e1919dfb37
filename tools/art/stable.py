"""The horse stable inside: plank walls, stalls with lilac half-doors, a hay loft, a window on the
meadow, straw on the floor. Warm accent tangerine (lanterns, the saddle), cool accent lilac."""

import random

from svgkit import (BARK, BERRY, BUTTER, CREAM, GRASS, INK, LEAF, LILAC, SEA, SKY, STONE, TANGERINE, TOMATO, WHITE,
                    WOOD, Svg, ellipse_path, highlight, mix, outline, rounded_rect, shadow, smooth, fmt)

W, H = 1800, 800
FEET = (0.5, 0.04)
PLANK = "#D9A36B"
STRAW = "#F2CF7A"
STALL = mix(LILAC, "#FFFFFF", 0.15)


def planks(s, y0, y1, colour, seed):
    rng = random.Random(seed)
    x = 0
    while x < W:
        w = rng.uniform(70, 110)
        s.path(rounded_rect(x + 2, y0, w - 4, y1 - y0, 6), mix(colour, "#FFFFFF", rng.uniform(0, 0.12)))
        for k in range(rng.randint(0, 2)):
            kx, ky = x + rng.uniform(20, w - 20), rng.uniform(y0 + 40, y1 - 40)
            s.ellipse(kx, ky, 6, 4, shadow(colour))
        x += w
    s.path(f"M 0 {y0} H {W}", "none", outline(colour), 3)


def stall(s, x):
    # An open stall: a dark back, a lilac half-door with its cross brace and a hay rack above.
    s.path(rounded_rect(x, 200, 360, 360, 12), "#8A5A3B")
    s.path(rounded_rect(x + 14, 214, 332, 346, 10), "#6B4A36")
    s.box(x + 60, 230, 240, 70, 10, WOOD, hl=False, details=lambda s: [
        s.line(f"M {x + 80 + k * 40} 236 V 296", outline(WOOD), 4) for k in range(6)])
    for bx in range(x + 70, x + 300, 34):
        s.path(f"M {bx} 236 q 6 -20 16 0", STRAW, stroke=outline(STRAW), width=2)
    s.box(x - 6, 420, 372, 150, 12, STALL, details=lambda s: [
        s.line(f"M {x + 10} 436 L {x + 350} 556 M {x + 350} 436 L {x + 10} 556", outline(STALL), 8),
        s.path(rounded_rect(x - 6, 420, 372, 20, 8), mix(STALL, "#FFFFFF", 0.3))])
    s.box(x - 20, 190, 28, 380, 10, BARK, hl=False)
    s.box(x + 352, 190, 28, 380, 10, BARK, hl=False)


def background():
    s = Svg(W, H)
    s.path(f"M 0 0 H {W} V {H} H 0 Z", PLANK)
    planks(s, 0, 560, PLANK, 41)
    # Beams and the hay loft along the top.
    s.box(-10, 110, W + 20, 40, 10, BARK, hl=False)
    for x in range(60, W, 300):
        s.box(x, 0, 30, 130, 8, BARK, hl=False)
    rng = random.Random(3)
    for x in range(0, W, 60):
        s.blob(x + 30, 104 - rng.uniform(0, 14), 44, 22, STRAW, hl=False, line=2)
    # A window on the meadow.
    s.box(820, 190, 180, 150, 14, BARK, hl=False)
    s.path(rounded_rect(834, 204, 152, 122, 8), "#BFE6F8")
    s.path("M 834 290 Q 900 262 986 284 V 326 H 834 Z", "#9BD47F")
    s.circle(950, 236, 16, BUTTER)
    s.line("M 910 204 V 326 M 834 264 H 986", BARK, 8)
    for x in (120, 1060, 1420):
        stall(s, x)
    # The floor, covered in straw.
    s.path(f"M 0 560 H {W} V {H} H 0 Z", "#E8B96A")
    s.path(f"M 0 560 H {W}", "none", outline("#E8B96A"), 3)
    for _ in range(260):
        x, y = rng.uniform(0, W), rng.uniform(566, 796)
        a = rng.uniform(-0.6, 0.6)
        s.line(f"M {fmt(x)} {fmt(y)} l {fmt(22 * (1 if a > 0 else -1))} {fmt(a * 10)}",
               rng.choice((STRAW, "#F7DC95", "#D9A550")), 3)
    return s


def tack_cupboard(open_):
    s = Svg(260, 300, pivot=FEET)
    s.box(10, 10, 240, 284, 14, BARK)
    s.path(rounded_rect(24, 24, 212, 256, 10), "#6B4A36")
    s.box(24, 150, 212, 14, 5, WOOD, hl=False)
    if open_:
        s.shape(rounded_rect(-40, 10, 60, 284, 10), TANGERINE, (-36, 14), hl=rounded_rect(-32, 20, 8, 200, 4))
        s.shape(rounded_rect(240, 10, 60, 284, 10), TANGERINE, (244, 14))
    else:
        for x in (24, 131):
            s.shape(rounded_rect(x, 24, 105, 256, 10), TANGERINE, (x + 4, 28), hl=rounded_rect(x + 10, 32, 8, 200, 4),
                    details=lambda s, x=x: s.path(rounded_rect(x + 14, 44, 77, 90, 8), shadow(TANGERINE)))
        s.circle(118, 160, 7, BUTTER, stroke=outline(BUTTER), width=2)
        s.circle(142, 160, 7, BUTTER, stroke=outline(BUTTER), width=2)
    return s


def shelf():
    s = Svg(320, 80, pivot=(0.5, 0.5))
    for x in (50, 270):
        s.shape(f"M {x - 14} 30 H {x + 14} L {x + 4} 76 H {x - 4} Z", BARK, (x - 10, 34))
    s.box(0, 14, 320, 24, 10, WOOD)
    return s


def feed_box():
    s = Svg(300, 140, pivot=FEET)
    s.shape("M 8 30 H 292 L 276 132 H 24 Z", WOOD, (16, 34), hl=rounded_rect(28, 36, 160, 7, 3.5),
            details=lambda s: [s.line("M 14 64 H 286 M 18 98 H 282", outline(WOOD), 3)])
    s.path("M 14 34 Q 80 10 150 26 Q 220 10 286 34 V 44 H 14 Z", STRAW, stroke=outline(STRAW), width=2)
    return s


def saddle_rack():
    s = Svg(150, 150, pivot=FEET)
    s.stick("M 75 40 L 75 146", BARK, 12)
    s.stick("M 20 146 H 130", BARK, 10)
    s.shape("M 14 44 Q 75 10 136 44 L 128 60 Q 75 30 22 60 Z", WOOD, (24, 30))
    return s


def saddle():
    s = Svg(160, 110, pivot=FEET)
    s.shape("M 10 60 Q 20 20 60 22 Q 80 8 100 22 Q 140 20 150 60 Q 150 76 130 78 H 30 Q 10 76 10 60 Z", TANGERINE,
            (24, 26), hl="M 26 50 Q 34 30 56 30 Q 40 40 36 54 Z",
            details=lambda s: s.path("M 40 40 Q 80 28 120 40 Q 80 48 40 40 Z", mix(TANGERINE, BARK, 0.3)))
    s.stick("M 80 78 L 80 100", BARK, 6)
    s.blob(80, 102, 16, 8, STONE, hl=False)
    return s


def horseshoe():
    s = Svg(80, 84, pivot=FEET)
    d = ("M 10 80 L 6 40 Q 6 6 40 6 Q 74 6 74 40 L 70 80 H 54 L 56 42 Q 56 22 40 22 Q 24 22 24 42 L 26 80 Z")
    s.shape(d, STONE, (14, 12), hl="M 12 40 Q 12 14 34 10 Q 20 20 20 42 Z")
    for x, y in ((14, 56), (16, 34), (30, 14), (50, 14), (64, 34), (66, 56)):
        s.circle(x, y, 3, INK)
    return s


def brush():
    s = Svg(110, 70, pivot=FEET)
    s.box(8, 8, 94, 34, 14, TOMATO, details=lambda s: s.path(rounded_rect(30, 16, 50, 12, 6), mix(TOMATO, WHITE, 0.4)))
    for x in range(14, 100, 8):
        s.line(f"M {x} 44 V 64", BARK, 4)
    return s


def water_bucket():
    s = Svg(110, 110, pivot=FEET)
    s.line("M 16 40 Q 55 -10 94 40", INK, 5)
    s.shape("M 10 36 H 100 L 90 100 Q 88 106 80 106 H 30 Q 22 106 20 100 Z", SEA, (18, 40),
            hl=rounded_rect(22, 44, 10, 50, 5), details=lambda s: s.line("M 14 60 H 96", outline(SEA), 2.5))
    s.ellipse(55, 38, 44, 9, mix(SKY, WHITE, 0.3), stroke=outline(SEA), width=3)
    return s


def carrot_sack():
    s = Svg(170, 190, pivot=FEET)
    for x, a in ((60, -20), (85, 0), (110, 18)):
        s.path(f"M {x} 50 l {a * 0.4 - 10} -40 l 20 0 Z", TANGERINE, stroke=outline(TANGERINE), width=2.5)
        s.path(f"M {x + a * 0.4} 12 q -10 -14 -4 -12 q 6 2 4 12 Z", GRASS)
    s.shape(smooth([(20, 184), (10, 110), (30, 50), (140, 50), (160, 110), (150, 184)]), "#D9B98A", (34, 60),
            hl=smooth([(30, 110), (40, 70), (56, 64), (44, 110)]),
            details=lambda s: s.line("M 30 60 Q 85 74 140 60", outline("#D9B98A"), 4))
    return s


def hanging_lantern(lit):
    s = Svg(110, 200, pivot=(0.5, 1.0))
    s.line("M 55 0 V 80", INK, 3)
    if lit:
        s.circle(55, 130, 52, BUTTER, opacity=0.35)
        s.circle(55, 130, 34, "#FFF2B0", opacity=0.6)
    s.path("M 35 80 H 75 L 70 100 H 40 Z", INK)
    s.path("M 36 100 H 74 V 156 H 36 Z", "#FFF2B0" if lit else "#D8E7EE", stroke=INK, width=3)
    s.path(rounded_rect(32, 154, 46, 10, 4), INK)
    if lit:
        s.path("M 55 146 Q 46 136 55 114 Q 64 136 55 146 Z", TANGERINE)
    return s


SPRITES = {
    "HorseStableScene/Background": background,
    "HorseStableScene/TackCupboardClosed": lambda: tack_cupboard(False),
    "HorseStableScene/TackCupboardOpen": lambda: tack_cupboard(True),
    "HorseStableScene/Shelf": shelf,
    "HorseStableScene/FeedBox": feed_box,
    "HorseStableScene/SaddleRack": saddle_rack,
    "HorseStableScene/Saddle": saddle,
    "HorseStableScene/Horseshoe": horseshoe,
    "HorseStableScene/Brush": brush,
    "HorseStableScene/WaterBucket": water_bucket,
    "HorseStableScene/CarrotSack": carrot_sack,
    "HorseStableScene/Lantern": lambda: hanging_lantern(False),
    "HorseStableScene/LanternLit": lambda: hanging_lantern(True),
}
