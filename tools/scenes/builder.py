"""Building blocks of the farm's scene files.

A farm scene is written by a small Python module (one per scene) from these helpers, so the
rules every scene must keep are kept in one place: things on the floor are scaled and ordered
by their height as the drag controller and the depth rule would, colliders fit the drawings
(read from the sprites' own size and pivot), and every carried thing has its tap and placed
sounds and the areas it may go into."""

import json
import re
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
SPRITES = REPO / "assets" / "sprites"

# The drag controller's depth scale (Shared/Services): 0.8 at the top of the floor, 1.0 at the
# bottom of the view.
BOTTOM_Y = -3.0
MIN_SCALE, MAX_SCALE = 0.8, 1.0
# Half the height of every farm background (8 units): the top of the scene for the depth rule.
HALF_HEIGHT = 4.0


def r(v, digits=3):
    return round(v, digits)


def sprite_info(resource):
    """(width, height) in world units and the pivot (0..1 from the bottom-left) of a sprite."""
    svg = (SPRITES / (resource + ".svg")).read_text()
    head = svg[: svg.index(">")]
    w = float(re.search(r'width="([\d.]+)"', head).group(1)) / 100
    h = float(re.search(r'height="([\d.]+)"', head).group(1)) / 100
    pivot = (0.5, 0.5)
    sidecar = SPRITES / (resource + ".json")
    if sidecar.exists():
        pivot = tuple(json.loads(sidecar.read_text()).get("pivot", pivot))
    return w, h, pivot


def depth_scale(y):
    t = min(max(y / BOTTOM_Y, 0.0), 1.0)
    return r(MIN_SCALE + (MAX_SCALE - MIN_SCALE) * t)


def depth_order(y):
    return abs(int(HALF_HEIGHT * 100) - int(y * 100))


def sprite(resource, order, **fields):
    c = {"type": "SpriteRenderer", "sprite": resource, "sortingOrder": order}
    c.update(fields)
    return c


def box(resource, fit=(0.85, 0.85), trigger=False, size=None, offset=None):
    """A box collider over the drawing: `fit` of the sprite's size, centred on the picture."""
    w, h, (px, py) = sprite_info(resource)
    c = {"type": "BoxCollider2D", "size": list(size) if size else [r(w * fit[0]), r(h * fit[1])]}
    centre = offset if offset else (r((0.5 - px) * w), r((0.5 - py) * h))
    if any(centre):
        c["offset"] = list(centre)
    if trigger:
        c["isTrigger"] = True
    return c


def obj(name, position=None, components=None, children=None, **extra):
    o = {"name": name}
    if position is not None:
        o["position"] = [r(v) for v in position]
    o.update(extra)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def scenery(name, resource, position, order, scale=None):
    o = obj(name, position, [sprite(resource, order)])
    if scale is not None:
        o["scale"] = scale
    return o


def ground_strips(width, ys=(-1.55, -2.15, -2.75)):
    names = ("FloorBack", "FloorMiddle", "FloorFront")
    return [obj(n, (0, y), [{"type": "BoxCollider2D", "size": [width, 0.3]}], tag="Ground") for n, y in zip(names, ys)]


def carry(name, resource, position, areas, tap, placed, on_floor=True, order=None, fit=(0.85, 0.85),
          extra=None, children=None, scale=None, collider=None, **fields):
    """A thing a child can pick up. On the floor its scale and order follow its height; on a
    point it takes the order its area gives (pass `order`). Its collider is a box over the
    drawing unless one is given."""
    y = position[1]
    if order is None:
        order = depth_order(y)
    comps = [sprite(resource, order), collider or box(resource, fit),
             dict({"type": "Interactable", "arrayOfAreasToCollideWith": list(areas), "tappingSound": tap,
                   "arrayOfObjectPlacedSounds": list(placed)}, **fields)]
    comps += extra or []
    o = obj(name, position, comps, children)
    if scale is not None:
        o["scale"] = scale
    elif on_floor:
        s = depth_scale(y)
        o["scale"] = [s, s, 1]
    return o


def area(name, resource, position, points, sounds, order=None, fit=(0.9, 0.6), collider=None, contents=None,
         extra=None, children=None, scale=None, **fields):
    """A placing area with its own picture: a trigger over it and named points (local positions)
    holding what `contents` puts there (point index -> object)."""
    if order is None:
        order = depth_order(position[1])
    contents = contents or {}
    kids = []
    for i, p in enumerate(points):
        inside = [contents[i]] if i in contents else []
        kids.append(obj(f"Point{i + 1}", p, children=inside))
    kids += children or []
    comps = [sprite(resource, order), collider or box(resource, fit, trigger=True),
             dict({"type": "PlacingObjectData", "arrayOfPoints": [f"{{path}}/Point{i + 1}" for i in range(len(points))],
                   "objectForReference_SP": "{path}", "arrayOfObjectPlacedSounds": list(sounds)}, **fields)]
    comps += extra or []
    o = obj(name, position, comps, kids)
    if scale is not None:
        o["scale"] = scale
    return o


def picture(name, resource, order, size, offset, position=(0, 0), **extra):
    """One look of a picture locker: its drawing and the box that takes its taps."""
    return obj(name, position, [sprite(resource, order), {"type": "BoxCollider2D", "size": list(size),
                                                          "offset": list(offset)}], **extra)


def picture_locker(name, position, inside, closed, opened, opening_sound, closing_sound, inside_first=True):
    """A door, lid or cupboard that swaps its closed picture for its open one when either is
    tapped (each on its own collider) and, while closed, hides and locks what its region
    `inside` (a child named "Inside") holds. `closed` and `opened` are the arguments of
    `picture` for the two looks; the open one starts hidden."""
    looks = [picture("Closed", **closed), picture("Open", **opened, active=False)]
    return obj(name, position, [
        {"type": "LockerObject", "arrayOfAreaUnderConsidration": ["{path}/Inside"], "isToHideAlsoWhenClosed": True,
         "isWorkingIndependently": True, "isAngleBased": False, "OpenStateImage": "{path}/Open",
         "CloseStateImage": "{path}/Closed", "isColliderBased": True, "openingSound": opening_sound,
         "closingSound": closing_sound},
    ], [inside] + looks if inside_first else looks + [inside])


def resolve_paths(o, parent=""):
    """Fills the "{path}" placeholders of an object tree with each object's own path."""
    path = f"{parent}/{o['name']}" if parent else o["name"]

    def fill(v):
        if isinstance(v, str):
            return v.replace("{path}", path)
        if isinstance(v, list):
            return [fill(x) for x in v]
        if isinstance(v, dict):
            return {k: fill(x) for k, x in v.items()}
        return v

    for c in o.get("components", []):
        for k in list(c):
            c[k] = fill(c[k])
    # A placed template's fields name objects below it the same way.
    for fields in o.get("overrides", {}).values():
        for k in list(fields):
            fields[k] = fill(fields[k])
    for child in o.get("children", []):
        if "name" in child:
            resolve_paths(child, path)
    return o


def write_scene(name, objects, settings=None, templates=None):
    scene = {}
    if settings:
        scene["settings"] = settings
    if templates:
        scene["templates"] = templates
    scene["objects"] = [resolve_paths(o) if "name" in o else o for o in objects]
    path = REPO / "assets" / "scenes" / (name + ".json")
    path.write_text(json.dumps(scene, indent=2) + "\n")
    return path


# The farm's scenes in the order the signposts lead round: each scene's right-hand sign goes to
# the next, its left-hand one back to the one before. Numbers are the loading table's.
RING = [2, 3, 7, 6, 5, 4]
SIGN_OF = {2: "Farm/SignCropField", 3: "Farm/SignFarmHouse", 4: "Farm/SignCowBarn", 5: "Farm/SignHorseStable",
           6: "Farm/SignHenShedIndoor", 7: "Farm/SignHenShedOutdoor"}


def signposts(number, half_width, y=-1.3, inset=0.9):
    """The two signposts of a farm scene, at its right and left edge, standing at height `y`."""
    i = RING.index(number)
    nxt, prev = RING[(i + 1) % len(RING)], RING[i - 1]
    # In front of whatever stands at the same height, so a sign is never hidden.
    order = depth_order(y) + 40
    right = {"template": "Farm/Signpost", "name": "SignNext", "position": [r(half_width - inset), y],
             "overrides": {"SpriteRenderer": {"sprite": SIGN_OF[nxt], "sortingOrder": order},
                           "FarmGate": {"sceneNumber": nxt}}}
    left = {"template": "Farm/Signpost", "name": "SignBack", "position": [r(-half_width + inset), y],
            "overrides": {"SpriteRenderer": {"sprite": SIGN_OF[prev], "sortingOrder": order, "flipX": True},
                          "BoxCollider2D": {"offset": [-0.2, 1.55]}, "FarmGate": {"sceneNumber": prev}}}
    return [right, left]


def frame(root, music="Farm/Music"):
    """What every farm scene starts with: camera, services, music, the fader and the curtain."""
    return [
        {"template": "Shared/Camera"},
        {"template": "Shared/Services", "overrides": {"MainScript": {"bgTransform": f"{root}/Background"}}},
        {"template": "Shared/Music", "overrides": {"AudioSource": {"clip": music}}},
        {"template": "Shell/Fader"},
        {"template": "Shell/Curtain"},
    ]


def walk(o, parent=""):
    """Every named object of a tree with its path, parents first."""
    path = f"{parent}/{o['name']}" if parent else o["name"]
    yield path, o
    for child in o.get("children", []):
        if "name" in child:
            yield from walk(child, path)


def template_components(o):
    """The components a placed shared template gives its root (an "Objects/Generator" is a
    generator), so the saver's lists see them as well as the ones written in the scene."""
    if "template" not in o:
        return []
    path = REPO / "assets" / "templates" / (o["template"] + ".json")
    return json.loads(path.read_text()).get("components", []) if path.exists() else []


# Every kind of thing a child carries: the saver keeps them all.
CARRIED = {"Interactable", "AttacherObjects", "ClothAttacherObjects", "BedSheetChanger", "CharacterManager"}


def cast_lists(seats, bar="Characters/CharacterBar"):
    """What a room's saver lists for the cast of Characters/CharacterBar: the characters (things
    to save), every parent one may have or a thing in its hand may hang from (the bar and its
    points, the seats and their spots, each hand's grip and the bones above it up to the
    character), and the seats to refresh on a return so a seated character sits again."""
    tree = json.loads((REPO / "assets" / "templates" / "Characters" / "CharacterBar.json").read_text())
    bar_tree = next(c for c in tree["children"] if c["name"] == bar.split("/")[-1])
    points = [c for c in bar_tree["children"] if c["name"].startswith("Point")]
    characters = [f"{bar}/{p['name']}/{c['name']}" for p in points for c in p.get("children", [])]
    parents = ["/".join(bar.split("/")[:k]) for k in range(1, bar.count("/") + 2)]
    parents += [f"{bar}/{p['name']}" for p in points] + characters
    for path in seats:
        parents += [path, path + "/Spot"]
    for character in characters:
        for side in ("Left", "Right"):
            chain = ["Bones", "Hips", "Torso", f"{side}Arm_1", f"{side}Arm_3", f"{side}Hand", f"{side}Grip"]
            parents += [character + "/" + "/".join(chain[:k]) for k in range(1, len(chain) + 1)]
    return characters, list(dict.fromkeys(parents)), list(seats)


def saver(root, refresh=None, characters=(), seats=None):
    """The room's saver with its lists filled from the scene tree: every carried thing, every
    transform a carried thing may hang from (the room, the areas and their points, the
    generators), the areas to settle on a first visit (all of them unless `refresh` names them),
    the generators, switchers and state changers, and the things on the floor to sort by height
    on a first visit. `characters` are the paths of the cast in the character bar with the
    bar's points they stand on, so a child's character comes back where it was left; or a room
    names the `seats` of its cast (each with a "Spot") and every character is listed with all its
    parents (see cast_lists)."""
    items, parents, areas, generators, switchers, changers, floor = [], [root["name"]], [], [], [], [], []
    for path, o in walk(root):
        types = {c["type"] for c in o.get("components", []) + template_components(o)}
        if types & CARRIED:
            items.append(path)
            if path.count("/") == 1:
                floor.append(path)
        if "PlacingObjectData" in types:
            areas.append(path)
            parents.append(path)
            parents += [f"{path}/{c['name']}" for c in o.get("children", []) if c.get("name", "").startswith("Point")]
        if "ObjectGenerator" in types:
            generators.append(path)
            parents.append(path)
        if "SwitcherObject" in types:
            switchers.append(path)
        if "StateChangerObject" in types:
            changers.append(path)
    cast = [c for c, _ in characters]
    parents += [point for _, point in characters]
    if seats is not None:
        cast_paths, cast_parents, seats_to_refresh = cast_lists(seats)
        cast += cast_paths
        parents += [p for p in cast_parents if p not in parents]
        areas += [a for a in seats_to_refresh if a not in areas]
    listed = items + cast + parents
    # Whatever a listed transform hangs from is listed too (a locker's inside, a nest box's
    # nests): a listed transform whose parent is not listed comes back at the root of the scene.
    for path in list(listed):
        for k in range(1, path.count("/") + 1):
            ancestor = path.rsplit("/", k)[0]
            if ancestor not in listed:
                listed.append(ancestor)
    return {"template": "Shell/Saver", "overrides": {"StateSaverAndLoader": {
        "arrayOfObjectStateToSave": items + cast, "arrayOfAllObjects": listed,
        "arrayOfPlacingObjectsToRefresh": areas if refresh is None else list(refresh),
        "arrayOfGeneratorsObjects": generators,
        "arrayOfSwitcherObjects": switchers, "arrayOfStateChangerObjects": changers,
        "arrayOfInteractableForInitStoringOrder": floor}}}


def back_key(scene="2.SelectionScene"):
    return {"template": "Shell/BackKey", "overrides": {"BackButtonScript": {"goToSceneName": scene}}}


def scene_objects(root, music="Farm/Music"):
    """A whole farm scene: its frame, the room's own tree, then the saver and the back key."""
    root = resolve_paths(root)
    return frame(root["name"], music) + [root, saver(root), back_key()]
