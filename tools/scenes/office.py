"""The office: a tall bookshelf of books and files, a visitor's chair under the noticeboard where
drawings are pinned, a filing cabinet whose two drawers open on a file and a stapler, the desk
with its drawer, the computer whose screen changes on each click, the keyboard that leads to the
button game, the desk lamp, the paper tray that hands out drawings, the desk chair where the
family sits at the desk, the printer and the globe that change on each tap, a low cabinet, a
plant, and the door."""

from builder import depth_order, obj, sprite
from room import FEET, carried, floor_strips, room_objects, seat_scale, spot

NAME = "OfficeScene"
ROOT = "Office"
S = "OfficeScene/"
WIDTH = 27.0
B = depth_order(FEET)


def p(name):
    return f"{ROOT}/{name}"


SHELVES = [p(f"Bookshelf/Shelf{k}") for k in (1, 2, 3)]
DRAWERS = [p("FilingCabinet/DrawerTop/Inside"), p("FilingCabinet/DrawerBottom/Inside"), p("Desk/Drawer/Inside")]
SURFACES = [p("Desk/Top"), p("LowCabinet/Top")] + SHELVES
PAPERS = [p("Noticeboard")] + SURFACES + DRAWERS


def thing(name, resource, sound, order, areas=SURFACES + DRAWERS, placed=None, **extra):
    return carried(name, S + resource, (0, 0), areas, S + sound, [S + (placed or sound)], order=order, **extra)


def bookshelf():
    shelves = [
        spot("Shelf1", (0, 0.48), (2.3, 0.8), [(-0.7, 0), (0.0, 0)], B + 2,
             {0: thing("FileBlue", "FileBlue", "FileThump", B + 2)}, offset=(0, 0.4)),
        spot("Shelf2", (0, 1.58), (2.3, 0.8), [(-0.6, 0), (0.2, 0)], B + 2,
             {0: thing("FileRed", "FileRed", "FileThump", B + 2), 1: thing("BookSky", "BookSky", "FileThump", B + 2)},
             offset=(0, 0.4)),
        spot("Shelf3", (0, 2.66), (2.3, 0.8), [(-0.3, 0), (0.5, 0)], B + 2,
             {0: thing("BookLeaf", "BookLeaf", "FileThump", B + 2)},
             offset=(0, 0.4)),
    ]
    return obj("Bookshelf", (-11.0, FEET), [sprite(S + "Bookshelf", B)], shelves)


# The chairs stand a third larger than drawn, so the family fits on them; their seats' points
# take that back, so a character comes out at the size the floor gives beside them.
CHAIR = 1.35


def chair(name, colour, x, feet):
    order = depth_order(feet)
    seat = obj(name, (x, feet), [sprite(S + f"Chair{colour}", order)], [
        spot("Seat", (-0.08, 0.8), (0.9, 0.6), [(0, 0)], order + 2, offset=(0, 0.1),
             point_scale=round(seat_scale(feet) / CHAIR, 3), clipToPlay="Characters/Mum/Sit", sounds=[S + "ChairRoll"]),
    ])
    seat["scale"] = CHAIR
    return seat


def drawer(name, y, front, tray, front_open, contents, width):
    """A drawer that opens on a tap: its front when shut; pulled out, its tray with what is in it
    and its front a little lower."""
    path = "{path}"
    return {"template": "Objects/PictureLocker", "name": name, "position": [0, y], "overrides": {"LockerObject": {
        "isColliderBased": True, "isToHideAlsoWhenClosed": True, "OpenStateImage": f"{path}/Open",
        "CloseStateImage": f"{path}/Closed", "arrayOfAreaUnderConsidration": [f"{path}/Inside"],
        "openingSound": S + "DrawerOpen", "closingSound": S + "DrawerClose"}},
        "children": [
            obj("Open", (0, 0.12), [sprite(S + tray, B + 16),
                                    {"type": "BoxCollider2D", "size": [width, 0.36], "offset": [0, -0.34],
                                     "isTrigger": True}],
                [obj("Front", (0, -0.36), [sprite(S + front_open, B + 20)])]),
            obj("Closed", (0, 0), [sprite(S + front, B + 20),
                                   {"type": "BoxCollider2D", "size": [width, 0.5 if width > 1.2 else 0.8],
                                    "isTrigger": True}]),
            spot("Inside", (0, -0.02), (width - 0.1, 0.5), [(0, 0)], B + 17, contents, offset=(0, 0.2)),
        ]}


def filing_cabinet():
    return obj("FilingCabinet", (-5.6, FEET), [sprite(S + "CabinetBody", B)], [
        drawer("DrawerTop", 1.56, "DrawerFront", "DrawerTray", "DrawerFrontOpen",
               {0: thing("FileYellow", "FileYellow", "FileThump", B + 17)}, 1.06),
        drawer("DrawerBottom", 0.66, "DrawerFront", "DrawerTray", "DrawerFrontOpen",
               {0: thing("Stapler", "Stapler", "StaplerClack", B + 17)}, 1.06),
    ])


def desk():
    # What stands on the desk draws above the things put down on it (the desk's area ranks by
    # them under a finger), so a press on the computer, the tray or the lamp reaches it.
    top = 1.24
    drawings = [thing(k, f"Drawing{k.removeprefix('Drawing')}", "PaperRustle", B + 3, areas=PAPERS, placed="PaperLand")
                for k in ("DrawingSun", "DrawingCat", "DrawingHouse")]
    tray = obj("PaperTray", (-2.05, top), [
        sprite(S + "PaperTray", B + 6),
        {"type": "BoxCollider2D", "size": [1.2, 0.5], "offset": [0, 0.25]},
        {"type": "ObjectGenerator", "arrayOfObjectsHolding": [p(f"Desk/PaperTray/{d['name']}") for d in drawings],
         "isObjectToHideAutoAtStart": True, "isGenerateInfinite": True, "isObjectPickWhenClick": True,
         "tappingSound": S + "PaperRustle"},
    ], drawings)
    computer = obj("Camputer", (0.25, top), [
        sprite(S + "Monitor", B + 6),
        {"type": "BoxCollider2D", "size": [1.6, 1.0], "offset": [0, 0.76]},
        {"type": "LCDController", "texture": [S + "Screen" + k for k in ("Fish", "Paint", "Space", "Maze")]},
    ], [obj("ComputerScreen", (0, 0.73), [sprite(S + "ScreenFish", B + 7, color=[1, 1, 1, 0])])])
    keys = obj("Keyboard", (0.2, top), [
        sprite(S + "Keyboard", B + 8),
        {"type": "BoxCollider2D", "size": [1.5, 0.42], "offset": [0, 0.15]},
        {"type": "TapControl", "target": "OfficeController", "method": "NextScene", "tappingSound": "Shared/Sparkle"},
        {"type": "ScaleBtnEffect"},
    ])
    lamp = {"template": "Objects/Switcher", "name": "DeskLamp", "position": [2.1, top], "overrides": {
        "SwitcherObject": {"tappingSound": S + "Key", "arrayOfToTurnOn": [p("Desk/DeskLamp/Light")]},
        "BoxCollider2D": {"size": [0.7, 1.2], "offset": [0, 0.6]}},
        "components": [sprite(S + "DeskLamp", B + 6)],
        "children": [obj("Light", (-0.12, 0.84), [sprite(S + "LampLight", B + 7)], active=False, scale=[0.55, 0.55, 1])]}
    surface = spot("Top", (-0.05, top), (5.0, 0.7), [(-1.25, 0), (1.32, 0)], B + 4,
                   {0: thing("PencilCup", "PencilCup", "PencilTick", B + 4),
                    1: thing("Mug", "Mug", "MugClink", B + 4)}, offset=(0, 0.3))
    pedestal = drawer("Drawer", 0.3, "DeskDrawerFront", "DeskDrawerTray", "DeskDrawerFrontOpen",
                      {0: thing("Calculator", "Calculator", "Key", B + 17)}, 1.3)
    pedestal["position"] = [-1.63, 0.3]
    return obj("Desk", (-0.6, FEET), [sprite(S + "Desk", B)], [surface, tray, computer, keys, lamp, pedestal])


def printer():
    stand_top = 0.86
    pages = [S + "Printer" + k for k in ("Sun", "Boat", "House")] + [S + "Printer"]
    return obj("PrinterStand", (3.6, FEET), [sprite(S + "PrinterStand", B)], [
        {"template": "Objects/SpriteStateChanger", "name": "Printer", "position": [0, stand_top], "overrides": {
            "SpriteRenderer": {"sprite": S + "Printer", "sortingOrder": B + 2},
            "BoxCollider2D": {"size": [1.4, 0.9], "offset": [0, 0.45]},
            "StateChangerObject": {"arrayOfSpritesToChangeWith": pages, "tappingSound": S + "Printer"}}},
    ])


def globe():
    feet = -1.6
    order = depth_order(feet)
    return {"template": "Objects/SpriteStateChanger", "name": "Globe", "position": [5.7, feet], "overrides": {
        "SpriteRenderer": {"sprite": S + "Globe0", "sortingOrder": order},
        "BoxCollider2D": {"size": [0.9, 1.3], "offset": [0, 0.7]},
        "StateChangerObject": {"arrayOfSpritesToChangeWith": [S + "Globe1", S + "Globe2", S + "Globe0"],
                               "tappingSound": S + "Globe"}}}


def low_cabinet():
    return obj("LowCabinet", (8.6, FEET), [sprite(S + "LowCabinet", B)], [
        spot("Top", (0, 1.14), (1.9, 0.7), [(-0.55, 0), (0.05, 0), (0.6, 0)], B + 2,
             {0: thing("BookButter", "BookButter", "FileThump", B + 2)}, offset=(0, 0.3)),
    ])


def room():
    return obj(ROOT, children=[
        obj("Background", (0, 0), [sprite(S + "Background", 0)]),
        *floor_strips(WIDTH),
        obj("Rug", (-0.6, -2.4), [sprite(S + "Rug", 530)]),
        bookshelf(),
        chair("ArmChair", "Leaf", -8.4, -1.6),
        noticeboard(),
        filing_cabinet(),
        desk(),
        chair("DeskChair", "Butter", -0.3, -1.75),
        printer(),
        globe(),
        low_cabinet(),
        carried("Plant", S + "Plant", (10.4, -1.9), [p("LowCabinet/Top")] + SHELVES, S + "PlantRustle",
                [S + "PlantRustle"], on_floor=True),
        obj("Places", components=[{
            "type": "CharacterPlaces",
            "arrayOfPlaces": [p("DeskChair/Seat"), p("ArmChair/Seat")],
            "arrayOfHandHeldThings": [p(x) for x in (
                "Bookshelf/Shelf2/Point2/BookSky", "Bookshelf/Shelf3/Point1/BookLeaf", "Desk/Top/Point2/Mug",
                "Desk/PaperTray/DrawingSun", "Desk/PaperTray/DrawingCat", "Desk/PaperTray/DrawingHouse",
                "LowCabinet/Top/Point1/BookButter")]}]),
    ])


def noticeboard():
    board = spot("Noticeboard", (-8.4, 1.4), (2.3, 1.5), [(-0.7, -0.45), (0.05, -0.4), (0.75, -0.45)], 521,
                 sounds=[S + "PaperLand"])
    board["components"].insert(0, sprite(S + "Noticeboard", 520))
    return board


def objects():
    controller = obj("OfficeController", components=[{"type": "OfficeScene"}])
    up4 = obj("Up4", components=[{"type": "AudioSource", "clip": S + "Click", "playOnAwake": False, "volume": 0.8}])
    return room_objects(room(), S + "Music", door_x=12.3, refresh=[p("DeskChair/Seat"), p("ArmChair/Seat")],
                        before_root=[controller, up4])
