"""The office's button game, "OfficeMiniGame": thirteen keys lying loose on the desk mat round a
big toy keyboard with a socket for each. After the title each key goes into its own socket;
once all are in, Next shows, and, online and not rated yet, the rate-us card for the grown-ups."""

from builder import obj, r
from minigame import frame, grid, next_button, title

NAME = "OfficeMiniGame"

# The sockets, "BtnSet1".."BtnSet13": five across the top row, four in each row below.
SOCKETS = grid(5, 1, (1.2, 0), centre=(0.0, 1.35)) + grid(4, 2, (1.2, 1.2), centre=(0.0, -0.45))
# Where the loose keys wait, by key number: three down each side, seven along the bottom.
SIDES = [(-4.4, 1.75), (-4.4, 0.45), (-4.4, -0.85), (4.4, 1.75), (4.4, 0.45), (4.4, -0.85)]
BOTTOM = [(x, -2.4) for x in (-4.2, -2.8, -1.4, 0.0, 1.4, 2.8, 4.2)]
HOME_ORDER = [8, 3, 12, 1, 10, 6, 5, 13, 2, 9, 4, 11, 7]
HOMES = dict(zip(HOME_ORDER, SIDES + BOTTOM))
LOOSE_SCALE = 0.8
KEY_SIZE = 1.0
SOCKET_ORDER, KEY_ORDER = 3, 6


def socket(n):
    x, y = SOCKETS[n - 1]
    return obj(f"BtnSet{n}", (x, y), [{"type": "SpriteRenderer", "sprite": f"OfficeMiniGame/Socket{n}",
                                      "sortingOrder": SOCKET_ORDER}])


def key(n):
    o = obj(f"Btn{n}", HOMES[n], [
        {"type": "SpriteRenderer", "sprite": f"OfficeMiniGame/Key{n}", "sortingOrder": KEY_ORDER},
        {"type": "BoxCollider2D", "size": [KEY_SIZE, KEY_SIZE]},
        # A small plastic click when a key is picked up; three pitches round the keyboard.
        {"type": "AudioSource", "clip": f"OfficeMiniGame/KeyClick{n % 3 + 1}", "playOnAwake": False, "volume": 0.8}])
    o["scale"] = [LOOSE_SCALE, LOOSE_SCALE, 1]
    return o


def ui(name, anchor, position, size, components, children=None, active=True):
    o = obj(name, components=[{"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor,
                               "anchoredPosition": position, "sizeDelta": size}] + components, children=children)
    if not active:
        o["active"] = False
    return o


def rate_popup():
    """The grown-ups' card: five stars and a heart, a big star button to rate and a close button
    for later. It leaves the Next button free, so either may come first."""
    middle = [0.5, 0.5]
    return ui("RatePopup", middle, [0, 30], [520, 340], [{"type": "Image", "sprite": "OfficeMiniGame/RateCard"}], [
        ui("Rate", [0.5, 0], [0, -40], [150, 150], [
            {"type": "Image", "sprite": "OfficeMiniGame/RateButton"},
            {"type": "Button", "clickTarget": "Game", "clickMethod": "RateBtn"},
            {"type": "ScaleBtnEffect"}]),
        ui("Later", [1, 1], [-14, -14], [96, 96], [
            {"type": "Image", "sprite": "Shared/CloseButton"},
            {"type": "Button", "clickTarget": "Game", "clickMethod": "LaterBtn"}]),
    ], active=False)


def objects():
    return frame("OfficeMiniGame/Music") + [
        obj("Background", components=[{"type": "SpriteRenderer", "sprite": "OfficeMiniGame/Background",
                                       "sortingOrder": 0}]),
        obj("Game", components=[{"type": "OfficeMiniGame", "NextBtn": "Canvas/Next", "RatePopup": "Canvas/RatePopup"}]),
        # Sockets before keys, so a key snapped to its socket's order still draws over it.
        *[socket(n) for n in range(1, 14)],
        *[key(n) for n in range(1, 14)],
        # Placed keys are moved in here: thirteen children mean thirteen keys in.
        obj("ItemsPick"),
        title("OfficeMiniGame/Title", (0, r(0.3))),
        {"template": "MiniGame/Celebration"},
        obj("Canvas", components=[{"type": "Canvas", "sortingOrder": 10}],
            children=[next_button("Game", "NextScene"), rate_popup()]),
    ]
