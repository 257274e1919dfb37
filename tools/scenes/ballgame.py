"""The gaming room's ball game, "GamingRoomMiniGame": a little gym with the ball on its stand at
the left and a hoop on the right wall. Pull back anywhere and let go: the ball flies the other
way along its dots. Through the hoop is a point (a score ball pops onto the scoreboard); once
the ball lands the scene loads again with a fresh ball, five points win.

The ball always comes down on the floor: walls and a ceiling keep it in the view, nothing it
can rest on stands above the floor (the stand is only a picture, the rim's ends are round and
the net is open at the bottom), so every throw brings the next one."""

import importlib.util
import sys
from pathlib import Path

from builder import obj, r
from minigame import frame, next_button, title


def _art():
    """The game's drawings (tools/art/ballgame.py), which hold the places the scene relies on; the
    module has this one's name, so it is loaded from its file."""
    folder = Path(__file__).resolve().parents[1] / "art"
    # Only while it loads: the art folder holds modules with the names of other layouts too.
    sys.path.append(str(folder))
    try:
        spec = importlib.util.spec_from_file_location("ballgame_art", folder / "ballgame.py")
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
    finally:
        sys.path.remove(str(folder))
    return module


art = _art()

NAME = "GamingRoomMiniGame"
S = "GamingRoomMiniGame/"

BALL_AT = (-3.2, -0.92)
BALL_RADIUS = 0.35
DOTS = 24
# Draw orders, back to front: the stand and the back of the rim, the dots, the ball, the net.
STAND, RIM_BACK, DOT, BALL, NET = 2, 3, 4, 5, 6


def solid(name, centre, size):
    return obj(name, centre, [{"type": "BoxCollider2D", "size": [r(size[0]), r(size[1])]}])


def walls():
    """The floor the ball lands on, and the walls and ceiling that keep it in the view."""
    floor_top, wall_x = art.FLOOR_Y, art.WALL_X
    return [
        solid("Floor", (0, floor_top - 0.5), (14, 1.0)),
        solid("LeftWall", (-5.81, 0.5), (1.0, 8)),
        solid("RightWall", (wall_x + 0.5, 0.5), (1.0, 8)),
        solid("Ceiling", (0, 3.5), (14, 1.0)),
    ]


def hoop():
    """The rim's near end (round, so a ball never rests on it), the net's sides (open below, wide
    enough for the ball) and the scoring area just under the rim."""
    (cx, cy), half, depth, bottom = art.RIM, art.RIM_HALF, art.NET_DEPTH, art.NET_BOTTOM_HALF
    side = lambda sign: [[r(sign * half), 0], [r(sign * (half - 0.05)), 0], [r(sign * (bottom - 0.05)), r(-depth)],
                         [r(sign * bottom), r(-depth)]]
    return obj("Hoop", (cx, cy), children=[
        obj("RimBack", (0, 0), [{"type": "SpriteRenderer", "sprite": S + "RimBack", "sortingOrder": RIM_BACK}]),
        obj("NetFront", (0, r(-(depth + 0.3) / 2 + 0.2)),
            [{"type": "SpriteRenderer", "sprite": S + "NetFront", "sortingOrder": NET}]),
        obj("RimFront", (r(-half + 0.03), 0), [{"type": "CircleCollider2D", "radius": 0.07}]),
        obj("NetLeft", (0, 0), [{"type": "PolygonCollider2D", "points": side(-1)}]),
        obj("NetRight", (0, 0), [{"type": "PolygonCollider2D", "points": side(1)}]),
        obj("NetScorePoint", (0, -0.35), [
            {"type": "BoxCollider2D", "size": [0.6, 0.2], "isTrigger": True},
            {"type": "BallCollision"}]),
    ])


def dots():
    """The flight's dots, smaller and fainter the further along they are."""
    out = []
    for i in range(DOTS):
        t = i / (DOTS - 1)
        size = r(0.9 - 0.45 * t)
        out.append(obj(f"Dot{i + 1}", scale=[size, size, 1], components=[
            {"type": "SpriteRenderer", "sprite": S + "Dot", "sortingOrder": DOT, "color": [1, 1, 1, r(1 - 0.6 * t)],
             "enabled": False}]))
    return obj("dots", children=out)


def ball():
    return obj("Ball", BALL_AT, [
        {"type": "SpriteRenderer", "sprite": S + "Ball", "sortingOrder": BALL},
        {"type": "CircleCollider2D", "radius": BALL_RADIUS},
        {"type": "Rigidbody2D", "mass": 1, "gravityScale": 1, "angularDrag": 0.4},
        {"type": "BallController"},
        {"type": "AudioSource", "clip": S + "Throw", "playOnAwake": False, "volume": 0.7},
    ])


def scoreboard():
    out = []
    for k, (x, y) in enumerate(art.SLOTS, start=1):
        out.append(obj(f"ScoreSlot{k}", (x, y), [{"type": "SpriteRenderer", "sprite": S + "ScoreSlot",
                                                  "sortingOrder": 2}]))
        # Hidden until the k-th point: the score display sizes it up to 1.
        out.append(obj(f"ScoreBall{k}", (x, y), [{"type": "SpriteRenderer", "sprite": S + "ScoreBall",
                                                  "sortingOrder": 3}], scale=[0, 0, 1]))
    return out


def objects():
    return frame(S + "Music") + [
        obj("Background", components=[{"type": "SpriteRenderer", "sprite": S + "Background", "sortingOrder": 0}]),
        obj("GamingRoomMiniGame", components=[{"type": "GamingRoomMiniGame", "Next": "Canvas/Next", "Ball": "Ball"}]),
        obj("Stand", (BALL_AT[0], art.FLOOR_Y), [{"type": "SpriteRenderer", "sprite": S + "Stand",
                                                 "sortingOrder": STAND}]),
        *walls(),
        hoop(),
        *scoreboard(),
        dots(),
        ball(),
        obj("Ground", (0, art.FLOOR_Y - 0.1), [
            {"type": "BoxCollider2D", "size": [14, 0.3], "isTrigger": True},
            {"type": "BallCollision"}]),
        title(S + "Title"),
        {"template": "MiniGame/Celebration"},
        obj("Canvas", components=[{"type": "Canvas", "sortingOrder": 10}],
            children=[next_button("GamingRoomMiniGame", "NextScene")]),
    ]
