"""The room selection's art: the farmhouse opened like a doll's house, with a frame for each of
the five rooms, the rooms' pictures that sit in those frames as buttons (each in its room's own
warm and cool colours, so a child knows the room before going in), the "being built" badge of
a room still to come, and the bar that fills once a room is chosen.

The backdrop is drawn at the logical screen's size (1360 x 768) at 128 pixels a unit, like the
menu's, and the cards' places below are the scene's button rectangles (screen pixels, y down)."""

import math

from landscape import cloud, flowers, grass_tufts, hills, round_tree, sky, sun
from svgkit import (BARK, BERRY, BUTTER, CREAM, GRASS, INK, LEAF, LILAC, SEA, SKY, STONE, TANGERINE, TOMATO, WHITE,
                    WOOD, Svg, ellipse_path, fmt, highlight, mix, outline, rounded_rect, shadow, smooth)

W, H = 1360, 768
CARD_W, CARD_H = 300, 180
# The five rooms' frames in the house, by room number (bedroom, washroom, kitchen, office, play room).
CARDS = {
    0: (220, 206),
    1: (530, 206),
    2: (220, 446),
    3: (840, 206),
    4: (840, 446),
}
WALL_X0, WALL_X1 = 186, 1174
WALL_TOP, FLOOR_Y, WALL_BASE = 190, 410, 650
PLASTER = "#FFF1D6"


def house(s):
    s.ellipse(680, WALL_BASE + 8, 540, 26, "#5FB35A", opacity=0.55)
    # Chimney, roof, walls.
    s.box(900, 44, 60, 110, 6, "#D9756A", hl=False)
    s.box(892, 32, 76, 20, 8, STONE)
    s.box(WALL_X0, WALL_TOP, WALL_X1 - WALL_X0, WALL_BASE - WALL_TOP, 12, PLASTER, hl=False)
    s.path(rounded_rect(WALL_X0, WALL_TOP, WALL_X1 - WALL_X0, WALL_BASE - WALL_TOP, 12), "none", outline("#F2D7B0"), 3)
    roof = (f"M 140 214 Q 132 200 148 192 L 664 34 Q 680 28 696 34 L 1212 192 Q 1228 200 1220 214 Z")

    def tiles(s):
        for k in range(1, 5):
            y = 34 + (200 - 34) * k / 5
            half = 40 + (540 - 40) * k / 5
            n = max(3, int(2 * half / 60))
            d = f"M {fmt(680 - half)} {fmt(y)}"
            for i in range(n):
                a = 680 - half + 2 * half * i / n
                b = 680 - half + 2 * half * (i + 1) / n
                d += f" Q {fmt((a + b) / 2)} {fmt(y + 18)} {fmt(b)} {fmt(y)}"
            s.line(d, shadow(TOMATO), 4)

    s.shape(roof, TOMATO, (620, 80), shrink=0.98, details=tiles, hl="M 660 52 L 190 196 Q 220 198 664 66 Z")
    # The attic window in the gable.
    s.circle(680, 128, 36, CREAM, stroke=outline(CREAM), width=3)
    s.circle(680, 128, 26, "#BFE6F8")
    s.line("M 680 102 V 154 M 654 128 H 706", outline(CREAM), 5)
    # The floor between the storeys, and the foot of the house.
    s.box(WALL_X0 - 10, FLOOR_Y, WALL_X1 - WALL_X0 + 20, 22, 8, WOOD)
    s.box(WALL_X0 - 14, WALL_BASE - 16, WALL_X1 - WALL_X0 + 28, 26, 10, "#D9C3A0")
    # Each room's frame: a deep wooden surround the room's picture sits in.
    for x, y in CARDS.values():
        s.path(rounded_rect(x - 12, y - 12, CARD_W + 24, CARD_H + 24, 26), shadow(WOOD))
        s.box(x - 14, y - 14, CARD_W + 28, CARD_H + 28, 26, WOOD, hl=True)
        s.path(rounded_rect(x - 2, y - 2, CARD_W + 4, CARD_H + 4, 18), "#8A5A3B")
    hall(s)


def hall(s):
    """The hall between the kitchen and the play room: the front door, steps and two lamps."""
    x0, x1 = 540, 820
    s.path(f"M {x0} 432 H {x1} V {WALL_BASE - 16} H {x0} Z", "#F7E4C0")
    # Stairs going up on the left of the hall.
    for i in range(5):
        sx, sy = x0 + 4 + i * 22, WALL_BASE - 16 - (i + 1) * 36
        s.box(sx, sy, 90 - i * 6, 36, 6, WOOD, hl=False)
    s.stick(f"M {x0 + 10} {WALL_BASE - 70} L {x0 + 120} {WALL_BASE - 196}", BARK, 7)
    # The front door, arched, with a round window and a knob.
    dx, dw = 660, 120
    door = f"M {dx} {WALL_BASE - 16} V 500 A 60 60 0 0 1 {dx + dw} 500 V {WALL_BASE - 16} Z"
    s.shape(f"M {dx - 12} {WALL_BASE - 16} V 498 A 72 72 0 0 1 {dx + dw + 12} 498 V {WALL_BASE - 16} Z", CREAM,
            (dx, 470), line_colour=outline("#E8C98F"))
    s.shape(door, SEA, (dx + 10, 480), hl=f"M {dx + 12} 510 A 48 48 0 0 1 {dx + 40} 462 Q {dx + 22} 486 {dx + 22} 512 Z")
    s.circle(dx + dw / 2, 500, 20, "#BFE6F8", stroke=outline(SEA), width=3)
    s.circle(dx + dw - 22, 580, 8, BUTTER, stroke=outline(BUTTER))
    # Lamps beside the door.
    for lx in (dx - 34, dx + dw + 34):
        s.stick(f"M {lx} 490 V 470", BARK, 4)
        s.blob(lx, 498, 12, 16, BUTTER)
    s.box(dx - 20, WALL_BASE - 22, dw + 40, 12, 6, BERRY, hl=False)


def backdrop():
    s = Svg(W, H)
    s.raw('<rect x="0" y="0" width="1360" height="768" fill="#A9DDF5"/>')
    sky(s, W, 560)
    sun(s, 110, 100, 50)
    cloud(s, 1250, 80, 0.8)
    cloud(s, 330, 60, 0.6)
    hills(s, W, 600, [(470, "#B9E3A8", 30, 8), (520, "#9BD68C", 24, 9)])
    for x, y, r in ((70, 630, 50), (150, 600, 34), (1290, 630, 50), (1210, 600, 36)):
        round_tree(s, x, y, r)
    s.path(smooth([(-40, 640), (400, 624), (900, 640), (1420, 624), (1420, 800), (-40, 800)]), LEAF)
    s.path(smooth([(-40, 640), (400, 624), (900, 640), (1420, 624)], close=False), "none", outline(LEAF), 3)
    s.path(smooth([(-40, 730), (500, 716), (1000, 736), (1420, 716), (1420, 800), (-40, 800)]), "#6CBD61")
    house(s)
    grass_tufts(s, W, 664, 760, GRASS, 30, 21)
    flowers(s, W, 664, 760, 40, 23)
    return s


# ---------------------------------------------------------------- the rooms' pictures, 300 x 180
def card(wall, floor, draw, wall_detail=None):
    s = Svg(CARD_W, CARD_H)
    s.path(rounded_rect(0, 0, CARD_W, CARD_H, 16), wall)
    if wall_detail:
        wall_detail(s)
    s.path(f"M 0 132 H {CARD_W} V 164 Q {CARD_W} 180 {CARD_W - 16} 180 H 16 Q 0 180 0 164 Z", floor)
    s.path(f"M 0 132 H {CARD_W}", "none", outline(floor), 3)
    draw(s)
    s.path(rounded_rect(1.5, 1.5, CARD_W - 3, CARD_H - 3, 15), "none", outline(wall), 3)
    return s


def little_window(s, x, y, w, h, sky_colour="#BFE6F8", night=False):
    s.box(x - 6, y - 6, w + 12, h + 12, 10, CREAM, hl=False)
    s.path(rounded_rect(x, y, w, h, 6), "#3E4A7A" if night else sky_colour)
    if night:
        s.path(f"M {x + w * 0.62} {y + 10} A 11 11 0 1 0 {x + w * 0.62 + 4} {y + 32} A 9 9 0 1 1 {x + w * 0.62} "
               f"{y + 10} Z", BUTTER)
        for sx, sy in ((x + 10, y + 12), (x + 22, y + h - 12), (x + w - 10, y + h - 10)):
            s.circle(sx, sy, 2.5, WHITE)
    else:
        s.circle(x + w - 14, y + 14, 8, BUTTER)
    s.line(f"M {x + w / 2} {y} V {y + h} M {x} {y + h / 2} H {x + w}", outline(CREAM), 4)


def bedroom():
    def wall(s):
        for i in range(6):
            for j in range(3):
                x, y = 18 + i * 52 + (j % 2) * 26, 20 + j * 40
                d = ("M {0} {1} L {2} {3} L {4} {1} L {2} {5} Z".format(fmt(x - 6), fmt(y), fmt(x), fmt(y - 6),
                                                                        fmt(x + 6), fmt(y + 6)))
                s.path(d, "#C9B0EC")

    def draw(s):
        little_window(s, 30, 28, 62, 56, night=True)
        # The bed: headboard, mattress, quilt with hearts, pillow.
        s.box(126, 58, 18, 96, 8, WOOD, hl=False)
        s.box(126, 108, 160, 36, 10, WHITE, hl=False)
        s.shape(rounded_rect(150, 100, 138, 46, 14), BERRY, (154, 104), hl=rounded_rect(160, 106, 80, 6, 3),
                details=lambda s: [s.path(f"M {x} 126 q -7 -8 0 -12 q 7 4 0 12 z", mix(BERRY, WHITE, 0.4))
                                   for x in (186, 222, 258)])
        s.blob(150, 100, 22, 14, CREAM)
        s.box(270, 116, 14, 38, 6, WOOD, hl=False)
        # The nightstand with its lamp.
        s.box(46, 112, 52, 42, 8, BUTTER)
        s.stick("M 72 110 V 92", BARK, 4)
        s.shape("M 58 92 L 64 72 H 80 L 86 92 Z", TANGERINE, (62, 76))
        # A teddy on the floor.
        s.blob(104, 156, 12, 12, WOOD, hl=False)
        s.circle(104, 140, 9, WOOD)
        s.circle(97, 133, 4, WOOD)
        s.circle(111, 133, 4, WOOD)

    return card("#E2D1F7", "#C98B55", draw, wall)


def washroom():
    def wall(s):
        for i in range(8):
            for j in range(4):
                s.path(rounded_rect(4 + i * 38, 4 + j * 32, 34, 28, 6), "#DDF1FB")

    def draw(s):
        # Mirror and sink.
        s.blob(56, 54, 26, 30, "#CBEAF7")
        s.path("M 40 46 Q 46 34 58 32 Q 48 42 46 52 Z", WHITE)
        s.box(28, 96, 56, 16, 8, WHITE, hl=False)
        s.box(48, 112, 16, 40, 6, STONE, hl=False)
        s.stick("M 56 96 V 86 H 66", STONE, 4)
        # The bathtub on its feet, full of bubbles, with a duck.
        for cx, cy, r in ((150, 84, 18), (176, 76, 22), (206, 80, 20), (234, 78, 18), (258, 86, 14), (132, 92, 12)):
            s.circle(cx, cy, r, WHITE, stroke="#BFE0F0", width=2.5)
        s.shape("M 112 92 H 286 Q 290 92 288 100 Q 282 148 240 148 H 158 Q 116 148 110 100 Q 108 92 112 92 Z",
                WHITE, (120, 96), line_colour="#A9CFE2", hl="M 122 100 H 270 Q 266 108 258 108 H 130 Q 122 108 122 100 Z")
        s.stick("M 138 148 L 132 160 M 262 148 L 268 160", BUTTER, 5)
        s.blob(220, 66, 14, 11, BUTTER)
        s.circle(230, 56, 8, BUTTER)
        s.path("M 236 56 L 246 58 L 236 61 Z", TANGERINE)
        s.circle(232, 54, 1.8, INK)
        # A striped towel on its ring.
        s.circle(292, 46, 0.1, WHITE)
        s.box(272, 34, 20, 52, 6, TOMATO, hl=False, details=lambda s: s.line("M 272 52 H 292 M 272 66 H 292",
                                                                              WHITE, 4))

    return card("#EAF7FD", "#7FC6E6", draw, wall)


def kitchen():
    """The kitchen as the kitchen scene paints it: cream flowered wall, blue tiles, the orange cooker."""
    def wall(s):
        s.path("M 0 70 H 300 V 132 H 0 Z", "#D7EEF8")
        for i in range(10):
            for j in range(2):
                s.path(rounded_rect(2 + i * 30, 72 + j * 30, 26, 26, 5), "#E6F4FA")
        for x, y in ((26, 22), (150, 16), (272, 30)):
            for a in range(5):
                t = a * 2 * math.pi / 5
                s.circle(x + math.cos(t) * 5, y + math.sin(t) * 5, 4, "#FBD9A0")
            s.circle(x, y, 3, "#F6B968")

    def draw(s):
        little_window(s, 118, 14, 70, 44)
        # The blue cupboard with the cheese on top.
        s.box(14, 84, 78, 62, 8, "#6EC6F0", details=lambda s: [
            s.path(rounded_rect(20, 96, 32, 44, 5), "none", outline(SKY), 2.5),
            s.path(rounded_rect(56, 96, 30, 44, 5), "none", outline(SKY), 2.5),
            s.circle(47, 118, 3.5, BUTTER), s.circle(61, 118, 3.5, BUTTER)])
        s.box(8, 76, 90, 12, 6, WOOD, hl=False)
        s.shape("M 24 76 L 50 58 L 62 76 Z", BUTTER, (30, 66), line=2.5)
        # The cooker with a red spotted pot and the pan.
        s.box(132, 80, 96, 70, 10, TANGERINE, details=lambda s: [
            s.path(rounded_rect(142, 104, 76, 38, 6), "#4A3B4F"),
            s.path(rounded_rect(148, 108, 64, 8, 3), "#6A5A70"),
            *[s.circle(x, 92, 4, CREAM) for x in (150, 168, 192, 210)]])
        s.box(128, 72, 104, 12, 6, STONE, hl=False)
        s.shape(rounded_rect(140, 44, 44, 30, 8), TOMATO, (144, 48), hl=rounded_rect(146, 49, 20, 4, 2),
                details=lambda s: [s.circle(x, y, 3, WHITE) for x, y in ((152, 58), (166, 64), (176, 54))])
        s.box(136, 40, 52, 8, 4, TOMATO, hl=False)
        s.ellipse(210, 68, 22, 6, "#4A3B4F")
        s.stick("M 230 68 L 252 62", BARK, 4)
        # The table's corner with an apple and a pear.
        s.box(242, 94, 60, 10, 5, WOOD, hl=False)
        s.stick("M 286 104 V 150", WOOD, 6)
        s.blob(258, 84, 11, 11, TOMATO)
        s.shape("M 280 92 Q 270 92 272 80 Q 276 70 280 66 Q 286 72 288 80 Q 290 92 280 92 Z", LEAF, (274, 76))

    return card("#FFF4DC", "#D9A570", draw, wall)


def office():
    def wall(s):
        for i in range(11):
            s.path(f"M {i * 28 + 6} 0 V 132", "none", "#D2ECC9", 10)

    def draw(s):
        # The bookshelf of bright books.
        s.box(18, 20, 84, 126, 8, WOOD, hl=False)
        for row, y in enumerate((28, 70, 110)):
            s.path(rounded_rect(24, y, 72, 34, 4), "#8A5A3B")
            colours = [(TOMATO, SEA, BUTTER, LILAC, LEAF), (SKY, BERRY, TANGERINE, LEAF, SEA),
                       (BUTTER, TOMATO, LILAC, SKY, BERRY)][row]
            x = 26
            for k, c in enumerate(colours):
                bw = 12 + (k % 2) * 3
                s.path(rounded_rect(x, y + 4 + (k % 3) * 2, bw, 30 - (k % 3) * 2, 2), c)
                x += bw + 1
        # The desk with the computer, its screen smiling.
        s.box(124, 104, 160, 14, 6, WOOD)
        s.stick("M 136 118 V 152 M 272 118 V 152", WOOD, 8)
        s.box(170, 40, 90, 60, 8, STONE, details=lambda s: [
            s.path(rounded_rect(178, 47, 74, 44, 5), SKY),
            s.circle(200, 64, 3.5, WHITE), s.circle(230, 64, 3.5, WHITE),
            s.line("M 203 76 Q 215 86 227 76", WHITE, 3.5)])
        s.stick("M 215 100 V 104", STONE, 8)
        s.box(180, 100, 70, 6, 3, "#8E887F", hl=False)
        # A plant in a pot, and a pencil cup.
        s.shape("M 134 104 L 138 84 H 158 L 162 104 Z", TOMATO, (138, 88), line=2.5)
        for dx, dy in ((-10, -16), (0, -24), (10, -14)):
            s.shape(ellipse_path(148 + dx, 80 + dy, 7, 12), LEAF, (146 + dx, 74 + dy), line=2.5)
        s.box(264, 84, 16, 20, 4, BUTTER, hl=False)
        s.stick("M 268 84 L 264 68 M 276 84 L 280 70", SEA, 3)

    return card("#E3F4DC", "#B7885F", draw, wall)


def play_room():
    def wall(s):
        for i in range(7):
            for j in range(3):
                s.circle(22 + i * 44 + (j % 2) * 22, 22 + j * 40, 6, "#FFD9B0")

    def draw(s):
        # The net on the wall, the ball on its way, and a speaker with notes.
        s.box(112, 20, 80, 50, 6, WHITE, hl=False, details=lambda s: s.path(rounded_rect(126, 30, 52, 30, 4), "none",
                                                                               TOMATO, 3))
        s.box(126, 68, 52, 6, 3, TOMATO, hl=False)
        s.line("M 130 74 L 138 104 L 166 104 L 174 74 M 140 74 L 146 104 M 164 74 L 158 104 M 134 88 H 170",
               "#FFFFFF", 2.5)
        s.blob(86, 116, 20, 20, TANGERINE, details=lambda s: s.line("M 66 116 H 106 M 86 96 V 136 "
                                                                    "M 72 102 Q 86 116 72 130 M 100 102 Q 86 116 100 130",
                                                                    outline(TANGERINE), 2.5))
        s.line("M 104 96 Q 112 80 120 78", "#FFB36B", 3, opacity=0.8)
        s.box(236, 40, 44, 70, 8, INK, details=lambda s: [s.circle(258, 62, 12, "#6A5A70"),
                                                          s.circle(258, 92, 8, "#6A5A70")])
        s.path("M 214 36 V 18 L 226 14 V 32", "none", SEA, 3)
        s.circle(210, 36, 5, SEA)
        s.circle(222, 32, 5, SEA)
        # A rocking horse and building blocks on the floor.
        s.path("M 180 156 Q 212 170 244 156", "none", WOOD, 7)
        s.blob(212, 128, 26, 14, BUTTER)
        s.blob(236, 112, 10, 12, BUTTER)
        s.stick("M 198 138 L 192 156 M 226 138 L 232 156", BUTTER, 5)
        s.path("M 232 102 Q 226 96 220 104", "none", TOMATO, 5)
        for x, y, c in ((26, 136, SEA), (50, 136, BERRY), (38, 114, LEAF)):
            s.box(x, y, 22, 22, 5, c)
        s.box(270, 134, 22, 22, 5, LILAC)

    return card("#FFEFD9", "#7FB3E0", draw, wall)


# ---------------------------------------------------------------- badge and bar
def soon_badge():
    """A room still being built: a hammer and a little cone on a butter badge."""
    s = Svg(96, 96)
    s.circle(48, 51, 44, shadow(BUTTER))
    s.blob(48, 47, 42, 42, BUTTER)
    s.stick("M 32 68 L 60 36", WOOD, 9)
    s.shape("M 50 30 L 62 20 Q 66 18 68 22 L 76 32 Q 78 36 74 38 L 64 46 Z", STONE, (56, 26), line=2.5)
    s.shape("M 58 76 L 66 54 H 72 L 80 76 Z", TANGERINE, (64, 58), line=2.5,
            details=lambda s: s.line("M 62 66 H 76", WHITE, 4))
    s.box(54, 74, 30, 6, 3, TANGERINE, hl=False)
    return s


def bar():
    """The filling bar (sliced: its rounded ends stay whole at any width)."""
    s = Svg(120, 40)
    s.path(rounded_rect(0, 0, 120, 40, 20), BUTTER)
    s.path(rounded_rect(0, 24, 120, 16, 8), "#F6B93B")
    s.path(rounded_rect(14, 6, 92, 8, 4), "#FFEBB0")
    return s


SPRITES = {
    "Selection/Background": backdrop,
    "Selection/Bedroom": bedroom,
    "Selection/Washroom": washroom,
    "Selection/Kitchen": kitchen,
    "Selection/Office": office,
    "Selection/PlayRoom": play_room,
    "Selection/Soon": soon_badge,
    "Selection/Bar": bar,
}

SIDECARS = {
    "Selection/Background": '{"pixelsPerUnit": 128}\n',
    "Selection/Bar": '{"pivot": [0, 0.5], "border": [20, 0, 20, 0]}\n',
}
