"""The farm house from its garden: cream walls and a tomato roof, a porch with a bench, a kennel,
a mailbox, and a pond with lily pads where the frogs and ducklings live.
Warm accent berry (flowers, the door), cool accent sea (the pond)."""

import landscape as L
from svgkit import (BARK, BERRY, BUTTER, CREAM, GRASS, INK, LEAF, LILAC, SEA, SKY, STONE, TANGERINE, TOMATO, WHITE,
                    WOOD, Svg, ellipse_path, highlight, mix, outline, rounded_rect, shadow, smooth, fmt)

W, H = 1600, 800
HORIZON = 470
FEET = (0.5, 0.04)
WALL = "#FFF1D6"
ROOF = "#E8604F"


def window(s, x, y, w=110, h=120):
    s.box(x - 8, y - 8, w + 16, h + 16, 12, WOOD, hl=False)
    s.path(rounded_rect(x, y, w, h, 8), "#BFE6F8")
    s.path(f"M {x + 10} {y + h - 20} L {x + w * 0.55} {y + 10} L {x + w * 0.75} {y + 10} L {x + 26} {y + h - 10} Z",
           "#FFFFFF", opacity=0.5)
    s.line(f"M {x + w / 2} {y} V {y + h} M {x} {y + h / 2} H {x + w}", outline(WOOD), 6)
    # Shutters and a flower box.
    for sx in (x - 40, x + w + 8):
        s.box(sx, y - 4, 32, h + 8, 8, SEA, hl=False,
              details=lambda s, sx=sx: s.line(f"M {sx + 8} {y + 20} H {sx + 24} M {sx + 8} {y + 50} H {sx + 24} "
                                              f"M {sx + 8} {y + 80} H {sx + 24}", outline(SEA), 3))
    s.box(x - 14, y + h + 6, w + 28, 26, 8, TOMATO, hl=False)
    for i in range(5):
        fx = x - 4 + i * (w + 8) / 4
        s.circle(fx, y + h + 2, 9, (BERRY, BUTTER, WHITE, LILAC, BERRY)[i], stroke=outline(BERRY), width=2)
        s.circle(fx, y + h + 2, 3.5, TANGERINE)


def house(s, x0):
    # Walls, roof, chimney, windows, the front door and the porch.
    s.shape(f"M {x0} 500 V 220 H {x0 + 560} V 500 Z", WALL, (x0 + 10, 230), shrink=0.99,
            line_colour=outline("#F2D7B0"))
    for y in range(250, 490, 40):
        s.line(f"M {x0 + 8} {y} H {x0 + 552}", "#F5E3C2", 3)
    s.box(x0 + 430, 60, 60, 120, 10, "#C96A4F", hl=False)
    s.shape(f"M {x0 - 40} 236 L {x0 + 280} 40 L {x0 + 600} 236 Q {x0 + 606} 252 {x0 + 586} 252 H {x0 - 26} "
            f"Q {x0 - 46} 252 {x0 - 40} 236 Z", ROOF, (x0, 120), shrink=0.98,
            hl=f"M {x0 + 10} 226 L {x0 + 270} 66 L {x0 + 290} 70 L {x0 + 40} 226 Z")
    for k in range(1, 5):
        y = 40 + k * 40
        half = (y - 40) * 320 / 196
        s.line(f"M {fmt(x0 + 280 - half + 20)} {y} H {fmt(x0 + 280 + half - 20)}", shadow(ROOF), 4)
    s.circle(x0 + 280, 150, 30, "#BFE6F8", stroke=WOOD, width=8)
    s.line(f"M {x0 + 280} 120 V 180 M {x0 + 250} 150 H {x0 + 310}", WOOD, 5)
    window(s, x0 + 60, 290)
    window(s, x0 + 390, 290)
    # Door.
    s.box(x0 + 226, 300, 108, 200, 14, mix(BERRY, TOMATO, 0.3), details=lambda s: [
        s.path(rounded_rect(x0 + 240, 318, 34, 70, 8), shadow(mix(BERRY, TOMATO, 0.3))),
        s.path(rounded_rect(x0 + 286, 318, 34, 70, 8), shadow(mix(BERRY, TOMATO, 0.3))),
        s.circle(x0 + 316, 410, 7, BUTTER, stroke=outline(BUTTER), width=2)])
    # Porch roof on two posts, and the steps.
    for px in (x0 + 150, x0 + 410):
        s.box(px - 8, 260, 16, 240, 8, WOOD, hl=False)
    s.shape(f"M {x0 + 120} 270 L {x0 + 140} 240 H {x0 + 420} L {x0 + 440} 270 Z", TOMATO, (x0 + 140, 244))
    s.box(x0 + 120, 494, 320, 22, 8, STONE)
    s.box(x0 + 140, 514, 280, 22, 8, mix(STONE, "#FFFFFF", 0.2))


def pond(s, cx, cy):
    s.shape(smooth([(cx - 250, cy), (cx - 200, cy - 58), (cx, cy - 72), (cx + 210, cy - 56), (cx + 260, cy),
                    (cx + 200, cy + 58), (cx, cy + 70), (cx - 210, cy + 56)]), SEA, (cx - 200, cy - 50), shrink=0.97,
            line_colour=outline(SEA))
    s.path(smooth([(cx - 210, cy - 4), (cx - 160, cy - 44), (cx, cy - 54), (cx + 170, cy - 42), (cx + 214, cy),
                   (cx + 150, cy + 30), (cx - 150, cy + 30)]), mix(SEA, SKY, 0.45))
    for dx, dy in ((-120, 6), (40, -16), (150, 16)):
        s.line(f"M {cx + dx - 26} {cy + dy} Q {cx + dx} {cy + dy - 8} {cx + dx + 26} {cy + dy}", "#FFFFFF", 3,
               opacity=0.7)
    for dx, dy, r in ((-170, 28, 34), (110, -18, 30), (200, 30, 24)):
        s.shape(f"M {cx + dx} {cy + dy} L {cx + dx + r} {cy + dy - r * 0.25} A {r} {r * 0.55} 0 1 1 "
                f"{cx + dx + r * 0.9} {cy + dy + r * 0.3} Z", LEAF, (cx + dx - r * 0.6, cy + dy - r * 0.4))
    s.circle(cx + 118, cy - 24, 8, BERRY, stroke=outline(BERRY), width=2)
    # Reeds and stones on the bank.
    for dx in (-262, -244, -228, 236, 254):
        s.stick(f"M {cx + dx} {cy + 10} Q {cx + dx - 6} {cy - 50} {cx + dx + 4} {cy - 96}", GRASS, 5)
        s.shape(ellipse_path(cx + dx + 4, cy - 98, 6, 16), BARK, (cx + dx, cy - 110))
    s.blob(cx - 40, cy + 66, 36, 18, STONE)
    s.blob(cx + 8, cy + 72, 24, 14, mix(STONE, "#FFFFFF", 0.2))


def background():
    s = Svg(W, H)
    L.sky(s, W, HORIZON)
    L.sun(s, 1180, 120, 48)
    for x, y, k in ((300, 100, 0.8), (820, 150, 1.0), (1420, 90, 0.9)):
        L.cloud(s, x, y, k)
    L.hills(s, W, HORIZON + 10, [(370, "#B6E0A6", 30, 13), (420, "#93CF85", 24, 18)])
    for x in (760, 800, 1500):
        L.round_tree(s, x, 440, 18, "#5FB25F")
    L.far_barn(s, 1330, 440, 0.9)
    s.path(f"M 0 {HORIZON - 6} H {W} V {H} H 0 Z", "#8CCB6E")
    L.fence(s, 640, W + 10, HORIZON + 30, 56)
    L.round_tree(s, 1520, 520, 70, GRASS)
    house(s, 60)
    # The lawn, the path to the door and the pond.
    s.path(f"M 0 516 H {W} V {H} H 0 Z", "#86C96C")
    s.path(f"M 0 516 H {W}", "none", outline("#86C96C"), 3)
    s.path("M 300 536 Q 290 620 200 800 H 480 Q 400 640 420 536 Z", "#F0D8A8")
    for y, x in ((570, 330), (620, 320), (680, 300), (740, 280)):
        s.blob(x + 20 + (y - 560) * 0.1, y, 26, 12, "#E6C88F", hl=False, line=2)
    pond(s, 1120, 640)
    L.grass_tufts(s, W, 540, 790, "#6DB85C", 70, 25)
    L.flowers(s, 860, 540, 790, 30, 26, (WHITE, BUTTER, BERRY))
    return s


def mailbox(open_):
    s = Svg(130, 170, pivot=FEET)
    s.stick("M 65 90 L 65 166", BARK, 10)
    body = "M 10 40 Q 10 8 54 8 H 76 Q 120 8 120 40 V 96 H 10 Z"
    s.shape(body, SEA, (18, 14), hl="M 20 40 Q 22 18 50 16 Q 30 26 30 42 Z")
    if open_:
        s.path("M 18 40 Q 18 18 54 18 H 76 Q 112 18 112 40 V 90 H 18 Z", mix(SEA, INK, 0.55))
        s.shape("M 10 96 L -2 140 H 50 L 36 96 Z", SEA, (4, 100))
    else:
        s.circle(20, 64, 5, BUTTER, stroke=outline(BUTTER), width=2)
    s.stick("M 112 20 L 112 58", TOMATO, 6)
    s.box(104, 14, 26, 16, 5, TOMATO, hl=False)
    return s


def letter():
    s = Svg(80, 60, pivot=FEET)
    s.box(4, 8, 72, 48, 6, CREAM, hl=False, details=lambda s: s.path("M 6 12 L 40 36 L 74 12", "none",
                                                                       outline(CREAM), 3))
    s.circle(64, 20, 7, BERRY, stroke=outline(BERRY), width=2)
    return s


def parcel():
    s = Svg(90, 80, pivot=FEET)
    s.box(6, 16, 78, 60, 8, WOOD, details=lambda s: [s.path(rounded_rect(38, 16, 14, 60, 3), TOMATO),
                                                     s.path(rounded_rect(6, 40, 78, 12, 3), TOMATO)])
    s.shape(smooth([(44, 18), (26, 2), (20, 14)]), TOMATO, (26, 6))
    s.shape(smooth([(46, 18), (64, 2), (70, 14)]), TOMATO, (56, 6))
    return s


def kennel():
    s = Svg(230, 200, pivot=FEET)
    s.shape("M 20 196 V 90 L 115 20 L 210 90 V 196 Z", TOMATO, (30, 40), shrink=0.97,
            details=lambda s: [s.line(f"M 22 {y} H 208", outline(TOMATO), 2.5) for y in range(110, 196, 24)])
    s.shape("M 2 96 L 115 4 L 228 96 Q 232 106 222 106 L 115 22 L 8 106 Q -2 106 2 96 Z", BARK, (20, 20))
    s.shape("M 70 196 V 140 Q 70 100 115 100 Q 160 100 160 140 V 196 Z", "#5A4A55", (80, 110), line=3)
    s.box(88, 62, 54, 22, 8, CREAM, hl=False)
    s.circle(115, 73, 6, mix(BERRY, TOMATO, 0.4))
    return s


def bone():
    s = Svg(90, 44, pivot=FEET)
    d = ("M 22 14 Q 12 2 6 10 Q 0 18 10 22 Q 0 26 6 34 Q 12 42 22 30 H 68 Q 78 42 84 34 Q 90 26 80 22 "
         "Q 90 18 84 10 Q 78 2 68 14 Z")
    s.shape(d, CREAM, (16, 10), line_colour=outline("#E8D5B0"), hl="M 24 16 H 62 Q 50 20 24 20 Z")
    return s


def lantern(lit):
    s = Svg(90, 150, pivot=FEET)
    s.stick("M 45 60 L 45 146", INK, 6)
    if lit:
        s.circle(45, 40, 44, BUTTER, opacity=0.35)
        s.circle(45, 40, 30, "#FFF2B0", opacity=0.6)
    s.path("M 25 22 H 65 L 60 62 H 30 Z", "#FFF2B0" if lit else "#D8E7EE", stroke=INK, width=3)
    s.path("M 20 22 L 45 4 L 70 22 Z", INK, stroke=INK, width=3)
    s.path(rounded_rect(26, 62, 38, 8, 3), INK)
    if lit:
        s.path("M 45 50 Q 36 42 45 28 Q 54 42 45 50 Z", TANGERINE)
    return s


def bench():
    s = Svg(280, 130, pivot=FEET)
    for x in (40, 240):
        s.stick(f"M {x} 70 L {x} 124", BARK, 12)
    s.box(10, 10, 260, 30, 10, WOOD, hl=False)
    s.box(0, 58, 280, 26, 10, WOOD)
    return s


def flower_pot(colour):
    def draw():
        s = Svg(80, 110, pivot=FEET)
        s.stick("M 40 60 Q 36 40 40 28", GRASS, 5)
        s.shape(smooth([(40, 50), (20, 44), (26, 34)]), LEAF, (24, 38))
        s.shape(smooth([(42, 46), (62, 40), (58, 30)]), LEAF, (48, 34))
        for a in range(6):
            import math
            t = a * math.pi / 3
            s.circle(40 + math.cos(t) * 13, 22 + math.sin(t) * 13, 10, colour, stroke=outline(colour), width=2)
        s.circle(40, 22, 8, BUTTER, stroke=outline(BUTTER), width=2)
        s.shape("M 12 62 H 68 L 60 104 Q 58 108 52 108 H 28 Q 22 108 20 104 Z", "#E07A4F", (20, 66),
                hl=rounded_rect(20, 66, 24, 6, 3))
        s.box(8, 56, 64, 14, 6, "#E8896A", hl=False)
        return s
    return draw


def ball():
    s = Svg(76, 76, pivot=FEET)
    s.blob(38, 38, 34, 34, TOMATO, details=lambda s: [
        s.path("M 6 40 Q 38 26 70 40 Q 38 54 6 40 Z", WHITE),
        s.path("M 38 4 Q 26 38 38 72 Q 50 38 38 4 Z", BUTTER, opacity=0.9)])
    return s


def boots():
    s = Svg(110, 100, pivot=FEET)
    for x, c in ((6, BUTTER), (52, mix(BUTTER, TANGERINE, 0.2))):
        s.shape(f"M {x + 10} 6 H {x + 38} V 66 Q {x + 52} 70 {x + 52} 86 V 96 H {x + 6} V 20 Q {x + 6} 6 {x + 10} 6 Z", c,
                (x + 12, 10), hl=rounded_rect(x + 14, 12, 6, 50, 3),
                details=lambda s, x=x: s.path(rounded_rect(x + 6, 86, 46, 10, 4), shadow(c)))
    return s


SPRITES = {
    "FarmHouseScene/Background": background,
    "FarmHouseScene/MailboxClosed": lambda: mailbox(False),
    "FarmHouseScene/MailboxOpen": lambda: mailbox(True),
    "FarmHouseScene/Letter": letter,
    "FarmHouseScene/Parcel": parcel,
    "FarmHouseScene/Kennel": kennel,
    "FarmHouseScene/Bone": bone,
    "FarmHouseScene/Lantern": lambda: lantern(False),
    "FarmHouseScene/LanternLit": lambda: lantern(True),
    "FarmHouseScene/Bench": bench,
    "FarmHouseScene/FlowerPotPink": flower_pot(BERRY),
    "FarmHouseScene/FlowerPotLilac": flower_pot(LILAC),
    "FarmHouseScene/FlowerPotWhite": flower_pot(WHITE),
    "FarmHouseScene/Ball": ball,
    "FarmHouseScene/Boots": boots,
}
