"""What the charms share: a palette, flat markings, and the size they are all brought to."""

import functools

import numpy as np
from kit import *

SIZE = (0.8, 0.9, 0.8)

RED, DARK_RED, PINK, ORANGE = "#ee3a34", "#a81f2b", "#ff8fae", "#ff8f26"
GOLD, DARK_GOLD, PALE_GOLD, YELLOW = "#ffc62e", "#d68d18", "#fff0a0", "#ffe536"
GREEN, DARK_GREEN, LIME = "#45c94e", "#23873d", "#a4e85a"
BLUE, DARK_BLUE, SKY, PURPLE = "#3b86f0", "#27479f", "#a5e6ff", "#8a4bd6"
WHITE, CREAM, SILVER, STEEL, SLATE, INK = "#fdfbf4", "#f5e4bc", "#d3dce4", "#8e9cab", "#4b5468", "#221f2c"
WOOD, BROWN = "#c4823f", "#834a25"

ALONG_Z = (90, 0, 0)
FACE_FRONT = (-90, 0, 0)  # turns a lathe's top towards the front


def charm(identifier, *arguments):
    """Registers a charm. It may be modelled at any size: it is then stood on the origin and fitted to SIZE."""

    def register(function):
        @functools.wraps(function)
        def fitted(m):
            function(m, *arguments)
            m.fit(SIZE)
            m.ao(strength=0.42, distance=0.18)

        model(f"charms/{identifier}")(fitted)
        return function

    return register


def symmetric(right_half):
    """A whole outline from its right half."""
    return [*right_half, *((-x, y) for x, y in reversed(right_half) if x)]


def mark(m, outline, at, color, **options):
    """A flat marking that faces the front."""
    m.polygon(outline, at=at, color=color, casts=False, **options)


def patch(m, size, at, color, **options):
    m.quad(size, at=at, color=color, casts=False, **options)


def stroke(m, path, width, at, color):
    """A flat line through xy points."""
    for a, b in zip(path, path[1:]):
        along = np.subtract(b, a)
        along = along / np.linalg.norm(along) * width / 2
        across = np.array([-along[1], along[0]])
        start, end = a - along / 2, b + along / 2
        mark(m, [start + across, end + across, end - across, start - across], at, color)


def puff(m, outline, depth, center=(0, 0), **options):
    """A faceted cushion: the outline drawn to a point in front and behind. It must run anticlockwise."""
    rim = [(x, y, 0) for x, y in outline]
    m.loft([[(*center, -depth / 2)] * len(rim), rim, [(*center, depth / 2)] * len(rim)], caps=False, **options)


CLOVER_LEAF = symmetric([(0, 0), (0.44, 0.52), (0.44, 0.84), (0.22, 1), (0, 0.84)])


def flat_clover(m, radius, at, color):
    with m.frame(at=at):
        for _ in m.around(4, "z", start=45):
            mark(m, CLOVER_LEAF, (0, 0, 0), color, scale=radius)


def clover(m, radius, at, color, rot=(0, 0, 0)):
    with m.frame(at=at, rot=rot, scale=radius):
        for _ in m.around(4, "z", start=45):
            puff(m, CLOVER_LEAF, 0.4, center=(0, 0.58), color=color)
