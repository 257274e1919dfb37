"""The office: striped green walls over a parquet floor, a sunny window, a wall clock and a cork
noticeboard; the tall bookshelf with its books and files, the filing cabinet and its drawers, the
desk with its drawer, the computer with its four screens and the keyboard, the desk lamp and its
light, the office chairs, the printer and its pages, the globe turned three ways, the paper tray
and the drawings it hands out, the low cabinet, a plant, a mug, a pencil cup, a stapler and a rug.
Warm accent butter (the lamp, the files, the chairs), cool accent leaf (the walls, the shelves).

Drawn with svgkit's house style through the kitchen's helpers, as the bedroom is."""

from bedroom import heart_path, star_path
from kitchen import (ON_ITS_BOTTOM, _sprite, circle, ellipse, flat_rect, line, rect, shape, tone)
from svgkit import (BARK, BERRY, BUTTER, CREAM, GRASS, INK, LEAF, LILAC, SEA, SKY, STONE, TANGERINE, TOMATO, WHITE,
                    WOOD, Svg, mix, outline, rounded_rect)

W, H = 2700, 800
HALF_W = W / 200
WALL = "#EAF6E3"
STRIPE = "#DDF0D3"
LOWER = "#FFF3CF"
LOWER_LINE = "#F1DDA0"
WALL_FOOT = 530
# Where the scene puts the window, the clock and the noticeboard's wall.
WINDOW_X = 5.3
CLOCK_X = -3.6
PICTURE_X = -0.6


def px(world_x):
    return round((world_x + HALF_W) * 100)


def background():
    s = Svg(W, H)
    s.path(f"M 0 0 H {W} V {WALL_FOOT} H 0 Z", WALL)
    for x in range(0, W, 60):
        s.path(f"M {x} 0 H {x + 26} V 400 H {x} Z", STRIPE)
    # The lower wall, warm, below a wooden rail.
    s.path(f"M 0 400 H {W} V {WALL_FOOT} H 0 Z", LOWER)
    for x in range(40, W, 120):
        s.line(f"M {x} 412 V 512", LOWER_LINE, 3)
    s.box(-6, 388, W + 12, 18, 6, WOOD)
    window(s, px(WINDOW_X) - 130, 110, 260, 220)
    clock(s, px(CLOCK_X), 170)
    # A framed drawing over the desk: a sun over a green hill and a little tree.
    c = px(PICTURE_X)
    s.box(c - 90, 150, 180, 120, 12, BUTTER, hl=False)
    s.path(rounded_rect(c - 76, 164, 152, 92, 6), "#FFFBEF")
    s.path(f"M {c - 76} 236 Q {c - 20} 206 {c + 76} 226 V 256 H {c - 76} Z", LEAF)
    s.circle(c + 40, 192, 14, TANGERINE, stroke=outline(TANGERINE), width=2)
    s.box(c - 44, 200, 10, 34, 4, BARK, hl=False)
    s.circle(c - 39, 196, 16, GRASS, stroke=outline(GRASS), width=2)
    # Skirting and a parquet floor: squares of light and dark wood, rows widening to the front.
    s.path(f"M 0 {WALL_FOOT} H {W} V {H} H 0 Z", "#D9A66E")
    s.box(-6, 506, W + 12, 30, 6, tone(WOOD, -0.05), hl=False)
    y, height, row = WALL_FOOT + 6, 34, 0
    while y < H:
        width = height * 2
        for k, x in enumerate(range(-((row * 37) % width), W, width)):
            if (k + row) % 2:
                s.path(f"M {x} {y} H {x + width} V {min(H, y + height)} H {x} Z", "#C98F57")
            s.line(f"M {x} {y} V {min(H, y + height)}", "#B57C45", 2)
        s.line(f"M 0 {y} H {W}", "#B57C45", 3)
        y += height
        height = int(height * 1.3)
        row += 1
    return s


def window(s, x, y, w, h):
    s.box(x - 14, y - 14, w + 28, h + 28, 14, "#FFFFFF", hl=False)
    s.path(rounded_rect(x, y, w, h, 8), "#BFE6F8")
    s.path(f"M {x} {y + h - 50} Q {x + w * 0.4} {y + h - 90} {x + w} {y + h - 60} V {y + h} H {x} Z", "#9BD68E")
    s.circle(x + 60, y + 56, 26, BUTTER, stroke=outline(BUTTER), width=2)
    for cx, cy, k in ((x + 170, y + 60, 1.0), (x + 110, y + 120, 0.7)):
        for dx, r in ((-22, 16), (0, 22), (24, 15)):
            s.circle(cx + dx * k, cy, r * k, "#FFFFFF")
    s.line(f"M {x + w / 2} {y} V {y + h} M {x} {y + h / 2} H {x + w}", "#D8DDE3", 8)
    s.box(x - 26, y + h + 8, w + 52, 18, 8, "#FFFFFF")
    # Blinds rolled up at the top, in the warm accent.
    s.box(x - 20, y - 30, w + 40, 30, 10, BUTTER)


def clock(s, cx, cy):
    s.circle(cx, cy, 58, TANGERINE, stroke=outline(TANGERINE), width=3)
    s.circle(cx, cy, 46, CREAM, stroke=outline(CREAM), width=2)
    for k in range(12):
        a = k * 30
        s.path(f"M {cx} {cy - 40} V {cy - 34}", "none", INK, 3, transform=f"rotate({a} {cx} {cy})")
    s.line(f"M {cx} {cy} V {cy - 28} M {cx} {cy} L {cx + 20} {cy + 6}", INK, 5)
    s.circle(cx, cy, 5, TOMATO)


# --- shelves and cabinets -----------------------------------------------------------------------

SHELF = "#8CCB7E"


def bookshelf():
    p = []
    for x in (24, 212):
        p += rect(x, 376, 24, 22, 6, BARK)
    p += rect(4, 10, 252, 372, 16, SHELF)
    p += flat_rect(18, 26, 224, 344, 10, tone(SHELF, -0.2), tone(SHELF, -0.3))
    for y in (132, 240, 350):
        p += rect(14, y, 232, 14, 5, WOOD, highlight=False)
    # Books that stay: leaning at the shelves' ends.
    for x, plank, c, h in ((26, 132, TOMATO, 64), (44, 132, SKY, 58), (212, 240, LILAC, 62), (196, 350, BUTTER, 56)):
        p += rect(x, plank - h, 16, h, 5, c)
    p += rect(0, 4, 260, 20, 9, tone(SHELF, -0.1))
    return 260, 400, p, {"pivot": [0.5, 2 / 400]}


def cabinet_body():
    p = []
    for x in (12, 100):
        p += rect(x, 200, 18, 18, 5, BARK)
    p += rect(4, 8, 122, 198, 14, STONE)
    for y in (20, 110):
        p += flat_rect(14, y, 102, 84, 10, tone(STONE, -0.28), tone(STONE, -0.35))
    p += rect(0, 2, 130, 14, 7, tone(STONE, -0.1))
    return 130, 220, p, {"pivot": [0.5, 2 / 220]}


def drawer_front(colour, width=104, height=86):
    p = rect(2, 2, width, height, 10, colour)
    if height > 60:  # a label holder on the tall drawers of the filing cabinet
        p += flat_rect(width / 2 - 22, 16, 44, 18, 4, CREAM, tone(colour, -0.2))
    handle_y = height - 30 if height > 60 else height / 2 - 4
    p += rect(width / 2 - 20, handle_y, 40, 12, 6, tone(colour, -0.25), highlight=False)
    return width + 4, height + 4, p, None


def drawer_tray(colour, width=112):
    # A pulled-out drawer seen from above its front, with its hanging files' tabs.
    p = rect(2, 2, width, 40, 10, tone(colour, 0.05), highlight=False)
    p += flat_rect(10, 8, width - 16, 28, 7, "#FFFBEF", tone(colour, -0.15))
    return width + 4, 44, p, None


def drawer_front_open(colour, width=112):
    p = rect(2, 2, width, 44, 10, colour)
    p += rect(width / 2 - 22, 16, 44, 12, 6, tone(colour, -0.25), highlight=False)
    return width + 4, 48, p, None


def low_cabinet():
    p = []
    for x in (14, 156):
        p += rect(x, 100, 18, 18, 5, BARK)
    p += rect(4, 14, 182, 90, 12, SHELF)
    for x in (18, 100):
        p += flat_rect(x, 30, 72, 60, 8, tone(SHELF, 0.1), tone(SHELF, -0.2))
        p += circle(x + (62 if x == 18 else 10), 60, 6, BUTTER, highlight=False)
    p += rect(0, 4, 190, 16, 7, WOOD)
    return 190, 120, p, {"pivot": [0.5, 2 / 120]}


# --- the desk, the computer, the lamp -----------------------------------------------------------

def desk():
    p = []
    p += rect(12, 30, 150, 104, 12, WOOD)          # the pedestal under the drawer
    p += flat_rect(22, 84, 130, 40, 8, tone(WOOD, 0.06), tone(WOOD, -0.2))
    for x in (434, 470):
        p += rect(x, 30, 20, 104, 8, tone(WOOD, -0.06))
    p += rect(160, 30, 280, 14, 6, tone(WOOD, -0.12), highlight=False)
    p += rect(0, 10, 500, 28, 10, WOOD)
    return 500, 136, p, {"pivot": [0.5, 2 / 136]}


def monitor():
    p = rect(58, 110, 44, 16, 6, "#5E6275")
    p += rect(72, 94, 16, 20, 4, "#6E7285", highlight=False)
    p += rect(4, 4, 152, 94, 14, "#6E7285", outline="#45485A")
    p += flat_rect(14, 12, 132, 78, 8, "#2E3040")
    p += circle(146, 92, 3.5, LEAF, highlight=False)
    return 160, 128, p, ON_ITS_BOTTOM


def screen(kind):
    w, h = 128, 74
    bg = {"Fish": SEA, "Paint": WHITE, "Space": "#3B4A8F", "Maze": "#FFF3CF"}[kind]
    p = [f'<rect x="0" y="0" width="{w}" height="{h}" rx="6" fill="{bg}"/>']
    if kind == "Fish":
        for cx, cy, colour in ((40, 32, TANGERINE), (88, 46, BUTTER)):
            p += shape(f"M {cx - 16} {cy} Q {cx} {cy - 13} {cx + 14} {cy} Q {cx} {cy + 13} {cx - 16} {cy} Z", colour,
                       (cx - 10, cy - 6))
            p += shape(f"M {cx + 12} {cy} L {cx + 24} {cy - 8} L {cx + 24} {cy + 8} Z", colour, (cx + 14, cy - 4))
            p += [f'<circle cx="{cx - 8}" cy="{cy - 2}" r="2.5" fill="{INK}"/>']
        p += [f'<path d="M 0 64 Q 32 58 64 64 Q 96 58 128 64 V 68 Q 128 74 122 74 H 6 Q 0 74 0 68 Z" fill="#F3D9A4"/>']
        for x in (14, 108):
            p += line(f"M {x} 64 Q {x - 6} 50 {x + 2} 40", GRASS, 4)
    elif kind == "Paint":
        for k, colour in enumerate((TOMATO, TANGERINE, BUTTER, LEAF, SKY, LILAC)):
            r = 46 - k * 6
            p += [f'<path d="M {64 - r} 64 A {r} {r} 0 0 1 {64 + r} 64" fill="none" stroke="{colour}" stroke-width="6"/>']
        p += rect(98, 8, 22, 10, 4, BERRY, highlight=False)
        p += line("M 100 13 L 76 40", BARK, 4)
    elif kind == "Space":
        for sx, sy in ((14, 12), (40, 60), (110, 16), (118, 56), (70, 10)):
            p += [f'<path d="{star_path(sx, sy, 4)}" fill="#FFF4C2"/>']
        p += circle(44, 36, 16, TANGERINE)
        p += [f'<ellipse cx="44" cy="36" rx="26" ry="6" fill="none" stroke="{BUTTER}" stroke-width="3"/>']
        p += circle(94, 40, 10, SKY)
    elif kind == "Maze":
        p += line("M 12 12 H 116 V 62 H 12 Z M 36 12 V 40 M 60 34 V 62 M 84 12 V 44 M 36 40 H 60", LEAF, 5)
        p += circle(22, 52, 6, TOMATO, highlight=False)
        p += [f'<path d="{star_path(104, 24, 8)}" fill="{BUTTER}"/>']
    return w, h, p, None


def keyboard():
    p = rect(2, 6, 146, 30, 8, "#E6E9EE", outline="#9AA3B0")
    colours = (TOMATO, TANGERINE, BUTTER, LEAF, SKY, LILAC, BERRY)
    for row in range(2):
        for k in range(7):
            p += rect(10 + k * 19, 11 + row * 12, 15, 9, 3, colours[(k + row * 3) % 7], highlight=False)
    return 150, 40, p, ON_ITS_BOTTOM


def desk_lamp():
    p = ellipse(30, 112, 26, 8, tone(BUTTER, -0.15))
    p += line("M 30 108 L 44 60 L 22 28", "#8C8FA3", 7)
    p += circle(44, 60, 6, INK, highlight=False)
    p += shape("M 4 32 L 30 10 Q 52 14 54 30 L 46 42 Z", BUTTER, (14, 16), "M 16 28 L 30 16 Q 40 18 44 24 Z")
    return 64, 122, p, ON_ITS_BOTTOM


def lamp_light():
    # A soft cone of light falling from the lamp's head down to the desk.
    wedges = [(0.2, 0, 180), (0.24, 20, 160), (0.3, 40, 140)]
    p = [f'<path d="M {80 - 20 + k * 6} 0 L {80 + 20 - k * 6} 0 L {x1} 160 L {x0} 160 Z" fill="#FFE27A" opacity="{a}"/>'
         for k, (a, x0, x1) in enumerate(wedges)]
    p += [f'<ellipse cx="80" cy="156" rx="70" ry="10" fill="#FFE27A" opacity="0.35"/>']
    return 160, 168, p, {"pivot": [0.5, 1.0]}


def office_chair(colour):
    p = []
    for x in (14, 46, 78):
        p += circle(x, 140, 8, INK, highlight=False)
    p += line("M 14 132 L 46 118 L 78 132 M 46 118 V 84", "#8C8FA3", 6)
    p += rect(8, 68, 78, 22, 10, colour)
    p += rect(60, 4, 26, 74, 12, colour)
    return 94, 150, p, {"pivot": [0.5, 2 / 150]}


# --- the printer, the globe, paper and things on the desk ---------------------------------------

def printer(page):
    p = rect(8, 30, 134, 62, 14, "#E6E9EE", outline="#9AA3B0")
    p += flat_rect(28, 42, 94, 10, 5, "#9AA3B0")
    p += circle(124, 74, 5, LEAF if page else STONE, highlight=False)
    if page:
        p += rect(36, 2, 78, 44, 5, WHITE, outline="#C9D3DC")
        if page == "Sun":
            p += circle(75, 22, 11, BUTTER)
        elif page == "Boat":
            p += shape("M 52 28 H 98 L 90 38 H 60 Z", TOMATO, (56, 30)) + shape("M 74 8 V 26 H 90 Z", SKY, (76, 12))
        elif page == "House":
            p += rect(62, 20, 26, 20, 3, TANGERINE) + shape("M 58 22 L 75 8 L 92 22 Z", BERRY, (64, 12))
    return 150, 96, p, {"pivot": [0.5, 2 / 96]}


def printer_stand():
    p = []
    for x in (16, 124):
        p += rect(x, 20, 14, 70, 5, tone(WOOD, -0.06))
    p += rect(8, 52, 138, 12, 5, tone(WOOD, -0.1), highlight=False)
    p += rect(0, 4, 154, 20, 8, WOOD)
    return 154, 92, p, {"pivot": [0.5, 2 / 92]}


def globe(turn):
    p = ellipse(48, 128, 30, 8, BARK)
    p += line("M 48 124 V 104", BARK, 8)
    p += [f'<path d="M 12 54 A 40 40 0 0 0 84 74" fill="none" stroke="{BUTTER}" stroke-width="6"/>']
    p += circle(48, 56, 38, SEA)
    lands = {0: [(34, 40, 14, 10), (58, 70, 12, 14)], 1: [(48, 46, 16, 18), (24, 70, 8, 6)],
             2: [(64, 40, 14, 12), (38, 66, 16, 8)]}[turn]
    for cx, cy, rx, ry in lands:
        p += [f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{LEAF}" stroke="{outline(LEAF)}" stroke-width="2"/>']
    p += [f'<path d="M 22 36 Q 40 22 56 24" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.6"/>']
    return 96, 138, p, ON_ITS_BOTTOM


def paper_tray():
    p = rect(8, 24, 104, 24, 8, STONE)
    for k in range(3):
        p += rect(14 + k * 3, 10 + k * 5, 90, 10, 3, WHITE, highlight=False, outline="#C9D3DC")
    return 120, 52, p, {"pivot": [0.5, 2 / 52]}


def drawing(kind):
    p = rect(4, 4, 66, 86, 6, WHITE, outline="#C9D3DC")
    if kind == "Sun":
        p += circle(37, 34, 14, BUTTER)
        for k in range(8):
            p += [f'<path d="M 37 12 V 6" stroke="{TANGERINE}" stroke-width="3" transform="rotate({k * 45} 37 34)"/>']
        p += [f'<path d="M 8 76 Q 37 60 66 76 V 86 H 8 Z" fill="{LEAF}"/>']
    elif kind == "Cat":
        p += circle(37, 48, 18, TANGERINE)
        p += shape("M 22 36 L 24 20 L 34 32 Z", TANGERINE, (24, 24)) + shape("M 52 36 L 50 20 L 40 32 Z", TANGERINE, (44, 24))
        p += [f'<circle cx="30" cy="46" r="2.5" fill="{INK}"/><circle cx="44" cy="46" r="2.5" fill="{INK}"/>']
    else:
        p += rect(18, 44, 38, 32, 3, SKY)
        p += shape("M 14 46 L 37 24 L 60 46 Z", TOMATO, (22, 30))
        p += rect(32, 58, 10, 18, 2, BARK, highlight=False)
    return 74, 94, p, ON_ITS_BOTTOM


def book(colour):
    p = rect(6, 6, 50, 76, 8, colour)
    p += rect(6, 6, 12, 76, 6, tone(colour, -0.15), highlight=False)
    p += flat_rect(26, 22, 22, 16, 4, tone(colour, 0.3))
    return 62, 88, p, ON_ITS_BOTTOM


def file_folder(colour):
    p = shape("M 4 20 V 12 Q 4 6 10 6 H 30 L 38 14 H 70 Q 76 14 76 20 Z", tone(colour, -0.1), (8, 8))
    p += rect(4, 16, 72, 56, 7, colour)
    p += flat_rect(14, 30, 36, 12, 3, CREAM)
    return 80, 76, p, ON_ITS_BOTTOM


def pencil_cup():
    p = []
    for x, colour, top in ((20, TOMATO, 8), (32, SKY, 2), (44, LEAF, 10)):
        p += rect(x, top + 6, 8, 50, 3, colour, highlight=False)
        p += shape(f"M {x} {top + 8} L {x + 4} {top} L {x + 8} {top + 8} Z", "#F3D9A4", (x + 2, top + 2))
    p += rect(10, 40, 52, 46, 10, LILAC)
    return 72, 90, p, ON_ITS_BOTTOM


def mug():
    p = [f'<path d="M 58 30 Q 76 30 74 48 Q 72 62 56 60" fill="none" stroke="{outline(TANGERINE)}" stroke-width="10"/>',
         f'<path d="M 58 30 Q 76 30 74 48 Q 72 62 56 60" fill="none" stroke="{TANGERINE}" stroke-width="5"/>']
    p += rect(6, 16, 56, 60, 12, TANGERINE)
    p += shape(star_path(34, 46, 12), BUTTER, (30, 38))
    return 80, 80, p, ON_ITS_BOTTOM


def stapler():
    p = rect(6, 30, 84, 18, 7, "#5E6275", highlight=False)
    p += shape("M 8 30 Q 8 14 24 12 H 86 Q 92 12 92 20 V 30 Z", TOMATO, (14, 14), "M 20 16 H 60 Q 40 20 24 22 Z")
    return 98, 52, p, ON_ITS_BOTTOM


def calculator():
    p = rect(4, 4, 60, 80, 10, SKY)
    p += flat_rect(12, 12, 44, 18, 4, "#D9F1FC", tone(SKY, -0.2))
    for r_ in range(3):
        for c in range(3):
            p += rect(12 + c * 16, 36 + r_ * 15, 12, 11, 3, WHITE if (r_ + c) % 2 else BUTTER, highlight=False)
    return 68, 88, p, ON_ITS_BOTTOM


def plant():
    p = []
    for d in ("M 40 60 Q 10 40 16 12 Q 34 30 40 60", "M 40 60 Q 70 36 68 8 Q 48 28 40 60",
              "M 40 60 Q 36 26 44 4 Q 52 30 40 60"):
        p += shape(d + " Z", LEAF, (30, 20))
    p += shape("M 16 58 H 64 L 58 106 Q 40 112 22 106 Z", TANGERINE, (20, 62))
    p += rect(12, 54, 56, 14, 6, tone(TANGERINE, -0.1))
    return 80, 114, p, ON_ITS_BOTTOM


def noticeboard():
    p = rect(4, 4, 232, 152, 14, WOOD)
    p += flat_rect(18, 18, 204, 124, 8, "#D8AE78", tone(WOOD, -0.2))
    for x, y in ((40, 34), (200, 40), (120, 126)):
        p += circle(x, y, 6, TOMATO, highlight=False)
    return 240, 160, p, None


def rug():
    p = rect(6, 6, 448, 68, 30, mix(LEAF, WHITE, 0.25))
    p += [f'<rect x="26" y="18" width="408" height="44" rx="20" fill="none" stroke="{BUTTER}" stroke-width="6"/>']
    for x in range(60, 420, 60):
        p += shape(heart_path(x, 40, 7), tone(LEAF, -0.1), (x - 4, 34))
    return 460, 80, p, None


DRAWINGS = {
    "Bookshelf": bookshelf,
    "CabinetBody": cabinet_body,
    "DrawerFront": lambda: drawer_front(BUTTER),
    "DrawerTray": lambda: drawer_tray(BUTTER),
    "DrawerFrontOpen": lambda: drawer_front_open(BUTTER),
    "DeskDrawerFront": lambda: drawer_front(tone(WOOD, 0.08), 126, 40),
    "DeskDrawerTray": lambda: drawer_tray(tone(WOOD, 0.08), 136),
    "DeskDrawerFrontOpen": lambda: drawer_front_open(tone(WOOD, 0.08), 136),
    "LowCabinet": low_cabinet,
    "Desk": desk,
    "Monitor": monitor,
    **{f"Screen{k}": (lambda k=k: screen(k)) for k in ("Fish", "Paint", "Space", "Maze")},
    "Keyboard": keyboard,
    "DeskLamp": desk_lamp,
    "LampLight": lamp_light,
    "ChairButter": lambda: office_chair(BUTTER),
    "ChairLeaf": lambda: office_chair(LEAF),
    "Printer": lambda: printer(None),
    **{f"Printer{k}": (lambda k=k: printer(k)) for k in ("Sun", "Boat", "House")},
    "PrinterStand": printer_stand,
    **{f"Globe{k}": (lambda k=k: globe(k)) for k in range(3)},
    "PaperTray": paper_tray,
    **{f"Drawing{k}": (lambda k=k: drawing(k)) for k in ("Sun", "Cat", "House")},
    "BookLeaf": lambda: book(GRASS),
    "BookButter": lambda: book(BUTTER),
    "BookSky": lambda: book(SKY),
    "FileRed": lambda: file_folder(TOMATO),
    "FileBlue": lambda: file_folder(SEA),
    "FileYellow": lambda: file_folder(BUTTER),
    "PencilCup": pencil_cup,
    "Mug": mug,
    "Stapler": stapler,
    "Calculator": calculator,
    "Plant": plant,
    "Noticeboard": noticeboard,
    "Rug": rug,
}

SPRITES = {"OfficeScene/Background": background,
           **{"OfficeScene/" + name: _sprite(draw) for name, draw in DRAWINGS.items()}}
