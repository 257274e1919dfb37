"""The menu's art: the farm in the morning with the farmhouse on the left (its chimney is where
the bird lands), the title board, the big Play button, the rate and grown-ups buttons, the exit
question's picture and its two answers, and the grown-ups' pill buttons.

The backdrop is drawn at the logical screen's size (1360 x 768) at 128 pixels a unit, so it
fills the 85:48 view exactly; the screen fader shows it too, so the first frame is the farm."""

import math

from landscape import cloud, flowers, fence, grass_tufts, hills, round_tree, sky, sun
from svgkit import (BARK, BERRY, BUTTER, CREAM, GRASS, INK, LEAF, LILAC, SEA, SKY, STONE, TANGERINE, TOMATO, WHITE,
                    WOOD, Svg, ellipse_path, fmt, highlight, mix, outline, rounded_rect, shadow, smooth)

W, H = 1360, 768

# Where the house stands (screen pixels, y down); the chimney top is where the bird lands.
HOUSE_X0, HOUSE_X1 = 110, 590
HOUSE_TOP, HOUSE_BASE = 300, 600
ROOF_PEAK = (350, 152)
CHIMNEY_X = 397
CHIMNEY_TOP = 122


def _roof_y(x):
    """The height of the roof's right slope at x."""
    (px, py), (ex, ey) = ROOF_PEAK, (HOUSE_X1 + 34, HOUSE_TOP + 8)
    return py + (x - px) * (ey - py) / (ex - px)


def _window(s, x, y, w=100, h=92):
    s.box(x - 8, y - 8, w + 16, h + 16, 14, CREAM, hl=False)
    s.path(rounded_rect(x, y, w, h, 10), "#BFE6F8")
    s.path(f"M {x + 10} {y + 30} Q {x + 24} {y + 12} {x + 44} {y + 10} Q {x + 26} {y + 22} {x + 20} {y + 40} Z",
           WHITE, opacity=0.85)
    s.line(f"M {x + w / 2} {y} V {y + h} M {x} {y + h / 2} H {x + w}", outline(CREAM), 6)
    s.path(rounded_rect(x, y, w, h, 10), "none", outline(CREAM), 3)
    # Shutters and a flower box.
    for sx in (x - 34, x + w + 12):
        s.box(sx, y - 4, 22, h + 8, 8, SKY, hl=False, details=lambda s, sx=sx: [
            s.line(f"M {sx + 5} {y + 18} H {sx + 17} M {sx + 5} {y + 40} H {sx + 17} M {sx + 5} {y + 62} H {sx + 17}",
                   outline(SKY), 3)])
    s.box(x - 10, y + h + 6, w + 20, 24, 8, WOOD, hl=True)
    for i, c in enumerate((BERRY, WHITE, TOMATO, LILAC, BUTTER)):
        fx = x + 6 + i * (w - 12) / 4
        s.circle(fx, y + h + 2, 11, LEAF)
        for a in range(5):
            t = a * 2 * math.pi / 5
            s.circle(fx + math.cos(t) * 7, y + h - 4 + math.sin(t) * 7, 5.5, c)
        s.circle(fx, y + h - 4, 4, TANGERINE if c != TANGERINE else BUTTER)


def farmhouse(s):
    # A soft shade on the grass under the house.
    s.ellipse((HOUSE_X0 + HOUSE_X1) / 2, HOUSE_BASE + 6, 300, 26, "#5FB35A", opacity=0.55)
    # Chimney first, so the roof overlaps its foot.
    cy = _roof_y(CHIMNEY_X + 26)
    s.box(CHIMNEY_X - 28, CHIMNEY_TOP + 14, 56, cy - CHIMNEY_TOP, 6, "#D9756A", hl=False, details=lambda s: [
        s.line(f"M {CHIMNEY_X - 28} {CHIMNEY_TOP + 44} H {CHIMNEY_X + 28} M {CHIMNEY_X - 4} {CHIMNEY_TOP + 14} "
               f"V {CHIMNEY_TOP + 44}", outline("#D9756A"), 2.5)])
    s.box(CHIMNEY_X - 36, CHIMNEY_TOP, 72, 20, 8, STONE, hl=True)
    # Walls, with a band of darker plaster along the foot.
    s.box(HOUSE_X0, HOUSE_TOP, HOUSE_X1 - HOUSE_X0, HOUSE_BASE - HOUSE_TOP, 10, "#FFF1D6", hl=False,
          details=lambda s: [s.path(f"M {HOUSE_X0 + 2} {HOUSE_BASE - 40} H {HOUSE_X1 - 2} V {HOUSE_BASE - 6} "
                                    f"Q {HOUSE_X1 - 2} {HOUSE_BASE - 2} {HOUSE_X1 - 8} {HOUSE_BASE - 2} H {HOUSE_X0 + 8} "
                                    f"Q {HOUSE_X0 + 2} {HOUSE_BASE - 2} {HOUSE_X0 + 2} {HOUSE_BASE - 6} Z", "#F2DDBA")],
          line=3)
    s.path(rounded_rect(HOUSE_X0, HOUSE_TOP, HOUSE_X1 - HOUSE_X0, HOUSE_BASE - HOUSE_TOP, 10), "none",
           outline("#F2D7B0"), 3)
    # The roof: red tiles in rounded rows, under a cream ridge.
    px, py = ROOF_PEAK
    roof = (f"M {HOUSE_X0 - 40} {HOUSE_TOP + 14} Q {HOUSE_X0 - 46} {HOUSE_TOP + 2} {HOUSE_X0 - 34} {HOUSE_TOP - 6} "
            f"L {px - 12} {py + 4} Q {px} {py - 6} {px + 12} {py + 4} L {HOUSE_X1 + 34} {HOUSE_TOP - 6} "
            f"Q {HOUSE_X1 + 46} {HOUSE_TOP + 2} {HOUSE_X1 + 40} {HOUSE_TOP + 14} Z")

    def tiles(s):
        for k in range(1, 5):
            t = k / 5
            y = py + (HOUSE_TOP - py) * t
            half = 20 + (HOUSE_X1 - px + 20) * t
            x0, x1 = px - half, px + half
            n = max(2, int((x1 - x0) / 46))
            d = f"M {fmt(x0)} {fmt(y)}"
            for i in range(n):
                a = x0 + (x1 - x0) * i / n
                b = x0 + (x1 - x0) * (i + 1) / n
                d += f" Q {fmt((a + b) / 2)} {fmt(y + 16)} {fmt(b)} {fmt(y)}"
            s.line(d, shadow(TOMATO), 4)

    s.shape(roof, TOMATO, (px - 60, py + 40), shrink=0.97, details=tiles,
            hl=f"M {px - 20} {py + 22} L {HOUSE_X0 - 8} {HOUSE_TOP - 6} Q {HOUSE_X0 + 10} {HOUSE_TOP - 4} "
               f"{px - 6} {py + 34} Z")
    # A round attic window under the ridge.
    s.circle(px, py + 78, 30, CREAM, stroke=outline(CREAM), width=3)
    s.circle(px, py + 78, 21, "#BFE6F8")
    s.line(f"M {px} {py + 57} V {py + 99} M {px - 21} {py + 78} H {px + 21}", outline(CREAM), 4)
    # Windows either side of the door (the door itself is its own object).
    _window(s, HOUSE_X0 + 60, HOUSE_TOP + 60)
    _window(s, HOUSE_X1 - 160, HOUSE_TOP + 60)
    # The doorstep and the path down the meadow.
    s.path(f"M 292 {HOUSE_BASE} Q 280 650 230 700 Q 190 740 200 {H + 10} H 420 Q 400 720 420 680 "
           f"Q 440 640 408 {HOUSE_BASE} Z", "#EBD3A2")
    s.path(f"M 300 {HOUSE_BASE + 30} Q 300 650 270 690", "none", "#F5E2BC", 8)
    for x, y, r in ((260, 700, 10), (380, 660, 8), (330, 740, 12), (300, 630, 7)):
        s.ellipse(x, y, r * 1.5, r, "#DCC08C")
    # Bushes at the corners.
    for bx, by, k in ((HOUSE_X0 + 10, HOUSE_BASE, 1.0), (HOUSE_X1 - 10, HOUSE_BASE, 0.9)):
        s.blob(bx, by - 22 * k, 56 * k, 40 * k, GRASS)
        s.circle(bx - 20 * k, by - 32 * k, 8, BERRY)
        s.circle(bx + 18 * k, by - 40 * k, 7, WHITE)
        s.circle(bx + 6 * k, by - 14 * k, 7, BERRY)


def backdrop():
    s = Svg(W, H)
    s.raw('<rect x="0" y="0" width="1360" height="768" fill="#A9DDF5"/>')
    sky(s, W, 520)
    sun(s, 1240, 150, 58)
    cloud(s, 660, 120, 1.1)
    cloud(s, 1060, 250, 0.8)
    cloud(s, 120, 90, 0.7)
    hills(s, W, 560, [(400, "#B9E3A8", 40, 3), (450, "#9BD68C", 30, 5)])
    for x, y, r in ((780, 452, 34), (840, 446, 26), (1010, 440, 30), (1270, 470, 40)):
        round_tree(s, x, y, r)
    # The near meadow, light in the middle.
    s.path(smooth([(-40, 560), (300, 520), (700, 548), (1100, 520), (1420, 548), (1420, 800), (-40, 800)]), LEAF)
    s.path(smooth([(-40, 560), (300, 520), (700, 548), (1100, 520), (1420, 548)], close=False), "none",
           outline(LEAF), 3)
    s.path(smooth([(560, 600), (860, 580), (1160, 610), (1000, 700), (700, 710)]), mix(LEAF, "#FFFFFF", 0.16))
    s.path(smooth([(-40, 700), (400, 690), (900, 720), (1420, 690), (1420, 800), (-40, 800)]), "#6CBD61")
    # The fence on the right, with a gap where the farm gate stands.
    fence(s, 640, 968, 602, 70)
    fence(s, 1170, 1400, 602, 70)
    farmhouse(s)
    grass_tufts(s, W, 610, 760, GRASS, 34, 7)
    flowers(s, W, 600, 760, 46, 11)
    return s


# ---------------------------------------------------------------- the title board, 660 x 190
def title_board():
    w, h = 660, 190
    s = Svg(w, h)
    # Two ropes it hangs from, then the board with a leafy garland along its top.
    s.line("M 120 0 V 40 M 540 0 V 40", BARK, 8)
    s.box(10, 30, w - 20, h - 44, 40, WOOD, hl=True, details=lambda s: [
        s.path(rounded_rect(34, 52, w - 68, h - 88, 26), CREAM),
        s.path(rounded_rect(34, 52, w - 68, h - 88, 26), "none", outline(WOOD), 3),
        s.path(rounded_rect(48, 60, w - 200, 8, 4), "#FFFFFF", opacity=0.7),
    ])
    for i in range(13):
        x = 40 + i * 48
        s.shape(ellipse_path(x, 34, 22, 12), LEAF if i % 2 else GRASS, (x - 10, 28), line=2.5)
    for i, c in enumerate((BERRY, BUTTER, TOMATO, LILAC, BUTTER, BERRY, TOMATO)):
        x = 64 + i * 89
        for a in range(5):
            t = a * 2 * math.pi / 5 - math.pi / 2
            s.circle(x + math.cos(t) * 9, 32 + math.sin(t) * 9, 7.5, c)
        s.circle(x, 32, 5.5, WHITE if c == BUTTER else BUTTER)
    # Nails at the ropes' ends.
    s.circle(120, 44, 7, STONE, stroke=outline(STONE), width=2)
    s.circle(540, 44, 7, STONE, stroke=outline(STONE), width=2)
    return s


# ---------------------------------------------------------------- buttons
def play_button():
    s = Svg(240, 240)
    s.circle(120, 126, 112, shadow(GRASS))
    s.blob(120, 116, 108, 108, LEAF)
    s.circle(120, 116, 84, mix(LEAF, "#FFFFFF", 0.12))
    tri = "M 96 70 Q 88 66 88 76 V 156 Q 88 166 97 162 L 166 124 Q 174 116 166 108 Z"
    s.path(tri, "none", outline(LEAF), 14)
    s.path(tri, WHITE)
    s.path("M 100 86 Q 100 80 106 84 L 130 98 Q 108 92 100 100 Z", "#E7F6E2")
    return s


def star_path(cx, cy, outer, inner, turn=-90):
    pts = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 36)
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    d = "M " + " L ".join(f"{fmt(x)} {fmt(y)}" for x, y in pts) + " Z"
    return d


def rate_button():
    s = Svg(130, 130)
    s.circle(65, 69, 60, shadow(TANGERINE))
    s.blob(65, 63, 58, 58, TANGERINE)
    star = star_path(65, 66, 40, 18)
    s.path(star, "none", outline(BUTTER), 9)
    s.path(star, BUTTER)
    s.path(star_path(59, 58, 12, 6), "#FFF1C2")
    return s


def privacy_button():
    """For grown-ups: a shield with a keyhole (what the game keeps, and the ads' choice)."""
    s = Svg(110, 110)
    s.circle(55, 58, 50, shadow(SEA))
    s.blob(55, 53, 48, 48, SKY)
    shield = "M 55 22 Q 70 30 82 30 Q 84 62 55 86 Q 26 62 28 30 Q 40 30 55 22 Z"
    s.path(shield, "none", outline(CREAM), 7)
    s.path(shield, CREAM)
    s.circle(55, 50, 8, SEA)
    s.path("M 51 52 L 48 68 H 62 L 59 52 Z", SEA)
    return s


def round_answer(colour, mark):
    s = Svg(150, 150)
    s.circle(75, 80, 68, shadow(colour))
    s.blob(75, 73, 66, 66, colour)
    s.path(mark, "none", outline(colour), 26)
    s.path(mark, "none", WHITE, 16)
    return s


def yes_button():
    return round_answer(LEAF, "M 44 76 L 66 98 L 108 52")


def no_button():
    return round_answer(TOMATO, "M 50 50 L 100 100 M 100 50 L 50 100")


def leaving_picture():
    """The exit question without words: the little house with its door open and a big arrow
    leading out of it."""
    s = Svg(260, 200)
    s.ellipse(120, 186, 104, 12, "#E8D9BC")
    s.box(40, 80, 148, 104, 10, "#FFF1D6", hl=False, line=3)
    s.path(rounded_rect(40, 80, 148, 104, 10), "none", outline("#F2D7B0"), 3)
    s.shape("M 24 90 L 114 20 L 204 90 Q 208 100 198 100 H 30 Q 20 100 24 90 Z", TOMATO, (64, 40))
    # The open door with the warm light inside, its leaf swung in, and windows either side.
    s.path(rounded_rect(96, 116, 40, 68, 8), "#FFE7A3")
    s.shape("M 96 184 V 120 Q 96 114 102 116 L 112 120 V 180 Z", TOMATO, (98, 120), line=2.5)
    s.path(rounded_rect(54, 112, 30, 28, 5), "#BFE6F8")
    s.path(rounded_rect(152, 112, 24, 28, 5), "#BFE6F8")
    # The way out: an arrow from the doorway off to the right.
    arrow = "M 124 150 H 206 M 184 126 L 210 150 L 184 174"
    s.path(arrow, "none", outline(TANGERINE), 26)
    s.path(arrow, "none", TANGERINE, 17)
    s.path("M 130 146 H 196", "none", highlight(TANGERINE), 4)
    return s


def pill(colour):
    """A wide rounded button for the grown-ups' panels (sliced, so labels of any length fit)."""
    s = Svg(120, 96)
    s.path(rounded_rect(3, 8, 114, 85, 30), shadow(colour))
    s.box(3, 3, 114, 82, 30, colour, hl=True)
    return s


SPRITES = {
    "MainMenu/Background": backdrop,
    "MainMenu/TitleBoard": title_board,
    "MainMenu/PlayButton": play_button,
    "MainMenu/RateButton": rate_button,
    "MainMenu/PrivacyButton": privacy_button,
    "MainMenu/YesButton": yes_button,
    "MainMenu/NoButton": no_button,
    "MainMenu/Leaving": leaving_picture,
    "Shell/PillLeaf": lambda: pill(LEAF),
    "Shell/PillStone": lambda: pill(STONE),
}

# Sidecars that are not pivots: the backdrop's scale, the pills' borders.
SIDECARS = {
    "MainMenu/Background": '{"pixelsPerUnit": 128}\n',
    "Shell/PillLeaf": '{"border": [34, 34, 34, 34]}\n',
    "Shell/PillStone": '{"border": [34, 34, 34, 34]}\n',
}
