"""The cow barn: a big red barn with doors that open on the hay inside, a paddock, a tree with a
tyre swing, a water pump and a trough. Warm accent tomato (the barn), cool accent grass."""

import landscape as L
from svgkit import (BARK, BERRY, BUTTER, CREAM, GRASS, INK, LEAF, SEA, SKY, STONE, TANGERINE, TOMATO, WHITE, WOOD,
                    Svg, ellipse_path, highlight, mix, outline, rounded_rect, shadow, smooth, fmt)

W, H = 1600, 800
HORIZON = 470
FEET = (0.5, 0.04)
BARN = "#E0604F"
HAY = "#F2C14E"

# The barn's door opening, in background pixels (the door pictures are drawn to cover it).
DOOR_X, DOOR_Y, DOOR_W, DOOR_H = 360, 300, 300, 230


def barn(s, x0):
    # Body with boards, the roof with its loft door, and the dark opening with hay inside.
    w, top = 560, 200
    s.shape(f"M {x0} 530 V {top} L {x0 + w / 2} 70 L {x0 + w} {top} V 530 Z", BARN, (x0 + 10, top), shrink=0.99,
            details=lambda s: [s.line(f"M {x} {top - 40 if x0 + 60 < x < x0 + w - 60 else top} V 530", shadow(BARN), 3)
                               for x in range(x0 + 40, x0 + w, 40)])
    s.shape(f"M {x0 - 30} {top + 10} L {x0 + w / 2} 52 L {x0 + w + 30} {top + 10} Q {x0 + w + 36} {top + 24} "
            f"{x0 + w + 20} {top + 26} L {x0 + w / 2} 80 L {x0 - 20} {top + 26} Q {x0 - 36} {top + 24} {x0 - 30} {top + 10} Z",
            CREAM, (x0, top), line_colour=outline("#E8D5B0"))
    s.box(x0 + w / 2 - 50, 120, 100, 80, 8, CREAM, hl=False)
    s.path(rounded_rect(x0 + w / 2 - 40, 128, 80, 64, 6), "#6B4A36")
    s.line(f"M {x0 + w / 2 - 40} 128 L {x0 + w / 2 + 40} 192 M {x0 + w / 2 + 40} 128 L {x0 + w / 2 - 40} 192",
           CREAM, 6)
    # The opening: dark inside, hay stacked at the back, a lit beam of dust.
    s.path(rounded_rect(DOOR_X - 10, DOOR_Y - 10, DOOR_W + 20, DOOR_H + 10, 10), CREAM)
    s.path(rounded_rect(DOOR_X, DOOR_Y, DOOR_W, DOOR_H, 6), "#6B4A36")
    for bx, by in ((DOOR_X + 20, 440), (DOOR_X + 150, 440), (DOOR_X + 80, 370)):
        s.box(bx, by, 130, 70, 14, HAY, hl=False,
              details=lambda s, bx=bx, by=by: s.line(f"M {bx + 10} {by + 24} H {bx + 120} M {bx + 10} {by + 46} "
                                                     f"H {bx + 120}", outline(HAY), 3))
    s.path(f"M {DOOR_X + 40} {DOOR_Y} L {DOOR_X + 120} {DOOR_Y} L {DOOR_X + 200} {DOOR_Y + DOOR_H} "
           f"L {DOOR_X + 90} {DOOR_Y + DOOR_H} Z", "#FFF4DC", opacity=0.12)


def big_tree(s, x, y):
    s.shape(f"M {x - 30} {y} Q {x - 20} {y - 120} {x - 26} {y - 220} L {x + 26} {y - 220} Q {x + 24} {y - 120} "
            f"{x + 40} {y} Z", BARK, (x - 20, y - 210), shrink=0.97)
    # The branch the swing hangs from, reaching left.
    s.stick(f"M {x - 10} {y - 200} Q {x - 100} {y - 236} {x - 190} {y - 232}", BARK, 22)
    for cx, cy, r, c in ((x - 120, y - 300, 80, GRASS), (x + 40, y - 330, 100, GRASS), (x - 30, y - 400, 90, "#5DB864"),
                         (x + 110, y - 260, 64, "#5DB864")):
        s.blob(cx, cy, r, r * 0.85, c, hl=False)
    for cx, cy, r in ((x - 60, y - 420, 36), (x + 60, y - 360, 30)):
        s.circle(cx, cy, r, "#7CCB70")


def background():
    s = Svg(W, H)
    L.sky(s, W, HORIZON)
    L.sun(s, 980, 110, 46)
    for x, y, k in ((200, 110, 0.9), (760, 70, 0.8), (1260, 140, 1.0)):
        L.cloud(s, x, y, k)
    L.hills(s, W, HORIZON + 10, [(380, "#B6E0A6", 28, 23), (425, "#93CF85", 22, 28)])
    L.windmill(s, 880, 430, 0.7)
    s.path(f"M 0 {HORIZON - 6} H {W} V {H} H 0 Z", "#8CCB6E")
    L.fence(s, -10, W + 10, HORIZON + 40, 60)
    barn(s, 230)
    big_tree(s, 1340, 560)
    # The yard: a trodden patch before the barn, grass around.
    s.path(f"M 0 530 H {W} V {H} H 0 Z", "#86C96C")
    s.path(f"M 0 530 H {W}", "none", outline("#86C96C"), 3)
    s.path(smooth([(260, 540), (700, 536), (860, 620), (780, 780), (200, 790), (120, 640)]), "#D9B98A")
    L.grass_tufts(s, W, 548, 792, "#6DB85C", 80, 35)
    L.flowers(s, W, 560, 790, 26, 36, (WHITE, BUTTER))
    return s


def barn_doors(open_):
    s = Svg(DOOR_W + 160 if open_ else DOOR_W + 20, DOOR_H + 14, pivot=(0.5, 0.0))
    w = s.width

    def leaf(x, width):
        s.shape(rounded_rect(x, 4, width, DOOR_H + 6, 8), BARN, (x + 6, 8), shrink=0.97,
                details=lambda s: [s.line(f"M {x + 6} 10 L {x + width - 6} {DOOR_H + 2} M {x + width - 6} 10 "
                                          f"L {x + 6} {DOOR_H + 2}", CREAM, 8),
                                   s.path(rounded_rect(x + 4, 6, width - 8, 12, 4), CREAM),
                                   s.path(rounded_rect(x + 4, DOOR_H - 6, width - 8, 12, 4), CREAM)])
    if open_:
        leaf(0, 70)
        leaf(w - 70, 70)
    else:
        leaf(10, DOOR_W / 2)
        leaf(10 + DOOR_W / 2, DOOR_W / 2)
        s.circle(w / 2 - 14, DOOR_H / 2 + 20, 7, BUTTER, stroke=outline(BUTTER), width=2)
        s.circle(w / 2 + 14, DOOR_H / 2 + 20, 7, BUTTER, stroke=outline(BUTTER), width=2)
    return s


def tyre():
    # A rope from the branch and the tyre; the pivot is at the rope's top so it swings from there.
    s = Svg(140, 300, pivot=(0.5, 1.0))
    s.line("M 70 0 V 190", "#B0834F", 8)
    s.line("M 70 0 V 190", "#D9B98A", 4)
    s.blob(70, 240, 58, 54, "#4A3B4F", details=lambda s: [
        s.path(ellipse_path(70, 240, 30, 27), "#86C96C"),
        s.line("M 30 210 Q 40 200 54 196 M 104 206 Q 114 218 118 232", "#6B5A70", 4)])
    s.path(ellipse_path(70, 240, 30, 27), "none", "#2F2533", 3)
    return s


def trough():
    s = Svg(260, 110, pivot=FEET)
    for x in (30, 230):
        s.stick(f"M {x} 70 L {x - 10} 104 M {x} 70 L {x + 10} 104", BARK, 8)
    s.shape("M 6 20 H 254 L 236 80 Q 232 88 222 88 H 38 Q 28 88 24 80 Z", WOOD, (14, 24),
            hl=rounded_rect(24, 26, 150, 7, 3.5), details=lambda s: s.line("M 16 50 H 244", outline(WOOD), 3))
    s.path("M 14 24 H 246 L 242 36 H 18 Z", mix(SEA, SKY, 0.4))
    return s


def hay_stack():
    s = Svg(280, 230, pivot=FEET)
    s.shape(smooth([(20, 224), (10, 120), (60, 40), (140, 10), (220, 40), (270, 120), (260, 224)]), HAY, (60, 50),
            hl=smooth([(50, 110), (80, 60), (120, 40), (80, 90)]),
            details=lambda s: [s.line(f"M {x} {y} q 10 -16 22 -4", outline(HAY), 3)
                               for x, y in ((60, 150), (120, 100), (180, 160), (200, 90), (100, 190), (160, 60))])
    return s


def hay_bundle():
    s = Svg(120, 80, pivot=FEET)
    s.shape(smooth([(10, 70), (6, 30), (30, 10), (90, 10), (114, 30), (110, 70)]), HAY, (20, 16),
            hl=rounded_rect(24, 16, 50, 6, 3),
            details=lambda s: s.line("M 20 30 L 30 60 M 50 20 L 56 64 M 80 22 L 76 62", outline(HAY), 2.5))
    s.path(rounded_rect(52, 8, 14, 68, 4), TOMATO)
    return s


def milk_bucket():
    s = Svg(110, 110, pivot=FEET)
    s.line("M 16 40 Q 55 -10 94 40", STONE, 5)
    s.shape("M 10 36 H 100 L 90 100 Q 88 106 80 106 H 30 Q 22 106 20 100 Z", STONE, (18, 40),
            hl=rounded_rect(22, 44, 10, 50, 5), details=lambda s: s.line("M 14 60 H 96", outline(STONE), 2.5))
    s.ellipse(55, 38, 44, 9, WHITE, stroke=outline(STONE), width=3)
    return s


def milk_bottle():
    s = Svg(56, 110, pivot=FEET)
    s.shape("M 18 6 H 38 V 30 Q 50 40 50 56 V 96 Q 50 106 40 106 H 16 Q 6 106 6 96 V 56 Q 6 40 18 30 Z", WHITE,
            (12, 12), line_colour="#BFD0DA", hl=rounded_rect(12, 50, 7, 40, 3.5),
            details=lambda s: s.path(rounded_rect(6, 62, 44, 22, 4), mix(SKY, WHITE, 0.4)))
    s.path(rounded_rect(14, 0, 28, 12, 4), SEA)
    return s


def bell():
    s = Svg(80, 90, pivot=FEET)
    s.line("M 30 10 Q 40 -6 50 10", BARK, 5)
    s.shape("M 16 76 Q 20 30 30 14 H 50 Q 60 30 64 76 Z", BUTTER, (24, 18), hl="M 28 24 Q 24 44 24 66 L 30 66 Q 30 44 34 24 Z")
    s.circle(40, 80, 8, TANGERINE, stroke=outline(TANGERINE), width=2.5)
    s.path(rounded_rect(10, 70, 60, 10, 5), mix(BUTTER, TANGERINE, 0.3))
    return s


def pump():
    s = Svg(130, 180, pivot=FEET)
    s.box(34, 40, 44, 132, 12, "#3E9A5A")
    s.stick("M 56 44 L 112 20", "#3E9A5A", 10)
    s.circle(112, 20, 8, BUTTER, stroke=outline(BUTTER), width=2.5)
    s.stick("M 34 80 L 6 86", "#3E9A5A", 10)
    s.box(22, 164, 70, 14, 6, STONE, hl=False)
    return s


def heart():
    s = Svg(40, 36)
    s.shape("M 20 34 Q 2 20 4 10 Q 6 2 14 2 Q 20 2 20 10 Q 20 2 26 2 Q 34 2 36 10 Q 38 20 20 34 Z", BERRY, (10, 6),
            line=2, hl="M 8 10 Q 10 5 14 5 Q 10 8 10 13 Z")
    return s


SPRITES = {
    "CowBarnScene/Background": background,
    "CowBarnScene/BarnDoorsClosed": lambda: barn_doors(False),
    "CowBarnScene/BarnDoorsOpen": lambda: barn_doors(True),
    "CowBarnScene/Tyre": tyre,
    "CowBarnScene/Trough": trough,
    "CowBarnScene/HayStack": hay_stack,
    "CowBarnScene/HayBundle": hay_bundle,
    "CowBarnScene/MilkBucket": milk_bucket,
    "CowBarnScene/MilkBottle": milk_bottle,
    "CowBarnScene/Bell": bell,
    "CowBarnScene/Pump": pump,
    "Farm/Heart": heart,
}
