"""The hen shed, inside and out. Inside: whitewashed planks, nest boxes in a row, a perch ladder
and a heat lamp for the chicks (warm accent butter, cool accent sky). Outside: the little shed
with its ramp, a wire run on the grass, the sky with birds (warm accent berry, cool accent
leaf)."""

import math
import random

import landscape as L
from svgkit import (BARK, BERRY, BUTTER, CREAM, GRASS, INK, LEAF, LILAC, SEA, SKY, STONE, TANGERINE, TOMATO, WHITE,
                    WOOD, Svg, ellipse_path, highlight, mix, outline, rounded_rect, shadow, smooth, fmt)

FEET = (0.5, 0.04)
WASH = "#F6EEDD"
STRAW = "#F2CF7A"
SHED = mix(BERRY, "#FFFFFF", 0.2)


# --- inside -----------------------------------------------------------------------------------

def indoor_background():
    W, H = 1800, 800
    s = Svg(W, H)
    rng = random.Random(7)
    x = 0
    while x < W:
        w = rng.uniform(80, 120)
        s.path(rounded_rect(x + 2, 0, w - 4, 560, 6), mix(WASH, "#FFFFFF", rng.uniform(0, 0.4)))
        x += w
    s.box(-10, 60, W + 20, 34, 10, WOOD, hl=False)
    # Two windows with sky and a perch ladder leaning on the wall.
    for wx in (300, 1380):
        s.box(wx, 150, 170, 140, 14, WOOD, hl=False)
        s.path(rounded_rect(wx + 14, 164, 142, 112, 8), "#BFE6F8")
        s.path(f"M {wx + 14} 250 Q {wx + 80} 230 {wx + 156} 246 V 276 H {wx + 14} Z", "#9BD47F")
        s.line(f"M {wx + 85} 164 V 276 M {wx + 14} 220 H {wx + 156}", WOOD, 7)
    for lx in (1640, 1740):
        s.stick(f"M {lx} 560 L {lx + 40} 200", BARK, 12)
    for k in range(6):
        y = 520 - k * 60
        s.stick(f"M {1640 + (560 - y) / 9} {y} H {1740 + (560 - y) / 9}", WOOD, 10)
    # Straw floor.
    s.path(f"M 0 560 H {W} V {H} H 0 Z", "#EDC774")
    s.path(f"M 0 560 H {W}", "none", outline("#EDC774"), 3)
    for _ in range(300):
        x, y = rng.uniform(0, W), rng.uniform(566, 796)
        a = rng.uniform(-0.6, 0.6)
        s.line(f"M {fmt(x)} {fmt(y)} l {fmt(22 * (1 if a > 0 else -1))} {fmt(a * 10)}",
               rng.choice((STRAW, "#F7DC95", "#D9A550")), 3)
    return s


def nest(s, cx, top, w=200, h=140):
    s.box(cx - w / 2, top, w, h, 14, WOOD, details=lambda s: s.path(rounded_rect(cx - w / 2 + 14, top + 14, w - 28,
                                                                                h - 40, 10), "#8A5A3B"))
    s.path(f"M {cx - w / 2 + 14} {top + h - 40} Q {cx} {top + h - 70} {cx + w / 2 - 14} {top + h - 40} "
           f"V {top + h - 26} H {cx - w / 2 + 14} Z", STRAW, stroke=outline(STRAW), width=2)


def nest_boxes():
    s = Svg(660, 300, pivot=FEET)
    for x in (30, 630):
        s.stick(f"M {x} 150 L {x} 296", BARK, 14)
    s.box(0, 136, 660, 22, 8, BARK, hl=False)
    for cx in (115, 330, 545):
        nest(s, cx, 0)
    return s


def straw_nest():
    s = Svg(170, 80, pivot=FEET)
    s.shape(smooth([(6, 60), (10, 30), (50, 40), (85, 32), (120, 40), (160, 30), (164, 60), (140, 76), (30, 76)]),
            STRAW, (20, 36), details=lambda s: [s.line(f"M {x} 50 l 20 10", outline(STRAW), 2.5) for x in (30, 70, 110)])
    return s


def egg(colour):
    def draw():
        s = Svg(56, 70, pivot=FEET)
        s.shape("M 28 4 C 44 4 52 32 52 44 C 52 58 42 66 28 66 C 14 66 4 58 4 44 C 4 32 12 4 28 4 Z", colour,
                (16, 14), hl="M 12 40 Q 14 20 24 12 Q 18 26 18 40 Z", line_colour=outline(mix(colour, "#E3B75B", 0.5)))
        return s
    return draw


def big_egg():
    s = Svg(110, 130, pivot=(0.5, 0.1))
    s.shape("M 55 6 C 84 6 100 56 100 80 C 100 108 82 124 55 124 C 28 124 10 108 10 80 C 10 56 26 6 55 6 Z",
            "#FFF1C9", (30, 24), hl="M 24 70 Q 28 36 44 20 Q 34 44 34 70 Z", line_colour=outline("#F2C56B"),
            details=lambda s: [s.circle(x, y, r, mix(TANGERINE, "#FFFFFF", 0.5))
                               for x, y, r in ((70, 50, 5), (40, 80, 4), (76, 96, 6), (58, 70, 3.5), (30, 104, 3))])
    return s


def egg_basket():
    s = Svg(220, 130, pivot=FEET)
    s.path("M 30 60 Q 30 8 110 10 Q 190 8 190 60", "none", outline(WOOD), 16)
    s.path("M 30 60 Q 30 8 110 10 Q 190 8 190 60", "none", "#E1AD5F", 10)
    s.shape("M 10 54 H 210 Q 216 54 214 62 L 196 118 Q 192 126 182 126 H 38 Q 28 126 24 118 L 6 62 Q 4 54 10 54 Z",
            "#D19658", (18, 60), details=lambda s: [
                s.path(rounded_rect(x, y, 22, 10, 5), "#E1AD5F", stroke="#C68037", width=1.5)
                for y in (70, 86, 102) for x in range(30 + (y // 16 % 2) * 12, 190, 28)])
    return s


def feed_bowl():
    s = Svg(130, 60, pivot=FEET)
    s.shape("M 6 20 H 124 Q 120 56 100 56 H 30 Q 10 56 6 20 Z", SEA, (14, 24), hl=rounded_rect(20, 26, 50, 6, 3))
    s.path("M 12 22 Q 65 2 118 22 Z", BUTTER, stroke=outline(BUTTER), width=2)
    return s


def heat_lamp(lit):
    s = Svg(220, 260, pivot=(0.5, 1.0))
    s.line("M 110 0 V 90", INK, 3)
    if lit:
        s.path("M 70 130 L 0 260 H 220 L 150 130 Z", "#FFB84D", opacity=0.28)
        s.circle(110, 130, 44, TANGERINE, opacity=0.35)
    s.shape("M 60 136 Q 64 92 110 90 Q 156 92 160 136 Z", TOMATO, (74, 98))
    s.ellipse(110, 136, 36, 10, "#FFE49A" if lit else STONE, stroke=outline(TOMATO), width=2.5)
    return s


def corn_sack():
    s = Svg(170, 190, pivot=FEET)
    for x in (55, 85, 115):
        s.circle(x, 48, 12, BUTTER, stroke=outline(BUTTER), width=2.5)
    s.shape(smooth([(20, 184), (10, 110), (30, 50), (140, 50), (160, 110), (150, 184)]), "#E6D3AE", (34, 60),
            hl=smooth([(30, 110), (40, 70), (56, 64), (44, 110)]),
            details=lambda s: [s.line("M 30 60 Q 85 74 140 60", outline("#E6D3AE"), 4),
                               s.circle(85, 120, 26, mix(BUTTER, "#FFFFFF", 0.3)), s.circle(85, 120, 12, TANGERINE)])
    return s


# --- outside ----------------------------------------------------------------------------------

def outdoor_background():
    W, H = 1440, 800
    horizon = 470
    s = Svg(W, H)
    L.sky(s, W, horizon)
    L.sun(s, 1150, 130, 46)
    for x, y, k in ((250, 120, 0.9), (700, 80, 0.8), (1300, 200, 0.8)):
        L.cloud(s, x, y, k)
    L.hills(s, W, horizon + 10, [(370, "#B6E0A6", 28, 43), (420, "#93CF85", 22, 48)])
    L.far_barn(s, 980, 436, 0.8)
    L.windmill(s, 760, 430, 0.6)
    s.path(f"M 0 {horizon - 6} H {W} V {H} H 0 Z", "#8CCB6E")
    # The shed: walls of berry boards, a cream trim, a little window, its door hole and the ramp.
    x0 = 120
    s.shape(f"M {x0} 540 V 260 H {x0 + 420} V 540 Z", SHED, (x0 + 10, 270), shrink=0.99,
            details=lambda s: [s.line(f"M {x} 262 V 538", shadow(SHED), 3) for x in range(x0 + 30, x0 + 420, 30)])
    s.shape(f"M {x0 - 30} 270 L {x0 + 210} 140 L {x0 + 450} 270 Q {x0 + 456} 284 {x0 + 440} 286 L {x0 + 210} 166 "
            f"L {x0 - 20} 286 Q {x0 - 36} 284 {x0 - 30} 270 Z", CREAM, (x0, 200), line_colour=outline("#E8D5B0"))
    s.shape(f"M {x0 - 10} 274 L {x0 + 210} 160 L {x0 + 430} 274 Z", "#E8604F", (x0 + 60, 220), shrink=0.98)
    s.box(x0 + 40, 320, 100, 80, 12, CREAM, hl=False)
    s.path(rounded_rect(x0 + 50, 330, 80, 60, 8), "#BFE6F8")
    s.path(rounded_rect(x0 + 230, 360, 130, 170, 10), "#5A4A55")
    s.shape(f"M {x0 + 250} 530 L {x0 + 470} 620 H {x0 + 520} L {x0 + 330} 530 Z", WOOD, (x0 + 270, 540),
            details=lambda s: [s.line(f"M {x0 + 280 + k * 40} {540 + k * 16} h 40", outline(WOOD), 3) for k in range(5)])
    # The run: grass, a wire fence along the back with posts.
    s.path(f"M 0 540 H {W} V {H} H 0 Z", "#86C96C")
    s.path(f"M 0 540 H {W}", "none", outline("#86C96C"), 3)
    for x in range(560, W + 40, 120):
        s.box(x - 10, 420, 20, 130, 8, WOOD, hl=False)
    for y in range(430, 540, 18):
        s.line(f"M 560 {y} H {W}", "#C9D6DB", 1.5)
    for x in range(560, W, 18):
        s.line(f"M {x} 430 V 540", "#C9D6DB", 1.5)
    s.box(550, 414, W - 540, 14, 6, WOOD, hl=False)
    L.grass_tufts(s, W, 560, 792, "#6DB85C", 70, 55)
    L.flowers(s, W, 560, 790, 30, 56, (WHITE, BUTTER, BERRY))
    return s


def shed_door(open_):
    s = Svg(170 if open_ else 140, 180, pivot=(0.5, 0.0))
    if open_:
        s.shape(rounded_rect(0, 6, 30, 170, 8), TOMATO, (4, 10))
        s.circle(140, 140, 1, TOMATO, opacity=0)
    else:
        s.shape(rounded_rect(4, 6, 132, 170, 10), TOMATO, (8, 10), hl=rounded_rect(14, 14, 8, 120, 4),
                details=lambda s: [s.line("M 14 20 L 126 166 M 126 20 L 14 166", CREAM, 7)])
        s.circle(116, 96, 6, BUTTER, stroke=outline(BUTTER), width=2)
    return s


def feeder():
    s = Svg(240, 90, pivot=FEET)
    s.shape("M 8 20 H 232 L 218 84 H 22 Z", SEA, (16, 24), hl=rounded_rect(26, 26, 120, 6, 3),
            details=lambda s: s.line("M 14 50 H 226", outline(SEA), 2.5))
    s.path("M 14 22 Q 60 10 120 18 Q 180 10 226 22 V 30 H 14 Z", BUTTER, stroke=outline(BUTTER), width=2)
    return s


def water_dish():
    s = Svg(160, 56, pivot=FEET)
    s.shape("M 6 16 H 154 Q 150 52 126 52 H 34 Q 10 52 6 16 Z", STONE, (14, 20), hl=rounded_rect(20, 22, 60, 6, 3))
    s.ellipse(80, 17, 70, 9, mix(SKY, SEA, 0.3), stroke=outline(STONE), width=2.5)
    return s


def worm():
    s = Svg(80, 40, pivot=FEET)
    s.stick("M 8 30 Q 20 6 34 26 Q 48 40 60 18 Q 66 8 72 14", "#F28CA5", 10)
    s.circle(72, 14, 2.5, INK)
    return s


SPRITES = {
    "HenShedIndoor/Background": indoor_background,
    "HenShedIndoor/NestBoxes": nest_boxes,
    "HenShedIndoor/StrawNest": straw_nest,
    "HenShedIndoor/Egg": egg("#FFFAF0"),
    "HenShedIndoor/BrownEgg": egg("#F2D2B0"),
    "HenShedIndoor/BigEgg": big_egg,
    "HenShedIndoor/EggBasket": egg_basket,
    "HenShedIndoor/FeedBowl": feed_bowl,
    "HenShedIndoor/HeatLamp": lambda: heat_lamp(False),
    "HenShedIndoor/HeatLampLit": lambda: heat_lamp(True),
    "HenShedIndoor/CornSack": corn_sack,
    "HenShedOutdoorScene/Background": outdoor_background,
    "HenShedOutdoorScene/ShedDoorClosed": lambda: shed_door(False),
    "HenShedOutdoorScene/ShedDoorOpen": lambda: shed_door(True),
    "HenShedOutdoorScene/Feeder": feeder,
    "HenShedOutdoorScene/WaterDish": water_dish,
    "HenShedOutdoorScene/Worm": worm,
}
