"""The farm house's garden: flower pots for the porch steps and the bench, a mailbox that opens
on a letter and a parcel, a kennel that gives a bone for every tap, a porch lantern, a puppy, a
kitten, ducklings for the pond and frogs that take turns on the lily pads."""

from builder import (area, carry, depth_order, depth_scale, ground_strips, obj, picture_locker, scene_objects,
                     signposts, sprite)

NAME = "4.FarmHouseScene"
NUMBER = 3
ROOT = "Garden"
S = "FarmHouseScene/"
SND = "FarmHouseScene/"
HALF = 8.0


def p(name):
    return f"{ROOT}/{name}"


BENCH, PORCH, POND, MAILBOX = p("Bench"), p("Porch"), p("Pond"), p("Mailbox/Inside")
SEATS = [BENCH, PORCH]


def manual_area(name, position, size, points, sounds, order, contents=None, offset=(0, 0)):
    contents = contents or {}
    return obj(name, position, [
        {"type": "BoxCollider2D", "size": list(size), "offset": list(offset), "isTrigger": True},
        {"type": "PlacingObjectData", "isManualMode": True, "sortingOrderOfPlacingObject": order,
         "arrayOfPoints": [f"{p(name)}/Point{i + 1}" for i in range(len(points))],
         "arrayOfObjectPlacedSounds": list(sounds)},
    ], [obj(f"Point{i + 1}", pt, children=[contents[i]] if i in contents else []) for i, pt in enumerate(points)])


def pot(name, colour, order):
    return carry(name, S + f"FlowerPot{colour}", (0, 0), SEATS, SND + "PotClink", [SND + "PotSet"], on_floor=False,
                 order=order, fit=(0.8, 0.9))


def mailbox():
    inside_order = depth_order(-1.3) + 1
    letter = carry("Letter", S + "Letter", (0, 0), SEATS, SND + "Paper", [SND + "Paper"], on_floor=False,
                   order=inside_order + 1, scale=[0.9, 0.9, 1])
    parcel = carry("Parcel", S + "Parcel", (0, 0), SEATS, SND + "Cardboard", [SND + "Cardboard"], on_floor=False,
                   order=inside_order + 1, scale=[0.9, 0.9, 1])
    inside = obj("Inside", (0, 0.95), [
        {"type": "BoxCollider2D", "size": [1.0, 0.5], "isTrigger": True},
        {"type": "PlacingObjectData", "isManualMode": True, "sortingOrderOfPlacingObject": inside_order,
         "arrayOfPoints": [f"{MAILBOX}/Point1", f"{MAILBOX}/Point2"], "arrayOfObjectPlacedSounds": [SND + "Paper"]},
    ], [obj("Point1", (-0.2, -0.22), children=[letter]), obj("Point2", (0.25, -0.22), children=[parcel])])
    order = depth_order(-1.3)
    return picture_locker("Mailbox", (-2.5, -1.3), inside,
                          {"resource": S + "MailboxClosed", "order": order, "size": [1.2, 0.9], "offset": [0, 1.05]},
                          {"resource": S + "MailboxOpen", "order": order, "size": [0.6, 0.5], "offset": [-0.4, 0.55]},
                          SND + "MailboxOpen", SND + "MailboxClose", inside_first=False)


def kennel():
    bones = [carry(f"Bone{i + 1}", S + "Bone", (0, 0), SEATS, SND + "BoneTok", [SND + "BoneTok"], on_floor=False,
                   order=depth_order(-1.55)) for i in range(3)]
    return obj("Kennel", (5.0, -1.35), [
        sprite(S + "Kennel", depth_order(-1.35)),
        {"type": "BoxCollider2D", "size": [2.1, 1.8], "offset": [0, 0.95]},
        {"type": "ObjectGenerator", "arrayOfObjectsHolding": [f"{p('Kennel')}/Bone{i + 1}" for i in range(3)],
         "isObjectToHideAutoAtStart": True, "instantiationPoint": f"{p('Kennel')}/DropPoint",
         "isGenerateInfinite": True, "tappingSound": "Farm/Woof"},
    ], bones + [obj("DropPoint", (-0.2, 0.4))])


def lantern():
    order = depth_order(-1.25)
    return obj("Lantern", (-1.5, -1.25), [
        sprite(S + "Lantern", order),
        {"type": "BoxCollider2D", "size": [0.9, 1.4], "offset": [0, 0.8]},
        {"type": "SwitcherObject", "arrayOfToTurnOn": [p("Lantern/Lit")], "tappingSound": SND + "Click"},
    ], [obj("Lit", (0, 0), [sprite(S + "LanternLit", order + 1)], active=False)])


def frog(name, resource, position, clip, dive=False):
    comps = [sprite(resource, depth_order(position[1]), color=[1, 1, 1, 0]),
             {"type": "Animator", "enabled": False, "clips": [clip]}]
    if dive:
        comps.append({"type": "AudioSource", "clip": SND + "Splash", "playOnAwake": False, "volume": 0.4})
    return obj(name, position, comps)


def garden():
    floor = lambda name, res, pos, tap, placed, areas=SEATS, **kw: carry(name, res, pos, areas, tap, placed, **kw)
    porch_order = depth_order(-0.95) + 1
    return obj(ROOT, children=[
        obj("Background", components=[sprite(S + "Background", 0)]),
        *ground_strips(2 * HALF),
        manual_area("Porch", (-5.2, -0.95), (3.4, 0.5), [(-1.4, 0.0), (-0.55, 0.0), (1.0, 0.0), (1.55, 0.0)],
                    [SND + "PotSet"], porch_order, offset=(0, 0.3),
                    contents={0: pot("PotPink", "Pink", porch_order), 2: pot("PotLilac", "Lilac", porch_order),
                              3: pot("PotWhite", "White", porch_order)}),
        lantern(),
        mailbox(),
        area("Bench", S + "Bench", (-0.3, -1.45), [(-0.85, 0.66), (0.0, 0.66), (0.85, 0.66)], [SND + "WoodTap"],
             fit=(0.9, 0.5), scale=[depth_scale(-1.45), depth_scale(-1.45), 1],
             contents={1: carry("Kitten", "Farm/Kitten", (0, 0), SEATS, "Farm/Meow", [SND + "Purr"], on_floor=False,
                                order=depth_order(-1.45) + 1, fit=(0.8, 0.85))}),
        kennel(),
        manual_area("Pond", (3.2, -2.35), (4.6, 1.1), [(-1.3, 0.0), (0.1, 0.15), (1.3, -0.05)], [SND + "Splash"],
                    depth_order(-2.35), contents={1: carry("Duckling1", "Farm/Duckling", (0, 0), SEATS + [POND],
                                                           "Farm/Quack", [SND + "Splash"], on_floor=False,
                                                           order=depth_order(-2.35), fit=(0.85, 0.85))}),
        obj("Frogs", components=[{"type": "FrontAnim"}], children=[
            frog("Frog", "Farm/Frog", (1.55, -2.62), S + "FrogSit"),
            frog("Frog2", "Farm/FrogLeap", (2.95, -2.15), S + "FrogLeap"),
            frog("Frog3", "Farm/Frog", (4.3, -2.18), S + "FrogDive", dive=True),
        ]),
        floor("Duckling2", "Farm/Duckling", (-0.9, -2.75), "Farm/Quack", [SND + "Splash"], SEATS + [POND]),
        floor("Puppy", "Farm/Puppy", (-2.6, -2.6), "Farm/Woof", [SND + "Purr"], fit=(0.85, 0.85)),
        floor("Ball", S + "Ball", (0.6, -2.15), SND + "Bounce", [SND + "Bounce"], SEATS + [POND]),
        floor("Boots", S + "Boots", (-6.9, -1.55), SND + "Squish", [SND + "Squish"]),
        *signposts(NUMBER, HALF),
    ])


def objects():
    return scene_objects(garden())
