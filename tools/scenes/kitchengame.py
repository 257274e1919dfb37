"""The kitchen's walking game, "KitchenMiniGame": the kitchen garden from above, a child at the
back door and a sandy path between hedges to a picnic blanket with a pie ("FinalPoint"). After
the title, four direction buttons (left and right at the bottom left, up and down at the bottom
right) walk the child while they are held; at the blanket the celebration plays, the buttons go
and Next leads to the room selection. Also writes the walker's two clips."""

import importlib.util
import json

from builder import REPO, obj, r
from minigame import frame, next_button, title

NAME = "KitchenMiniGame"
S = "KitchenMiniGame/"


def _layout():
    # The path is shared with the art script; its module has no imports of the drawing kit.
    spec = importlib.util.spec_from_file_location("walk_path", REPO / "tools" / "art" / "walk_path.py")
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


PATH = _layout()

# Draw order, back to front: the garden, the blanket and its pie, the sunflowers, the walker.
PICNIC_ORDER, PIE_ORDER, FLOWER_ORDER = 2, 3, 5
SHADOW_ORDER, FOOT_ORDER, HAND_ORDER, BODY_ORDER, HEAD_ORDER = 18, 20, 21, 22, 23
# The walker is drawn small and shown larger, 0.76 across: room to turn in a corridor 1.3 wide.
WALKER_SCALE = 1.35
WALKER_RADIUS = 0.28
# Where the feet and hands sit at rest, facing right: feet under the body, hands at its sides.
FEET_Y, HANDS_Y = 0.12, 0.3


def hedges():
    boxes = PATH.hedge_boxes()
    return obj("Hedges", children=[
        obj(f"Hedge{k + 1}", (r((x0 + x1) / 2), r((y0 + y1) / 2)),
            [{"type": "BoxCollider2D", "size": [r(x1 - x0), r(y1 - y0)]}])
        for k, (x0, y0, x1, y1) in enumerate(boxes)])


def sunflower(k, at):
    # A touch makes it nod (a sway that springs back upright), so no touch goes unanswered.
    return obj(f"Sunflower{k + 1}", at, [
        {"type": "SpriteRenderer", "sprite": S + "Sunflower", "sortingOrder": FLOWER_ORDER},
        {"type": "CircleCollider2D", "radius": 0.42},
        {"type": "TyreAnim"}])


def goal():
    return obj("FinalPoint", PATH.GOAL, [
        {"type": "SpriteRenderer", "sprite": S + "Picnic", "sortingOrder": PICNIC_ORDER},
        {"type": "BoxCollider2D", "size": [1.0, 0.9], "isTrigger": True},
        {"type": "CollisionScript"}],
        children=[obj("Pie", (0, 0), [{"type": "SpriteRenderer", "sprite": S + "Pie", "sortingOrder": PIE_ORDER},
                                     {"type": "ScaleBtnEffect"}])])


def part(name, sprite, at, order):
    return obj(name, at, [{"type": "SpriteRenderer", "sprite": S + sprite, "sortingOrder": order}])


def walker():
    """The child ("Stand"): a round body that the physics slides along the hedges, turning to face
    where it walks; its feet and hands swing while it walks and every step patters."""
    return obj("Stand", PATH.START, scale=[WALKER_SCALE, WALKER_SCALE, 1], components=[
        {"type": "Rigidbody2D", "bodyType": 0, "gravityScale": 0, "freezeRotation": True},
        {"type": "CircleCollider2D", "radius": WALKER_RADIUS},
        {"type": "Animator", "clips": [S + "WalkStop", S + "WalkAnim"]},
        {"type": "AudioSource", "clip": S + "Step", "playOnAwake": False, "volume": 0.6},
        {"type": "CharecterController"}],
        children=[part("Shadow", "WalkerShadow", (0.02, -0.04), SHADOW_ORDER),
                  part("FootLeft", "WalkerFoot", (0.02, FEET_Y), FOOT_ORDER),
                  part("FootRight", "WalkerFoot", (0.02, -FEET_Y), FOOT_ORDER),
                  part("HandLeft", "WalkerHand", (0, HANDS_Y), HAND_ORDER),
                  part("HandRight", "WalkerHand", (0, -HANDS_Y), HAND_ORDER),
                  part("Body", "WalkerBody", (0, 0), BODY_ORDER),
                  part("Head", "WalkerHead", (0.04, 0), HEAD_ORDER)])


def clips():
    """WalkAnim: half a second a stride, the feet swinging forward in turn, each hand with the
    other foot, the shoulders turning a little, a step sounded at each foot fall. WalkStop: feet
    together, hands at the sides."""
    stride, swing, arm, turn = 0.5, 0.13, 0.1, 5

    def keys(values):
        return [{"time": r(stride * k / (len(values) - 1)), "value": v} for k, v in enumerate(values)]

    walk = {"name": "WalkAnim", "loop": True, "length": stride, "curves": [
        {"path": "FootLeft", "property": "position", "keys": keys([[-swing, FEET_Y, 0], [swing, FEET_Y, 0],
                                                                   [-swing, FEET_Y, 0]])},
        {"path": "FootRight", "property": "position", "keys": keys([[swing, -FEET_Y, 0], [-swing, -FEET_Y, 0],
                                                                    [swing, -FEET_Y, 0]])},
        {"path": "HandLeft", "property": "position", "keys": keys([[arm, HANDS_Y, 0], [-arm, HANDS_Y, 0],
                                                                   [arm, HANDS_Y, 0]])},
        {"path": "HandRight", "property": "position", "keys": keys([[-arm, -HANDS_Y, 0], [arm, -HANDS_Y, 0],
                                                                    [-arm, -HANDS_Y, 0]])},
        {"path": "Body", "property": "rotation", "keys": keys([turn, -turn, turn])}],
        "events": [{"time": 0.0, "function": "Play"}, {"time": r(stride / 2), "function": "Play"}]}
    stop = {"name": "WalkStop", "loop": False, "length": 0.1, "curves": [
        {"path": "FootLeft", "property": "position", "keys": [{"time": 0, "value": [0.02, FEET_Y, 0]}]},
        {"path": "FootRight", "property": "position", "keys": [{"time": 0, "value": [0.02, -FEET_Y, 0]}]},
        {"path": "HandLeft", "property": "position", "keys": [{"time": 0, "value": [0, HANDS_Y, 0]}]},
        {"path": "HandRight", "property": "position", "keys": [{"time": 0, "value": [0, -HANDS_Y, 0]}]},
        {"path": "Body", "property": "rotation", "keys": [{"time": 0, "value": 0}]}]}
    return {"WalkAnim": walk, "WalkStop": stop}


def write_clips():
    folder = REPO / "assets" / "animations" / "KitchenMiniGame"
    folder.mkdir(parents=True, exist_ok=True)
    for name, clip in clips().items():
        (folder / (name + ".json")).write_text(json.dumps(clip, indent=1) + "\n")


def direction(name, anchor, position, method):
    """A direction button: pressed, it sets the walker's flag; released, it clears it."""
    return obj(name, active=False, components=[
        {"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor, "pivot": anchor,
         "anchoredPosition": position, "sizeDelta": [124, 124]},
        {"type": "Image", "sprite": S + "Arrow" + name},
        {"type": "Button", "clickTarget": "Stand", "pressMethod": method + "BtnDown",
         "releaseMethod": method + "BtnUp"}])


def objects():
    write_clips()
    left, right = [0, 0], [1, 0]
    buttons = [direction("Left", left, [24, 24], "Left"), direction("Right", left, [164, 24], "Right"),
               direction("Down", right, [-24, 24], "Down"), direction("Up", right, [-24, 164], "Up")]
    return frame(S + "Music") + [
        obj("Background", components=[{"type": "SpriteRenderer", "sprite": S + "Background", "sortingOrder": 0}]),
        obj(NAME, components=[{"type": "KitchenMiniGame", "NextBtn": "Canvas/Next",
                                "ControllerBtns": ["Canvas/Left", "Canvas/Right", "Canvas/Up", "Canvas/Down"]}]),
        hedges(),
        *[sunflower(k, at) for k, at in enumerate(PATH.SUNFLOWERS)],
        goal(),
        walker(),
        title(S + "Title", (0, r(0.3))),
        {"template": "MiniGame/Celebration"},
        obj("Canvas", components=[{"type": "Canvas", "sortingOrder": 10}],
            children=buttons + [next_button(NAME, "NextScene")]),
    ]
