"""The bedroom's shape game, seen from above: a wooden floor with a round starry rug, a shape board
with six holes, and six big shapes to put in them (a red circle, a blue square, a green
triangle, a yellow star, a pink heart and a purple moon), each a shape and a colour of its own so
no child needs to read. The loose shapes are plain; the finished ones, shown in a hole once a
shape is in, smile. Warm accent berry, cool accent lilac.

Sizes: the view is 10.6 x 6 units; the board 5.8 x 4.7, its holes 1.5 across, the loose shapes
1.36 across (a finger finds them easily)."""

import math

from minigame import circle_path, face, heart_path, moon_path, regular, rounded_poly, star_path
from svgkit import (BARK, BERRY, BUTTER, CREAM, LEAF, LILAC, SKY, TOMATO, WOOD, Svg, fmt, highlight, mix, outline,
                    rounded_rect, shadow)

# (name, colour, outline in a box of `size` px centred at (c, c)).
PIECE_PX = 136
HOLE_PX = 150


def shape_path(kind, c, size):
    """The outline of a shape of `size` px across, centred at (c, c)."""
    r = size / 2
    if kind == "circle":
        return circle_path(c, c, r * 0.94)
    if kind == "square":
        return rounded_rect(c - r * 0.86, c - r * 0.86, r * 1.72, r * 1.72, r * 0.22)
    if kind == "triangle":
        pts = regular(c, c + r * 0.22, r * 1.14, 3)
        return rounded_poly(pts, r * 0.24)
    if kind == "star":
        return star_path(c, c + r * 0.06, r * 1.0, r * 0.5, r=r * 0.12)
    if kind == "heart":
        return heart_path(c, c + r * 0.04, r * 1.9, r * 1.72)
    if kind == "moon":
        return moon_path(c + r * 0.04, c + r * 0.02, r * 0.96)
    raise ValueError(kind)


# The six shapes in the order of their numbers ("Item1" .. "Item6").
SHAPES = [("circle", TOMATO), ("square", SKY), ("triangle", LEAF), ("star", BUTTER), ("heart", BERRY), ("moon", LILAC)]

# Where each shape's highlight sits, as a small path near its top-left, for a shape `size` across.
def highlight_path(kind, c, size):
    r = size / 2
    if kind == "moon":
        x, y = c - r * 0.62, c - r * 0.2
        return f"M {fmt(x)} {fmt(y)} Q {fmt(x + r * 0.05)} {fmt(y - r * 0.45)} {fmt(x + r * 0.4)} {fmt(y - r * 0.6)} " \
               f"Q {fmt(x + r * 0.18)} {fmt(y - r * 0.3)} {fmt(x + r * 0.14)} {fmt(y + r * 0.05)} Z"
    if kind == "star":
        return star_path(c - r * 0.04, c - r * 0.28, r * 0.2, r * 0.1, r=r * 0.03)
    if kind == "triangle":
        x, y = c - r * 0.26, c - r * 0.18
        return f"M {fmt(x)} {fmt(y)} L {fmt(x + r * 0.22)} {fmt(y - r * 0.38)} L {fmt(x + r * 0.3)} {fmt(y - r * 0.24)} " \
               f"L {fmt(x + r * 0.1)} {fmt(y + r * 0.08)} Z"
    x, y = c - r * 0.56, c - r * 0.1
    return f"M {fmt(x)} {fmt(y)} Q {fmt(x + r * 0.02)} {fmt(y - r * 0.5)} {fmt(x + r * 0.5)} {fmt(y - r * 0.58)} " \
           f"Q {fmt(x + r * 0.14)} {fmt(y - r * 0.36)} {fmt(x + r * 0.12)} {fmt(y + r * 0.06)} Z"


def piece(index):
    kind, colour = SHAPES[index]
    size, c = PIECE_PX, PIECE_PX / 2 + 6
    s = Svg(PIECE_PX + 12, PIECE_PX + 12)
    s.shape(shape_path(kind, c, size), colour, (c - size * 0.3, c - size * 0.3), hl=highlight_path(kind, c, size), line=4)
    return s


def finished(index):
    """The shape sitting in its hole, pleased: its colour, a face and a glint."""
    kind, colour = SHAPES[index]
    size, c = HOLE_PX - 8, HOLE_PX / 2 + 6
    s = Svg(HOLE_PX + 12, HOLE_PX + 12)
    s.shape(shape_path(kind, c, size), colour, (c - size * 0.3, c - size * 0.3), hl=highlight_path(kind, c, size),
            line=4, details=lambda s: face(s, c + (-size * 0.2 if kind == "moon" else 0), c + size * (0.16 if kind == "moon" else 0.08), size * (0.5 if kind == "moon" else 0.62)))
    return s


def hole(index):
    """The shape's place on the board: a sunken pastel outline of it (its colour, pale), shaded
    along its upper-left edge where the board's rim throws a shadow, with a solid rim."""
    kind, colour = SHAPES[index]
    size, c = HOLE_PX, HOLE_PX / 2 + 6
    s = Svg(HOLE_PX + 12, HOLE_PX + 12)
    d = shape_path(kind, c, size)
    s.path(d, mix(colour, BARK, 0.25))
    s.path(d, mix(colour, "#FFFFFF", 0.5),
           transform=f"translate({fmt(c + size * 0.5)} {fmt(c + size * 0.5)}) scale(0.95) "
                     f"translate({fmt(-c - size * 0.5)} {fmt(-c - size * 0.5)})")
    s.path(d, "none", outline(colour), 5)
    return s


# --- the floor, the rug and the board --------------------------------------------------------------

W, H = 1062, 604
BOARD = (W / 2 - 290, H / 2 - 240, 580, 470)


def background():
    s = Svg(W, H)
    floor = mix(WOOD, CREAM, 0.35)
    s.path(f"M 0 0 H {W} V {H} H 0 Z", floor)
    # Planks running across, with seams and a few knots.
    for k, y in enumerate(range(0, H, 78)):
        s.path(rounded_rect(-10, y + 4, W + 20, 70, 10), mix(floor, WOOD, 0.18 if k % 2 else 0.08))
        s.line(f"M 0 {y + 76} H {W}", shadow(floor), 4)
        for x in ((k * 263) % 900 + 80, (k * 421 + 340) % 900 + 60):
            s.line(f"M {x} {y + 8} V {y + 72}", shadow(floor), 3)
        s.ellipse((k * 337) % 1000 + 40, y + 40, 10, 5, shadow(floor))
    # The rug: a big lilac rug with a berry border, a butter stitch and little stars, filling the
    # floor but for a strip of planks around it.
    cx, cy = W / 2, H / 2
    s.path(rounded_rect(34, 36, W - 60, H - 60, 110), shadow(floor), opacity=0.7)
    s.shape(rounded_rect(26, 26, W - 52, H - 52, 110), mix(BERRY, "#FFFFFF", 0.2), (40, 40), shrink=0.995)
    s.path(rounded_rect(52, 52, W - 104, H - 104, 88), mix(LILAC, "#FFFFFF", 0.58))
    s.raw(f'<path d="{rounded_rect(40, 40, W - 80, H - 80, 98)}" fill="none" stroke="{BUTTER}" '
          f'stroke-width="5" stroke-dasharray="3 15" stroke-linecap="round"/>')
    for row in range(7):
        for col in range(13):
            x, y = 100 + col * 74 + (37 if row % 2 else 0), 92 + row * 74
            if x < W - 80 and y < H - 80:
                s.path(star_path(x, y, 10, 4.6, r=1.5), mix(LILAC, "#FFFFFF", 0.3))
    # Soft round cushions on the rug where the loose shapes wait, three each side.
    for x in (cx - 400, cx + 400):
        for y in (cy - 182, cy, cy + 182):
            s.blob(x, y + 6, 76, 70, mix(SKY, "#FFFFFF", 0.55), hl=False)
            s.ellipse(x, y + 6, 58, 52, mix(SKY, "#FFFFFF", 0.7))
    # The board: a chunky wooden tray with a cream panel, seen from above.
    x, y, w, h = BOARD
    s.path(rounded_rect(x + 8, y + 12, w, h, 44), shadow(mix(LILAC, "#FFFFFF", 0.55)), opacity=0.8)
    s.box(x, y, w, h, 44, WOOD)
    s.shape(rounded_rect(x + 26, y + 26, w - 52, h - 52, 30), mix(CREAM, BUTTER, 0.25), (x + 30, y + 30),
            shrink=0.99, line_colour=shadow(WOOD))
    # Four pegs in the corners of the board.
    for px in (x + 14, x + w - 14):
        for py in (y + 14, y + h - 14):
            s.circle(px, py, 7, highlight(WOOD))
    return s


def title():
    """The picture title: the six shapes in a row, bouncing and smiling, 6.2 x 1.7 units."""
    s = Svg(620, 170)
    for k, (kind, colour) in enumerate(SHAPES):
        size = 88
        cx, cy = 58 + k * 101, 86 + (-14 if k % 2 else 10)
        turn = (-10, 8, -6, 10, -8, 6)[k]
        inner = Svg(0, 0)
        inner.shape(shape_path(kind, 0, size), colour, (-size * 0.3, -size * 0.3), hl=highlight_path(kind, 0, size),
                    line=3.5, details=lambda t: face(t, -size * 0.2 if kind == "moon" else 0, size * (0.16 if kind == "moon" else 0.08), size * (0.5 if kind == "moon" else 0.6)))
        s.raw(f'<g transform="translate({fmt(cx)} {fmt(cy)}) rotate({turn})">' + "\n".join(inner.parts) + "</g>")
    return s


SPRITES = {
    "BedroomMiniGame/Background": background,
    "BedroomMiniGame/Title": title,
    **{f"BedroomMiniGame/Piece{k + 1}": (lambda k=k: piece(k)) for k in range(6)},
    **{f"BedroomMiniGame/Hole{k + 1}": (lambda k=k: hole(k)) for k in range(6)},
    # The finished shapes, at the resource paths the game loads them from.
    **{f"Bedroom/Minigame/Shape{k + 1}": (lambda k=k: finished(k)) for k in range(6)},
}
