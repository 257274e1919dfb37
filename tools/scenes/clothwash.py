"""The laundry game, "ClothWash": a whole wash in order. Seven dirty clothes hang on the drying
rack (one on the line at the top right); the washing machine waits in the middle with its door
open; the bucket and the two bottles wait off the sides of the picture until the game calls them
in; the basket for the clean clothes stands on its table on the right. The places the game moves
things to are its own numbers, so the machine's drawer, door, knob and drum are laid out round
them."""

from builder import obj, r
from minigame import frame, next_button, title

NAME = "ClothWash"
C = "ClothWash/"
CLOTHES = ["Shirt", "Socks", "Shorts", "Dress", "Sweater", "Towel", "Hat"]
# Where the dirty clothes hang: the rack's three bars on the left, two a bar, and the line at the
# top right.
HOMES = [(-4.4, 1.07), (-3.05, 1.07), (-4.4, -0.38), (-3.05, -0.38), (-4.4, -1.83), (-3.05, -1.83), (3.75, 1.72)]
DRUM = (0.05, -0.4)
BASKET = (3.3, -0.55)
# Draw orders, back to front: the machine, the heap in the drum (9 to 15, one more for each cloth
# that goes in), the water, the turning drum, the door; the bucket, its water and front; the
# bottles; a cloth in the hand (50) and the bucket's held parts (51, 52); the pouring drops.
MACHINE, WATER, DRUM_ORDER, DOOR, KNOB = 5, 16, 17, 20, 8
BUCKET, BOTTLE, CLOTH, DROPS, ARROW = 20, 25, 30, 55, 60


def sprite(resource, order, **fields):
    return dict({"type": "SpriteRenderer", "sprite": C + resource, "sortingOrder": order}, **fields)


def cloth(n):
    x, y = HOMES[n - 1]
    return obj(f"Cloth{n}", (x, y), [sprite(CLOTHES[n - 1] + "Dirty", CLOTH + n),
                                     {"type": "BoxCollider2D", "size": [1.1, 0.92]}], tag="Cloth")


def machine():
    doors = ["MachineDoor", "MachineDoorClose"]
    return [
        obj("Machine", (0.05, 0.125), [sprite("Machine", MACHINE)]),
        obj("AllCloths"),
        obj("MachineClothCollider", DRUM, [
            {"type": "CircleCollider2D", "radius": 0.72, "isTrigger": True},
            {"type": "Rigidbody2D", "bodyType": 1},
            {"type": "ClothCollider"}]),
        # The water fills from the drum's bottom; it starts a sliver.
        obj("MachineWater", (DRUM[0], r(DRUM[1] - 0.8)), [sprite("Water", WATER)], scale=[1, 0.05, 1]),
        obj("Rolling", DRUM, [sprite("Drum", DRUM_ORDER, color=[1, 1, 1, 0])]),
        obj("MachineDoor", (-1.68, -0.4), [
            sprite("DoorOpen", DOOR),
            {"type": "MachineDoorBtn", "Door": doors},
            {"type": "AudioSource", "clip": C + "DoorOpen", "volume": 0.7}]),
        obj("MachineDoorClose", DRUM, [
            sprite("DoorClosed", DOOR),
            {"type": "MachineDoorBtn", "enabled": False, "Door": doors},
            {"type": "AudioSource", "clip": C + "DoorShut", "volume": 0.7}], active=False),
        obj("MachineBtn", (1.02, 1.58), [sprite("Knob", KNOB), {"type": "MachineDoorBtn"}]),
        obj("WaterSoundLoop", DRUM, [{"type": "AudioSource", "clip": C + "PourLoop", "loop": True,
                                      "playOnAwake": False, "volume": 0.6}]),
        obj("OvenSoundLoop", DRUM, [{"type": "AudioSource", "clip": C + "MachineLoop", "loop": True,
                                     "playOnAwake": False, "volume": 0.6}]),
    ]


def drops(name, colour):
    # Detergent pouring from the tipped bottle's neck into the drawer.
    return obj(name, (-0.83, 1.52), [{
        "type": "ParticleSystem", "sprite": C + "Drop", "playOnAwake": False, "looping": False, "duration": 1.2,
        "rateOverTime": 26, "startLifetime": 0.45, "startSpeed": 0.5, "speedVariation": 0.4, "startSize": 0.17,
        "startColor": colour, "endColor": colour[:3] + [0.2], "gravityModifier": 0.4, "shapeAngle": 10,
        "shapeRadius": 0.05, "sortingOrder": DROPS}], rotation=180)


def props():
    # The bucket and the bottles wait outside the picture; the game's moves are local to "Props".
    bucket = obj("Balti", (10.3, -1.73), [sprite("Bucket", BUCKET), {"type": "BoxCollider2D", "size": [1.1, 0.9],
                                                                       "offset": [0, 0.45]}],
                 [obj("Front", components=[sprite("BucketFront", BUCKET + 2)]),
                  obj("Water", components=[sprite("BucketWater", BUCKET + 1)])])
    bottle = lambda name, resource: obj(name, (-10.88, 1.1), [sprite(resource, BOTTLE),
                                                            {"type": "BoxCollider2D", "size": [0.6, 1.0],
                                                             "offset": [0, 0.5]}])
    return obj("Props", children=[bucket, bottle("ShampooBottle1", "Detergent"), bottle("ShampooBottle2", "Softener")])


def basket():
    parts = [("Shadow", "BasketShadow", 4), ("Back", "BasketBack", 5), ("Front", "BasketFront", 7),
             ("Rim", "BasketRim", 8), ("HandleLeft", "BasketHandleLeft", 8), ("HandleRight", "BasketHandleRight", 8)]
    return obj("Basket", BASKET, [
        {"type": "BoxCollider2D", "size": [1.8, 1.2], "offset": [0, -0.05], "isTrigger": True},
        {"type": "Rigidbody2D", "bodyType": 1},
        {"type": "BasketCloth"},
    ], [obj(name, (0, 0), [sprite(resource, order)]) for name, resource, order in parts])


def objects():
    arrow = obj("Arrow", (HOMES[0][0], r(HOMES[0][1] + 0.62)), [
        {"type": "SpriteRenderer", "sprite": "Shared/GuideArrow", "sortingOrder": ARROW},
        # Before the first cloth is pressed, it bobs over the first one to show where to begin.
        {"type": "DownArrowEffect"}])
    return frame(C + "Music", background="Laundry/Background") + [
        obj("Laundry", children=[obj("Background", components=[sprite("Background", 0)])]),
        obj("ClothWash", components=[{"type": "ClothWash", "NextBtn": "Canvas/Next",
                                      "arrayOfWashedClothSprites": [C + kind for kind in CLOTHES]}]),
        *machine(),
        drops("S1", [1.0, 0.55, 0.75, 1.0]),
        drops("S2", [0.45, 0.75, 1.0, 1.0]),
        props(),
        basket(),
        *[cloth(n) for n in range(1, 8)],
        arrow,
        # Half size over the machine's top, so the clothes and the drum stay in sight while it shows.
        obj("TitlePlace", (0, 1.6), children=[title(C + "Title", (0, 0))], scale=[0.5, 0.5, 1]),
        {"template": "MiniGame/Celebration"},
        obj("Canvas", components=[{"type": "Canvas", "sortingOrder": 10}],
            children=[next_button("ClothWash", "NextScene")]),
    ]
