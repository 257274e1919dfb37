"""What every mini-game shares: the badge its picture title stands on, and the confetti, stars,
hearts, dots and twinkles of the task-complete celebration. The celebration's pieces are drawn
pale grey and white so a particle system's colour tints them (the outline comes out a darker
tone of that colour, the highlight its lightest); the badge is drawn in its own colours.

The shape outlines here (rounded polygons, stars, hearts, crescents) are shared by the bedroom's
shapes and the office's buttons."""

import math

from svgkit import BUTTER, CREAM, TANGERINE, Svg, fmt, highlight, outline, rounded_rect, shadow

# Particles are tinted: a pale fill under a white highlight, so the tint shows both tones.
PALE = "#E6E6E6"


# --- shape outlines ---------------------------------------------------------------------------

def rounded_poly(points, r):
    """A closed polygon whose corners are rounded by about `r` (never more than a third of a side)."""
    n = len(points)
    d = ""
    for i in range(n):
        px, py = points[i - 1]
        cx, cy = points[i]
        nx, ny = points[(i + 1) % n]
        a = _toward((cx, cy), (px, py), r)
        b = _toward((cx, cy), (nx, ny), r)
        d += (f"{'M' if i == 0 else 'L'} {fmt(a[0])} {fmt(a[1])} Q {fmt(cx)} {fmt(cy)} {fmt(b[0])} {fmt(b[1])} ")
    return d + "Z"


def _toward(p, q, r):
    dx, dy = q[0] - p[0], q[1] - p[1]
    length = math.hypot(dx, dy) or 1.0
    t = min(r, length / 3) / length
    return p[0] + dx * t, p[1] + dy * t


def regular(cx, cy, radius, sides, turn=-90):
    return [(cx + radius * math.cos(math.radians(turn + k * 360 / sides)),
             cy + radius * math.sin(math.radians(turn + k * 360 / sides))) for k in range(sides)]


def star_points(cx, cy, outer, inner, tips=5, turn=-90):
    pts = []
    for k in range(tips * 2):
        radius = outer if k % 2 == 0 else inner
        a = math.radians(turn + k * 180 / tips)
        pts.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return pts


def star_path(cx, cy, outer, inner=None, tips=5, r=None):
    inner = inner if inner is not None else outer * 0.5
    return rounded_poly(star_points(cx, cy, outer, inner, tips), r if r is not None else outer * 0.12)


def heart_path(cx, cy, w, h):
    """A plump heart `w` wide and `h` tall around (cx, cy)."""
    top, bottom = cy - h * 0.5, cy + h * 0.5
    dip = top + h * 0.22
    return (f"M {fmt(cx)} {fmt(bottom)} "
            f"C {fmt(cx - w * 0.18)} {fmt(bottom - h * 0.16)} {fmt(cx - w * 0.5)} {fmt(cy + h * 0.06)} "
            f"{fmt(cx - w * 0.5)} {fmt(top + h * 0.28)} "
            f"C {fmt(cx - w * 0.5)} {fmt(top - h * 0.04)} {fmt(cx - w * 0.08)} {fmt(top - h * 0.06)} "
            f"{fmt(cx)} {fmt(dip)} "
            f"C {fmt(cx + w * 0.08)} {fmt(top - h * 0.06)} {fmt(cx + w * 0.5)} {fmt(top - h * 0.04)} "
            f"{fmt(cx + w * 0.5)} {fmt(top + h * 0.28)} "
            f"C {fmt(cx + w * 0.5)} {fmt(cy + h * 0.06)} {fmt(cx + w * 0.18)} {fmt(bottom - h * 0.16)} "
            f"{fmt(cx)} {fmt(bottom)} Z")


def moon_path(cx, cy, radius):
    """A fat crescent opening to the upper right: the outer circle with a smaller circle bitten
    out of it, up and to the right of its middle."""
    bx, by, br = cx + radius * 0.62, cy - radius * 0.26, radius * 0.74
    # Where the two circles cross (the horns).
    dx, dy = bx - cx, by - cy
    d = math.hypot(dx, dy)
    a = (radius * radius - br * br + d * d) / (2 * d)
    h = math.sqrt(max(radius * radius - a * a, 0.0))
    mx, my = cx + a * dx / d, cy + a * dy / d
    p1 = (mx + h * dy / d, my - h * dx / d)
    p2 = (mx - h * dy / d, my + h * dx / d)
    return (f"M {fmt(p1[0])} {fmt(p1[1])} A {fmt(radius)} {fmt(radius)} 0 1 0 {fmt(p2[0])} {fmt(p2[1])} "
            f"A {fmt(br)} {fmt(br)} 0 0 1 {fmt(p1[0])} {fmt(p1[1])} Z")


def circle_path(cx, cy, radius):
    return (f"M {fmt(cx - radius)} {fmt(cy)} A {fmt(radius)} {fmt(radius)} 0 1 0 {fmt(cx + radius)} {fmt(cy)} "
            f"A {fmt(radius)} {fmt(radius)} 0 1 0 {fmt(cx - radius)} {fmt(cy)} Z")


def face(s, cx, cy, size, ink="#4A3B4F"):
    """Two shiny eyes, rosy cheeks and a smile: a finished shape looks pleased with itself."""
    eye = size * 0.085
    for dx in (-1, 1):
        s.circle(cx + dx * size * 0.2, cy - size * 0.06, eye, ink)
        s.circle(cx + dx * size * 0.2 - eye * 0.35, cy - size * 0.06 - eye * 0.4, eye * 0.38, "#FFFFFF")
        s.ellipse(cx + dx * size * 0.33, cy + size * 0.1, size * 0.08, size * 0.05, "#FF8A9A", opacity=0.7)
    s.line(f"M {fmt(cx - size * 0.14)} {fmt(cy + size * 0.1)} Q {fmt(cx)} {fmt(cy + size * 0.26)} "
           f"{fmt(cx + size * 0.14)} {fmt(cy + size * 0.1)}", ink, max(3.0, size * 0.045))


# --- the celebration's particles --------------------------------------------------------------

def confetti():
    s = Svg(44, 28)
    s.shape(rounded_rect(4, 4, 36, 20, 6), PALE, (6, 6), hl=rounded_rect(9, 7, 18, 4, 2))
    return s


def star():
    s = Svg(72, 72)
    s.shape(star_path(36, 39, 32, 15), PALE, (26, 26), hl=star_path(30, 30, 9, 4.5, r=1.5))
    return s


def heart():
    s = Svg(72, 66)
    s.shape(heart_path(36, 34, 62, 54), PALE, (24, 22),
            hl="M 14 22 Q 16 10 28 11 Q 20 16 19 26 Z")
    return s


def dot():
    s = Svg(40, 40)
    s.blob(20, 20, 16, 16, PALE)
    return s


def twinkle():
    # A four-pointed glint: two thin diamonds crossed, for sparkles that catch the light.
    s = Svg(64, 64)
    s.shape(star_path(32, 32, 29, 7, tips=4, r=2), PALE, (28, 28), hl=star_path(30, 30, 8, 2.5, tips=4, r=1))
    return s


# --- the title's badge --------------------------------------------------------------------------

def title_badge():
    """A puffy cream cloud with a butter ribbon across its foot, 7 x 3.8 units: the picture title
    of each game (its own shapes or buttons) stands on it."""
    W, H = 700, 380
    s = Svg(W, H)
    bumps = [(120, 184, 92), (230, 138, 100), (350, 120, 108), (470, 138, 100), (580, 184, 92),
             (190, 244, 96), (350, 254, 104), (510, 244, 96)]
    edge = outline("#F2D7B0")
    s.raw(f'<g fill="{edge}">' + "".join(f'<circle cx="{x}" cy="{y}" r="{r + 4}"/>' for x, y, r in bumps) + "</g>")
    cloud = "".join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in bumps)
    s.raw(f'<g fill="{shadow(CREAM)}">{cloud}</g>')
    s.raw(f'<g fill="{CREAM}" transform="translate(-4 -6)">{cloud}</g>')
    for x, y in ((214, 76), (338, 50), (462, 76)):
        s.ellipse(x, y, 34, 12, "#FFFFFF", opacity=0.8)
    # The ribbon: two folded tails behind a band.
    for side in (-1, 1):
        x0 = 350 + side * 300
        tail = [(x0 - side * 10, 278), (x0 + side * 44, 270), (x0 + side * 22, 304), (x0 + side * 48, 338),
                (x0 - side * 18, 332)]
        s.shape(rounded_poly(tail, 8), TANGERINE, (x0, 284))
    band = rounded_rect(70, 270, 560, 70, 30)
    s.shape(band, BUTTER, (80, 274), shrink=0.98, hl=rounded_rect(100, 280, 360, 10, 5))
    for x in range(120, 600, 60):
        s.circle(x, 318, 6, highlight(BUTTER))
    return s


SPRITES = {
    "MiniGame/Confetti": confetti,
    "MiniGame/Star": star,
    "MiniGame/Heart": heart,
    "MiniGame/Dot": dot,
    "MiniGame/Twinkle": twinkle,
    "MiniGame/TitleBadge": title_badge,
}
