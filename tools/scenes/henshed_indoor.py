"""Inside the hen shed: nest boxes with eggs and a hen, a broody hen who lays an egg into the
basket each time she is touched, a big egg in the straw that wobbles and clucks, a corn sack, a
feed bowl, hens and chicks to carry, and a heat lamp over the chicks' corner."""

from builder import area, carry, depth_order, depth_scale, ground_strips, obj, scene_objects, signposts, sprite

NAME = "7.HenShedIndoor"
NUMBER = 6
ROOT = "Shed"
S = "HenShedIndoor/"
SND = "HenShedIndoor/"
HALF = 9.0
FLOORS = (-1.8, -2.3, -2.75)
NESTS_AT = (-2.5, -1.6)


def p(name):
    return f"{ROOT}/{name}"


NEST1, NEST3, BASKET, BOWL = p("NestBoxes/Nest1"), p("NestBoxes/Nest3"), p("EggBasket"), p("FeedBowl")
SPOTS = [NEST1, NEST3, BASKET, BOWL]
NEST_ORDER = depth_order(NESTS_AT[1]) + 1


def egg(name, order, brown=False):
    return carry(name, S + ("BrownEgg" if brown else "Egg"), (0, 0), SPOTS, SND + "EggTap", [SND + "EggSet"],
                 on_floor=False, order=order, fit=(1.1, 1.0))


def hen(name, position, order=None, on_floor=True):
    return carry(name, "Farm/Hen", position, SPOTS, "Farm/Cluck", [SND + "Straw"], on_floor=on_floor, order=order,
                 fit=(0.8, 0.8))


def nest_area(i, x, contents):
    path = p(f"NestBoxes/Nest{i}")
    return obj(f"Nest{i}", (x, 1.86), [
        {"type": "BoxCollider2D", "size": [1.8, 1.1], "offset": [0, 0.45], "isTrigger": True},
        {"type": "PlacingObjectData", "isManualMode": True, "sortingOrderOfPlacingObject": NEST_ORDER,
         "arrayOfPoints": [f"{path}/Point1", f"{path}/Point2"], "arrayOfObjectPlacedSounds": [SND + "Straw"]},
    ], [obj("Point1", (-0.4, 0.0), children=[contents[0]] if contents[0] else []),
        obj("Point2", (0.4, 0.0), children=[contents[1]] if contents[1] else [])])


def broody_hen():
    eggs = [egg(f"Egg{i + 4}", depth_order(-2.3), brown=i % 2 == 0) for i in range(2)]
    return obj("BroodyHen", (0.0, 1.86), [
        sprite("Farm/Hen", NEST_ORDER + 2),
        {"type": "BoxCollider2D", "size": [1.2, 1.1], "offset": [0, 0.6]},
        {"type": "ObjectGenerator", "arrayOfObjectsHolding": [f"{p('NestBoxes/BroodyHen')}/Egg{i + 4}" for i in range(2)],
         "isObjectToHideAutoAtStart": True, "instantiationPoint": f"{p('NestBoxes/BroodyHen')}/DropPoint",
         "isGenerateInfinite": True, "tappingSound": "Farm/Cluck"},
    ], eggs + [obj("DropPoint", (0.0, -0.9))])


def nest_boxes():
    return obj("NestBoxes", NESTS_AT, [sprite(S + "NestBoxes", depth_order(NESTS_AT[1]))], [
        nest_area(1, -2.15, (egg("Egg1", NEST_ORDER), egg("Egg2", NEST_ORDER, brown=True))),
        broody_hen(),
        nest_area(3, 2.15, (hen("Hen2", (0, 0), NEST_ORDER, on_floor=False), egg("Egg3", NEST_ORDER))),
    ])


def big_egg():
    order = depth_order(-1.95)
    return [
        obj("StrawNest", (3.3, -1.95), [sprite(S + "StrawNest", order)]),
        obj("BigEgg", (3.3, -1.85), [
            sprite(S + "BigEgg", order + 1),
            {"type": "BoxCollider2D", "size": [1.0, 1.2], "offset": [0, 0.5]},
            {"type": "Animator", "clips": ["HenShedIndoor/EggIdle", "HenShedIndoor/EggAnim"]},
            {"type": "EggAnim"},
        ]),
        obj("Down4", (3.3, -1.85), [{"type": "AudioSource", "clip": "Farm/EggSong", "playOnAwake": False,
                                     "volume": 0.7}]),
    ]


def corn_sack():
    cobs = [carry(f"Corn{i + 1}", "CropFieldScene/Corn", (0, 0), SPOTS, SND + "Corn", [SND + "Corn"], on_floor=False,
                  order=depth_order(-1.8)) for i in range(2)]
    return obj("CornSack", (1.6, -1.85), [
        sprite(S + "CornSack", depth_order(-1.85)),
        {"type": "BoxCollider2D", "size": [1.5, 1.7], "offset": [0, 0.9]},
        {"type": "ObjectGenerator", "arrayOfObjectsHolding": [f"{p('CornSack')}/Corn{i + 1}" for i in range(2)],
         "isObjectToHideAutoAtStart": True, "instantiationPoint": f"{p('CornSack')}/DropPoint",
         "isGenerateInfinite": True, "tappingSound": SND + "Corn"},
    ], cobs + [obj("DropPoint", (0.8, 0.5))])


def heat_lamp():
    return obj("HeatLamp", (6.0, 2.95), [
        sprite(S + "HeatLamp", 20),
        {"type": "BoxCollider2D", "size": [1.2, 0.9], "offset": [0, -1.4]},
        {"type": "SwitcherObject", "arrayOfToTurnOn": [p("HeatLamp/Lit")], "tappingSound": SND + "Click"},
    ], [obj("Lit", (0, 0), [sprite(S + "HeatLampLit", 21)], active=False)])


def shed():
    chick = lambda name, pos: carry(name, "Farm/Chick", pos, SPOTS, "Farm/Peep", [SND + "Straw"], fit=(1.0, 1.0))
    return obj(ROOT, children=[
        obj("Background", components=[sprite(S + "Background", 0)]),
        *ground_strips(2 * HALF, FLOORS),
        nest_boxes(),
        area("EggBasket", S + "EggBasket", (-2.5, -2.45), [(-0.6, 0.62), (-0.2, 0.66), (0.2, 0.66), (0.6, 0.62)],
             [SND + "EggSet"], fit=(0.9, 0.7), scale=[depth_scale(-2.45), depth_scale(-2.45), 1]),
        area("FeedBowl", S + "FeedBowl", (0.3, -2.3), [(0.0, 0.3)], [SND + "Corn"], fit=(1.0, 1.4),
             scale=[depth_scale(-2.3), depth_scale(-2.3), 1]),
        *big_egg(),
        corn_sack(),
        heat_lamp(),
        hen("Hen1", (-6.5, -2.3)),
        hen("Hen3", (-4.6, -2.75)),
        chick("Chick1", (5.0, -2.75)),
        chick("Chick2", (5.9, -2.3)),
        chick("Chick3", (6.8, -2.75)),
        chick("Chick4", (-6.0, -2.75)),
        *signposts(NUMBER, HALF, y=-1.8),
    ])


def objects():
    return scene_objects(shed())
