#!/usr/bin/env python3
"""Draws the art of Meadow House's house ads, the parental gate and the ads test panel as SVG.

The shapes follow the handbook's art direction: flat and bright, rounded, a soft outline a shade
darker than the fill, one highlight and one shadow tone, light from the top left, no text.

    python3 tools/make_ad_art.py            # writes assets/sprites/{Ads,Shared,Shell,AdsTest}/...

Only the standard library is used and the output is deterministic. A designer may replace any
file by hand; the game reads whatever SVG or PNG sits at the same resource path.
"""

import json
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
SPRITES = REPO / "assets" / "sprites"

# The palette: fill, outline, highlight, shadow.
CREAM = ("#FFF4DC", "#D9C8A0", "#FFFFFF", "#F3E4C2")
BUTTER = ("#FFD66B", "#E0A92B", "#FFE9A8", "#F5C24A")
TANGERINE = ("#FF9F43", "#D9761C", "#FFC48A", "#F08A2C")
TOMATO = ("#FF6B5B", "#D2443A", "#FFA59A", "#EE5546")
BERRY = ("#D9508A", "#A8306A", "#EC8FB6", "#C63F79")
LILAC = ("#A77BDB", "#7D55B3", "#C9A9EC", "#9568CF")
SKY = ("#6EC6F0", "#3E9FCF", "#A9DDF6", "#5BB6E3")
SEA = ("#3A9AD9", "#1F6FA6", "#7FC0EA", "#2E88C6")
LEAF = ("#7BC96F", "#4F9D45", "#A9DC9E", "#69B85D")
GRASS = ("#4FA85A", "#2F7D3B", "#7EC387", "#43964E")
WOOD = ("#C98B55", "#9A6333", "#E0B183", "#B57843")
BARK = ("#8A5A3B", "#5E3D28", "#AD7D5C", "#7A4E32")
STONE = ("#B8B2A7", "#8C8578", "#D6D1C8", "#A49D90")
INK = "#4A3B4F"
WHITE = ("#FFFFFF", "#D5D0C8", "#FFFFFF", "#EFEBE4")


def attrs(**kw):
    return " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in kw.items())


def stroke(colour, width=3):
    return attrs(stroke=colour, stroke_width=width, stroke_linejoin="round", stroke_linecap="round")


class Svg:
    def __init__(self, width, height):
        self.width, self.height, self.parts = width, height, []

    def add(self, text):
        self.parts.append(text)

    def rect(self, x, y, w, h, r, tone, outline=3, shade=True):
        fill, line, light, dark = tone
        self.add(f'<rect {attrs(x=x, y=y, width=w, height=h, rx=r, ry=r)} fill="{fill}"/>')
        if shade:
            self.add(f'<rect {attrs(x=x + 4, y=y + h * 0.58, width=w - 8, height=h * 0.42 - 4, rx=max(r - 4, 2), ry=max(r - 4, 2))} fill="{dark}"/>')
            self.add(f'<rect {attrs(x=x + w * 0.1, y=y + 8, width=w * 0.5, height=min(12, h * 0.14), rx=6, ry=6)} fill="{light}"/>')
        if outline:
            self.add(f'<rect {attrs(x=x, y=y, width=w, height=h, rx=r, ry=r)} fill="none" {stroke(line, outline)}/>')

    def circle(self, cx, cy, r, tone, outline=3, shade=True):
        fill, line, light, dark = tone
        self.add(f'<circle {attrs(cx=cx, cy=cy, r=r)} fill="{fill}"/>')
        if shade:
            self.add(f'<path d="M {cx - r * 0.92} {cy + r * 0.3} A {r} {r} 0 0 0 {cx + r * 0.92} {cy + r * 0.3} '
                     f'Q {cx} {cy + r * 0.62} {cx - r * 0.92} {cy + r * 0.3} Z" fill="{dark}"/>')
            self.add(f'<circle {attrs(cx=cx - r * 0.35, cy=cy - r * 0.38, r=r * 0.22)} fill="{light}"/>')
        if outline:
            self.add(f'<circle {attrs(cx=cx, cy=cy, r=r)} fill="none" {stroke(line, outline)}/>')

    def ellipse(self, cx, cy, rx, ry, tone, outline=3):
        fill, line, _, _ = tone
        self.add(f'<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry)} fill="{fill}" {stroke(line, outline) if outline else ""}/>')

    def path(self, d, tone, outline=3, fill_key=0):
        fill, line = tone[fill_key], tone[1]
        self.add(f'<path d="{d}" fill="{fill}" {stroke(line, outline) if outline else ""}/>')

    def line(self, d, colour, width):
        self.add(f'<path d="{d}" fill="none" {stroke(colour, width)}/>')

    def text(self):
        body = "\n".join(self.parts)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">\n{body}\n</svg>\n')


# --- pieces ------------------------------------------------------------------------------------

def cloud(svg, x, y, s):
    d = (f"M {x} {y} q 0 {-34 * s} {42 * s} {-34 * s} q {16 * s} {-30 * s} {54 * s} {-22 * s} "
         f"q {32 * s} {-18 * s} {60 * s} {10 * s} q {38 * s} 0 {38 * s} {30 * s} q 0 {22 * s} {-30 * s} {22 * s} "
         f"h {-134 * s} q {-30 * s} 0 {-30 * s} {-6 * s} z")
    svg.path(d, WHITE)


def sun(svg, cx, cy, r):
    for i in range(8):
        import math
        a = i * math.pi / 4
        x1, y1 = cx + math.cos(a) * r * 1.18, cy + math.sin(a) * r * 1.18
        x2, y2 = cx + math.cos(a) * r * 1.48, cy + math.sin(a) * r * 1.48
        svg.line(f"M {x1:.1f} {y1:.1f} L {x2:.1f} {y2:.1f}", BUTTER[1], max(3, r * 0.13))
    svg.circle(cx, cy, r, BUTTER)


def flower(svg, x, y, tone, s=1.0):
    svg.line(f"M {x} {y} L {x} {y + 26 * s}", GRASS[1], 4 * s)
    for dx, dy in ((-9, 0), (9, 0), (0, -9), (0, 9)):
        svg.circle(x + dx * s, y + dy * s, 8 * s, tone, outline=2, shade=False)
    svg.circle(x, y, 6 * s, BUTTER, outline=2, shade=False)


def card_ground(svg, w, h, r, top_left, top_right, tone, mid=None):
    """A hill across the bottom of a card whose corners are rounded by r."""
    mx, my = mid if mid else (w / 2, min(top_left, top_right) - 40)
    d = (f"M 0 {top_left} Q {mx} {my} {w} {top_right} L {w} {h - r} A {r} {r} 0 0 1 {w - r} {h} "
         f"L {r} {h} A {r} {r} 0 0 1 0 {h - r} Z")
    svg.path(d, tone, outline=0)


def card(w, h, r, sky):
    svg = Svg(w, h)
    svg.add(f'<rect {attrs(x=0, y=0, width=w, height=h, rx=r, ry=r)} fill="{sky}"/>')
    return svg


def card_frame(svg, w, h, r, tone):
    svg.add(f'<rect {attrs(x=3, y=3, width=w - 6, height=h - 6, rx=r - 3, ry=r - 3)} fill="none" {stroke(tone[1], 6)}/>')


def house(svg, x, y, s=1.0):
    """A farm house with its roof, door and two windows; (x, y) is the middle of its floor."""
    w, h = 300 * s, 190 * s
    svg.rect(x + 70 * s, y - h - 100 * s, 40 * s, 70 * s, 8 * s, STONE)
    svg.rect(x - w / 2, y - h, w, h, 14 * s, TOMATO)
    roof = f"M {x - w / 2 - 30 * s} {y - h + 6 * s} L {x} {y - h - 130 * s} L {x + w / 2 + 30 * s} {y - h + 6 * s} Z"
    svg.path(roof, WOOD, outline=0)
    svg.path(f"M {x - w / 2 - 10 * s} {y - h - 2 * s} L {x - 6 * s} {y - h - 112 * s} L {x - 6 * s} {y - h - 96 * s} "
             f"L {x - w / 2 + 16 * s} {y - h - 2 * s} Z", (WOOD[2], WOOD[2]), outline=0)
    svg.add(f'<path d="{roof}" fill="none" {stroke(WOOD[1], max(2, 3 * s))}/>')
    svg.rect(x - 36 * s, y - 110 * s, 72 * s, 110 * s, 30 * s, WOOD)
    svg.circle(x + 20 * s, y - 55 * s, 6 * s, BUTTER, outline=2, shade=False)
    for wx in (x - 105 * s, x + 105 * s):
        svg.rect(wx - 32 * s, y - 140 * s, 64 * s, 60 * s, 12 * s, SKY)
        svg.line(f"M {wx} {y - 140 * s} L {wx} {y - 80 * s} M {wx - 32 * s} {y - 110 * s} L {wx + 32 * s} {y - 110 * s}",
                 SKY[1], 4 * s)


def fence(svg, x0, x1, y, s=1.0):
    svg.rect(x0, y - 48 * s, x1 - x0, 12 * s, 6 * s, CREAM, outline=2, shade=False)
    svg.rect(x0, y - 24 * s, x1 - x0, 12 * s, 6 * s, CREAM, outline=2, shade=False)
    x = x0 + 6
    while x < x1 - 10:
        svg.rect(x, y - 66 * s, 18 * s, 66 * s, 9 * s, CREAM, outline=2, shade=False)
        x += 54 * s


def cow(svg, cx, cy, s=1.0):
    """A friendly cow standing on the grass; (cx, cy) is the middle of its body."""
    for lx in (-70, -30, 35, 75):
        svg.rect(cx + (lx - 12) * s, cy + 30 * s, 26 * s, 80 * s, 12 * s, WHITE)
        svg.rect(cx + (lx - 12) * s, cy + 92 * s, 26 * s, 18 * s, 8 * s, BARK, outline=2, shade=False)
    svg.path(f"M {cx - 118 * s} {cy} q {-30 * s} {20 * s} {-22 * s} {60 * s}", WHITE, outline=4)
    svg.ellipse(cx, cy, 125 * s, 70 * s, WHITE)
    svg.path(f"M {cx - 40 * s} {cy - 60 * s} q {40 * s} {-10 * s} {50 * s} {30 * s} q {-10 * s} {40 * s} {-60 * s} {20 * s} "
             f"q {-20 * s} {-30 * s} {10 * s} {-50 * s} z", (INK, INK), outline=0)
    svg.path(f"M {cx + 50 * s} {cy + 10 * s} q {30 * s} {-8 * s} {38 * s} {20 * s} q {-10 * s} {30 * s} {-40 * s} {20 * s} z",
             (INK, INK), outline=0)
    hx, hy = cx + 140 * s, cy - 40 * s
    svg.ellipse(hx - 48 * s, hy - 40 * s, 26 * s, 14 * s, WHITE)
    svg.ellipse(hx + 48 * s, hy - 40 * s, 26 * s, 14 * s, WHITE)
    svg.path(f"M {hx - 30 * s} {hy - 60 * s} q {-6 * s} {-26 * s} {-16 * s} {-30 * s}", BUTTER, outline=5)
    svg.path(f"M {hx + 30 * s} {hy - 60 * s} q {6 * s} {-26 * s} {16 * s} {-30 * s}", BUTTER, outline=5)
    svg.ellipse(hx, hy, 56 * s, 62 * s, WHITE)
    svg.ellipse(hx, hy + 36 * s, 48 * s, 30 * s, ("#F6B8CF", "#D9508A", "", ""))
    svg.circle(hx - 16 * s, hy + 36 * s, 6 * s, ("#C63F79", "#C63F79", "", ""), outline=0, shade=False)
    svg.circle(hx + 16 * s, hy + 36 * s, 6 * s, ("#C63F79", "#C63F79", "", ""), outline=0, shade=False)
    for ex in (-22, 22):
        svg.circle(hx + ex * s, hy - 12 * s, 9 * s, (INK, INK, "#FFFFFF", INK), outline=0, shade=False)
        svg.circle(hx + ex * s - 3 * s, hy - 15 * s, 3 * s, WHITE, outline=0, shade=False)


def hen(svg, cx, cy, s=1.0):
    svg.path(f"M {cx - 120 * s} {cy - 20 * s} q {-40 * s} {-70 * s} {10 * s} {-80 * s} q {10 * s} {40 * s} {30 * s} {50 * s} z",
             TANGERINE)
    svg.ellipse(cx, cy, 120 * s, 90 * s, CREAM)
    svg.path(f"M {cx - 40 * s} {cy - 10 * s} q {40 * s} {60 * s} {100 * s} {10 * s} q {-50 * s} {-10 * s} {-100 * s} {-10 * s} z",
             CREAM, fill_key=3)
    hx, hy = cx + 95 * s, cy - 90 * s
    svg.path(f"M {hx - 30 * s} {hy - 48 * s} q {10 * s} {-30 * s} {22 * s} {-6 * s} q {12 * s} {-26 * s} {22 * s} {0} "
             f"q {16 * s} {-20 * s} {20 * s} {10 * s} z", TOMATO)
    svg.circle(hx, hy, 52 * s, CREAM)
    svg.path(f"M {hx + 44 * s} {hy - 6 * s} l {34 * s} {12 * s} l {-34 * s} {14 * s} z", TANGERINE)
    svg.path(f"M {hx + 30 * s} {hy + 22 * s} q {10 * s} {30 * s} {-6 * s} {34 * s} q {-14 * s} {-14 * s} {6 * s} {-34 * s} z",
             TOMATO)
    svg.circle(hx + 14 * s, hy - 12 * s, 9 * s, (INK, INK, "", ""), outline=0, shade=False)
    svg.circle(hx + 11 * s, hy - 15 * s, 3 * s, WHITE, outline=0, shade=False)
    for lx in (-30, 20):
        svg.line(f"M {cx + lx * s} {cy + 86 * s} l 0 {30 * s} m {-14 * s} 0 l {28 * s} 0", TANGERINE[1], 6 * s)


def chick(svg, cx, cy, s=1.0):
    svg.circle(cx, cy, 40 * s, BUTTER)
    svg.circle(cx + 18 * s, cy - 40 * s, 28 * s, BUTTER)
    svg.path(f"M {cx + 42 * s} {cy - 44 * s} l {18 * s} {6 * s} l {-18 * s} {7 * s} z", TANGERINE, outline=2)
    svg.circle(cx + 26 * s, cy - 48 * s, 5 * s, (INK, INK, "", ""), outline=0, shade=False)
    svg.line(f"M {cx - 8 * s} {cy + 38 * s} l 0 {16 * s} M {cx + 10 * s} {cy + 38 * s} l 0 {16 * s}", TANGERINE[1], 5 * s)


def star_path(cx, cy, outer, inner):
    import math
    points = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = outer if i % 2 == 0 else inner
        points.append(f"{cx + math.cos(a) * r:.1f} {cy + math.sin(a) * r:.1f}")
    return "M " + " L ".join(points) + " Z"


def star(svg, cx, cy, outer, tone=BUTTER, outline=4):
    svg.path(star_path(cx, cy, outer, outer * 0.5), tone, outline=outline)
    svg.path(star_path(cx - outer * 0.12, cy - outer * 0.12, outer * 0.4, outer * 0.2), (tone[2], tone[2]), outline=0)


def gift(svg, cx, cy, s=1.0):
    w, h = 300 * s, 220 * s
    svg.rect(cx - w / 2, cy - h / 2, w, h, 24 * s, BERRY)
    svg.rect(cx - w / 2 - 20 * s, cy - h / 2 - 60 * s, w + 40 * s, 76 * s, 22 * s, BERRY)
    svg.rect(cx - 24 * s, cy - h / 2 - 60 * s, 48 * s, h + 60 * s, 12 * s, BUTTER, shade=False)
    svg.path(f"M {cx} {cy - h / 2 - 60 * s} q {-90 * s} {-90 * s} {-110 * s} {-20 * s} q {10 * s} {30 * s} {110 * s} {20 * s} z",
             BUTTER)
    svg.path(f"M {cx} {cy - h / 2 - 60 * s} q {90 * s} {-90 * s} {110 * s} {-20 * s} q {-10 * s} {30 * s} {-110 * s} {20 * s} z",
             BUTTER)
    svg.circle(cx, cy - h / 2 - 62 * s, 22 * s, BUTTER)


# --- house ads ---------------------------------------------------------------------------------

def house_banner():
    w, h = 1360, 64
    svg = Svg(w, h)
    svg.add(f'<rect x="0" y="0" width="{w}" height="{h}" fill="{SKY[2]}"/>')
    svg.path(f"M 0 44 Q 300 22 640 40 T 1360 36 L 1360 64 L 0 64 Z", LEAF, outline=0)
    svg.path(f"M 0 54 Q 420 40 820 54 T 1360 52 L 1360 64 L 0 64 Z", GRASS, outline=0)
    sun(svg, 60, 32, 12)
    for x in (200, 520, 940):
        cloud(svg, x, 30, 0.32)
    house(svg, 380, 54, 0.15)
    cow(svg, 760, 36, 0.16)
    hen(svg, 1100, 40, 0.14)
    for i, x in enumerate((250, 600, 880, 1010, 1200)):
        flower(svg, x, 44, (BERRY, TOMATO, LILAC)[i % 3], 0.6)
    svg.add(f'<rect x="1.5" y="1.5" width="{w - 3}" height="{h - 3}" fill="none" {stroke(SEA[1], 3)}/>')
    return svg


def interstitial_farm():
    w, h, r = 1040, 650, 48
    svg = card(w, h, r, SKY[2])
    sun(svg, 150, 130, 60)
    cloud(svg, 360, 150, 1.0)
    cloud(svg, 720, 110, 0.8)
    card_ground(svg, w, h, r, 470, 440, LEAF, (520, 380))
    card_ground(svg, w, h, r, 560, 540, GRASS, (520, 500))
    house(svg, 620, 500, 1.0)
    fence(svg, 40, 420, 540, 1.0)
    for i, x in enumerate((110, 220, 330, 840, 950)):
        flower(svg, x, 580, (BERRY, TOMATO, LILAC)[i % 3], 1.3)
    card_frame(svg, w, h, r, SEA)
    return svg


def interstitial_cow():
    w, h, r = 1040, 650, 48
    svg = card(w, h, r, SKY[2])
    sun(svg, 880, 120, 60)
    cloud(svg, 140, 140, 0.9)
    cloud(svg, 520, 100, 0.7)
    card_ground(svg, w, h, r, 420, 460, LEAF, (420, 360))
    card_ground(svg, w, h, r, 560, 540, GRASS)
    fence(svg, 620, 1000, 470, 0.9)
    cow(svg, 430, 380, 1.3)
    for i, x in enumerate((90, 200, 760, 880, 960)):
        flower(svg, x, 585, (LILAC, BERRY, TOMATO)[i % 3], 1.3)
    card_frame(svg, w, h, r, SEA)
    return svg


def interstitial_hen():
    w, h, r = 1040, 650, 48
    svg = card(w, h, r, BUTTER[2])
    sun(svg, 140, 120, 56)
    cloud(svg, 600, 120, 0.8)
    card_ground(svg, w, h, r, 430, 460, LEAF, (600, 390))
    card_ground(svg, w, h, r, 560, 540, GRASS)
    svg.ellipse(470, 520, 220, 50, WOOD)
    svg.line("M 280 510 Q 470 545 660 510 M 300 530 Q 470 560 640 530", WOOD[1], 4)
    hen(svg, 440, 400, 1.3)
    for x, y in ((730, 500), (850, 530)):
        chick(svg, x, y, 1.1)
    for x, tone in ((640, CREAM), (690, BUTTER)):
        svg.ellipse(x, 508, 24, 30, tone)
    card_frame(svg, w, h, r, TANGERINE)
    return svg


def rewarded():
    w, h, r = 1040, 650, 48
    svg = card(w, h, r, LILAC[2])
    for x, y, s in ((120, 120, 40), (900, 110, 46), (200, 500, 34), (860, 470, 38), (520, 90, 30), (980, 330, 26),
                    (70, 330, 28)):
        star(svg, x, y, s)
    svg.ellipse(520, 560, 300, 46, LILAC, outline=0)
    gift(svg, 520, 400, 1.1)
    card_frame(svg, w, h, r, LILAC)
    return svg


def close_button():
    svg = Svg(120, 120)
    svg.circle(60, 60, 54, TOMATO)
    svg.line("M 40 40 L 80 80 M 80 40 L 40 80", "#FFFFFF", 14)
    return svg


def countdown_bubble():
    svg = Svg(120, 120)
    svg.circle(60, 60, 54, CREAM)
    return svg


def star_sprite():
    svg = Svg(100, 100)
    star(svg, 50, 53, 46)
    return svg


# --- parental gate -----------------------------------------------------------------------------

def gate_card():
    # Stretched as a nine-patch: a flat fill, so no shading band is pulled out of shape.
    svg = Svg(160, 160)
    svg.rect(3, 3, 154, 154, 40, CREAM, shade=False)
    return svg


def gate_key():
    svg = Svg(100, 100)
    svg.rect(3, 3, 94, 94, 30, SKY)
    return svg


def gate_answer():
    svg = Svg(120, 80)
    svg.rect(3, 3, 114, 74, 22, WHITE, shade=False)
    return svg


# --- the ads test panel ------------------------------------------------------------------------

def panel_button(tone):
    svg = Svg(120, 120)
    svg.rect(3, 3, 114, 114, 40, tone)
    return svg


def count_pill():
    svg = Svg(120, 100)
    svg.rect(3, 3, 114, 94, 46, CREAM)
    return svg


def cloud_icon():
    svg = Svg(120, 90)
    svg.path("M 22 74 C 4 74 4 48 24 46 C 24 26 50 18 62 34 C 72 20 98 24 98 44 C 116 44 118 74 98 74 Z", SKY)
    svg.line("M 34 50 Q 40 42 50 42", SKY[2], 5)
    return svg


def test_background():
    w, h = 1100, 640
    svg = Svg(w, h)
    svg.add(f'<rect x="0" y="0" width="{w}" height="{h}" fill="{SKY[2]}"/>')
    sun(svg, 960, 110, 56)
    cloud(svg, 120, 120, 0.9)
    cloud(svg, 560, 90, 0.7)
    svg.path(f"M 0 460 Q 300 390 600 450 T {w} 430 L {w} {h} L 0 {h} Z", LEAF, outline=0)
    svg.path(f"M 0 540 Q 400 500 800 545 T {w} 530 L {w} {h} L 0 {h} Z", GRASS, outline=0)
    house(svg, 960, 590, 0.38)
    fence(svg, 0, 300, 520, 0.8)
    for i, x in enumerate((380, 470, 560, 660, 1040)):
        flower(svg, x, 585, (BERRY, TOMATO, LILAC)[i % 3], 1.2)
    return svg


ART = {
    "Ads/HouseBanner": house_banner,
    "Ads/HouseInterstitial1": interstitial_farm,
    "Ads/HouseInterstitial2": interstitial_cow,
    "Ads/HouseInterstitial3": interstitial_hen,
    "Ads/HouseRewarded": rewarded,
    "Ads/CountdownBubble": countdown_bubble,
    "Ads/Star": star_sprite,
    "Shared/CloseButton": close_button,
    "Shell/GateCard": gate_card,
    "Shell/GateKey": gate_key,
    "Shell/GateAnswer": gate_answer,
    "AdsTest/Background": test_background,
    "AdsTest/ButtonLeaf": lambda: panel_button(LEAF),
    "AdsTest/ButtonSky": lambda: panel_button(SKY),
    "AdsTest/ButtonStone": lambda: panel_button(STONE),
    "AdsTest/ButtonTangerine": lambda: panel_button(TANGERINE),
    "AdsTest/ButtonBerry": lambda: panel_button(BERRY),
    "AdsTest/ButtonLilac": lambda: panel_button(LILAC),
    "AdsTest/CountPill": count_pill,
    "AdsTest/Cloud": cloud_icon,
}

# Nine-patch borders (left, bottom, right, top) for the pieces drawn stretched.
BORDERS = {
    "Shell/GateCard": [48, 48, 48, 48],
    "Shell/GateKey": [36, 36, 36, 36],
    "Shell/GateAnswer": [28, 28, 28, 28],
    "AdsTest/ButtonLeaf": [44, 44, 44, 44],
    "AdsTest/ButtonSky": [44, 44, 44, 44],
    "AdsTest/ButtonStone": [44, 44, 44, 44],
    "AdsTest/ButtonTangerine": [44, 44, 44, 44],
    "AdsTest/ButtonBerry": [44, 44, 44, 44],
    "AdsTest/ButtonLilac": [44, 44, 44, 44],
    "AdsTest/CountPill": [48, 44, 48, 44],
}


def main():
    for name, draw in ART.items():
        target = SPRITES / f"{name}.svg"
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(draw().text())
        if name in BORDERS:
            (SPRITES / f"{name}.json").write_text(json.dumps({"border": BORDERS[name]}) + "\n")


if __name__ == "__main__":
    main()
