"""The office's button game, seen from above: a desk with a big toy keyboard whose thirteen keys
have come out. Each key is a colour and a picture of its own (a heart, a star, a moon, a drop, a
flower, a note, a leaf, a sun, a cloud, a triangle, a square, a ball and a smile), and its socket
in the keyboard shows the same picture, pale, so a child who cannot read finds where it goes.
Also the rate-us card with its big star and the close button's place. Warm accent tangerine (the
keyboard), cool accent sea (the desk's mat).

Sizes: a key is 1 unit square in its socket (drawn 100 px inside a 108 px sprite) and lies loose
at 0.8; the keyboard is 6.5 x 4 units."""

import math

from minigame import circle_path, heart_path, moon_path, regular, rounded_poly, star_path
from svgkit import (BARK, BERRY, BUTTER, CREAM, GRASS, INK, LEAF, LILAC, SEA, SKY, STONE, TANGERINE, TOMATO, WOOD,
                    Svg, fmt, highlight, mix, outline, rounded_rect, shadow)

KEY_PX = 100
SPRITE_PX = 108

# The thirteen keys in the order of their numbers ("Btn1".."Btn13").
KEYS = [("heart", TOMATO), ("star", BUTTER), ("moon", LILAC), ("drop", SKY), ("flower", BERRY), ("note", SEA),
        ("leaf", LEAF), ("sun", TANGERINE), ("cloud", mix(SEA, LILAC, 0.5)), ("triangle", GRASS),
        ("square", mix(BERRY, LILAC, 0.45)), ("ball", mix(TOMATO, TANGERINE, 0.5)), ("smile", mix(LEAF, SKY, 0.5))]


def symbol(s, kind, cx, cy, size, fill, line_colour, line=3.0):
    """A key's picture, `size` px across, centred at (cx, cy)."""
    r = size / 2
    paint = lambda d: (s.path(d, fill), s.path(d, "none", line_colour, line))
    if kind == "heart":
        paint(heart_path(cx, cy + r * 0.05, r * 1.9, r * 1.7))
    elif kind == "star":
        paint(star_path(cx, cy + r * 0.08, r, r * 0.48, r=r * 0.1))
    elif kind == "moon":
        paint(moon_path(cx, cy, r * 0.92))
    elif kind == "drop":
        paint(f"M {fmt(cx)} {fmt(cy - r)} Q {fmt(cx + r * 0.18)} {fmt(cy - r * 0.5)} {fmt(cx + r * 0.62)} {fmt(cy + r * 0.05)} "
              f"A {fmt(r * 0.66)} {fmt(r * 0.66)} 0 1 1 {fmt(cx - r * 0.62)} {fmt(cy + r * 0.05)} "
              f"Q {fmt(cx - r * 0.18)} {fmt(cy - r * 0.5)} {fmt(cx)} {fmt(cy - r)} Z")
    elif kind == "flower":
        for k in range(5):
            a = math.radians(-90 + k * 72)
            paint(circle_path(cx + r * 0.52 * math.cos(a), cy + r * 0.52 * math.sin(a), r * 0.42))
        s.circle(cx, cy, r * 0.36, BUTTER, stroke=outline(BUTTER), width=line)
    elif kind == "note":
        s.path(f"M {fmt(cx + r * 0.22)} {fmt(cy + r * 0.5)} V {fmt(cy - r * 0.86)} Q {fmt(cx + r * 0.6)} "
               f"{fmt(cy - r * 0.6)} {fmt(cx + r * 0.7)} {fmt(cy - r * 0.2)}", "none", line_colour, r * 0.26 + line * 2)
        s.path(f"M {fmt(cx + r * 0.22)} {fmt(cy + r * 0.5)} V {fmt(cy - r * 0.86)} Q {fmt(cx + r * 0.6)} "
               f"{fmt(cy - r * 0.6)} {fmt(cx + r * 0.7)} {fmt(cy - r * 0.2)}", "none", fill, r * 0.26)
        paint(f"M {fmt(cx - r * 0.62)} {fmt(cy + r * 0.55)} A {fmt(r * 0.44)} {fmt(r * 0.34)} -20 1 0 "
              f"{fmt(cx + r * 0.26)} {fmt(cy + r * 0.5)} A {fmt(r * 0.44)} {fmt(r * 0.34)} -20 1 0 "
              f"{fmt(cx - r * 0.62)} {fmt(cy + r * 0.55)} Z")
    elif kind == "leaf":
        paint(f"M {fmt(cx - r * 0.8)} {fmt(cy + r * 0.8)} Q {fmt(cx - r * 0.9)} {fmt(cy - r * 0.7)} {fmt(cx + r * 0.85)} "
              f"{fmt(cy - r * 0.85)} Q {fmt(cx + r * 0.7)} {fmt(cy + r * 0.9)} {fmt(cx - r * 0.8)} {fmt(cy + r * 0.8)} Z")
        s.line(f"M {fmt(cx - r * 0.7)} {fmt(cy + r * 0.7)} Q {fmt(cx)} {fmt(cy)} {fmt(cx + r * 0.55)} {fmt(cy - r * 0.55)}",
               line_colour, line)
    elif kind == "sun":
        for k in range(8):
            a = math.radians(k * 45)
            x1, y1 = cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a)
            x2, y2 = cx + r * 0.96 * math.cos(a), cy + r * 0.96 * math.sin(a)
            s.line(f"M {fmt(x1)} {fmt(y1)} L {fmt(x2)} {fmt(y2)}", line_colour, r * 0.2 + line * 2)
            s.line(f"M {fmt(x1)} {fmt(y1)} L {fmt(x2)} {fmt(y2)}", fill, r * 0.2)
        paint(circle_path(cx, cy, r * 0.52))
    elif kind == "cloud":
        bumps = [(-0.45, 0.2, 0.38), (0.0, -0.12, 0.5), (0.45, 0.18, 0.4)]
        for dx, dy, rr in bumps:
            s.circle(cx + dx * r, cy + dy * r, rr * r + line, line_colour)
        s.path(rounded_rect(cx - r * 0.86, cy + r * 0.0, r * 1.72, r * 0.62, r * 0.3), line_colour)
        for dx, dy, rr in bumps:
            s.circle(cx + dx * r, cy + dy * r, rr * r, fill)
        s.path(rounded_rect(cx - r * 0.82 + line, cy + r * 0.04, r * 1.64 - line * 2, r * 0.56 - line, r * 0.26), fill)
    elif kind == "triangle":
        paint(rounded_poly(regular(cx, cy + r * 0.18, r * 0.98, 3), r * 0.2))
    elif kind == "square":
        paint(rounded_rect(cx - r * 0.72, cy - r * 0.72, r * 1.44, r * 1.44, r * 0.24))
    elif kind == "ball":
        paint(circle_path(cx, cy, r * 0.86))
        s.line(f"M {fmt(cx - r * 0.84)} {fmt(cy)} Q {fmt(cx)} {fmt(cy - r * 0.4)} {fmt(cx + r * 0.84)} {fmt(cy)}",
               line_colour, line)
        s.line(f"M {fmt(cx)} {fmt(cy - r * 0.86)} Q {fmt(cx - r * 0.4)} {fmt(cy)} {fmt(cx)} {fmt(cy + r * 0.86)}",
               line_colour, line)
    elif kind == "smile":
        paint(circle_path(cx, cy, r * 0.9))
        for dx in (-0.32, 0.32):
            s.ellipse(cx + dx * r, cy - r * 0.2, r * 0.11, r * 0.16, line_colour)
        s.line(f"M {fmt(cx - r * 0.42)} {fmt(cy + r * 0.18)} Q {fmt(cx)} {fmt(cy + r * 0.66)} {fmt(cx + r * 0.42)} "
               f"{fmt(cy + r * 0.18)}", line_colour, line + 1)
    else:
        raise ValueError(kind)


def key(index):
    """A loose keycap: a chunky rounded square with a deeper lip at its foot and the white
    picture on its face."""
    kind, colour = KEYS[index]
    s = Svg(SPRITE_PX, SPRITE_PX)
    x = y = (SPRITE_PX - KEY_PX) / 2
    s.path(rounded_rect(x, y + 4, KEY_PX, KEY_PX - 4, 22), outline(colour))
    s.path(rounded_rect(x + 2, y + 6, KEY_PX - 4, KEY_PX - 8, 20), shadow(colour))
    s.shape(rounded_rect(x + 6, y + 2, KEY_PX - 12, KEY_PX - 16, 18), colour, (x + 10, y + 6), shrink=0.97,
            hl=rounded_rect(x + 16, y + 8, KEY_PX * 0.5, 7, 3.5), line_colour=outline(colour))
    symbol(s, kind, SPRITE_PX / 2, y + 2 + (KEY_PX - 16) / 2, 58, "#FFFFFF", outline(colour))
    return s


def socket(index):
    """A key's empty place in the keyboard: a dark well with a rim of the key's colour and its
    picture, pale, at the bottom."""
    kind, colour = KEYS[index]
    s = Svg(SPRITE_PX, SPRITE_PX)
    x = y = (SPRITE_PX - KEY_PX) / 2
    s.path(rounded_rect(x, y, KEY_PX, KEY_PX, 22), mix(colour, INK, 0.55))
    s.path(rounded_rect(x + 4, y + 8, KEY_PX - 8, KEY_PX - 12, 18), mix(colour, INK, 0.3))
    s.path(rounded_rect(x + 1.5, y + 1.5, KEY_PX - 3, KEY_PX - 3, 21), "none", mix(colour, "#FFFFFF", 0.25), 4)
    symbol(s, kind, SPRITE_PX / 2, SPRITE_PX / 2 + 3, 56, mix(colour, "#FFFFFF", 0.45), mix(colour, INK, 0.15))
    return s


# --- the desk and the keyboard ---------------------------------------------------------------------

W, H = 1062, 604
# The keyboard around the sockets (world x -3.25 .. 3.25, y -1.8 .. 2.2 in the scene).
BOARD = (W / 2 - 325, H / 2 - 220, 650, 400)


def background():
    s = Svg(W, H)
    desk = mix(WOOD, CREAM, 0.2)
    s.path(f"M 0 0 H {W} V {H} H 0 Z", desk)
    # The desk's boards and grain.
    for k, x in enumerate(range(0, W, 150)):
        s.path(rounded_rect(x + 3, -10, 144, H + 20, 12), mix(desk, WOOD, 0.22 if k % 2 else 0.1))
        for g in range(3):
            gx = x + 30 + g * 40 + (k * 13) % 20
            s.line(f"M {gx} 0 Q {gx + 10} {H / 2} {gx - 6} {H}", shadow(desk), 2.5)
    # A desk mat under the keyboard and the keys, deep blue so every bright key stands out on it.
    mat = mix(SEA, INK, 0.45)
    s.path(rounded_rect(24, 24, W - 48, H - 48, 40), shadow(desk), opacity=0.5)
    s.shape(rounded_rect(18, 16, W - 36, H - 36, 40), mat, (30, 30), shrink=0.995)
    s.raw(f'<path d="{rounded_rect(34, 32, W - 68, H - 68, 30)}" fill="none" stroke="{mix(mat, "#FFFFFF", 0.35)}" '
          f'stroke-width="3" stroke-dasharray="10 10" stroke-linecap="round"/>')
    # The keyboard: a chunky tangerine toy with a cream face and a row of little lights.
    x, y, w, h = BOARD
    s.path(rounded_rect(x + 8, y + 14, w, h, 46), mix(SEA, INK, 0.35), opacity=0.45)
    s.box(x, y, w, h, 46, TANGERINE)
    s.shape(rounded_rect(x + 22, y + 40, w - 44, h - 60, 30), mix(CREAM, TANGERINE, 0.18), (x + 26, y + 44),
            shrink=0.995, line_colour=shadow(TANGERINE))
    for k, c in enumerate((TOMATO, BUTTER, LEAF)):
        s.circle(x + w - 70 + k * 22, y + 21, 7, c, stroke=outline(c), width=2.5)
    s.path(rounded_rect(x + 40, y + 14, 120, 14, 7), shadow(TANGERINE))
    # Things on the desk's edges: pencils top-left, a paper clip and a sticky note top-right.
    for k, c in enumerate((TOMATO, SKY, LEAF)):
        px, py = 44 + k * 6, 40 + k * 16
        s.stick(f"M {px} {py} L {px + 150} {py - 6}", c, 10)
        s.path(f"M {px + 150} {py - 11} L {px + 172} {py - 7} L {px + 150} {py - 1} Z", mix(WOOD, CREAM, 0.5),
               stroke=outline(WOOD), width=2)
    s.shape(rounded_rect(W - 150, 30, 96, 80, 6), BUTTER, (W - 146, 34), line_colour=outline(BUTTER))
    s.line(f"M {W - 136} 60 H {W - 72} M {W - 136} 80 H {W - 90}", outline(BUTTER), 4)
    return s


def title():
    """The picture title: five keys in a happy row, 6 x 1.4 units."""
    s = Svg(600, 140)
    for k, index in enumerate((0, 1, 7, 3, 4)):
        cap = key(index)
        turn = (-8, 6, -4, 8, -6)[k]
        cx, cy = 66 + k * 117, 70 + (-8 if k % 2 else 6)
        s.raw(f'<g transform="translate({fmt(cx)} {fmt(cy)}) rotate({turn}) scale(1.12) '
              f'translate({-SPRITE_PX / 2} {-SPRITE_PX / 2})">' + "\n".join(cap.parts) + "</g>")
    return s


def rate_card():
    """The grown-ups' rate-us card: five stars over a big smiling heart, no words."""
    s = Svg(520, 340)
    s.path(rounded_rect(10, 16, 500, 318, 40), mix(SEA, INK, 0.4), opacity=0.35)
    s.shape(rounded_rect(6, 6, 500, 316, 40), CREAM, (16, 16), shrink=0.99, line_colour=outline("#F2D7B0"),
            hl=rounded_rect(30, 16, 300, 10, 5))
    for k in range(5):
        cx = 96 + k * 80
        s.shape(star_path(cx, 74, 30, 14.5, r=3.5), BUTTER, (cx - 12, 56), hl=star_path(cx - 6, 64, 8, 4, r=1.2))
    s.shape(heart_path(256, 192, 150, 130), TOMATO, (212, 150), hl="M 206 160 Q 210 138 232 138 Q 216 148 214 168 Z")
    for dx in (-24, 24):
        s.circle(256 + dx, 182, 8, INK)
        s.circle(256 + dx - 3, 179, 3, "#FFFFFF")
    s.line("M 236 206 Q 256 224 276 206", INK, 5)
    return s


def rate_button():
    """The rate button: a big round green button with a golden star on it."""
    s = Svg(180, 180)
    s.blob(90, 90, 80, 80, LEAF)
    s.shape(star_path(90, 94, 56, 27, r=6), BUTTER, (70, 62), hl=star_path(78, 76, 14, 7, r=2))
    return s


SPRITES = {
    "OfficeMiniGame/Background": background,
    "OfficeMiniGame/Title": title,
    "OfficeMiniGame/RateCard": rate_card,
    "OfficeMiniGame/RateButton": rate_button,
    **{f"OfficeMiniGame/Key{k + 1}": (lambda k=k: key(k)) for k in range(13)},
    **{f"OfficeMiniGame/Socket{k + 1}": (lambda k=k: socket(k)) for k in range(13)},
}
