#!/usr/bin/env python3
"""Writes the way into the house: the menu and the room selection, each as one shared template
(assets/templates/Shell/MainMenuScreen.json, Shell/SelectionScreen.json), and the scene files
that place them: "MainMenu" and "Selection", and the loading table's "1.MainScene" and
"2.SelectionScene", which are the same two screens under the table's names.

    python3 tools/make_shell_scenes.py

UI positions are screen pixels of the 1360 x 768 view (origin bottom-left, y up); world
positions are units (128 pixels each, the view 10.625 x 6 around the origin). Edit the layout
here and run this again rather than editing the JSON by hand."""

import json
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent

INK = "#4A3B4F"
CREAM = "#FFF4DC"


# ---------------------------------------------------------------- helpers
def rect(anchor=(0.5, 0.5), position=(0, 0), size=(100, 100), pivot=None, stretch=False):
    if stretch:
        return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0],
                "sizeDelta": list(size) if size != (100, 100) else [0, 0]}
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "pivot": list(pivot or (0.5, 0.5)), "anchoredPosition": list(position), "sizeDelta": list(size)}


def ui(name, rect_component, *components, children=None, active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    o["components"] = [rect_component, *components]
    if children:
        o["children"] = children
    return o


def image(sprite=None, sliced=False, colour=None, catches=True):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if sliced:
        c["imageType"] = 1
    if colour:
        c["color"] = colour
    if not catches:
        c["raycastTarget"] = False
    return c


def text(words, size, colour=INK, **extra):
    c = {"type": "Text", "text": words, "fontSize": size, "color": colour}
    c.update(extra)
    return c


def button(target, method, argument=None):
    c = {"type": "Button", "clickTarget": target, "clickMethod": method}
    if argument is not None:
        c["clickArgument"] = argument
    return c


def label(words, size, colour=CREAM, inset=(0, 0)):
    return ui("Label", rect(stretch=True, size=(-inset[0], -inset[1])), text(words, size, colour))


def pill(name, sprite, words, position, size, target, method):
    return ui(name, rect(position=position, size=size), image(sprite, sliced=True), button(target, method),
              children=[label(words, 30, "#FFFFFF" if "Leaf" in sprite else INK)])


def sprite(resource, order, **extra):
    c = {"type": "SpriteRenderer", "sprite": resource, "sortingOrder": order}
    c.update(extra)
    return c


def world_object(name, position, components, children=None, scale=None, active=True):
    o = {"name": name, "position": [round(v, 3) for v in position]}
    if scale is not None:
        o["scale"] = scale
    if not active:
        o["active"] = False
    o["components"] = components
    if children:
        o["children"] = children
    return o


def camera(background):
    return {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
            "components": [{"type": "Camera", "orthographicSize": 3, "backgroundColor": background}]}


def services(root):
    return {"template": "Shared/Services", "overrides": {"MainScript": {"bgTransform": f"{root}/Backdrop"}}}


def fader(picture):
    # The fader shows the screen's own backdrop, so the first frame is already the picture and the
    # rest of the screen fades in over it.
    return {"template": "Shell/Fader", "overrides": {"ScreenFader": {"FadingTexture": picture}}}


# ---------------------------------------------------------------- the menu
PRIVACY_TEXT = ("Meadow House keeps your child's play on this device only: how each room was left, and a few "
                "settings. Nothing is sent to us, and there are no accounts. The game shows ads from an ad "
                "network; before the star button or one of the game's own ads leads out of the game, it asks "
                "a grown-up's sum.")
CONSENT_TEXT = ("Ads keep Meadow House free. May the ad network choose ads for your family from how this device "
                "is used? Saying yes takes a grown-up's answer; otherwise the ads are not personalised.")
THANKS_TEXT = "Thank you. The ads follow your choice until you come back to this screen."


def menu_title():
    return ui("TitleBg", rect(anchor=(0.5, 1), pivot=(0.5, 1), position=(170, -70), size=(660, 190)),
              image("MainMenu/TitleBoard", catches=False),
              {"type": "Animator", "enabled": False, "clips": ["MainMenu/TitleSwing"]},
              children=[ui("Title", rect(stretch=True, size=(-90, -100)), text("Meadow House", 66),
                           )])


def menu_buttons():
    return ui("Buttons", rect(stretch=True),
              {"type": "Animator", "enabled": False, "clips": ["MainMenu/PlayBreathe"]},
              children=[
                  ui("Play", rect(position=(170, -40), size=(250, 250)), image("MainMenu/PlayButton"),
                     button(".", "Play")),
                  ui("Rate", rect(anchor=(1, 0), pivot=(1, 0), position=(-28, 24), size=(130, 130)),
                     image("MainMenu/RateButton"), button(".", "RateUs")),
                  ui("Privacy", rect(anchor=(0, 0), pivot=(0, 0), position=(24, 24), size=(110, 110)),
                     image("MainMenu/PrivacyButton"), button(".", "ShowPrivacy")),
              ])


def privacy_panel():
    card = ui("Card", rect(position=(0, -6), size=(1000, 680)), image("Shell/GateCard", sliced=True), children=[
        ui("Heading", rect(anchor=(0.5, 1), pivot=(0.5, 1), position=(0, -26), size=(900, 60)),
           text("For grown-ups", 46)),
        ui("Policy", rect(anchor=(0.5, 1), pivot=(0.5, 1), position=(0, -92), size=(900, 150)),
           text(PRIVACY_TEXT, 24)),
        # Under the ads' question, shown once it has been answered.
        ui("Thanks", rect(position=(0, -46), size=(820, 120)), text(THANKS_TEXT, 27)),
        ui("Consent", rect(position=(0, -46), size=(920, 236)), image("Shell/GateAnswer", sliced=True), children=[
            ui("Question", rect(anchor=(0.5, 1), pivot=(0.5, 1), position=(0, -14), size=(860, 110)),
               text(CONSENT_TEXT, 24)),
            pill("Accept", "Shell/PillLeaf", "Yes, choose for us", (-220, -56), (400, 84), ".", "Accept"),
            pill("Decline", "Shell/PillStone", "No, thank you", (220, -56), (400, 84), ".", "Decline"),
        ]),
        pill("Okay", "Shell/PillLeaf", "OK", (0, -264), (260, 84), ".", "PrivacyOkay"),
    ])
    return ui("PrivacyPanel", rect(stretch=True), image(colour=[0.29, 0.23, 0.31, 0.6]), children=[card],
              active=False)


def exit_question():
    dim = ui("Dim", rect(stretch=True), image(colour=[0.29, 0.23, 0.31, 0.62]), active=False)
    card = ui("ExitCard", rect(position=(0, 0), size=(640, 460)), image("Shell/GateCard", sliced=True), children=[
        ui("Picture", rect(position=(0, 90), size=(312, 240)), image("MainMenu/Leaving", catches=False)),
        ui("Yes", rect(position=(-140, -130), size=(160, 160)), image("MainMenu/YesButton"),
           button(".", "YesButton")),
        ui("No", rect(position=(140, -130), size=(160, 160)), image("MainMenu/NoButton"), button(".", "NoButton")),
    ], active=False)
    return [dim, card]


def animals():
    """The animals that bounce onto the meadow as the title comes in (from above the view)."""
    kids = [
        world_object("Cow", (-0.55, -1.86), [sprite("Farm/Cow", 22)], scale=0.62),
        world_object("Piglet", (0.75, -2.2), [sprite("Farm/Piglet", 24)], scale=0.9),
        world_object("Hen", (1.75, -2.3), [sprite("Farm/Hen", 23)], scale=0.85),
        world_object("Chick", (2.25, -2.5), [sprite("Farm/Chick", 26)], scale=0.85),
        world_object("Puppy", (-1.35, -2.62), [sprite("Farm/Puppy", 27)], scale=0.9),
    ]
    return world_object("WarmANim", (0, 6.5), [], kids)


def main_menu_screen():
    root = "MainMenu"
    return {
        "name": root,
        "components": [
            {"type": "MainMenu", "PrivacyPolicyPanal": "./GrownUps/PrivacyPanel", "MainBtnsObject": "./UI/Buttons"},
            {"type": "ConcentAndPolicy", "consentPanel": "./GrownUps/PrivacyPanel/Card/Consent",
             "privacyPanel": "./GrownUps/PrivacyPanel"},
            {"type": "ExitPopUp", "ExitPopBg": "./Exit/ExitCard", "playOfMainPage": "./UI/Buttons/Play",
             "rateOfMainPage": "./UI/Buttons/Rate", "blackTexture": "./Exit/Dim",
             "PrivacyOfMainPage": "./UI/Buttons/Privacy", "PrivacyPanel": "./GrownUps/PrivacyPanel",
             "buttonAudioSource": ".", "buttonClickSound": "Shared/Pop"},
            {"type": "AudioSource", "playOnAwake": False, "volume": 0.8},
        ],
        "children": [
            camera("#A9DDF5"),
            services(root),
            {"name": "Music", "components": [
                {"type": "AudioSource", "clip": "MainMenu/Music", "loop": True, "volume": 0.35},
                {"type": "MainScene", "bgMusicInstance": "./Music"},
                {"type": "BgSoundController"}]},
            world_object("Backdrop", (0, 0), [sprite("MainMenu/Background", 0)]),
            {"template": "Decorations/MenuDoor", "position": [-2.58, -0.86], "scale": 0.53,
             "overrides": {"SpriteRenderer": {"sortingOrder": 5}}},
            {"template": "Farm/Gate", "name": "FarmGate", "position": [3.0, -2.1], "scale": 0.62},
            animals(),
            world_object("Fly", (6.3, 1.1), [sprite("Farm/BirdUp", 30),
                                             {"type": "Animator", "clips": ["Farm/BirdFlap"]}], scale=1.25),
            ui("UI", {"type": "Canvas", "sortingOrder": 0}, children=[menu_title(), menu_buttons()]),
            ui("GrownUps", {"type": "Canvas", "sortingOrder": 10}, children=[privacy_panel()]),
            ui("Exit", {"type": "Canvas", "sortingOrder": 20}, children=exit_question()),
        ],
    }


# ---------------------------------------------------------------- the room selection
# Room buttons: number, scene, picture, and the card's centre in screen pixels from the top-left
# (the frames of Selection/Background, tools/art/selection.py).
ROOMS = [
    (0, "Bedroom", "Selection/Bedroom", (370, 296)),
    (1, "WashroomScene", "Selection/Washroom", (680, 296)),
    (2, "KitchenScene", "Selection/Kitchen", (370, 536)),
    (3, "OfficeScene", "Selection/Office", (990, 296)),
    (4, "PlayGround", "Selection/PlayRoom", (990, 536)),
]


def room_button(number, scene, picture, centre):
    x, y = centre[0] - 680, 384 - centre[1]
    path = f"./Rooms/SelectionBtn{number + 1}"
    return ui(f"SelectionBtn{number + 1}", rect(position=(x, y), size=(300, 180)), image(picture),
              button(".", "SelectionBtn", number),
              {"type": "RoomButton", "roomSceneName": scene, "soonBadge": f"{path}/Soon", "picture": path,
               "chosenSound": "Selection/Chosen", "waitingSound": "Selection/NotYet"},
              children=[ui("Soon", rect(anchor=(1, 1), pivot=(1, 1), position=(14, 14), size=(96, 96)),
                           image("Selection/Soon", catches=False), active=False)])


def selection_screen():
    root = "Selection"
    # The bar grows from its left end at x0 (world units) by 2 units a second until 9.64 wide.
    x0, y = -4.82, -2.56
    fill = world_object("Fill", (0, 0), [], [
        world_object("Track", (0, y), [sprite("LoadingScene/BarFrame", 40, drawMode=1, size=[10.1, 0.62])]),
        world_object("bar", (x0, y), [sprite("Selection/Bar", 41, drawMode=1, size=[4.0, 0.3135881])]),
    ], active=False)
    return {
        "name": root,
        "components": [{"type": "Selections", "Fill": "./Fill"}, {"type": "SelectionScene"}],
        "children": [
            camera("#A9DDF5"),
            services(root),
            world_object("Backdrop", (0, 0), [sprite("Selection/Background", 0)]),
            fill,
            ui("Rooms", {"type": "Canvas", "sortingOrder": 0},
               children=[room_button(*room) for room in ROOMS]),
        ],
    }


# ---------------------------------------------------------------- scene files
def scene(screen_template, picture, background):
    return {
        "settings": {"background": background},
        "objects": [
            {"template": "Ads/MobAdsNetwork"},
            {"template": screen_template},
            fader(picture),
        ],
    }


def write(path, data):
    path.write_text(json.dumps(data, indent=2) + "\n")
    print(path.relative_to(REPO))


def main():
    templates = REPO / "assets" / "templates" / "Shell"
    write(templates / "MainMenuScreen.json", main_menu_screen())
    write(templates / "SelectionScreen.json", selection_screen())
    scenes = REPO / "assets" / "scenes"
    menu = scene("Shell/MainMenuScreen", "MainMenu/Background", "#A9DDF5")
    selection = scene("Shell/SelectionScreen", "Selection/Background", "#A9DDF5")
    for name, data in (("MainMenu", menu), ("1.MainScene", menu), ("Selection", selection),
                       ("2.SelectionScene", selection)):
        write(scenes / (name + ".json"), data)


if __name__ == "__main__":
    main()
