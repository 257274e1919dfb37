#!/usr/bin/env python3
"""Takes the pictures of docs/screenshots again from the scripts in tools/ that make them.

    tools/retake_screenshots.py [--build build/default] [--only NAME ...] [--check]

Each script names the scene it starts in on its header's command line (`--scene NAME`; none
means the game's first scene) and, for the character demo, the demo program. It is played
headless in a folder of its own with a fresh data folder, so no save of an earlier run changes
what it shows, and the pictures it takes that docs/screenshots keeps are copied there. Dumps and
pictures the folder does not keep are left behind. Prints, per picture, whether it changed and by
how many pixels; with --check nothing is copied and the exit status says whether any changed.
"""
import argparse
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
SHOTS = ROOT / "docs" / "screenshots"


def header_of(script):
    lines = []
    for line in script.read_text().splitlines():
        if not line.startswith("#"):
            break
        lines.append(line.lstrip("# ").rstrip("\\ "))
    return " ".join(lines)


def shots_of(script):
    return [line.split()[1] for line in script.read_text().splitlines() if line.startswith("shot ")]


def play(script, build, folder):
    header = header_of(script)
    program = build / ("tests/meadowhouse_demo" if "meadowhouse_demo" in header else "src/meadowhouse")
    command = [str(program), "--headless", "--script", str(script), "--data-dir", str(folder / "data")]
    scene = re.search(r"--scene (\S+)", header)
    if scene:
        command[2:2] = ["--scene", scene.group(1)]
    result = subprocess.run(command, cwd=folder, capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"{script.name}: {' '.join(command)} exited {result.returncode}\n{result.stderr[-2000:]}")


def difference(before, after):
    """None when the two files hold the same picture, else a few words on how they differ."""
    if before.read_bytes() == after.read_bytes():
        return None
    # ImageMagick counts the pixels that differ, when it is there (tools/compare_shots.py says more).
    if shutil.which("compare"):
        result = subprocess.run(["compare", "-metric", "AE", str(before), str(after), "null:"],
                                capture_output=True, text=True)
        counted = result.stderr.strip().split(" ")[0]
        if counted in ("0", "0.0"):
            return None
        return f"{counted} pixels differ" if result.returncode in (0, 1) else result.stderr.strip()
    return "the files differ"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=str(ROOT / "build" / "default"))
    parser.add_argument("--only", nargs="*", help="script names (without .txt) to play")
    parser.add_argument("--check", action="store_true", help="copy nothing; exit 1 when a picture changed")
    args = parser.parse_args()
    build = pathlib.Path(args.build).resolve()
    changed = 0
    for script in sorted((ROOT / "tools").glob("*.txt")):
        if args.only and script.stem not in args.only:
            continue
        kept = [name for name in shots_of(script) if (SHOTS / name).exists()]
        if not kept:
            continue
        with tempfile.TemporaryDirectory(prefix="mh-shots-") as temp:
            folder = pathlib.Path(temp)
            play(script, build, folder)
            for name in kept:
                taken = folder / name
                how = difference(SHOTS / name, taken)
                if how is None:
                    continue
                changed += 1
                print(f"{script.name}: {name}: {how}")
                if not args.check:
                    shutil.copyfile(taken, SHOTS / name)
    print(f"{changed} picture{'s' if changed != 1 else ''} {'differ' if args.check else 'taken again'}")
    return 1 if args.check and changed else 0


if __name__ == "__main__":
    sys.exit(main())
