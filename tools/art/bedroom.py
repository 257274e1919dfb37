"""The bedroom: its wall and floor with a night window, the wardrobe (its inside, its doors shut
and swung open), two beds with their footboards, the six bed-sheet patterns and their folded
cloths, pillows, the bedside table and its lamp with the lamp's glow, the fireplace and its
flames, the television on its cabinet with the lit screen, its six pictures and the remote, the
toy box and the toys, books, an alarm clock, slippers, the wall shelf and the rug.
Warm accent berry (the beds, the curtains, the lamp), cool accent lilac (the walls, the wardrobe).

Shapes are drawn with svgkit's house style through the kitchen's helpers, so each drawing is a
list of parts that can be measured (its resting pivot) before it is written."""

import math

from kitchen import (ON_ITS_BOTTOM, _sprite, circle, ellipse, flat_rect, line, rect, shape, tone)
from svgkit import (BARK, BERRY, BUTTER, CREAM, GRASS, INK, LEAF, LILAC, SEA, SKY, STONE, TANGERINE, TOMATO, WHITE,
                    WOOD, Svg, mix, outline, rounded_rect, fmt)

WALL = "#F2E9FB"
WALL_DOT = "#E4D5F6"
WAINSCOT = "#E6D8F7"
PANEL_LINE = "#CDB7EE"
FLOOR = "#E3AE74"
FLOOR_LINE = "#C88B4F"
FRAME = "#B98150"
W, H = 2900, 800
HALF_W = W / 200  # world units from the middle to each side


def px(world_x):
    return round((world_x + HALF_W) * 100)
WALL_FOOT = 530
# Where the scene puts the fireplace and the first bed, whose window is above it.
CHIMNEY_X = -0.8
WINDOW_X = -7.0


# --- little motifs -------------------------------------------------------------------------

def star_path(cx, cy, r, inner=0.5, points=5, turn=-90):
    pts = []
    for k in range(points * 2):
        a = math.radians(turn + k * 180 / points)
        rr = r if k % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return "M " + " L ".join(f"{fmt(round(x, 1))} {fmt(round(y, 1))}" for x, y in pts) + " Z"


def heart_path(cx, cy, s):
    return (f"M {fmt(cx)} {fmt(cy + s * 0.9)} C {fmt(cx - s * 1.4)} {fmt(cy)} {fmt(cx - s * 0.8)} {fmt(cy - s * 1.1)} "
            f"{fmt(cx)} {fmt(cy - s * 0.35)} C {fmt(cx + s * 0.8)} {fmt(cy - s * 1.1)} {fmt(cx + s * 1.4)} {fmt(cy)} "
            f"{fmt(cx)} {fmt(cy + s * 0.9)} Z")


def moon_path(cx, cy, r):
    return (f"M {fmt(cx + r * 0.2)} {fmt(cy - r)} A {fmt(r)} {fmt(r)} 0 1 0 {fmt(cx + r * 0.2)} {fmt(cy + r)} "
            f"A {fmt(r * 0.75)} {fmt(r * 0.75)} 0 1 1 {fmt(cx + r * 0.2)} {fmt(cy - r)} Z")


def flower(cx, cy, r, petal, middle=BUTTER):
    p = []
    for k in range(5):
        a = math.radians(k * 72 - 90)
        p.append(f'<circle cx="{fmt(round(cx + r * math.cos(a), 1))}" cy="{fmt(round(cy + r * math.sin(a), 1))}" '
                 f'r="{fmt(r * 0.75)}" fill="{petal}"/>')
    p.append(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r * 0.6)}" fill="{middle}"/>')
    return p


# --- the room: wall, window, chimney breast, picture, floor -------------------------------

def background():
    s = Svg(W, H)
    s.path(f"M 0 0 H {W} V {WALL_FOOT} H 0 Z", WALL)
    # Wallpaper: little stars and dots in rows, every other row shifted.
    for row, y in enumerate(range(30, 380, 70)):
        for x in range(20 + (row % 2) * 45, W, 90):
            if row % 2:
                s.circle(x, y, 4, WALL_DOT)
            else:
                s.path(star_path(x, y, 9, 0.48), WALL_DOT)
    # The chimney breast behind the fireplace, a shade deeper, and the picture on it.
    c = px(CHIMNEY_X)
    s.shape(f"M {c - 180} 0 H {c + 180} V {WALL_FOOT} H {c - 180} Z", "#EBDDF9", (c - 170, 10), shrink=0.995,
            line_colour=PANEL_LINE, line=3)
    s.box(c - 84, 140, 168, 124, 12, WOOD, hl=False)
    s.path(rounded_rect(c - 70, 154, 140, 96, 6), "#BFE6F8")
    s.path(f"M {c - 70} 236 Q {c - 20} 196 {c + 20} 222 Q {c + 50} 200 {c + 70} 214 V 250 H {c - 70} Z", "#93CF85")
    s.circle(c + 38, 180, 14, BUTTER, stroke=outline(BUTTER), width=2)
    s.box(c - 48, 206, 34, 28, 4, TOMATO, hl=False)
    s.path(f"M {c - 52} 208 L {c - 31} 190 L {c - 10} 208 Z", BERRY, stroke=outline(BERRY), width=2)
    # Wainscot below the rail, with panels.
    s.path(f"M 0 400 H {W} V {WALL_FOOT} H 0 Z", WAINSCOT)
    for x in range(30, W - 100, 180):
        s.path(rounded_rect(x, 418, 150, 88, 10), "none", PANEL_LINE, 3)
    s.box(-6, 388, W + 12, 18, 6, WOOD, hl=True)
    # The window: an evening sky with the moon and stars, berry curtains tied back.
    window(s, px(WINDOW_X) - 120, 120, 240, 210)
    # Skirting and floor boards, the rows widening toward the front.
    s.path(f"M 0 {WALL_FOOT} H {W} V {H} H 0 Z", FLOOR)
    s.box(-6, 506, W + 12, 30, 6, CREAM, hl=False)
    y, height, row = WALL_FOOT + 6, 30, 0
    while y < H:
        s.line(f"M 0 {y} H {W}", FLOOR_LINE, 3)
        offset = (row * 137) % 260
        for x in range(offset, W, 260 + row * 30):
            s.line(f"M {x} {y} V {min(H, y + height)}", FLOOR_LINE, 3)
        s.path(f"M 0 {y + 6} H {W} V {y + 10} H 0 Z", tone(FLOOR, 0.08), opacity=0.7)
        y += height
        height = int(height * 1.28)
        row += 1
    return s


def window(s, x, y, w, h):
    s.box(x - 14, y - 14, w + 28, h + 28, 14, WOOD, hl=False)
    s.path(rounded_rect(x, y, w, h, 8), "#3B4A8F")
    s.path(f"M {x} {y + h * 0.55} H {x + w} V {y + h} H {x} Z", "#4E5FA8", opacity=0.8)
    s.path(f"M {x} {y + h - 40} Q {x + w * 0.3} {y + h - 70} {x + w * 0.6} {y + h - 48} Q {x + w * 0.85} {y + h - 66} "
           f"{x + w} {y + h - 50} V {y + h} H {x} Z", "#2E6B52")
    s.path(moon_path(x + w * 0.7, y + 56, 26), BUTTER, stroke=outline(BUTTER), width=2)
    for sx, sy, r in ((x + 40, y + 40, 7), (x + 96, y + 80, 5), (x + 150, y + 34, 6), (x + 60, y + 120, 4),
                      (x + 200, y + 120, 5)):
        s.path(star_path(sx, sy, r), "#FFF4C2")
    s.line(f"M {x + w / 2} {y} V {y + h} M {x} {y + h / 2} H {x + w}", outline(WOOD), 7)
    s.box(x - 26, y + h + 6, w + 52, 20, 8, WOOD)
    for cx, flip in ((x - 18, 1), (x + w + 18, -1)):
        d = (f"M {cx - 40 * flip} {y - 30} H {cx + 46 * flip} Q {cx + 20 * flip} {y + 90} {cx + 36 * flip} {y + 130} "
             f"Q {cx + 50 * flip} {y + 190} {cx + 40 * flip} {y + h + 30} H {cx - 40 * flip} Z")
        s.shape(d, BERRY, (cx - 30 * flip, y - 20), shrink=0.97)
        for k in range(6):
            s.circle(cx + (-20 + (k % 2) * 22) * flip, y - 4 + k * 42, 5, "#F7C6DA")
        s.box(cx - 44, y + 122, 88, 16, 7, BUTTER, hl=False)
    s.box(x - 60, y - 40, w + 120, 18, 9, BARK)


# --- the wardrobe: inside, doors shut, doors swung open -------------------------------------

WARDROBE, WARDROBE_DEEP = LILAC, "#7E58B8"


def wardrobe_inside():
    p = []
    for x in (28, 214):
        p += rect(x, 408, 22, 20, 6, BARK)
    p += rect(6, 22, 248, 392, 18, WARDROBE)
    p += flat_rect(22, 44, 216, 352, 12, WARDROBE_DEEP, tone(WARDROBE_DEEP, -0.2))
    p += flat_rect(28, 50, 204, 14, 7, tone(WARDROBE_DEEP, 0.12))
    # The hanging rail with two little dresses, then three shelves.
    p += line("M 34 80 H 226", BARK, 6)
    for cx, colour in ((90, SKY), (160, BUTTER)):
        p += line(f"M {cx} 80 V 88 M {cx - 22} 100 L {cx} 86 L {cx + 22} 100", STONE, 3)
        p += shape(f"M {cx - 20} 100 H {cx + 20} L {cx + 30} 150 H {cx - 30} Z", colour, (cx - 18, 104))
    for y in (166, 276, 386):
        p += rect(24, y, 212, 12, 5, WOOD, highlight=False)
    p += rect(0, 6, 260, 26, 12, tone(WARDROBE, -0.08))
    p += shape("M 90 10 Q 130 -8 170 10 Z", tone(WARDROBE, -0.08), (100, 4))
    return 260, 430, p, {"pivot": [0.5, 4 / 430]}


def wardrobe_door(hinge_left):
    # One of the two doors, drawn flat; it swings about its hinge edge, where it pivots.
    p = rect(2, 2, 106, 352, 14, tone(WARDROBE, 0.12))
    p += flat_rect(16, 20, 78, 136, 10, tone(WARDROBE, 0.2), tone(WARDROBE, -0.12))
    p += flat_rect(16, 172, 78, 162, 10, tone(WARDROBE, 0.2), tone(WARDROBE, -0.12))
    p += shape(heart_path(55, 86, 16), BERRY, (47, 76))
    p += circle(96 if hinge_left else 14, 182, 8, BUTTER, highlight=False)
    return 110, 356, p, {"pivot": [2 / 110 if hinge_left else 108 / 110, 0.5]}


# --- beds, sheets, folded cloths and pillows --------------------------------------------------

# The beds are drawn a quarter larger than their parts' numbers, so the whole family fits in them.
BED = 1.25


def enlarged(width, height, parts, pivot):
    inner = [f'<g transform="scale({BED})">'] + parts + ["</g>"]
    return round(width * BED), round(height * BED), inner, pivot


def bed_frame(panel):
    p = []
    for x in (36, 398):
        p += rect(x, 196, 26, 18, 6, BARK)
    p += rect(24, 162, 398, 40, 12, FRAME)
    # The mattress, with its seam.
    p += rect(36, 128, 378, 40, 16, "#FFFDF6", outline="#D8CBB8")
    p += line("M 54 150 H 398", "#E9DFD0", 3)
    # The headboard: a wooden frame round an arched panel.
    p += shape("M 4 204 V 60 Q 4 8 48 8 Q 92 8 92 60 V 204 Z", FRAME, (10, 14))
    p += shape("M 20 160 V 66 Q 20 28 48 28 Q 76 28 76 66 V 160 Z", panel, (24, 32))
    p += shape(heart_path(48, 76, 14), WHITE, (42, 68))
    return enlarged(440, 216, p, {"pivot": [0.5, 2 / 216]})


def bed_footboard(panel):
    p = shape("M 6 134 V 40 Q 6 8 32 8 Q 58 8 58 40 V 134 Z", FRAME, (10, 12))
    p += shape("M 18 100 V 44 Q 18 24 32 24 Q 46 24 46 44 V 100 Z", panel, (20, 28))
    return enlarged(64, 136, p, {"pivot": [0.5, 2 / 136]})


SHEET_W, SHEET_H = 340, 98
# The sheet lies on the mattress at the foot of its puffy top, 28 px down.
SHEET_PIVOT = {"pivot": [0.5, round((SHEET_H - 28) / SHEET_H, 4)]}
PATTERNS = ["Stars", "Stripes", "Dots", "Hearts", "Checks", "Flowers"]
BASE = {"Stars": SKY, "Stripes": "#F7C6DA", "Dots": LEAF, "Hearts": LILAC, "Checks": "#FFD9A8", "Flowers": BUTTER}


def motifs(pattern, x0, y0, w, h, scale=1.0):
    """The pattern's motif inside the box (x0, y0, w, h), kept clear of its rounded edges."""
    p = []
    rows = [y0 + h * f for f in ((0.5,) if h < 30 * scale else (0.25, 0.72))]
    step = {"Stars": 40, "Dots": 26, "Hearts": 38, "Flowers": 44}.get(pattern, 34) * scale
    xs = [x0 + 16 * scale + k * step for k in range(int((w - 24 * scale) // step) + 1)]
    for k, x in enumerate(xs):
        for r_, y in enumerate(rows):
            y = y + (step * 0.18 if (k + r_) % 2 else -step * 0.18) if len(rows) > 1 else y
            x_ = x + (step / 2 if r_ % 2 else 0)
            if x_ > x0 + w - 10 * scale:
                continue
            if pattern == "Stars":
                p += shape(star_path(x_, y, 8 * scale), BUTTER, (x_ - 4, y - 4))
            elif pattern == "Dots":
                p += [f'<circle cx="{fmt(x_)}" cy="{fmt(y)}" r="{fmt(6 * scale)}" fill="{WHITE}"/>']
            elif pattern == "Hearts":
                p += shape(heart_path(x_, y, 8 * scale), "#F7A1C4", (x_ - 4, y - 4))
            elif pattern == "Flowers":
                p += flower(x_, y, 6 * scale, BERRY, WHITE)
    if pattern == "Stripes":
        for x in xs:
            p += [f'<rect x="{fmt(x)}" y="{fmt(y0 + 4 * scale)}" width="{fmt(14 * scale)}" height="{fmt(h - 8 * scale)}" '
                  f'rx="{fmt(5 * scale)}" fill="{BERRY}" opacity="0.7"/>']
    elif pattern == "Checks":
        cell = 16 * scale
        for r_ in range(max(1, int((h - 8 * scale) // cell))):
            for c in range(int((w - 12 * scale) // cell)):
                if (r_ + c) % 2 == 0:
                    p += [f'<rect x="{fmt(x0 + 6 * scale + c * cell)}" y="{fmt(y0 + 4 * scale + r_ * cell)}" '
                          f'width="{fmt(cell)}" height="{fmt(cell)}" fill="{TANGERINE}" opacity="0.5"/>']
    return p


def sheet(pattern):
    # A duvet over the mattress, seen from the side: its puffy top, and a fall down the front of
    # the bed that ends in a scalloped hem.
    colour = BASE[pattern]
    hem = "".join(f" Q {x + 14} {84} {x} {94}" for x in range(300, 24, -28))
    d = f"M 10 22 Q 10 6 32 6 Q 170 0 308 6 Q 330 6 330 22 V 86 Q 328 94 314 94{hem} Q 14 92 10 84 Z"
    p = shape(d, colour, (16, 10), "M 40 10 Q 120 4 200 8 Q 120 12 44 16 Z")
    p += motifs(pattern, 16, 32, 308, 52)
    p += motifs(pattern, 24, 10, 292, 16, 0.55)
    p += [f'<path d="M 14 28 Q 170 20 326 28" fill="none" stroke="{outline(colour)}" stroke-width="3" opacity="0.6"/>']
    return enlarged(SHEET_W, SHEET_H, p, SHEET_PIVOT)


def folded(pattern):
    # The same cloth folded on a shelf: two folds, the pattern on their fronts.
    colour = BASE[pattern]
    p = rect(4, 30, 88, 26, 10, tone(colour, -0.05))
    p += motifs(pattern, 10, 34, 76, 18, 0.6)
    p += rect(8, 6, 80, 28, 11, colour)
    p += motifs(pattern, 14, 10, 68, 20, 0.6)
    return 96, 60, p, ON_ITS_BOTTOM


def pillow(colour):
    p = shape("M 10 40 Q 2 14 26 12 Q 70 2 112 12 Q 132 16 124 42 Q 130 62 108 60 Q 66 66 22 60 Q 4 58 10 40 Z",
              colour, (16, 14), "M 26 18 Q 60 10 92 16 Q 60 16 32 26 Z")
    p += line("M 22 30 Q 30 36 24 44 M 114 30 Q 106 36 112 44", tone(colour, -0.15), 3)
    return 134, 66, p, ON_ITS_BOTTOM


# --- the bedside table and its lamp -------------------------------------------------------------

def bedside_table():
    p = []
    for x in (14, 102):
        p += rect(x, 80, 14, 26, 5, BARK)
    p += rect(6, 16, 118, 70, 12, WOOD)
    p += flat_rect(18, 36, 94, 38, 8, tone(WOOD, 0.06), tone(WOOD, -0.2))
    p += circle(65, 55, 7, BUTTER, highlight=False)
    p += rect(0, 4, 130, 18, 8, tone(WOOD, -0.06))
    return 130, 108, p, {"pivot": [0.5, 2 / 108]}


def table_lamp():
    p = ellipse(38, 110, 26, 8, tone(BERRY, -0.1))
    p += rect(33, 54, 10, 54, 5, STONE, highlight=False)
    p += shape("M 16 8 H 60 L 74 58 Q 38 66 2 58 Z", BERRY, (20, 10), "M 22 12 H 40 L 30 50 Q 16 52 12 52 Z")
    for cx, cy in ((24, 36), (50, 26), (56, 48), (36, 48)):
        p += [f'<circle cx="{cx}" cy="{cy}" r="4" fill="#F7C6DA"/>']
    return 76, 122, p, ON_ITS_BOTTOM


def lamp_glow():
    p = [f'<circle cx="160" cy="160" r="{r}" fill="#FFE9A0" opacity="{a}"/>'
         for r, a in ((156, 0.18), (118, 0.2), (84, 0.26), (52, 0.34))]
    return 320, 320, p, None


# --- the fireplace and its flames ---------------------------------------------------------------

BRICK = "#E9A08A"


def fireplace():
    p = rect(0, 244, 340, 26, 10, STONE)
    p += rect(18, 46, 304, 204, 14, "#F4E4D4", outline="#CDB39A")
    for y in range(64, 240, 30):
        off = 0 if (y // 30) % 2 else 26
        for x in range(30 + off, 312, 52):
            p += [f'<rect x="{x}" y="{y}" width="40" height="20" rx="5" fill="{BRICK}" opacity="0.45"/>']
    # The firebox: an arch of darkness with the grate and three logs.
    p += shape("M 74 250 V 150 Q 74 96 170 96 Q 266 96 266 150 V 250 Z", "#4A3B4F", (80, 100))
    p += flat_rect(96, 120, 148, 130, 40, "#5A4760")
    p += line("M 92 240 H 248 M 104 240 V 222 M 236 240 V 222", "#8C8FA3", 6)
    for x, y, rot in ((112, 214, -8), (166, 210, 6), (132, 196, 0)):
        p += [f'<g transform="rotate({rot} {x + 32} {y + 10})">']
        p += rect(x, y, 64, 20, 10, BARK)
        p += [f'<ellipse cx="{x + 58}" cy="{y + 10}" rx="6" ry="8" fill="{WOOD}"/>', "</g>"]
    p += rect(0, 20, 340, 34, 12, WOOD)
    p += flat_rect(8, 44, 324, 8, 4, tone(WOOD, -0.12))
    return 340, 272, p, {"pivot": [0.5, 2 / 272]}


def flame():
    # Drawn white, so each particle system tints it its own colour.
    p = [f'<path d="M 30 4 Q 52 36 52 56 Q 52 78 30 78 Q 8 78 8 56 Q 8 36 30 4 Z" fill="{WHITE}" opacity="0.9"/>',
         f'<path d="M 30 30 Q 42 48 42 60 Q 42 72 30 72 Q 18 72 18 60 Q 18 48 30 30 Z" fill="{WHITE}"/>']
    return 60, 82, p, None


def spark():
    return 20, 20, [f'<circle cx="10" cy="10" r="8" fill="{WHITE}"/>'], None


def glow():
    p = [f'<circle cx="60" cy="60" r="{r}" fill="{WHITE}" opacity="{a}"/>' for r, a in ((58, 0.25), (40, 0.3), (22, 0.4))]
    return 120, 120, p, None


# --- the television, its cabinet, its pictures and the remote -------------------------------

def tv_cabinet():
    p = []
    for x in (20, 246):
        p += rect(x, 80, 16, 16, 5, BARK)
    p += rect(6, 14, 268, 72, 12, mix(LILAC, WHITE, 0.35))
    for x in (20, 144):
        p += flat_rect(x, 32, 116, 42, 8, mix(LILAC, WHITE, 0.5), tone(LILAC, -0.05))
        p += rect(x + 46, 48, 24, 10, 5, BUTTER, highlight=False)
    p += rect(0, 4, 280, 16, 7, WOOD)
    return 280, 98, p, {"pivot": [0.5, 2 / 98]}


def tv_set():
    p = rect(70, 124, 50, 14, 6, "#5E6275")
    p += rect(86, 108, 18, 20, 4, "#6E7285", highlight=False)
    p += rect(4, 4, 182, 110, 16, "#6E7285", outline="#45485A")
    p += flat_rect(16, 14, 158, 90, 8, "#2E3040")
    p += line("M 30 26 L 56 26", "#4A4D60", 4)
    p += circle(170, 108, 4, TOMATO, highlight=False)
    return 190, 140, p, {"pivot": [0.5, 2 / 140]}


def tv_lit():
    p = [f'<rect x="0" y="0" width="158" height="90" rx="8" fill="#D9F1FC"/>',
         f'<rect x="8" y="6" width="142" height="12" rx="6" fill="#FFFFFF" opacity="0.6"/>']
    return 158, 90, p, None


def picture(kind):
    # The television's pictures, each a little scene filling the screen (150 x 84, rounded).
    w, h = 150, 84
    sky = {"Sun": SKY, "Fish": SEA, "Rocket": "#3B4A8F", "Rainbow": "#BFE6F8", "Cow": SKY, "Train": "#FFE3C2"}[kind]
    p = [f'<rect x="0" y="0" width="{w}" height="{h}" rx="8" fill="{sky}"/>']
    if kind == "Sun":
        p += [f'<path d="M 0 62 Q 40 44 80 58 Q 116 44 150 56 V 76 Q 150 84 142 84 H 8 Q 0 84 0 76 Z" fill="{LEAF}"/>']
        p += circle(112, 26, 14, BUTTER)
        for k in range(8):
            a = math.radians(k * 45)
            p += line(f"M {fmt(round(112 + 19 * math.cos(a), 1))} {fmt(round(26 + 19 * math.sin(a), 1))} "
                      f"L {fmt(round(112 + 26 * math.cos(a), 1))} {fmt(round(26 + 26 * math.sin(a), 1))}", BUTTER, 3)
        p += flower(36, 66, 4, BERRY) + flower(60, 70, 4, WHITE)
    elif kind == "Fish":
        for cx, cy, colour in ((52, 40, TANGERINE), (108, 56, BUTTER)):
            p += shape(f"M {cx - 20} {cy} Q {cx} {cy - 16} {cx + 18} {cy} Q {cx} {cy + 16} {cx - 20} {cy} Z", colour,
                       (cx - 14, cy - 8))
            p += shape(f"M {cx + 16} {cy} L {cx + 30} {cy - 10} L {cx + 30} {cy + 10} Z", colour, (cx + 18, cy - 6))
            p += [f'<circle cx="{cx - 10}" cy="{cy - 3}" r="3" fill="{INK}"/>']
        for bx, by in ((30, 22), (36, 12), (90, 28)):
            p += [f'<circle cx="{bx}" cy="{by}" r="4" fill="none" stroke="#FFFFFF" stroke-width="2"/>']
        p += [f'<path d="M 0 72 Q 40 64 80 72 Q 120 66 150 72 V 76 Q 150 84 142 84 H 8 Q 0 84 0 76 Z" fill="#F3D9A4"/>']
    elif kind == "Rocket":
        for sx, sy in ((20, 16), (46, 60), (120, 14), (134, 52), (90, 70)):
            p += [f'<path d="{star_path(sx, sy, 5)}" fill="#FFF4C2"/>']
        p += shape("M 76 12 Q 92 26 92 52 H 60 Q 60 26 76 12 Z", WHITE, (66, 18), outline="#9CA3C0")
        p += circle(76, 34, 6, SKY, highlight=False)
        p += shape("M 60 44 L 50 60 H 62 Z", TOMATO, (54, 48)) + shape("M 92 44 L 102 60 H 90 Z", TOMATO, (94, 48))
        p += shape("M 66 54 Q 76 80 86 54 Z", TANGERINE, (70, 56))
    elif kind == "Rainbow":
        for k, colour in enumerate((TOMATO, TANGERINE, BUTTER, LEAF, SKY, LILAC)):
            r = 58 - k * 7
            p += [f'<path d="M {75 - r} 74 A {r} {r} 0 0 1 {75 + r} 74" fill="none" stroke="{colour}" stroke-width="7"/>']
        for cx in (20, 130):
            p += ellipse(cx, 70, 20, 11, WHITE, highlight=False, outline="#C9DDF0")
    elif kind == "Cow":
        p += [f'<path d="M 0 60 Q 75 48 150 60 V 76 Q 150 84 142 84 H 8 Q 0 84 0 76 Z" fill="{GRASS}"/>']
        p += ellipse(72, 48, 30, 18, WHITE, highlight=False, outline="#9AA0A8")
        p += ellipse(62, 44, 8, 6, INK, highlight=False) + ellipse(84, 54, 7, 5, INK, highlight=False)
        p += ellipse(106, 38, 13, 11, WHITE, highlight=False, outline="#9AA0A8")
        p += ellipse(112, 44, 8, 5, "#F7C6DA", highlight=False)
        p += [f'<circle cx="103" cy="34" r="2.5" fill="{INK}"/>']
        for x in (52, 64, 82, 94):
            p += line(f"M {x} 62 V 72", "#9AA0A8", 4)
    elif kind == "Train":
        p += line("M 0 70 H 150", BARK, 4)
        for x in range(6, 150, 16):
            p += line(f"M {x} 72 V 76", BARK, 3)
        p += rect(24, 34, 50, 30, 6, TOMATO) + rect(80, 40, 40, 24, 6, SKY)
        p += rect(48, 20, 22, 16, 4, TOMATO) + rect(30, 22, 10, 14, 3, INK, highlight=False)
        for cx in (36, 62, 90, 110):
            p += circle(cx, 66, 6, INK, highlight=False)
        p += [f'<circle cx="36" cy="14" r="6" fill="#FFFFFF" opacity="0.8"/>',
              f'<circle cx="26" cy="8" r="4" fill="#FFFFFF" opacity="0.6"/>']
    return w, h, p, None


def remote():
    p = rect(4, 4, 40, 86, 14, "#5E6275", outline="#45485A")
    p += circle(24, 20, 7, TOMATO, highlight=False)
    for y in (42, 58, 74):
        for x in (16, 32):
            p += circle(x, y, 4.5, SKY if y == 42 else BUTTER, highlight=False)
    return 48, 94, p, ON_ITS_BOTTOM


# --- the toy box and the toys -------------------------------------------------------------------

def toy_box():
    # An open wooden box; the ball and a block peek over its rim.
    p = circle(52, 40, 22, TOMATO)
    p += rect(92, 26, 34, 34, 6, SKY)
    p += rect(4, 46, 152, 64, 12, BERRY)
    p += flat_rect(16, 58, 128, 40, 8, tone(BERRY, 0.12), tone(BERRY, -0.2))
    for x in (44, 80, 116):
        p += shape(star_path(x, 78, 12), BUTTER, (x - 6, 70))
    p += rect(0, 40, 160, 14, 7, tone(BERRY, -0.12))
    return 160, 112, p, {"pivot": [0.5, 2 / 112]}


def ball():
    p = circle(40, 40, 36, TOMATO)
    p += [f'<path d="M 6 36 Q 40 56 74 36" fill="none" stroke="{WHITE}" stroke-width="7"/>',
          f'<path d="M 40 4 Q 26 40 40 76" fill="none" stroke="{BUTTER}" stroke-width="7"/>']
    return 80, 80, p, ON_ITS_BOTTOM


def block(colour, mark):
    p = rect(4, 4, 64, 64, 12, colour)
    if mark == "star":
        p += shape(star_path(36, 37, 18), WHITE, (28, 26))
    elif mark == "heart":
        p += shape(heart_path(36, 37, 15), WHITE, (28, 26))
    else:
        p += circle(36, 37, 15, WHITE, highlight=False)
    return 72, 72, p, ON_ITS_BOTTOM


def toy_car():
    p = shape("M 10 44 V 30 Q 10 22 20 22 H 30 L 42 8 H 70 Q 78 8 82 18 L 86 24 Q 96 26 96 36 V 44 Z", SKY,
              (16, 12), "M 46 12 H 66 L 62 20 H 42 Z")
    p += flat_rect(46, 12, 16, 12, 3, "#D9F1FC")
    p += flat_rect(66, 12, 12, 12, 3, "#D9F1FC")
    for cx in (28, 78):
        p += circle(cx, 46, 11, INK, highlight=False)
        p += [f'<circle cx="{cx}" cy="46" r="4" fill="{STONE}"/>']
    return 104, 62, p, ON_ITS_BOTTOM


def rubber_duck():
    p = shape("M 8 46 Q 6 30 26 30 Q 24 10 42 8 Q 60 8 60 24 Q 60 32 54 36 Q 70 36 66 50 Q 60 64 34 62 Q 10 62 8 46 Z",
              BUTTER, (14, 12), "M 30 14 Q 40 8 50 12 Q 40 14 34 22 Z")
    p += shape("M 58 22 Q 72 22 70 28 Q 64 32 56 28 Z", TANGERINE, (58, 23))
    p += [f'<circle cx="48" cy="20" r="3.5" fill="{INK}"/>']
    p += line("M 22 46 Q 32 52 42 46", tone(BUTTER, -0.3), 3)
    return 76, 66, p, ON_ITS_BOTTOM


def teddy():
    bear = "#C98B55"
    p = circle(22, 18, 12, bear) + circle(70, 18, 12, bear)
    p += ellipse(46, 76, 30, 26, bear)
    p += circle(20, 92, 11, bear) + circle(72, 92, 11, bear)
    p += ellipse(46, 80, 16, 13, "#F3D9A4", highlight=False)
    p += circle(46, 40, 26, bear)
    p += ellipse(46, 50, 12, 9, "#F3D9A4", highlight=False)
    p += [f'<circle cx="37" cy="36" r="3.5" fill="{INK}"/><circle cx="55" cy="36" r="3.5" fill="{INK}"/>',
          f'<ellipse cx="46" cy="46" rx="5" ry="3.5" fill="{INK}"/>']
    p += shape("M 34 64 L 46 70 L 58 64 L 58 76 L 46 70 L 34 76 Z", BERRY, (36, 66))
    return 92, 106, p, ON_ITS_BOTTOM


def book(colour):
    p = rect(6, 6, 52, 76, 8, colour)
    p += rect(6, 6, 12, 76, 6, tone(colour, -0.15), highlight=False)
    p += flat_rect(26, 20, 24, 20, 5, tone(colour, 0.3))
    p += shape(star_path(38, 30, 7), BUTTER, (34, 26))
    return 64, 88, p, ON_ITS_BOTTOM


def alarm_clock():
    p = []
    for cx in (16, 54):
        p += circle(cx, 14, 10, BUTTER)
    p += line("M 18 70 L 12 78 M 52 70 L 58 78", INK, 5)
    p += circle(35, 44, 28, TOMATO)
    p += circle(35, 44, 20, CREAM, highlight=False)
    p += line("M 35 44 V 30 M 35 44 L 45 50", INK, 3)
    return 70, 82, p, ON_ITS_BOTTOM


def slippers():
    p = []
    for x0, colour in ((4, BERRY), (56, BERRY)):
        p += shape(f"M {x0 + 4} 34 Q {x0} 14 {x0 + 18} 12 Q {x0 + 40} 10 {x0 + 44} 24 Q {x0 + 46} 36 {x0 + 36} 38 "
                   f"H {x0 + 10} Q {x0 + 4} 38 {x0 + 4} 34 Z", colour, (x0 + 8, 14))
        p += ellipse(x0 + 30, 20, 10, 7, WHITE, highlight=False)
    return 108, 44, p, ON_ITS_BOTTOM


def shape_board():
    # The shape puzzle on the wall that leads to the shape game: six bright shapes in a frame.
    p = rect(4, 4, 152, 116, 16, WOOD)
    p += flat_rect(16, 16, 128, 92, 10, CREAM, tone(WOOD, -0.1))
    p += circle(42, 40, 14, TOMATO)
    p += rect(66, 26, 28, 28, 5, SKY)
    p += shape("M 118 26 L 134 54 H 102 Z", LEAF, (110, 32))
    p += shape(star_path(42, 82, 16), BUTTER, (36, 72))
    p += shape(heart_path(80, 82, 13), BERRY, (74, 74))
    p += shape("M 118 68 L 134 82 L 118 96 L 102 82 Z", LILAC, (110, 74))
    return 160, 124, p, None


# --- the wall shelf and the rug ------------------------------------------------------------------

def wall_shelf():
    p = []
    for x in (30, 238):
        p += shape(f"M {x} 20 H {x + 14} V 56 Q {x + 14} 60 {x + 10} 60 L {x} 30 Z", BARK, (x + 2, 22))
    p += rect(0, 4, 282, 22, 8, WOOD)
    return 282, 62, p, {"pivot": [0.5, 58 / 62]}


def rug():
    p = ellipse(180, 44, 174, 38, BERRY)
    p += [f'<ellipse cx="180" cy="44" rx="146" ry="28" fill="none" stroke="{LILAC}" stroke-width="7"/>',
          f'<ellipse cx="180" cy="44" rx="104" ry="18" fill="none" stroke="{BUTTER}" stroke-width="6"/>',
          f'<ellipse cx="180" cy="44" rx="60" ry="9" fill="{tone(BERRY, 0.15)}"/>']
    return 360, 90, p, None


BED_PANELS = {"BedLilac": LILAC, "BedBerry": BERRY}

DRAWINGS = {
    "WardrobeInside": wardrobe_inside,
    "WardrobeDoorLeft": lambda: wardrobe_door(True),
    "WardrobeDoorRight": lambda: wardrobe_door(False),
    **{f"{name}Frame": (lambda c=c: bed_frame(c)) for name, c in BED_PANELS.items()},
    **{f"{name}Footboard": (lambda c=c: bed_footboard(c)) for name, c in BED_PANELS.items()},
    **{f"Sheet{k}": (lambda k=k: sheet(k)) for k in PATTERNS},
    **{f"Folded{k}": (lambda k=k: folded(k)) for k in PATTERNS},
    "PillowCream": lambda: pillow(CREAM),
    "PillowSky": lambda: pillow(mix(SKY, WHITE, 0.4)),
    "PillowButter": lambda: pillow(mix(BUTTER, WHITE, 0.3)),
    "BedsideTable": bedside_table,
    "TableLamp": table_lamp,
    "LampGlow": lamp_glow,
    "Fireplace": fireplace,
    "Flame": flame,
    "Spark": spark,
    "Glow": glow,
    "TVCabinet": tv_cabinet,
    "TVSet": tv_set,
    "TVLit": tv_lit,
    **{f"TV{kind}": (lambda kind=kind: picture(kind)) for kind in ("Sun", "Fish", "Rocket", "Rainbow", "Cow", "Train")},
    "Remote": remote,
    "ToyBox": toy_box,
    "Ball": ball,
    "BlockSky": lambda: block(SKY, "star"),
    "BlockLeaf": lambda: block(LEAF, "heart"),
    "BlockTangerine": lambda: block(TANGERINE, "dot"),
    "ToyCar": toy_car,
    "RubberDuck": rubber_duck,
    "Teddy": teddy,
    "BookSea": lambda: book(SEA),
    "BookBerry": lambda: book(BERRY),
    "AlarmClock": alarm_clock,
    "Slippers": slippers,
    "WallShelf": wall_shelf,
    "Rug": rug,
    "ShapeBoard": shape_board,
}

SPRITES = {"Bedroom/Background": background, **{"Bedroom/" + name: _sprite(draw) for name, draw in DRAWINGS.items()}}
