#!/usr/bin/env python3
"""Draws sprites side by side through the game's own renderer, to look at new art.

    python3 tools/art/preview.py OUT.png Farm/Hen Farm/Chick ...   # resource paths

The sprites are laid out in a row (wrapping) at their true size in a scratch copy of the
assets folder, and the headless game takes the screenshot, so what you see is what the game
draws. Set MH_EXE to the meadowhouse binary (default: build/default/src/meadowhouse).
"""

import json
import os
import subprocess
import sys
import tempfile
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]


def sprite_size(resource):
    svg = (REPO / "assets" / "sprites" / (resource + ".svg")).read_text()
    head = svg[: svg.index(">")]
    w = float(head.split('width="')[1].split('"')[0])
    h = float(head.split('height="')[1].split('"')[0])
    return w / 100, h / 100


def main():
    out = Path(sys.argv[1]).resolve()
    sprites = sys.argv[2:]
    background = os.environ.get("MH_PREVIEW_BG", "#DDEFD0")
    # Lay out in rows of at most 10.2 units.
    objects, x, y, row_h, rows, widest = [], 0.0, 0.0, 0.0, [], 0.0
    for s in sprites:
        w, h = sprite_size(s)
        if x > 0 and x + w > 10.2:
            rows.append(row_h)
            y -= row_h + 0.2
            x, row_h = 0.0, 0.0
        objects.append({"name": s.replace("/", "_"), "position": [x + w / 2, y - h / 2],
                        "components": [{"type": "SpriteRenderer", "sprite": s}]})
        x += w + 0.2
        row_h = max(row_h, h)
        widest = max(widest, x - 0.2)
    total_h = -y + row_h
    size = max(1.0, total_h / 2 + 0.2, (widest / 2 + 0.2) / 1.7708334)
    cam = [widest / 2, -total_h / 2, -10]
    scene = {"settings": {"background": background},
             "objects": [{"name": "Main Camera", "tag": "MainCamera", "position": cam,
                          "components": [{"type": "Camera", "orthographicSize": size, "backgroundColor": background}]}]
             + objects}
    with tempfile.TemporaryDirectory() as tmp:
        assets = Path(tmp) / "assets"
        assets.mkdir()
        for part in (REPO / "assets").iterdir():
            if part.name != "scenes":
                (assets / part.name).symlink_to(part)
        (assets / "scenes").mkdir()
        (assets / "scenes" / "Preview.json").write_text(json.dumps(scene))
        exe = os.environ.get("MH_EXE", str(REPO / "build" / "default" / "src" / "meadowhouse"))
        subprocess.run([exe, "--headless", "--assets", str(assets), "--scene", "Preview", "--frames", "2",
                        "--screenshot", str(out)], check=True)


if __name__ == "__main__":
    main()
