#!/usr/bin/env python3
"""Draws Meadow House's farm family as skeletal figures and writes all that a character needs.

For every character of the cast it writes:

    assets/sprites/Characters/<Name>/<Part>.svg (+ .json pivot)   the drawn body parts, one set of
                                                                  limbs and body a outfit
    assets/meshes/Characters/<Name>/<Part>.json                   the parts as meshes skinned to
                                                                  the bones
    assets/animations/Characters/<Name>/<Clip>.json               Idle (first), Sit, Lie, Wave
    assets/templates/Characters/<Name>.json                       the character's object tree

and the bar with the whole cast, assets/templates/Characters/CharacterBar.json.

A figure is drawn facing the player in its rest pose (arms and legs hanging straight), feet at
y = 0, in world units at scale 1 (100 pixels a unit). Limbs are single meshes from shoulder to
hand and hip to shoe, weighted to the upper and lower bone with a smooth blend around the elbow or
knee, so a bent joint folds instead of cracking; the joint ends are round, so a turned limb keeps
its outline. An outfit gives the body and the four limbs their sprites (the meshes stay) and may
add pieces of its own.

Run after changing a recipe:   python3 tools/make_characters.py
Only the Python standard library is used; the output is deterministic.
"""

import colorsys
import json
import math
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
ASSETS = REPO / "assets"
PPU = 100
OUTLINE = 3.0  # pixels, at 100 pixels a unit
# The figures are drawn in design units and shown this much larger in the world (their sprites
# have 100 / WORLD pixels a unit; meshes, bones, clips and colliders are in world units).
WORLD = 1.25

# --- colours ---------------------------------------------------------------------------------


def rgb(hexcolour):
    h = hexcolour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))


def hexof(c):
    return "#" + "".join(f"{max(0, min(255, round(v * 255))):02X}" for v in c)


def shade(hexcolour, lightness=0.0, saturation=0.0):
    """The same hue, lighter (+) or darker (-) and more or less saturated."""
    h, l, s = colorsys.rgb_to_hls(*rgb(hexcolour))
    l = max(0.0, min(1.0, l + lightness))
    s = max(0.0, min(1.0, s + saturation))
    return hexof(colorsys.hls_to_rgb(h, l, s))


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexof(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


# Skin is outlined in a soft warm brown rather than a saturated darker hue, which on a face
# reads as orange.
SKIN_LINE = "#6B3A2A"
SKINS = set()


def outline_of(c):
    """A soft darker line of the fill's own hue; very dark fills get a lighter touch so their
    outline stays a colour, not black."""
    if c in SKINS:
        return mix(c, SKIN_LINE, 0.55)
    h, l, s = colorsys.rgb_to_hls(*rgb(c))
    l = l - 0.28 if l > 0.45 else l * 0.55
    return hexof(colorsys.hls_to_rgb(h, max(0.0, l), max(0.0, min(1.0, s * 0.85))))


def shadow_of(c):
    return shade(c, -0.09)


def light_of(c):
    return shade(c, 0.16)


# --- drawing in world units ------------------------------------------------------------------


class Canvas:
    """An SVG picture of a region of the character's rest pose, in world units (y up)."""

    def __init__(self, x0, y0, x1, y1):
        self.x0, self.y0 = math.floor(x0 * PPU) / PPU, math.floor(y0 * PPU) / PPU
        self.x1, self.y1 = math.ceil(x1 * PPU) / PPU, math.ceil(y1 * PPU) / PPU
        self.items = []

    def px(self, x, y):
        return ((x - self.x0) * PPU, (self.y1 - y) * PPU)

    def pt(self, x, y):
        a, b = self.px(x, y)
        return f"{a:.1f} {b:.1f}"

    def add(self, element):
        self.items.append(element)

    @property
    def size(self):
        return round((self.x1 - self.x0) * PPU), round((self.y1 - self.y0) * PPU)

    @property
    def pivot(self):
        return [round(-self.x0 / (self.x1 - self.x0), 5), round(-self.y0 / (self.y1 - self.y0), 5)]

    def svg(self):
        w, h = self.size
        body = "\n".join(self.items)
        return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n'

    # Paths from world-unit points. Smooth closed shapes go through the midpoints of their
    # corners with quadratic curves, which keeps every corner round.
    def smooth(self, points):
        n = len(points)
        mids = [((points[i][0] + points[(i + 1) % n][0]) / 2, (points[i][1] + points[(i + 1) % n][1]) / 2)
                for i in range(n)]
        d = f"M {self.pt(*mids[-1])} "
        for i in range(n):
            d += f"Q {self.pt(*points[i])} {self.pt(*mids[i])} "
        return d + "Z"

    def poly(self, points):
        return "M " + " L ".join(self.pt(*p) for p in points) + " Z"

    path = poly

    def capsule(self, cx, ytop, ybot, w):
        """A vertical rounded bar from ytop to ybot (the ends are half circles)."""
        r = w / 2
        (ax, ay), (bx, by) = self.px(cx - r, ytop - r), self.px(cx + r, ybot + r)
        rp = r * PPU
        return (f"M {ax:.1f} {ay:.1f} A {rp:.1f} {rp:.1f} 0 0 1 {bx:.1f} {ay:.1f} L {bx:.1f} {by:.1f} "
                f"A {rp:.1f} {rp:.1f} 0 0 1 {ax:.1f} {by:.1f} Z")

    def ellipse_d(self, cx, cy, rx, ry):
        (ax, ay) = self.px(cx - rx, cy)
        (bx, _) = self.px(cx + rx, cy)
        rxp, ryp = rx * PPU, ry * PPU
        return (f"M {ax:.1f} {ay:.1f} A {rxp:.1f} {ryp:.1f} 0 1 0 {bx:.1f} {ay:.1f} "
                f"A {rxp:.1f} {ryp:.1f} 0 1 0 {ax:.1f} {ay:.1f} Z")

    def round_rect(self, x0, y0, x1, y1, r):
        r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
        a, b = self.px(x0, y1)
        w, h = (x1 - x0) * PPU, (y1 - y0) * PPU
        rp = r * PPU
        return (f"M {a + rp:.1f} {b:.1f} H {a + w - rp:.1f} A {rp:.1f} {rp:.1f} 0 0 1 {a + w:.1f} {b + rp:.1f} "
                f"V {b + h - rp:.1f} A {rp:.1f} {rp:.1f} 0 0 1 {a + w - rp:.1f} {b + h:.1f} H {a + rp:.1f} "
                f"A {rp:.1f} {rp:.1f} 0 0 1 {a:.1f} {b + h - rp:.1f} V {b + rp:.1f} "
                f"A {rp:.1f} {rp:.1f} 0 0 1 {a + rp:.1f} {b:.1f} Z")

    # Painting.
    def fill(self, d, colour, opacity=1.0):
        op = "" if opacity >= 1 else f' fill-opacity="{opacity:.2f}"'
        self.add(f'<path d="{d}" fill="{colour}"{op}/>')

    def stroke(self, d, colour, width=OUTLINE, fill="none"):
        self.add(f'<path d="{d}" fill="{fill}" stroke="{colour}" stroke-width="{width:.1f}" '
                 f'stroke-linejoin="round" stroke-linecap="round"/>')

    def line(self, points, colour, width=OUTLINE):
        d = "M " + " L ".join(self.pt(*p) for p in points)
        self.stroke(d, colour, width)

    def curve(self, a, c, b, colour, width=OUTLINE):
        self.stroke(f"M {self.pt(*a)} Q {self.pt(*c)} {self.pt(*b)}", colour, width)

    def shape(self, d, colour, light=None, shadow_d=None, light_d=None, outline=None):
        """A flat shape in the house style: fill, a shadow tone on the lower right, one soft
        highlight, and an outline of the fill's own darker hue."""
        self.fill(d, colour)
        if shadow_d:
            self.fill(shadow_d, shadow_of(colour))
        if light_d:
            self.fill(light_d, light or light_of(colour))
        self.stroke(d, outline or outline_of(colour))

    def blob(self, d, colour, anchor, scale=0.9, light_d=None):
        """Shadow base and the fill as a copy drawn toward the top left (the kitchen's way)."""
        self.fill(d, shadow_of(colour))
        ax, ay = self.px(*anchor)
        self.add(f'<path d="{d}" fill="{colour}" transform="translate({ax:.1f} {ay:.1f}) scale({scale}) '
                 f'translate({-ax:.1f} {-ay:.1f})"/>')
        if light_d:
            self.fill(light_d, light_of(colour))
        self.stroke(d, outline_of(colour))

    def tube(self, cx, ytop, ybot, w, colour):
        """A limb segment: a capsule with its shadow along the right side and a highlight on
        the left (light comes from the top left)."""
        d = self.capsule(cx, ytop, ybot, w)
        self.fill(d, shadow_of(colour))
        self.fill(self.capsule(cx - w * 0.09, ytop + w * 0.02, ybot - 0.0, w * 0.8), colour)
        if ytop - ybot > w * 0.8:
            self.fill(self.capsule(cx - w * 0.26, ytop - w * 0.25, max(ybot + w * 0.3, ytop - (ytop - ybot) * 0.55),
                                   w * 0.14), light_of(colour))
        self.stroke(d, outline_of(colour))


# --- the cast --------------------------------------------------------------------------------
# Proportions in world units at scale 1: L hip height, T hips to shoulders, S shoulder half
# width, hipX half distance between the legs, upper/fore arm lengths, widths of arm and leg,
# head width and height. Skin and hair colours, and three outfits each.

PALETTE = dict(cream="#FFF4DC", butter="#FFD66B", tangerine="#FF9F43", tomato="#FF6B5B", berry="#D9508A",
               lilac="#A77BDB", sky="#6EC6F0", sea="#3A9AD9", leaf="#7BC96F", grass="#4FA85A",
               wood="#C98B55", bark="#8A5A3B", stone="#B8B2A7", ink="#4A3B4F")
P = PALETTE

CAST = [
    dict(name="Grandma", L=0.92, T=0.80, S=0.42, hipX=0.13, upper=0.40, fore=0.36, armW=0.16, legW=0.19,
         headW=0.84, headH=0.86, waist=0.31, hips=0.33, skin="#F4C9A8", hair="#E4E0DA", hairStyle="bun",
         eyes="#5B4636", glasses="#9A6B4B", cheeks=True,
         outfits=[
             dict(top="cardigan", topColour=P["lilac"], inner=P["cream"], sleeve="long", bottom="longskirt",
                  bottomColour=P["berry"], shoes="#8A5A3B", buttons=P["butter"]),
             dict(top="dress", topColour=P["leaf"], sleeve="short", bottom="dress", bottomColour=P["leaf"],
                  apron=P["cream"], shoes="#6B4A35", pattern="dots"),
             dict(top="nightgown", topColour=P["sky"], sleeve="long", bottom="nightgown", bottomColour=P["sky"],
                  shoes="#D9508A", slippers=True, pattern="stars"),
         ]),
    dict(name="Grandpa", L=0.98, T=0.86, S=0.43, hipX=0.14, upper=0.42, fore=0.38, armW=0.17, legW=0.2,
         headW=0.86, headH=0.86, waist=0.30, hips=0.32, belly=0.04, skin="#E8B690", hair="#D8D4CC",
         hairStyle="bald", moustache="#EDEAE4", eyes="#4A3B2E", glasses="#6B5A4E", cheeks=True,
         outfits=[
             dict(top="overalls", topColour=P["sea"], inner=P["tomato"], sleeve="long", bottom="trousers",
                  bottomColour=P["sea"], shoes="#7A4E32", pattern="checks"),
             dict(top="cardigan", topColour=P["wood"], inner=P["cream"], sleeve="long", bottom="trousers",
                  bottomColour=P["stone"], shoes="#5E3D28", buttons=P["bark"]),
             dict(top="pyjamas", topColour=P["sky"], sleeve="long", bottom="trousers", bottomColour=P["sky"],
                  shoes="#8A5A3B", slippers=True, pattern="stripes"),
         ]),
    dict(name="Mum", L=1.04, T=0.80, S=0.36, hipX=0.12, upper=0.42, fore=0.38, armW=0.14, legW=0.17,
         headW=0.80, headH=0.86, waist=0.22, hips=0.28, skin="#E3A77C", hair="#6B3E26", hairStyle="long",
         eyes="#3E2A1E", cheeks=True, lips=True,
         outfits=[
             dict(top="dress", topColour=P["tangerine"], sleeve="short", bottom="dress",
                  bottomColour=P["tangerine"], shoes=P["berry"], pattern="flowers"),
             dict(top="tee", topColour=P["berry"], sleeve="short", bottom="trousers", bottomColour=P["sea"],
                  shoes=P["cream"], jeans=True),
             dict(top="overalls", topColour=P["leaf"], inner=P["butter"], sleeve="short", bottom="trousers",
                  bottomColour=P["leaf"], shoes="#8A5A3B", boots=True),
         ]),
    dict(name="Dad", L=1.10, T=0.86, S=0.43, hipX=0.14, upper=0.45, fore=0.40, armW=0.17, legW=0.2,
         headW=0.84, headH=0.88, waist=0.30, hips=0.31, skin="#A86E4A", hair="#2F2523", hairStyle="short",
         beard="#2F2523", eyes="#2A1E18", cheeks=False,
         outfits=[
             dict(top="shirt", topColour=P["butter"], sleeve="long", bottom="trousers", bottomColour=P["sea"],
                  shoes="#6B4A35", pattern="checks", jeans=True, buttons=P["tangerine"]),
             dict(top="overalls", topColour=P["grass"], inner=P["cream"], sleeve="short", bottom="trousers",
                  bottomColour=P["grass"], shoes="#5E3D28", boots=True),
             dict(top="sweater", topColour=P["sea"], sleeve="long", bottom="trousers", bottomColour=P["wood"],
                  shoes="#4A3B4F", pattern="zigzag"),
         ]),
    dict(name="Girl", L=0.62, T=0.54, S=0.27, hipX=0.09, upper=0.27, fore=0.25, armW=0.12, legW=0.14,
         headW=0.78, headH=0.80, waist=0.19, hips=0.2, skin="#C98A5E", hair="#C4552F", hairStyle="pigtails",
         eyes="#3E2A1E", cheeks=True, freckles=True,
         outfits=[
             dict(top="dress", topColour=P["berry"], sleeve="short", bottom="dress", bottomColour=P["berry"],
                  shoes=P["tomato"], pattern="dots", socks=P["cream"]),
             dict(top="tee", topColour=P["butter"], sleeve="short", bottom="shorts", bottomColour=P["sky"],
                  shoes=P["sea"], socks=P["cream"], pattern="heart"),
             dict(top="raincoat", topColour=P["butter"], sleeve="long", bottom="trousers",
                  bottomColour=P["leaf"], shoes=P["grass"], boots=True, buttons=P["tomato"]),
         ]),
    dict(name="Boy", L=0.60, T=0.52, S=0.27, hipX=0.09, upper=0.26, fore=0.24, armW=0.12, legW=0.14,
         headW=0.78, headH=0.80, waist=0.19, hips=0.2, skin="#B9784F", hair="#E8B447", hairStyle="curly",
         eyes="#2E2018", cheeks=True,
         outfits=[
             dict(top="tee", topColour=P["leaf"], sleeve="short", bottom="shorts", bottomColour=P["sea"],
                  shoes=P["tomato"], socks=P["cream"], pattern="star"),
             dict(top="overalls", topColour=P["sky"], inner=P["tomato"], sleeve="short", bottom="trousers",
                  bottomColour=P["sky"], shoes="#7A4E32", pattern="stripes", boots=True),
             dict(top="pyjamas", topColour=P["lilac"], sleeve="long", bottom="trousers",
                  bottomColour=P["lilac"], shoes="#6EC6F0", slippers=True, pattern="dots"),
         ]),
]

ARM_TILT = 7.0  # degrees the arms hang away from the body in the rest pose
SIT_THIGH = (1.12, 0.24)  # a seated figure's thighs, seen end on

# Draw order inside a character: the arms start behind the body; long hair behind everything.
# The body spans six orders, so with an arm moved in front (one above) or behind (one below) and
# a thing in its hand, a figure spans nine: characters sorted ten apart never cut through each
# other, and a seat one order above the room's back keeps a figure behind furniture at ten.
ORDER = dict(HairBack=0, RightArm_2=1, LeftArm_2=1, RightLeg_2=2, LeftLeg_2=2, Body=3, Head=4, Blink=5)


class Figure:
    """Joint positions of one character's rest pose, derived from its proportions."""

    def __init__(self, c):
        self.c = c
        self.L, self.T = c["L"], c["T"]
        self.hip = self.L
        self.shoulderY = self.L + self.T - 0.05
        self.neckY = self.L + self.T + 0.04
        self.shoulderX = c["S"] - c["armW"] * 0.35
        self.chest = c["S"] - c["armW"] * 0.55
        self.elbowY = self.shoulderY - c["upper"]
        self.wristY = self.elbowY - c["fore"]
        self.handR = c["armW"] * 0.62
        self.handY = self.wristY - self.handR * 0.55
        self.kneeY = self.L * 0.5
        self.ankleY = 0.1
        self.headCY = self.neckY + c["headH"] * 0.42
        self.top = self.headCY + c["headH"] * 0.5
        self.straight_arm = {}  # the region of each arm before the tilt

    def arm_x(self, side):
        return side * self.shoulderX

    def arm_turn(self, side, x, y):
        """A point of the arm drawn hanging straight, turned out by ARM_TILT about the
        shoulder: the arms rest a little away from the body."""
        a = math.radians(side * ARM_TILT)
        ox, oy = self.arm_x(side), self.shoulderY
        dx, dy = x - ox, y - oy
        return (ox + dx * math.cos(a) - dy * math.sin(a), oy + dx * math.sin(a) + dy * math.cos(a))

    def leg_x(self, side):
        return side * self.c["hipX"]


# --- body parts --------------------------------------------------------------------------------

def spline(points, samples=10):
    """The closed smooth curve through the midpoints of a control polygon (quadratic B-spline),
    as a polyline. Every corner comes out round."""
    n = len(points)
    out = []
    for i in range(n):
        a = ((points[i - 1][0] + points[i][0]) / 2, (points[i - 1][1] + points[i][1]) / 2)
        c = points[i]
        b = ((points[i][0] + points[(i + 1) % n][0]) / 2, (points[i][1] + points[(i + 1) % n][1]) / 2)
        for k in range(samples):
            t = k / samples
            out.append(((1 - t) ** 2 * a[0] + 2 * (1 - t) * t * c[0] + t * t * b[0],
                        (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * c[1] + t * t * b[1]))
    return out


def span(poly, y, axis=1):
    """Where the closed polyline crosses the line (axis 1: y = const, axis 0: x = const): the
    smallest and largest crossing on the other axis, or None."""
    other = 1 - axis
    hits = []
    for i in range(len(poly)):
        p, q = poly[i], poly[(i + 1) % len(poly)]
        if (p[axis] - y) * (q[axis] - y) <= 0 and p[axis] != q[axis]:
            t = (y - p[axis]) / (q[axis] - p[axis])
            hits.append(p[other] + t * (q[other] - p[other]))
    return (min(hits), max(hits)) if len(hits) >= 2 else None


def inside(poly, x, y, margin=0.0):
    h = span(poly, y)
    v = span(poly, x, axis=0)
    return bool(h and v and h[0] + margin < x < h[1] - margin and v[0] + margin < y < v[1] - margin)


def band(poly, a, b, axis=1, inset=0.012):
    """The part of the shape between two lines (y = a..b, or x = a..b) as a polygon."""
    sa, sb = span(poly, a, axis), span(poly, b, axis)
    if not sa or not sb:
        return None
    if axis == 1:
        return [(sa[0] + inset, a), (sa[1] - inset, a), (sb[1] - inset, b), (sb[0] + inset, b)]
    return [(a, sa[0] + inset), (a, sa[1] - inset), (b, sb[1] - inset), (b, sb[0] + inset)]


def star_points(x, y, r, k=5):
    pts = []
    for i in range(2 * k):
        a = math.pi / 2 + i * math.pi / k
        rr = r if i % 2 == 0 else r * 0.48
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    return pts


def paint_pattern(cv, poly, kind, colour):
    """Small repeating marks inside a garment's outline (nanosvg has no clipping, so every mark
    is placed or cut to lie inside)."""
    if not kind:
        return
    xs = [p[0] for p in poly]
    ys = [p[1] for p in poly]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    if kind in ("dots", "flowers", "stars"):
        step = 0.12
        row, y = 0, y1 - step * 0.55
        while y > y0:
            x = x0 + step * (0.35 + 0.5 * (row % 2))
            while x < x1:
                if inside(poly, x, y, 0.045):
                    if kind == "dots":
                        cv.fill(cv.ellipse_d(x, y, 0.022, 0.022), P["cream"])
                    elif kind == "stars":
                        cv.fill(cv.poly(star_points(x, y, 0.032)), P["butter"])
                    else:
                        for k in range(5):
                            a = k * 2 * math.pi / 5 + 0.3
                            cv.fill(cv.ellipse_d(x + 0.021 * math.cos(a), y + 0.021 * math.sin(a), 0.015, 0.015),
                                    P["cream"])
                        cv.fill(cv.ellipse_d(x, y, 0.012, 0.012), P["butter"])
                x += step
            y -= step * 0.85
            row += 1
    elif kind in ("checks", "stripes"):
        dark = shade(colour, -0.13)
        light = shade(colour, 0.18)
        y = y0 + 0.04
        while y < y1:
            q = band(poly, y, y + 0.045)
            if q:
                cv.fill(cv.poly(q), light if kind == "stripes" else dark, 0.85 if kind == "stripes" else 0.5)
            y += 0.1 if kind == "checks" else 0.11
        if kind == "checks":
            x = x0 + 0.04
            while x < x1:
                q = band(poly, x, x + 0.045, axis=0)
                if q:
                    cv.fill(cv.poly(q), dark, 0.5)
                x += 0.1
    elif kind == "zigzag":
        for yc in (y0 + (y1 - y0) * 0.62, y0 + (y1 - y0) * 0.42):
            h = span(poly, yc)
            if not h:
                continue
            pts, x, up = [], h[0] + 0.03, True
            while x < h[1] - 0.03:
                pts.append((x, yc + (0.035 if up else -0.035)))
                x += 0.07
                up = not up
            if len(pts) > 1:
                cv.line(pts, P["cream"], 5.0)


def torso_poly(f, bottom, flare=0.0):
    """The top garment: round shoulders, the chest between the arms, the waist, and its hem."""
    c = f.c
    chest, waist, hips = f.chest, c["waist"], min(c["hips"], f.chest + 0.02)
    belly = c.get("belly", 0)
    sh = f.shoulderY
    mid = f.hip + f.T * 0.4
    return spline([(-f.shoulderX * 0.55, sh + 0.1), (f.shoulderX * 0.55, sh + 0.1), (f.shoulderX + 0.02, sh + 0.06),
                   (chest, sh - 0.14), (waist + belly, mid), (hips + flare, bottom + 0.03), (hips + flare - 0.04, bottom - 0.02),
                   (-hips - flare + 0.04, bottom - 0.02), (-hips - flare, bottom + 0.03), (-waist - belly, mid),
                   (-chest, sh - 0.14), (-f.shoulderX - 0.02, sh + 0.06)])


def skirt_poly(f, top, hem, flare):
    w = f.c["waist"] + f.c.get("belly", 0) * 0.6
    return spline([(-w, top + 0.02), (w, top + 0.02), (w + flare * 0.55, (top + hem) / 2), (w + flare, hem + 0.04),
                   (w + flare - 0.05, hem - 0.03), (-w - flare + 0.05, hem - 0.03), (-w - flare, hem + 0.04),
                   (-w - flare * 0.55, (top + hem) / 2)])


def garment(cv, poly, colour, pattern=None):
    """A piece of clothing: shadow tone along the right, the fill, its pattern, a highlight on the
    left and the outline."""
    d = cv.path(poly)
    cv.fill(d, shadow_of(colour))
    xs = [p[0] for p in poly]
    ys = [p[1] for p in poly]
    cx, top = (min(xs) + max(xs)) / 2, max(ys)
    w = max(xs) - min(xs)
    lit = [(x - (x - cx) * 0.06 - w * 0.035 * (1 if x > cx else 0), y - (y - top) * 0.02) for x, y in poly]
    cv.fill(cv.path(lit), colour)
    paint_pattern(cv, poly, pattern, colour)
    h = span(poly, top - (top - min(ys)) * 0.25)
    if h:
        x = h[0] + 0.055
        cv.fill(cv.capsule(x, top - 0.07, top - (top - min(ys)) * 0.5, 0.045), light_of(colour), 0.8)
    cv.stroke(d, outline_of(colour))
    return d


def button(cv, x, y, colour, r=0.026):
    d = cv.ellipse_d(x, y, r, r)
    cv.fill(d, colour)
    cv.stroke(d, outline_of(colour), 1.8)


def draw_body(f, o, cv):
    c = f.c
    skin = c["skin"]
    colour, kind, bottom = o["topColour"], o["top"], o["bottom"]
    # The neck, under the collar.
    cv.tube(0, f.neckY + 0.12, f.shoulderY - 0.03, 0.17 if f.L > 0.8 else 0.15, skin)
    # Trousers or shorts: their top, from the waist to between the legs.
    if bottom in ("trousers", "shorts"):
        bc = o["bottomColour"]
        hips = min(c["hips"], f.chest + 0.02)
        poly = spline([(-hips, f.hip + f.T * 0.32), (hips, f.hip + f.T * 0.32), (hips + 0.01, f.hip - 0.16),
                       (0.02, f.hip - 0.2), (-0.02, f.hip - 0.2), (-hips - 0.01, f.hip - 0.16)])
        garment(cv, poly, bc)
        cv.line([(0, f.hip - 0.1), (0, f.hip + 0.1)], outline_of(bc), 2.2)
    # A skirt (a dress's, a nightgown's, a long skirt) flares from the waist.
    waist_y = f.hip + f.T * 0.3
    hem = {"dress": f.kneeY + 0.08, "nightgown": f.kneeY * 0.4, "longskirt": f.kneeY * 0.45}.get(bottom)
    if hem is not None:
        bc = o["bottomColour"]
        poly = skirt_poly(f, waist_y, hem, 0.13 if bottom == "dress" else 0.1)
        garment(cv, poly, bc, o.get("pattern") if bottom != "longskirt" else None)
        for x in (-0.09, 0.09):
            cv.curve((x * 0.6, waist_y - 0.05), (x * 1.2, (waist_y + hem) / 2), (x * 1.7, hem + 0.05),
                     mix(bc, outline_of(bc), 0.45), 1.8)
    # The top: to the waist on a dress, over the hips otherwise.
    top_bottom = waist_y - 0.02 if kind in ("dress", "nightgown") else f.hip - (0.03 if kind == "tee" else 0.12)
    poly = torso_poly(f, top_bottom)
    inner_kind = kind
    if kind == "overalls":
        garment(cv, poly, o["inner"], o.get("pattern"))
    else:
        garment(cv, poly, colour, o.get("pattern") if kind not in ("cardigan", "raincoat") else None)
    if kind in ("dress", "nightgown"):
        belt = cv.round_rect(-c["waist"] - 0.01, waist_y - 0.05, c["waist"] + 0.01, waist_y + 0.02, 0.03)
        cv.fill(belt, shade(colour, -0.1))
        cv.stroke(belt, outline_of(colour), 2.2)
    if kind in ("tee", "sweater", "dress", "nightgown"):
        neck = spline([(-0.13, f.shoulderY + 0.1), (0.13, f.shoulderY + 0.1), (0.08, f.shoulderY - 0.03),
                       (-0.08, f.shoulderY - 0.03)])
        cv.fill(cv.path(neck), skin)
        cv.curve((-0.125, f.shoulderY + 0.085), (0, f.shoulderY - 0.07), (0.125, f.shoulderY + 0.085),
                 outline_of(colour), OUTLINE)
    if kind == "sweater":
        q = band(poly, f.hip - 0.1, f.hip - 0.03)
        if q:
            cv.shape(cv.poly(q), shade(colour, -0.06))
    if kind == "overalls":
        bib = spline([(-c["waist"] * 0.72, f.hip - 0.1), (c["waist"] * 0.72, f.hip - 0.1),
                      (c["waist"] * 0.7, f.hip + f.T * 0.62), (-c["waist"] * 0.7, f.hip + f.T * 0.62)], 6)
        garment(cv, bib, colour)
        pocket = cv.round_rect(-0.09, f.hip + f.T * 0.3, 0.09, f.hip + f.T * 0.48, 0.03)
        cv.shape(pocket, shade(colour, 0.05))
        for side in (-1, 1):
            strap = cv.poly([(side * c["waist"] * 0.42, f.hip + f.T * 0.6), (side * c["waist"] * 0.68, f.hip + f.T * 0.6),
                             (side * (f.shoulderX - 0.02), f.shoulderY + 0.06), (side * (f.shoulderX - 0.12), f.shoulderY + 0.08)])
            cv.shape(strap, colour)
            button(cv, side * c["waist"] * 0.55, f.hip + f.T * 0.57, P["butter"], 0.03)
    if kind == "cardigan":
        inner = o["inner"]
        vee = cv.path(spline([(-0.13, f.shoulderY + 0.09), (0.13, f.shoulderY + 0.09), (0.03, f.hip + f.T * 0.28),
                              (-0.03, f.hip + f.T * 0.28)], 6))
        cv.shape(vee, inner)
        cv.line([(0.0, f.hip + f.T * 0.28), (0.0, f.hip - 0.12)], outline_of(colour), 2.5)
        for k in range(3):
            button(cv, 0.045, f.hip + f.T * (0.2 - 0.15 * k), o.get("buttons", P["cream"]))
        for side in (-1, 1):
            cv.stroke(cv.round_rect(side * 0.13 - 0.07, f.hip - 0.06, side * 0.13 + 0.07, f.hip + 0.07, 0.03),
                      outline_of(colour), 2.5)
    if kind in ("shirt", "pyjamas", "raincoat"):
        collar_c = shade(colour, 0.08)
        for side in (-1, 1):
            collar = spline([(side * 0.02, f.shoulderY + 0.03), (side * 0.15, f.shoulderY + 0.11),
                             (side * 0.17, f.shoulderY - 0.03), (side * 0.05, f.shoulderY - 0.07)], 6)
            cv.shape(cv.path(collar), collar_c)
        cv.line([(0.0, f.shoulderY - 0.06), (0.0, f.hip - 0.1)], outline_of(colour), 2.0)
        for k in range(3 if f.L > 0.8 else 2):
            button(cv, 0.0 if kind != "raincoat" else 0.06, f.shoulderY - 0.15 - k * f.T * 0.24,
                   o.get("buttons", P["cream"]), 0.024 if kind != "raincoat" else 0.03)
    if kind == "tee" and o.get("pattern") == "heart":
        y = f.hip + f.T * 0.42
        heart = spline([(0, y - 0.09), (0.11, y + 0.01), (0.08, y + 0.08), (0.0, y + 0.035), (-0.08, y + 0.08), (-0.11, y + 0.01)], 6)
        cv.shape(cv.path(heart), P["tomato"])
    if kind == "tee" and o.get("pattern") == "star":
        cv.shape(cv.poly(star_points(0, f.hip + f.T * 0.42, 0.11)), P["butter"])
    if kind == "dress" and "apron" in o:
        ap = o["apron"]
        apron = spline([(-c["waist"] * 0.8, waist_y), (c["waist"] * 0.8, waist_y), (c["waist"] * 1.0, hem + 0.14),
                        (c["waist"] * 0.85, hem + 0.07), (-c["waist"] * 0.85, hem + 0.07), (-c["waist"] * 1.0, hem + 0.14)], 6)
        garment(cv, apron, ap)
        bib = cv.round_rect(-c["waist"] * 0.5, waist_y - 0.02, c["waist"] * 0.5, waist_y + f.T * 0.32, 0.04)
        cv.shape(bib, ap)
        cv.stroke(cv.round_rect(-0.1, waist_y - 0.2, 0.1, waist_y - 0.07, 0.04), outline_of(ap), 2.5)
        cv.fill(cv.round_rect(-c["waist"] - 0.015, waist_y - 0.05, c["waist"] + 0.015, waist_y + 0.015, 0.03), P["tomato"])
        cv.stroke(cv.round_rect(-c["waist"] - 0.015, waist_y - 0.05, c["waist"] + 0.015, waist_y + 0.015, 0.03), outline_of(P["tomato"]), 2)
    del inner_kind


def limb_sleeve_length(f, o, arm):
    s = o["sleeve"]
    if s == "long":
        return arm
    if s == "short":
        return arm * 0.33
    return 0


def draw_arm(f, o, cv, side):
    """The arm hanging straight, drawn turned out by the rest pose's tilt."""
    first = len(cv.items)
    draw_straight_arm(f, o, cv, side)
    px, py = cv.px(f.arm_x(side), f.shoulderY)
    group = cv.items[first:]
    del cv.items[first:]
    cv.add(f'<g transform="rotate({-side * ARM_TILT:.2f} {px:.1f} {py:.1f})">')
    cv.items.extend(group)
    cv.add("</g>")


def draw_straight_arm(f, o, cv, side):
    c = f.c
    x = f.arm_x(side)
    w = c["armW"]
    skin = c["skin"]
    top = f.shoulderY - 0.02
    # The skin of the whole arm, then the hand, then the sleeve over it.
    cv.tube(x, top, f.wristY, w * 0.92, skin)
    # A mitten with its thumb toward the body, in one outline so nothing shows a seam.
    hy, r, i = f.handY, f.handR, -side
    hand = cv.smooth([(x - i * 0.85 * r, hy + 0.8 * r), (x - i * 1.02 * r, hy - 0.3 * r), (x - i * 0.55 * r, hy - 1.08 * r),
                      (x + i * 0.5 * r, hy - 1.08 * r), (x + i * 0.95 * r, hy - 0.5 * r), (x + i * 1.5 * r, hy - 0.1 * r),
                      (x + i * 1.25 * r, hy + 0.4 * r), (x + i * 0.8 * r, hy + 0.8 * r)])
    cv.fill(hand, shadow_of(skin))
    cv.fill(cv.ellipse_d(x - i * 0.05 * r, hy - 0.05 * r, r * 0.78, r * 0.82), skin)
    cv.fill(cv.ellipse_d(x + i * 1.05 * r, hy + 0.1 * r, r * 0.32, r * 0.3), skin)
    cv.fill(cv.ellipse_d(x - i * 0.35 * r, hy + 0.3 * r, r * 0.28, r * 0.18), light_of(skin))
    cv.stroke(hand, outline_of(skin))
    cv.curve((x + i * 0.55 * r, hy + 0.15 * r), (x + i * 0.75 * r, hy - 0.2 * r), (x + i * 0.5 * r, hy - 0.45 * r),
             outline_of(skin), 2.2)
    length = limb_sleeve_length(f, o, top - f.wristY)
    if length > 0:
        colour = o["topColour"] if o["top"] not in ("overalls",) else o["inner"]
        sw = w * 1.22
        bottom = top - length
        if o["sleeve"] == "long":
            bottom = f.wristY + 0.03
        cv.tube(x, top, bottom, sw, colour)
        if o.get("pattern") in ("stripes", "checks") or (o["top"] == "overalls" and o.get("pattern") in ("checks", "stripes")):
            y = top - 0.08
            while y > bottom + 0.05:
                cv.fill(cv.poly([(x - sw * 0.42, y - 0.02), (x + sw * 0.42, y - 0.02), (x + sw * 0.42, y + 0.02),
                                 (x - sw * 0.42, y + 0.02)]), shade(colour, -0.1 if o.get("pattern") == "checks" else 0.2), 0.7)
                y -= 0.11
            cv.stroke(cv.capsule(x, top, bottom, sw), outline_of(colour))
        if o["sleeve"] == "long" and o["top"] in ("cardigan", "sweater", "pyjamas", "raincoat", "nightgown", "shirt", "overalls"):
            cuff_c = shade(colour, -0.05)
            cuff = cv.round_rect(x - sw * 0.52, bottom - sw * 0.2, x + sw * 0.52, bottom + 0.05, 0.03)
            cv.shape(cuff, cuff_c)


def draw_leg(f, o, cv, side):
    c = f.c
    x = f.leg_x(side)
    w = c["legW"]
    skin = c["skin"]
    bottom_kind = o["bottom"]
    cv.tube(x, f.hip + 0.02, f.ankleY + 0.02, w * 0.86, skin)
    sock = o.get("socks")
    if sock:
        cv.tube(x, f.ankleY + f.L * 0.22, f.ankleY + 0.02, w * 0.9, sock)
    if bottom_kind in ("trousers", "shorts"):
        colour = o["bottomColour"]
        end = f.ankleY + 0.06 if bottom_kind == "trousers" else f.kneeY + f.L * 0.1
        lw = w * 1.18
        cv.tube(x, f.hip + 0.04, end, lw, colour)
        if o.get("jeans"):
            cv.line([(x + side * lw * 0.28, f.hip - 0.05), (x + side * lw * 0.28, end + 0.05)], shade(colour, 0.25), 1.8)
        if o.get("pattern") == "stripes" and o["top"] in ("pyjamas",):
            pass
    # Shoe, boot or slipper, seen from the front.
    shoe = o["shoes"]
    sw = w * 1.25
    if o.get("boots"):
        boot = cv.round_rect(x - sw * 0.5, 0.0, x + sw * 0.5, f.ankleY + f.L * 0.2, 0.06)
        cv.shape(boot, shoe, shadow_d=cv.round_rect(x, 0.0, x + sw * 0.5, f.ankleY + 0.02, 0.04))
        cv.fill(cv.capsule(x - sw * 0.3, f.ankleY + f.L * 0.17, f.ankleY + 0.02, 0.03), light_of(shoe))
    else:
        toe_x = x + side * w * 0.1
        shape = cv.smooth([(toe_x - sw * 0.55, 0.02), (toe_x + sw * 0.55, 0.02), (toe_x + sw * 0.6, 0.12),
                           (toe_x + sw * 0.3, 0.17), (toe_x - sw * 0.3, 0.17), (toe_x - sw * 0.6, 0.12)])
        cv.blob(shape, shoe, (toe_x - sw * 0.5, 0.17), 0.9,
                light_d=cv.ellipse_d(toe_x - sw * 0.22, 0.12, sw * 0.13, 0.025))
        if o.get("slippers"):
            cv.fill(cv.ellipse_d(toe_x, 0.15, sw * 0.3, 0.03), P["cream"])


def draw_head(f, cv):
    c = f.c
    skin, hair = c["skin"], c["hair"]
    W, H = c["headW"], c["headH"]
    cx, cy = 0.0, f.headCY
    style = c["hairStyle"]
    # Hair behind the face.
    if style in ("bun", "curly", "short", "pigtails", "long"):
        back = cv.ellipse_d(cx, cy + H * 0.06, W * 0.53, H * 0.52)
        cv.fill(back, shadow_of(hair))
        cv.stroke(back, outline_of(hair))
    if style == "pigtails":
        for side in (-1, 1):
            tail = cv.smooth([(side * W * 0.46, cy + H * 0.12), (side * W * 0.75, cy + H * 0.02),
                              (side * W * 0.8, cy - H * 0.32), (side * W * 0.6, cy - H * 0.28),
                              (side * W * 0.52, cy - H * 0.08)])
            cv.blob(tail, hair, (side * W * 0.6, cy + H * 0.1), 0.9)
            cv.fill(cv.ellipse_d(side * W * 0.52, cy + H * 0.08, 0.05, 0.045), P["leaf"])
            cv.stroke(cv.ellipse_d(side * W * 0.52, cy + H * 0.08, 0.05, 0.045), outline_of(P["leaf"]), 2.4)
    if style == "bun":
        bun = cv.ellipse_d(cx, cy + H * 0.56, W * 0.22, H * 0.16)
        cv.blob(bun, hair, (cx - W * 0.15, cy + H * 0.66), 0.9)
    # Ears.
    for side in (-1, 1):
        ear = cv.ellipse_d(side * W * 0.47, cy - H * 0.02, W * 0.09, H * 0.1)
        cv.fill(ear, skin)
        cv.stroke(ear, outline_of(skin))
        cv.fill(cv.ellipse_d(side * W * 0.47, cy - H * 0.02, W * 0.04, H * 0.05), shadow_of(skin))
    # Face.
    face = cv.smooth([(cx - W * 0.46, cy + H * 0.3), (cx + W * 0.46, cy + H * 0.3), (cx + W * 0.5, cy - H * 0.14),
                      (cx + W * 0.3, cy - H * 0.46), (cx - W * 0.3, cy - H * 0.46), (cx - W * 0.5, cy - H * 0.14)])
    cv.blob(face, skin, (cx - W * 0.45, cy + H * 0.32), 0.94)
    # Hair in front.
    if style == "bald":
        for side in (-1, 1):
            tuft = cv.smooth([(side * W * 0.5, cy + H * 0.22), (side * W * 0.42, cy + H * 0.34),
                              (side * W * 0.3, cy + H * 0.3), (side * W * 0.4, cy + H * 0.08),
                              (side * W * 0.52, cy - H * 0.02)])
            cv.blob(tuft, hair, (side * W * 0.45, cy + H * 0.3), 0.92)
        cv.fill(cv.ellipse_d(cx - W * 0.16, cy + H * 0.33, W * 0.1, H * 0.04), light_of(skin))
    else:
        fringe_pts = {
            "bun": [(-W * 0.5, cy + H * 0.12), (-W * 0.42, cy + H * 0.46), (0, cy + H * 0.53), (W * 0.42, cy + H * 0.46),
                    (W * 0.5, cy + H * 0.12), (W * 0.34, cy + H * 0.3), (W * 0.05, cy + H * 0.33), (-W * 0.25, cy + H * 0.3)],
            "short": [(-W * 0.5, cy + H * 0.1), (-W * 0.44, cy + H * 0.48), (0, cy + H * 0.56), (W * 0.44, cy + H * 0.48),
                      (W * 0.5, cy + H * 0.1), (W * 0.44, cy + H * 0.3), (W * 0.1, cy + H * 0.36), (-W * 0.3, cy + H * 0.28),
                      (-W * 0.44, cy + H * 0.3)],
            "long": [(-W * 0.52, cy - H * 0.05), (-W * 0.46, cy + H * 0.46), (0, cy + H * 0.55), (W * 0.46, cy + H * 0.46),
                     (W * 0.52, cy - H * 0.05), (W * 0.42, cy + H * 0.26), (W * 0.05, cy + H * 0.34), (-W * 0.12, cy + H * 0.22),
                     (-W * 0.4, cy + H * 0.26)],
            "curly": [(-W * 0.52, cy + H * 0.08), (-W * 0.5, cy + H * 0.4), (-W * 0.25, cy + H * 0.56), (W * 0.1, cy + H * 0.58),
                      (W * 0.45, cy + H * 0.45), (W * 0.53, cy + H * 0.08), (W * 0.4, cy + H * 0.28), (W * 0.2, cy + H * 0.24),
                      (0, cy + H * 0.32), (-W * 0.2, cy + H * 0.24), (-W * 0.4, cy + H * 0.28)],
            "pigtails": [(-W * 0.5, cy + H * 0.06), (-W * 0.44, cy + H * 0.46), (0, cy + H * 0.54), (W * 0.44, cy + H * 0.46),
                         (W * 0.5, cy + H * 0.06), (W * 0.4, cy + H * 0.28), (W * 0.15, cy + H * 0.24), (0, cy + H * 0.32),
                         (-W * 0.15, cy + H * 0.24), (-W * 0.4, cy + H * 0.28)],
        }[style]
        fringe = cv.smooth(fringe_pts)
        if style == "curly":
            # Round curls all along the hairline: outlined first, then filled, so only the bumpy
            # outer edge shows a line.
            curls = [(W * 0.5 * math.cos(a), cy + H * 0.08 + H * 0.5 * math.sin(a))
                     for a in [math.radians(d) for d in range(-5, 190, 21)]]
            for x, y in curls:
                cv.stroke(cv.ellipse_d(x, y, W * 0.1, W * 0.1), outline_of(hair), OUTLINE * 2)
            for x, y in curls:
                cv.fill(cv.ellipse_d(x, y, W * 0.1, W * 0.1), hair)
        cv.blob(fringe, hair, (-W * 0.4, cy + H * 0.5), 0.94,
                light_d=cv.ellipse_d(-W * 0.2, cy + H * 0.43, W * 0.12, H * 0.035))
        if style == "curly":
            for x, y in [(-0.3, 0.45), (-0.05, 0.5), (0.22, 0.47)]:
                cv.curve((W * x - 0.04, cy + H * y), (W * x, cy + H * y + 0.05), (W * x + 0.05, cy + H * y),
                         outline_of(hair), 2.2)
    # Eyebrows, eyes, nose, mouth.
    ink = shade(hair, -0.25) if style != "bald" else shade(hair, -0.2)
    ey = cy + H * 0.04
    ex = W * 0.18
    for side in (-1, 1):
        cv.curve((side * ex - W * 0.07, ey + H * 0.13), (side * ex, ey + H * 0.17), (side * ex + W * 0.07, ey + H * 0.13),
                 shade(ink, -0.1), 3.2)
        eye = cv.ellipse_d(side * ex, ey, W * 0.055, H * 0.075)
        cv.fill(eye, P["ink"])
        cv.fill(cv.ellipse_d(side * ex - W * 0.018, ey + H * 0.025, W * 0.02, H * 0.024), "#FFFFFF")
    if c.get("glasses"):
        g = c["glasses"]
        for side in (-1, 1):
            cv.stroke(cv.ellipse_d(side * ex, ey, W * 0.12, H * 0.11), g, 3.2)
        cv.curve((-ex + W * 0.12, ey + 0.01), (0, ey + 0.035), (ex - W * 0.12, ey + 0.01), g, 3.0)
    nose = cv.ellipse_d(0, cy - H * 0.09, W * 0.05, H * 0.04)
    cv.fill(nose, shadow_of(skin))
    if c.get("cheeks"):
        for side in (-1, 1):
            cv.fill(cv.ellipse_d(side * W * 0.3, cy - H * 0.14, W * 0.075, H * 0.045), "#FF8A7A", 0.45)
    if c.get("freckles"):
        for side in (-1, 1):
            for dx, dy in ((0.0, 0.0), (0.04, 0.02), (0.07, -0.01)):
                cv.fill(cv.ellipse_d(side * (W * 0.26 + dx), cy - H * 0.07 + dy, 0.009, 0.009), shade(skin, -0.2))
    my = cy - H * 0.25
    if c.get("moustache"):
        m = c["moustache"]
        stache = cv.smooth([(-W * 0.2, my + 0.02), (-W * 0.05, my + 0.09), (0, my + 0.06), (W * 0.05, my + 0.09),
                            (W * 0.2, my + 0.02), (W * 0.1, my + 0.0), (-W * 0.1, my + 0.0)])
        cv.blob(stache, m, (-W * 0.15, my + 0.08), 0.92)
        cv.curve((-W * 0.07, my - 0.035), (0, my - 0.07), (W * 0.07, my - 0.035), shade(skin, -0.4), 3.0)
    else:
        if c.get("beard"):
            b = c["beard"]
            beard = cv.smooth([(-W * 0.46, cy - H * 0.02), (-W * 0.36, cy - H * 0.3), (-W * 0.2, cy - H * 0.46),
                               (W * 0.2, cy - H * 0.46), (W * 0.36, cy - H * 0.3), (W * 0.46, cy - H * 0.02),
                               (W * 0.34, cy - H * 0.2), (0, cy - H * 0.3), (-W * 0.34, cy - H * 0.2)])
            cv.fill(beard, b)
            cv.stroke(beard, outline_of(b), 2.6)
            mouth_c = "#F8E3D6"
        else:
            mouth_c = shade(skin, -0.42)
        smile = cv.smooth([(-W * 0.12, my + 0.03), (W * 0.12, my + 0.03), (W * 0.06, my - 0.05), (-W * 0.06, my - 0.05)])
        cv.fill(smile, "#B8484A")
        cv.fill(cv.ellipse_d(0, my - 0.03, W * 0.05, 0.018), "#F08A88")
        cv.stroke(smile, shade("#B8484A", -0.2), 2.6)
        if c.get("lips"):
            cv.stroke(smile, "#C94A5C", 3.0)
        del mouth_c


def draw_hair_back(f, cv):
    c = f.c
    hair = c["hair"]
    W, H = c["headW"], c["headH"]
    cy = f.headCY
    back = cv.smooth([(-W * 0.5, cy + H * 0.2), (W * 0.5, cy + H * 0.2), (W * 0.56, cy - H * 0.55),
                      (W * 0.4, cy - H * 0.78), (-W * 0.4, cy - H * 0.78), (-W * 0.56, cy - H * 0.55)])
    cv.blob(back, hair, (-W * 0.4, cy + H * 0.2), 0.95)


def draw_blink(f, cv):
    c = f.c
    skin = c["skin"]
    W, H = c["headW"], c["headH"]
    cy = f.headCY
    ey = cy + H * 0.04
    ex = W * 0.18
    for side in (-1, 1):
        lid = cv.ellipse_d(side * ex, ey + 0.004, W * 0.075, H * 0.092)
        cv.fill(lid, skin)
        cv.curve((side * ex - W * 0.07, ey - 0.005), (side * ex, ey - H * 0.055), (side * ex + W * 0.07, ey - 0.005),
                 P["ink"], 3.2)


# --- meshes --------------------------------------------------------------------------------------

def smoothstep(a, b, x):
    t = min(max((x - a) / (b - a), 0.0), 1.0)
    return t * t * (3 - 2 * t)


def strip_mesh(cv, ys, weight_lower):
    """A grid over the canvas: three columns and a row at each height in ys (top to bottom);
    weight_lower(y) is the share of the lower bone at that height."""
    xs = [cv.x0, (cv.x0 + cv.x1) / 2, cv.x1]
    vertices, indices, weights = [], [], []
    for y in ys:
        for x in xs:
            vertices.append([round(x, 4), round(y, 4)])
            w = round(weight_lower(y), 4)
            indices.append([0, 1])
            weights.append([round(1 - w, 4), w])
    triangles = []
    cols = len(xs)
    for r in range(len(ys) - 1):
        for k in range(cols - 1):
            a, b = r * cols + k, r * cols + k + 1
            c, d = a + cols, b + cols
            triangles += [a, c, d, a, d, b]
    return dict(vertices=vertices, triangles=triangles, boneIndices=indices, boneWeights=weights)


def rows(top, bottom, joint, step=0.06, near=0.025):
    """Heights from top to bottom, denser around the joint so the bend stays round."""
    ys, y = [], top
    while y > bottom:
        ys.append(y)
        y -= near if abs(y - joint) < 0.16 else step
    ys.append(bottom)
    return ys


def quad_mesh(cv):
    v = [[cv.x0, cv.y0], [cv.x1, cv.y0], [cv.x1, cv.y1], [cv.x0, cv.y1]]
    return dict(vertices=[[round(a, 4), round(b, 4)] for a, b in v], triangles=[0, 1, 2, 0, 2, 3],
                boneIndices=[[0]] * 4)


# --- bones and clips ------------------------------------------------------------------------------

ARM_PATH = {1: "Bones/Hips/Torso/LeftArm_1", -1: "Bones/Hips/Torso/RightArm_1"}
SIDE_NAME = {1: "Left", -1: "Right"}


def bone_paths(side):
    s = SIDE_NAME[side]
    arm1 = f"Bones/Hips/Torso/{s}Arm_1"
    return dict(arm1=arm1, arm3=f"{arm1}/{s}Arm_3", hand=f"{arm1}/{s}Arm_3/{s}Hand",
                grip=f"{arm1}/{s}Arm_3/{s}Hand/{s}Grip", leg1=f"Bones/Hips/{s}Leg_1",
                leg3=f"Bones/Hips/{s}Leg_1/{s}Leg_3")


def clip_curves(f, pose_at, times):
    """Curves of every bone the clips move, sampled at `times` from pose_at(t) -> dict."""
    poses = [pose_at(t) for t in times]
    curves = []
    for key in poses[0]:
        path, prop = key
        keys = [{"time": round(t, 3), "value": p[key]} for t, p in zip(times, poses)]
        curve = {"path": path, "property": prop, "keys": keys}
        if prop == "color":
            curve["interpolation"] = "stepped"
        curves.append(curve)
    return curves


def rest_pose(f):
    p = {("", "rotation"): 0, ("Bones", "position"): [0, 0, 0], ("Bones/Hips", "position"): v3(0, f.hip) + [0],
         ("Bones/Hips/Torso", "rotation"): 0, ("Bones/Hips/Torso", "scale"): [1, 1, 1],
         ("Bones/Hips/Torso/Head", "rotation"): 0}
    for side in (1, -1):
        b = bone_paths(side)
        p[(b["arm1"], "rotation")] = 0
        p[(b["arm3"], "rotation")] = 0
        p[(b["leg1"], "rotation")] = 0
        p[(b["leg1"], "scale")] = [1, 1, 1]
        p[(b["leg3"], "rotation")] = 0
        p[(b["leg3"], "scale")] = [1, 1, 1]
    p[("SpriteMeshes/Blink", "color")] = eyes_open()
    return p


# The eyelids are always there and shown by their alpha: a renderer switched on and off by a clip
# would miss the sorting-layer moves that only shown renderers take (picked up, put in the bar).
def eyes_open():
    return [1, 1, 1, 0]


def eyelids(closed):
    return [1, 1, 1, 1] if closed else eyes_open()


def wave01(t, period):
    return 0.5 - 0.5 * math.cos(2 * math.pi * t / period)


def hand_events(left, right):
    """Both arms' draw order at the start of a clip: in front (1) or behind (0) the body. The
    hands share one latch, so each event is followed by the reset."""
    return [{"time": 0, "function": "ChangeLeftHandSorting", "int": left},
            {"time": 0, "function": "ResetMyAnimatorEventValues"},
            {"time": 0, "function": "ChangeRightHandSorting", "int": right},
            {"time": 0, "function": "ResetMyAnimatorEventValues"}]


def r4(v):
    return [round(x, 4) for x in v] if isinstance(v, list) else round(v, 3)


def make_clips(f):
    L = f.L
    clips = {}

    # Idle: breathing, a small sway of the arms and head, a blink near the end of the lap.
    def idle(t):
        p = rest_pose(f)
        b = wave01(t, 3.0)
        p[("Bones/Hips/Torso", "scale")] = [1, r4(1 + 0.018 * b), 1]
        p[("Bones/Hips/Torso/Head", "rotation")] = r4(2.5 * math.sin(2 * math.pi * t / 3.0))
        p[(bone_paths(1)["arm1"], "rotation")] = r4(3.5 * b)
        p[(bone_paths(-1)["arm1"], "rotation")] = r4(-3.5 * b)
        p[(bone_paths(1)["arm3"], "rotation")] = r4(-3 * b)
        p[(bone_paths(-1)["arm3"], "rotation")] = r4(3 * b)
        p[("SpriteMeshes/Blink", "color")] = eyelids(2.55 <= t < 2.7)
        return p

    times = [0, 0.375, 0.75, 1.125, 1.5, 1.875, 2.25, 2.55, 2.625, 2.7, 3.0]
    clips["Idle"] = dict(name="Idle", loop=True, length=3.0, curves=clip_curves(f, idle, times),
                         events=hand_events(0, 0))

    # Sit: the hips come down onto the seat, the thighs come toward us (short), the shins hang,
    # the hands rest on the knees in front of the body.
    seat = 0.1

    def sit(t):
        p = rest_pose(f)
        b = wave01(t, 3.2)
        p[("Bones/Hips", "position")] = v3(0, seat) + [0]
        p[("Bones/Hips/Torso", "scale")] = [1, r4(1 + 0.015 * b), 1]
        p[("Bones/Hips/Torso/Head", "rotation")] = r4(-2.0 * math.sin(2 * math.pi * t / 3.2))
        for side in (1, -1):
            bp = bone_paths(side)
            # Thighs toward the viewer are short; the shin undoes its thigh's squash, so it
            # hangs at full length from the raised knee.
            p[(bp["leg1"], "rotation")] = r4(side * (5 + 1.5 * b))
            p[(bp["leg1"], "scale")] = [SIT_THIGH[0], SIT_THIGH[1], 1]
            p[(bp["leg3"], "scale")] = [r4(1 / SIT_THIGH[0]), r4(1 / SIT_THIGH[1]), 1]
            # Each hand on its own knee, apart, so what one holds is never taken for the other's.
            p[(bp["arm1"], "rotation")] = r4(-side * 4)
            p[(bp["arm3"], "rotation")] = r4(-side * 17)
        p[("SpriteMeshes/Blink", "color")] = eyelids(1.6 <= t < 1.75)
        return p

    times = [0, 0.4, 0.8, 1.2, 1.6, 1.675, 1.75, 2.0, 2.4, 2.8, 3.2]
    clips["Sit"] = dict(name="Sit", loop=True, length=3.2, curves=clip_curves(f, sit, times),
                        events=hand_events(1, 1))

    # Lie: the whole figure turns onto its back along the surface, head to the left, eyes
    # closed, arms resting; slow breathing.
    def lie(t):
        p = rest_pose(f)
        b = wave01(t, 4.0)
        p[("", "rotation")] = 90
        p[("Bones", "position")] = v3(f.c["hips"] * 0.85, 0) + [0]
        p[("Bones/Hips/Torso", "scale")] = [r4(1 + 0.03 * b), 1, 1]
        for side in (1, -1):
            bp = bone_paths(side)
            # Arms resting along the body, hands apart for the same reason as when seated.
            p[(bp["arm1"], "rotation")] = r4(side * 2)
            p[(bp["arm3"], "rotation")] = r4(-side * 12)
            p[(bp["leg1"], "rotation")] = r4(side * 2)
        p[("SpriteMeshes/Blink", "color")] = eyelids(True)
        return p

    times = [0, 1.0, 2.0, 3.0, 4.0]
    clips["Lie"] = dict(name="Lie", loop=True, length=4.0, curves=clip_curves(f, lie, times),
                        events=hand_events(1, 1))

    # Wave: the right arm goes up and the hand waves; the left arm rests.
    def wave(t):
        p = rest_pose(f)
        b = wave01(t, 0.6)
        bp = bone_paths(-1)
        p[(bp["arm1"], "rotation")] = -132
        p[(bp["arm3"], "rotation")] = r4(-28 + 36 * b)
        p[("Bones/Hips/Torso/Head", "rotation")] = 4
        p[("Bones/Hips/Torso", "rotation")] = r4(1.5 * b)
        p[("SpriteMeshes/Blink", "color")] = eyelids(1.0 <= t < 1.12)
        return p

    times = [0, 0.15, 0.3, 0.45, 0.6, 0.75, 0.9, 1.0, 1.05, 1.12, 1.2]
    clips["Wave"] = dict(name="Wave", loop=True, length=1.2, curves=clip_curves(f, wave, times),
                         events=hand_events(0, 1))
    return clips


# --- one character ----------------------------------------------------------------------------------

def write_json(path, data, compact=False):
    path.parent.mkdir(parents=True, exist_ok=True)
    text = json.dumps(data, separators=(",", ":")) if compact else json.dumps(data, indent=2)
    path.write_text(text + "\n")


def write_sprite(name, part, cv):
    base = ASSETS / "sprites" / "Characters" / name
    (base / f"{part}.svg").parent.mkdir(parents=True, exist_ok=True)
    (base / f"{part}.svg").write_text(cv.svg())
    write_json(base / f"{part}.json", {"pivot": cv.pivot, "pixelsPerUnit": round(PPU / WORLD, 4)})


def part_canvases(f):
    """The region each part covers, large enough for every outfit."""
    c = f.c
    margin = 0.04
    armW = c["armW"] * 1.35
    canv = {}
    for side in (1, -1):
        x = f.arm_x(side)
        left = min(x - armW / 2, x - f.handR * 1.1 - (f.handR * 0.55 if side > 0 else 0)) - margin
        right = max(x + armW / 2, x + f.handR * 1.1 + (f.handR * 0.55 if side < 0 else 0)) + margin
        straight = (left, f.handY - f.handR * 1.1 - margin, right, f.shoulderY + armW / 2 + margin)
        f.straight_arm[side] = straight
        turned = [f.arm_turn(side, px, py) for px in (straight[0], straight[2]) for py in (straight[1], straight[3])]
        canv[f"{SIDE_NAME[side]}Arm"] = (min(p[0] for p in turned), min(p[1] for p in turned),
                                         max(p[0] for p in turned), max(p[1] for p in turned))
        lx = f.leg_x(side)
        lw = c["legW"] * 1.3
        canv[f"{SIDE_NAME[side]}Leg"] = (lx - lw / 2 - 0.05, -0.02, lx + lw / 2 + 0.05, f.hip + c["legW"] * 0.7 + margin)
    flare = 0.16
    canv["Body"] = (-max(c["S"], c["hips"], c["waist"] + c.get("belly", 0)) - flare - margin, f.kneeY * 0.45 - 0.1,
                    max(c["S"], c["hips"], c["waist"] + c.get("belly", 0)) + flare + margin, f.neckY + 0.16)
    W, H = c["headW"], c["headH"]
    wide = 0.82 if c["hairStyle"] == "pigtails" else 0.58
    canv["Head"] = (-W * wide - margin, f.headCY - H * 0.52 - margin, W * wide + margin, f.headCY + H * 0.74 + margin)
    canv["Blink"] = (-W * 0.3, f.headCY - H * 0.1, W * 0.3, f.headCY + H * 0.17)
    canv["HairBack"] = (-W * 0.62, f.headCY - H * 0.82, W * 0.62, f.headCY + H * 0.25)
    return canv


def build_character(c):
    SKINS.add(c["skin"])
    f = Figure(c)
    name = c["name"]
    canv = part_canvases(f)
    meshes = {}

    def canvas(part):
        return Canvas(*canv[part])

    # Head, blink and long hair: rigid on the head bone.
    cv = canvas("Head")
    draw_head(f, cv)
    write_sprite(name, "Head", cv)
    meshes["Head"] = quad_mesh(cv)
    cv = canvas("Blink")
    draw_blink(f, cv)
    write_sprite(name, "Blink", cv)
    meshes["Blink"] = quad_mesh(cv)
    has_back_hair = c["hairStyle"] == "long"
    if has_back_hair:
        cv = canvas("HairBack")
        draw_hair_back(f, cv)
        write_sprite(name, "HairBack", cv)
        meshes["HairBack"] = quad_mesh(cv)

    # Body and limbs, once an outfit.
    for k, o in enumerate(c["outfits"], start=1):
        cv = canvas("Body")
        draw_body(f, o, cv)
        write_sprite(name, f"Outfit{k}/Body", cv)
        if k == 1:
            waist_lo, waist_hi = f.hip + 0.02, f.hip + f.T * 0.35
            meshes["Body"] = strip_mesh(cv, rows(cv.y1, cv.y0, f.hip + 0.1, step=0.08),
                                        lambda y: 1 - smoothstep(waist_lo, waist_hi, y))
        for side in (1, -1):
            part = f"{SIDE_NAME[side]}Arm"
            cv = canvas(part)
            draw_arm(f, o, cv, side)
            write_sprite(name, f"Outfit{k}/{part}", cv)
            if k == 1:
                e = f.elbowY
                x0, y0, x1, y1 = f.straight_arm[side]
                mesh = strip_mesh(Canvas(x0, y0, x1, y1), rows(y1, y0, e), lambda y, e=e: smoothstep(e + 0.1, e - 0.1, y))
                mesh["vertices"] = [[round(v, 4) for v in f.arm_turn(side, *p)] for p in mesh["vertices"]]
                meshes[part] = mesh
            part = f"{SIDE_NAME[side]}Leg"
            cv = canvas(part)
            draw_leg(f, o, cv, side)
            write_sprite(name, f"Outfit{k}/{part}", cv)
            if k == 1:
                kn = f.kneeY
                meshes[part] = strip_mesh(cv, rows(cv.y1, cv.y0, kn), lambda y, kn=kn: smoothstep(kn + 0.1, kn - 0.1, y))
    for part, mesh in meshes.items():
        mesh["vertices"] = [[round(x * WORLD, 4), round(y * WORLD, 4)] for x, y in mesh["vertices"]]
        write_json(ASSETS / "meshes" / "Characters" / name / f"{part}.json", mesh, compact=True)
    for clip_name, clip in make_clips(f).items():
        write_json(ASSETS / "animations" / "Characters" / name / f"{clip_name}.json", clip, compact=True)
    return f, has_back_hair


def v3(x, y, z=0):
    """A position in design units, written in world units."""
    return [round(x * WORLD, 4), round(y * WORLD, 4)]


def character_tree(f, has_back_hair):
    """The character's object tree as a template ("." is the character)."""
    c = f.c
    name = c["name"]
    sprite = f"Characters/{name}"

    def arm_bones(side):
        s = SIDE_NAME[side]
        grip = {"name": f"{s}Grip", "position": v3(0, -0.02), "scale": 0.55,
                "components": [
                    {"type": "CircleCollider2D", "radius": 0.4, "isTrigger": True},
                    {"type": "PlacingObjectData", "arrayOfPoints": [f"./{bone_paths(side)['grip']}"],
                     "objectForReference_SMI": f"./SpriteMeshes/{s}Arm_2",
                     "arrayOfObjectPlacedSounds": ["Characters/Hold"]}]}
        elbow = f.arm_turn(side, f.arm_x(side), f.elbowY)
        palm = f.arm_turn(side, f.arm_x(side), f.handY)
        hand = {"name": f"{s}Hand", "position": v3(palm[0] - elbow[0], palm[1] - elbow[1]), "children": [grip]}
        arm3 = {"name": f"{s}Arm_3", "position": v3(elbow[0] - f.arm_x(side), elbow[1] - f.shoulderY), "children": [hand]}
        return {"name": f"{s}Arm_1", "position": v3(f.arm_x(side), f.shoulderY - f.hip), "children": [arm3]}

    def leg_bones(side):
        s = SIDE_NAME[side]
        leg3 = {"name": f"{s}Leg_3", "position": v3(0, f.kneeY - f.hip)}
        return {"name": f"{s}Leg_1", "position": v3(f.leg_x(side), 0), "children": [leg3]}

    head = {"name": "Head", "position": v3(0, f.neckY - f.hip)}
    torso = {"name": "Torso", "children": [head, arm_bones(1), arm_bones(-1)]}
    hips = {"name": "Hips", "position": v3(0, f.hip), "children": [torso, leg_bones(1), leg_bones(-1)]}
    bones = {"name": "Bones", "children": [hips]}

    def mesh(part, bones_list, order, sprite_path=None, color=None):
        renderer = {"type": "SpriteMeshRenderer", "sprite": sprite_path or f"{sprite}/Outfit1/{part_sprite(part)}",
                    "mesh": f"Characters/{name}/{mesh_name(part)}", "bones": bones_list, "sortingOrder": order}
        if color:
            renderer["color"] = color
        return {"name": part, "components": [renderer]}

    def part_sprite(part):
        return part.replace("_2", "")

    def mesh_name(part):
        return part.replace("_2", "")

    head_bone = "./Bones/Hips/Torso/Head"
    renderers = []
    if has_back_hair:
        renderers.append(mesh("HairBack", [head_bone], ORDER["HairBack"], f"{sprite}/HairBack"))
    for side in (-1, 1):
        s = SIDE_NAME[side]
        bp = bone_paths(side)
        renderers.append(mesh(f"{s}Arm_2", [f"./{bp['arm1']}", f"./{bp['arm3']}"], ORDER[f"{s}Arm_2"]))
    for side in (-1, 1):
        s = SIDE_NAME[side]
        bp = bone_paths(side)
        renderers.append(mesh(f"{s}Leg_2", [f"./{bp['leg1']}", f"./{bp['leg3']}"], ORDER[f"{s}Leg_2"]))
    renderers.append(mesh("Body", ["./Bones/Hips", "./Bones/Hips/Torso"], ORDER["Body"]))
    renderers.append(mesh("Head", [head_bone], ORDER["Head"], f"{sprite}/Head"))
    renderers.append(mesh("Blink", [head_bone], ORDER["Blink"], f"{sprite}/Blink", color=eyes_open()))
    meshes = {"name": "SpriteMeshes", "children": renderers}

    limbs = ["./SpriteMeshes/Body", "./SpriteMeshes/LeftArm_2", "./SpriteMeshes/RightArm_2",
             "./SpriteMeshes/LeftLeg_2", "./SpriteMeshes/RightLeg_2"]
    outfits = []
    for k in range(1, len(c["outfits"]) + 1):
        looks = [f"{sprite}/Outfit{k}/{p}" for p in ("Body", "LeftArm", "RightArm", "LeftLeg", "RightLeg")]
        o = {"name": f"Dress_{k}", "components": [{"type": "Outfit", "arrayOfLimbs": limbs, "arrayOfLooks": looks}]}
        if k > 1:
            o["active"] = False
        outfits.append(o)

    width = max(c["S"], c["hips"]) * 1.6
    height = f.top
    return {
        "name": name,
        "tag": "Character",
        "components": [
            {"type": "BoxCollider2D", "size": v3(width, height), "offset": v3(0, height / 2 - 0.05)},
            {"type": "Animator", "clips": [f"Characters/{name}/{clip}" for clip in ("Idle", "Sit", "Lie", "Wave")]},
            {"type": "CharacterManager", "AutoGetParts": True,
             "arrayOfDress": [f"./Dress_{k}" for k in range(1, len(c["outfits"]) + 1)],
             "tappingSound": "Characters/Hello", "arrayOfObjectPlacedSounds": ["Characters/Plop"]},
        ],
        "children": [bones, meshes] + outfits,
    }


# --- the bar, its button, and a bench and clothes rail to try the cast on -------------------------
# (The kitchen's chair and mirror are the kitchen's art, in tools/art/kitchen.py.)

def write_plain_sprite(path, cv, sidecar):
    out = ASSETS / "sprites" / f"{path}.svg"
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(cv.svg())
    write_json(out.with_suffix(".json"), sidecar)


def wood_board(cv, x0, y0, x1, y1, r, colour=P["wood"]):
    d = cv.round_rect(x0, y0, x1, y1, r)
    cv.fill(d, shadow_of(colour))
    cv.fill(cv.round_rect(x0, y0 + (y1 - y0) * 0.18, x1 - (y1 - y0) * 0.06, y1, r * 0.9), colour)
    if y1 - y0 > 0.08:
        cv.fill(cv.round_rect(x0 + r * 0.6, y1 - (y1 - y0) * 0.32, x0 + (x1 - x0) * 0.7, y1 - (y1 - y0) * 0.14,
                              (y1 - y0) * 0.08), light_of(colour))
    cv.stroke(d, outline_of(colour))


def draw_bar():
    """The strip the characters stand on: a long wooden shelf with a grassy top edge."""
    w, h = 12.4, 1.0
    cv = Canvas(-w / 2, -h / 2, w / 2, h / 2)
    wood_board(cv, -w / 2 + 0.02, -h / 2 + 0.03, w / 2 - 0.02, h / 2 - 0.2, 0.16)
    # Grooves between the planks.
    for y in (-0.12, 0.12):
        cv.line([(-w / 2 + 0.2, y), (w / 2 - 0.2, y)], shade(P["wood"], -0.14), 2.0)
    # A band of grass along the top, with little flowers.
    grass = cv.round_rect(-w / 2 + 0.02, h / 2 - 0.3, w / 2 - 0.02, h / 2 - 0.02, 0.12)
    cv.fill(grass, shadow_of(P["leaf"]))
    cv.fill(cv.round_rect(-w / 2 + 0.02, h / 2 - 0.24, w / 2 - 0.08, h / 2 - 0.02, 0.11), P["leaf"])
    cv.stroke(grass, outline_of(P["leaf"]))
    x = -w / 2 + 0.45
    k = 0
    while x < w / 2 - 0.3:
        colour = (P["butter"], P["berry"], P["cream"], P["sky"])[k % 4]
        for a in range(5):
            ang = a * 2 * math.pi / 5
            cv.fill(cv.ellipse_d(x + 0.04 * math.cos(ang), h / 2 - 0.14 + 0.04 * math.sin(ang), 0.03, 0.03), colour)
        cv.fill(cv.ellipse_d(x, h / 2 - 0.14, 0.022, 0.022), P["tangerine"])
        x += 0.93 + 0.17 * (k % 3)
        k += 1
    write_plain_sprite("Characters/Bar", cv, {"pivot": [0.5, 0.5], "border": [40, 10, 40, 40]})


def draw_bar_button():
    """The bar's toggle: a round button showing two smiling faces, a grown-up's and a child's."""
    cv = Canvas(0, 0, 1.2, 1.2)
    ring = cv.ellipse_d(0.6, 0.6, 0.56, 0.56)
    cv.fill(ring, shadow_of(P["tangerine"]))
    cv.fill(cv.ellipse_d(0.58, 0.62, 0.52, 0.52), P["tangerine"])
    cv.fill(cv.ellipse_d(0.6, 0.6, 0.44, 0.44), P["cream"])
    cv.stroke(ring, outline_of(P["tangerine"]), 5)
    for x, y, r, skin, hair in ((0.45, 0.66, 0.2, "#E3A77C", "#6B3E26"), (0.78, 0.5, 0.15, "#C98A5E", "#C4552F")):
        cv.fill(cv.ellipse_d(x, y, r, r), skin)
        cv.fill(cv.path(spline([(x - r, y + r * 0.1), (x - r * 0.8, y + r * 0.9), (x, y + r * 1.1), (x + r * 0.8, y + r * 0.9),
                                (x + r, y + r * 0.1), (x + r * 0.6, y + r * 0.5), (x - r * 0.6, y + r * 0.5)], 6)), hair)
        cv.stroke(cv.ellipse_d(x, y, r, r), outline_of(skin), 4)
        for side in (-1, 1):
            cv.fill(cv.ellipse_d(x + side * r * 0.38, y + r * 0.05, r * 0.11, r * 0.15), P["ink"])
        cv.curve((x - r * 0.35, y - r * 0.35), (x, y - r * 0.65), (x + r * 0.35, y - r * 0.35), "#B8484A", 4)
    write_plain_sprite("Characters/BarButton", cv, {"pivot": [0.5, 0.5]})


def draw_bench():
    """A long farmhouse settle with soft cushions, long enough to lie down on."""
    w = 3.8
    cv = Canvas(-w / 2, 0, w / 2, 1.7)
    wood = P["wood"]
    wood_board(cv, -w / 2 + 0.05, 0.9, w / 2 - 0.05, 1.62, 0.16, shade(wood, -0.05))
    for x in (-w / 2 + 0.2, -0.6, 0.6, w / 2 - 0.2):
        cv.tube(x, 0.5, 0.05, 0.14, wood)
    wood_board(cv, -w / 2 + 0.02, 0.38, w / 2 - 0.02, 0.6, 0.08)
    for x0, x1 in ((-w / 2 + 0.2, -0.05), (0.05, w / 2 - 0.2)):
        garment(cv, spline([(x0, 0.94), (x1, 0.94), (x1 + 0.04, 1.3), (x1 - 0.05, 1.5), (x0 + 0.05, 1.5), (x0 - 0.04, 1.3)], 8),
                P["sky"], "dots")
    garment(cv, spline([(-w / 2 + 0.1, 0.56), (w / 2 - 0.1, 0.56), (w / 2 - 0.04, 0.7), (w / 2 - 0.12, 0.8),
                        (-w / 2 + 0.12, 0.8), (-w / 2 + 0.04, 0.7)], 8), P["sea"])
    for side in (-1, 1):
        wood_board(cv, side * (w / 2 - 0.01) - 0.14, 0.4, side * (w / 2 - 0.01) + 0.14, 1.1, 0.1)
    write_plain_sprite("Characters/Bench", cv, {"pivot": [0.5, 0.0]})


def draw_clothes_rail():
    """A wooden clothes rail with three outfits on hangers, and a little round mirror on top."""
    cv = Canvas(-1.0, 0, 1.0, 2.9)
    wood = P["wood"]
    for x in (-0.85, 0.85):
        cv.tube(x, 2.5, 0.1, 0.12, wood)
    wood_board(cv, -0.98, 0.02, -0.6, 0.14, 0.05)
    wood_board(cv, 0.6, 0.02, 0.98, 0.14, 0.05)
    cv.tube(0, 2.42, 2.42, 1.86, wood) if False else wood_board(cv, -0.93, 2.36, 0.93, 2.48, 0.06)
    mirror = cv.ellipse_d(0, 2.64, 0.24, 0.24)
    cv.fill(mirror, shadow_of(P["wood"]))
    cv.fill(cv.ellipse_d(0, 2.64, 0.18, 0.18), P["sky"])
    cv.fill(cv.path(spline([(-0.12, 2.66), (-0.04, 2.78), (0.0, 2.74), (-0.08, 2.62)], 6)), "#FFFFFF", 0.7)
    cv.stroke(mirror, outline_of(P["wood"]))
    for x, colour, kind in ((-0.52, P["berry"], "dress"), (0.0, P["sky"], "shirt"), (0.52, P["leaf"], "tee")):
        cv.curve((x - 0.14, 2.14), (x, 2.26), (x + 0.14, 2.14), P["stone"], 4)
        cv.curve((x, 2.3), (x + 0.04, 2.46), (x - 0.03, 2.46), P["stone"], 3)
        if kind == "dress":
            poly = spline([(x - 0.14, 2.18), (x + 0.14, 2.18), (x + 0.16, 1.85), (x + 0.28, 1.25), (x - 0.28, 1.25),
                           (x - 0.16, 1.85)], 6)
        else:
            poly = spline([(x - 0.16, 2.18), (x + 0.16, 2.18), (x + 0.3, 2.0), (x + 0.2, 1.9), (x + 0.18, 1.4),
                           (x - 0.18, 1.4), (x - 0.2, 1.9), (x - 0.3, 2.0)], 6)
        garment(cv, poly, colour, "dots" if kind == "dress" else ("stripes" if kind == "shirt" else None))
    write_plain_sprite("Characters/ClothesRail", cv, {"pivot": [0.5, 0.0]})


# --- the bar with the cast, and a room to try them in -----------------------------------------------

BAR_SCALE_UP = 0.42    # a character in the open bar (and its scale on a point, see below)
BAR_SCALE_DOWN = 0.1
BAR_POINTS = 7
BAR_SPACING = 1.4
BAR_FIRST = -4.0  # clear of the toggle button in the bottom left corner
# A seat's point is scaled so that a character placed on it (at the bar's scale) comes out at
# the size the floor's depth scale gives beside it.
SEAT_SCALE = round(0.92 / BAR_SCALE_UP, 3)


def bar_tree(trees):
    points = []
    for i in range(BAR_POINTS):
        point = {"name": f"Point{i + 1}", "position": [round(BAR_FIRST + i * BAR_SPACING, 3), -0.3]}
        if i < len(CAST):
            name = CAST[i]["name"]
            point["children"] = [{"template": f"Characters/{name}", "name": name, "scale": BAR_SCALE_DOWN}]
        points.append(point)
    bar = {"name": "CharacterBar", "components": [
        {"type": "SpriteRenderer", "sprite": "Characters/Bar", "sortingOrder": -10},
        {"type": "CharacterBarController", "isAutoGetStandingPoints": True, "CharacterScalingUpFactor": BAR_SCALE_UP,
         "CharacterScalingDownFactor": BAR_SCALE_DOWN, "MakeScalingUpFactor_CharacterScale": True,
         "characterPanelTransform": "./BarCanvas/BarButton", "ButtonYPositionWithHiddenPanel": 14,
         "ButtonYPositionWithShowingPanel": 142}],
        "children": points}
    button = {"name": "BarButton", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "anchoredPosition": [22, 14], "sizeDelta": [112, 112]},
        {"type": "Image", "sprite": "Characters/BarButton"},
        {"type": "AudioSource", "clip": "Characters/Slide", "playOnAwake": False, "volume": 0.7},
        {"type": "Button", "clickTarget": "./BarCanvas/BarButton", "clickMethod": "Play"}]}
    canvas = {"name": "BarCanvas", "components": [{"type": "Canvas", "sortingOrder": 5}], "children": [button]}
    # The bar rides along the bottom of the view as the room pans; its own local x is its scroll.
    return {"name": "Characters", "components": [{"type": "FollowCameraX"}], "children": [bar, canvas]}


def grip_paths(prefix="Characters/CharacterBar"):
    out = []
    for i, c in enumerate(CAST):
        for side in (1, -1):
            out.append(f"{prefix}/Point{i + 1}/{c['name']}/{bone_paths(side)['grip']}")
    return out


def seat(name, sprite, position, point, clip, area_size, area_offset, order=5, point_scale=SEAT_SCALE, scale=1.0):
    return {"name": name, "position": position, "scale": scale, "components": [
        {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order},
        {"type": "BoxCollider2D", "size": area_size, "offset": area_offset, "isTrigger": True},
        {"type": "PlacingObjectData", "objectForReference_SP": f"Room/{name}", "arrayOfPoints": [f"Room/{name}/Spot"],
         "clipToPlay": clip, "arrayOfObjectPlacedSounds": ["Characters/Plop"]}],
        "children": [{"name": "Spot", "position": point, "scale": point_scale}]}


def demo_scene():
    # The floor stops half a unit short of the picture's sides, so a character always stands with
    # its hands over the room.
    ground = [{"name": n, "tag": "Ground", "position": [0, y], "components": [{"type": "BoxCollider2D", "size": [20, 0.3]}]}
              for n, y in (("FloorBack", -1.55), ("FloorMiddle", -2.15), ("FloorFront", -2.75))]
    def fruit(name, sprite):
        return {"name": name, "components": [
            {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": 12},
            {"type": "BoxCollider2D", "size": [0.8, 0.8]},
            {"type": "Interactable", "arrayOfAreasToCollideWith": ["Room/Table/Plate"], "tappingSound": "Shared/Tap",
             "arrayOfObjectPlacedSounds": ["Shared/Place"]}]}
    chair_point = round(SEAT_SCALE / 1.4, 3)
    room = {"name": "Room", "children": [
        {"name": "Background", "components": [{"type": "SpriteRenderer", "sprite": "KitchenScene/Background"}]},
        *ground,
        {"name": "Table", "position": [1.0, -0.9], "components": [{"type": "SpriteRenderer", "sprite": "KitchenScene/Table", "sortingOrder": 8}],
         "children": [{"name": "Plate", "position": [0, 1.02], "components": [
             {"type": "SpriteRenderer", "sprite": "KitchenScene/Plate", "sortingOrder": 10},
             {"type": "BoxCollider2D", "size": [1.9, 0.6], "isTrigger": True},
             {"type": "PlacingObjectData", "objectForReference_SP": "Room/Table/Plate",
              "arrayOfPoints": ["Room/Table/Plate/Point1", "Room/Table/Plate/Point2"], "arrayOfObjectPlacedSounds": ["Shared/Place"]}],
             "children": [{"name": "Point1", "position": [-0.45, 0.2], "children": [fruit("Apple", "KitchenScene/Apple")]},
                          {"name": "Point2", "position": [0.45, 0.2], "children": [fruit("Pear", "KitchenScene/Pear")]}]}]},
        seat("ChairLeft", "KitchenScene/Chair", [-1.6, -2.1], [0, 0.9], "Characters/Mum/Sit", [1.3, 1.4], [0, 0.9],
             point_scale=chair_point, scale=1.4),
        seat("ChairRight", "KitchenScene/Chair", [3.6, -2.1], [0, 0.9], "Characters/Mum/Sit", [1.3, 1.4], [0, 0.9],
             point_scale=chair_point, scale=1.4),
        seat("Bench", "Characters/Bench", [7.4, -1.75], [1.5, 0.68], "Characters/Mum/Lie", [3.8, 1.2], [0, 0.8]),
        seat("Rug", "KitchenScene/Rug", [-8.2, -2.7], [0, 0.05], "Characters/Mum/Wave", [1.9, 0.7], [0, 0.1], order=2,
             point_scale=round(0.99 / BAR_SCALE_UP, 3)),
        {"name": "ClothesRail", "position": [-4.6, -2.0], "components": [
            {"type": "SpriteRenderer", "sprite": "Characters/ClothesRail", "sortingOrder": 6},
            {"type": "BoxCollider2D", "size": [1.9, 2.5], "offset": [0, 1.4]},
            {"type": "Wardrobe", "dressingSpot": "Room/ClothesRail/DressingSpot", "changeSound": "Characters/Dress",
             "emptySound": "Shared/Tap", "sparkle": "Room/ClothesRail/Sparkle"}],
         "children": [
             {"name": "DressingSpot", "position": [1.45, -0.1], "components": [
                 {"type": "BoxCollider2D", "size": [1.1, 1.0], "offset": [0, 0.3], "isTrigger": True},
                 {"type": "PlacingObjectData", "isManualMode": True, "sortingOrderOfPlacingObject": 7,
                  "arrayOfPoints": ["Room/ClothesRail/DressingSpot/Point"], "arrayOfObjectPlacedSounds": ["Characters/Plop"]}],
              "children": [{"name": "Point", "scale": round(0.94 / BAR_SCALE_UP, 3)}]},
             {"name": "Sparkle", "position": [1.45, 1.2], "components": [
                 {"type": "ParticleSystem", "sprite": "KitchenScene/Sparkle", "playOnAwake": False, "looping": False,
                  "duration": 0.4, "rateOverTime": 0, "bursts": [[0, 14]], "startLifetime": 0.8, "startSpeed": 2.2,
                  "startSize": 0.35, "gravityModifier": -0.1, "shape": 1, "shapeRadius": 0.8,
                  "sortingLayerName": "Character_Layer", "sortingOrder": 50}]}]},
        {"name": "Places", "components": [
            {"type": "CharacterPlaces",
             "arrayOfPlaces": ["Room/ChairLeft", "Room/ChairRight", "Room/Bench", "Room/Rug", "Room/ClothesRail/DressingSpot"],
             "arrayOfHandHeldThings": ["Room/Table/Plate/Point1/Apple", "Room/Table/Plate/Point2/Pear"]}]},
    ]}
    objects = [
        {"template": "Shared/Camera"},
        {"template": "Shared/Services", "overrides": {"MainScript": {"bgTransform": "Room/Background"}}},
        room,
        # The cast comes after the room's things: where a held apple and its character overlap
        # under a finger, the apple (made earlier) wins the tie and is the one picked up.
        {"template": "Characters/CharacterBar"},
    ]
    return {"settings": {"background": "#FFF4DC"}, "objects": objects}


def main():
    trees = {}
    for c in CAST:
        f, hair = build_character(c)
        tree = character_tree(f, hair)
        trees[c["name"]] = tree
        write_json(ASSETS / "templates" / "Characters" / f"{c['name']}.json", tree)
        print(f"{c['name']}: {f.top:.2f} units tall")
    write_json(REPO / "build" / "characters" / "trees.json", trees)
    draw_bar()
    draw_bar_button()
    draw_bench()
    draw_clothes_rail()
    bar = bar_tree(trees)
    write_json(ASSETS / "templates" / "Characters" / "CharacterBar.json", bar)
    # The demo room is test data: the game's own scenes folder holds only the game's scenes.
    write_json(REPO / "tests" / "data" / "demo" / "scenes" / "CharacterDemo.json", demo_scene())


if __name__ == "__main__":
    main()
