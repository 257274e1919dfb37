"""The kitchen's walking game, seen from above: the kitchen garden behind the farm house, a sandy
path winding between hedges from the back door to a picnic blanket with a pie, the child who
walks it (a cap whose peak shows where it is going), the four direction buttons, the picture
title and the sunflowers that nod when touched. Warm accent tangerine (the path, the pie), cool
accent leaf (the hedges).

The path is laid out in walk_path.py, in world units, and the scene script reads the same layout
for the hedges' colliders, so what is drawn is what stops the walker."""

import math

from minigame import rounded_poly, star_path
from svgkit import (BARK, BERRY, BUTTER, CREAM, GRASS, LEAF, LILAC, SKY, STONE, TANGERINE, TOMATO, WOOD, Svg,
                    ellipse_path, fmt, highlight, mix, outline, rounded_rect, shadow)
from walk_path import CORRIDORS, PPU, START, VIEW_H, VIEW_W


def to_px(x, y):
    return (x + VIEW_W / 2) * PPU, (VIEW_H / 2 - y) * PPU


# --- the garden -----------------------------------------------------------------------------------

def _corridor_path(c, grow=0.0, r=22):
    x0, y0 = to_px(c[0], c[3])
    x1, y1 = to_px(c[2], c[1])
    return rounded_rect(x0 - grow, y0 - grow, x1 - x0 + 2 * grow, y1 - y0 + 2 * grow, r + grow)


def background():
    W, H = round(VIEW_W * PPU), round(VIEW_H * PPU)
    s = Svg(W, H)
    hedge = mix(LEAF, GRASS, 0.45)
    s.path(f"M 0 0 H {W} V {H} H 0 Z", hedge)
    # The hedges' leafy top: rows of soft round bushes, lighter toward the light.
    for row, y in enumerate(range(-10, H + 40, 46)):
        for col, x in enumerate(range(-20 + (row % 2) * 28, W + 40, 56)):
            tint = mix(hedge, "#FFFFFF", 0.1) if (row + col) % 3 == 0 else shadow(hedge) if (row + col) % 3 == 1 else hedge
            s.circle(x, y, 32, tint)
            s.circle(x - 9, y - 10, 9, highlight(hedge), opacity=0.5)
    # Little flowers in the hedges.
    for k in range(34):
        x, y = (k * 331) % W, (k * 197 + 53) % H
        colour = (BERRY, BUTTER, LILAC, TOMATO)[k % 4]
        for a in range(5):
            t = math.radians(a * 72)
            s.circle(x + 7 * math.cos(t), y + 7 * math.sin(t), 5, colour)
        s.circle(x, y, 4, CREAM)
    # The path: a shadow where it is cut into the hedge, a darker edge, the sand and its stones.
    sand = mix(TANGERINE, CREAM, 0.72)
    for c in CORRIDORS:
        s.path(_corridor_path(c, 10), shadow(GRASS), opacity=0.55)
    for c in CORRIDORS:
        s.path(_corridor_path(c, 3), mix(sand, BARK, 0.25))
    for c in CORRIDORS:
        s.path(_corridor_path(c), sand)
    for c in CORRIDORS:
        x0, y0 = to_px(c[0], c[3])
        x1, y1 = to_px(c[2], c[1])
        for k in range(int((x1 - x0) * (y1 - y0) / 2600)):
            px = x0 + 16 + (k * 73) % max(1, int(x1 - x0 - 32))
            py = y0 + 16 + (k * 41) % max(1, int(y1 - y0 - 32))
            s.ellipse(px, py, 9, 6, mix(sand, STONE, 0.5), opacity=0.7)
    # The back door's mat where the walk starts.
    mx, my = to_px(START[0] - 0.55, START[1] + 0.5)
    s.path(rounded_rect(mx - 14, my, 40, 100, 10), WOOD)
    s.path(rounded_rect(mx - 8, my + 8, 28, 84, 8), mix(WOOD, BUTTER, 0.4))
    # A small pond in the hedge at the top left, with a lily pad.
    px, py = to_px(-4.2, 1.9)
    s.ellipse(px, py + 6, 70, 42, shadow(SKY))
    s.ellipse(px, py, 66, 38, SKY)
    s.ellipse(px - 18, py - 10, 22, 9, highlight(SKY), opacity=0.8)
    s.path(f"M {fmt(px + 20)} {fmt(py + 4)} a 16 11 0 1 0 1 0 Z", GRASS)
    return s


# --- the walker, from above, facing right -----------------------------------------------------------

SKIN = "#F6C9A0"
SHIRT = SKY
CAP = TOMATO


def walker_body():
    # Shoulders and arms seen from above: an oval, wider across than along the way it walks.
    s = Svg(44, 70)
    s.blob(22, 35, 16, 30, SHIRT)
    return s


def walker_hand():
    s = Svg(22, 22)
    s.blob(11, 11, 8, 8, SKIN)
    return s


def walker_foot():
    s = Svg(30, 20)
    s.blob(15, 10, 12, 7, BARK)
    return s


def walker_head():
    # From above: ears at the sides, a fringe of hair at the back, and a red cap whose peak
    # points the way the walker goes.
    s = Svg(60, 52)
    for y in (8, 44):
        s.blob(26, y, 6, 5, SKIN, hl=False)
    s.blob(22, 26, 19, 19, BARK)
    s.shape("M 36 12 Q 58 16 56 26 Q 58 36 36 40 Z", mix(CAP, BUTTER, 0.3), (38, 14))
    s.blob(27, 26, 17, 17, CAP)
    s.path("M 14 26 Q 27 18 40 26", "none", mix(CAP, "#FFFFFF", 0.35), 3)
    s.circle(27, 26, 4, CREAM, stroke=outline(CAP), width=2)
    return s


def walker_shadow():
    s = Svg(70, 70)
    s.ellipse(35, 35, 30, 30, "#2E5A2A", opacity=0.22)
    return s


# --- the goal ---------------------------------------------------------------------------------------

def picnic():
    # A checked blanket seen from above.
    s = Svg(130, 120)
    s.path(rounded_rect(6, 8, 118, 106, 14), shadow(TOMATO))
    s.path(rounded_rect(4, 4, 118, 106, 14), CREAM)
    for row in range(4):
        for col in range(4):
            if (row + col) % 2 == 0:
                s.path(rounded_rect(10 + col * 27, 10 + row * 25, 27, 25, 4), TOMATO, opacity=0.85)
    s.path(rounded_rect(4, 4, 118, 106, 14), "none", outline(TOMATO), 3)
    return s


def pie():
    # A round pie from above with a lattice top and a steam of sweet smell.
    s = Svg(96, 96)
    s.blob(48, 48, 42, 42, WOOD)
    s.path(ellipse_path(48, 48, 33, 33), mix(BERRY, TOMATO, 0.5))
    for k in (-20, 0, 20):
        s.line(f"M {48 + k} 18 V 78", mix(WOOD, BUTTER, 0.5), 7)
        s.line(f"M 18 {48 + k} H 78", mix(WOOD, BUTTER, 0.5), 7)
    s.path(ellipse_path(48, 48, 33, 33), "none", outline(WOOD), 3)
    return s


def sunflower():
    s = Svg(96, 96)
    for k in range(12):
        t = math.radians(k * 30)
        x, y = 48 + 28 * math.cos(t), 48 + 28 * math.sin(t)
        s.path(f'M {fmt(48 + 12 * math.cos(t - 0.3))} {fmt(48 + 12 * math.sin(t - 0.3))} '
               f'Q {fmt(x + 10 * math.cos(t - 1.2))} {fmt(y + 10 * math.sin(t - 1.2))} {fmt(48 + 42 * math.cos(t))} '
               f'{fmt(48 + 42 * math.sin(t))} Q {fmt(x + 10 * math.cos(t + 1.2))} {fmt(y + 10 * math.sin(t + 1.2))} '
               f'{fmt(48 + 12 * math.cos(t + 0.3))} {fmt(48 + 12 * math.sin(t + 0.3))} Z', BUTTER,
               stroke=outline(BUTTER), width=2.5)
    s.blob(48, 48, 17, 17, BARK)
    for k in range(7):
        t = math.radians(k * 51)
        s.circle(48 + 8 * math.cos(t), 48 + 8 * math.sin(t), 2.5, mix(BARK, BUTTER, 0.4))
    return s


# --- the buttons and the title ----------------------------------------------------------------------

def arrow_button(turn):
    """A chunky round button with a white arrow, pointing right turned by `turn` degrees."""
    s = Svg(120, 120)
    colour = TANGERINE
    s.path(ellipse_path(60, 64, 54, 54), outline(colour))
    s.shape(ellipse_path(60, 58, 52, 52), colour, (36, 30), hl="M 26 46 Q 32 22 58 16 Q 40 28 36 50 Z")
    arrow = rounded_poly([(34, 46), (64, 46), (64, 30), (92, 58), (64, 86), (64, 70), (34, 70)], 6)
    s.raw(f'<g transform="rotate({-turn} 60 58)">'
          f'<path d="{arrow}" fill="{outline(colour)}" transform="translate(0 4)"/>'
          f'<path d="{arrow}" fill="#FFFFFF"/></g>')
    return s


def title():
    """The picture title: the walker's footprints along a path to the pie, 6.2 x 1.7 units."""
    s = Svg(620, 170)
    sand = mix(TANGERINE, CREAM, 0.72)
    s.path("M 20 120 Q 160 40 300 110 Q 440 170 600 70", "none", mix(sand, BARK, 0.25), 58)
    s.path("M 20 120 Q 160 40 300 110 Q 440 170 600 70", "none", sand, 48)
    for k in range(9):
        t = k / 8
        x = 40 + t * 430
        y = 120 - 70 * math.sin(math.pi * t * 1.2) + (8 if k % 2 else -8)
        s.ellipse(x, y, 11, 7, BARK, opacity=0.85)
    # The walker at the start and the pie at the end.
    s.circle(44, 96, 26, SHIRT, stroke=outline(SHIRT), width=3)
    s.circle(44, 92, 16, CAP, stroke=outline(CAP), width=3)
    s.blob(560, 76, 46, 46, WOOD)
    s.path(ellipse_path(560, 76, 36, 36), mix(BERRY, TOMATO, 0.5))
    for k in (-18, 0, 18):
        s.line(f"M {560 + k} 46 V 106", mix(WOOD, BUTTER, 0.5), 7)
        s.line(f"M 530 {76 + k} H 590", mix(WOOD, BUTTER, 0.5), 7)
    s.path(star_path(480, 34, 18, 8, r=2), BUTTER, stroke=outline(BUTTER), width=2.5)
    s.path(star_path(604, 140, 14, 6, r=2), BUTTER, stroke=outline(BUTTER), width=2.5)
    return s


SPRITES = {
    "KitchenMiniGame/Background": background,
    "KitchenMiniGame/WalkerBody": walker_body,
    "KitchenMiniGame/WalkerHand": walker_hand,
    "KitchenMiniGame/WalkerFoot": walker_foot,
    "KitchenMiniGame/WalkerHead": walker_head,
    "KitchenMiniGame/WalkerShadow": walker_shadow,
    "KitchenMiniGame/Picnic": picnic,
    "KitchenMiniGame/Pie": pie,
    "KitchenMiniGame/Sunflower": sunflower,
    "KitchenMiniGame/ArrowRight": lambda: arrow_button(0),
    "KitchenMiniGame/ArrowUp": lambda: arrow_button(90),
    "KitchenMiniGame/ArrowLeft": lambda: arrow_button(180),
    "KitchenMiniGame/ArrowDown": lambda: arrow_button(270),
    "KitchenMiniGame/Title": title,
}
