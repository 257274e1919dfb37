"""The farm's animals, shared by the farm scenes (assets/sprites/Farm/).

All face left, drawn round and soft: big heads, dot eyes with a glint, a touch of blush."""

from svgkit import (BARK, BERRY, SEA, BUTTER, CREAM, GRASS, INK, LEAF, SKY, STONE, TANGERINE, TOMATO, WHITE, WOOD,
                    Svg, ellipse_path, highlight, mix, outline, rounded_rect, shadow, smooth)

FEET = (0.5, 0.04)


def eye(s, x, y, r=5):
    s.circle(x, y, r, INK)
    s.circle(x - r * 0.35, y - r * 0.35, r * 0.38, WHITE)


def blush(s, x, y, rx=7, ry=4.5):
    s.ellipse(x, y, rx, ry, BERRY, opacity=0.32)


def legs(s, xs, top, bottom, colour, width=9):
    for x in xs:
        s.stick(f"M {x} {top} L {x} {bottom}", colour, width)


# --- birds of the yard ------------------------------------------------------------------------

def hen():
    s = Svg(130, 124, pivot=FEET)
    legs(s, (58, 76), 98, 116, TANGERINE, 5)
    s.line("M 50 117 H 64 M 70 117 H 84", outline(TANGERINE), 4)
    # Tail feathers, behind the body.
    s.shape(smooth([(92, 58), (104, 20), (118, 14), (124, 34), (118, 64)]), CREAM, (100, 24))
    s.shape(smooth([(94, 62), (112, 36), (124, 40), (122, 62), (110, 76)]), "#F5E6D4", (108, 44))
    body = smooth([(34, 26), (54, 30), (60, 52), (100, 50), (118, 66), (110, 98), (70, 108), (34, 100), (18, 76), (16, 46)])
    s.shape(body, CREAM, (30, 40), hl=smooth([(26, 50), (34, 34), (44, 36), (32, 58)]),
            line_colour=outline("#F2D7B0"))
    # Wing.
    s.shape(smooth([(56, 66), (86, 58), (102, 70), (92, 90), (64, 90)]), "#F7E2C4", (62, 64),
            line_colour=outline("#F2D7B0"))
    s.line("M 70 76 Q 80 74 90 78 M 68 84 Q 78 82 88 86", outline("#F2D7B0"), 2.5)
    # Comb, beak, wattle.
    s.shape(smooth([(24, 22), (26, 8), (34, 14), (38, 4), (46, 14), (50, 10), (52, 26), (38, 28)]), TOMATO, (30, 10))
    s.shape("M 16 40 Q 2 44 4 48 Q 6 52 18 50 Z", BUTTER, (8, 42), line_colour=outline(TANGERINE))
    s.shape(smooth([(16, 52), (22, 52), (22, 64), (16, 68), (12, 60)]), TOMATO, (14, 54))
    eye(s, 28, 38, 4.5)
    blush(s, 36, 50, 6, 4)
    return s


def chick():
    s = Svg(80, 78, pivot=FEET)
    legs(s, (34, 46), 62, 72, TANGERINE, 3)
    s.shape(smooth([(30, 14), (50, 10), (64, 26), (72, 44), (64, 64), (40, 68), (18, 62), (12, 42), (18, 24)]), BUTTER,
            (22, 22), hl=smooth([(20, 36), (26, 22), (36, 18), (26, 40)]))
    s.shape(smooth([(40, 38), (60, 34), (66, 46), (56, 56), (42, 52)]), mix(BUTTER, TANGERINE, 0.25), (44, 38))
    s.shape("M 14 32 Q 2 34 3 37 Q 4 41 15 40 Z", TANGERINE, (6, 33))
    s.line("M 32 12 Q 30 4 36 2 M 34 12 Q 38 6 42 8", outline(BUTTER), 3)
    eye(s, 24, 28, 4)
    blush(s, 30, 40, 5, 3.5)
    return s


def rooster():
    s = Svg(150, 160, pivot=FEET)
    legs(s, (66, 86), 126, 150, TANGERINE, 6)
    s.line("M 56 151 H 72 M 80 151 H 96", outline(TANGERINE), 4)
    # Big sickle tail in green and blue.
    s.shape(smooth([(100, 72), (110, 20), (134, 8), (146, 30), (140, 78), (118, 96)]), GRASS, (112, 20))
    s.shape(smooth([(104, 80), (120, 44), (138, 50), (134, 84), (116, 100)]), "#3A9AD9", (118, 50))
    s.shape(smooth([(104, 88), (126, 70), (140, 84), (126, 104)]), TANGERINE, (112, 76))
    body = smooth([(36, 40), (60, 42), (70, 70), (108, 70), (124, 90), (116, 124), (76, 136), (40, 126), (22, 98), (20, 60)])
    s.shape(body, "#E5553F", (34, 52), hl=smooth([(30, 66), (36, 50), (48, 50), (36, 76)]))
    # Golden neck feathers and a brown wing.
    s.shape(smooth([(24, 56), (40, 42), (62, 50), (66, 80), (46, 92), (28, 84)]), "#FFB84D", (30, 50))
    s.shape(smooth([(62, 90), (96, 80), (114, 94), (102, 116), (70, 114)]), BARK, (70, 86))
    s.line("M 76 100 Q 88 96 100 100 M 74 108 Q 86 106 96 110", outline(BARK), 2.5)
    s.shape(smooth([(26, 40), (26, 20), (36, 26), (40, 10), (50, 24), (58, 16), (60, 38), (40, 42)]), TOMATO, (32, 16))
    s.shape("M 20 56 Q 4 60 5 64 Q 7 68 22 66 Z", BUTTER, (10, 58), line_colour=outline(TANGERINE))
    s.shape(smooth([(20, 68), (28, 68), (28, 84), (20, 90), (14, 80)]), TOMATO, (18, 70))
    eye(s, 32, 54, 5)
    return s


def duckling():
    s = Svg(86, 76, pivot=FEET)
    s.shape(smooth([(34, 28), (54, 30), (78, 34), (82, 54), (64, 70), (34, 70), (18, 56), (22, 38)]), "#FFE27A",
            (28, 36), hl=smooth([(26, 50), (32, 38), (42, 36), (32, 54)]))
    s.shape(smooth([(18, 8), (36, 6), (44, 20), (40, 36), (22, 40), (10, 28)]), "#FFE27A", (16, 12),
            hl=smooth([(14, 22), (18, 12), (26, 10), (18, 26)]))
    s.shape(smooth([(12, 24), (-2, 24), (0, 32), (14, 32)]), TANGERINE, (2, 25))
    s.shape(smooth([(50, 44), (70, 42), (74, 54), (60, 60), (48, 54)]), "#FFD24A", (52, 44))
    eye(s, 24, 20, 3.8)
    blush(s, 30, 30, 5, 3)
    return s


# --- big animals --------------------------------------------------------------------------------

def cow():
    s = Svg(300, 230, pivot=FEET)
    white, spot, pink = "#FFFFFF", "#5A4A55", "#F7B6C2"
    legs(s, (78, 104, 208, 234), 160, 212, "#F4EEF0", 20)
    for x in (78, 104, 208, 234):
        s.path(rounded_rect(x - 13, 204, 26, 18, 7), "#6B5560")
    # Tail.
    s.stick("M 262 96 Q 286 120 278 160", "#F4EEF0", 6)
    s.shape(smooth([(270, 152), (288, 156), (286, 180), (272, 176)]), spot, (274, 156))
    body = smooth([(70, 74), (160, 64), (256, 78), (272, 130), (252, 180), (160, 186), (70, 178), (52, 128)])
    s.shape(body, white, (70, 80), shrink=0.96, line_colour="#C9BAC4",
            hl=smooth([(80, 92), (130, 78), (170, 80), (110, 96)]),
            details=lambda s: [
                s.path(smooth([(130, 74), (176, 70), (186, 102), (160, 124), (128, 110)]), spot),
                s.path(smooth([(210, 100), (250, 96), (258, 138), (228, 150), (206, 130)]), spot),
                s.path(smooth([(86, 140), (118, 134), (122, 166), (94, 172)]), spot),
            ])
    s.shape(smooth([(150, 170), (196, 168), (200, 188), (174, 196), (150, 190)]), pink, (156, 172))
    # Head with horns, ears, muzzle.
    s.shape(smooth([(30, 30), (44, 14), (50, 30)]), CREAM, (36, 18), line_colour=outline("#E8D5B0"))
    s.shape(smooth([(92, 30), (84, 12), (72, 28)]), CREAM, (80, 16), line_colour=outline("#E8D5B0"))
    s.shape(smooth([(6, 44), (28, 40), (30, 58), (10, 62)]), white, (10, 44), line_colour="#C9BAC4")
    s.shape(smooth([(90, 44), (116, 40), (112, 60), (92, 62)]), white, (94, 44), line_colour="#C9BAC4")
    head = smooth([(30, 30), (90, 28), (100, 80), (92, 130), (28, 130), (20, 80)])
    s.shape(head, white, (34, 36), shrink=0.95, line_colour="#C9BAC4",
            details=lambda s: s.path(smooth([(60, 30), (90, 30), (92, 62), (70, 64)]), spot))
    s.shape(smooth([(20, 104), (60, 96), (100, 104), (98, 138), (60, 146), (22, 138)]), pink, (30, 102))
    s.ellipse(44, 120, 6, 8, "#D98C9E")
    s.ellipse(76, 120, 6, 8, "#D98C9E")
    eye(s, 42, 74, 7)
    eye(s, 80, 74, 7)
    blush(s, 30, 94, 8, 5)
    blush(s, 92, 94, 8, 5)
    return s


def calf():
    s = Svg(170, 140, pivot=FEET)
    tan, spot = "#E8B98A", "#B07A4F"
    legs(s, (52, 68, 118, 134), 96, 128, tan, 11)
    for x in (52, 68, 118, 134):
        s.path(rounded_rect(x - 8, 124, 16, 11, 5), "#6B4A36")
    s.stick("M 150 64 Q 164 80 158 100", tan, 4)
    s.shape(smooth([(56, 48), (110, 42), (154, 56), (158, 90), (134, 110), (62, 110), (44, 80)]), tan, (56, 52),
            hl=smooth([(64, 58), (96, 48), (116, 50), (84, 62)]),
            details=lambda s: s.path(smooth([(108, 50), (140, 54), (144, 80), (118, 86)]), spot))
    s.shape(smooth([(4, 30), (22, 26), (22, 40), (6, 42)]), tan, (8, 30))
    s.shape(smooth([(60, 30), (78, 26), (76, 40), (60, 42)]), tan, (62, 30))
    s.shape(smooth([(22, 18), (58, 16), (66, 50), (58, 84), (20, 84), (14, 50)]), tan, (24, 22),
            hl=smooth([(22, 34), (30, 22), (42, 20), (28, 40)]))
    s.shape(smooth([(14, 64), (40, 58), (66, 64), (64, 88), (40, 94), (16, 88)]), "#F7C9B6", (22, 62))
    s.ellipse(30, 76, 4, 5, "#D9957E")
    s.ellipse(50, 76, 4, 5, "#D9957E")
    eye(s, 28, 46, 5)
    eye(s, 54, 46, 5)
    blush(s, 20, 60, 5, 3.5)
    blush(s, 62, 60, 5, 3.5)
    return s


def horse():
    s = Svg(300, 280, pivot=FEET)
    coat, mane = "#C98B55", "#6B4A36"
    legs(s, (100, 128, 216, 242), 200, 258, coat, 24)
    for x in (100, 128, 216, 242):
        s.path(rounded_rect(x - 15, 250, 30, 18, 6), "#4A3B4F")
    s.shape(smooth([(256, 120), (290, 140), (296, 200), (276, 216), (262, 160)]), mane, (264, 130))
    body = smooth([(96, 124), (180, 112), (262, 124), (274, 184), (246, 228), (110, 230), (84, 184)])
    s.shape(body, coat, (98, 112), shrink=0.96, hl=smooth([(110, 124), (160, 110), (200, 112), (140, 128)]))
    # Neck and head.
    neck = smooth([(70, 60), (110, 40), (136, 80), (140, 150), (100, 170), (80, 120)])
    s.shape(neck, coat, (84, 56), shrink=0.95)
    head = smooth([(40, 30), (90, 24), (110, 60), (70, 96), (36, 130), (8, 118), (12, 80)])
    s.shape(head, coat, (30, 36), shrink=0.95, hl=smooth([(30, 52), (46, 34), (62, 32), (40, 58)]),
            details=lambda s: s.path(smooth([(44, 40), (56, 36), (44, 100), (34, 96)]), "#F4E3D0"))
    s.shape(smooth([(6, 100), (40, 96), (48, 118), (32, 136), (8, 130)]), "#E8B98A", (12, 100))
    s.ellipse(18, 116, 3.5, 5, "#8A5A3B")
    s.shape(smooth([(70, 10), (84, 0), (86, 26)]), coat, (76, 6))
    s.shape(smooth([(90, 14), (104, 6), (102, 32)]), coat, (94, 10))
    s.shape(smooth([(80, 18), (132, 34), (156, 90), (144, 150), (128, 120), (110, 60)]), mane, (96, 24))
    eye(s, 56, 58, 7)
    blush(s, 44, 86, 8, 5)
    return s


def foal():
    s = Svg(170, 160, pivot=FEET)
    coat, mane = "#F2D2A9", "#C98B55"
    legs(s, (58, 72, 116, 130), 104, 146, coat, 10)
    for x in (58, 72, 116, 130):
        s.path(rounded_rect(x - 7, 142, 14, 10, 4), "#8A5A3B")
    s.shape(smooth([(138, 70), (160, 80), (162, 112), (148, 118)]), mane, (144, 76))
    s.shape(smooth([(56, 68), (110, 62), (150, 72), (152, 104), (130, 124), (62, 124), (46, 96)]), coat, (58, 70),
            hl=smooth([(64, 76), (92, 66), (112, 68), (82, 80)]))
    s.shape(smooth([(40, 40), (62, 26), (78, 54), (80, 96), (56, 106), (46, 76)]), coat, (48, 36))
    s.shape(smooth([(20, 24), (54, 18), (66, 40), (44, 62), (20, 82), (4, 74), (6, 48)]), coat, (16, 28),
            hl=smooth([(16, 40), (26, 26), (38, 24), (24, 46)]))
    s.shape(smooth([(4, 64), (26, 60), (30, 76), (18, 86), (4, 82)]), "#F7C9B6", (8, 64))
    s.shape(smooth([(40, 8), (50, 0), (52, 20)]), coat, (44, 4))
    s.shape(smooth([(46, 14), (80, 26), (94, 62), (84, 92), (72, 70), (62, 34)]), mane, (56, 18))
    eye(s, 30, 40, 5.5)
    blush(s, 22, 56, 6, 4)
    return s


# --- small animals to carry ------------------------------------------------------------------

def bunny():
    s = Svg(96, 116, pivot=FEET)
    grey = "#EDE4EE"
    s.shape(smooth([(26, 44), (22, 8), (34, 2), (40, 42)]), grey, (26, 10), line_colour="#BFAFC4",
            details=lambda s: s.path(smooth([(28, 38), (28, 12), (33, 10), (35, 38)]), "#F7B6C2"))
    s.shape(smooth([(44, 42), (50, 6), (62, 6), (56, 46)]), grey, (48, 10), line_colour="#BFAFC4",
            details=lambda s: s.path(smooth([(48, 40), (52, 14), (57, 14), (54, 42)]), "#F7B6C2"))
    s.shape(smooth([(40, 66), (76, 62), (92, 86), (82, 110), (40, 112), (24, 92)]), grey, (40, 68),
            line_colour="#BFAFC4", hl=smooth([(38, 78), (50, 68), (62, 68), (44, 84)]))
    s.circle(88, 96, 9, WHITE, stroke="#BFAFC4")
    s.shape(smooth([(20, 40), (56, 36), (66, 60), (54, 82), (22, 82), (10, 60)]), grey, (20, 44),
            line_colour="#BFAFC4", hl=smooth([(18, 56), (24, 44), (36, 42), (22, 60)]))
    s.ellipse(32, 106, 12, 6, WHITE, stroke="#BFAFC4", width=2.5)
    s.ellipse(60, 108, 12, 6, WHITE, stroke="#BFAFC4", width=2.5)
    eye(s, 28, 58, 4.5)
    eye(s, 48, 58, 4.5)
    s.path("M 36 66 Q 38 70 40 66 Z", "#F28CA5")
    blush(s, 22, 68, 5, 3.5)
    blush(s, 54, 68, 5, 3.5)
    return s


def puppy():
    s = Svg(120, 110, pivot=FEET)
    coat, ear = "#F2C48D", "#B07A4F"
    legs(s, (44, 58, 90, 102), 78, 100, coat, 10)
    s.stick("M 106 58 Q 122 40 116 30", coat, 6)
    s.shape(smooth([(40, 54), (86, 48), (110, 62), (106, 88), (44, 92), (32, 72)]), coat, (42, 54),
            hl=smooth([(46, 60), (66, 52), (84, 54), (58, 64)]))
    s.shape(smooth([(14, 18), (50, 14), (62, 44), (50, 70), (16, 70), (4, 44)]), coat, (14, 22),
            hl=smooth([(12, 34), (18, 22), (30, 18), (18, 38)]))
    s.shape(smooth([(6, 22), (18, 14), (16, 50), (4, 50)]), ear, (8, 20))
    s.shape(smooth([(48, 16), (62, 20), (66, 52), (54, 48)]), ear, (52, 20))
    s.ellipse(30, 56, 14, 10, CREAM)
    s.ellipse(28, 50, 5, 4, INK)
    s.path("M 22 60 Q 28 66 34 60", "none", INK, 2.5)
    eye(s, 20, 38, 4.5)
    eye(s, 42, 38, 4.5)
    s.path(rounded_rect(40, 64, 24, 7, 3), TOMATO)
    s.circle(52, 74, 4, BUTTER, stroke=outline(BUTTER), width=2)
    return s


def kitten():
    s = Svg(104, 100, pivot=FEET)
    coat = "#FFB56B"
    s.stick("M 86 76 Q 104 60 96 40", coat, 7)
    s.shape(smooth([(36, 54), (72, 50), (92, 70), (84, 94), (36, 96), (24, 78)]), coat, (36, 54),
            hl=smooth([(40, 60), (56, 52), (70, 54), (50, 64)]),
            details=lambda s: s.line("M 62 56 Q 66 66 62 74 M 74 58 Q 78 68 74 76", outline(coat), 3))
    s.shape(smooth([(12, 16), (22, 2), (30, 18), (48, 18), (56, 2), (64, 18), (66, 50), (40, 66), (10, 52)]), coat,
            (16, 14), hl=smooth([(14, 30), (20, 20), (30, 22), (18, 36)]))
    s.path("M 18 14 L 22 8 L 27 16 Z", "#F7B6C2")
    s.path("M 51 16 L 56 8 L 60 14 Z", "#F7B6C2")
    s.ellipse(38, 90, 10, 5, CREAM, stroke=outline(coat), width=2.5)
    s.ellipse(56, 92, 10, 5, CREAM, stroke=outline(coat), width=2.5)
    eye(s, 28, 36, 4.5)
    eye(s, 50, 36, 4.5)
    s.path("M 36 44 L 42 44 L 39 48 Z", "#F28CA5")
    s.line("M 34 50 Q 39 54 44 50 M 8 42 L 22 44 M 8 48 L 22 48 M 70 42 L 56 44 M 70 48 L 56 48", outline(coat), 1.8)
    blush(s, 22, 46, 4.5, 3)
    blush(s, 56, 46, 4.5, 3)
    return s


def piglet():
    s = Svg(120, 96, pivot=FEET)
    pink = "#F7B6C2"
    legs(s, (40, 54, 84, 98), 70, 88, pink, 9)
    s.line("M 104 46 Q 116 40 112 52 Q 108 60 116 58", outline(pink), 3)
    s.shape(smooth([(30, 36), (70, 30), (106, 40), (110, 66), (92, 82), (36, 82), (20, 60)]), pink, (32, 36),
            line_colour=outline(pink), hl=smooth([(34, 44), (56, 34), (74, 36), (46, 48)]))
    s.shape(smooth([(16, 16), (24, 4), (32, 18)]), pink, (20, 8))
    s.shape(smooth([(44, 18), (54, 6), (58, 22)]), pink, (48, 10))
    s.shape(smooth([(14, 18), (50, 16), (60, 44), (46, 68), (14, 66), (4, 42)]), pink, (16, 22),
            hl=smooth([(12, 34), (18, 22), (28, 20), (16, 38)]))
    s.ellipse(20, 50, 12, 9, "#F28CA5", stroke=outline(pink), width=2.5)
    s.ellipse(16, 50, 2.5, 3.5, "#C76A80")
    s.ellipse(24, 50, 2.5, 3.5, "#C76A80")
    eye(s, 22, 34, 4)
    eye(s, 42, 34, 4)
    blush(s, 40, 52, 5, 3.5)
    return s


# --- pond and sky ------------------------------------------------------------------------------

FROG = "#7BC96F"


def frog_sitting(s, flip=False):
    s.shape(smooth([(10, 60), (18, 40), (60, 36), (80, 58), (70, 74), (20, 76)]), FROG, (18, 44),
            hl=smooth([(20, 50), (34, 42), (50, 42), (30, 54)]))
    s.shape(smooth([(4, 70), (22, 60), (32, 74), (10, 80)]), FROG, (8, 66))
    s.shape(smooth([(56, 74), (76, 62), (84, 78), (64, 82)]), FROG, (62, 68))
    s.circle(28, 34, 12, FROG, stroke=outline(FROG))
    s.circle(56, 34, 12, FROG, stroke=outline(FROG))
    s.circle(28, 33, 7, WHITE)
    s.circle(56, 33, 7, WHITE)
    eye(s, 29, 34, 4)
    eye(s, 55, 34, 4)
    s.path("M 32 56 Q 42 64 52 56", "none", outline(FROG), 3)
    blush(s, 22, 54, 5, 3)
    blush(s, 62, 54, 5, 3)
    s.ellipse(42, 66, 16, 6, "#C7EBB9")


def frog():
    s = Svg(88, 86, pivot=FEET)
    frog_sitting(s)
    return s


def frog_leap():
    s = Svg(110, 86, pivot=FEET)
    s.shape(smooth([(14, 40), (40, 22), (80, 30), (96, 50), (70, 60), (24, 58)]), FROG, (20, 30),
            hl=smooth([(24, 36), (40, 28), (56, 28), (34, 42)]))
    s.stick("M 78 52 Q 96 66 106 78", FROG, 8)
    s.stick("M 70 56 Q 84 72 92 82", FROG, 8)
    s.stick("M 22 50 Q 10 60 4 66", FROG, 7)
    s.circle(26, 26, 11, FROG, stroke=outline(FROG))
    s.circle(26, 25, 6.5, WHITE)
    eye(s, 24, 26, 3.8)
    s.path("M 14 44 Q 22 50 32 46", "none", outline(FROG), 3)
    blush(s, 36, 42, 5, 3)
    return s


def bird(wings_up):
    s = Svg(64, 48)
    body = SEA
    s.shape(smooth([(10, 26), (28, 16), (52, 22), (60, 30), (40, 40), (16, 38)]), body, (16, 20),
            hl=smooth([(16, 26), (26, 20), (38, 20), (24, 28)]))
    s.path("M 10 26 L 0 28 L 10 32 Z", BUTTER)
    if wings_up:
        s.shape(smooth([(26, 22), (34, 0), (48, 4), (42, 24)]), SKY, (30, 6))
    else:
        s.shape(smooth([(26, 28), (40, 46), (52, 42), (44, 26)]), SKY, (32, 30))
    eye(s, 18, 24, 3)
    return s


SPRITES = {
    "Farm/Hen": hen,
    "Farm/Chick": chick,
    "Farm/Rooster": rooster,
    "Farm/Duckling": duckling,
    "Farm/Cow": cow,
    "Farm/Calf": calf,
    "Farm/Horse": horse,
    "Farm/Foal": foal,
    "Farm/Bunny": bunny,
    "Farm/Puppy": puppy,
    "Farm/Kitten": kitten,
    "Farm/Piglet": piglet,
    "Farm/Frog": frog,
    "Farm/FrogLeap": frog_leap,
    "Farm/BirdUp": lambda: bird(True),
    "Farm/BirdDown": lambda: bird(False),
}
