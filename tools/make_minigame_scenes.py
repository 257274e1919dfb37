#!/usr/bin/env python3
"""Writes the mini-games' scene files (assets/scenes/) and the shared templates every mini-game
places (assets/templates/MiniGame/: the intro title and the task-complete celebration) from the
layouts in tools/scenes/.

    python3 tools/make_minigame_scenes.py

Edit the layout and run this again rather than editing the JSON by hand."""

import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent / "scenes"))

import ballgame  # noqa: E402
import bedroomgame  # noqa: E402
import builder  # noqa: E402
import clothwash  # noqa: E402
import kitchengame  # noqa: E402
import minigame  # noqa: E402
import officegame  # noqa: E402

LAYOUTS = [bedroomgame, officegame, ballgame, clothwash, kitchengame]
TEMPLATES = {"MiniGame/IntroTitle": minigame.intro_title, "MiniGame/Celebration": minigame.celebration}


def write_template(name, tree):
    path = builder.REPO / "assets" / "templates" / (name + ".json")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(builder.resolve_paths(tree), indent=2) + "\n")
    return path


def main():
    for name, make in TEMPLATES.items():
        print(write_template(name, make()).relative_to(builder.REPO))
    for layout in LAYOUTS:
        path = builder.write_scene(layout.NAME, layout.objects())
        print(path.relative_to(builder.REPO))


if __name__ == "__main__":
    main()
