"""The kitchen's furniture and the things in it: the cupboard's body, doors and drawers, the
fridge's inside and its doors swung open, the jars, rolls, fruit and utensils that go in them,
the bread basket, the fruit crate and its bowl, the sideboard, the kettle and its steam, the
cooker's knob and hob glow, the tea towels, the radio, the duck on wheels and its rug, and the
jointed lamp, and the chairs and mirror the characters use. Warm accent tangerine (the cooker, the radio), cool accent sky (the cupboard, the
fridge).

Shapes are drawn by svgkit's house style; the helpers below only keep each drawing a list of
parts, so that a sprite can be measured (its resting pivot) before it is written."""

import math
import sys
from pathlib import Path

from svgkit import (BARK, BERRY, BUTTER, CREAM, GRASS, INK, LEAF, LILAC, SEA, SKY, STONE, TANGERINE, TOMATO, WHITE,
                    WOOD, Svg, ellipse_path, mix, outline, rounded_rect)

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from fit_collider import drawn_points  # noqa: E402


def tone(colour, amount):
    """The colour a little darker (amount below 0) or lighter, its hue kept."""
    return mix(colour, "#000000", -amount * 1.4) if amount < 0 else mix(colour, "#FFFFFF", amount * 1.6)


def outline_of(colour):
    return outline(colour)


def _parts(draw):
    s = Svg(0, 0)
    draw(s)
    return s.parts


def rect(x, y, w, h, r, fill, highlight=True, outline=None):
    """A rounded box in the house style (an outline colour of its own where the fill's is too pale)."""
    if outline is None:
        return _parts(lambda s: s.box(x, y, w, h, r, fill, hl=highlight))
    hl = rounded_rect(x + min(10, w * 0.08), y + min(5, h * 0.12), w * 0.62, min(6, h * 0.16), 3) if highlight else None
    return _parts(lambda s: s.shape(rounded_rect(x, y, w, h, r), fill, (x + 2, y + 2),
                                    shrink=0.97 if min(w, h) > 60 else 0.93, hl=hl, line_colour=outline))


def flat_rect(x, y, w, h, r, fill, stroke=None, width=2.5, opacity=None):
    """A plain box with a thin line, for inner panels and details."""
    return _parts(lambda s: s.path(rounded_rect(x, y, w, h, r), fill, stroke, width, opacity))


def circle(cx, cy, r, fill, highlight=True, outline=None):
    return ellipse(cx, cy, r, r, fill, highlight, outline)


def ellipse(cx, cy, rx, ry, fill, highlight=True, outline=None):
    if outline is None:
        return _parts(lambda s: s.blob(cx, cy, rx, ry, fill, hl=highlight))
    return _parts(lambda s: s.shape(ellipse_path(cx, cy, rx, ry), fill, (cx - rx * 0.5, cy - ry * 0.5),
                                    line_colour=outline))


def shape(d, fill, anchor, highlight_d=None, outline=None):
    return _parts(lambda s: s.shape(d, fill, anchor, hl=highlight_d, line_colour=outline))


def line(d, colour, width=3):
    return _parts(lambda s: s.line(d, colour, width))


STROKE = 'stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'


def svg(width, height, parts):
    s = Svg(width, height)
    s.parts = list(parts)
    return s.text()


# --- the cupboard: a body with two compartments behind swing doors and two drawers -------------

INSIDE = "#2F86C2"     # the shadowed back wall of a cupboard compartment
DOOR = "#9AD7F4"
PANEL = "#84CFF2"


def cupboard_body():
    p = []
    for x in (36, 346):
        p += rect(x, 226, 38, 28, 8, BARK)
    p += rect(16, 36, 388, 198, 16, SKY)
    for x in (32, 214):
        # Drawer openings, seen when a drawer is pulled out.
        p += flat_rect(x, 52, 174, 40, 10, tone(INSIDE, -0.08), tone(INSIDE, -0.2))
        # A compartment: its back wall, a lighter band where the light falls, and its wooden floor.
        p += flat_rect(x, 102, 174, 118, 12, INSIDE, tone(INSIDE, -0.16))
        p += flat_rect(x + 6, 108, 162, 14, 7, tone(INSIDE, 0.08))
        p += rect(x + 4, 204, 166, 14, 5, WOOD, highlight=False)
    p += rect(4, 6, 412, 36, 13, WOOD)
    p += flat_rect(10, 30, 400, 8, 4, "#BF793D")
    return 420, 260, p, None


def cupboard_door(knob_x):
    # 174 x 118 with 2 px room for the outline; the hinge is the edge away from the knob.
    p = rect(2, 2, 174, 118, 12, DOOR)
    p += flat_rect(18, 16, 142, 90, 10, PANEL, "#2FADE9")
    p += circle(knob_x, 60, 10, BUTTER)
    return p


def cupboard_door_left():
    return 178, 122, cupboard_door(162), {"pivot": [2 / 178, 0.5]}


def cupboard_door_right():
    return 178, 122, cupboard_door(16), {"pivot": [176 / 178, 0.5]}


def drawer_front():
    p = rect(2, 2, 174, 40, 10, DOOR)
    p += rect(64, 16, 50, 12, 6, BUTTER)
    return 178, 44, p, None


def drawer_tray():
    # A pulled-out drawer seen from above its front: its rim and its pale floor.
    p = rect(2, 2, 186, 46, 12, DOOR, highlight=False)
    p += flat_rect(12, 9, 166, 34, 8, "#DDF1FB", "#8DCFEF")
    p += flat_rect(16, 12, 158, 8, 4, "#C9E9F8")
    return 190, 50, p, None


def drawer_front_open():
    p = rect(2, 2, 186, 44, 11, DOOR)
    p += rect(68, 17, 54, 13, 6.5, BUTTER)
    return 190, 48, p, None


def sideboard():
    # A low wooden sideboard with two plain doors, where the bread and the kettle stand.
    p = []
    for x in (30, 254):
        p += rect(x, 130, 36, 26, 8, BARK)
    p += rect(12, 34, 296, 104, 16, WOOD)
    for x in (28, 164):
        p += flat_rect(x, 50, 128, 74, 10, tone(WOOD, 0.06), tone(WOOD, -0.2))
        p += circle(x + (112 if x == 28 else 16), 86, 7, BUTTER, highlight=False)
    p += rect(4, 6, 312, 34, 12, tone(WOOD, -0.06))
    return 320, 160, p, None


# --- the fridge: its inside, and its two doors swung open ------------------------------------

FRIDGE, FRIDGE_DEEP, FRIDGE_LINE = "#E2F4FC", "#C4E8F9", "#49B0E1"


def fridge_inside():
    p = []
    for x in (34, 196):
        p += rect(x, 450, 30, 24, 7, STONE)
    p += rect(8, 8, 244, 450, 44, FRIDGE, outline=FRIDGE_LINE)
    # Freezer: frosty, with two ice cubes.
    p += flat_rect(22, 22, 216, 142, 30, "#CDEBFA", "#8FD2F2")
    p += flat_rect(30, 28, 200, 12, 6, "#E6F6FD")
    for x in (60, 100):
        p += rect(x, 128, 30, 30, 6, "#F4FBFE", outline="#8FD2F2")
    p += rect(30, 158, 200, 8, 4, "#B9E3F6", highlight=False)
    # The cool compartment: a lamp at the top, one glass shelf, a crisper floor.
    p += flat_rect(22, 182, 216, 264, 30, "#EEF9FE", "#8FD2F2")
    p += flat_rect(110, 188, 40, 10, 5, BUTTER, "#F6B200", 2)
    p += rect(26, 306, 208, 10, 5, "#B9E3F6", highlight=False)
    p += rect(26, 430, 208, 12, 6, "#A9DCF4", highlight=False)
    return 260, 480, p, None


def fridge_doors_open():
    # The doors turned toward the viewer, narrow, their shelves of little jars inside.
    p = rect(4, 8, 56, 160, 22, FRIDGE, outline=FRIDGE_LINE)
    p += flat_rect(12, 26, 40, 124, 14, FRIDGE_DEEP)
    p += rect(4, 176, 56, 282, 22, FRIDGE, outline=FRIDGE_LINE)
    p += flat_rect(12, 196, 40, 242, 14, FRIDGE_DEEP)
    for y, colours in ((90, (TOMATO, BUTTER)), (262, (LEAF, TANGERINE)), (352, (BERRY, SKY))):
        p += rect(18, y - 26, 12, 24, 5, colours[0], highlight=False)
        p += rect(33, y - 20, 12, 18, 5, colours[1], highlight=False)
        p += rect(10, y, 44, 10, 5, "#B9E3F6", highlight=False)
    return 64, 480, p, None


# --- food and things to hold: resting on their bottom edge -----------------------------------

# Things that stand on a surface pivot at the bottom of their drawing (sunk by 2 px, so that
# the outline touches what they stand on): a placing point at the height of a shelf or a plate
# then seats them on it, whatever their size.
ON_ITS_BOTTOM = {"pivot": "bottom"}
SINK = 2.0


def resting_pivot(width, height, parts):
    lowest = max(y for _, y in drawn_points(svg(width, height, parts)))
    return {"pivot": [0.5, round((height - lowest + SINK) / height, 4)]}
HONEY = "#FFC23D"


def honey_jar():
    p = rect(8, 26, 60, 56, 20, HONEY)
    p += flat_rect(18, 44, 40, 22, 8, "#FFE3A1", "#F6B200", 2)
    p += line("M 30 55 Q 38 49 46 55", "#F6B200", 2.5)
    p += rect(4, 12, 68, 18, 8, TOMATO)
    for x in (16, 30, 44, 58):
        p += [f'<circle cx="{x}" cy="21" r="3" fill="{CREAM}"/>']
    p += line("M 38 12 Q 38 4 44 4", outline_of(TOMATO), 3)
    return 76, 86, p, ON_ITS_BOTTOM


def yoghurt():
    p = shape("M 12 22 L 60 22 L 54 74 Q 36 80 18 74 Z", WHITE, (14, 24), outline="#9CCBE6")
    p += flat_rect(16, 38, 40, 20, 6, BERRY)
    p += circle(36, 48, 6, "#F7C6DA", highlight=False)
    p += rect(8, 12, 56, 14, 6, LILAC)
    return 72, 82, p, ON_ITS_BOTTOM


def cookie_jar():
    glass = "#D7EFFA"
    p = rect(6, 20, 72, 70, 22, glass, outline="#6EBEE6")
    for cx, cy in ((28, 70), (54, 72), (40, 50)):
        p += circle(cx, cy, 12, WOOD, outline=BARK)
        for dx, dy in ((-4, -3), (4, 2), (0, 5)):
            p += [f'<circle cx="{cx + dx}" cy="{cy + dy}" r="2" fill="{BARK}"/>']
    p += flat_rect(14, 26, 8, 40, 4, "#FFFFFF", opacity=0.7)
    p += rect(10, 8, 64, 16, 7, LILAC)
    p += circle(42, 6, 5, LILAC, highlight=False)
    return 84, 94, p, ON_ITS_BOTTOM


def bread_roll():
    crust = "#E3A35F"
    p = shape("M 6 50 C 4 24 24 8 44 8 C 66 8 84 24 82 50 Q 44 58 6 50 Z", crust, (8, 10),
              "M 18 30 Q 26 16 42 14 Q 30 22 24 34 Z")
    p += line("M 30 22 Q 34 32 30 42", tone(crust, -0.2), 2.5)
    p += line("M 46 18 Q 50 30 46 42", tone(crust, -0.2), 2.5)
    p += line("M 62 22 Q 66 32 62 42", tone(crust, -0.2), 2.5)
    return 88, 60, p, ON_ITS_BOTTOM


def orange():
    p = circle(40, 45, 33, TANGERINE)
    for x, y in ((56, 56), (48, 64), (60, 44)):
        p += [f'<circle cx="{x}" cy="{y}" r="1.8" fill="{tone(TANGERINE, -0.12)}"/>']
    p += shape("M 40 14 Q 50 2 64 6 Q 56 18 40 14 Z", LEAF, (42, 8))
    p += line("M 40 16 L 39 9", BARK, 3)
    return 80, 80, p, ON_ITS_BOTTOM


def wooden_spoon():
    p = rect(36, 14, 82, 11, 5.5, WOOD)
    p += ellipse(24, 18, 20, 13, "#D9A06B", outline="#945E2F")
    p += [f'<ellipse cx="22" cy="17" rx="11" ry="6" fill="{tone("#D9A06B", -0.08)}"/>']
    return 122, 34, p, ON_ITS_BOTTOM


def whisk():
    wire = "#9FA7B0"
    p = rect(74, 16, 46, 14, 7, TOMATO)
    for r in (12, 9, 5):
        p += line(f"M 76 23 C 56 {23 - r * 1.6} 8 {23 - r} 8 23 C 8 {23 + r} 56 {23 + r * 1.6} 76 23", wire, 2.5)
    p += circle(75, 23, 5, STONE, highlight=False)
    return 124, 46, p, ON_ITS_BOTTOM


# --- generators ---------------------------------------------------------------------------------

WICKER = "#D9A35E"


def bread_basket():
    # A wicker basket with a checked cloth and rolls showing over its rim.
    p = []
    for cx, cy in ((56, 44), (96, 36), (136, 44)):
        p += shape(f"M {cx - 30} {cy + 18} C {cx - 32} {cy} {cx - 16} {cy - 16} {cx} {cy - 16} "
                   f"C {cx + 16} {cy - 16} {cx + 32} {cy} {cx + 30} {cy + 18} Z", "#E3A35F", (cx - 28, cy - 14))
    p += shape("M 14 50 L 40 40 L 70 54 L 40 62 Z", TOMATO, (16, 42))
    p += shape("M 14 56 Q 96 40 178 56 L 166 96 Q 96 104 26 96 Z", WICKER, (20, 50))
    for y in (66, 78, 90):
        p += line(f"M {24 + (y - 56) * 0.3} {y} Q 96 {y - 6} {168 - (y - 56) * 0.3} {y}", tone(WICKER, -0.18), 2.5)
    for x in (52, 80, 108, 136):
        p += line(f"M {x} 58 L {x + 2} 98", tone(WICKER, -0.14), 2)
    p += rect(8, 48, 176, 16, 8, tone(WICKER, -0.04))
    return 192, 106, p, ON_ITS_BOTTOM


CRATE = "#D69A63"


def fruit_bowl():
    # A wide wooden bowl on the floor; what is put in it shows over its rim.
    p = shape("M 8 14 Q 90 30 172 14 Q 166 52 120 58 H 60 Q 14 52 8 14 Z", WOOD, (12, 16),
              "M 26 26 Q 40 40 60 44 Q 38 44 28 34 Z")
    p += ellipse(90, 14, 84, 10, tone(WOOD, -0.1), highlight=False)
    p += line("M 40 40 Q 90 50 140 40", tone(WOOD, -0.2), 2.5)
    return 180, 62, p, ON_ITS_BOTTOM


def fruit_crate_back():
    p = rect(8, 4, 204, 40, 8, tone(CRATE, -0.12), highlight=False)
    p += line("M 20 24 H 200", tone(CRATE, -0.26), 2.5)
    return 220, 48, p, ON_ITS_BOTTOM


def fruit_crate():
    p = []
    for y in (4, 44):
        p += rect(6, y, 208, 36, 8, CRATE)
        for x in (22, 198):
            p += [f'<circle cx="{x}" cy="{y + 18}" r="3" fill="{tone(CRATE, -0.3)}"/>']
    for x in (4, 200):
        p += rect(x, 2, 16, 82, 6, tone(CRATE, -0.06), highlight=False)
    return 220, 88, p, ON_ITS_BOTTOM


# --- switchers and state changers ------------------------------------------------------------

def kettle():
    body = BUTTER
    p = line("M 34 30 Q 58 -4 84 30", tone(body, -0.3), 7)
    p += line("M 34 30 Q 58 -4 84 30", tone(body, -0.12), 3)
    p += shape("M 92 58 L 114 40 Q 120 38 118 46 L 100 74 Z", body, (96, 50))
    p += shape("M 16 98 C 8 64 26 30 58 30 C 90 30 108 64 100 98 Q 58 106 16 98 Z", body, (20, 34),
               "M 28 66 Q 32 46 48 40 Q 38 54 36 70 Z")
    p += rect(40, 24, 36, 12, 6, tone(body, -0.1), highlight=False)
    p += circle(58, 22, 6, TOMATO, highlight=False)
    p += line("M 30 84 Q 58 92 86 84", tone(body, -0.2), 2.5)
    return 122, 106, p, ON_ITS_BOTTOM


def steam():
    puff = ('<g opacity="0.92">'
            f'<circle cx="18" cy="26" r="12" fill="{WHITE}"/><circle cx="30" cy="20" r="13" fill="{WHITE}"/>'
            f'<circle cx="30" cy="32" r="10" fill="{WHITE}"/></g>')
    return 48, 48, [puff, line("M 12 22 Q 18 14 26 14", "#E4EEF4", 2.5)[0]], None


def knob_on():
    # The cooker's knob turned to "on", with the indicator pointing to the right.
    p = [f'<circle cx="17" cy="17" r="13" fill="{CREAM}" stroke="#FFB81E" {STROKE}/>',
         f'<circle cx="13" cy="13" r="4" fill="{WHITE}"/>',
         '<g transform="rotate(90 17 17)">'
         f'<rect x="14.5" y="5" width="5" height="12" rx="2.5" fill="{TOMATO}" stroke="#C9190F" stroke-width="1.5"/></g>']
    return 34, 34, p, None


def hob_glow():
    p = [f'<ellipse cx="60" cy="14" rx="56" ry="11" fill="{TANGERINE}" opacity="0.55"/>',
         f'<ellipse cx="60" cy="14" rx="46" ry="8" fill="none" stroke="{TOMATO}" stroke-width="5"/>',
         f'<ellipse cx="60" cy="14" rx="30" ry="5" fill="none" stroke="#FF8B5B" stroke-width="4"/>']
    return 120, 28, p, None


TOWEL_TOP = {"pivot": [0.5, 0.98]}


def tea_towel(pattern):
    cloth = {"stripes": CREAM, "dots": "#DDF2FC", "checks": "#EAF7E6"}[pattern]
    ink = {"stripes": TOMATO, "dots": SEA, "checks": GRASS}[pattern]
    p = rect(6, 16, 58, 82, 10, cloth)
    # Marks stay inside the cloth's straight part, clear of its rounded corners.
    if pattern == "stripes":
        p += [f'<rect x="8" y="{y}" width="54" height="7" fill="{ink}" opacity="0.85"/>' for y in (52, 66, 80)]
    elif pattern == "dots":
        for row, y in enumerate((38, 54, 70, 86)):
            xs = (20, 35, 50) if row % 2 == 0 else (27.5, 42.5)
            p += [f'<circle cx="{x}" cy="{y}" r="4.5" fill="{ink}" opacity="0.85"/>' for x in xs]
    else:
        for row, y in enumerate(range(32, 90, 11)):
            xs = range(10 if row % 2 == 0 else 21, 56, 22)
            p += [f'<rect x="{x}" y="{y}" width="11" height="11" fill="{ink}" opacity="0.5"/>' for x in xs]
    p += [f'<rect x="6" y="16" width="58" height="82" rx="10" fill="none" stroke="{outline_of(cloth)}" {STROKE}/>']
    # The fold over the oven's bar.
    p += rect(4, 2, 62, 24, 10, tone(cloth, -0.04))
    p += line("M 12 22 H 58", outline_of(cloth), 2)
    return 70, 102, p, TOWEL_TOP


def radio():
    body = TANGERINE
    p = line("M 92 22 L 112 2", STONE, 4) + [f'<circle cx="112" cy="3" r="3" fill="{TOMATO}"/>']
    p += line("M 38 24 Q 38 6 64 6 Q 90 6 90 24", tone(body, -0.28), 7)
    p += rect(6, 20, 116, 76, 18, body)
    p += circle(40, 58, 24, CREAM, outline="#DB6B00")
    for dx, dy in ((-9, -9), (0, -12), (9, -9), (-12, 0), (0, 0), (12, 0), (-9, 9), (0, 12), (9, 9)):
        p += [f'<circle cx="{40 + dx}" cy="{58 + dy}" r="2.6" fill="{tone(body, -0.25)}"/>']
    p += flat_rect(74, 36, 38, 16, 6, CREAM, "#DB6B00")
    p += line("M 88 38 L 88 50", TOMATO, 2.5)
    p += circle(82, 72, 8, BUTTER, highlight=False)
    p += circle(104, 72, 8, BUTTER, highlight=False)
    return 128, 100, p, ON_ITS_BOTTOM


def music_note():
    p = line("M 22 6 L 22 30", BERRY, 4) + line("M 22 6 Q 32 8 34 18", BERRY, 4)
    p += [f'<ellipse cx="14" cy="31" rx="9" ry="7" fill="{BERRY}" stroke="{outline_of(BERRY)}" stroke-width="2.5" '
          'transform="rotate(-20 14 31)"/>']
    return 40, 42, p, None


# --- a toy on a string, and the rug it may lie on ------------------------------------------

def duck_toy():
    p = []
    for cx in (30, 74):
        p += circle(cx, 80, 11, SKY, outline=SEA)
        p += [f'<circle cx="{cx}" cy="80" r="3.5" fill="{CREAM}"/>']
    p += rect(12, 62, 80, 14, 6, WOOD)
    p += shape("M 16 64 C 10 40 30 34 50 40 C 54 20 66 10 80 16 C 94 22 92 40 82 46 C 90 56 80 66 70 66 Z",
               BUTTER, (20, 40), "M 62 22 Q 70 14 80 18 Q 70 22 66 30 Z")
    p += shape("M 88 30 Q 102 30 100 36 Q 96 42 86 38 Z", TANGERINE, (88, 32))
    p += [f'<circle cx="76" cy="28" r="4" fill="{INK}"/><circle cx="77.5" cy="26.5" r="1.4" fill="{WHITE}"/>']
    p += line("M 28 52 Q 40 58 52 50", tone(BUTTER, -0.28), 3)
    return 104, 94, p, ON_ITS_BOTTOM


def rug():
    p = ellipse(150, 36, 144, 30, LILAC)
    p += [f'<ellipse cx="150" cy="36" rx="118" ry="22" fill="none" stroke="{BERRY}" stroke-width="5"/>',
          f'<ellipse cx="150" cy="36" rx="86" ry="14" fill="none" stroke="{BUTTER}" stroke-width="5"/>',
          f'<ellipse cx="150" cy="36" rx="50" ry="7" fill="{tone(LILAC, 0.1)}"/>']
    return 300, 72, p, None


# --- a chair at the table, and a mirror that dresses whoever stands before it ------------------

CUSHION = TOMATO


def chair():
    # Seen from the front: posts and a top rail behind, a cushion on the seat, short front legs.
    # The cushion's top is 0.92 above the floor; characters sit there.
    p = []
    for x in (14, 98):
        p += rect(x, 12, 12, 184, 6, tone(WOOD, -0.05), highlight=False)
    p += rect(6, 8, 112, 30, 11, WOOD)
    p += rect(16, 48, 92, 16, 7, WOOD)
    for x in (20, 90):
        p += rect(x, 112, 14, 84, 6, WOOD, highlight=False)
    p += rect(2, 106, 120, 18, 8, tone(WOOD, 0.04))
    p += shape("M 8 108 Q 6 94 22 92 L 102 92 Q 118 94 116 108 Z", CUSHION, (10, 94),
               "M 18 98 Q 40 95 70 96 Q 40 99 20 102 Z")
    p += line("M 40 96 Q 42 102 40 106 M 84 96 Q 82 102 84 106", tone(CUSHION, -0.25), 2.5)
    return 124, 200, p, ON_ITS_BOTTOM


def mirror():
    # An oval mirror in a wooden frame with a little flower on top; a tap on it changes clothes.
    p = ellipse(75, 112, 68, 90, WOOD)
    p += [f'<ellipse cx="75" cy="112" rx="54" ry="75" fill="{tone(SKY, 0.12)}" stroke="{tone(WOOD, -0.25)}" '
          'stroke-width="3"/>',
          f'<ellipse cx="82" cy="122" rx="44" ry="62" fill="{tone(SKY, 0.02)}" opacity="0.6"/>',
          f'<path d="M 44 86 Q 52 58 74 50" fill="none" stroke="{WHITE}" stroke-width="7" stroke-linecap="round" '
          'opacity="0.85"/>',
          f'<path d="M 50 108 Q 54 96 62 90" fill="none" stroke="{WHITE}" stroke-width="5" stroke-linecap="round" '
          'opacity="0.7"/>']
    for k in range(5):
        a = k * 2 * math.pi / 5 - math.pi / 2
        p += circle(75 + 11 * math.cos(a), 20 + 11 * math.sin(a), 8, BERRY, highlight=False)
    p += circle(75, 20, 7, BUTTER, highlight=False)
    return 150, 206, p, None


# --- a lamp on a jointed arm ------------------------------------------------------------------

ARM = "#8C8FA3"


def lamp_base():
    p = rect(8, 4, 34, 62, 12, STONE)
    p += circle(25, 20, 11, INK, highlight=False)
    p += [f'<circle cx="25" cy="20" r="4" fill="{STONE}"/>']
    p += rect(14, 44, 22, 14, 6, TOMATO)
    return 50, 70, p, {"pivot": [0.5, 50 / 70]}


def lamp_arm(length):
    p = rect(4, 5, length - 8, 12, 6, ARM)
    p += circle(11, 11, 8, INK, highlight=False)
    p += [f'<circle cx="11" cy="11" r="3" fill="{STONE}"/>']
    return length, 22, p, {"pivot": [11 / length, 0.5]}


def lamp_shade():
    shade = TOMATO
    p = circle(14, 40, 10, INK, highlight=False)
    p += shape("M 18 30 L 56 10 Q 92 14 94 40 Q 92 66 56 70 L 18 50 Z", shade, (22, 14),
               "M 34 28 L 54 18 Q 66 18 72 22 Q 52 24 38 34 Z")
    p += [f'<ellipse cx="92" cy="40" rx="6" ry="26" fill="{BUTTER}" stroke="#F6B200" stroke-width="2.5"/>']
    return 100, 80, p, {"pivot": [14 / 100, 0.5]}


def light_cone():
    # Soft light widening away from the shade: a few see-through wedges, brightest near the bulb.
    wedges = [(280, 0, 200, 0.22), (210, 22, 178, 0.24), (140, 44, 156, 0.26), (70, 62, 138, 0.3)]
    p = [f'<path d="M 0 78 L {x} {top} L {x} {bottom} L 0 122 Z" fill="#FFE27A" opacity="{a}"/>'
         for x, top, bottom, a in wedges]
    return 280, 200, p, {"pivot": [0, 0.5]}


DRAWINGS = {
    "CupboardBody": cupboard_body,
    "CupboardDoorLeft": cupboard_door_left,
    "CupboardDoorRight": cupboard_door_right,
    "DrawerFront": drawer_front,
    "DrawerTray": drawer_tray,
    "DrawerFrontOpen": drawer_front_open,
    "FridgeInside": fridge_inside,
    "FridgeDoorsOpen": fridge_doors_open,
    "Sideboard": sideboard,
    "Yoghurt": yoghurt,
    "HoneyJar": honey_jar,
    "CookieJar": cookie_jar,
    "BreadRoll": bread_roll,
    "Orange": orange,
    "WoodenSpoon": wooden_spoon,
    "Whisk": whisk,
    "BreadBasket": bread_basket,
    "FruitBowl": fruit_bowl,
    "FruitCrateBack": fruit_crate_back,
    "FruitCrate": fruit_crate,
    "Kettle": kettle,
    "Steam": steam,
    "KnobOn": knob_on,
    "HobGlow": hob_glow,
    "TeaTowelStripes": lambda: tea_towel("stripes"),
    "TeaTowelDots": lambda: tea_towel("dots"),
    "TeaTowelChecks": lambda: tea_towel("checks"),
    "Radio": radio,
    "MusicNote": music_note,
    "DuckToy": duck_toy,
    "Rug": rug,
    "Chair": chair,
    "Mirror": mirror,
    "LampBase": lamp_base,
    "LampArmLower": lambda: lamp_arm(140),
    "LampArmUpper": lambda: lamp_arm(124),
    "LampShade": lamp_shade,
    "LightCone": light_cone,
}


def _sprite(draw):
    def make():
        width, height, parts, sidecar = draw()
        if sidecar == ON_ITS_BOTTOM:
            sidecar = resting_pivot(width, height, parts)
        s = Svg(width, height, pivot=sidecar["pivot"] if sidecar else None)
        s.parts = list(parts)
        return s
    return make


SPRITES = {"KitchenScene/" + name: _sprite(draw) for name, draw in DRAWINGS.items()}
