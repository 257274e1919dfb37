"""Signposts between the farm scenes and the gate onto the farm: each shows a little picture of
where it leads, so a child who cannot read finds the way."""

import math

from svgkit import (BARK, BERRY, BUTTER, CREAM, GRASS, INK, LEAF, SEA, SKY, STONE, TANGERINE, TOMATO, WHITE, WOOD,
                    Svg, ellipse_path, highlight, mix, outline, rounded_rect, shadow, smooth, fmt)


def icon_carrot(s, cx, cy):
    s.shape(smooth([(cx - 4, cy - 22), (cx - 14, cy - 40), (cx - 2, cy - 36)]), GRASS, (cx - 10, cy - 36), line=2.5)
    s.shape(smooth([(cx + 2, cy - 22), (cx + 12, cy - 40), (cx + 6, cy - 26)]), LEAF, (cx + 4, cy - 36), line=2.5)
    s.shape(f"M {cx - 16} {cy - 22} Q {cx} {cy - 30} {cx + 16} {cy - 22} Q {cx + 10} {cy + 6} {cx} {cy + 34} "
            f"Q {cx - 10} {cy + 6} {cx - 16} {cy - 22} Z", TANGERINE, (cx - 10, cy - 20), line=2.5)


def icon_house(s, cx, cy):
    s.shape(f"M {cx - 26} {cy + 30} V {cy - 4} H {cx + 26} V {cy + 30} Z", "#FFF1D6", (cx - 22, cy), line=2.5,
            line_colour=outline("#F2D7B0"))
    s.shape(f"M {cx - 34} {cy - 2} L {cx} {cy - 34} L {cx + 34} {cy - 2} Z", "#E8604F", (cx - 20, cy - 20), line=2.5)
    s.path(rounded_rect(cx - 8, cy + 8, 16, 22, 3), mix(BERRY, TOMATO, 0.3))


def icon_cow(s, cx, cy):
    s.shape(smooth([(cx - 34, cy - 16), (cx - 18, cy - 20), (cx - 20, cy - 4), (cx - 34, cy - 4)]), WHITE,
            (cx - 30, cy - 16), line=2.5, line_colour="#C9BAC4")
    s.shape(smooth([(cx + 34, cy - 16), (cx + 18, cy - 20), (cx + 20, cy - 4), (cx + 34, cy - 4)]), WHITE,
            (cx + 22, cy - 16), line=2.5, line_colour="#C9BAC4")
    s.shape(ellipse_path(cx, cy - 4, 22, 24), WHITE, (cx - 12, cy - 20), line=2.5, line_colour="#C9BAC4")
    s.path(ellipse_path(cx + 8, cy - 14, 9, 8), "#5A4A55")
    s.shape(ellipse_path(cx, cy + 16, 20, 12), "#F7B6C2", (cx - 12, cy + 8), line=2.5)
    s.circle(cx - 8, cy - 6, 3.5, INK)
    s.circle(cx + 8, cy - 6, 3.5, INK)


def icon_horseshoe(s, cx, cy):
    d = (f"M {cx - 26} {cy + 30} L {cx - 30} {cy} Q {cx - 30} {cy - 32} {cx} {cy - 32} Q {cx + 30} {cy - 32} "
         f"{cx + 30} {cy} L {cx + 26} {cy + 30} H {cx + 14} L {cx + 16} {cy} Q {cx + 16} {cy - 18} {cx} {cy - 18} "
         f"Q {cx - 16} {cy - 18} {cx - 16} {cy} L {cx - 14} {cy + 30} Z")
    s.shape(d, STONE, (cx - 24, cy - 26), line=2.5)
    for a in (-60, -20, 20, 60):
        t = math.radians(a - 90)
        s.circle(cx + math.cos(t) * 23, cy + math.sin(t) * 23 + 4, 2.5, INK)


def icon_nest(s, cx, cy):
    s.shape(ellipse_path(cx - 4, cy - 4, 14, 18), "#FFFAF0", (cx - 12, cy - 18), line=2.5,
            line_colour=outline("#F2D7B0"))
    s.shape(ellipse_path(cx + 14, cy, 12, 15), "#F5E0C8", (cx + 6, cy - 12), line=2.5, line_colour=outline("#E8C9A0"))
    s.shape(f"M {cx - 32} {cy + 6} Q {cx} {cy + 18} {cx + 32} {cy + 6} Q {cx + 30} {cy + 32} {cx} {cy + 32} "
            f"Q {cx - 30} {cy + 32} {cx - 32} {cy + 6} Z", BUTTER, (cx - 26, cy + 10), line=2.5)
    s.line(f"M {cx - 24} {cy + 16} L {cx - 10} {cy + 26} M {cx + 2} {cy + 16} L {cx + 16} {cy + 26}",
           outline(BUTTER), 2)


def icon_hen(s, cx, cy):
    s.shape(smooth([(cx - 20, cy - 26), (cx - 4, cy - 22), (cx, cy - 6), (cx + 26, cy - 8), (cx + 32, cy + 14),
                    (cx + 10, cy + 28), (cx - 20, cy + 24), (cx - 30, cy)]), CREAM, (cx - 20, cy - 16), line=2.5,
            line_colour=outline("#F2D7B0"))
    s.shape(smooth([(cx - 22, cy - 26), (cx - 20, cy - 38), (cx - 12, cy - 30), (cx - 6, cy - 38), (cx - 4, cy - 24)]),
            TOMATO, (cx - 18, cy - 34), line=2)
    s.path(f"M {cx - 30} {cy - 14} L {cx - 40} {cy - 10} L {cx - 30} {cy - 6} Z", BUTTER)
    s.circle(cx - 18, cy - 14, 3, INK)
    s.line(f"M {cx - 44} {cy + 34} H {cx + 44} M {cx - 36} {cy + 34} V {cy + 4} M {cx + 38} {cy + 34} V {cy + 4}",
           WOOD, 4)


ICONS = {"CropField": icon_carrot, "FarmHouse": icon_house, "CowBarn": icon_cow, "HorseStable": icon_horseshoe,
         "HenShedIndoor": icon_nest, "HenShedOutdoor": icon_hen}


def sign(place):
    def draw():
        s = Svg(200, 230, pivot=(0.4, 0.02))
        s.stick("M 80 110 L 80 226", BARK, 14)
        board = "M 10 30 Q 10 14 26 14 H 150 L 190 70 L 150 126 H 26 Q 10 126 10 110 Z"
        s.shape(board, WOOD, (20, 20), hl=rounded_rect(24, 22, 100, 7, 3.5),
                details=lambda s: s.line("M 14 70 H 176", outline(WOOD), 2))
        s.circle(84, 70, 44, CREAM, stroke=outline("#E8D5B0"), width=3)
        ICONS[place](s, 84, 72)
        return s
    return draw


def gate():
    s = Svg(300, 260, pivot=(0.5, 0.02))
    for x in (24, 276):
        s.box(x - 14, 40, 28, 214, 10, BARK)
        s.blob(x, 38, 18, 14, BARK, hl=False)
    # A five-bar gate with its brace.
    for y in (96, 132, 168, 204):
        s.box(36, y, 228, 16, 7, WOOD, hl=False)
    s.stick("M 46 212 L 252 100", WOOD, 12)
    s.box(36, 80, 16, 150, 6, WOOD, hl=False)
    s.box(248, 80, 16, 150, 6, WOOD, hl=False)
    # The farm beyond: a barn and a sun on the round board over the gate.
    s.circle(150, 52, 50, CREAM, stroke=outline("#E8D5B0"), width=3)
    s.circle(178, 28, 10, BUTTER)
    s.shape("M 116 84 V 52 L 150 28 L 184 52 V 84 Z", "#E0604F", (124, 44), line=2.5)
    s.path(rounded_rect(138, 60, 24, 24, 3), "#F4E3D0")
    s.line("M 138 60 L 162 84 M 162 60 L 138 84", "#E0604F", 3)
    s.path("M 104 88 Q 150 78 196 88", "none", GRASS, 6)
    return s


SPRITES = {f"Farm/Sign{place}": sign(place) for place in ICONS}
SPRITES["Farm/Gate"] = gate
