#!/usr/bin/env python3
"""Writes the rooms' scene files (assets/scenes/) from their layouts in tools/scenes/: the washroom,
the bedroom, the office and the gaming room.

    python3 tools/make_room_scenes.py

Each layout is a Python module built on tools/scenes/builder.py, which keeps the rules every
scene follows (depth scale and draw order from height, colliders from the sprites, sounds and
areas on every carried thing, the saver's lists filled from the scene). Edit the layout and run
this again rather than editing the JSON by hand."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent / "scenes"))

import bedroom  # noqa: E402
import builder  # noqa: E402
import office  # noqa: E402
import playground  # noqa: E402
import washroom  # noqa: E402

LAYOUTS = [washroom, bedroom, office, playground]


def main():
    for layout in LAYOUTS:
        path = builder.write_scene(layout.NAME, layout.objects())
        print(path.relative_to(builder.REPO))


if __name__ == "__main__":
    main()
