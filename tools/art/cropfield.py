"""The crop field: rows of soil under a wide sky, with the farm far off on the hills.
Warm accent tangerine (carrots, pumpkins), cool accent leaf green."""

import random

import landscape as L
from svgkit import (BARK, BERRY, BUTTER, CREAM, GRASS, INK, LEAF, SEA, SKY, STONE, TANGERINE, TOMATO, WHITE, WOOD,
                    Svg, ellipse_path, highlight, mix, outline, poly, rounded_rect, shadow, smooth, fmt)

W, H = 1440, 800
HORIZON = 470
SOIL = "#B9794A"
SOIL_DARK = "#9C6038"

FEET = (0.5, 0.04)


def background():
    s = Svg(W, H)
    L.sky(s, W, HORIZON)
    L.sun(s, 720, 150)
    for x, y, k in ((360, 150, 1.0), (1010, 110, 0.8), (1290, 190, 1.1)):
        L.cloud(s, x, y, k)
    L.hills(s, W, HORIZON + 10, [(360, "#B6E0A6", 30, 3), (410, "#93CF85", 24, 8)])
    L.windmill(s, 300, 420, 0.9)
    L.far_barn(s, 1110, 430, 1.0)
    for x in (980, 1020, 1200, 1240):
        L.round_tree(s, x, 436, 16, "#5FB25F")
    # Meadow behind the field, and the fence along it.
    s.path(f"M 0 {HORIZON - 6} H {W} V {H} H 0 Z", "#8CCB6E")
    L.fence(s, -10, W + 10, HORIZON + 24, 60)
    # The field: soil rows with furrows, a grassy path at the front.
    s.path(smooth([(-40, 508), (W / 2, 496), (W + 40, 508), (W + 40, 720), (-40, 720)]), SOIL)
    for i, y in enumerate((548, 608, 668)):
        s.path(f"M -20 {y + 16} Q {W / 2} {y + 6} {W + 20} {y + 16} V {y + 34} Q {W / 2} {y + 24} -20 {y + 34} Z",
               SOIL_DARK)
        s.path(f"M -20 {y - 12} Q {W / 2} {y - 22} {W + 20} {y - 12}", "none", mix(SOIL, "#FFFFFF", 0.18), 5)
    rng = random.Random(11)
    # Little sprouts along the rows (the planted ones that are not for pulling).
    for y in (540, 600, 660):
        x = 30
        while x < W - 20:
            if rng.random() < 0.55:
                k = rng.uniform(0.8, 1.2)
                s.path(f"M {fmt(x)} {y + 6} Q {fmt(x - 12 * k)} {fmt(y - 8 * k)} {fmt(x - 4 * k)} {fmt(y - 18 * k)} "
                       f"Q {fmt(x + 2)} {fmt(y - 8 * k)} {fmt(x)} {y + 6} Z", LEAF, stroke=outline(LEAF), width=2)
                s.path(f"M {fmt(x)} {y + 6} Q {fmt(x + 14 * k)} {fmt(y - 4 * k)} {fmt(x + 8 * k)} {fmt(y - 16 * k)} "
                       f"Q {fmt(x + 1)} {fmt(y - 6 * k)} {fmt(x)} {y + 6} Z", GRASS, stroke=outline(GRASS), width=2)
            x += rng.uniform(46, 70)
    s.path(smooth([(-40, 706), (W / 2, 696), (W + 40, 706), (W + 40, H + 20), (-40, H + 20)]), "#7CC466")
    s.path(smooth([(-40, 706), (W / 2, 696), (W + 40, 706)], close=False), "none", outline("#7CC466"), 3)
    L.grass_tufts(s, W, 716, 790, "#5FB25F", 70, 5)
    L.flowers(s, W, 720, 790, 40, 6)
    return s


def carrot():
    s = Svg(70, 124, pivot=(0.5, 0.3))
    s.shape(smooth([(34, 40), (20, 14), (26, 2), (36, 30)]), GRASS, (24, 10))
    s.shape(smooth([(36, 40), (36, 6), (46, 4), (42, 34)]), LEAF, (38, 8))
    s.shape(smooth([(38, 42), (52, 12), (62, 18), (44, 40)]), GRASS, (46, 16))
    root = "M 14 44 Q 34 34 58 44 Q 60 60 44 100 Q 38 120 33 118 Q 28 116 24 96 Q 12 62 14 44 Z"
    s.shape(root, TANGERINE, (22, 46), hl="M 20 50 Q 24 46 30 46 Q 24 60 26 78 Q 20 64 20 50 Z",
            details=lambda s: s.line("M 22 62 H 32 M 40 74 H 50 M 26 88 H 36", outline(TANGERINE), 2.5))
    return s


def soil_mound():
    """The lip of soil in front of a planted carrot, so it looks half in the ground."""
    s = Svg(110, 64, pivot=(0.5, 0.0))
    d = "M 4 60 Q 8 14 30 12 Q 44 2 58 10 Q 74 4 86 14 Q 106 16 106 60 Z"
    s.shape(d, SOIL, (20, 14), line_colour=outline(SOIL),
            details=lambda s: [s.circle(30, 28, 4, SOIL_DARK), s.circle(70, 24, 3, SOIL_DARK),
                               s.circle(86, 36, 3.5, SOIL_DARK), s.circle(50, 46, 3, SOIL_DARK)])
    return s


def pumpkin():
    s = Svg(112, 96, pivot=FEET)
    s.stick("M 56 20 Q 54 8 62 4", "#6B8E3A", 8)
    s.shape(smooth([(60, 16), (92, 6), (82, 22)]), LEAF, (68, 12))
    for x, rx in ((30, 26), (82, 26)):
        s.shape(ellipse_path(x, 58, rx, 34), "#FF8A2B", (x - rx * 0.5, 32))
    s.shape(ellipse_path(56, 56, 30, 38), TANGERINE, (40, 26),
            hl="M 38 40 Q 42 26 54 22 Q 46 34 46 50 Z")
    s.line("M 40 30 Q 34 58 42 88 M 72 30 Q 78 58 70 88", outline(TANGERINE), 2.5)
    return s


def cabbage():
    s = Svg(100, 86, pivot=FEET)
    s.shape(smooth([(6, 60), (10, 30), (34, 20), (30, 60), (24, 80)]), GRASS, (12, 30))
    s.shape(smooth([(94, 60), (90, 30), (66, 20), (70, 60), (76, 80)]), GRASS, (70, 26))
    s.blob(50, 50, 34, 30, LEAF, details=lambda s: [
        s.line("M 50 24 Q 40 48 50 76 M 50 40 Q 62 48 70 44 M 50 56 Q 38 60 30 56", outline(LEAF), 2.5)])
    s.shape(smooth([(20, 70), (30, 46), (50, 62), (70, 46), (80, 70), (50, 82)]), GRASS, (30, 52))
    return s


def corn():
    s = Svg(66, 126, pivot=FEET)
    s.shape(smooth([(10, 120), (4, 70), (14, 30), (30, 96)]), LEAF, (8, 44))
    s.shape(smooth([(56, 120), (62, 70), (52, 30), (36, 96)]), GRASS, (46, 44))
    s.shape(smooth([(33, 4), (50, 20), (50, 90), (33, 110), (16, 90), (16, 20)]), BUTTER, (20, 16),
            details=lambda s: [s.circle(x, y, 4.5, "#FFE9A8") for y in range(26, 96, 11) for x in (26, 34, 42)])
    s.shape(smooth([(14, 122), (10, 90), (22, 60), (32, 114)]), "#9BD47F", (14, 70))
    s.shape(smooth([(52, 122), (56, 90), (44, 60), (34, 114)]), LEAF, (40, 70))
    s.line("M 33 4 Q 28 -4 24 2 M 33 4 Q 38 -4 42 2", "#C98B55", 2.5)
    return s


def apple():
    # Drawn on a 66 x 70 grid and shown a fifth larger, so even in a feed box it fills a fingertip.
    s = Svg(80, 84, pivot=FEET)
    s.raw('<g transform="scale(1.2)">')
    s.stick("M 33 20 Q 32 10 38 4", BARK, 4)
    s.shape(smooth([(36, 14), (54, 4), (50, 18)]), LEAF, (40, 10))
    s.shape("M 33 22 C 22 12 4 16 4 38 C 4 58 20 68 33 64 C 46 68 62 58 62 38 C 62 16 44 12 33 22 Z", TOMATO,
            (14, 24), hl="M 12 34 Q 14 24 24 22 Q 18 30 16 40 Z")
    s.raw("</g>")
    return s


def apple_tree():
    s = Svg(340, 420, pivot=(0.5, 0.0))
    s.shape("M 150 420 Q 160 330 150 250 Q 130 210 100 196 L 120 188 Q 150 200 166 226 Q 176 196 206 180 L 218 192 "
            "Q 190 214 188 250 Q 180 330 198 420 Z", BARK, (154, 200), shrink=0.96,
            hl="M 158 400 Q 164 320 158 260 Q 166 320 168 400 Z")
    for cx, cy, r, c in ((100, 150, 90, GRASS), (240, 150, 90, GRASS), (170, 96, 100, "#5DB864"),
                         (90, 210, 60, "#5DB864"), (250, 214, 64, "#5DB864")):
        s.blob(cx, cy, r, r * 0.9, c, hl=False)
    for cx, cy, r in ((130, 80, 40), (220, 110, 34), (80, 160, 30)):
        s.circle(cx, cy, r, "#7CCB70")
    for x, y in ((76, 120), (150, 60), (220, 70), (270, 160), (120, 200), (200, 190), (60, 200)):
        s.circle(x, y, 11, TOMATO, stroke=outline(TOMATO), width=2.5)
        s.circle(x - 3, y - 3, 3, highlight(TOMATO))
    return s


def watering_can():
    s = Svg(140, 100, pivot=FEET)
    can = "#6EC6F0"
    s.stick("M 100 56 L 132 24", can, 10)
    s.shape(smooth([(124, 18), (140, 10), (138, 34)]), can, (128, 14))
    s.stick("M 36 32 Q 62 0 90 30", can, 8)
    s.shape(rounded_rect(24, 36, 84, 60, 16), can, (28, 40), hl=rounded_rect(34, 44, 40, 7, 3.5),
            details=lambda s: [s.path(rounded_rect(24, 64, 84, 10, 4), SEA),
                               s.circle(66, 50, 6, WHITE, opacity=0.7)])
    return s


def wheelbarrow():
    s = Svg(250, 150, pivot=FEET)
    s.stick("M 150 90 L 244 58", BARK, 9)
    s.stick("M 70 112 L 60 146 M 160 100 L 170 146", STONE, 7)
    s.shape("M 10 40 H 190 Q 198 40 194 50 L 170 110 Q 166 118 156 118 H 52 Q 42 118 38 110 L 6 50 Q 2 40 10 40 Z",
            TOMATO, (16, 46), hl=rounded_rect(24, 50, 120, 7, 3.5),
            details=lambda s: s.line("M 40 70 H 176", outline(TOMATO), 2.5))
    s.circle(100, 126, 20, "#5A4A55", stroke=INK, width=3)
    s.circle(100, 126, 7, STONE)
    return s


def crate():
    s = Svg(190, 120, pivot=FEET)
    s.box(6, 30, 178, 84, 10, WOOD, details=lambda s: [
        s.line("M 6 58 H 184 M 6 86 H 184", outline(WOOD), 3),
        s.line("M 24 34 V 110 M 166 34 V 110", outline(WOOD), 3)])
    s.box(0, 20, 190, 18, 8, mix(WOOD, "#FFFFFF", 0.15))
    return s


def scarecrow():
    s = Svg(170, 280, pivot=FEET)
    s.stick("M 85 130 L 85 278", BARK, 10)
    s.stick("M 10 118 L 160 118", BARK, 8)
    # Shirt and patched trousers, straw at the cuffs.
    for x in (8, 162):
        s.path(smooth([(x - 8, 112), (x + 8, 108), (x + 4, 136), (x - 6, 136)]), BUTTER, stroke=outline(BUTTER),
               width=2.5)
    s.shape(smooth([(40, 104), (130, 104), (136, 134), (122, 190), (48, 190), (34, 134)]), "#5FA8E0", (46, 108),
            details=lambda s: [s.path(rounded_rect(92, 140, 22, 22, 5), TOMATO), s.line("M 85 110 V 186", "#3F84C0", 3)])
    s.shape(smooth([(20, 106), (50, 100), (52, 130), (18, 130)]), "#5FA8E0", (24, 106))
    s.shape(smooth([(120, 100), (150, 106), (152, 130), (118, 130)]), "#5FA8E0", (122, 104))
    s.shape(smooth([(52, 184), (118, 184), (116, 222), (54, 222)]), BARK, (58, 186))
    s.blob(85, 72, 36, 34, "#F2D2A9")
    s.circle(72, 68, 5, INK)
    s.circle(98, 68, 5, INK)
    s.path("M 72 84 Q 85 96 98 84", "none", outline("#F2D2A9"), 3)
    s.ellipse(64, 80, 6, 4, BERRY, opacity=0.35)
    s.ellipse(106, 80, 6, 4, BERRY, opacity=0.35)
    s.shape("M 30 48 Q 40 38 60 36 Q 66 6 85 4 Q 104 6 110 36 Q 130 38 140 48 Q 110 56 85 54 Q 60 56 30 48 Z",
            TANGERINE, (40, 20), hl="M 70 30 Q 74 14 84 10 Q 78 20 78 32 Z",
            details=lambda s: s.path("M 62 38 Q 85 44 108 38 L 108 30 Q 85 36 62 30 Z", TOMATO))
    return s


def sprinkler():
    s = Svg(70, 96, pivot=FEET)
    s.stick("M 35 40 L 35 94", STONE, 8)
    s.shape(rounded_rect(14, 20, 42, 26, 10), SEA, (18, 22), hl=rounded_rect(20, 24, 20, 5, 2.5))
    s.stick("M 35 20 L 35 6", SEA, 6)
    s.circle(35, 6, 6, BUTTER, stroke=outline(BUTTER), width=2.5)
    return s


def water_drop():
    s = Svg(22, 28)
    s.shape("M 11 2 Q 20 14 20 19 Q 20 26 11 26 Q 2 26 2 19 Q 2 14 11 2 Z", SKY, (6, 10), line=2,
            hl="M 6 18 Q 6 14 9 11 Q 8 16 9 20 Z")
    return s


SPRITES = {
    "CropFieldScene/Background": background,
    "CropFieldScene/Carrot": carrot,
    "CropFieldScene/SoilMound": soil_mound,
    "CropFieldScene/Pumpkin": pumpkin,
    "CropFieldScene/Cabbage": cabbage,
    "CropFieldScene/Corn": corn,
    "CropFieldScene/Apple": apple,
    "CropFieldScene/AppleTree": apple_tree,
    "CropFieldScene/WateringCan": watering_can,
    "CropFieldScene/Wheelbarrow": wheelbarrow,
    "CropFieldScene/Crate": crate,
    "CropFieldScene/Scarecrow": scarecrow,
    "CropFieldScene/Sprinkler": sprinkler,
    "CropFieldScene/WaterDrop": water_drop,
}
