#!/usr/bin/python3
"""Draws the sprites into content/sprites/<group>/<Name>.png.

Usage: build.py [name...], each name a sprite or a group; without any, everything.
Needs rsvg-convert and Pillow. A file is rewritten only when its pixels change.
"""

import importlib
import io
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image

GROUPS = ("icons", "glyphs", "abilities", "interface", "particles", "pictures")
OUTPUT = Path(__file__).resolve().parents[2] / "content" / "sprites"


def render(sprite):
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{sprite.width}" height="{sprite.height}">{sprite.svg}</svg>'
    png = subprocess.run(["rsvg-convert"], input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout
    image = Image.open(io.BytesIO(png)).convert("RGBA")
    if sprite.tintable:
        white = Image.new("L", image.size, 255)
        image = Image.merge("RGBA", (white, white, white, image.getchannel("A")))
    return image


def update(path, sprite):
    """Returns whether the file had to be written."""
    image = render(sprite)
    if path.exists():
        with Image.open(path) as old:
            if old.size == image.size and old.convert("RGBA").tobytes() == image.tobytes():
                return False
    path.parent.mkdir(parents=True, exist_ok=True)
    image.save(path, optimize=True)
    return True


def main(wanted):
    catalogue = [
        (group, name, sprite) for group in GROUPS for name, sprite in importlib.import_module(group).sprites().items()
    ]
    unknown = wanted - {name for _, name, _ in catalogue} - set(GROUPS)
    if unknown:
        sys.exit("No such sprite or group: " + ", ".join(sorted(unknown)))
    chosen = {
        OUTPUT / group / f"{name}.png": sprite for group, name, sprite in catalogue if not wanted or wanted & {group, name}
    }
    with ThreadPoolExecutor(4) as pool:
        written = sum(pool.map(update, chosen, chosen.values()))
    print(f"sprites: {len(chosen)} drawn, {written} changed")


if __name__ == "__main__":
    sys.dont_write_bytecode = True
    main(set(sys.argv[1:]))
