"""A model with its materials and clips, and the register of models to build."""

from dataclasses import dataclass

import numpy as np

from .node import Node
from .space import move_points, triple

REGISTER = {}


def model(path, *arguments):
    """Registers `function(m, *arguments)` as the maker of content/models/<path>.glb. Twins stack several."""

    def register(function):
        if path in REGISTER:
            raise ValueError(f"two models are named {path}")
        REGISTER[path] = function, arguments
        return function

    return register


@dataclass(eq=False)
class Material:
    name: str
    color: object = "#fff"  # multiplies the texture and the vertex colours
    texture: object = None  # a PNG's path from the project's root, a PIL image, or rows (top first) of RGB or RGBA
    emission: object = None  # a colour; multiplied by the texture if there is one
    alpha: str = None  # "blend" or "mask"
    unlit: bool = False
    double_sided: bool = False

    @property
    def glows(self):
        return self.unlit or self.emission is not None


@dataclass
class Occlusion:
    strength: float = 0.6  # how much of its brightness a fully enclosed vertex loses; 0 bakes nothing
    distance: float = None  # how far away a surface still darkens; by default a quarter of the model's size
    floor: float = None  # the height of a floor that is not part of the model
    rays: int = 48


class Clip:
    """Keys are {seconds: value}, in the node's own absolute terms. `ease` is "linear", "smooth" or "step"."""

    SAMPLES_PER_SECOND = 30
    WIDEST_TURN = 45

    def __init__(self, name):
        self.name = name
        self.tracks = []

    def move(self, node, keys, ease="linear"):
        return self._track(node, "translation", keys, ease)

    def rotate(self, node, keys, ease="linear"):
        """Angles are interpolated as given, so 0 to 720 is two turns."""
        return self._track(node, "rotation", keys, ease)

    def scale(self, node, keys, ease="linear"):
        return self._track(node, "scale", keys, ease)

    def _track(self, node, path, keys, ease):
        keys = [(time, triple(value)) for time, value in sorted(dict(keys).items())]
        samples = keys[:1]
        for (start, a), (end, b) in zip(keys, keys[1:]):
            steps = 1
            if path == "rotation" and ease != "step":
                steps += int(np.abs(b - a).max() / self.WIDEST_TURN)
            if ease == "smooth" and (a != b).any():
                steps = max(steps, 4, round((end - start) * self.SAMPLES_PER_SECOND))
            for t in np.linspace(0, 1, steps + 1)[1:]:
                samples.append((start + (end - start) * t, a + (b - a) * (t * t * (3 - 2 * t) if ease == "smooth" else t)))
        self.tracks.append((node, path, samples, "STEP" if ease == "step" else "LINEAR"))
        return self


class Model(Node):
    """A file. Shapes given to it directly form a node named after it, beside the nodes made from it."""

    def __init__(self, name):
        super().__init__(self, name)
        self.nodes = []
        self.clips = {}
        self.material = Material("Painted")
        self.occlusion = Occlusion()

    def __getitem__(self, name):
        return {node.name: node for node in self.all_nodes()}[name]

    def all_nodes(self):
        return [self, *self.nodes] if self.pieces else self.nodes

    def clip(self, name):
        return self.clips.setdefault(name, Clip(name))

    def ao(self, **settings):
        """Sets how occlusion is baked: see Occlusion."""
        self.occlusion = Occlusion(**settings)

    def world_points(self):
        parts = [move_points(node.world, piece.points) for node in self.all_nodes() for piece in node.pieces]
        return np.concatenate(parts) if parts else np.zeros((0, 3))

    def fit(self, size, stand=True):
        """Scales the model's own shapes evenly to fit a box, centred on the origin or standing on it."""
        points = np.concatenate([piece.points for piece in self.pieces])
        low, high = points.min(axis=0), points.max(axis=0)
        origin = (low + high) / 2
        if stand:
            origin[1] = low[1]
        factor = (triple(size) / np.maximum(high - low, 1e-9)).min()
        for piece in self.pieces:
            piece.points = (piece.points - origin) * factor
