#!/usr/bin/env python3
"""Writes the farm's scene files (assets/scenes/) from their layouts in tools/scenes/.

    python3 tools/make_farm_scenes.py

Each layout is a small Python module built on tools/scenes/builder.py, which keeps the rules
every farm scene follows: depth scale and draw order from height, colliders read from the
sprites, sounds and areas on every carried thing. Edit the layout and run this again rather
than editing the JSON by hand."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent / "scenes"))

import builder  # noqa: E402
import cowbarn  # noqa: E402
import cropfield  # noqa: E402
import farmhouse  # noqa: E402
import henshed_indoor  # noqa: E402
import henshed_outdoor  # noqa: E402
import stable  # noqa: E402

LAYOUTS = [cropfield, farmhouse, cowbarn, stable, henshed_indoor, henshed_outdoor]


def main():
    for layout in LAYOUTS:
        path = builder.write_scene(layout.NAME, layout.objects())
        print(path.relative_to(builder.REPO))


if __name__ == "__main__":
    main()
