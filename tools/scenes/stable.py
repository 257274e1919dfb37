"""The horse stable: horses that nod and rear when touched, a foal, a tack cupboard that opens on
a brush and a horseshoe, a wall shelf, a feed box to fill with apples and carrots, a carrot sack
that hands out carrots, a saddle for its rack and a lantern to light."""

from animals_common import big_animal
from builder import (area, carry, depth_order, depth_scale, ground_strips, obj, picture_locker, scene_objects,
                     signposts, sprite)

NAME = "6.HorseStableScene"
NUMBER = 5
ROOT = "Stable"
S = "HorseStableScene/"
SND = "HorseStableScene/"
HALF = 9.0
FLOORS = (-1.8, -2.3, -2.75)


def p(name):
    return f"{ROOT}/{name}"


FEED, SHELF, RACK, TACK = p("FeedBox"), p("Shelf"), p("SaddleRack"), p("TackCupboard/Inside")
SPOTS = [FEED, SHELF, RACK, TACK]


def thing(name, resource, tap, placed, order=None, position=(0, 0), on_floor=False, **kw):
    return carry(name, resource, position, SPOTS, tap, [placed], on_floor=on_floor, order=order, **kw)


def shoe(name, order):
    return thing(name, S + "Horseshoe", SND + "Clink", SND + "Clink", order, fit=(1.0, 1.0))


def brush(name, order):
    return thing(name, S + "Brush", SND + "Brush", SND + "Brush", order, fit=(1.0, 1.0))


def tack_cupboard():
    order = depth_order(-1.7)
    inside = obj("Inside", (0, 0), [
        {"type": "BoxCollider2D", "size": [2.0, 1.2], "offset": [0, 1.9], "isTrigger": True},
        {"type": "PlacingObjectData", "isManualMode": True, "sortingOrderOfPlacingObject": order + 1,
         "arrayOfPoints": [f"{TACK}/Point1", f"{TACK}/Point2"], "arrayOfObjectPlacedSounds": [SND + "Wood"]},
    ], [obj("Point1", (-0.5, 1.48), children=[brush("Brush1", order + 1)]),
        obj("Point2", (0.5, 1.48), children=[shoe("Shoe1", order + 1)])])
    return picture_locker("TackCupboard", (-2.5, -1.7), inside,
                          {"resource": S + "TackCupboardClosed", "order": order, "size": [2.4, 2.8],
                           "offset": [0, 1.5]},
                          {"resource": S + "TackCupboardOpen", "order": order, "size": [2.4, 1.0], "offset": [0, 0.6]},
                          SND + "DoorOpen", SND + "DoorClose")


def carrot_sack():
    carrots = [thing(f"Carrot{i + 3}", "CropFieldScene/Carrot", SND + "Crunch", SND + "Crunch", depth_order(-1.8))
               for i in range(2)]
    return obj("CarrotSack", (1.0, -1.85), [
        sprite(S + "CarrotSack", depth_order(-1.85)),
        {"type": "BoxCollider2D", "size": [1.5, 1.7], "offset": [0, 0.9]},
        {"type": "ObjectGenerator", "arrayOfObjectsHolding": [f"{p('CarrotSack')}/Carrot{i + 3}" for i in range(2)],
         "isObjectToHideAutoAtStart": True, "instantiationPoint": f"{p('CarrotSack')}/DropPoint",
         "isGenerateInfinite": True, "tappingSound": SND + "Sack"},
    ], carrots + [obj("DropPoint", (-0.7, 0.5))])


def lantern():
    return obj("Lantern", (-3.9, 2.9), [
        sprite(S + "Lantern", 20),
        {"type": "BoxCollider2D", "size": [1.0, 1.1], "offset": [0, -0.7]},
        {"type": "SwitcherObject", "arrayOfToTurnOn": [p("Lantern/Lit")], "tappingSound": SND + "Click"},
    ], [obj("Lit", (0, 0), [sprite(S + "LanternLit", 21)], active=False)])


def stable():
    floor = lambda name, res, pos, tap, placed, **kw: carry(name, res, pos, SPOTS, tap, [placed], **kw)
    feed_order = depth_order(-1.9) + 1
    shelf_order = 31
    return obj(ROOT, children=[
        obj("Background", components=[sprite(S + "Background", 0)]),
        *ground_strips(2 * HALF, FLOORS),
        lantern(),
        tack_cupboard(),
        area("Shelf", S + "Shelf", (0.1, 0.2), [(-1.0, 0.27), (0.0, 0.27), (1.0, 0.27)], [SND + "Wood"], order=30,
             fit=(0.95, 1.2), contents={0: shoe("Shoe2", shelf_order), 2: brush("Brush2", shelf_order)}),
        area("FeedBox", S + "FeedBox", (-0.4, -1.9), [(-0.9, 1.0), (0.0, 1.05), (0.9, 1.0)], [SND + "Crunch"],
             fit=(0.9, 0.6), scale=[depth_scale(-1.9), depth_scale(-1.9), 1],
             contents={0: thing("Apple1", "CropFieldScene/Apple", SND + "Crunch", SND + "Crunch", feed_order),
                       2: thing("Carrot1", "CropFieldScene/Carrot", SND + "Crunch", SND + "Crunch", feed_order)}),
        area("SaddleRack", S + "SaddleRack", (7.0, -1.85), [(0.0, 1.15)], [SND + "Leather"], fit=(0.9, 0.6),
             contents={0: thing("Saddle", S + "Saddle", SND + "Leather", SND + "Leather", depth_order(-1.85) + 1)}),
        carrot_sack(),
        big_animal(p("Horse1"), "Horse1", "Farm/Horse", (-5.9, -1.95), S + "HorseIdle", [S + "HorseNod", S + "HorseRear"],
                   "Farm/Neigh", hearts_at=(-1.1, 2.4)),
        big_animal(p("Horse2"), "Horse2", "Farm/Horse", (3.5, -2.0), S + "HorseIdle", [S + "HorseRear", S + "HorseNod"],
                   "Farm/Neigh", flip=True, hearts_at=(-1.1, 2.4)),
        floor("Foal", "Farm/Foal", (-3.9, -2.75), "Farm/FoalNeigh", SND + "Straw", fit=(0.8, 0.85)),
        floor("WaterBucket", S + "WaterBucket", (5.3, -2.75), SND + "Slosh", SND + "Slosh"),
        floor("Apple2", "CropFieldScene/Apple", (2.0, -2.3), SND + "Crunch", SND + "Crunch", fit=(1.0, 1.0)),
        floor("Carrot2", "CropFieldScene/Carrot", (-1.6, -2.75), SND + "Crunch", SND + "Crunch"),
        floor("Hay", "CowBarnScene/HayBundle", (6.3, -2.3), "CowBarnScene/Hay", "CowBarnScene/Hay"),
        *signposts(NUMBER, HALF, y=-1.8),
    ])


def objects():
    return scene_objects(stable())
