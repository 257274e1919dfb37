"""What the house's rooms share beyond the farm's building blocks: manual placing spots on the
furniture, things to carry with colliders that hug their drawings, the floor strips that meet
from the wall's foot to the bottom of the view, and the frame of a room (camera, services, music,
the door, the back key, the saver, the fader, the curtain and the character bar)."""

import sys

from builder import REPO, depth_order, depth_scale, obj, resolve_paths, saver, sprite

sys.path.insert(0, str(REPO / "tools"))
from fit_collider import fit  # noqa: E402

# The wall's foot and the height where furniture stands, just in front of it.
WALL_FOOT = -1.3
FEET = -1.45
# The bar's scale of a character; a seat's point is scaled so a character on it comes out at the
# size the floor gives beside the furniture.
BAR_SCALE = 0.42
SELECTION = "Selection"


def r(v):
    return round(v, 3)


def floor_strips(width, x=0.0):
    """Three "Ground" strips that meet without gaps from the wall's foot to the bottom of the view."""
    strips = [("FloorBack", -1.575, 0.55), ("FloorMiddle", -2.125, 0.55), ("FloorFront", -2.7, 0.6)]
    return [obj(name, (x, y), [{"type": "BoxCollider2D", "size": [width, h]}], tag="Ground") for name, y, h in strips]


def hugging(resource, most=10):
    return {"type": "PolygonCollider2D", "points": fit(resource, most)}


def spot(name, position, size, points, order, contents=None, offset=(0, 0), sounds=(), point_scale=None, **fields):
    """A placing area on a piece of furniture: a trigger box and named points (local positions)
    holding what `contents` puts there (point index -> object). Placed things sort at `order`.
    Without sounds of its own, each thing placed there plays its own placed sound."""
    contents = contents or {}
    kids = []
    for i, p in enumerate(points):
        point = obj(f"Point{i + 1}", p, children=[contents[i]] if i in contents else [])
        if point_scale:
            point["scale"] = point_scale
        kids.append(point)
    area = {"type": "PlacingObjectData", "isManualMode": True, "sortingOrderOfPlacingObject": order,
            "arrayOfPoints": [f"{{path}}/Point{i + 1}" for i in range(len(points))]}
    if sounds:
        area["arrayOfObjectPlacedSounds"] = list(sounds)
    area.update(fields)
    box = {"type": "BoxCollider2D", "size": list(size), "isTrigger": True}
    if any(offset):
        box["offset"] = list(offset)
    return obj(name, position, [box, area], kids)


def seat_scale(feet_y=FEET):
    """The scale of a seat's point: a character at the bar's scale comes out at the floor's size."""
    return r(depth_scale(feet_y) / BAR_SCALE)


def carried(name, resource, position, areas, tap, placed, order=None, on_floor=False, kind="Interactable", collider=None,
            scale=None, children=None, **fields):
    """A thing a child can pick up, with its own tap and placed sounds and where it may go. On the
    floor its scale and order follow its height; on a point it sorts at the area's order."""
    y = position[1]
    if order is None:
        order = depth_order(y)
    comps = [sprite(resource, order), collider or hugging(resource),
             dict({"type": kind, "arrayOfAreasToCollideWith": list(areas), "tappingSound": tap,
                   "arrayOfObjectPlacedSounds": list(placed)}, **fields)]
    o = obj(name, position, comps, children)
    if scale is not None:
        o["scale"] = scale
    elif on_floor:
        s = depth_scale(y)
        o["scale"] = [s, s, 1]
    return o


def room_objects(root, music, door_x, refresh, leads_to=SELECTION, before_root=(), after_root=()):
    """A whole room: camera, services, music, the room's own tree, its door at `door_x` and back
    key to the room selection, the saver (the character areas in `refresh` settle their
    characters again after a visit comes back), the fader, the curtain and the character bar."""
    root = resolve_paths(root)
    # The cast is listed with every parent a character or a thing in its hand may have; the
    # room's own places to sit and lie are among its areas already.
    keeper = saver(root, refresh=refresh, seats=[])
    return [
        {"template": "Shared/Camera"},
        {"template": "Shared/Services", "overrides": {"MainScript": {"bgTransform": f"{root['name']}/Background"}}},
        {"template": "Shared/Music", "overrides": {"AudioSource": {"clip": music}}},
        *before_root,
        root,
        *after_root,
        {"template": "Shell/Door", "name": "Door", "position": [door_x, 0.52], "scale": 1.25,
         "overrides": {"DoorScripts": {"nextSceneName": leads_to}}},
        {"template": "Shell/BackKey", "overrides": {"BackButtonScript": {"goToSceneName": leads_to}}},
        {"template": "Characters/CharacterBar"},
        keeper,
        {"template": "Shell/Fader"},
        {"template": "Shell/Curtain"},
    ]
