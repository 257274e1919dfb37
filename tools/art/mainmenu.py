"""The menu's farmhouse door, closed and open (the same frame, so the swap does not jump)."""

from svgkit import (BUTTER, CREAM, SKY, STONE, TOMATO, WOOD, BARK, Svg, highlight, outline, rounded_rect,
                    shadow, fmt)

W, H = 200, 300
ARCH_OUT = "M 14 292 V 108 A 86 86 0 0 1 186 108 V 292 Z"
ARCH_IN = "M 34 288 V 114 A 66 66 0 0 1 166 114 V 288 Z"


def frame_and_step(s):
    s.shape(ARCH_OUT, CREAM, (30, 30), shrink=0.97, hl="M 28 110 A 72 72 0 0 1 70 46 Q 40 80 38 112 Z",
            line_colour=outline("#E8C98F"))
    # Little bricks around the arch.
    for i, (x, y) in enumerate([(28, 96), (44, 54), (78, 28), (122, 28), (156, 54), (172, 96)]):
        s.ellipse(x, y, 7, 5, "#F3DDB0")
    s.box(4, 282, 192, 16, 8, STONE)


def door_leaf(s):
    s.shape(ARCH_IN, TOMATO, (40, 60), shrink=0.97,
            hl="M 46 118 A 54 54 0 0 1 80 64 Q 58 92 56 120 Z",
            details=lambda s: [
                s.path(rounded_rect(50, 150, 42, 54, 10), shadow(TOMATO)),
                s.path(rounded_rect(108, 150, 42, 54, 10), shadow(TOMATO)),
                s.path(rounded_rect(50, 218, 42, 56, 10), shadow(TOMATO)),
                s.path(rounded_rect(108, 218, 42, 56, 10), shadow(TOMATO)),
                s.path(rounded_rect(53, 153, 36, 48, 8), TOMATO),
                s.path(rounded_rect(111, 153, 36, 48, 8), TOMATO),
                s.path(rounded_rect(53, 221, 36, 50, 8), TOMATO),
                s.path(rounded_rect(111, 221, 36, 50, 8), TOMATO),
            ])
    # The round window with its cross.
    s.circle(100, 102, 28, "#BFE6F8", stroke=outline(TOMATO), width=3)
    s.path("M 84 92 Q 92 80 104 78 Q 92 88 90 98 Z", "#FFFFFF")
    s.line("M 100 74 V 130 M 72 102 H 128", outline(TOMATO), 4)
    # Knob and a little heart-shaped knocker plate.
    s.circle(148, 210, 9, BUTTER, stroke=outline(BUTTER))
    s.circle(145, 207, 3, highlight(BUTTER))


def door_close():
    s = Svg(W, H)
    frame_and_step(s)
    door_leaf(s)
    return s


def door_open():
    s = Svg(W, H)
    frame_and_step(s)
    # The warm room inside: lit wall, a strip of floor and the shade the door leaf throws.
    s.shape(ARCH_IN, "#FFE7A3", (60, 60), shrink=0.98, line_colour=outline("#F2C56B"))
    s.path("M 34 250 H 166 V 288 H 34 Z", "#E0A66E")
    s.path("M 34 250 H 166", "none", "#C98B55", 3)
    s.path("M 120 140 Q 150 150 150 200 Q 150 230 120 236 Q 100 232 100 190 Q 100 146 120 140 Z", "#FFF4DC",
           opacity=0.8)
    s.path("M 34 120 L 84 136 V 288 H 34 Z", "#F2C56B", opacity=0.45)
    # The leaf, swung in against the left jamb: narrow, its far edge lower, in perspective.
    leaf = "M 34 288 V 116 Q 40 74 70 62 L 74 74 Q 70 92 70 124 V 276 Z"
    s.shape(leaf, TOMATO, (38, 80), shrink=0.96, hl="M 40 118 Q 44 86 62 72 Q 50 92 48 120 Z")
    s.ellipse(56, 108, 8, 20, "#BFE6F8", stroke=outline(TOMATO), width=2.5)
    s.circle(64, 210, 6, BUTTER, stroke=outline(BUTTER), width=2.5)
    return s


SPRITES = {
    "MainMenu/Door_Close": door_close,
    "MainMenu/Door_Open": door_open,
}
