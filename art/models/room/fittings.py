"""The colours and small parts that the room's fixtures share.

A fixture is modelled as its user sees it: the wall is the plane z = 0 and everything stands out towards -z.
"""

import numpy as np

from kit import arc, circle, gradient, rounded_rect, shade

from .surfaces import GLOW, WORN

HALF = 7.1
YAW = {"North": 0, "East": 90, "South": 180, "West": -90}
FACING = (90, 0, 0)  # lays a cylinder along z, or a flat shape on the floor
TOWARDS = (-90, 0, 0)  # points a lathed shape's top at the user

BRASS, OLD_BRASS, GOLD, COPPER = "#c79a45", "#8a6a32", "#f2c14a", "#9a5c3a"
IRON, DARK_IRON, STEEL, BLACK = "#4a5054", "#2a2e31", "#8f989b", "#0c0c0d"
BONE, STONE, WOOD, RED = "#ddd3b4", "#9a937a", "#6b4429", "#a82c24"
ORANGE, VERDIGRIS = "#ff8a1e", "#3f8672"


def worn(node):
    """Makes the worn paint the default for the node's shapes."""
    node._style = {"material": WORN, "tile": 1.8}
    return node


def part(parent, name, *place, **options):
    return worn(parent.node(name, *place, **options))


def on_wall(m, name, wall, along, height=0):
    """The root of a fixture; `along` is its world x or z."""
    x, z = {"North": (along, HALF), "East": (HALF, along), "South": (along, -HALF), "West": (-HALF, along)}[wall]
    m.ao(distance=0.9, floor=0, strength=0.55)
    return part(m, name, (x, height, z), (0, YAW[wall], 0))


def light(node, name, at, color, intensity, reach):
    return node.node("Light_" + name, at, color=color, intensity=float(intensity), range=float(reach))


def solid(node, name, size, at):
    """A collider that stops the player; the others are only there to be clicked."""
    node.collider(name + "Body", size, at)


def rect(width, height):
    return [(x * width / 2, y * height / 2) for x, y in ((1, 1), (-1, 1), (-1, -1), (1, -1))]


def arch(width, height, rise, steps=6):
    """Centred like a rect; the curve takes up the top `rise` of the height."""
    return [*arc((width / 2, rise), 0, 180, steps, (0, height / 2 - rise)), *rect(width, height)[2:]]


def _ring(outline, inset, z):
    points = np.array(outline, float)
    half = np.abs(points).max(axis=0)
    return [(x, y, z) for x, y in points * (half - inset) / half]


def slab(node, outline, depth, at, color, bevel=0.05, **options):
    """Stands out from `at` by `depth`, with a bevelled front and no back."""
    rings = [_ring(outline, bevel, -depth), _ring(outline, 0, bevel - depth), _ring(outline, 0, 0)]
    node.loft(rings if bevel < depth else rings[:2], at=at, color=color, omit="+z", **options)


def bezel(node, outline, border, depth, at, color, **options):
    """A raised frame round the outline."""
    layers = [(0, 0), (-border * 0.3, -depth), (-border * 0.75, -depth), (-border, 0)]
    node.loft([_ring(outline, *layer) for layer in layers], caps=False, at=at, color=color, **options)


def boss(node, radius, depth, at, color, sides=8, **options):
    """A round knob or button."""
    node.lathe([(radius, 0), (radius * 0.8, depth)], sides, at=at, rot=TOWARDS, color=color, omit="-y", **options)


def rivets(node, places, z, color=BRASS, radius=0.07):
    for x, y in places:
        node.lathe([(radius, 0), (0, radius * 0.8)], 4, at=(x, y, z), rot=TOWARDS, color=color, caps=False, casts=False)


def shifted(outline, x, y):
    return [(px + x, py + y) for px, py in outline]


def mark(node, outline, at, color, **options):
    """Flat paint, or a hole."""
    node.polygon(outline, at=at, color=color, casts=False, **options)


def screen(node, width, height, at, border=0.14, frame=BRASS, tint="#241004"):
    """Dark glass in a frame."""
    x, y, z = at
    outline = rounded_rect(width + 0.1, height + 0.1, 0.1, 1)
    bezel(node, outline, border, 0.09, at, frame)
    faces = [[0, (i + 1) % len(outline) + 1, i + 1] for i in range(len(outline))]
    node.mesh([(0, 0, 0), *_ring(outline, 0, 0)], faces, at=(x, y, z - 0.01), material=GLOW,
              color=lambda point: shade(tint, 0.35 if point.any() else 1))


def skull(node, size, at, color=BONE, holes=BLACK, relief=0.0, **options):
    """The mint's mark, about `size` high."""
    outline = [*arc(0.44, -25, 205, 7, (0, 0.08)), (-0.24, -0.24), (-0.22, -0.5), (0.22, -0.5), (0.24, -0.24)]
    with node.frame(at, scale=size, **options):
        if relief:
            node.extrude(outline, relief / size * 2, color=color, omit="+z")
        else:
            mark(node, outline, (0, 0, 0), color)
        front = (0, 0, -(relief + 0.008) / size)
        mark(node, [(0, -0.1), (-0.06, -0.24), (0.06, -0.24)], front, holes)
        for side in (-1, 1):
            mark(node, circle(0.125, 6, (side * 0.18, 0.02)), front, holes)
            mark(node, shifted(rect(0.035, 0.16), side * 0.075, -0.42), front, holes)


def keyhole(node, size, at):
    outline = [*arc(0.26, -50, 230, 4, (0, 0.24)), (-0.08, 0.02), (-0.2, -0.5), (0.2, -0.5), (0.08, 0.02)]
    mark(node, outline, at, BLACK, scale=size)


def key(node, length, color):
    """Along +x from its bow, which lies in the xy plane."""
    with node.frame(scale=length, color=color, shaded=False):
        node.torus(0.16, 0.05, 6, 3, at=(-0.32, 0, 0), rot=FACING)
        node.tube([(-0.18, 0), (0.5, 0)], 0.045, 4)
        node.extrude([(0.24, 0), (0.24, -0.2), (0.32, -0.2), (0.32, -0.11), (0.39, -0.11), (0.39, -0.2), (0.47, -0.2), (0.47, 0)], 0.04)


def coin(node, radius, at=(0, 0, 0), rot=(0, 0, 0)):
    """Lying flat."""
    node.cylinder(radius, radius * 0.24, 8, at=at, rot=rot, color=GOLD, shaded=False, casts=False,
                  paint=lambda centre: "#b9822a" if abs(centre[1]) < 1e-6 else None)


def sooty(color, height):
    """The colour of a centred shape, darker towards its foot."""
    return gradient(shade(color, 0.62), color, -height / 2, height / 2)


def wheel(node, radius, at, color, spokes=2):
    with node.frame(at, color=color):
        node.torus(radius, radius * 0.14, 10, 3, rot=FACING, smooth=True)
        for spoke in range(spokes):
            node.box((radius * 2, radius * 0.16, radius * 0.12), rot=(0, 0, 25 + spoke * 180 / spokes), omit="+z +x -x")
        node.cylinder(radius * 0.22, radius * 0.8, 6, at=(0, 0, radius * 0.25), rot=FACING, color=BRASS, omit="+y")
