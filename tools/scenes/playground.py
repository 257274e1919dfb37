"""The gaming room, "PlayGround": a playroom 24 units wide. From the left: the toy chest (a
locker over three blocks), the plane hanging at the window, the computer desk (the screen steps
through pictures, the lava lamp changes colour) and its chair, the big speaker with the disco
ball above the drum, the wall shelves of toys over the couch, the foam play mat, the two rod
toys, the boxing bag, the basket of bouncy balls (a generator) and the door. The ball game's button sits in the top
right corner of the screen."""

import sys
from pathlib import Path

from builder import (area, back_key, box, carry, depth_order, depth_scale, ground_strips, obj, r, resolve_paths,
                     saver, sprite, sprite_info)

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from fit_collider import fit  # noqa: E402

NAME = "PlayGround"
ROOT = "Playroom"
S = "PlayGround/"
HALF = 12.0
# The cast's scale in the bar: a seat's spot is scaled so a character placed on it comes out at
# the size the floor gives beside the seat.
BAR_SCALE_UP = 0.42
# Wall things draw over the wall and behind everything that stands on the floor; hanging toys
# in front of them.
WALL_ORDER, HANGING_ORDER, MAT_ORDER = 100, 300, 405


def p(name):
    return f"{ROOT}/{name}"


SHELF_HIGH, SHELF_LOW, DESK_TOP, CHEST_INSIDE = p("ShelfHigh"), p("ShelfLow"), p("Desk/DeskTop"), p("ToyChest/Inside")
SURFACES = [SHELF_HIGH, SHELF_LOW, DESK_TOP, CHEST_INSIDE]
SEATS = [p("DeskChair"), p("Couch"), p("PlayMat")]


def polygon(resource, points=10):
    return {"type": "PolygonCollider2D", "points": fit(S + resource, points)}


def thing(name, resource, position, sound, placed=None, on_floor=True, order=None, scale=None):
    """A thing to carry: its own tap and placed sound, a collider that hugs its drawing, and the
    room's surfaces to go to."""
    return carry(name, S + resource, position, SURFACES, S + sound, [S + (placed or sound)], on_floor=on_floor,
                 order=order, scale=scale, collider=polygon(resource))


def on_point(name, resource, sound, order, scale=None):
    return thing(name, resource, (0, 0), sound, on_floor=False, order=order, scale=scale)


def on_wall(name, resource, sound, order):
    """On a wall shelf: at the scale the drag gives anything above the floor."""
    s = depth_scale(1.0)
    return on_point(name, resource, sound, order, scale=[s, s, 1])


def surface(name, resource, position, points, order, contents, trigger_size, trigger_offset, sound):
    return area(name, S + resource, position, points, [S + sound], order=order, contents=contents,
                collider={"type": "BoxCollider2D", "size": list(trigger_size), "offset": list(trigger_offset),
                          "isTrigger": True})


def plain_area(name, position, points, order, contents, trigger_size, trigger_offset, sound):
    """A surface that is part of a bigger picture (the desk's top): the things on it draw at `order`."""
    comps = [{"type": "BoxCollider2D", "size": list(trigger_size), "offset": list(trigger_offset), "isTrigger": True},
             {"type": "PlacingObjectData", "isManualMode": True, "sortingOrderOfPlacingObject": order,
              "arrayOfPoints": [f"{{path}}/Point{i + 1}" for i in range(len(points))],
              "arrayOfObjectPlacedSounds": [S + sound]}]
    kids = [obj(f"Point{i + 1}", pt, children=[contents[i]] if i in contents else []) for i, pt in enumerate(points)]
    return obj(name, position, comps, kids)


def seat(name, resource, position, spot, clip, trigger_size, trigger_offset, order=None, scale=None, size=1.0):
    """A place for the cast: its picture (`size` times the depth scale: furniture is drawn at the
    cast's size), the area a character is dropped on, and the spot it takes (scaled so the
    character comes out at the size of the floor beside it)."""
    y = position[1]
    own = r((scale if scale is not None else depth_scale(y)) * size)
    spot_scale = r(depth_scale(y) / BAR_SCALE_UP / own)
    comps = [{"type": "BoxCollider2D", "size": list(trigger_size), "offset": list(trigger_offset), "isTrigger": True},
             {"type": "PlacingObjectData", "arrayOfPoints": [f"{p(name)}/Spot"], "objectForReference_SP": p(name),
              "clipToPlay": f"Characters/Mum/{clip}", "arrayOfObjectPlacedSounds": ["Characters/Plop"]}]
    if resource:
        comps.insert(0, sprite(S + resource, order if order is not None else depth_order(y)))
    o = obj(name, position, comps, [obj("Spot", spot, scale=spot_scale)])
    o["scale"] = [own, own, 1]
    return o


def sound_of(name, clip, volume=0.8):
    return obj(name, components=[{"type": "AudioSource", "clip": S + clip, "playOnAwake": False, "volume": volume}])


# --- furniture and toys -----------------------------------------------------------------------

def toy_chest():
    y = -1.55
    order = depth_order(y)
    inside = p("ToyChest/Inside")
    blocks = [("Block1", "BlockStar"), ("Block2", "BlockHeart"), ("Block3", "BlockCircle")]
    contents = [thing(n, res, (0, 0), "BlockTok", on_floor=False, order=order + 1) for n, res in blocks]
    points = [(-0.6, 0.0), (0.0, 0.0), (0.6, 0.0)]
    inside_area = obj("Inside", (0, 0.98), [
        {"type": "BoxCollider2D", "size": [2.0, 0.6], "offset": [0, 0.2], "isTrigger": True},
        {"type": "PlacingObjectData", "isManualMode": True, "sortingOrderOfPlacingObject": order + 1,
         "arrayOfPoints": [f"{inside}/Point{i + 1}" for i in range(3)], "arrayOfObjectPlacedSounds": [S + "BlockTok"]},
    ], [obj(f"Point{i + 1}", pt, children=[contents[i]]) for i, pt in enumerate(points)])
    s = r(depth_scale(y) * 1.25)
    o = obj("ToyChest", (-10.1, y), [
        {"type": "LockerObject", "arrayOfAreaUnderConsidration": [inside], "isToHideAlsoWhenClosed": True,
         "isWorkingIndependently": True, "isAngleBased": False, "OpenStateImage": p("ToyChest/Open"),
         "CloseStateImage": p("ToyChest/Closed"), "isColliderBased": True, "openingSound": S + "ChestOpen",
         "closingSound": S + "ChestClose"},
    ], [
        obj("Closed", (0, 0), [sprite(S + "ToyChestClosed", order), polygon("ToyChestClosed")]),
        obj("Open", (0, 0), [sprite(S + "ToyChestOpen", order), box(S + "ToyChestOpen", (0.9, 0.4),
                                                                    offset=(0, 2.0))],
            children=[obj("Front", (0, 0), [sprite(S + "ToyChestFront", order + 2)])], active=False),
        inside_area,
    ])
    o["scale"] = [s, s, 1]
    return o


def plane():
    # The string hangs from the ceiling; the plane turns the string (its parent), so it swings.
    return obj("PlaneString", (-7.4, 3.35), [sprite(S + "PlaneString", HANGING_ORDER)], [
        obj("Plane", (0, -1.72), [sprite(S + "Plane", HANGING_ORDER + 1), polygon("Plane"), {"type": "GamingRoom"}],
            # Set at the angle every spin ends on (2550 degrees is seven turns and 30 degrees).
            children=[obj("Propeller", (-0.84, 0.0), [sprite(S + "Propeller", HANGING_ORDER + 2)], rotation=30)]),
    ])


def desk():
    y = -1.55
    order = depth_order(y)
    w, h, _ = sprite_info(S + "Desk")
    top = r(h - 0.12)
    screen_pictures = [S + n for n in ("ScreenRocket", "ScreenCar", "ScreenFish", "ScreenCastle", "ScreenRainbow")]
    monitor = obj("Monitor", (-0.25, top), [sprite(S + "Monitor", order + 1)], [
        obj("CamputerScreen1", (0, 1.11), [
            sprite(S + "ScreenHome", order + 2),
            {"type": "PolygonCollider2D", "points": [[-0.79, -0.49], [0.79, -0.49], [0.79, 0.49], [-0.79, 0.49]]},
            {"type": "GamingRoom", "ScreenImages": screen_pictures}], scale=[0.99, 0.98, 1]),
    ])
    lamp = obj("LavaLamp", (1.3, top), [
        sprite(S + "LavaLampTomato", order + 1), polygon("LavaLampTomato", 8),
        {"type": "StateChangerObject", "isSpriteBased": True, "tappingSound": S + "LavaBloop",
         "arrayOfSpritesToChangeWith": [S + "LavaLampLeaf", S + "LavaLampLilac", S + "LavaLampTomato"]}])
    desk_top = plain_area("DeskTop", (0, top), [(-1.35, 0.0), (0.75, 0.0)], order + 2,
                          {0: on_point("Gamepad", "Gamepad", "PadBeep", order + 2)}, (3.0, 0.7), (0, 0.35), "PadBeep")
    s = r(depth_scale(y) * 1.3)
    o = obj("Desk", (-4.8, y), [sprite(S + "Desk", order)], [monitor, lamp, desk_top])
    o["scale"] = [s, s, 1]
    return o


def speaker():
    y = -1.55
    order = depth_order(y)
    notes = lambda name, x, res: obj(name, (x, 2.2), [{
        "type": "ParticleSystem", "sprite": S + res, "playOnAwake": False, "looping": True, "duration": 2.0,
        "rateOverTime": 2.2, "startLifetime": 2.4, "startSpeed": 0.7, "speedVariation": 0.4, "startSize": 0.42,
        "startColor": [1, 1, 1, 1], "endColor": [1, 1, 1, 0], "gravityModifier": -0.02, "shapeAngle": 30,
        "shapeRadius": 0.3, "maxParticles": 20, "sortingOrder": order + 2}])
    s = r(depth_scale(y) * 1.2)
    o = obj("Speaker", (-1.6, y), [sprite(S + "Speaker", order), polygon("Speaker", 8), {"type": "SpeakerSound"}], [
        notes("SP1", -0.35, "Note"), notes("SP2", 0.35, "NoteDouble"),
        sound_of("music in speaker", "SpeakerMusic", volume=0.5),
    ], tag="Speaker")
    o["scale"] = [s, s, 1]
    return o


def shelves():
    high = surface("ShelfHigh", "Shelf", (2.3, 2.05), [(-1.1, 0.0), (0.0, 0.0), (1.1, 0.0)], WALL_ORDER,
                   {0: on_wall("Robot", "Robot", "RobotBeep", WALL_ORDER + 1),
                    1: on_wall("Trophy", "Trophy", "TrophyDing", WALL_ORDER + 1),
                    2: on_wall("Rocket", "Rocket", "RocketWhoosh", WALL_ORDER + 1)}, (3.2, 0.9), (0, 0.45),
                   "TrophyDing")
    low = surface("ShelfLow", "Shelf", (2.3, 0.85), [(-1.1, 0.0), (0.0, 0.0), (1.1, 0.0)], WALL_ORDER,
                  {0: on_wall("Cube", "Cube", "CubeClack", WALL_ORDER + 1),
                   2: on_wall("Headphones", "Headphones", "Headphones", WALL_ORDER + 1)}, (3.2, 0.9), (0, 0.45),
                  "CubeClack")
    return [high, low]


def rod(name, resource, x):
    """A rod toy: its foot stays on the floor, the rod and its top (the toy) sway above it."""
    y = -1.55
    s = r(depth_scale(y) * 1.1)
    order = depth_order(y)
    return [obj(f"{name}Foot", (x, y), [sprite(S + "RodFoot", order)], scale=[s, s, 1]),
            obj(name, (x, r(y + 0.04)), [sprite(S + resource, order + 1), polygon(resource), {"type": "GamingRoom"}],
                scale=[s, s, 1])]


def boxing_bag():
    return obj("BoxingBag", (9.0, 3.35), [sprite(S + "BoxingBag", HANGING_ORDER), polygon("BoxingBag"),
                                          {"type": "GamingRoom"}])


def disco():
    return [
        obj("DiscoLights", (-0.2, 1.3), [sprite(S + "DiscoLights", WALL_ORDER - 1)], active=False),
        obj("DiscoBall", (-0.2, 3.3), [
            sprite(S + "DiscoBall", HANGING_ORDER),
            {"type": "CircleCollider2D", "radius": 0.55, "offset": [0, -1.16]},
            {"type": "SwitcherObject", "arrayOfToTurnOn": [p("DiscoLights")], "tappingSound": S + "DiscoOn"}]),
    ]


def ball_basket():
    y = -2.15
    order = depth_order(y)
    balls = [thing(f"BouncyBall{k + 1}", f"BouncyBall{c}", (-0.5 + 0.5 * k, 0.3), "BouncyBall", on_floor=False,
                   order=order - 1) for k, c in enumerate(("Tomato", "Leaf", "Sky"))]
    s = r(depth_scale(y) * 1.15)
    o = obj("BallBasket", (10.0, y), [
        sprite(S + "BallBasket", order), polygon("BallBasket", 8),
        {"type": "ObjectGenerator", "arrayOfObjectsHolding": [p(f"BallBasket/BouncyBall{k + 1}") for k in range(3)],
         "isObjectToHideAutoAtStart": True, "instantiationPoint": p("BallBasket/DropPoint"),
         "isGenerateInfinite": True, "tappingSound": S + "NetRustle"},
    ], balls + [obj("DropPoint", (-1.3, -0.05))])
    o["scale"] = [s, s, 1]
    return o


def playroom():
    floor = lambda name, res, pos, sound: thing(name, res, pos, sound)
    return obj(ROOT, children=[
        obj("Background", components=[sprite(S + "Background", 0)]),
        *ground_strips(2 * HALF),
        toy_chest(),
        plane(),
        desk(),
        seat("DeskChair", "DeskChair", (-3.0, -2.15), (0, 0.72), "Sit", (1.2, 1.0), (0, 0.8), size=1.45),
        speaker(),
        *shelves(),
        seat("Couch", "Couch", (2.3, -1.55), (1.2, 0.78), "Lie", (3.6, 1.2), (0, 0.8), size=1.3),
        *disco(),
        seat("PlayMat", "PlayMat", (5.2, -2.7), (0, 0.05), "Wave", (3.2, 0.8), (0, 0), order=MAT_ORDER, scale=1.0,
             size=1.25),
        *rod("RodPicker1", "RodToyStar", 6.9),
        *rod("RodPicker2", "RodToyBall", 7.8),
        boxing_bag(),
        ball_basket(),
        floor("ToyCar", "ToyCar", (-7.6, -2.7), "Vroom"),
        floor("SpinningTop", "SpinningTop", (-5.4, -2.8), "TopWhirr"),
        floor("Drum", "Drum", (-0.4, -2.35), "DrumBoom"),
        floor("Xylophone", "Xylophone", (1.5, -2.8), "Xylophone"),
        floor("Football", "Football", (3.2, -2.35), "FootballBoing"),
        floor("Dino", "Dino", (-2.4, -2.8), "DinoRawr"),
        obj("Sounds", children=[sound_of("BtnsS", "PropellerBuzz"), sound_of("Click", "RodClick"),
                                sound_of("Hitter", "Hitter", volume=0.9)]),
        obj("Places", components=[{"type": "CharacterPlaces", "arrayOfPlaces": SEATS, "arrayOfHandHeldThings": [
            p("Desk/DeskTop/Point1/Gamepad"), p("ShelfLow/Point1/Cube"), p("ShelfHigh/Point2/Trophy"),
            p("ShelfHigh/Point3/Rocket"), p("Football")]}]),
    ])


def ball_game_button():
    """The way to the ball game: a round button in the screen's top right corner, gently pulsing."""
    return obj("GameCanvas", components=[{"type": "Canvas", "sortingOrder": 10}], children=[
        obj("BallGameButton", components=[
            {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
             "anchoredPosition": [-28, -28], "sizeDelta": [128, 128]},
            {"type": "Image", "sprite": S + "BallGameButton"},
            {"type": "Button", "clickTarget": "PlayGround", "clickMethod": "NextScene"},
            {"type": "ScaleBtnEffect"}])])


def objects():
    root = resolve_paths(playroom())
    return [
        {"template": "Shared/Camera"},
        {"template": "Shared/Services", "overrides": {"MainScript": {"bgTransform": f"{ROOT}/Background"}}},
        {"template": "Shared/Music", "overrides": {"AudioSource": {"clip": S + "Music"}}},
        obj("PlayGround", components=[{"type": "PlayGround"}]),
        root,
        # The cast comes after the room's things: where a thing in a hand and its character
        # overlap under a finger, the thing wins the tie.
        {"template": "Characters/CharacterBar"},
        {"template": "Shell/Door", "name": "Door", "position": [10.95, 0.52], "scale": 1.25,
         "overrides": {"DoorScripts": {"nextSceneName": "Selection"}}},
        back_key("Selection"),
        saver(root, seats=SEATS),
        ball_game_button(),
        {"template": "Shell/Fader"},
        {"template": "Shell/Curtain"},
    ]
