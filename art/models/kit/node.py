"""A named node: a transform, custom properties, and the triangles of the shapes given to it."""

import math
from collections import defaultdict
from contextlib import contextmanager
from dataclasses import dataclass

import numpy as np
from mathutils.geometry import tessellate_polygon

from .color import rgba
from .shapes import Shapes
from .space import face_normal, look_angles, move_normals, move_points, transform, triple, unit

DIRECTIONS = {sign + name: np.identity(3)[axis] * int(sign + "1") for axis, name in enumerate("xyz") for sign in "+-"}
CREASE_DEGREES = 62


@dataclass
class Piece:
    """One shape's triangles; each array has a row per corner, three to a triangle."""

    material: object
    points: np.ndarray
    normals: np.ndarray
    colors: np.ndarray
    uvs: np.ndarray
    shaded: bool
    casts: bool


def _triangulate(corners, normal):
    for triangle in tessellate_polygon([corners.tolist()]):
        area = face_normal(corners[list(triangle)]) @ normal
        if abs(area) > 1e-10:
            yield from triangle if area > 0 else triangle[::-1]


def _project_uvs(corners, normal, low, size):
    """Maps a face from the side it is seen from, upright and unmirrored."""
    x, y, z = ((corners - low) / size).T
    axis = np.argmax(np.abs(normal))
    ahead = normal[axis] > 0
    u, v = [(z if ahead else 1 - z, y), (x, z if ahead else 1 - z), (1 - x if ahead else x, y)][axis]
    return np.column_stack([u, 1 - v])


class Node(Shapes):
    def __init__(self, model, name, parent=None, at=(0, 0, 0), rot=(0, 0, 0), scale=1, properties=None):
        self.model, self.name, self.parent = model, name, parent
        self.at, self.rot, self.scale = triple(at), triple(rot), triple(scale)
        self.properties = properties or {}
        self.pieces = []
        self._frame = np.identity(4)
        self._style = {}

    @property
    def world(self):
        local = transform(self.at, self.rot, self.scale)
        return self.parent.world @ local if self.parent else local

    def node(self, name, at=(0, 0, 0), rot=(0, 0, 0), scale=1, in_place=False, **properties):
        """A child, placed relative to this node (a `frame` does not move it). Keywords become custom properties.

        With `in_place`, `at` is only its pivot: its shapes are given in the same coordinates as this node's.
        """
        if any(node.name == name for node in self.model.nodes):
            raise ValueError(f"{self.model.name} has two nodes named {name}")
        child = Node(self.model, name, None if self is self.model else self, at, rot, scale, properties)
        if in_place:
            child._frame = np.linalg.inv(transform(at, rot, scale)) @ self._frame
        self.model.nodes.append(child)
        return child

    def anchor(self, name, width, height, at=(0, 0, 0), rot=(0, 0, 0), **properties):
        """A place for text or a canvas, read by someone looking along its +z."""
        return self.node(name, at, rot, width=float(width), height=float(height), **properties)

    def camera(self, name, at, rot=(0, 0, 0), look_at=None, **properties):
        """The camera place Cam_<name>."""
        return self.node("Cam_" + name, at, rot if look_at is None else look_angles(at, look_at), **properties)

    def collider(self, name, size, at=(0, 0, 0), rot=(0, 0, 0), **properties):
        """The box Collider_<name>."""
        return self.node("Collider_" + name, at, rot, size, **properties)

    @contextmanager
    def frame(self, at=(0, 0, 0), rot=(0, 0, 0), scale=1, **style):
        """Moves the shapes made inside the `with` block, and gives them default options such as a colour."""
        saved = self._frame, self._style
        self._frame, self._style = self._frame @ transform(at, rot, scale), {**self._style, **style}
        yield self
        self._frame, self._style = saved

    def mirrored(self):
        """`for _ in node.mirrored():` makes its shapes twice, the second time reflected in x."""
        for side in (1, -1):
            with self.frame(scale=(side, 1, 1)):
                yield side

    def around(self, count, axis="y", start=0):
        """`for i in node.around(6):` makes its shapes at even turns about an axis."""
        for index in range(count):
            with self.frame(rot=DIRECTIONS["+" + axis] * (start + 360 * index / count)):
                yield index

    def mesh(self, points, faces, **options):
        """Polygons as lists of indices, clockwise as seen from outside. Every shape takes these options:

        at, rot, scale  where the shape goes
        color           a colour, or a function from a point of the shape to one
        paint           a function from a face's centre to its colour, or to None to leave it
        material        a Material; without one, the model's plain vertex-coloured material
        smooth          True, or the widest angle between two faces that is smoothed over
        omit            faces to leave out, by the way they look before `rot`: "-y +z"
        inside          turns the faces inwards
        tile            units to one repeat of the texture; without it the texture covers each side once
        shaded, casts   False keeps occlusion off the shape, or keeps the shape from darkening others
        """
        self._add(np.asarray(points, float), faces, **{**self._style, **options})

    def _add(self, points, faces, at=(0, 0, 0), rot=(0, 0, 0), scale=1, color="#fff", paint=None, material=None,
             smooth=False, omit="", inside=False, tile=None, shaded=True, casts=True, uvs=None, face_colors=None):
        material = material or self.model.material
        omitted = [DIRECTIONS[name] for name in omit.split()]
        bounds = (0, tile) if tile else (points.min(axis=0), np.maximum(np.ptp(points, axis=0), 1e-9))
        keys = [tuple(point) for point in points.round(6)]

        kept, touching = [], defaultdict(list)
        for number, face in enumerate(faces):
            face = [index for i, index in enumerate(face) if keys[index] != keys[face[i - 1]]]
            if len(face) < 3:
                continue
            normal = unit(face_normal(points[face]))
            if any(normal @ direction > 0.99 for direction in omitted):
                continue
            normal = -normal if inside else normal
            kept.append((number, face, normal))
            for index in face:
                touching[keys[index]].append(normal)

        crease = math.cos(math.radians(CREASE_DEGREES if smooth is True else smooth))
        rows = []
        for number, face, normal in kept:
            corners = points[face]
            fill = (paint and paint(corners.mean(axis=0))) or (face_colors[number] if face_colors else color)
            face_uvs = _project_uvs(corners, normal, *bounds) if uvs is None else np.asarray(uvs)[face]
            for i in _triangulate(corners, normal):
                blend = sum(n for n in touching[keys[face[i]]] if n @ normal > crease) if smooth else normal
                rows.append([*corners[i], *blend, *rgba(fill(corners[i]) if callable(fill) else fill), *face_uvs[i]])
        if not rows:
            return

        matrix = self._frame @ transform(at, rot, scale)
        rows = np.array(rows)
        if np.linalg.det(matrix) < 0:
            rows = rows[::-1]
        self.pieces.append(Piece(material, move_points(matrix, rows[:, :3]), move_normals(matrix, rows[:, 3:6]),
                                 rows[:, 6:10], rows[:, 10:], shaded and not material.glows,
                                 casts and material.alpha is None))
