"""The laundry game: the washroom's laundry corner up close. A big front-loading washing machine
in the middle (its door, drum, water and knob apart, so the game can move them), a drying rack of
dirty clothes on the left, a bucket and two bottles that come in from the sides, and a basket on
a little table on the right for the clean clothes. The washroom's colours: berry warm, sea cool.

Positions in the comments are world units, the view being 10.6 x 6 round the origin."""

from svgkit import (BARK, BERRY, BUTTER, CREAM, GRASS, INK, LEAF, LILAC, SEA, SKY, STONE, TANGERINE, TOMATO, WHITE,
                    WOOD, Svg, ellipse_path, fmt, highlight, mix, outline, rounded_rect, shadow, smooth)
from washroom import AQUA, CHROME, PINK, WALL, stands

W, H = 1062, 604
# World y 0.62 and -1.05: where the tiles begin and where the wall meets the floor.
TILE_TOP, FLOOR_TOP = 240, 407
MUD = "#A9825E"


def world_to_svg(x, y):
    return W / 2 + x * 100, H / 2 - y * 100


def background():
    s = Svg(W, H)
    s.path(f"M 0 0 H {W} V {TILE_TOP} H 0 Z", WALL)
    for row, y in enumerate(range(36, TILE_TOP - 20, 64)):
        for i, x in enumerate(range(24 + (row % 2) * 40, W, 80)):
            r = 8 + (i * 5 + row * 3) % 7
            s.circle(x, y, r, "#D4EFEA")
    s.path(f"M 0 {TILE_TOP - 12} H {W} V {TILE_TOP + 4} H 0 Z", PINK)
    size = 64
    for j, y in enumerate(range(TILE_TOP + 6, FLOOR_TOP, size)):
        for i, x in enumerate(range(0, W, size)):
            colour = AQUA if (i + j) % 2 else "#F7FDFC"
            s.path(rounded_rect(x + 2, y + 2, size - 4, min(size, FLOOR_TOP - y) - 4, 7), colour)
    s.path(f"M 0 {FLOOR_TOP - 14} H {W} V {FLOOR_TOP} H 0 Z", "#9FD9D0")
    # The floor: big soft tiles, cream and pink.
    s.path(f"M 0 {FLOOR_TOP} H {W} V {H} H 0 Z", CREAM)
    for j, (top, bottom) in enumerate(((FLOOR_TOP, 470), (470, 540), (540, H))):
        for i in range(-2, 12):
            if (i + j) % 2:
                continue
            k0, k1 = 1 + 0.25 * j, 1 + 0.25 * (j + 1)
            x0, x1 = W / 2 + (i * 120 - W / 2) * k0, W / 2 + ((i + 1) * 120 - W / 2) * k0
            x2, x3 = W / 2 + ((i + 1) * 120 - W / 2) * k1, W / 2 + (i * 120 - W / 2) * k1
            s.path(f"M {fmt(x0)} {top} L {fmt(x1)} {top} L {fmt(x2)} {bottom} L {fmt(x3)} {bottom} Z", "#F9DCE8")
    s.path(f"M 0 {FLOOR_TOP} H {W}", "none", outline("#9FD9D0"), 3)
    drying_rack(s)
    # A shelf of soap boxes at the top right, and the little table that holds the basket.
    s.box(760, 60, 270, 16, 7, WOOD)
    # Two pegs under the shelf for the hat that hangs there.
    hx, hy = world_to_svg(3.75, 2.22)
    for dx in (-24, 24):
        s.box(hx + dx - 5, hy - 14, 10, 20, 4, BERRY, hl=False)
    for x, c in ((780, SKY), (840, LEAF), (900, BUTTER), (960, LILAC)):
        s.box(x, 8, 46, 54, 8, c, hl=False)
        s.circle(x + 23, 34, 9, WHITE)
    x0, x1 = world_to_svg(2.45, 0)[0], world_to_svg(4.15, 0)[0]
    top = world_to_svg(0, -1.15)[1]
    for x in (x0 + 14, x1 - 30):
        s.box(x, top + 8, 16, 130, 7, shadow(WOOD), hl=False)
    s.box(x0, top, x1 - x0, 22, 9, WOOD)
    return s


def drying_rack(s):
    # A wooden clothes horse on the left: three bars the dirty clothes hang from.
    left, right = world_to_svg(-5.1, 0)[0], world_to_svg(-2.3, 0)[0]
    for x in (left + 10, right - 10):
        s.stick(f"M {fmt(x)} {fmt(world_to_svg(0, 2.0)[1])} V {fmt(world_to_svg(0, -2.3)[1])}", WOOD, 12)
    for y in (1.52, 0.07, -1.38):
        s.stick(f"M {fmt(left + 4)} {fmt(world_to_svg(0, y)[1])} H {fmt(right - 4)}", mix(WOOD, WHITE, 0.15), 9)


# --- the machine ---------------------------------------------------------------------------------------

MACHINE_W, MACHINE_H = 330, 395  # centred on (0.05, 0.125)


def machine_point(x, y):
    """Where a world point falls on the machine's own drawing."""
    return MACHINE_W / 2 + (x - 0.05) * 100, MACHINE_H / 2 - (y - 0.125) * 100


def machine():
    s = Svg(MACHINE_W, MACHINE_H)
    for x in (40, 264):
        s.box(x, 372, 30, 20, 7, STONE, hl=False)
    s.box(6, 6, 318, 370, 30, WHITE)
    s.path(rounded_rect(16, 14, 298, 84, 16), "#E3F2F8", "#A9CFE0", 2.5)
    # The detergent drawer at the top left, where the bottles pour.
    dx, dy = machine_point(-0.86, 1.5)
    s.box(dx - 52, dy - 22, 104, 44, 10, "#D6EEF8")
    s.path(rounded_rect(dx - 30, dy - 6, 60, 12, 6), "#9ACBE0")
    # Little lights between the drawer and the knob, and the dial plate behind the knob.
    for k, c in enumerate((LEAF, BUTTER, BERRY)):
        s.circle(150 + k * 22, 56, 6, c, stroke=outline(c), width=2)
    kx, ky = machine_point(1.02, 1.58)
    s.circle(kx, ky, 38, "#D6EEF8", stroke="#A9CFE0", width=2.5)
    # The drum's seal and the dark inside of the drum, where the clothes lie.
    px, py = machine_point(0.05, -0.4)
    s.circle(px, py, 116, "#E8F1F6", stroke="#B9CFDC", width=3)
    s.circle(px, py, 100, CHROME, stroke=outline(CHROME), width=3)
    s.circle(px, py, 84, "#4E7D99")
    s.circle(px, py, 70, "#5E8EAA")
    for a in range(0, 360, 45):
        s.raw(f'<circle cx="{fmt(px)}" cy="{fmt(py)}" r="3" fill="#7FA8C0" '
              f'transform="rotate({a} {fmt(px)} {fmt(py)}) translate(0 -56)"/>')
    return s


def door_closed():
    # The round door shut over the drum: a chrome ring, see-through glass and a handle.
    s = Svg(240, 240)
    # The ring is a stroke round the glass, so the drum shows through.
    s.circle(120, 120, 108, "none", stroke=outline(CHROME), width=3)
    s.circle(120, 120, 97, "none", stroke=CHROME, width=20)
    s.circle(120, 120, 86, "#BFE6F8", opacity=0.3)
    s.circle(120, 120, 86, "none", stroke="#8FB9CE", width=3)
    s.path("M 68 150 L 132 62 L 150 66 L 86 156 Z", WHITE, opacity=0.55)
    s.box(214, 96, 20, 48, 8, "#A9B8C4", hl=False)
    return s


def door_open():
    # The door swung open to the left, seen at a slant; its hinge arm reaches back to the drum.
    s = Svg(150, 190)
    s.stick("M 96 95 H 146", CHROME, 14)
    s.shape(ellipse_path(55, 95, 48, 88), CHROME, (30, 30))
    s.path(ellipse_path(57, 95, 34, 68), "#BFE6F8", opacity=0.6)
    s.path("M 40 130 L 60 48 L 70 50 L 52 134 Z", WHITE, opacity=0.55)
    return s


def drum():
    # The drum turning: the clothes swirling in soapy water.
    s = Svg(170, 170)
    s.circle(85, 85, 80, "#8FCDEB", opacity=0.85)
    for a, c in ((0, BERRY), (72, SKY), (144, LEAF), (216, TANGERINE), (288, LILAC)):
        s.raw(f'<g transform="rotate({a} 85 85)"><path d="M 85 85 Q 118 34 150 70 Q 126 76 104 96 Z" '
              f'fill="{c}" stroke="{outline(c)}" stroke-width="2.5"/></g>')
    for x, y, r in ((60, 40, 10), (120, 120, 12), (44, 112, 8), (128, 50, 7), (90, 140, 6)):
        s.circle(x, y, r, WHITE, stroke="#B8DDF0", width=2, opacity=0.9)
    return s


def water():
    # The water in the drum; it grows up from its bottom as the bucket pours.
    s = Svg(170, 170, pivot=(0.5, 0.03))
    s.path("M 5 85 Q 30 70 52 82 T 98 80 T 146 82 Q 160 84 165 85 A 80 80 0 0 1 5 85 Z", "#4FB3E6", opacity=0.6)
    s.path(ellipse_path(85, 85, 80, 80), "#6CC2EE", opacity=0.35)
    return s


def knob():
    s = Svg(70, 70)
    s.circle(35, 35, 29, WHITE, stroke="#9FB8C8", width=3)
    s.circle(35, 35, 20, "#EAF4F8")
    s.stick("M 35 32 V 14", BERRY, 7)
    return s


# --- the bucket and the bottles ---------------------------------------------------------------------

def bucket():
    s = Svg(120, 110)
    s.shape("M 14 30 H 106 L 96 104 H 24 Z", SKY, (18, 34), hl="M 24 40 H 34 L 32 94 H 28 Z")
    s.path(ellipse_path(60, 30, 46, 10), shadow(SKY))
    stands(s)
    return s


def bucket_water():
    s = Svg(120, 110)
    s.path(ellipse_path(60, 32, 40, 7), "#4FB3E6")
    s.line("M 36 32 Q 48 28 60 32", WHITE, 2.5)
    s.pivot = bucket().pivot
    return s


def bucket_front():
    s = Svg(120, 110)
    s.line("M 14 30 Q 60 -20 106 30", "#7F8FA0", 5)
    s.path("M 14 30 Q 60 42 106 30", "none", outline(SKY), 6)
    s.pivot = bucket().pivot
    return s


def bottle(body, cap):
    s = Svg(60, 106)
    s.box(20, 2, 20, 18, 6, cap, hl=False)
    s.shape("M 14 22 H 46 L 52 40 V 96 Q 52 102 46 102 H 14 Q 8 102 8 96 V 40 Z", body, (12, 26),
            hl=rounded_rect(14, 44, 7, 40, 3),
            details=lambda s: [s.path(rounded_rect(16, 56, 28, 26, 8), WHITE), s.circle(30, 69, 7, body)])
    stands(s)
    return s


def drop():
    s = Svg(24, 30)
    s.path("M 12 2 Q 22 16 20 22 Q 16 28 12 28 Q 6 28 4 22 Q 2 16 12 2 Z", WHITE)
    return s


# --- the basket -----------------------------------------------------------------------------------------
# Six pictures round the basket's centre (3.3, -0.55): the clothes drop between its back and front.

BASKET = "#E0A35C"


def basket_part(draw):
    s = Svg(200, 150)
    draw(s)
    return s


def basket_shadow():
    return basket_part(lambda s: s.path(ellipse_path(100, 136, 86, 10), "#000000", opacity=0.12))


def basket_back():
    return basket_part(lambda s: s.shape("M 16 50 Q 100 26 184 50 L 174 136 H 26 Z", shadow(BASKET), (20, 46)))


def basket_front():
    # Low enough that the clothes in the basket show over it.
    def draw(s):
        s.shape("M 14 104 Q 100 118 186 104 L 172 140 Q 100 150 28 140 Z", BASKET, (18, 106),
                details=lambda s: s.line("M 24 122 Q 100 134 176 122", shadow(BASKET), 2.5))
    return basket_part(draw)


def basket_rim():
    return basket_part(lambda s: s.box(8, 94, 184, 16, 8, mix(BASKET, WHITE, 0.12), hl=False))


def basket_handle(side):
    x = 14 if side < 0 else 186
    return basket_part(lambda s: s.stick(f"M {x} 92 Q {x - 18 * side} 106 {x} 122", shadow(BASKET), 7))


# --- the clothes ------------------------------------------------------------------------------------------

def cloth(kind, dirty):
    s = Svg(120, 100)
    colour = {"shirt": SKY, "socks": BERRY, "shorts": LEAF, "dress": LILAC, "sweater": TANGERINE, "towel": BUTTER,
              "hat": SEA}[kind]
    if kind == "shirt":
        s.shape("M 30 10 L 50 6 Q 60 18 70 6 L 90 10 L 114 34 L 98 48 L 90 40 L 92 94 H 28 L 30 40 L 22 48 L 6 34 Z",
                colour, (32, 12), hl="M 36 18 L 48 14 Q 54 24 60 22 Q 50 28 42 40 Z")
    elif kind == "socks":
        for dx, turn in ((-22, -8), (22, 8)):
            s.raw(f'<g transform="translate({60 + dx} 50) rotate({turn})">')
            s.shape("M -12 -42 H 12 V 18 Q 12 36 -6 40 H -26 Q -34 34 -26 26 H -12 Z", colour, (-10, -38))
            s.path("M -12 -42 H 12 V -30 H -12 Z", WHITE)
            s.raw("</g>")
    elif kind == "shorts":
        s.shape("M 20 8 H 100 L 112 88 H 70 L 60 42 L 50 88 H 8 Z", colour, (24, 12), hl="M 28 16 H 52 L 34 30 Z",
                details=lambda s: s.path("M 20 8 H 100 V 20 H 20 Z", shadow(colour)))
    elif kind == "dress":
        s.shape("M 44 6 H 76 L 80 30 L 110 94 H 10 L 40 30 Z", colour, (46, 10), hl="M 48 12 H 58 L 52 40 Z",
                details=lambda s: s.path("M 40 30 H 80 V 40 H 40 Z", WHITE))
    elif kind == "sweater":
        s.shape("M 28 10 Q 60 20 92 10 L 116 70 L 98 76 L 90 50 L 92 94 H 28 L 30 50 L 22 76 L 4 70 Z", colour, (30, 14),
                details=lambda s: [s.line(f"M 32 {y} H 88", shadow(colour), 3) for y in (60, 72, 84)])
    elif kind == "towel":
        s.shape(rounded_rect(10, 8, 100, 84, 12), colour, (14, 12),
                details=lambda s: [s.path(f"M 12 {y} H 108 V {y + 7} H 12 Z", TANGERINE) for y in (66, 78)])
    else:
        s.shape("M 14 80 Q 14 16 60 14 Q 106 16 106 80 Z", colour, (20, 18), hl="M 26 58 Q 28 30 50 24 Q 36 40 36 60 Z")
        s.box(8, 74, 104, 20, 9, WHITE, hl=False)
        s.circle(60, 12, 10, WHITE, stroke="#B8DDF0", width=2.5)
    if dirty:
        for x, y, rx, ry in ((44, 60, 13, 8), (76, 38, 9, 6), (70, 78, 7, 5)):
            s.path(ellipse_path(x, y, rx, ry), MUD, opacity=0.85)
    else:
        for x, y, k in ((30, 26, 1.0), (86, 64, 0.7)):
            s.path(f"M {x} {y - 10 * k} L {x + 3 * k} {y - 3 * k} L {x + 10 * k} {y} L {x + 3 * k} {y + 3 * k} "
                   f"L {x} {y + 10 * k} L {x - 3 * k} {y + 3 * k} L {x - 10 * k} {y} L {x - 3 * k} {y - 3 * k} Z",
                   WHITE, stroke=BUTTER, width=2)
    return s


CLOTHES = ["shirt", "socks", "shorts", "dress", "sweater", "towel", "hat"]


def title():
    """The picture title: a muddy sock, soap bubbles, the machine, a sparkle and the sock clean,
    6 x 1.8 units."""
    s = Svg(600, 180)
    for x, y, r in ((170, 60, 18), (200, 100, 12), (150, 120, 10), (410, 50, 12), (430, 120, 16)):
        s.circle(x, y, r, WHITE, stroke="#9ED2EC", width=3)
    s.box(230, 20, 140, 150, 20, WHITE)
    s.circle(300, 104, 44, CHROME, stroke=outline(CHROME), width=3)
    s.circle(300, 104, 32, "#8BC9E8")
    s.path("M 274 112 Q 300 86 326 112 Q 300 128 274 112 Z", BERRY, opacity=0.8)
    s.circle(340, 42, 7, BERRY)
    for cx, dirty in ((70, True), (530, False)):
        sock = cloth("socks", dirty)
        s.raw(f'<g transform="translate({cx - 60} 40)">' + "\n".join(sock.parts) + "</g>")
    return s


SPRITES = {
    "ClothWash/Background": background,
    "ClothWash/Machine": machine,
    "ClothWash/DoorClosed": door_closed,
    "ClothWash/DoorOpen": door_open,
    "ClothWash/Drum": drum,
    "ClothWash/Water": water,
    "ClothWash/Knob": knob,
    "ClothWash/Bucket": bucket,
    "ClothWash/BucketWater": bucket_water,
    "ClothWash/BucketFront": bucket_front,
    "ClothWash/Detergent": lambda: bottle(BERRY, LILAC),
    "ClothWash/Softener": lambda: bottle(SEA, SKY),
    "ClothWash/Drop": drop,
    "ClothWash/BasketShadow": basket_shadow,
    "ClothWash/BasketBack": basket_back,
    "ClothWash/BasketFront": basket_front,
    "ClothWash/BasketRim": basket_rim,
    "ClothWash/BasketHandleLeft": lambda: basket_handle(-1),
    "ClothWash/BasketHandleRight": lambda: basket_handle(1),
    "ClothWash/Title": title,
    **{f"ClothWash/{kind.capitalize()}Dirty": (lambda kind=kind: cloth(kind, True)) for kind in CLOTHES},
    **{f"ClothWash/{kind.capitalize()}": (lambda kind=kind: cloth(kind, False)) for kind in CLOTHES},
}
