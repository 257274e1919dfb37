"""The crop field: carrots to pull from the soil, pumpkins, cabbages and corn to gather into the
wheelbarrow and the crate, an apple tree that drops an apple when tapped, a sprinkler, a
scarecrow that wiggles and hops, a bunny, and birds crossing the sky."""

from builder import area, box, carry, depth_order, depth_scale, ground_strips, obj, scene_objects, signposts, sprite

NAME = "3.CropFieldScene"
NUMBER = 2
ROOT = "Field"
S = "CropFieldScene/"
SND = "CropFieldScene/"

ROW_Y = -1.5
CARROT_XS = (-4.5, -3.8, -3.1, -2.4)


def p(name):
    return f"{ROOT}/{name}"


BARROW, CRATE, ROW = p("Wheelbarrow"), p("Crate"), p("CarrotRow")
BASKETS = [BARROW, CRATE]


def carrot(i):
    return carry(f"Carrot{i + 1}", S + "Carrot", (0, 0), [ROW] + BASKETS, SND + "CarrotPull", [SND + "SoilPat"],
                 on_floor=False, order=541, fit=(0.8, 0.7))


def carrot_row():
    mounds = [obj(f"Mound{i + 1}", (x - (-3.45), -0.45), [sprite(S + "SoilMound", 546)])
              for i, x in enumerate(CARROT_XS)]
    points = [(x - (-3.45), 0.0) for x in CARROT_XS]
    return obj("CarrotRow", (-3.45, ROW_Y), [
        {"type": "BoxCollider2D", "size": [3.4, 0.7], "offset": [0, 0.2], "isTrigger": True},
        {"type": "PlacingObjectData", "isManualMode": True, "sortingOrderOfPlacingObject": 541,
         "arrayOfPoints": [f"{p('CarrotRow')}/Point{i + 1}" for i in range(4)],
         "arrayOfObjectPlacedSounds": [SND + "SoilPat"]},
    ], [obj(f"Point{i + 1}", pt, children=[carrot(i)]) for i, pt in enumerate(points)] + mounds)


def apple(i):
    return carry(f"Apple{i + 1}", S + "Apple", (0, 0), BASKETS, SND + "AppleTap", [SND + "AppleThud"], on_floor=False,
                 order=depth_order(-1.55), fit=(0.9, 0.9))


def apple_tree():
    apples = [apple(i) for i in range(4)]
    tree = obj("AppleTree", (-5.75, -0.95), [
        sprite(S + "AppleTree", 4),
        {"type": "BoxCollider2D", "size": [3.0, 2.4], "offset": [0, 2.7]},
        {"type": "ObjectGenerator", "arrayOfObjectsHolding": [f"{p('AppleTree')}/Apple{i + 1}" for i in range(4)],
         "isObjectToHideAutoAtStart": True, "instantiationPoint": f"{p('AppleTree')}/DropPoint",
         "isGenerateInfinite": True, "tappingSound": SND + "Leaves"},
    ], [obj("DropPoint", (0.45, 2.2))] + apples)
    # The tree hands its apples out from the first child on; keep the drop point last.
    tree["children"] = apples + [tree["children"][0]]
    return tree


def sprinkler():
    return obj("Sprinkler", (-0.9, -1.2), [
        sprite(S + "Sprinkler", depth_order(-1.2)),
        box(S + "Sprinkler", (1.2, 1.0)),
        {"type": "SwitcherObject", "isParticleSystemBased": True, "arrayOfParticleSystems": [f"{p('Sprinkler')}/Spray"],
         "isParticleLoopBased": True, "tappingSound": SND + "Sprinkle"},
    ], [obj("Spray", (0, 0.95), [{
        "type": "ParticleSystem", "sprite": S + "WaterDrop", "playOnAwake": False, "looping": True, "duration": 1,
        "rateOverTime": 26, "startLifetime": 0.9, "startSpeed": 3.2, "speedVariation": 0.35, "startSize": 0.2,
        "startColor": [1, 1, 1, 1], "endColor": [1, 1, 1, 0], "gravityModifier": 0.6, "shapeAngle": 40,
        "shapeRadius": 0.05, "sortingOrder": depth_order(-1.2) + 2}])])


def scarecrow():
    return obj("Scarecrow", (3.9, -1.05), [
        {"type": "BoxCollider2D", "size": [1.4, 2.4], "offset": [0, 1.4]},
        {"type": "Animator", "clips": [S + "ScarecrowIdle", S + "ScarecrowWiggle", S + "ScarecrowHop"]},
        {"type": "StateChangerObject", "arrayOfAnimatioinClips": [S + "ScarecrowWiggle", S + "ScarecrowHop"],
         "tappingSound": SND + "Straw"},
    ], [obj("Figure", (0, 0), [sprite(S + "Scarecrow", depth_order(-1.05))])])


def birds():
    flock = [((-1.2, 2.25), 1.0), ((-0.4, 2.6), 1.15), ((0.5, 2.15), 0.9)]
    return obj("Birds", (9, 0), [{"type": "Birds"}], [
        obj(f"Bird{i + 1}", pos, [sprite("Farm/BirdUp", 2), {"type": "Animator", "clips": ["Farm/BirdFlap"],
                                                            "speed": speed}])
        for i, (pos, speed) in enumerate(flock)])


def field():
    floor = lambda name, res, pos, tap, placed, **kw: carry(name, S + res, pos, BASKETS, SND + tap, [SND + placed], **kw)
    return obj(ROOT, children=[
        obj("Background", components=[sprite(S + "Background", 0)]),
        *ground_strips(14.4),
        birds(),
        apple_tree(),
        scarecrow(),
        sprinkler(),
        carrot_row(),
        area("Wheelbarrow", S + "Wheelbarrow", (1.5, -2.0), [(-0.55, 0.78), (0.0, 0.84), (0.5, 0.78)],
             [SND + "BarrowThunk"], fit=(0.8, 0.55), scale=[depth_scale(-2.0), depth_scale(-2.0), 1],
             contents={0: floor("Pumpkin1", "Pumpkin", (0, 0), "Knock", "Thud", on_floor=False,
                                order=depth_order(-2.0) + 1),
                       2: floor("Cabbage1", "Cabbage", (0, 0), "Leafy", "Thud", on_floor=False,
                                order=depth_order(-2.0) + 1)}),
        area("Crate", S + "Crate", (5.4, -2.3), [(-0.55, 0.75), (0.0, 0.75), (0.55, 0.75)], [SND + "WoodTap"],
             fit=(0.85, 0.6), scale=[depth_scale(-2.3), depth_scale(-2.3), 1],
             contents={0: floor("Corn1", "Corn", (0, 0), "Rustle", "WoodTap", on_floor=False,
                                order=depth_order(-2.3) + 1),
                       1: floor("Corn2", "Corn", (0, 0), "Rustle", "WoodTap", on_floor=False,
                                order=depth_order(-2.3) + 1)}),
        floor("Pumpkin2", "Pumpkin", (-1.2, -2.75), "Knock", "Thud"),
        floor("Cabbage2", "Cabbage", (-5.4, -2.15), "Leafy", "Thud"),
        floor("Corn3", "Corn", (6.3, -1.55), "Rustle", "Thud"),
        carry("WateringCan", S + "WateringCan", (-3.0, -2.75), BASKETS, SND + "CanTap", [SND + "Thud"],
              extra=[{"type": "InteractableEventHandler", "rotationAngle": 28, "grainPS": f"{p('WateringCan')}/Pour",
                      "soundToPlay": SND + "Sprinkle"}],
              children=[obj("Pour", (-0.62, 0.68), [{
                  "type": "ParticleSystem", "sprite": S + "WaterDrop", "playOnAwake": False, "looping": True,
                  "duration": 1, "rateOverTime": 18, "startLifetime": 0.6, "startSpeed": 0.8, "startSize": 0.16,
                  "startColor": [1, 1, 1, 1], "endColor": [1, 1, 1, 0.2], "gravityModifier": 0.5, "shapeAngle": 15,
                  "shapeRadius": 0.05, "sortingLayerName": "Drag_Layer", "sortingOrder": 60}])]),
        carry("Bunny", "Farm/Bunny", (2.9, -2.6), BASKETS, "Farm/BunnyHop", ["Farm/Boing"], fit=(0.8, 0.9)),
        *signposts(NUMBER, 7.2),
    ])


def objects():
    return scene_objects(field())
