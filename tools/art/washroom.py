"""The washroom: aqua tiles and a pink border, a clawfoot bath with its hand shower, a toilet
with a lid that lifts, a sink under a mirror cabinet, a towel stand and a hook, a laundry corner
with a basket, bath mats, and the little things a child moves about (a duck, a boat, bottles,
a toothbrush cup, a sponge, slippers, toilet rolls). Warm accent berry (towels, mats, the border),
cool accent sea (the bath water, the cabinet, the tiles).

Things that stand on a surface pivot at the bottom of their drawing (measured from the drawing
itself, sunk 2 px so the outline touches what they stand on); the towel hangs from its top."""

import sys
from pathlib import Path

from svgkit import (BARK, BERRY, BUTTER, CREAM, GRASS, INK, LEAF, LILAC, SEA, SKY, STONE, TANGERINE, TOMATO, WHITE,
                    WOOD, Svg, ellipse_path, fmt, highlight, mix, outline, poly, rounded_rect, shadow, smooth)

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from fit_collider import drawn_points  # noqa: E402

AQUA = "#BDE8E2"
AQUA_DEEP = "#7FCFC4"
WALL = "#E8F7F4"
PINK = "#F2A7C6"
PORCELAIN = "#FDFEFF"
PORCELAIN_LINE = "#8FC3DD"
WATER = "#8FD3F2"
CHROME = "#C9D3DC"
GOLD = "#FFC94D"

SINK = 2.0


def stands(s):
    """Pivots the sprite at the bottom of what it draws, so a point at a surface seats it there."""
    lowest = max(y for _, y in drawn_points(s.text()))
    s.pivot = (0.5, round((s.height - lowest + SINK) / s.height, 4))
    return s


def porcelain(s, d, anchor, hl=None, details=None):
    s.shape(d, PORCELAIN, anchor, shrink=0.97, hl=hl, details=details, line_colour=PORCELAIN_LINE)


# --- the room itself -----------------------------------------------------------------------------

W, H = 2000, 800
TILE_TOP = 320      # world y 0.8
FLOOR_TOP = 530     # world y -1.3


def wall(s):
    s.path(f"M 0 0 H {W} V {TILE_TOP} H 0 Z", WALL)
    # Soft bubbles on the upper wall, in rows that never quite repeat.
    for row, y in enumerate(range(40, TILE_TOP - 30, 70)):
        for i, x in enumerate(range(30 + (row % 2) * 45, W, 90)):
            r = 9 + (i * 7 + row * 3) % 8
            s.circle(x, y, r, "#D4EFEA")
            s.circle(x - r * 0.35, y - r * 0.35, r * 0.28, "#F4FCFA")
    s.path(f"M 0 {TILE_TOP - 14} H {W} V {TILE_TOP + 4} H 0 Z", PINK)
    s.path(f"M 0 {TILE_TOP - 14} H {W}", "none", outline(PINK), 3)
    s.path(f"M 0 {TILE_TOP + 4} H {W}", "none", outline(PINK), 3)
    # Tiles: white and aqua in a checker, with soft grout.
    size = 70
    for j, y in enumerate(range(TILE_TOP + 6, FLOOR_TOP, size)):
        for i, x in enumerate(range(0, W, size)):
            colour = AQUA if (i + j) % 2 else "#F7FDFC"
            s.path(rounded_rect(x + 2, y + 2, size - 4, min(size, FLOOR_TOP - y) - 4, 8), colour)
            s.path(rounded_rect(x + 10, y + 8, size * 0.4, 6, 3), highlight(colour))
    s.path(f"M 0 {FLOOR_TOP - 18} H {W} V {FLOOR_TOP} H 0 Z", "#9FD9D0")
    s.path(f"M 0 {FLOOR_TOP - 18} H {W}", "none", outline("#9FD9D0"), 3)


def floor(s):
    s.path(f"M 0 {FLOOR_TOP} H {W} V {H} H 0 Z", CREAM)
    # Floor tiles in perspective: rows widen toward the viewer, seams run to a point far behind.
    ys = [FLOOR_TOP, 566, 612, 668, 734, H]
    vanish_x, vanish_y = W / 2, FLOOR_TOP - 900
    for j in range(len(ys) - 1):
        top, bottom = ys[j], ys[j + 1]
        for i in range(-40, 41):
            x0 = vanish_x + i * 120
            xt = vanish_x + (x0 - vanish_x) * (top - vanish_y) / (FLOOR_TOP + 270 - vanish_y)
            xb = vanish_x + (x0 - vanish_x) * (bottom - vanish_y) / (FLOOR_TOP + 270 - vanish_y)
            w_t = 120 * (top - vanish_y) / (FLOOR_TOP + 270 - vanish_y)
            w_b = 120 * (bottom - vanish_y) / (FLOOR_TOP + 270 - vanish_y)
            if (i + j) % 2 == 0 or xt > W + 200 or xt + w_t < -200:
                continue
            s.path(poly([(xt, top), (xt + w_t, top), (xb + w_b, bottom), (xb, bottom)]), "#F9DCE8")
    for y in ys[1:-1]:
        s.path(f"M 0 {y} H {W}", "none", "#EFC9D9", 2.5)
    s.path(f"M 0 {FLOOR_TOP} H {W}", "none", outline("#9FD9D0"), 3)


def window(s, cx, cy):
    # A round frosted window with a little pink curtain tied to one side.
    s.circle(cx, cy, 92, WOOD, stroke=outline(WOOD), width=3)
    s.circle(cx, cy, 76, "#CDEFFA", stroke=outline("#CDEFFA"), width=3)
    s.path(f"M {cx - 50} {cy + 30} L {cx + 10} {cy - 60} L {cx + 34} {cy - 56} L {cx - 30} {cy + 44} Z", WHITE,
           opacity=0.6)
    s.line(f"M {cx} {cy - 76} V {cy + 76} M {cx - 76} {cy} H {cx + 76}", outline(WOOD), 6)
    for dx in (-58, -30, 12, 44):
        s.circle(cx + dx, cy + 30 + (dx % 3) * 6, 8, "#E6F7FD")


def shelf_brackets(s, x, y, w):
    s.box(x, y, w, 18, 8, WOOD)
    for bx in (x + 24, x + w - 44):
        s.shape(f"M {bx} {y + 16} H {bx + 20} Q {bx + 20} {y + 50} {bx + 4} {y + 58} Q {bx} {y + 40} {bx} {y + 16} Z",
                shadow(WOOD), (bx + 2, y + 18))


def background():
    s = Svg(W, H)
    wall(s)
    floor(s)
    window(s, 880, 170)
    # Behind the bath: a curtain rail and the pink curtain gathered at its left end.
    s.stick("M 640 64 H 1090", CHROME, 8)
    for x in (650, 1080):
        s.circle(x, 64, 10, CHROME, stroke=outline(CHROME), width=2.5)
    s.shape(smooth([(640, 70), (720, 70), (700, 250), (722, 420), (640, 430), (652, 250)]), PINK, (650, 80),
            hl="M 660 90 Q 690 90 684 200 Q 668 140 660 90 Z")
    s.line("M 668 100 Q 676 260 664 410 M 692 100 Q 702 260 690 414", outline(PINK), 2.5)
    s.box(646, 236, 64, 18, 9, BERRY, hl=False)
    # A frame with a sea picture by the door, and a little plant shelf over the sink corner.
    s.box(1450, 110, 150, 120, 14, WOOD, hl=False)
    s.path(rounded_rect(1466, 126, 118, 88, 8), "#CDEFFA")
    s.path("M 1466 190 Q 1500 170 1525 190 Q 1550 210 1584 186 V 214 H 1466 Z", SEA)
    s.circle(1555, 152, 14, BUTTER)
    return s


# --- the bath and its shower --------------------------------------------------------------------

def bathtub_back():
    # The inside of the bath seen over its front: the far wall of the tub and the water.
    s = Svg(440, 90, pivot=(0.5, 0.0))
    porcelain(s, "M 8 46 Q 10 8 56 6 H 384 Q 430 8 432 46 Q 432 84 400 86 H 40 Q 8 84 8 46 Z", (20, 12))
    s.path("M 30 56 Q 36 26 72 24 H 368 Q 404 26 410 56 Z", "#E2F1F8")
    s.path("M 26 62 Q 220 46 414 62 L 410 84 H 30 Z", WATER)
    s.line("M 70 64 Q 130 56 190 64 M 250 62 Q 310 54 370 64", WHITE, 3)
    return s


def bathtub_front():
    s = Svg(460, 160)
    for x in (58, 376):
        s.shape(f"M {x} 112 Q {x - 6} 146 {x + 12} 152 H {x + 22} Q {x + 30} 130 {x + 26} 112 Z", GOLD, (x + 2, 116))
    porcelain(s, "M 4 30 Q 10 6 40 6 H 420 Q 452 6 456 30 L 444 42 Q 434 126 346 132 H 114 Q 26 126 16 42 Z", (24, 12),
              hl="M 40 40 Q 44 26 70 24 H 200 Q 90 34 60 96 Q 42 72 40 40 Z",
              details=lambda s: s.path("M 20 26 H 440", "none", "#D5EAF4", 6))
    # Bubbles over the rim.
    for x, y, r in ((70, 8, 16), (96, 0, 12), (122, 10, 14), (316, 6, 15), (342, -2, 11), (366, 8, 13)):
        s.circle(x, y + 14, r, WHITE, stroke="#B8DDF0", width=2.5)
        s.circle(x - r * 0.35, y + 14 - r * 0.35, r * 0.25, "#E6F5FC")
    stands(s)
    return s


def shower_head(s, cx, cy):
    """A hand shower pointing down at its spray face: the handle rises above the head."""
    s.stick(f"M {cx + 6} {cy - 8} Q {cx + 14} {cy - 40} {cx + 10} {cy - 74}", CHROME, 14)
    s.shape(ellipse_path(cx, cy, 26, 16), CHROME, (cx - 14, cy - 8),
            details=lambda s: [s.circle(cx + dx, cy + 4 + abs(dx) * 0.1, 2.4, "#7E93A3") for dx in (-14, -7, 0, 7, 14)])


def hand_shower():
    # Drawn round its spray face, which is where the water comes from and where the finger holds.
    s = Svg(80, 120, pivot=(0.5, 0.3))
    shower_head(s, 40, 86)
    return s


def shower_cradle():
    s = Svg(80, 120, pivot=(0.5, 0.3))
    s.box(18, 10, 44, 40, 10, CHROME)
    s.shape("M 22 46 H 58 L 52 60 H 28 Z", shadow(CHROME), (24, 48))
    return s


def shower_resting():
    s = shower_cradle()
    shower_head(s, 40, 86)
    return s


def shower_hose():
    # The hose hangs from the top of the shower's handle in a soft loop and runs down behind the
    # bath's rim to its tap; it is pivoted where it meets the handle.
    s = Svg(90, 190, pivot=(12 / 90, 1 - 8 / 190))
    d = "M 12 8 C 0 60 10 120 44 140 C 70 154 80 170 78 188"
    s.line(d, "#8A98A6", 11)
    s.line(d, CHROME, 6)
    s.line("M 12 8 C 4 40 6 70 16 96", "#E4EAF0", 2)
    return s


def bath_tap():
    s = Svg(90, 70, pivot=(0.5, 0.0))
    s.stick("M 20 60 V 30 Q 20 12 42 12 H 72 V 26", CHROME, 12)
    s.circle(20, 56, 12, BERRY, stroke=outline(BERRY), width=2.5)
    return s


def water_drop():
    s = Svg(24, 30)
    s.shape("M 12 2 Q 22 16 20 22 Q 16 28 12 28 Q 6 28 4 22 Q 2 16 12 2 Z", SKY, (8, 8), line=2)
    return s


# --- the toilet ---------------------------------------------------------------------------------------

def toilet():
    s = Svg(200, 250)
    porcelain(s, rounded_rect(40, 4, 120, 86, 16), (44, 8))
    s.box(118, 18, 26, 12, 6, CHROME, hl=False)
    porcelain(s, "M 20 128 Q 20 110 40 108 H 160 Q 180 110 180 128 Q 176 176 132 188 L 128 236 H 72 L 68 188 Q 24 176 20 128 Z",
              (28, 112), hl="M 36 130 Q 40 116 60 116 Q 44 130 48 160 Q 36 150 36 130 Z")
    s.path(rounded_rect(60, 232, 80, 12, 6), shadow(PORCELAIN))
    stands(s)
    return s


def lid_closed():
    # Seen from the front: the lid shut over the seat, a rounded slab centred on the seat.
    s = Svg(180, 60)
    s.shape("M 6 30 Q 10 8 50 6 H 130 Q 170 8 174 30 Q 170 50 130 52 H 50 Q 10 50 6 30 Z", SKY, (16, 10),
            hl="M 24 24 Q 32 14 60 14 H 100 Q 50 20 36 32 Z")
    return s


def lid_open():
    # The lid lifted against the tank, and the seat with the bowl's opening showing.
    # The seat's ring is the pivot, so both lid pictures sit on the same seat.
    s = Svg(180, 170, pivot=(0.5, 30 / 170))
    s.shape("M 36 110 Q 30 20 90 10 Q 150 20 144 110 Z", SKY, (44, 20), hl="M 54 96 Q 52 40 82 26 Q 66 60 66 96 Z")
    s.shape("M 6 140 Q 10 118 50 116 H 130 Q 170 118 174 140 Q 170 160 130 162 H 50 Q 10 160 6 140 Z", SKY, (16, 120))
    s.path(ellipse_path(90, 140, 56, 12), "#5DA9C9")
    s.path(ellipse_path(90, 142, 46, 8), "#9ED8EE")
    return s


def roll_holder():
    # The holder on the wall with its roll, which hands out a fresh roll on every tap.
    s = Svg(120, 100)
    s.box(6, 10, 24, 70, 10, CHROME)
    s.stick("M 24 30 H 98", CHROME, 8)
    s.shape(rounded_rect(40, 8, 62, 60, 20), WHITE, (44, 10), line_colour="#B9C9D6",
            details=lambda s: s.line("M 46 40 H 96", "#E2EAF0", 2.5))
    s.shape("M 56 64 H 86 V 92 L 80 88 L 74 92 L 68 88 L 62 92 L 56 88 Z", WHITE, (58, 66), line_colour="#B9C9D6")
    return s


def toilet_roll():
    s = Svg(80, 80)
    s.shape(rounded_rect(6, 8, 68, 66, 20), WHITE, (10, 10), line_colour="#B9C9D6",
            details=lambda s: [s.line("M 12 30 H 68 M 12 50 H 68", "#E2EAF0", 2.5)])
    s.circle(40, 40, 9, "#D9C2A0", stroke="#B79C74", width=2)
    stands(s)
    return s


# --- the sink and the mirror cabinet ---------------------------------------------------------------

def vanity():
    s = Svg(300, 240)
    for x in (40, 236):
        s.box(x, 212, 26, 24, 8, BARK, hl=False)
    s.box(18, 70, 264, 148, 16, SEA)
    for x in (34, 154):
        s.path(rounded_rect(x, 86, 112, 116, 10), mix(SEA, WHITE, 0.18), outline(SEA), 2.5)
        s.circle(x + (96 if x == 34 else 16), 144, 8, BUTTER, stroke=outline(BUTTER), width=2)
    porcelain(s, "M 6 46 Q 6 24 30 24 H 270 Q 294 24 294 46 V 60 Q 294 78 270 78 H 30 Q 6 78 6 60 Z", (12, 28))
    s.path(ellipse_path(150, 40, 86, 11), "#CFE6F2")
    stands(s)
    return s


def sink_tap():
    s = Svg(90, 90, pivot=(0.5, 0.0))
    s.stick("M 44 86 V 40 Q 44 16 66 16 H 78 V 30", CHROME, 14)
    for x in (16, 72):
        s.circle(x, 74, 11, BERRY if x == 16 else SKY, stroke=outline(BERRY if x == 16 else SKY), width=2.5)
    return s


def cabinet_inside():
    s = Svg(200, 210)
    s.box(6, 6, 188, 198, 18, WOOD)
    s.path(rounded_rect(18, 18, 164, 174, 10), "#2F86C2")
    s.path(rounded_rect(22, 22, 156, 12, 6), "#4EA2D8")
    for y in (100, 178):
        s.box(18, y, 164, 12, 5, "#D9F1F9", hl=False)
    return s


def mirror_door():
    s = Svg(200, 210)
    s.box(6, 6, 188, 198, 18, WOOD)
    s.path(rounded_rect(18, 18, 164, 174, 12), "#DDF3FB", "#8CCBE3", 3)
    for x0, w in ((34, 22), (70, 12)):
        s.path(f"M {x0} 176 L {x0 + 90} 34 L {x0 + 90 + w} 34 L {x0 + w} 176 Z", WHITE, opacity=0.7)
    s.circle(176, 105, 7, BUTTER, stroke=outline(BUTTER), width=2)
    return s


def mirror_door_open():
    # The door swung out to the left, seen edge-on: narrow, its back painted.
    s = Svg(60, 210)
    s.box(6, 6, 48, 198, 16, WOOD)
    s.path(rounded_rect(15, 22, 30, 166, 9), mix(WOOD, WHITE, 0.25))
    return s


# --- towels, the stand and the hook ---------------------------------------------------------------

def towel():
    # A towel hanging from its top, a pink one with a band of stripes.
    s = Svg(120, 130, pivot=(0.5, 0.96))
    s.shape(rounded_rect(10, 6, 100, 118, 14), BERRY, (14, 10), hl="M 18 16 H 70 Q 40 20 26 30 Z",
            details=lambda s: [s.path(f"M 12 {y} H 108 V {y + 8} H 12 Z", "#F7C9DD") for y in (86, 100)])
    s.path("M 10 24 H 110", "none", outline(BERRY), 2.5)
    return s


def towel_stand():
    s = Svg(180, 150)
    for x in (20, 146):
        s.stick(f"M {x + 7} 20 V 140", WOOD, 12)
        s.box(x - 8, 132, 30, 14, 6, BARK, hl=False)
    s.stick("M 22 22 H 158", WOOD, 12)
    s.stick("M 26 70 H 154", tone_wood(), 8)
    stands(s)
    return s


def tone_wood():
    return shadow(WOOD)


def towel_hook():
    s = Svg(60, 50, pivot=(0.5, 0.55))
    s.box(8, 4, 44, 20, 8, WOOD)
    s.stick("M 30 20 Q 30 38 42 36", CHROME, 6)
    return s


# --- the laundry corner -----------------------------------------------------------------------

def washer():
    s = Svg(230, 270)
    s.box(8, 8, 214, 254, 24, WHITE)
    s.path(rounded_rect(20, 20, 190, 50, 12), "#E3F2F8", "#A9CFE0", 2.5)
    s.circle(170, 45, 14, SKY, stroke=outline(SKY), width=2.5)
    s.box(36, 32, 60, 24, 8, LILAC, hl=False)
    s.circle(115, 162, 72, CHROME, stroke=outline(CHROME), width=3)
    s.circle(115, 162, 56, "#8BC9E8", stroke="#5FA9CE", width=3)
    s.path("M 80 186 Q 115 150 150 186 Q 115 210 80 186 Z", BERRY, opacity=0.8)
    s.path("M 84 150 L 118 116 L 130 118 L 96 154 Z", WHITE, opacity=0.6)
    stands(s)
    return s


def basket_back():
    s = Svg(200, 130)
    s.shape("M 10 30 Q 100 4 190 30 L 184 60 H 16 Z", "#C98E4E", (16, 22))
    s.path(ellipse_path(100, 32, 88, 16), "#8A5A3B")
    # It stands where its front stands, so the two line up on one place.
    s.pivot = basket_front().pivot
    return s


def basket_front():
    s = Svg(200, 130)
    wicker = "#E0A35C"
    s.shape("M 8 34 Q 100 54 192 34 L 176 118 Q 100 130 24 118 Z", wicker, (14, 40),
            details=lambda s: [s.line(f"M {14 + k * 3} {y} Q 100 {y + 14} {186 - k * 3} {y}", shadow(wicker), 2.5)
                               for k, y in enumerate((60, 80, 100))])
    for x in (56, 100, 144):
        s.line(f"M {x} 46 L {x + (x - 100) * 0.1} 122", shadow(wicker), 2)
    s.box(4, 28, 192, 16, 8, mix(wicker, WHITE, 0.1), hl=False)
    stands(s)
    return s


def shirt():
    # A t-shirt lying crumpled on the floor, with a muddy patch: it wants the laundry.
    s = Svg(130, 100)
    d = "M 30 12 L 52 8 Q 65 20 78 8 L 100 12 L 124 36 L 106 52 L 98 44 L 100 92 H 30 L 32 44 L 24 52 L 6 36 Z"
    s.shape(d, SKY, (34, 14), hl="M 40 20 L 52 16 Q 58 26 66 24 Q 54 30 46 44 Z")
    s.blob(70, 70, 18, 11, "#B48A5E", hl=False, line=0)
    s.circle(50, 80, 6, "#B48A5E")
    stands(s)
    return s


# --- the little things --------------------------------------------------------------------------------

def rubber_duck():
    s = Svg(100, 86)
    s.shape("M 10 52 C 6 30 28 28 46 36 C 48 16 62 6 76 12 C 92 18 92 38 80 44 C 92 56 82 76 60 78 H 34 "
            "C 18 78 10 66 10 52 Z", BUTTER, (20, 30), hl="M 58 18 Q 68 10 78 14 Q 68 18 64 28 Z")
    s.shape("M 84 28 Q 98 28 96 34 Q 92 40 82 36 Z", TANGERINE, (84, 30))
    s.circle(72, 24, 4, INK)
    s.circle(73.5, 22.5, 1.4, WHITE)
    s.line("M 26 52 Q 40 60 52 50", shadow(BUTTER), 3)
    stands(s)
    return s


def toy_boat():
    s = Svg(120, 100)
    s.stick("M 58 14 V 62", WOOD, 5)
    s.shape("M 62 16 Q 92 34 96 60 H 62 Z", WHITE, (64, 22), line_colour="#B9C9D6")
    s.shape("M 54 22 Q 30 44 28 60 H 54 Z", BERRY, (40, 30))
    s.shape("M 8 62 H 112 Q 104 92 80 94 H 38 Q 16 92 8 62 Z", TOMATO, (14, 64),
            details=lambda s: s.line("M 16 72 H 104", WHITE, 4))
    stands(s)
    return s


def bottle(body, cap, label, width=60, height=110):
    s = Svg(width, height)
    w = width
    s.box(w * 0.32, 4, w * 0.36, 22, 6, cap, hl=False)
    s.shape(rounded_rect(6, 22, w - 12, height - 26, 16), body, (10, 26),
            hl=rounded_rect(12, 30, 8, height * 0.4, 4),
            details=lambda s: [s.path(rounded_rect(12, height * 0.48, w - 24, height * 0.26, 8), label),
                               s.circle(w / 2, height * 0.61, 6, body)])
    stands(s)
    return s


def shampoo():
    return bottle(LEAF, GRASS, "#EAF7E6")


def bubble_bath():
    return bottle(LILAC, BERRY, "#F3EAFB", 66, 100)


def soap():
    s = Svg(90, 50)
    s.shape(rounded_rect(6, 10, 78, 34, 16), "#F9B8D3", (10, 12), hl=rounded_rect(16, 16, 40, 6, 3))
    for x, y, r in ((22, 8, 6), (34, 4, 4), (64, 6, 5)):
        s.circle(x, y, r, WHITE, stroke="#B8DDF0", width=2)
    stands(s)
    return s


def tumbler():
    s = Svg(70, 120)
    for x, c in ((24, TOMATO), (44, SEA)):
        s.stick(f"M {x} 64 L {x + (x - 34) * 0.3} 12", c, 7)
        s.box(x - 6 + (x - 34) * 0.3, 4, 12, 16, 4, WHITE, hl=False)
    s.shape("M 10 54 H 60 L 54 114 H 16 Z", "#CDEFFA", (14, 56), hl="M 18 60 H 26 L 24 104 H 20 Z",
            line_colour="#6EBEE6")
    stands(s)
    return s


def toothpaste():
    s = Svg(120, 44)
    s.shape("M 8 10 H 82 L 96 16 V 28 L 82 34 H 8 Q 4 22 8 10 Z", WHITE, (12, 12), line_colour="#9CCBE6",
            details=lambda s: s.path("M 30 14 H 60 V 30 H 30 Z", SKY))
    s.box(94, 14, 20, 16, 5, TOMATO, hl=False)
    stands(s)
    return s


def comb():
    s = Svg(120, 40)
    s.box(6, 6, 108, 14, 6, BERRY, hl=False)
    for x in range(14, 110, 8):
        s.stick(f"M {x} 18 V 32", BERRY, 3)
    stands(s)
    return s


def hairbrush():
    s = Svg(130, 50)
    s.stick("M 14 30 H 60", TANGERINE, 14)
    s.shape(rounded_rect(56, 12, 68, 32, 14), BUTTER, (60, 14),
            details=lambda s: [s.circle(x, y, 2.5, TANGERINE) for x in range(68, 120, 10) for y in (22, 34)])
    stands(s)
    return s


def slippers():
    s = Svg(130, 56)
    for x in (8, 68):
        s.shape(f"M {x} 34 Q {x} 14 {x + 27} 14 Q {x + 54} 14 {x + 54} 34 Q {x + 54} 50 {x + 27} 50 "
                f"Q {x} 50 {x} 34 Z", LILAC, (x + 8, 16))
        s.shape(f"M {x + 10} 30 Q {x + 27} 6 {x + 44} 30 Z", BERRY, (x + 14, 16))
        s.circle(x + 27, 20, 5, WHITE)
    stands(s)
    return s


def sponge():
    s = Svg(100, 66)
    s.shape(rounded_rect(6, 22, 88, 38, 10), BUTTER, (10, 24),
            details=lambda s: [s.circle(x, y, 3, "#F2C14E") for x, y in ((22, 40), (44, 48), (66, 38), (80, 50))])
    s.shape(rounded_rect(6, 10, 88, 16, 6), GRASS, (10, 12))
    for x, y, r in ((26, 6, 6), (60, 4, 5), (80, 8, 4)):
        s.circle(x, y, r, WHITE, stroke="#B8DDF0", width=2)
    stands(s)
    return s


def stool():
    s = Svg(160, 140)
    for x in (30, 118):
        s.stick(f"M {x} 40 L {x + (x - 74) * 0.2} 132", WOOD, 12)
    s.stick("M 40 92 H 108", shadow(WOOD), 8)
    s.shape("M 10 30 Q 14 12 40 12 H 120 Q 146 12 150 30 Q 146 46 120 46 H 40 Q 14 46 10 30 Z", SEA, (18, 14),
            hl="M 30 22 Q 40 16 70 16 H 90 Q 50 22 40 30 Z")
    stands(s)
    return s


def bath_mat(pattern):
    s = Svg(300, 80)
    base = {"dots": PINK, "stripes": "#BFE8E0", "waves": "#CDB7EE"}[pattern]
    ink = {"dots": BERRY, "stripes": SEA, "waves": LILAC}[pattern]
    s.shape(rounded_rect(6, 8, 288, 64, 30), base, (12, 10))
    if pattern == "dots":
        for x in range(40, 270, 36):
            s.circle(x, 40, 7, ink)
    elif pattern == "stripes":
        for x in range(50, 260, 40):
            s.path(rounded_rect(x, 16, 14, 48, 7), ink)
    else:
        s.line("M 30 30 Q 60 14 90 30 T 150 30 T 210 30 T 270 30 M 30 52 Q 60 36 90 52 T 150 52 T 210 52 T 270 52",
               ink, 5)
    return s


def plant():
    s = Svg(120, 170)
    for d, c in (("M 60 110 Q 20 80 14 30 Q 50 50 60 110 Z", GRASS), ("M 60 110 Q 100 80 108 24 Q 70 50 60 110 Z", LEAF),
                 ("M 60 110 Q 50 50 62 6 Q 76 50 60 110 Z", "#5DB864")):
        s.shape(d, c, (40, 40))
    s.shape("M 26 104 H 94 L 86 164 H 34 Z", TANGERINE, (30, 106), hl="M 34 112 H 44 L 42 150 H 38 Z")
    s.box(20, 98, 80, 14, 6, mix(TANGERINE, TOMATO, 0.3), hl=False)
    stands(s)
    return s


def wall_shelf():
    # Pivoted at its top board, where things stand.
    s = Svg(260, 70, pivot=(0.5, 62 / 70))
    shelf_brackets(s, 6, 8, 248)
    return s


# --- dust, the light, the arrow -----------------------------------------------------------------

def bubble():
    s = Svg(40, 40)
    s.circle(20, 20, 16, "#E8F7FD", stroke="#9ED2EC", width=2.5, opacity=0.9)
    s.circle(14, 14, 4, WHITE)
    return s


def dust(kind):
    # Muddy marks to rub away: soft brown blots, a little see-through at their edges.
    s = Svg(140, 80)
    mud, rim = "#A9825E", "#C9A47E"
    if kind == "puddle":
        s.path(smooth([(10, 44), (30, 16), (70, 12), (120, 22), (132, 48), (100, 70), (50, 70), (16, 62)]), rim,
               opacity=0.8)
        s.path(smooth([(26, 44), (42, 26), (74, 24), (110, 32), (116, 48), (94, 60), (52, 60), (30, 56)]), mud)
        s.circle(122, 14, 7, mud)
        s.circle(14, 20, 5, mud)
    else:
        for x, y, a in ((22, 52, -20), (58, 30, -10), (94, 50, 10), (126, 26, 20)):
            s.path(ellipse_path(x, y, 11, 17), mud, transform=f"rotate({a} {x} {y})", opacity=0.9)
            for dx in (-8, 0, 8):
                s.circle(x + dx, y - 22, 3.5, mud)
    return s


def light_button(on):
    s = Svg(70, 100)
    s.box(6, 6, 58, 88, 14, WHITE)
    s.path(rounded_rect(22, 22, 26, 56, 10), "#E3EEF4", "#A9C6D6", 2.5)
    # The rocker: up (light on) shows the butter half on top.
    if on:
        s.path(rounded_rect(24, 24, 22, 28, 9), BUTTER, outline(BUTTER), 2.5)
        s.circle(35, 12, 3, BUTTER)
    else:
        s.path(rounded_rect(24, 48, 22, 28, 9), SEA, outline(SEA), 2.5)
    return s


def shade():
    # A plain white square, tinted black by the light switch and stretched over the whole room.
    s = Svg(16, 16)
    s.raw('<rect x="0" y="0" width="16" height="16" fill="#FFFFFF"/>')
    return s


def guide_arrow():
    # Points down at the thing to touch; its tip is its pivot, so the tip sits on the given point.
    s = Svg(64, 76, pivot=(0.5, 0.04))
    s.shape("M 20 6 H 44 Q 48 6 48 10 V 36 H 58 Q 62 38 59 42 L 35 70 Q 32 73 29 70 L 5 42 Q 2 38 6 36 H 16 V 10 "
            "Q 16 6 20 6 Z", BUTTER, (22, 10), hl="M 22 12 H 28 V 38 H 22 Z", line_colour=TANGERINE)
    return s


def laundry_button():
    # The way to the laundry game: a round button with a little washing machine and bubbles.
    s = Svg(140, 140)
    s.blob(70, 70, 64, 64, SKY, hl=False)
    s.circle(70, 70, 54, "#E6F6FD")
    s.box(40, 32, 60, 76, 12, WHITE)
    s.circle(70, 76, 20, "#8BC9E8", stroke="#5FA9CE", width=3)
    s.circle(86, 44, 4, BERRY)
    for x, y, r in ((102, 38, 9), (112, 60, 6), (30, 96, 7)):
        s.circle(x, y, r, WHITE, stroke="#9ED2EC", width=2.5)
    return s


SPRITES = {
    "WashroomScene/Background": background,
    "WashroomScene/BathtubBack": bathtub_back,
    "WashroomScene/BathtubFront": bathtub_front,
    "WashroomScene/BathTap": bath_tap,
    "WashroomScene/HandShower": hand_shower,
    "WashroomScene/ShowerCradle": shower_cradle,
    "WashroomScene/ShowerResting": shower_resting,
    "WashroomScene/ShowerHose": shower_hose,
    "WashroomScene/WaterDrop": water_drop,
    "WashroomScene/Toilet": toilet,
    "WashroomScene/LidClosed": lid_closed,
    "WashroomScene/LidOpen": lid_open,
    "WashroomScene/RollHolder": roll_holder,
    "WashroomScene/ToiletRoll": toilet_roll,
    "WashroomScene/Vanity": vanity,
    "WashroomScene/SinkTap": sink_tap,
    "WashroomScene/CabinetInside": cabinet_inside,
    "WashroomScene/MirrorDoor": mirror_door,
    "WashroomScene/MirrorDoorOpen": mirror_door_open,
    "WashroomScene/Towel": towel,
    "WashroomScene/TowelStand": towel_stand,
    "WashroomScene/TowelHook": towel_hook,
    "WashroomScene/Washer": washer,
    "WashroomScene/BasketBack": basket_back,
    "WashroomScene/BasketFront": basket_front,
    "WashroomScene/Shirt": shirt,
    "WashroomScene/RubberDuck": rubber_duck,
    "WashroomScene/ToyBoat": toy_boat,
    "WashroomScene/Shampoo": shampoo,
    "WashroomScene/BubbleBath": bubble_bath,
    "WashroomScene/Soap": soap,
    "WashroomScene/Tumbler": tumbler,
    "WashroomScene/Toothpaste": toothpaste,
    "WashroomScene/Comb": comb,
    "WashroomScene/Hairbrush": hairbrush,
    "WashroomScene/Slippers": slippers,
    "WashroomScene/Sponge": sponge,
    "WashroomScene/Stool": stool,
    "WashroomScene/BathMatDots": lambda: bath_mat("dots"),
    "WashroomScene/BathMatStripes": lambda: bath_mat("stripes"),
    "WashroomScene/BathMatWaves": lambda: bath_mat("waves"),
    "WashroomScene/Plant": plant,
    "WashroomScene/WallShelf": wall_shelf,
    "WashroomScene/Bubble": bubble,
    "WashroomScene/DustPuddle": lambda: dust("puddle"),
    "WashroomScene/DustSteps": lambda: dust("steps"),
    "WashroomScene/LightBtn0": lambda: light_button(True),
    "WashroomScene/LightBtn1": lambda: light_button(False),
    "WashroomScene/Shade": shade,
    "WashroomScene/LaundryButton": laundry_button,
    "Shared/GuideArrow": guide_arrow,
}
