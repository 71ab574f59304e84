"""The shapes a node can be given, and outlines and paths to make them from.

Each shape also takes the options of `Node.mesh`: at, rot, scale, color, paint, material, smooth, omit and so on.
"""

import itertools
import math

import numpy as np

from .space import face_normal, triple, unit


def arc(radius, start, end, steps, center=(0, 0)):
    """steps + 1 points in the xy plane; 0 degrees is +x and 90 is +y. The radius may be a pair."""
    rx, ry = np.broadcast_to(radius, 2)
    angles = np.radians(np.linspace(start, end, steps + 1))
    return [(center[0] + rx * math.cos(a), center[1] + ry * math.sin(a)) for a in angles]


def circle(radius, sides=12, center=(0, 0)):
    return arc(radius, 90, 450, sides, center)[:-1]


def star(outer, inner, points=5):
    pairs = zip(circle(outer, points * 2), circle(inner, points * 2))
    return [pair[index % 2] for index, pair in enumerate(pairs)]


def rounded_rect(width, height, radius, steps=2):
    x, y = width / 2 - radius, height / 2 - radius
    centers = [(x, y), (-x, y), (-x, -y), (x, -y)]
    return [p for i, center in enumerate(centers) for p in arc(radius, i * 90, i * 90 + 90, steps, center)]


def curve(controls, steps=6):
    """steps + 1 points of a Bezier curve of any degree and dimension."""
    controls = np.asarray(controls, float)
    n = len(controls) - 1
    return [tuple(sum(math.comb(n, i) * t**i * (1 - t) ** (n - i) * p for i, p in enumerate(controls)))
            for t in np.linspace(0, 1, steps + 1)]


def _spatial(points):
    return np.array([(*point, 0)[:3] for point in points], float)


def _anticlockwise(outline):
    points = _spatial(outline)
    return points if face_normal(points)[2] > 0 else points[::-1]


def _inset(outline, distance):
    edges = unit(np.roll(outline, -1, axis=0) - outline)
    after = np.cross((0, 0, 1), edges)
    before = np.roll(after, 1, axis=0)
    return outline + distance * (before + after) / np.maximum(1 + (before * after).sum(axis=1, keepdims=True), 0.4)


class Shapes:
    def box(self, size, bevel=0, taper=1, **options):
        """Centred. 12 triangles, or 44 with a bevel. `taper` scales the top, by a number or by (x, z)."""
        half = triple(size) / 2
        corners = list(itertools.product((-1, 1), repeat=3))
        points = np.array([np.multiply(corner, half - bevel * (np.arange(3) != axis))
                           for corner in corners for axis in range(3)])

        def index(corner, axis):
            return corners.index(tuple(corner)) * 3 + axis

        faces = [[index(corner, axis) for axis in range(3)] for corner in corners]
        for axis in range(3):
            second, third = (axis + 1) % 3, (axis + 2) % 3
            around = [(-1, -1), (1, -1), (1, 1), (-1, 1)]
            low, high = ([np.roll((side, *pair), axis) for pair in around] for side in (-1, 1))
            faces += [[index(corner, axis) for corner in side] for side in (low, high)]
            faces += [[index(a, second), index(b, second), index(b, third), index(a, third)] for a, b in zip(low, high)]
        faces = [face if face_normal(points[face]) @ points[face].mean(axis=0) > 0 else face[::-1] for face in faces]
        points[:, ::2] *= 1 + (np.asarray(taper) - 1) * (points[:, 1:2] / (half[1] * 2) + 0.5)
        self.mesh(points, faces, **options)

    def loft(self, rings, caps=True, closed=False, wrap=True, colors=None, **options):
        """A skin over rings of equally many points, anticlockwise about the way they advance (x to y about z).

        `closed` joins the last ring to the first, `wrap` each ring's ends; `colors` has one colour for each band.
        """
        count, sides = len(rings), len(rings[0])
        faces, bands = [], []
        for band in range(count if closed else count - 1):
            a, b = band * sides, (band + 1) % count * sides
            for i in range(sides if wrap else sides - 1):
                j = (i + 1) % sides
                faces.append([a + i, a + j, b + j, b + i])
                bands.append(band)
        if caps and not closed:
            faces += [list(range(sides))[::-1], list(range((count - 1) * sides, count * sides))]
            bands += [0, count - 2]
        face_colors = [colors[band % len(colors)] for band in bands] if colors else None
        self.mesh(np.concatenate(rings), faces, face_colors=face_colors, **options)

    def lathe(self, profile, sides=8, sweep=(0, 360), **options):
        """(radius, y) pairs turned about y: upwards for an outside, downwards for an inside. Takes loft's options.

        A whole turn has a flat side towards -z. A part turn is measured as yaw is: 0 is +z and 90 is +x.
        """
        whole = sweep[1] - sweep[0] == 360
        angles = 180 + (np.arange(sides) + 0.5) * 360 / sides if whole else np.linspace(*sweep, sides + 1)
        rings = [[(r * math.sin(a), y, r * math.cos(a)) for a in np.radians(angles)] for r, y in profile]
        self.loft(rings, **{"wrap": whole, "caps": whole, **options})

    def cylinder(self, radius, height, sides=8, top=None, bevel=0, **options):
        """Centred, along y; rot=(90, 0, 0) lays it along z. `top` is another radius for the upper end."""
        top, y = radius if top is None else top, height / 2
        profile = [(radius, -y), (top, y)]
        if bevel:
            profile = [(radius - bevel, -y), (radius, bevel - y), (top, y - bevel), (top - bevel, y)]
        self.lathe(profile, sides, **options)

    def cone(self, radius, height, sides=8, **options):
        """Centred, pointing up."""
        self.cylinder(radius, height, sides, top=0, **options)

    def sphere(self, radius, sides=8, rings=5, **options):
        """2 * sides * (rings - 1) triangles. The radius may be (x, y, z)."""
        options["scale"] = triple(options.get("scale", 1)) * triple(radius)
        self.lathe(arc(1, -90, 90, rings), sides, **options)

    def torus(self, radius, thickness, sides=12, section=4, **options):
        """Lying flat, about y; `thickness` is the radius of its section."""
        self.lathe(circle(thickness, section, (radius, 0)), sides, closed=True, **options)

    def tube(self, path, radius, sides=6, closed=False, **options):
        """Along 2D or 3D points. The radius may be a list, one for each point. Takes loft's options."""
        path = _spatial(path)
        after = unit(np.roll(path, -1, axis=0) - path)
        before = np.roll(after, 1, axis=0)
        if not closed:
            before[0], after[-1] = after[0], before[-1]
        angles = (np.arange(sides) + 0.5) * math.tau / sides
        across = np.identity(3)[2 - np.argmin(np.abs(after[0])[::-1])]
        rings = []
        for point, r, a, b in zip(path, np.broadcast_to(radius, len(path)), before, after):
            tangent, bend = unit(a + b), unit(b - a)
            across = unit(across - tangent * (across @ tangent))
            ring = np.outer(np.cos(angles), across) + np.outer(np.sin(angles), np.cross(tangent, across))
            # A mitre keeps the tube's width through a bend.
            ring += np.outer(ring @ bend, bend) * (1 / max(tangent @ a, 0.5) - 1)
            rings.append(point + r * ring)
        self.loft(rings, closed=closed, **options)

    def extrude(self, outline, depth, bevel=0, **options):
        """An xy outline, concave or not, given depth along z and centred on z = 0."""
        outline, z = _anticlockwise(outline), depth / 2
        layers = [(bevel, -z), (0, bevel - z), (0, z - bevel), (bevel, z)] if bevel else [(0, -z), (0, z)]
        self.loft([_inset(outline, inset) + (0, 0, offset) for inset, offset in layers], **options)

    def polygon(self, outline, **options):
        """A flat xy outline that faces -z."""
        self.mesh(_anticlockwise(outline), [list(range(len(outline)))[::-1]], **options)

    def quad(self, size, cuts=(1, 1), uv=(0, 0, 1, 1), **options):
        """(width, height), centred and facing -z; rot=(90, 0, 0) makes it a floor.

        `cuts` divides it into cells, which gives occlusion vertices to darken. `uv` is the left, top, right and
        bottom of the texture, and repeats beyond 1.
        """
        columns, rows = cuts
        grid = np.array([(i / columns, j / rows) for j in range(rows + 1) for i in range(columns + 1)])
        starts = [j * (columns + 1) + i for j in range(rows) for i in range(columns)]
        faces = [[a, a + 1, a + columns + 2, a + columns + 1] for a in starts]
        uvs = uv[:2] + grid * np.subtract(uv[2:], uv[:2])
        self.mesh(_spatial((grid - 0.5) * (size[0], -size[1])), faces, uvs=uvs, **options)
