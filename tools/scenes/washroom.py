"""The washroom: from the laundry corner on the left (a washing machine that churns bubbles, the
laundry basket), past the toilet with its lid and roll holder, the bath with its hand shower,
the sink under a mirror cabinet, the towel hook and the towel stand, to the light switch and
the door on the right. Dust to rub away with the sponge, bath mats that change, a stool, and
places for the family to sit on the toilet or the stool, lie in the bath and stand on the mat.
The button in the top-right corner leads to the laundry game."""

import sys
from pathlib import Path

from builder import (area, back_key, carry, depth_order, depth_scale, frame, obj, r, resolve_paths, saver, sprite,
                     sprite_info)

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from fit_collider import fit  # noqa: E402

NAME = "WashroomScene"
ROOT = "Washroom"
S = "WashroomScene/"
HALF = 10.0
# Where the wall meets the floor, and the floor strips from there to the bottom of the view.
WALL_FOOT = -1.3
STRIPS = (("FloorBack", -1.575, 0.55), ("FloorMiddle", -2.125, 0.55), ("FloorFront", -2.7, 0.6))
# A character put on a point comes out at this world scale on the floor's front edge; the
# seats' points are scaled so it matches the floor beside them.
CHARACTER_SCALE = 2.4
# Above everything in the room: the darkness of the light switch, then the switch and the arrow.
DARK_ORDER, SWITCH_ORDER, ARROW_ORDER = 900, 905, 950


def p(*names):
    return "/".join((ROOT,) + names)


TUB, BATH = p("Tub"), p("Tub", "Bath")
SINK, SHELF = p("Vanity", "Sink"), p("WallShelf")
CABINET_TOP, CABINET_BOTTOM = p("MirrorCabinet", "ShelfTop"), p("MirrorCabinet", "ShelfBottom")
BASKET, HOOK, RAIL = p("LaundryBasket"), p("TowelHook"), p("TowelStand", "Rail")
TOILET_SEAT, STOOL_SEAT, MAT_SPOT = p("Toilet", "Seat"), p("Stool", "Seat"), p("BathMat", "Spot")
CLEANER = p("WallShelf", "Point3", "Cleaner")


def surface(resource, y_pixels):
    """Height above a sprite's pivot of a row of its drawing, in its own units."""
    w, h, (px, py) = sprite_info(resource)
    return r(h * (1 - py) - y_pixels / 100)


# Things whose drawings are far from boxes get an outline that hugs them, so a press beside one
# lifts its neighbour instead.
HUGGED = {"RubberDuck", "ToyBoat", "Shirt", "Slippers", "Tumbler", "Hairbrush"}


def hugged(thing, resource):
    if resource in HUGGED:
        thing["components"][1] = {"type": "PolygonCollider2D", "points": fit(S + resource, 10)}
    return thing


def things(name, resource, areas, tap, placed, order, **kw):
    return hugged(carry(name, S + resource, (0, 0), areas, S + tap, [S + x for x in placed], on_floor=False,
                        order=order, **kw), resource)


def floor_thing(name, resource, position, areas, tap, placed, **kw):
    return hugged(carry(name, S + resource, position, areas, S + tap, [S + x for x in placed], **kw), resource)


def region(name, position, points, sounds, collider, contents=None, extra=None, **fields):
    """A placing area without a picture of its own (a sink's top, a shelf in a cabinet, a rail):
    a trigger and named points, sorting what it holds just in front of `objectForReference_SP`."""
    contents = contents or {}
    kids = [obj(f"Point{i + 1}", pt, children=[contents[i]] if i in contents else None) for i, pt in enumerate(points)]
    comps = [dict(collider, isTrigger=True),
             dict({"type": "PlacingObjectData", "arrayOfPoints": [f"{{path}}/Point{i + 1}" for i in range(len(points))],
                   "arrayOfObjectPlacedSounds": list(sounds)}, **fields)]
    return obj(name, position, comps + (extra or []), kids)


def seat(name, position, clip, sounds=("Characters/Plop",), size=(1.2, 1.0), offset=(0, 0.3), parent_scale=1.0,
         world_y=None, order=None):
    """A place for the family: a trigger with one point, scaled so a character comes out at the
    size the floor gives beside it."""
    y = world_y if world_y is not None else position[1]
    fields = {"isManualMode": True, "sortingOrderOfPlacingObject": order} if order is not None else {}
    spot = obj("Point1", (0, 0))
    spot["scale"] = r(CHARACTER_SCALE * depth_scale(y) / parent_scale)
    return obj(name, position, [
        {"type": "BoxCollider2D", "size": list(size), "offset": list(offset), "isTrigger": True},
        dict({"type": "PlacingObjectData", "arrayOfPoints": [f"{{path}}/Point1"], "clipToPlay": clip,
              "arrayOfObjectPlacedSounds": list(sounds)}, **fields),
    ], [spot])


# --- the laundry corner -------------------------------------------------------------------------------

def washer():
    y = -1.5
    order = depth_order(y)
    s = depth_scale(y)
    o = {"template": "Objects/ParticleSwitcher", "name": "Washer", "position": [-8.45, y], "scale": [s, s, 1],
         "overrides": {"SwitcherObject": {"arrayOfParticleSystems": [p("Washer", "Bubbles")],
                                          "tappingSound": "ClothWash/MachineLoop"},
                       "BoxCollider2D": {"size": [2.1, 2.4], "offset": [0, 1.3]}},
         "components": [sprite(S + "Washer", order)],
         "children": [obj("Bubbles", (0, 1.1), [{
             "type": "ParticleSystem", "sprite": S + "Bubble", "playOnAwake": False, "looping": True, "duration": 2,
             "rateOverTime": 9, "startLifetime": 1.8, "startSpeed": 0.7, "speedVariation": 0.5, "startSize": 0.3,
             "startColor": [1, 1, 1, 0.95], "endColor": [1, 1, 1, 0], "gravityModifier": -0.03, "shapeAngle": 40,
             "shapeRadius": 0.3, "sortingOrder": order + 3}])]}
    return o


def laundry_basket():
    y = -2.05
    s = depth_scale(y)
    order = depth_order(y) - 5
    front = obj("ClothBaskitFront", (0, 0), [
        sprite(S + "BasketFront", order + 5),
        {"type": "BoxCollider2D", "size": [1.6, 0.7], "offset": [0, 0.4], "isTrigger": True},
        {"type": "Rigidbody2D", "bodyType": 1},
        {"type": "WashRollCollision"},
    ])
    return area("LaundryBasket", S + "BasketBack", (-6.55, y), [(-0.4, 0.45), (0.35, 0.45)], [S + "BasketRustle"],
                order=order, collider={"type": "BoxCollider2D", "size": [1.9, 1.2], "offset": [0, 0.6],
                                       "isTrigger": True},
                children=[front], scale=[s, s, 1])


# --- the toilet ---------------------------------------------------------------------------------------

def toilet():
    y = -1.62
    s = depth_scale(y)
    order = depth_order(y)
    seat_y = surface(S + "Toilet", 118)
    lids = [p("Toilet", "CommodLid0"), p("Toilet", "CommodLid1")]
    lid = lambda name, resource, active: obj(name, (0, seat_y), [
        sprite(S + resource, order + 1), {"type": "CommodLidBtn", "CommodLid": lids}], active=active)
    return obj("Toilet", (-4.25, y), [sprite(S + "Toilet", order)], [
        lid("CommodLid0", "LidClosed", True),
        lid("CommodLid1", "LidOpen", False),
        # Seated, a character draws in front of the bowl and the lid, lifted or not.
        seat("Seat", (0, seat_y), "Characters/Mum/Sit", size=(1.5, 0.9), offset=(0, 0.2), parent_scale=s, world_y=y,
             order=order + 2),
    ], scale=[s, s, 1])


def roll_holder():
    rolls = [f"Roll{k}" for k in (1, 2, 3)]
    order = 540
    return {"template": "Objects/Generator", "name": "RollHolder", "position": [-5.6, -0.15],
            "overrides": {"SpriteRenderer": {"sprite": S + "RollHolder", "sortingOrder": order},
                          "BoxCollider2D": {"size": [1.0, 0.9], "offset": [0.1, 0.05]},
                          "ObjectGenerator": {"isObjectPickWhenClick": True, "isObjectToHideAutoAtStart": True,
                                              "arrayOfObjectsHolding": [p("RollHolder", n) for n in rolls],
                                              "tappingSound": S + "Paper"}},
            "children": [carry(n, S + "ToiletRoll", (0.1, -0.1), [SHELF, BASKET, SINK], S + "Paper", [S + "ShelfTok"],
                               on_floor=False, order=order + 1) for n in rolls]}


def wall_shelf():
    order = 530
    kids = {
        0: things("Shampoo", "Shampoo", [SHELF, SINK], "Glug", ["ShelfTok"], order + 1),
        1: things("BubbleBath", "BubbleBath", [SHELF, SINK], "Bubbles", ["ShelfTok"], order + 1),
        2: things("Cleaner", "Sponge", [SHELF, SINK, TUB], "Squelch", ["ShelfTok"], order + 1,
                  extra=[{"type": "BoxCollider3D", "size": [0.9, 0.5, 1], "center": [0, 0.3, 0]}]),
    }
    return area("WallShelf", S + "WallShelf", (-4.25, 1.45), [(-0.85, 0), (-0.15, 0), (0.7, 0)], [S + "ShelfTok"],
                order=order, collider={"type": "BoxCollider2D", "size": [2.5, 1.0], "offset": [0, 0.45],
                                       "isTrigger": True}, contents=kids)


# --- the bath and the hand shower ------------------------------------------------------------------

def tub():
    feet = -2.35
    s = depth_scale(feet)
    back_y = 0.75
    order = depth_order(feet) - 5
    toys = {
        0: things("RubberDuck", "RubberDuck", [TUB, SHELF, SINK, BASKET], "Squeak", ["TubPlop"], order + 1),
        2: things("ToyBoat", "ToyBoat", [TUB, SHELF, SINK, BASKET], "Splash", ["TubPlop"], order + 1),
    }
    rim = r(surface(S + "BathtubFront", 20) - back_y)
    front = obj("Front", (0, -back_y), [sprite(S + "BathtubFront", order + 11)])
    tap = obj("Tap", (2.0, rim), [sprite(S + "BathTap", order + 12)])
    bath = seat("Bath", (0.2, 0.3), "Characters/Mum/Lie", size=(3.6, 1.0), offset=(0, 0.2), parent_scale=s,
                world_y=feet, order=order + 1)
    return area("Tub", S + "BathtubBack", (-1.27, r(feet + back_y * s)), [(-1.3, 0.45), (0.0, 0.45), (1.2, 0.45)],
                [S + "TubPlop"], order=order,
                collider={"type": "BoxCollider2D", "size": [4.2, 1.3], "offset": [0, 0.4], "isTrigger": True},
                contents=toys, children=[front, tap, bath], scale=[s, s, 1])


def shower():
    # The shower rests in its cradle on the wall, inside the rectangle it may be moved in, so the
    # first move does not jump; it is drawn between the bath's back and front, so lowered into
    # the bath it goes behind the rim.
    at = (-0.8, -0.25)
    order = depth_order(-2.35)
    resting = obj("Shower", at, [sprite(S + "ShowerResting", order + 1)],
                  [obj("Hose", (0.09, 0.72), [sprite(S + "ShowerHose", order)])])
    empty = obj("ShowerF", at, [sprite(S + "ShowerCradle", order + 1, color=[1, 1, 1, 0])])
    water = obj("WaterP", (0, 0.02), [{
        "type": "ParticleSystem", "sprite": S + "WaterDrop", "playOnAwake": False, "looping": True, "duration": 1,
        # Short-lived, so drops from the lowest place of the shower fade behind the bath's front
        # instead of falling out below it.
        "rateOverTime": 60, "startLifetime": 0.28, "startSpeed": 2.0, "speedVariation": 0.3, "startSize": 0.15,
        "startColor": [1, 1, 1, 0.95], "endColor": [1, 1, 1, 0], "gravityModifier": 0.3, "shapeAngle": 16,
        "shapeRadius": 0.16, "sortingOrder": order + 3}], rotation=180)
    hand = obj("HandShower", at, [
        sprite(S + "HandShower", order + 2, color=[1, 1, 1, 0]),
        {"type": "BoxCollider2D", "size": [0.7, 1.05], "offset": [0.05, 0.28]},
        {"type": "ShowerDrag"},
    ], [water])
    sound = obj("WaterSoundLoop1", at, [{"type": "AudioSource", "clip": S + "ShowerLoop", "loop": True,
                                         "playOnAwake": False, "volume": 0.6}])
    return [resting, empty, hand, sound]


def bath_mat():
    y = -2.8
    order = 20
    return {"template": "Objects/SpriteStateChanger", "name": "BathMat", "position": [-1.27, y],
            "overrides": {"SpriteRenderer": {"sprite": S + "BathMatDots", "sortingOrder": order},
                          "BoxCollider2D": {"size": [2.8, 0.6], "offset": [0, 0]},
                          "StateChangerObject": {"arrayOfSpritesToChangeWith": [S + "BathMatStripes", S + "BathMatWaves",
                                                                                S + "BathMatDots"],
                                                 "tappingSound": S + "MatFlop"}},
            "children": [seat("Spot", (0.6, 0.0), "Characters/Mum/Wave", size=(1.4, 0.5), offset=(0, 0.05),
                              world_y=y, order=depth_order(y))]}


# --- the sink, the cabinet, the towels -------------------------------------------------------------

def vanity():
    y = -1.6
    s = depth_scale(y)
    order = depth_order(y)
    top = surface(S + "Vanity", 24)
    sink = region("Sink", (0, top), [(-0.9, 0), (0.85, 0)], [S + "ShelfTok"],
                  collider={"type": "BoxCollider2D", "size": [2.7, 0.8], "offset": [0, 0.35]},
                contents={0: things("Soap", "Soap", [SINK, SHELF, TUB], "SoapSlip", ["ShelfTok"], order + 1),
                          1: things("Tumbler", "Tumbler", [SINK, SHELF], "CupClink", ["CupClink"], order + 1)},
                objectForReference_SP=p("Vanity"))
    tap = {"template": "Objects/ParticleSwitcher", "name": "SinkTap", "position": [0, top], "scale": [0.7, 0.7, 1],
           "overrides": {"SwitcherObject": {"arrayOfParticleSystems": [p("Vanity", "SinkTap", "Water")],
                                            "tappingSound": "ClothWash/PourLoop"},
                         "BoxCollider2D": {"size": [0.9, 0.9], "offset": [0, 0.45]}},
           "components": [sprite(S + "SinkTap", order + 2)],
           "children": [obj("Water", (0.33, 0.62), [{
               "type": "ParticleSystem", "sprite": S + "WaterDrop", "playOnAwake": False, "looping": True,
               "duration": 1, "rateOverTime": 30, "startLifetime": 0.35, "startSpeed": 0.6, "startSize": 0.14,
               "startColor": [1, 1, 1, 0.95], "endColor": [1, 1, 1, 0.5], "gravityModifier": 0.5, "shapeAngle": 4,
               "shapeRadius": 0.03, "sortingOrder": order + 3}], rotation=180)]}
    return obj("Vanity", (2.6, y), [sprite(S + "Vanity", order)], [sink, tap], scale=[s, s, 1])


def mirror_cabinet():
    order = 520
    shelf = lambda name, y, contents: region(name, (0, y), [(-0.45, 0), (0.45, 0)], [S + "ShelfTok"],
                                             collider={"type": "BoxCollider2D", "size": [1.6, 0.7], "offset": [0, 0.35]},
                                             contents=contents, objectForReference_SP=p("MirrorCabinet"))
    small = [CABINET_TOP, CABINET_BOTTOM, SINK, SHELF]
    return {"template": "Objects/PictureLocker", "name": "MirrorCabinet", "position": [2.6, 1.8], "scale": 0.85,
            "overrides": {"LockerObject": {"isToHideAlsoWhenClosed": True,
                                           "OpenStateImage": p("MirrorCabinet", "Open"),
                                           "CloseStateImage": p("MirrorCabinet", "Closed"),
                                           "arrayOfAreaUnderConsidration": [CABINET_TOP, CABINET_BOTTOM],
                                           "openingSound": S + "CabinetOpen", "closingSound": S + "CabinetClose"}},
            "components": [sprite(S + "CabinetInside", order)],
            "children": [
                obj("Open", (-1.3, 0), [sprite(S + "MirrorDoorOpen", order + 10)], active=False),
                obj("Closed", (0, 0), [sprite(S + "MirrorDoor", order + 10)]),
                shelf("ShelfTop", 0.05, {0: things("Toothpaste", "Toothpaste", small, "Squish", ["ShelfTok"], order + 1),
                                         1: things("Comb", "Comb", small, "CombTick", ["ShelfTok"], order + 1)}),
                shelf("ShelfBottom", -0.73, {0: things("Hairbrush", "Hairbrush", small, "BrushSwish", ["ShelfTok"],
                                                       order + 1)}),
            ]}


def towel_hook():
    order = 540
    towel = things("Towel", "Towel", [HOOK, RAIL], "TowelFluff", ["TowelFluff"], order + 1,
                   extra=[{"type": "ArrowBtn"}])
    return area("TowelHook", S + "TowelHook", (4.5, 0.85), [(0.08, -0.12)], [S + "TowelFluff"], order=order,
                collider={"type": "BoxCollider2D", "size": [1.2, 1.2], "offset": [0, -0.5], "isTrigger": True},
                contents={0: towel})


def towel_stand():
    feet = -2.45
    s = depth_scale(feet)
    order = depth_order(feet)
    bar = surface(S + "TowelStand", 22)
    # The guide arrow points just above this bar; a towel hung on it stays there.
    rail = region("Rail", (0, bar), [(0, 0)], [S + "TowelFluff"],
                  collider={"type": "BoxCollider2D", "size": [1.7, 1.2], "offset": [0, -0.3]},
                  extra=[{"type": "ClothEffect"}], objectForReference_SP=p("TowelStand"))
    return obj("TowelStand", (5.35, feet), [sprite(S + "TowelStand", order)], [rail], scale=[s, s, 1])


def stool():
    y = -2.75
    s = depth_scale(y)
    order = depth_order(y)
    top = surface(S + "Stool", 30)
    return obj("Stool", (3.9, y), [sprite(S + "Stool", order)],
               [seat("Seat", (0, top), "Characters/Mum/Sit", size=(1.4, 0.8), offset=(0, 0.2), parent_scale=s,
                     world_y=y, order=order + 1)], scale=[s, s, 1])


# --- dust, light and the rest -----------------------------------------------------------------------

DUST = [("Dust1", "DustPuddle", (-5.75, -2.35)), ("Dust2", "DustSteps", (0.95, -2.7)),
        ("Dust3", "DustPuddle", (2.5, -2.85)), ("Dust4", "DustPuddle", (7.4, -2.75)),
        ("Dust5", "DustPuddle", (-7.35, -2.8))]


def dust(name, resource, position):
    return obj(name, position, [
        sprite(S + resource, 15),
        {"type": "BoxCollider3D", "size": [1.3, 0.7, 1], "isTrigger": True},
        {"type": "Rigidbody3D"},
        {"type": "CleaningDust", "Cleaner": CLEANER},
    ], tag="Dust")


def light():
    return [
        obj("LightBTN", (7.15, 0.1), [sprite(S + "LightBtn0", SWITCH_ORDER), {"type": "BoxCollider2D", "size": [0.7, 1.0]},
                                      {"type": "WashroomLightBtn"}]),
        obj("Switch", (7.15, 0.1), [{"type": "AudioSource", "clip": S + "Switch", "playOnAwake": False}]),
        # A white square stretched over the whole room, tinted black by the switch.
        obj("LightOff", (0, 0), [sprite(S + "Shade", DARK_ORDER, color=[0, 0, 0, 0])], scale=[126, 51, 1]),
    ]


def room():
    floor = lambda name, resource, position, areas, tap, placed, **kw: floor_thing(name, resource, position, areas, tap,
                                                                                  placed, **kw)
    kids = [
        obj("Background", components=[sprite(S + "Background", 0)]),
        *[obj(n, (0, y), [{"type": "BoxCollider2D", "size": [2 * HALF, h]}], tag="Ground") for n, y, h in STRIPS],
        washer(),
        laundry_basket(),
        toilet(),
        roll_holder(),
        wall_shelf(),
        tub(),
        *shower(),
        bath_mat(),
        vanity(),
        mirror_cabinet(),
        towel_hook(),
        towel_stand(),
        stool(),
        obj("Plant", (6.75, -1.5), [sprite(S + "Plant", depth_order(-1.5))], scale=[0.9, 0.9, 1]),
        floor("Cloth1", "Shirt", (-4.9, -2.8), [BASKET], "ClothSwish", ["BasketRustle"]),
        floor("Slippers", "Slippers", (-3.55, -2.85), [MAT_SPOT, BASKET], "SlipperPat", ["SlipperPat"]),
        *[dust(*d) for d in DUST],
        *light(),
        obj("Toilet lid", (-4.25, -0.4), [{"type": "AudioSource", "clip": S + "ToiletLid", "playOnAwake": False}]),
    ]
    return obj(ROOT, children=kids)


def objects():
    root = resolve_paths(room())
    places = obj("Places", components=[{"type": "CharacterPlaces",
                                        "arrayOfPlaces": [TOILET_SEAT, STOOL_SEAT, BATH, MAT_SPOT],
                                        "arrayOfHandHeldThings": [
                                            p("Tub", "Point1", "RubberDuck"), CLEANER, p("Vanity", "Sink", "Point1", "Soap"),
                                            p("MirrorCabinet", "ShelfTop", "Point1", "Toothpaste"),
                                            p("MirrorCabinet", "ShelfTop", "Point2", "Comb"),
                                            p("MirrorCabinet", "ShelfBottom", "Point1", "Hairbrush")]}])
    # The cast of the character bar with every parent a character or a thing in its hand may
    # have; the room's seats are its own placing areas, listed with their points already.
    keeper = saver(root, seats=[])
    ui = obj("LaundryCanvas", components=[{"type": "Canvas", "sortingOrder": 10}], children=[
        obj("LaundryButton", components=[
            {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
             "anchoredPosition": [-24, -24], "sizeDelta": [124, 124]},
            {"type": "Image", "sprite": S + "LaundryButton"},
            {"type": "Button", "clickTarget": "WashroomScene", "clickMethod": "NextScene"}])])
    return frame(ROOT, music=S + "Music") + [
        obj("WashroomScene", components=[{"type": "WashRoom"}]),
        root,
        obj("Arrow", (5.35, -0.96), [sprite("Shared/GuideArrow", ARROW_ORDER, color=[1, 1, 1, 0])]),
        {"template": "Characters/CharacterBar"},
        places,
        {"template": "Shell/Door", "name": "Door", "position": [8.75, 0.52], "scale": 1.25,
         "overrides": {"DoorScripts": {"nextSceneName": "Selection"}}},
        ui,
        keeper,
        back_key("Selection"),
    ]
