"""The shell's art: the farm backdrop of the loading screen and the thin menu scenes, the loading
bar and its walking chick, the stage curtain every room opens with, the fader's cover, the room
door (closed and open, the same frame so the swap does not jump) and the Next button."""

import math

from svgkit import (BARK, BUTTER, CREAM, LEAF, GRASS, SKY, WOOD, Svg, highlight, outline, rounded_rect, shadow,
                    smooth)

S = 'stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'

# ---------------------------------------------------------------- loading backdrop 1100 x 620
def backdrop():
    W, H = 1100, 620
    b = []
    b.append(f'<rect x="0" y="0" width="{W}" height="{H}" fill="#8FD3F4"/>')
    # sun, top left
    for k in range(8):
        a = k * 45
        b.append(f'<rect x="212" y="104" width="30" height="12" rx="6" fill="#FFD66B" stroke="#F0B63A" stroke-width="2.5" transform="rotate({a} 150 110)"/>')
    b.append(f'<circle cx="150" cy="110" r="52" fill="#FFD66B" stroke="#F0B63A" {S}/>')
    b.append('<circle cx="132" cy="92" r="15" fill="#FFEBB0"/>')
    # clouds
    def cloud(x, y, s):
        parts = [(0, 0, 34), (34, -14, 40), (74, -4, 32), (100, 8, 24), (-26, 10, 24)]
        shapes = ''.join(f'<circle cx="{x+dx*s:.1f}" cy="{y+dy*s:.1f}" r="{r*s:.1f}"/>' for dx, dy, r in parts)
        base = f'<rect x="{x-40*s:.1f}" y="{y+4*s:.1f}" width="{150*s:.1f}" height="{30*s:.1f}" rx="{15*s:.1f}"/>'
        b.append(f'<g fill="none" stroke="#B9DDF0" stroke-width="6">{shapes}{base}</g>')
        b.append(f'<g fill="#FFFFFF">{shapes}{base}</g>')
        b.append(f'<rect x="{x-24*s:.1f}" y="{y+24*s:.1f}" width="{120*s:.1f}" height="{8*s:.1f}" rx="{4*s:.1f}" fill="#E3F2FA"/>')
    cloud(420, 90, 1.0)
    cloud(820, 60, 0.8)
    cloud(1010, 150, 0.6)
    # far hills
    b.append(f'<path d="M 0 330 Q 160 230 340 300 Q 520 370 700 280 Q 880 200 1100 300 L 1100 620 L 0 620 Z" fill="#A5DC99" stroke="#83C674" {S}/>')
    # trees on far hill
    def tree(x, y, s):
        b.append(f'<rect x="{x-6*s:.1f}" y="{y:.1f}" width="{12*s:.1f}" height="{36*s:.1f}" rx="{5*s:.1f}" fill="#8A5A3B" stroke="#6B4329" {S}/>')
        b.append(f'<circle cx="{x:.1f}" cy="{y-14*s:.1f}" r="{30*s:.1f}" fill="#4FA85A" stroke="#3B8A45" {S}/>')
        b.append(f'<circle cx="{x-10*s:.1f}" cy="{y-24*s:.1f}" r="{9*s:.1f}" fill="#72BF79"/>')
    tree(610, 292, 1.0)
    tree(665, 282, 0.8)
    tree(960, 262, 0.9)
    # barn on the right, on the near hill
    bx, by = 790, 250
    b.append(f'<path d="M {bx} {by+70} L {bx+110} {by} L {bx+220} {by+70} L {bx+220} {by+210} L {bx} {by+210} Z" fill="#FF6B5B" stroke="#D94A3B" {S}/>')
    b.append(f'<path d="M {bx+14} {by+78} L {bx+110} {by+16} L {bx+206} {by+78} L {bx+206} {by+92} L {bx+14} {by+92} Z" fill="#FF8C7F"/>')
    b.append(f'<rect x="{bx+4}" y="{by+186}" width="212" height="22" fill="#E5584A"/>')
    b.append(f'<path d="M {bx-14} {by+78} L {bx+110} {by-8} L {bx+234} {by+78}" fill="none" stroke="#FFF4DC" stroke-width="14" stroke-linejoin="round" stroke-linecap="round"/>')
    b.append(f'<path d="M {bx-14} {by+78} L {bx+110} {by-8} L {bx+234} {by+78}" fill="none" stroke="#E3D4B5" stroke-width="3" stroke-linejoin="round" stroke-linecap="round" transform="translate(0 6)"/>')
    # barn door
    b.append(f'<rect x="{bx+66}" y="{by+110}" width="88" height="100" rx="8" fill="#FFF4DC" stroke="#E3D4B5" {S}/>')
    b.append(f'<rect x="{bx+76}" y="{by+120}" width="68" height="80" rx="5" fill="#FF6B5B" stroke="#D94A3B" {S}/>')
    b.append(f'<path d="M {bx+78} {by+122} L {bx+142} {by+198} M {bx+142} {by+122} L {bx+78} {by+198}" stroke="#FFF4DC" stroke-width="8" stroke-linecap="round"/>')
    # hay loft window
    b.append(f'<circle cx="{bx+110}" cy="{by+62}" r="20" fill="#FFD66B" stroke="#FFF4DC" stroke-width="7"/>')
    b.append(f'<circle cx="{bx+104}" cy="{by+56}" r="6" fill="#FFE9A8"/>')
    # near hill (meadow) where the bar sits
    b.append(f'<path d="M 0 420 Q 200 360 430 400 Q 700 450 880 430 Q 1000 416 1100 440 L 1100 620 L 0 620 Z" fill="#7BC96F" stroke="#5FB35A" {S}/>')
    b.append('<path d="M 40 420 Q 200 380 400 410" fill="none" stroke="#A5DC99" stroke-width="8" stroke-linecap="round"/>')
    b.append(f'<path d="M 0 540 Q 150 515 330 535 Q 560 560 760 530 Q 950 505 1100 530 L 1100 620 L 0 620 Z" fill="#6CBD61"/>')
    # fence left
    for i in range(6):
        x = 60 + i * 56
        b.append(f'<rect x="{x}" y="356" width="18" height="78" rx="7" fill="#C98B55" stroke="#9C6535" {S}/>')
        b.append(f'<rect x="{x+4}" y="362" width="5" height="60" rx="2.5" fill="#DDB08A"/>')
    b.append(f'<rect x="44" y="372" width="310" height="14" rx="7" fill="#C98B55" stroke="#9C6535" {S}/>')
    b.append(f'<rect x="44" y="402" width="310" height="14" rx="7" fill="#C98B55" stroke="#9C6535" {S}/>')
    # flowers in the meadow
    def flower(x, y, colour, centre='#FFD66B'):
        for k in range(5):
            a = k * 2 * math.pi / 5
            b.append(f'<circle cx="{x+9*math.cos(a):.1f}" cy="{y+9*math.sin(a):.1f}" r="7" fill="{colour}"/>')
        b.append(f'<circle cx="{x}" cy="{y}" r="5.5" fill="{centre}"/>')
    for x, y, c in [(120, 470, '#FFF4DC'), (260, 500, '#D9508A'), (480, 455, '#FFF4DC'), (700, 470, '#A77BDB'),
                    (900, 490, '#FFF4DC'), (1040, 470, '#D9508A'), (60, 560, '#A77BDB'), (1060, 580, '#FFF4DC')]:
        flower(x, y, c)
    # grass tufts
    for x, y in [(190, 560), (380, 580), (620, 565), (820, 590), (980, 555)]:
        b.append(f'<path d="M {x} {y} q 4 -18 8 0 q 4 -24 8 0 q 4 -16 8 0" fill="none" stroke="#4FA85A" stroke-width="4" stroke-linecap="round"/>')
    return Svg(W, H).raw('\n'.join(b))

# ---------------------------------------------------------------- bar frame and fill
def bar_frame():
    """Sliced: its sidecar BarFrame.json keeps the rounded ends whole at any width."""
    return Svg(120, 64).raw(
        f'<rect x="3" y="3" width="114" height="58" rx="29" fill="#C98B55" stroke="#8A5A3B" {S}/>\n'
        '<rect x="14" y="8" width="92" height="7" rx="3.5" fill="#DDB08A"/>\n'
        '<rect x="12" y="14" width="96" height="36" rx="18" fill="#8A5A3B"/>\n'
        '<rect x="14" y="16" width="92" height="32" rx="16" fill="#6E4630"/>')


def bar_fill():
    return Svg(400, 32).raw(
        '<rect x="0" y="0" width="400" height="32" rx="16" fill="#FFD66B"/>\n'
        '<rect x="0" y="20" width="400" height="12" rx="6" fill="#F6B93B"/>\n'
        '<rect x="12" y="5" width="376" height="7" rx="3.5" fill="#FFEBB0"/>')

# ---------------------------------------------------------------- chick icon
def chick():
    b = []
    b.append(f'<path d="M 30 84 L 30 96 M 22 96 L 38 96 M 56 84 L 56 96 M 48 96 L 64 96" stroke="#E8892B" stroke-width="5" stroke-linecap="round"/>')
    b.append(f'<ellipse cx="46" cy="58" rx="36" ry="30" fill="#FFD66B" stroke="#E0AE35" {S}/>')
    b.append('<ellipse cx="44" cy="72" rx="28" ry="12" fill="#F4C24F"/>')
    b.append(f'<circle cx="66" cy="34" r="22" fill="#FFD66B" stroke="#E0AE35" {S}/>')
    b.append('<ellipse cx="60" cy="24" rx="8" ry="5" fill="#FFEBB0" transform="rotate(-25 60 24)"/>')
    b.append(f'<path d="M 28 50 Q 40 40 50 56 Q 36 66 28 50 Z" fill="#F4C24F" stroke="#E0AE35" {S}/>')
    b.append('<circle cx="72" cy="32" r="4.5" fill="#4A3B4F"/>')
    b.append('<circle cx="73.5" cy="30.5" r="1.5" fill="#FFFFFF"/>')
    b.append(f'<path d="M 86 36 L 100 41 L 86 46 Z" fill="#FF9F43" stroke="#E07F22" {S}/>')
    b.append('<circle cx="76" cy="44" r="4" fill="#FFB0A0" opacity="0.8"/>')
    b.append(f'<path d="M 60 13 Q 62 2 68 10 Q 72 2 74 14" fill="none" stroke="#E0AE35" stroke-width="3.5" stroke-linecap="round"/>')
    return Svg(104, 100).raw('\n'.join(b))

# ---------------------------------------------------------------- fader
def fader():
    """The cover a scene fades in from (and the loading screen fades out to): cream wallpaper with
    soft little flowers, so even the first frame of a scene is a picture, not a flat colour."""
    W, H = 1360, 768
    b = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="#FFF4DC"/>']
    colours = ("#FCEAC4", "#FBE0D2", "#F2E6EE", "#EAF0D8")
    for row in range(8):
        for col in range(13):
            x = col * 112 + (56 if row % 2 else 0) + 20
            y = row * 104 + 40
            c = colours[(row + col) % len(colours)]
            for k in range(5):
                a = k * 2 * math.pi / 5 - math.pi / 2
                b.append(f'<circle cx="{x + 9 * math.cos(a):.1f}" cy="{y + 9 * math.sin(a):.1f}" r="7" fill="{c}"/>')
            b.append(f'<circle cx="{x}" cy="{y}" r="5" fill="#FCEBC4"/>')
            b.append(f'<circle cx="{x + 56}" cy="{y + 52}" r="3.5" fill="#F6E6C8"/>')
    return Svg(W, H).raw('\n'.join(b))

# ---------------------------------------------------------------- curtain halves 720 x 768
def curtain(right):
    W, H = 720, 768
    b = []
    folds = 7
    fw = W / folds
    base, shade, light, line = '#D9508A', '#B93D72', '#E97CAB', '#9E2F5F'
    # body: a scalloped hem along the bottom
    hem = ' '.join(f'Q {i*fw + fw/2:.1f} {H+14} {(i+1)*fw:.1f} {H-8}' for i in range(folds))
    b.append(f'<path d="M 0 0 L {W} 0 L {W} {H-8} L 0 {H-8} Z" fill="{base}"/>')
    b.append(f'<path d="M 0 {H-8} {hem} L {W} {H-40} L 0 {H-40} Z" fill="{base}"/>')
    for i in range(folds):
        x0 = i * fw
        b.append(f'<path d="M {x0+fw*0.58:.1f} 40 C {x0+fw*0.72:.1f} 300 {x0+fw*0.70:.1f} 520 {x0+fw*0.8:.1f} {H} '
                 f'L {x0+fw*0.98:.1f} {H-8} C {x0+fw*0.95:.1f} 520 {x0+fw*0.97:.1f} 300 {x0+fw:.1f} 40 Z" fill="{shade}"/>')
        b.append(f'<path d="M {x0+fw*0.18:.1f} 60 C {x0+fw*0.24:.1f} 300 {x0+fw*0.22:.1f} 520 {x0+fw*0.3:.1f} {H-24} '
                 f'L {x0+fw*0.36:.1f} {H-24} C {x0+fw*0.3:.1f} 520 {x0+fw*0.32:.1f} 300 {x0+fw*0.26:.1f} 60 Z" fill="{light}"/>')
    b.append(f'<path d="M 0 {H-8} {hem}" fill="none" stroke="{line}" {S}/>')
    # butter trim along the hem
    trim = ' '.join(f'Q {i*fw + fw/2:.1f} {H+2} {(i+1)*fw:.1f} {H-20}' for i in range(folds))
    b.append(f'<path d="M 0 {H-20} {trim}" fill="none" stroke="#FFD66B" stroke-width="9" stroke-linecap="round"/>')
    # valance with scallops and a rod
    val = ' '.join(f'Q {i*fw + fw/2:.1f} 150 {(i+1)*fw:.1f} 110' for i in range(folds))
    b.append(f'<path d="M 0 20 L 0 110 {val} L {W} 20 Z" fill="#C9457D" stroke="{line}" {S}/>')
    b.append(f'<path d="M 0 100 {" ".join(f"Q {i*fw + fw/2:.1f} 138 {(i+1)*fw:.1f} 100" for i in range(folds))}" fill="none" stroke="#FFD66B" stroke-width="8" stroke-linecap="round"/>')
    b.append(f'<rect x="0" y="36" width="{W}" height="10" fill="#E46A9C"/>')
    b.append(f'<rect x="-10" y="0" width="{W+20}" height="24" rx="12" fill="#C98B55" stroke="#8A5A3B" {S}/>')
    b.append(f'<rect x="0" y="5" width="{W}" height="6" rx="3" fill="#DDB08A"/>')
    # inner edge trim (toward the middle of the screen)
    b.append(f'<rect x="{W-14}" y="110" width="10" height="{H-136}" rx="5" fill="#FFD66B"/>')
    body = '\n'.join(b)
    if right:
        body = f'<g transform="translate({W} 0) scale(-1 1)">\n{body}\n</g>'
    return Svg(W, H).raw(body)



# ---------------------------------------------------------------- the room door, 180 x 300
DOOR_W, DOOR_H = 180, 300
OPENING = rounded_rect(24, 24, 132, 270, 14)


def door_frame(s):
    s.shape(rounded_rect(6, 6, 168, 292, 22), CREAM, (12, 12), shrink=0.98, line_colour=outline("#E8C98F"),
            hl=rounded_rect(16, 11, 100, 6, 3))
    s.box(0, 284, 180, 16, 8, "#B8B2A7")


def door_closed():
    s = Svg(DOOR_W, DOOR_H)
    door_frame(s)
    s.shape(OPENING, WOOD, (30, 30), shrink=0.97, hl=rounded_rect(34, 30, 70, 6, 3), details=lambda s: [
        s.path(rounded_rect(40, 132, 100, 62, 12), shadow(WOOD)),
        s.path(rounded_rect(43, 135, 94, 56, 10), WOOD),
        s.path(rounded_rect(40, 208, 100, 70, 12), shadow(WOOD)),
        s.path(rounded_rect(43, 211, 94, 64, 10), WOOD),
    ])
    # The round window onto the garden, with a wisp of cloud and the window's cross.
    s.circle(90, 82, 34, "#BFE6F8", stroke=outline(WOOD), width=4)
    s.path("M 62 96 Q 90 84 118 96 A 34 34 0 0 1 62 96 Z", LEAF)
    s.path("M 70 70 Q 80 58 96 56 Q 82 64 78 76 Z", "#FFFFFF")
    s.line("M 90 50 V 114 M 58 82 H 122", outline(WOOD), 4)
    # Knob.
    s.circle(140, 176, 9, BUTTER, stroke=outline(BUTTER))
    s.circle(137, 173, 3, highlight(BUTTER))
    return s


def door_open():
    s = Svg(DOOR_W, DOOR_H)
    door_frame(s)
    # Outside: sky, a cloud, the meadow and a path leading off.
    s.path(OPENING, "#9ED8F5")
    s.path("M 24 196 Q 70 176 156 190 V 280 Q 156 294 142 294 H 38 Q 24 294 24 280 Z", LEAF)
    s.path("M 24 222 Q 90 206 156 222 V 280 Q 156 294 142 294 H 38 Q 24 294 24 280 Z", GRASS, opacity=0.45)
    s.path("M 76 294 Q 84 240 96 196 H 104 Q 112 240 128 294 Z", "#E9D3A6")
    s.circle(60, 70, 14, "#FFFFFF")
    s.circle(78, 64, 18, "#FFFFFF")
    s.circle(96, 72, 12, "#FFFFFF")
    s.circle(122, 120, 16, BUTTER, stroke=outline(BUTTER), width=2.5)
    s.path(OPENING, "none", outline("#E8C98F"), 3)
    # The leaf, swung out against the left jamb: narrow, its far edge a little lower.
    leaf = "M 24 294 V 38 Q 24 24 38 26 L 58 34 Q 62 36 62 44 V 280 Q 62 288 56 290 Z"
    s.shape(leaf, WOOD, (28, 40), shrink=0.96, hl="M 30 50 Q 32 36 44 34 Q 36 44 36 56 Z")
    s.ellipse(43, 82, 8, 20, "#BFE6F8", stroke=outline(WOOD), width=2.5)
    s.circle(54, 176, 5, BUTTER, stroke=outline(BUTTER), width=2.5)
    return s


# ---------------------------------------------------------------- the Next button, 160 x 160
def next_button():
    s = Svg(160, 160)
    s.blob(80, 80, 72, 72, LEAF)
    s.path("M 46 80 H 102 M 82 56 L 108 80 L 82 104", "none", outline(LEAF), 26)
    s.path("M 46 80 H 102 M 82 56 L 108 80 L 82 104", "none", "#FFFFFF", 18)
    return s


SPRITES = {
    "Shared/FarmDay": backdrop,
    "Shared/Fader": fader,
    "Shared/CurtainLeft": lambda: curtain(False),
    "Shared/CurtainRight": lambda: curtain(True),
    "Shared/DoorClosed": door_closed,
    "Shared/DoorOpen": door_open,
    "Shared/NextButton": next_button,
    "LoadingScene/BarFrame": bar_frame,
    "LoadingScene/BarFill": bar_fill,
    "LoadingScene/Chick": chick,
}
