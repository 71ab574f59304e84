"""Transforms in the game's conventions."""

import math

import numpy as np
from mathutils import Euler


def triple(value):
    return np.broadcast_to(np.asarray(value, float), 3).copy()


def unit(vector):
    return vector / np.maximum(np.linalg.norm(vector, axis=-1, keepdims=True), 1e-12)


def euler(degrees):
    return Euler([math.radians(angle) for angle in degrees], "ZXY")


def transform(at=(0, 0, 0), rot=(0, 0, 0), scale=1):
    matrix = np.identity(4)
    matrix[:3, :3] = np.array(euler(rot).to_matrix()) * triple(scale)
    matrix[:3, 3] = at
    return matrix


def move_points(matrix, points):
    return np.asarray(points, float) @ matrix[:3, :3].T + matrix[:3, 3]


def move_normals(matrix, normals):
    return unit(normals @ np.linalg.inv(matrix[:3, :3]))


def look_angles(origin, target):
    """The angles that point +z from the origin at the target."""
    x, y, z = triple(target) - triple(origin)
    return math.degrees(math.atan2(-y, math.hypot(x, z))), math.degrees(math.atan2(x, z)), 0


def face_normal(corners):
    """The outward normal of a polygon, as long as twice its area."""
    return np.cross(corners, np.roll(corners, -1, axis=0)).sum(axis=0)
