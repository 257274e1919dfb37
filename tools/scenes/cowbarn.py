"""The cow barn's yard: barn doors that open on a piglet and hay, a haystack that hands out hay,
a trough and a milk stand to fill, a water pump, cows that moo and shake when touched (with a
puff of hearts), a calf, a piglet, a chick, and a tyre swing on the big tree."""

from animals_common import big_animal
from builder import (area, carry, depth_order, depth_scale, ground_strips, obj, picture_locker, scene_objects,
                     signposts, sprite)

NAME = "5.CowBarnScene"
NUMBER = 4
ROOT = "Yard"
S = "CowBarnScene/"
SND = "CowBarnScene/"
HALF = 8.0


def p(name):
    return f"{ROOT}/{name}"


TROUGH, STAND, INSIDE = p("Trough"), p("MilkStand"), p("BarnDoors/Inside")
SPOTS = [TROUGH, STAND, INSIDE]


def hay(name, order, on_floor=False, position=(0, 0)):
    return carry(name, S + "HayBundle", position, SPOTS, SND + "Hay", [SND + "Hay"], on_floor=on_floor, order=order)


def barn_doors():
    order = depth_order(-1.3)
    inside = obj("Inside", (0, 0.05), [
        {"type": "BoxCollider2D", "size": [2.8, 1.2], "offset": [0, 0.5], "isTrigger": True},
        {"type": "PlacingObjectData", "isManualMode": True, "sortingOrderOfPlacingObject": order - 2,
         "arrayOfPoints": [f"{INSIDE}/Point1", f"{INSIDE}/Point2"], "arrayOfObjectPlacedSounds": [SND + "Hay"]},
    ], [obj("Point1", (-0.75, 0.0), children=[
            carry("Piglet1", "Farm/Piglet", (0, 0), SPOTS, "Farm/Oink", [SND + "Hay"], on_floor=False, order=order - 2,
                  scale=[0.9, 0.9, 1])]),
        obj("Point2", (0.7, 0.0), children=[hay("Hay1", order - 2)])])
    return picture_locker("BarnDoors", (-2.9, -1.3), inside,
                          {"resource": S + "BarnDoorsClosed", "order": order, "size": [3.1, 2.3], "offset": [0, 1.2]},
                          {"resource": S + "BarnDoorsOpen", "order": order, "size": [4.4, 0.7], "offset": [0, 1.95]},
                          SND + "DoorSlide", SND + "DoorShut")


def hay_stack():
    bundles = [hay(f"Hay{i + 2}", depth_order(-1.55)) for i in range(2)]
    stack = obj("HayStack", (-5.6, -1.4), [
        sprite(S + "HayStack", depth_order(-1.35)),
        {"type": "BoxCollider2D", "size": [2.4, 1.9], "offset": [0, 1.05]},
        {"type": "ObjectGenerator", "arrayOfObjectsHolding": [f"{p('HayStack')}/Hay{i + 2}" for i in range(2)],
         "isObjectToHideAutoAtStart": True, "instantiationPoint": f"{p('HayStack')}/DropPoint",
         "isGenerateInfinite": True, "tappingSound": SND + "Hay"},
    ], bundles + [obj("DropPoint", (1.0, 0.6))])
    stack["scale"] = [0.8, 0.8, 1]
    return stack


def pump():
    order = depth_order(-1.3)
    return obj("Pump", (0.55, -1.3), [
        sprite(S + "Pump", order),
        {"type": "BoxCollider2D", "size": [1.2, 1.7], "offset": [0, 0.9]},
        {"type": "SwitcherObject", "isParticleSystemBased": True, "arrayOfParticleSystems": [f"{p('Pump')}/Water"],
         "isParticleLoopBased": True, "tappingSound": SND + "Pump"},
    ], [obj("Water", (-0.58, 0.86), [{
        "type": "ParticleSystem", "sprite": "CropFieldScene/WaterDrop", "playOnAwake": False, "looping": True,
        "duration": 1, "rateOverTime": 22, "startLifetime": 0.5, "startSpeed": 0.6, "startSize": 0.18,
        "startColor": [1, 1, 1, 1], "endColor": [1, 1, 1, 0.3], "gravityModifier": 0.5, "shapeAngle": 10,
        "shapeRadius": 0.04, "sortingOrder": order + 2}])])


def cow(name, position, flip=False):
    return big_animal(p(name), name, "Farm/Cow", position, S + "CowIdle", [S + "CowMoo", S + "CowShake"], "Farm/Moo",
                      flip)


def yard():
    floor = lambda name, res, pos, tap, placed, **kw: carry(name, res, pos, SPOTS, tap, placed, **kw)
    stand_order = depth_order(-1.5) + 1
    trough_order = depth_order(-1.75) + 1
    bottle = lambda name: carry(name, S + "MilkBottle", (0, 0), SPOTS, SND + "Clink", [SND + "Clink"], on_floor=False,
                                order=stand_order, fit=(1.0, 0.9))
    return obj(ROOT, children=[
        obj("Background", components=[sprite(S + "Background", 0)]),
        *ground_strips(2 * HALF),
        barn_doors(),
        hay_stack(),
        pump(),
        obj("Tyre", (3.45, 0.72), [sprite(S + "Tyre", depth_order(-2.2)),
                                   {"type": "BoxCollider2D", "size": [1.3, 1.2], "offset": [0, -2.4]},
                                   {"type": "TyreAnim"}]),
        area("Trough", S + "Trough", (1.9, -1.75), [(-0.8, 0.62), (0.0, 0.62), (0.8, 0.62)], [SND + "Hay"],
             fit=(0.9, 0.7), scale=[depth_scale(-1.75), depth_scale(-1.75), 1],
             contents={2: hay("Hay4", trough_order)}),
        area("MilkStand", "FarmHouseScene/Bench", (4.7, -1.5), [(-0.8, 0.66), (0.0, 0.66), (0.8, 0.66)],
             [SND + "Clink"], fit=(0.9, 0.5), scale=[depth_scale(-1.5), depth_scale(-1.5), 1],
             contents={0: bottle("Bottle1"), 1: bottle("Bottle2")}),
        cow("Cow1", (6.0, -2.45)),
        cow("Cow2", (-1.1, -2.55), flip=True),
        floor("Calf", "Farm/Calf", (-4.7, -2.75), "Farm/CalfMoo", [SND + "Hay"], fit=(0.8, 0.85)),
        floor("Piglet2", "Farm/Piglet", (2.9, -2.8), "Farm/Oink", [SND + "Hay"]),
        floor("Chick", "Farm/Chick", (-3.3, -2.2), "Farm/Peep", [SND + "Hay"], fit=(1.0, 1.0)),
        floor("Bucket", S + "MilkBucket", (0.9, -2.2), SND + "Clank", [SND + "Clank"]),
        floor("Bell", S + "Bell", (4.1, -2.75), SND + "Ding", [SND + "Ding"], fit=(1.0, 1.0)),
        *signposts(NUMBER, HALF),
    ])


def objects():
    return scene_objects(yard())
