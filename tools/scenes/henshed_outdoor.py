"""The hen run outside the shed: a shed door that opens on a chick and an egg, a rooster on the
fence who crows and flaps when touched, a feeder and a water dish to fill, a corn sack, worms,
hens, chicks and a duckling to carry, and birds crossing the sky."""

from builder import (area, box, carry, depth_order, depth_scale, ground_strips, obj, picture_locker, scene_objects,
                     signposts, sprite)

NAME = "8.HenShedOutdoorScene"
NUMBER = 7
ROOT = "Run"
S = "HenShedOutdoorScene/"
SND = "HenShedOutdoorScene/"
HALF = 7.2


def p(name):
    return f"{ROOT}/{name}"


FEEDER, DISH, INSIDE = p("Feeder"), p("WaterDish"), p("ShedDoor/Inside")
SPOTS = [FEEDER, DISH, INSIDE]


def thing(name, resource, position, tap, placed, **kw):
    return carry(name, resource, position, SPOTS, tap, [placed], **kw)


def shed_door():
    order = depth_order(-1.3)
    inside = obj("Inside", (0, 0.05), [
        {"type": "BoxCollider2D", "size": [1.3, 1.0], "offset": [0, 0.4], "isTrigger": True},
        {"type": "PlacingObjectData", "isManualMode": True, "sortingOrderOfPlacingObject": order - 2,
         "arrayOfPoints": [f"{INSIDE}/Point1", f"{INSIDE}/Point2"], "arrayOfObjectPlacedSounds": [SND + "Straw"]},
    ], [obj("Point1", (-0.3, 0.0), children=[thing("Chick4", "Farm/Chick", (0, 0), "Farm/Peep", SND + "Straw",
                                                   on_floor=False, order=order - 2, fit=(1.0, 1.0))]),
        obj("Point2", (0.35, 0.0), children=[thing("Egg", "HenShedIndoor/Egg", (0, 0), "HenShedIndoor/EggTap",
                                                   "HenShedIndoor/EggSet", on_floor=False, order=order - 2,
                                                   fit=(1.1, 1.0))])])
    return picture_locker("ShedDoor", (-3.05, -1.3), inside,
                          {"resource": S + "ShedDoorClosed", "order": order, "size": [1.4, 1.8], "offset": [0, 0.9]},
                          {"resource": S + "ShedDoorOpen", "order": order, "size": [0.6, 1.8], "offset": [-0.6, 0.9],
                           "position": (-0.6, 0)},
                          SND + "DoorOpen", SND + "DoorClose")


def rooster():
    order = depth_order(-0.25)
    return obj("Rooster", (2.0, -0.25), [
        sprite("Farm/Rooster", order),
        box("Farm/Rooster", (0.8, 0.85)),
        {"type": "Animator", "clips": [S + "RoosterIdle", S + "RoosterCrow", S + "RoosterFlap"]},
        {"type": "StateChangerObject", "arrayOfAnimatioinClips": [S + "RoosterCrow", S + "RoosterFlap"],
         "tappingSound": "Farm/Crow"},
    ])


def corn_sack():
    cobs = [thing(f"Corn{i + 2}", "CropFieldScene/Corn", (0, 0), "HenShedIndoor/Corn", "HenShedIndoor/Corn",
                  on_floor=False, order=depth_order(-1.55)) for i in range(2)]
    return obj("CornSack", (6.0, -1.5), [
        sprite("HenShedIndoor/CornSack", depth_order(-1.5)),
        {"type": "BoxCollider2D", "size": [1.5, 1.7], "offset": [0, 0.9]},
        {"type": "ObjectGenerator", "arrayOfObjectsHolding": [f"{p('CornSack')}/Corn{i + 2}" for i in range(2)],
         "isObjectToHideAutoAtStart": True, "instantiationPoint": f"{p('CornSack')}/DropPoint",
         "isGenerateInfinite": True, "tappingSound": "HenShedIndoor/Corn"},
    ], cobs + [obj("DropPoint", (-0.9, 0.5))])


def birds():
    flock = [((-1.2, 2.3), 1.0), ((-0.4, 2.65), 1.15), ((0.5, 2.2), 0.9)]
    return obj("Birds", (9, 0), [{"type": "Birds"}], [
        obj(f"Bird{i + 1}", pos, [sprite("Farm/BirdUp", 2), {"type": "Animator", "clips": ["Farm/BirdFlap"],
                                                            "speed": speed}])
        for i, (pos, speed) in enumerate(flock)])


def run():
    chick = lambda name, pos: thing(name, "Farm/Chick", pos, "Farm/Peep", SND + "Straw", fit=(1.0, 1.0))
    hen = lambda name, pos: thing(name, "Farm/Hen", pos, "Farm/Cluck", SND + "Straw", fit=(0.8, 0.8))
    worm = lambda name, pos: thing(name, S + "Worm", pos, "FarmHouseScene/Squish", "FarmHouseScene/Squish",
                                   fit=(1.0, 1.6))
    feeder_order = depth_order(-1.8) + 1
    dish_order = depth_order(-2.2) + 1
    return obj(ROOT, children=[
        obj("Background", components=[sprite(S + "Background", 0)]),
        *ground_strips(2 * HALF),
        birds(),
        shed_door(),
        rooster(),
        area("Feeder", S + "Feeder", (0.9, -1.8), [(-0.7, 0.45), (0.0, 0.5), (0.7, 0.45)], ["HenShedIndoor/Corn"],
             fit=(0.95, 1.0), scale=[depth_scale(-1.8), depth_scale(-1.8), 1],
             contents={1: thing("Corn1", "CropFieldScene/Corn", (0, 0), "HenShedIndoor/Corn", "HenShedIndoor/Corn",
                                on_floor=False, order=feeder_order)}),
        area("WaterDish", S + "WaterDish", (4.6, -2.2), [(-0.35, 0.2), (0.35, 0.2)], ["FarmHouseScene/Splash"],
             fit=(1.0, 1.6), scale=[depth_scale(-2.2), depth_scale(-2.2), 1],
             contents={0: thing("Duckling", "Farm/Duckling", (0, 0), "Farm/Quack", "FarmHouseScene/Splash",
                                on_floor=False, order=dish_order)}),
        corn_sack(),
        hen("Hen1", (-1.0, -2.3)),
        hen("Hen2", (3.0, -2.75)),
        chick("Chick1", (-5.5, -2.75)),
        chick("Chick2", (-0.2, -2.75)),
        chick("Chick3", (5.6, -2.75)),
        worm("Worm1", (-2.0, -2.15)),
        worm("Worm2", (1.9, -2.15)),
        *signposts(NUMBER, HALF),
    ])


def objects():
    return scene_objects(run())
