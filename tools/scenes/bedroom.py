"""The bedroom: a wardrobe whose doors swing open on folded cloths, two beds whose sheets change
pattern when a folded cloth is dropped on them (six patterns), pillows, a bedside table with the
lamp, the fireplace whose logs light the fire for three seconds, the television on its cabinet
with the remote, a toy box that hands out toys, a wall shelf, slippers, the shape puzzle on the
wall that leads to the shape game, and the door; the cast lies in the beds and sits on them."""

from builder import depth_order, obj, sprite
from room import FEET, carried, floor_strips, room_objects, seat_scale, spot

NAME = "Bedroom"
ROOT = "Bedroom"
S = "Bedroom/"
WIDTH = 29.0
B = depth_order(FEET)  # the furniture that stands against the wall

PATTERNS = ["Stars", "Stripes", "Dots", "Hearts", "Checks", "Flowers"]
FOLDED = [S + "Folded" + k for k in PATTERNS]


def p(name):
    return f"{ROOT}/{name}"


BEDS = ["Bed1", "Bed2"]
SHELVES = [p(f"Wardrobe/{shelf}{side}") for shelf in ("Low", "Mid", "Top") for side in ("Left", "Right")]
SURFACES = [p("WallShelf"), p("Fireplace/Mantel"), p("BedsideTable/Top")]
PILLOW_SPOTS = [p(f"{bed}/Pillows") for bed in BEDS]
TOY_SPOTS = SURFACES + PILLOW_SPOTS


# --- things to carry ---------------------------------------------------------------------------

def cloth(name, pattern, order):
    return carried(name, FOLDED[pattern], (0, 0), SHELVES + [p("BedsideTable/Top"), p("WallShelf")],
                   S + "ClothSoft", [S + "ClothLand"], order=order, kind="ClothAttacherObjects",
                   collider={"type": "BoxCollider2D", "size": [0.96, 0.6], "offset": [0, 0.3]},
                   arrayOfFoldedTextures=FOLDED, currentIndexHolding=pattern, targetObjectTag="BedSheet")


def bed_sheet(bed, pattern, order):
    path = p(f"{bed}/Sheet/Point1/Sheet")
    patterns = [obj(k, components=[sprite(S + "Sheet" + k, order)], active=(i == pattern))
                for i, k in enumerate(PATTERNS)]
    return obj("Sheet", (0, 0), [
        {"type": "BoxCollider2D", "size": [4.1, 1.1], "offset": [0, -0.34]},
        {"type": "BedSheetChanger", "arrayOfDress": [f"{path}/{k}" for k in PATTERNS],
         "arrayOfAreasToCollideWith": [p(f"{b}/Sheet") for b in BEDS], "tappingSound": S + "SheetSwish",
         "arrayOfObjectPlacedSounds": [S + "SheetFlop"]},
    ], patterns, tag="BedSheet")


def pillow(name, colour, order):
    return carried(name, S + "Pillow" + colour, (0, 0), PILLOW_SPOTS + SHELVES, S + "PillowPuff", [S + "PillowPlop"],
                   order=order)


def toy(name, resource, sound, order, position=(0, 0), areas=TOY_SPOTS, **extra):
    return carried(name, S + resource, position, areas, S + sound, [S + sound], order=order, **extra)


# --- furniture ---------------------------------------------------------------------------------

def wardrobe():
    shelf_y = {"Low": 0.4, "Mid": 1.5, "Top": 2.6}
    items = {("Low", "Left"): cloth("ClothStripes", 1, B + 2), ("Low", "Right"): cloth("ClothDots", 2, B + 2),
             ("Mid", "Left"): cloth("ClothChecks", 4, B + 2), ("Mid", "Right"): cloth("ClothFlowers", 5, B + 2)}
    shelves = []
    for shelf, y in shelf_y.items():
        for side, x in (("Left", -0.54), ("Right", 0.54)):
            inside = {0: items[(shelf, side)]} if (shelf, side) in items else {}
            shelves.append(spot(f"{shelf}{side}", (x, y), (1.0, 0.9), [(0, 0)], B + 2, inside, offset=(0, 0.4),
                                sounds=[S + "ClothLand"]))
    doors = []
    for side, x, angle in (("Left", -1.08, 120), ("Right", 1.08, -120)):
        reach = 0.54 if side == "Left" else -0.54
        doors.append({"template": "Objects/SwingDoor", "name": f"Door{side}", "position": [x, 2.06], "overrides": {
            "SpriteRenderer": {"sprite": S + f"WardrobeDoor{side}", "sortingOrder": B + 20},
            "BoxCollider2D": {"size": [1.08, 3.52], "offset": [reach, 0]},
            "LockerObject": {"rotationAngleY": angle, "openingSound": S + "WardrobeOpen", "closingSound": S + "WardrobeClose",
                             "arrayOfAreaUnderConsidration": [p(f"Wardrobe/{shelf}{side}") for shelf in shelf_y]}}})
    return obj("Wardrobe", (-12.3, FEET), [sprite(S + "WardrobeInside", B)], shelves + doors)


# The beds are drawn a quarter larger than their parts' numbers (see the art): heights and
# places on a bed are those numbers times BED.
BED = 1.25


def bed(name, colour, x, sheet_pattern, pillows):
    """A bed seen from the side, its head to the left: the sheet on the mattress, pillows at the
    head, a place to lie from the pillows on, one to sit at the foot, and the footboard in front."""
    top = round(0.86 * BED, 3)
    seat = seat_scale()
    return obj(name, (x, FEET), [sprite(S + f"Bed{colour}Frame", B)], [
        spot("Sheet", (0.31, top), (4.2, 0.6), [(0, 0)], B + 2, {0: bed_sheet(name, sheet_pattern, B + 2)},
             offset=(0, -0.12)),
        spot("Pillows", (-1.33, top), (1.9, 0.7), [(-0.47, 0), (0.42, 0)], B + 4, pillows, offset=(0, 0.3)),
        # Lying, the feet rest on the point and the head reaches the pillow; whoever comes next
        # sits at the foot of the bed.
        spot("Lie", (-0.45, top), (2.9, 0.8), [(1.4, 0)], B + 6, offset=(0, -0.1), point_scale=seat,
             clipToPlay="Characters/Mum/Lie", sounds=["Characters/Plop"]),
        spot("Sit", (1.73, top), (1.36, 0.8), [(-0.1, 0)], B + 8, offset=(0, -0.1), point_scale=seat,
             clipToPlay="Characters/Mum/Sit", sounds=["Characters/Plop"]),
        obj("Footboard", (2.5, 0), [sprite(S + f"Bed{colour}Footboard", B + 30)]),
    ])


def bedside_table():
    lamp = obj("Lemp", (-0.33, 1.02), [
        sprite(S + "TableLamp", B + 3),
        {"type": "BoxCollider2D", "size": [0.8, 1.2], "offset": [0, 0.6]},
        {"type": "TVController"},
    ], [obj("LemoLight", (0, 0.86), [sprite(S + "LampGlow", B + 7, color=[1, 1, 1, 0])])])
    top = spot("Top", (0.3, 1.02), (0.7, 0.6), [(0, 0)], B + 3,
               {0: toy("AlarmClock", "AlarmClock", "ClockTick", B + 3, areas=SURFACES)}, offset=(0, 0.25))
    return obj("BedsideTable", (-4.0, FEET), [sprite(S + "BedsideTable", B)], [lamp, top])


def fire_child(name, resource, order, colours, **settings):
    start, end = colours
    ps = {"type": "ParticleSystem", "sprite": resource, "playOnAwake": False, "looping": True, "sortingOrder": order,
          "startColor": start, "endColor": end, "shape": 0}
    ps.update(settings)
    return obj(name, (0, 0), [ps])


def fireplace():
    order = depth_order(-1.5)
    fire = obj("FireComplex", (0, 0.55), children=[
        fire_child("Glow", S + "Glow", order + 1, ([1, 0.7, 0.3, 0.45], [1, 0.5, 0.3, 0]), rateOverTime=5,
                   startLifetime=1.0, startSpeed=0.25, startSize=1.0, shapeAngle=5, shapeRadius=0.3, duration=1),
        fire_child("Flames", S + "Flame", order + 2, ([1, 0.62, 0.26, 1], [1, 0.42, 0.36, 0]), rateOverTime=22,
                   startLifetime=0.9, startSpeed=0.9, speedVariation=0.4, startSize=0.7, shapeAngle=8,
                   shapeRadius=0.55, gravityModifier=-0.05, duration=1),
        fire_child("Tongues", S + "Flame", order + 3, ([1, 0.86, 0.45, 1], [1, 0.62, 0.26, 0]), rateOverTime=16,
                   startLifetime=0.6, startSpeed=0.8, speedVariation=0.3, startSize=0.42, shapeAngle=6,
                   shapeRadius=0.4, duration=1),
        fire_child("Sparks", S + "Spark", order + 4, ([1, 0.9, 0.5, 1], [1, 0.42, 0.36, 0]), rateOverTime=6,
                   startLifetime=1.2, startSpeed=1.3, speedVariation=0.5, startSize=0.09, shapeAngle=20,
                   shapeRadius=0.4, duration=1),
    ])
    logs = obj("Logs", (0, 0.95), [
        {"type": "BoxCollider2D", "size": [1.9, 1.5]},
        {"type": "TapControl", "target": "BedroomController", "method": "FireOn", "tappingSound": S + "FireWhoosh"},
    ])
    mantel = spot("Mantel", (0, 2.5), (3.3, 0.6), [(-1.15, 0), (0, 0), (1.15, 0)], order + 6,
                  {0: toy("RubberDuck", "RubberDuck", "DuckSqueak", order + 6),
                   2: toy("BookBerry", "BookBerry", "BookThump", order + 6, areas=SURFACES)}, offset=(0, 0.25))
    return obj("Fireplace", (-0.8, -1.5), [sprite(S + "Fireplace", order)], [fire, logs, mantel])


def television():
    screen = obj("TVSet", (-0.4, 0.92), [sprite(S + "TVSet", B + 1)], [
        obj("TV1", (0, 0.79), [sprite(S + "TVLit", B + 2, color=[1, 1, 1, 0])]),
        obj("Chartr", (0, 0.79), [sprite(S + "TVSun", B + 3, color=[1, 1, 1, 0])]),
    ])
    pictures = [S + "TV" + k for k in ("Sun", "Fish", "Rocket", "Rainbow", "Cow", "Train")]
    remote = obj("TVRemote", (0.92, 0.92), [
        sprite(S + "Remote", B + 2),
        {"type": "BoxCollider2D", "size": [0.7, 1.0], "offset": [0, 0.47]},
        {"type": "TVController", "texture": pictures},
    ])
    return obj("TVCabinet", (2.6, FEET), [sprite(S + "TVCabinet", B)], [screen, remote])


def toy_box():
    toys = [toy("Ball", "Ball", "BallBounce", B + 1, (-0.45, 0.5)),
            toy("BlockSky", "BlockSky", "BlockClack", B + 1, (0, 0.5)),
            toy("BlockLeaf", "BlockLeaf", "BlockClack", B + 1, (0.45, 0.5)),
            toy("BlockTangerine", "BlockTangerine", "BlockClack", B + 1, (0.2, 0.5))]
    return obj("ToyBox", (11.3, FEET), [
        sprite(S + "ToyBox", B),
        {"type": "BoxCollider2D", "size": [1.5, 0.75], "offset": [0, 0.38]},
        {"type": "ObjectGenerator", "arrayOfObjectsHolding": [p(f"ToyBox/{t['name']}") for t in toys],
         "isObjectToHideAutoAtStart": True, "isGenerateInfinite": True, "isObjectPickWhenClick": True,
         "tappingSound": S + "ToyBoxRattle"},
    ], toys)


def wall_shelf():
    shelf = spot("WallShelf", (7.9, 1.55), (2.7, 0.7), [(-0.85, 0), (0, 0), (0.85, 0)], 522,
                 {0: toy("BookSea", "BookSea", "BookThump", 522, areas=SURFACES),
                  1: toy("ToyCar", "ToyCar", "CarBrrm", 522)}, offset=(0, 0.3))
    shelf["components"].insert(0, sprite(S + "WallShelf", 520))
    return shelf


def room():
    teddy = toy("Teddy", "Teddy", "TeddySqueak", B + 4)
    return obj(ROOT, children=[
        obj("Background", (0, 0), [sprite(S + "Background", 0)]),
        *floor_strips(WIDTH),
        obj("Rug", (-0.8, -2.45), [sprite(S + "Rug", 530)]),
        wardrobe(),
        bed("Bed1", "Lilac", -7.6, 0, {0: pillow("PillowCream", "Cream", B + 4)}),
        bedside_table(),
        fireplace(),
        television(),
        bed("Bed2", "Berry", 7.5, 3, {0: pillow("PillowSky", "Sky", B + 4), 1: teddy}),
        wall_shelf(),
        toy_box(),
        obj("ShapeBoard", (11.3, 1.0), [
            sprite(S + "ShapeBoard", 520),
            {"type": "BoxCollider2D", "size": [1.6, 1.24]},
            {"type": "TapControl", "target": "BedroomController", "method": "Next", "tappingSound": "Shared/Sparkle"},
            {"type": "ScaleBtnEffect"},
        ]),
        carried("Slippers", S + "Slippers", (-5.6, -2.1), SHELVES, S + "SlipperPat", [S + "SlipperPat"], on_floor=True),
        carried("PillowButter", S + "PillowButter", (-2.6, -2.55), PILLOW_SPOTS + SHELVES, S + "PillowPuff",
                [S + "PillowPlop"], on_floor=True),
        obj("Places", components=[{
            "type": "CharacterPlaces",
            "arrayOfPlaces": [p(f"{b}/{place}") for b in BEDS for place in ("Sit", "Lie")],
            "arrayOfHandHeldThings": [p(x) for x in (
                "Bed2/Pillows/Point2/Teddy", "Fireplace/Mantel/Point1/RubberDuck", "Fireplace/Mantel/Point3/BookBerry",
                "WallShelf/Point1/BookSea", "WallShelf/Point2/ToyCar", "BedsideTable/Top/Point1/AlarmClock",
                "ToyBox/Ball", "ToyBox/BlockSky", "ToyBox/BlockLeaf", "ToyBox/BlockTangerine")]}]),
    ])


def objects():
    controller = obj("BedroomController", components=[{"type": "Bedroom"}])
    up4 = obj("Up4", components=[{"type": "AudioSource", "clip": S + "Click", "playOnAwake": False, "volume": 0.8}])
    return room_objects(room(), S + "Music", door_x=13.3, refresh=[p(f"{b}/{place}") for b in BEDS for place in ("Sit", "Lie")],
                        before_root=[controller, up4])
