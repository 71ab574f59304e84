#!/usr/bin/python3
"""Synthesises content/sounds: `build.py` makes every sound, `build.py NAME...` only those named.

To add a sound, write a function that returns a signal in the file of its theme and mark it with @sound("Name").
The same recipe always gives the same bytes, and a file is written only when they differ.
"""

import importlib
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True

import synth

THEMES = ("charms", "dread", "interface", "money", "phone", "room", "slot")
OUTPUT = Path(__file__).resolve().parents[2] / "content" / "sounds"

for theme in THEMES:
    importlib.import_module(theme)


def build(name):
    """Returns whether the file changed."""
    pcm = (synth.render(name) * 32767).round().astype("<i2").tobytes()
    command = ["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={synth.RATE}", "--quality=4"]
    command += [f"--serial={synth.seed_of(name)}", "-"]
    encoded = subprocess.run(command, input=pcm, stdout=subprocess.PIPE, check=True).stdout
    path = OUTPUT / f"{name}.ogg"
    if path.exists() and path.read_bytes() == encoded:
        return False
    path.write_bytes(encoded)
    return True


def main(names):
    unknown = [name for name in names if name not in synth.recipes]
    if unknown:
        sys.exit("No recipe for " + ", ".join(unknown))
    OUTPUT.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor() as pool:
        changed = list(pool.map(build, names))
    print(f"sounds: {len(changed)} made, {sum(changed)} changed")


if __name__ == "__main__":
    main(sys.argv[1:] or sorted(synth.recipes))
