"""Bakes ambient occlusion into vertex colours, with a fixed fan of rays so that every build gives the same result."""

import math

import numpy as np
from mathutils import Vector
from mathutils.bvhtree import BVHTree

from .space import move_normals, move_points

# Each corner is sampled a little way into its triangle, since the corner itself is often buried in another shape.
INSET = 0.2


def _fan(count):
    """Directions about +z, cosine weighted, on a golden spiral."""
    turn = math.pi * (3 - math.sqrt(5))
    shares = [(i + 0.5) / count for i in range(count)]
    return [Vector((math.sqrt(s) * math.cos(i * turn), math.sqrt(s) * math.sin(i * turn), math.sqrt(1 - s)))
            for i, s in enumerate(shares)]


def _enclosure(tree, point, normal, fan, distance):
    """How hemmed in a point is, 0 to 1; None when it lies inside another shape."""
    normal = Vector(normal)
    origin = Vector(point) + normal * distance * 0.002
    turn = normal.to_track_quat("Z", "Y")
    blocked = from_behind = 0
    for ray in fan:
        ray = turn @ ray
        _, hit_normal, _, reach = tree.ray_cast(origin, ray, distance)
        if reach is None:
            continue
        if hit_normal.dot(ray) > 0:
            from_behind += 1
        else:
            blocked += 1 - (reach / distance) ** 2
    return None if from_behind > len(fan) / 2 else blocked / (len(fan) - from_behind)


def _blockers(model, pieces):
    points = [move_points(world, piece.points) for world, piece in pieces if piece.casts]
    if model.occlusion.floor is not None:
        points.append([(x, model.occlusion.floor, z) for x, z in ((-200, -100), (0, 200), (200, -100))])
    points = np.concatenate(points).tolist() if points else []
    return BVHTree.FromPolygons(points, [(i, i + 1, i + 2) for i in range(0, len(points), 3)])


def bake(model):
    settings = model.occlusion
    pieces = [(node.world, piece) for node in model.all_nodes() for piece in node.pieces]
    if not pieces or not settings.strength:
        return
    distance = settings.distance or np.ptp(model.world_points(), axis=0).max() / 4
    tree, fan = _blockers(model, pieces), _fan(settings.rays)

    for world, piece in pieces:
        if not piece.shaded or abs(np.linalg.det(world)) < 1e-12:
            continue
        points, normals = move_points(world, piece.points), move_normals(world, piece.normals)
        inward = points.reshape(-1, 3, 3).mean(axis=1).repeat(3, axis=0) - points
        lengths = np.linalg.norm(inward, axis=1, keepdims=True)
        samples = points + inward * np.minimum(INSET, distance * INSET / lengths)

        # Corners that share a place and a normal share a value, or the triangles would show.
        _, groups = np.unique(np.hstack([points, normals]).round(4) + 0.0, axis=0, return_inverse=True)
        values = np.array([_enclosure(tree, *sample, fan, distance) for sample in zip(samples, normals)], float)
        seen = np.bincount(groups, ~np.isnan(values))
        enclosure = np.where(seen > 0, np.bincount(groups, np.nan_to_num(values)) / np.maximum(seen, 1), 0.5)
        piece.colors[:, :3] *= 1 - settings.strength * enclosure[groups, None]
