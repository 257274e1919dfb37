"""What every mini-game scene is built from: the shared intro title and task-complete celebration
(written as shared templates, MiniGame/IntroTitle and MiniGame/Celebration), and the frame each
mini-game starts with (camera, services, its music, the ads manager) and ends with (the Next
button)."""

from builder import obj, r

# Above everything a game draws (a held piece is at 50), below the UI.
CELEBRATION_ORDER = 80
TITLE_ORDER = 90

# The palette, as particle tints (channels 0..1).
def rgb(hex_colour, alpha=1.0):
    h = hex_colour.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255, 3) for i in (0, 2, 4)] + [alpha]


TOMATO, TANGERINE, BUTTER, LEAF, SKY, SEA, LILAC, BERRY, CREAM = (
    "#FF6B5B", "#FF9F43", "#FFD66B", "#7BC96F", "#6EC6F0", "#3A9AD9", "#A77BDB", "#D9508A", "#FFF4DC")
RAINBOW = [TOMATO, TANGERINE, BUTTER, LEAF, SKY, LILAC, BERRY]


def emitter(sprite, colour, count, speed, lifetime, size, gravity=0.0, circle=False, angle=25.0, radius=0.2,
            variation=0.4, fade_to=None):
    """A one-shot burst: `count` particles at once. They fade only to half over their life, so
    they stay bright while they fly, and are gone when their life ends."""
    end = rgb(fade_to or colour, 0.5)
    c = {"type": "ParticleSystem", "sprite": f"MiniGame/{sprite}", "playOnAwake": False, "looping": False,
         "duration": 0.4, "rateOverTime": 0, "bursts": [[0, count]], "startLifetime": lifetime,
         "startSpeed": speed, "speedVariation": variation, "startSize": size, "startColor": rgb(colour),
         "endColor": end, "gravityModifier": gravity, "shape": 1 if circle else 0, "shapeAngle": angle,
         "shapeRadius": radius, "maxParticles": count * 2, "sortingOrder": CELEBRATION_ORDER}
    return c


def part(name, position, components, rotation=None):
    o = obj(name, position, components)
    if rotation:
        o["rotation"] = rotation
    return o


def confetti_cannon(name, position, rotation, colours, count=14):
    """Confetti fired up and out from a corner, in a few colours that fall as they slow."""
    first, *rest = colours
    o = part(name, position, [emitter("Confetti", first, count, 10.0, 1.6, 0.3, gravity=0.5, angle=18)], rotation)
    o["children"] = [part(f"{name}Colour{k + 2}", [0, 0], [emitter(sprite, c, count, 9.5, 1.6, size, gravity=0.5,
                                                                      angle=20)])
                     for k, (c, sprite, size) in enumerate(zip(rest, ["Confetti", "Dot", "Star"], [0.3, 0.22, 0.36]))]
    return o


def star_burst(name, position, colours, sprite="Star", count=18, speed=5.0, size=0.48):
    """Stars flying out in a ring from one point, slowing and fading."""
    first, *rest = colours
    o = part(name, position, [emitter(sprite, first, count, speed, 1.3, size, gravity=0.15, circle=True,
                                      radius=0.1)])
    o["children"] = [part(f"{name}Glint{k + 1}", [0, 0], [emitter("Twinkle", c, count // 2, speed * 0.7, 1.1,
                                                                  size * 1.2, circle=True, radius=0.3)])
                     for k, c in enumerate(rest)]
    return o


def rain(name, colours, sprite="Confetti", count=18, size=0.3):
    """Confetti or stars showering down over the whole width from above the view."""
    first, *rest = colours
    drop = lambda c: emitter(sprite, c, count, 3.0, 2.2, size, gravity=0.2, angle=12, radius=5.2, variation=0.6)
    o = part(name, [0, 3.3], [drop(first)], rotation=180)
    o["children"] = [part(f"{name}Colour{k + 2}", [0, 0], [drop(c)]) for k, c in enumerate(rest)]
    return o


def rise(name, colours, sprite="Heart", count=10, size=0.46):
    """Hearts or dots floating up from the bottom edge."""
    first, *rest = colours
    up = lambda c: emitter(sprite, c, count, 3.2, 2.2, size, gravity=-0.05, angle=10, radius=4.8, variation=0.5)
    o = part(name, [0, -3.2], [up(first)])
    o["children"] = [part(f"{name}Colour{k + 2}", [0, 0], [up(c)]) for k, c in enumerate(rest)]
    return o


def bursts():
    """The fourteen bursts "TaskP1".."TaskP14", each a different joyful effect."""
    return [
        confetti_cannon("TaskP1", [-5.0, -3.1], -32, [TOMATO, BUTTER, SKY, LEAF]),
        star_burst("TaskP2", [0, 0.4], [BUTTER, CREAM, TANGERINE]),
        rain("TaskP3", [TOMATO, SKY, BUTTER, LEAF]),
        rise("TaskP4", [BERRY, TOMATO]),
        confetti_cannon("TaskP5", [5.0, -3.1], 32, [LILAC, TANGERINE, LEAF, BERRY]),
        star_burst("TaskP6", [-2.6, 1.2], [SKY, CREAM], sprite="Star", count=12),
        rain("TaskP7", [BUTTER, TANGERINE], sprite="Star", count=12, size=0.34),
        star_burst("TaskP8", [2.6, 1.2], [BERRY, BUTTER], sprite="Heart", count=12, size=0.42),
        rise("TaskP9", [SKY, LILAC, BUTTER], sprite="Dot", count=12, size=0.26),
        star_burst("TaskP10", [0, 0], [BERRY, TOMATO, CREAM], sprite="Heart", count=14, speed=5.0),
        star_burst("TaskP11", [0, 0.2], [TANGERINE, SKY, LEAF], sprite="Confetti", count=22, speed=6.0, size=0.26),
        rain("TaskP12", RAINBOW[:4], sprite="Dot", count=10, size=0.2),
        confetti_cannon("TaskP13", [-5.0, 3.1], -148, [SKY, BUTTER, BERRY]),
        star_burst("TaskP14", [0, 0.4], [BUTTER, LILAC, SKY, CREAM], count=20, speed=5.5, size=0.5),
    ]


def celebration():
    """The shared celebration: 14 bursts, 10 cheers ("Front") and 11 jingles ("Task"), each found
    by its name when a task is done."""
    cheers = [obj(f"Front{k}", components=[{"type": "AudioSource", "clip": f"MiniGame/Front{k}",
                                             "playOnAwake": False, "volume": 0.8}]) for k in range(1, 11)]
    jingles = [obj(f"Task{k}", components=[{"type": "AudioSource", "clip": f"MiniGame/Task{k}",
                                             "playOnAwake": False, "volume": 0.7}]) for k in range(1, 12)]
    return obj("Celebration", children=bursts() + cheers + jingles)


def intro_title():
    """The shared title "Text": a game's picture title (the root's sprite, set by each game) on a
    puffy badge, sized to nothing until the game springs it up."""
    return obj("Text", scale=[0, 0, 1],
               components=[{"type": "SpriteRenderer", "sortingOrder": TITLE_ORDER + 1},
                           {"type": "AudioSource", "clip": "MiniGame/TitleArrival", "playOnAwake": False,
                            "volume": 0.7}],
               children=[obj("Badge", [0, -0.35], [{"type": "SpriteRenderer", "sprite": "MiniGame/TitleBadge",
                                                    "sortingOrder": TITLE_ORDER}])])


def frame(music, background="Background"):
    """The start of every mini-game scene: camera, services (their pan and drag over the game's
    background), the game's own music and the ads manager (kept across scenes; the first copy
    wins, so this one only matters when the game is the first scene of a run)."""
    return [
        {"template": "Shared/Camera"},
        {"template": "Shared/Services", "overrides": {"MainScript": {"bgTransform": background}}},
        {"template": "Shared/Music", "overrides": {"AudioSource": {"clip": music}}},
        {"template": "Ads/MobAdsNetwork"},
    ]


def title(picture, position=(0, 0.3)):
    return {"template": "MiniGame/IntroTitle", "position": [r(position[0]), r(position[1])],
            "overrides": {"SpriteRenderer": {"sprite": picture}}}


def next_button(controller, method):
    """The Next button, bottom right, hidden until the game is done; it pulses once shown."""
    return obj("Next", active=False, components=[
        {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
         "anchoredPosition": [-36, 36], "sizeDelta": [136, 136]},
        {"type": "Image", "sprite": "Shared/NextButton"},
        {"type": "Button", "clickTarget": controller, "clickMethod": method},
        {"type": "ScaleBtnEffect"}])


def grid(columns, rows, spacing, centre=(0.0, 0.0)):
    """Centres of a grid, row by row from the top."""
    out = []
    for row in range(rows):
        for col in range(columns):
            out.append((centre[0] + (col - (columns - 1) / 2) * spacing[0],
                        centre[1] - (row - (rows - 1) / 2) * spacing[1]))
    return out

