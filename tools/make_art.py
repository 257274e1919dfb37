#!/usr/bin/env python3
"""Writes the farm's SVG art (the menu and its door, the room selection, the shell's loading screen,
curtain and doors, the six farm scenes and their things), the kitchen's furniture and the
mini-games' art.

    python3 tools/make_art.py             # every sprite the script knows, under assets/sprites/
    python3 tools/make_art.py Farm/Hen    # only the named ones

The output is deterministic, so running it twice changes nothing. A designer may replace any
file by hand; the game reads whatever SVG or PNG sits at the same resource path.
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent / "art"))

import animals  # noqa: E402
import ballgame  # noqa: E402
import bedroom  # noqa: E402
import bedroomgame  # noqa: E402
import cooking  # noqa: E402
import cowbarn  # noqa: E402
import cropfield  # noqa: E402
import farmhouse  # noqa: E402
import gamingroom  # noqa: E402
import henshed  # noqa: E402
import kitchen  # noqa: E402
import kitchengame  # noqa: E402
import mainmenu  # noqa: E402
import menu  # noqa: E402
import minigame  # noqa: E402
import office  # noqa: E402
import officegame  # noqa: E402
import selection  # noqa: E402
import shell  # noqa: E402
import signs  # noqa: E402
import stable  # noqa: E402
import washroom  # noqa: E402
import clothwash  # noqa: E402

REPO = Path(__file__).resolve().parent.parent
MODULES = [mainmenu, menu, selection, shell, animals, cropfield, farmhouse, cowbarn, stable, henshed, signs, kitchen,
           cooking, minigame, bedroomgame, officegame, ballgame, washroom, bedroom, gamingroom, clothwash, office,
           kitchengame]


def main():
    wanted = set(sys.argv[1:])
    for module in MODULES:
        for name, draw in module.SPRITES.items():
            if wanted and name not in wanted:
                continue
            path = draw().write(REPO / "assets" / "sprites" / (name + ".svg"))
            # A module may give a sprite a sidecar of its own (pixels per unit, a nine-patch border).
            sidecar = getattr(module, "SIDECARS", {}).get(name)
            if sidecar:
                path.with_suffix(".json").write_text(sidecar)
            print(path.relative_to(REPO))


if __name__ == "__main__":
    main()
