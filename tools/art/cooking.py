"""The kitchen's cooking things: the juicer jug (its glass, lid, blades, front and the juice it
makes), the glass it pours into and the juice in it, the teapot, the glass pot that fills at the
sink, the sink's basin and tap, logs and their basket for the oven's fire, the flame and the drop
the streams are made of, the two fruits the juicer has pictures of, the sink's cabinet, and the
picture on the wall that leads to the walking game. In the kitchen's style: soft outlines of each fill's own hue, one highlight, one
shadow; the warm accent tangerine (the teapot), the cool accent sky (the glassware).

Things that stand on a surface pivot at the bottom of their drawing. The jug's parts and the
glass's parts share one canvas and one pivot each, so they sit on one another exactly."""

from kitchen import ON_ITS_BOTTOM, _sprite, circle, ellipse, line, rect, resting_pivot, shape, tone
from svgkit import (BARK, BERRY, BUTTER, CREAM, GRASS, LEAF, SEA, SKY, STONE, TANGERINE, TOMATO, WHITE, WOOD, Svg,
                    ellipse_path, highlight, mix, outline, rounded_rect)

GLASS, GLASS_LINE = "#E4F5FD", "#7CC6EA"
JUICE = "#9BE22E"           # the lime green the glass is tinted to, as the jug holds it
STEEL = "#C9CFD6"


# --- the juicer jug ------------------------------------------------------------------------------

JUG_W, JUG_H = 128, 140
# Its body: a round-bellied glass jug, a spout at the top left, the handle on the right.
JUG_BODY = ("M 22 30 L 20 24 Q 8 18 10 12 Q 30 16 40 18 L 92 18 Q 100 18 100 26 L 102 118 "
            "Q 102 136 84 136 L 36 136 Q 18 136 18 118 Z")
JUG_INSIDE = "M 26 44 L 96 44 L 97 116 Q 97 130 84 130 L 38 130 Q 24 130 24 116 Z"


def _jug_pivot():
    return resting_pivot(JUG_W, JUG_H, shape(JUG_BODY, GLASS, (22, 20)))


def juicer_jug():
    p = line("M 100 40 Q 126 40 124 74 Q 122 104 100 104", tone(SKY, -0.25), 13)
    p += line("M 100 40 Q 126 40 124 74 Q 122 104 100 104", SKY, 7)
    p += [f'<path d="{JUG_BODY}" fill="{mix(GLASS, SKY, 0.25)}" opacity="0.9"/>']
    p += [f'<path d="{JUG_INSIDE}" fill="{GLASS}" opacity="0.8"/>']
    return JUG_W, JUG_H, p, _jug_pivot()


def juicer_juice():
    # Fills the lower two thirds of the jug, with a bright line where its top meets the glass.
    d = "M 25 62 Q 60 56 97 62 L 97 116 Q 97 130 84 130 L 38 130 Q 24 130 24 116 Z"
    p = [f'<path d="{d}" fill="{JUICE}"/>',
         f'<path d="M 25 62 Q 60 56 97 62 Q 60 68 25 62 Z" fill="{highlight(JUICE)}"/>',
         f'<path d="M 30 76 Q 34 96 40 120" fill="none" stroke="{tone(JUICE, 0.3)}" stroke-width="5" '
         'stroke-linecap="round" opacity="0.7"/>']
    return JUG_W, JUG_H, p, _jug_pivot()


def juicer_blades():
    # The little steel blades at the bottom, seen through the glass.
    p = [f'<path d="M 44 122 Q 60 112 76 122 Q 60 128 44 122 Z" fill="{STEEL}" stroke="{outline(STEEL)}" '
         'stroke-width="2.5" stroke-linejoin="round"/>',
         f'<circle cx="60" cy="123" r="5" fill="{tone(STEEL, -0.2)}"/>']
    return JUG_W, JUG_H, p, _jug_pivot()


def juicer_front():
    # The glass over what is inside: its outline, a long shine and marks of how full it is.
    p = [f'<path d="{JUG_BODY}" fill="none" stroke="{GLASS_LINE}" stroke-width="3" stroke-linejoin="round"/>',
         '<path d="M 32 50 Q 28 84 34 118" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" '
         'opacity="0.8"/>',
         '<path d="M 42 52 Q 40 64 41 74" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" '
         'opacity="0.7"/>']
    for y in (70, 90, 110):
        p += [f'<path d="M 86 {y} H 96" fill="none" stroke="{GLASS_LINE}" stroke-width="2.5" stroke-linecap="round"/>']
    return JUG_W, JUG_H, p, _jug_pivot()


def juicer_lid():
    # A tangerine juicer top with a funnel for the fruit; hinged at its right end, where it
    # swings up when the juicer opens.
    body = TANGERINE
    p = rect(4, 22, 100, 18, 8, body)
    p += shape("M 24 24 L 30 8 Q 54 2 78 8 L 84 24 Z", tone(body, 0.1), (30, 8))
    p += [f'<ellipse cx="54" cy="9" rx="20" ry="4" fill="{tone(body, -0.35)}"/>']
    p += circle(100, 31, 6, BUTTER, highlight=False)
    return 112, 44, p, {"pivot": [100 / 112, 1 - 31 / 44]}


# --- the glass -------------------------------------------------------------------------------------

GLASS_W, GLASS_H = 74, 96
TUMBLER = "M 10 10 L 64 10 L 58 88 Q 57 94 50 94 L 24 94 Q 17 94 16 88 Z"


def _glass_pivot():
    return resting_pivot(GLASS_W, GLASS_H, shape(TUMBLER, GLASS, (12, 12)))


def glass():
    p = [f'<path d="{TUMBLER}" fill="{mix(GLASS, SKY, 0.18)}" opacity="0.92"/>',
         '<path d="M 14 22 L 60 22 L 59 32 L 15 32 Z" fill="#FFFFFF" opacity="0.35"/>']
    return GLASS_W, GLASS_H, p, _glass_pivot()


def glass_juice():
    # Drawn pale, so the tint it is given (the juice's colour) shows as it is.
    d = "M 15 30 Q 37 26 59 30 L 57 86 Q 56 90 50 90 L 24 90 Q 18 90 17 86 Z"
    p = [f'<path d="{d}" fill="#F4FFF0"/>',
         '<path d="M 15 30 Q 37 26 59 30 Q 37 35 15 30 Z" fill="#FFFFFF"/>',
         '<path d="M 22 40 Q 22 62 26 82" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" '
         'opacity="0.8"/>']
    return GLASS_W, GLASS_H, p, _glass_pivot()


def glass_front():
    p = [f'<path d="{TUMBLER}" fill="none" stroke="{GLASS_LINE}" stroke-width="3" stroke-linejoin="round"/>',
         f'<ellipse cx="37" cy="10" rx="27" ry="4" fill="none" stroke="{GLASS_LINE}" stroke-width="2.5"/>',
         '<path d="M 18 18 L 22 80" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" '
         'opacity="0.75"/>']
    return GLASS_W, GLASS_H, p, _glass_pivot()


# --- the teapot ------------------------------------------------------------------------------------

def teapot():
    # Round and low, its spout to the left so it pours leftwards when tipped; tangerine with
    # cream dots, a lid with a knob, the handle on the right.
    body = TANGERINE
    p = line("M 112 40 Q 138 42 134 66 Q 130 86 108 84", tone(body, -0.3), 11)
    p += line("M 112 40 Q 138 42 134 66 Q 130 86 108 84", body, 5)
    p += shape("M 40 64 Q 22 60 14 30 Q 10 22 4 20 Q 8 14 16 18 Q 30 30 44 50 Z", body, (20, 22))
    p += shape("M 28 66 C 26 36 52 28 72 28 C 96 28 120 36 118 66 C 118 90 96 98 72 98 C 50 98 28 90 28 66 Z",
               body, (34, 34), "M 40 56 Q 46 40 62 36 Q 50 46 48 60 Z")
    for cx, cy in ((58, 70), (80, 58), (96, 76), (74, 84)):
        p += [f'<circle cx="{cx}" cy="{cy}" r="5" fill="{CREAM}"/>']
    p += ellipse(73, 30, 30, 8, tone(body, -0.08), highlight=False)
    p += circle(73, 18, 7, BUTTER, highlight=False)
    return 142, 102, p, ON_ITS_BOTTOM


# --- the glass pot that fills at the sink ------------------------------------------------------

POT_W, POT_H = 176, 96
POT_BODY = "M 16 20 L 122 20 L 118 80 Q 116 92 102 92 L 36 92 Q 22 92 20 80 Z"


def _pot_pivot():
    return resting_pivot(POT_W, POT_H, shape(POT_BODY, GLASS, (18, 22)))


def glass_pot():
    p = line("M 120 34 L 168 30", tone(TOMATO, -0.3), 15) + line("M 120 34 L 168 30", TOMATO, 9)
    p += [f'<path d="{POT_BODY}" fill="{mix(GLASS, SKY, 0.2)}" opacity="0.92"/>']
    p += circle(20, 26, 5, TOMATO, highlight=False) + circle(118, 26, 5, TOMATO, highlight=False)
    return POT_W, POT_H, p, _pot_pivot()


def pot_front():
    p = [f'<path d="{POT_BODY}" fill="none" stroke="{GLASS_LINE}" stroke-width="3" stroke-linejoin="round"/>',
         f'<ellipse cx="69" cy="20" rx="53" ry="5" fill="none" stroke="{GLASS_LINE}" stroke-width="2.5"/>',
         '<path d="M 28 30 L 32 80" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.75"/>']
    return POT_W, POT_H, p, _pot_pivot()


def pot_water():
    # The water in the pot, rising from its floor: full at the scale the sink gives it.
    p = [f'<path d="M 4 6 Q 57 0 110 6 L 108 40 Q 106 46 96 46 L 18 46 Q 8 46 6 40 Z" fill="{SKY}" opacity="0.85"/>',
         f'<path d="M 4 6 Q 57 0 110 6 Q 57 12 4 6 Z" fill="{highlight(SKY)}"/>']
    return 114, 48, p, {"pivot": [0.5, 2 / 48]}


def tap_stream():
    # The water falling from the tap into the pot while it fills.
    p = [f'<path d="M 10 2 Q 6 60 9 118 L 19 118 Q 22 60 18 2 Z" fill="{SKY}" opacity="0.8"/>',
         '<path d="M 12 8 Q 10 60 12 112" fill="none" stroke="#FFFFFF" stroke-width="2.5" stroke-linecap="round" '
         'opacity="0.8"/>']
    return 28, 120, p, {"pivot": [0.5, 0.0]}


# --- the sink in the counter and its tap -------------------------------------------------------

def sink_basin():
    # A white enamel washing-up bowl with a blue rim, standing on the counter under the tap.
    enamel = "#F4F7F8"
    p = shape("M 8 14 L 132 14 L 118 56 Q 116 62 108 62 L 32 62 Q 24 62 22 56 Z", enamel, (14, 16),
              outline="#9FB3BF")
    p += [f'<path d="M 16 38 Q 70 46 124 38" fill="none" stroke="{SKY}" stroke-width="4" stroke-linecap="round"/>']
    p += rect(2, 6, 136, 14, 7, SEA)
    p += [f'<ellipse cx="70" cy="12" rx="60" ry="3" fill="{mix(SKY, WHITE, 0.5)}"/>']
    return 140, 66, p, ON_ITS_BOTTOM


def sink_tap():
    # A brass tap on the wall, its spout reaching out over the basin.
    brass = BUTTER
    p = rect(30, 4, 24, 40, 8, tone(brass, -0.1))
    p += line("M 42 34 Q 42 18 60 18 Q 78 18 78 34 L 78 48", tone(brass, -0.35), 14)
    p += line("M 42 34 Q 42 18 60 18 Q 78 18 78 34 L 78 48", brass, 8)
    p += ellipse(78, 50, 8, 4, tone(brass, -0.2), highlight=False)
    p += rect(10, 0, 24, 12, 6, TOMATO) + rect(50, 0, 24, 12, 6, SEA)
    return 96, 56, p, None


# --- the oven's fire ------------------------------------------------------------------------------

def log_piece():
    # A short split log: bark on the outside, pale wood with rings at its cut end.
    p = rect(8, 10, 86, 32, 14, BARK)
    for x in (28, 50, 70):
        p += line(f"M {x} 14 Q {x + 4} 26 {x} 38", tone(BARK, -0.25), 2.5)
    p += ellipse(90, 26, 12, 16, mix(WOOD, CREAM, 0.35), highlight=False, outline=tone(BARK, -0.1))
    p += [f'<ellipse cx="90" cy="26" rx="6" ry="9" fill="none" stroke="{WOOD}" stroke-width="2.5"/>']
    return 106, 48, p, ON_ITS_BOTTOM


def log_basket():
    # A low wicker basket on the floor for the logs.
    wicker = "#D9A35E"
    p = shape("M 8 22 Q 90 14 172 22 L 160 70 Q 90 78 20 70 Z", wicker, (14, 24))
    for y in (36, 50, 62):
        p += line(f"M {14 + (y - 22) * 0.2} {y} Q 90 {y - 6} {166 - (y - 22) * 0.2} {y}", tone(wicker, -0.18), 2.5)
    p += rect(2, 14, 176, 16, 8, tone(wicker, -0.06))
    return 180, 80, p, ON_ITS_BOTTOM


def flame():
    # One flame of the fire, bright at its heart.
    p = shape("M 22 4 Q 36 24 38 38 Q 40 54 22 56 Q 4 54 6 38 Q 8 24 22 4 Z", WHITE, (12, 20),
              outline="#FFE2A6")
    p += [f'<path d="M 22 24 Q 30 36 30 44 Q 30 52 22 52 Q 14 52 14 44 Q 14 36 22 24 Z" fill="{CREAM}"/>']
    return 44, 60, p, None


def drop():
    # A drop of a stream (juice, tea, water): pale, so its particles take their colour.
    p = [f'<path d="M 12 2 Q 22 16 22 22 Q 22 30 12 30 Q 2 30 2 22 Q 2 16 12 2 Z" fill="{WHITE}"/>',
         '<circle cx="9" cy="21" r="3" fill="#FFFFFF" opacity="0.9"/>']
    return 24, 32, p, None


# --- the juicer's pictures of its fruit ------------------------------------------------------------

def green_apple():
    apple = mix(LEAF, BUTTER, 0.25)
    p = shape("M 75 42 C 95 20 140 30 140 78 C 140 118 110 146 88 138 Q 75 134 62 138 C 40 146 10 118 10 78 "
              "C 10 30 55 20 75 42 Z", apple, (30, 40), "M 30 70 Q 34 48 56 42 Q 42 56 40 76 Z")
    p += line("M 75 44 Q 74 26 82 12", BARK, 6)
    p += shape("M 84 22 Q 104 6 124 14 Q 110 32 84 22 Z", GRASS, (90, 14))
    return 150, 150, p, None


def cucumber():
    skin = GRASS
    p = shape("M 24 100 C 10 80 30 56 60 44 C 96 30 128 24 138 40 C 148 58 120 78 90 92 C 60 106 36 116 24 100 Z",
              skin, (30, 50), "M 40 80 Q 60 60 96 48 Q 66 66 46 86 Z")
    for x, y in ((60, 70), (84, 60), (106, 50), (72, 88), (96, 78)):
        p += [f'<circle cx="{x}" cy="{y}" r="3" fill="{tone(skin, 0.35)}"/>']
    p += ellipse(132, 40, 8, 10, tone(LEAF, 0.2), highlight=False)
    return 150, 150, p, None


def _small(draw, factor):
    """The same drawing at a fraction of its size (the fruits as things in the kitchen)."""
    def make():
        width, height, parts, sidecar = draw()
        w, h = round(width * factor), round(height * factor)
        return w, h, [f'<g transform="scale({factor})">'] + parts + ["</g>"], sidecar
    return make


# --- the sink corner --------------------------------------------------------------------------

def sink_cabinet():
    # A low cabinet in the cupboard's sky blue under a wooden top, two doors with butter knobs.
    p = []
    for x in (22, 216):
        p += rect(x, 222, 34, 26, 8, BARK)
    p += rect(12, 30, 248, 198, 16, SKY)
    for x in (28, 140):
        p += rect(x, 52, 104, 158, 12, "#9AD7F4", highlight=False)
        p += [f'<rect x="{x + 14}" y="66" width="76" height="130" rx="10" fill="#84CFF2" stroke="#2FADE9" '
              'stroke-width="2.5"/>']
    p += circle(120, 130, 8, BUTTER, highlight=False) + circle(152, 130, 8, BUTTER, highlight=False)
    p += rect(4, 4, 264, 32, 12, WOOD)
    return 272, 252, p, ON_ITS_BOTTOM


# --- the picture on the wall that leads to the walking game ------------------------------------

def garden_picture():
    """A framed picture of the garden path with the walker and the pie at its end: a tap on it
    goes to the walking game, for a child who cannot read."""
    s = Svg(130, 104)
    s.box(4, 4, 122, 96, 14, WOOD)
    s.path(rounded_rect(16, 16, 98, 72, 8), mix(LEAF, GRASS, 0.3))
    sand = mix(TANGERINE, CREAM, 0.72)
    d = "M 24 76 Q 40 40 66 56 Q 90 72 104 30"
    s.path(d, "none", mix(sand, BARK, 0.25), 17)
    s.path(d, "none", sand, 12)
    s.circle(30, 72, 8, SKY, stroke=outline(SKY), width=2.5)
    s.circle(30, 71, 5, TOMATO)
    s.circle(100, 30, 11, WOOD, stroke=outline(WOOD), width=2.5)
    s.circle(100, 30, 7, mix(BERRY, TOMATO, 0.5))
    for x, y in ((46, 52), (60, 56), (74, 64), (86, 54)):
        s.ellipse(x, y, 3, 2, BARK, opacity=0.8)
    return s


DRAWINGS = {
    "JuicerJug": juicer_jug,
    "JuicerJuice": juicer_juice,
    "JuicerBlades": juicer_blades,
    "JuicerFront": juicer_front,
    "JuicerLid": juicer_lid,
    "Glass": glass,
    "GlassJuice": glass_juice,
    "GlassFront": glass_front,
    "Teapot": teapot,
    "GlassPot": glass_pot,
    "GlassPotFront": pot_front,
    "PotWater": pot_water,
    "TapStream": tap_stream,
    "SinkBasin": sink_basin,
    "SinkTap": sink_tap,
    "Log": log_piece,
    "LogBasket": log_basket,
    "Flame": flame,
    "Drop": drop,
}

SPRITES = {
    **{"KitchenScene/" + name: _sprite(draw) for name, draw in DRAWINGS.items()},
    # The two fruits as things in the kitchen, standing on their bottoms.
    "KitchenScene/GreenApple": _sprite(_small(lambda: green_apple()[:3] + (ON_ITS_BOTTOM,), 0.55)),
    "KitchenScene/Cucumber": _sprite(_small(lambda: cucumber()[:3] + (ON_ITS_BOTTOM,), 0.55)),
    "KitchenScene/SinkCabinet": _sprite(sink_cabinet),
    "KitchenScene/GardenPicture": garden_picture,
    # The juicer's own pictures of the two fruits it knows, at the paths it loads them from.
    "KitchenMiniGame/Frige_Food (2)": _sprite(green_apple),
    "KitchenMiniGame/Frige_Vegetable (10)": _sprite(cucumber),
}
