"""The gaming room's ball game: a little gym with a hoop on the right wall, the ball on its stand,
the dots of its flight, the five score balls on the scoreboard and the game's picture title.
The gaming room's accents: warm tomato (the ball, the wall's base), cool leaf (the padded wall,
the net's trim).

The hoop is drawn in two halves so the ball goes through it: the back of the rim behind the
ball, the front of the rim and the net in front of it. Positions that the scene relies on (the
rim, the floor, the scoreboard) are in world units below, shared with tools/scenes/ballgame.py."""

import math
import random

from svgkit import (BARK, BUTTER, CREAM, LEAF, SKY, STONE, TANGERINE, TOMATO, WHITE, WOOD, Svg, ellipse_path, fmt,
                    highlight, mix, outline, rounded_rect, smooth)

# The background covers the whole view (10.62 x 6 units) with a little to spare.
W, H = 1100, 620
LEFT, TOP = -5.5, 3.1
# Where the court's floor is (the ball rests on it) and the foot of the wall behind.
FLOOR_Y = -2.35
WALL_FOOT_Y = -1.9
# The right wall the hoop hangs on, the rim (centre, half width) and the net's depth.
WALL_X = 4.8
RIM = (3.95, 0.95)
RIM_HALF = 0.7
NET_DEPTH = 0.8
NET_BOTTOM_HALF = 0.47
# The scoreboard's five slots, left to right.
# Below the top 64 pixels (half a unit), where an ads banner may sit.
SLOTS = [(-4.25 + 0.62 * k, 1.95) for k in range(5)]

PAD = mix(LEAF, "#FFFFFF", 0.25)
WALL = "#F3F9EC"
COURT = "#E9B77A"


def px(x, y):
    return (x - LEFT) * 100, (TOP - y) * 100


def background():
    s = Svg(W, H)
    foot = px(0, WALL_FOOT_Y)[1]
    s.path(f"M 0 0 H {W} V {foot} H 0 Z", WALL)
    # Soft vertical stripes on the wall.
    for k in range(0, W, 80):
        s.path(rounded_rect(k + 10, 0, 40, foot, 0), mix(WALL, LEAF, 0.08))
    # Padded panels along the lower wall, like a gym's.
    pad_top = px(0, -0.9)[1]
    for k in range(-1, W // 120 + 1):
        s.box(k * 120 + 4, pad_top, 112, foot - pad_top - 6, 14, PAD, hl=True)
    # A window with a bit of sky, above the ball's side of the room.
    wx, wy = px(-0.6, 2.3)
    s.box(wx, wy, 260, 150, 18, WOOD, hl=False)
    s.path(rounded_rect(wx + 14, wy + 14, 232, 122, 10), "#C7EAFA")
    s.path(f"M {wx + 14} {wy + 104} Q {wx + 120} {wy + 70} {wx + 246} {wy + 98} V {wy + 136} H {wx + 14} Z", "#9BD47F")
    s.circle(wx + 196, wy + 46, 18, BUTTER)
    s.line(f"M {wx + 130} {wy + 14} V {wy + 136}", WOOD, 8)
    # Bunting across the top, in the house's colours.
    colours = [TOMATO, BUTTER, LEAF, SKY, TANGERINE]
    s.line(f"M -10 40 Q {W / 2} 84 {W + 10} 40", BARK, 3)
    for k in range(14):
        x = 30 + k * 78
        y = 40 + 44 * math.sin(math.pi * x / W) * 0.98
        c = colours[k % len(colours)]
        s.shape(f"M {fmt(x - 22)} {fmt(y)} L {fmt(x + 22)} {fmt(y)} L {fmt(x)} {fmt(y + 40)} Z", c, (x - 14, y + 4))
    # The scoreboard the score balls pop into.
    x0, y0 = px(SLOTS[0][0] - 0.42, SLOTS[0][1] + 0.42)
    x1, y1 = px(SLOTS[-1][0] + 0.42, SLOTS[-1][1] - 0.42)
    s.box(x0, y0, x1 - x0, y1 - y0, 22, TOMATO)
    s.path(rounded_rect(x0 + 10, y0 + 10, x1 - x0 - 20, y1 - y0 - 20, 14), mix(TOMATO, "#000000", 0.25))
    # The hoop's board and the bracket that holds the rim out from the wall.
    bx, by = px(WALL_X - 0.16, 2.55)
    s.box(bx, by, 34, 190, 10, WHITE)
    s.path(rounded_rect(bx + 8, by + 70, 18, 70, 5), "none", TOMATO, 4)
    rx, ry = px(RIM[0] + RIM_HALF - 0.05, RIM[1] + 0.05)
    s.box(rx, ry, (WALL_X - 0.16) * 100 - (RIM[0] + RIM_HALF - 0.05) * 100 + 4, 14, 5, STONE, hl=False)
    # The wall's base and the court.
    s.path(f"M 0 {foot - 14} H {W} V {foot + 4} H 0 Z", TOMATO)
    s.path(f"M 0 {foot + 4} H {W} V {H} H 0 Z", COURT)
    rng = random.Random(3)
    for row, y in enumerate(range(int(foot) + 30, H, 34)):
        s.line(f"M 0 {y} H {W}", mix(COURT, "#000000", 0.12), 2.5)
        x = rng.uniform(0, 200) + (row % 2) * 110
        while x < W:
            s.line(f"M {fmt(x)} {y - 32} V {y}", mix(COURT, "#000000", 0.1), 2)
            x += rng.uniform(180, 260)
    # The painted line of the court.
    fy = px(0, FLOOR_Y - 0.2)[1]
    s.line(f"M 0 {fy} H {W}", CREAM, 6)
    return s


def ball():
    s = Svg(72, 72)
    s.blob(36, 36, 32, 32, TOMATO, details=lambda s: [
        s.line("M 8 30 Q 36 44 64 30", CREAM, 4.5),
        s.line("M 36 5 Q 24 36 36 67", CREAM, 4.5),
        s.line("M 14 12 Q 32 22 30 40", mix(CREAM, TOMATO, 0.15), 3),
    ])
    return s


def dot():
    s = Svg(26, 26)
    s.circle(13, 13, 10, WHITE, stroke=outline(SKY), width=3)
    return s


def rim_back():
    # The far half of the rim, seen from a little above: drawn behind the ball.
    w = int(RIM_HALF * 200 + 16)
    s = Svg(w, 40)
    cx, cy, rx, ry = w / 2, 20, RIM_HALF * 100, 13
    s.path(f"M {fmt(cx - rx)} {cy} A {fmt(rx)} {ry} 0 0 1 {fmt(cx + rx)} {cy}", "none", outline(TANGERINE), 9)
    s.path(f"M {fmt(cx - rx)} {cy} A {fmt(rx)} {ry} 0 0 1 {fmt(cx + rx)} {cy}", "none", TANGERINE, 5)
    return s


def net_front():
    # The near half of the rim and the net hanging from it: drawn in front of the ball.
    w = int(RIM_HALF * 200 + 16)
    h = int(NET_DEPTH * 100 + 30)
    s = Svg(w, h)
    cx, cy, rx, ry = w / 2, 20, RIM_HALF * 100, 13
    bottom, half = cy + NET_DEPTH * 100, NET_BOTTOM_HALF * 100
    strands = 7
    for k in range(strands + 1):
        t = k / strands
        top_x = cx - rx + 2 * rx * t
        top_y = cy + ry * math.sin(math.pi * t)
        s.line(f"M {fmt(top_x)} {fmt(top_y)} L {fmt(cx - half + 2 * half * t)} {fmt(bottom)}", WHITE, 3)
    for k in range(1, 4):
        t = k / 4
        y = cy + (bottom - cy) * t
        x = rx + (half - rx) * t
        s.line(f"M {fmt(cx - x)} {fmt(y)} Q {fmt(cx)} {fmt(y + ry * (1 - t) + 6)} {fmt(cx + x)} {fmt(y)}", WHITE, 3)
    s.path(f"M {fmt(cx - half)} {fmt(bottom)} Q {fmt(cx)} {fmt(bottom + 8)} {fmt(cx + half)} {fmt(bottom)}", "none",
           LEAF, 5)
    s.path(f"M {fmt(cx - rx)} {cy} A {fmt(rx)} {ry} 0 0 0 {fmt(cx + rx)} {cy}", "none", outline(TANGERINE), 9)
    s.path(f"M {fmt(cx - rx)} {cy} A {fmt(rx)} {ry} 0 0 0 {fmt(cx + rx)} {cy}", "none", TANGERINE, 5)
    s.path(f"M {fmt(cx - rx + 10)} {cy + 6} A {fmt(rx - 10)} {ry - 4} 0 0 0 {fmt(cx - 10)} {cy + ry + 1}", "none",
           highlight(TANGERINE), 2)
    return s


def stand():
    # The ball's stand: a short post on a round foot, its cup at the top.
    s = Svg(90, 120, pivot=(0.5, 0.02))
    s.box(10, 98, 70, 20, 10, LEAF)
    s.box(36, 28, 18, 74, 8, STONE)
    s.shape("M 14 8 Q 45 22 76 8 L 62 32 Q 45 38 28 32 Z", BUTTER, (20, 10))
    return s


def score_slot():
    s = Svg(56, 56)
    s.circle(28, 28, 22, mix(TOMATO, "#000000", 0.4), stroke=mix(TOMATO, "#FFFFFF", 0.35), width=4)
    return s


def score_ball():
    s = Svg(50, 50)
    s.blob(25, 25, 21, 21, BUTTER, details=lambda s: [
        s.line("M 6 22 Q 25 32 44 22", TANGERINE, 3.5),
        s.line("M 25 5 Q 17 25 25 45", TANGERINE, 3.5),
    ])
    return s


def title():
    # The game in a picture: the ball flying along its dots into the hoop.
    s = Svg(560, 300)
    for k, (x, y) in enumerate([(40, 250), (82, 196), (128, 150), (176, 114), (228, 90), (280, 80), (330, 86)]):
        s.circle(x, y, 13 - k * 0.9, WHITE, stroke=outline(SKY), width=3.5)
    # The board and its bracket, the rim and the net hanging from it.
    s.box(498, 24, 34, 190, 12, WHITE)
    s.path(rounded_rect(507, 94, 16, 64, 5), "none", TOMATO, 4)
    s.box(470, 150, 36, 14, 5, STONE, hl=False)
    for k in range(8):
        t = k / 7
        s.line(f"M {fmt(346 + 124 * t)} {fmt(158 + 10 * math.sin(math.pi * t))} L {fmt(372 + 72 * t)} 246", WHITE, 4)
    for k in (1, 2):
        y = 158 + 88 * k / 3
        s.line(f"M {fmt(346 + 26 * k / 3)} {fmt(y)} Q 408 {fmt(y + 12)} {fmt(470 - 26 * k / 3)} {fmt(y)}", WHITE, 4)
    s.line("M 372 246 Q 408 256 444 246", LEAF, 7)
    s.path(ellipse_path(408, 158, 62, 13), "none", outline(TANGERINE), 11)
    s.path(ellipse_path(408, 158, 62, 13), "none", TANGERINE, 6)
    s.blob(404, 104, 44, 44, TOMATO, details=lambda s: [
        s.line("M 364 100 Q 404 120 444 100", CREAM, 6),
        s.line("M 404 61 Q 386 104 404 147", CREAM, 6),
    ])
    # Little stars of joy around the ball.
    for x, y, size in ((330, 40, 14), (470, 36, 11), (300, 150, 9)):
        s.path(f"M {x} {y - size} Q {x + 2} {y - 2} {x + size} {y} Q {x + 2} {y + 2} {x} {y + size} "
               f"Q {x - 2} {y + 2} {x - size} {y} Q {x - 2} {y - 2} {x} {y - size} Z", BUTTER,
               stroke=outline(BUTTER), width=2.5)
    return s


SPRITES = {
    "GamingRoomMiniGame/Background": background,
    "GamingRoomMiniGame/Ball": ball,
    "GamingRoomMiniGame/Dot": dot,
    "GamingRoomMiniGame/RimBack": rim_back,
    "GamingRoomMiniGame/NetFront": net_front,
    "GamingRoomMiniGame/Stand": stand,
    "GamingRoomMiniGame/ScoreSlot": score_slot,
    "GamingRoomMiniGame/ScoreBall": score_ball,
    "GamingRoomMiniGame/Title": title,
}
