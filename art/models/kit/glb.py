"""Writes a model as binary glTF. The same model always gives the same bytes."""

import io
import json
import struct
from pathlib import Path

import numpy as np
from PIL import Image

from .color import rgba, to_linear
from .space import euler

ROOT = Path(__file__).resolve().parents[3]
COMPONENT_TYPES = {"uint16": 5123, "uint32": 5125, "float32": 5126}
VERTICES, INDICES, NEAREST = 34962, 34963, 9728

# glTF is right-handed: z is negated, which also reverses windings and turns about x and y.
FLIP = np.array([1, 1, -1])


def _tidy(values):
    return np.round(np.asarray(values, float), 5) + 0.0


def _quaternion(degrees):
    w, x, y, z = euler(degrees).to_quaternion()
    return np.array([-x, -y, z, w])


def _png(texture):
    if isinstance(texture, (str, Path)):
        return (ROOT / texture).read_bytes()
    if isinstance(texture, np.ndarray):
        if texture.dtype.kind == "f":
            texture = (texture.clip(0, 1) * 255).round()
        texture = Image.fromarray(texture.astype(np.uint8))
    data = io.BytesIO()
    texture.save(data, "PNG", optimize=True)
    return data.getvalue()


class _Writer:
    def __init__(self):
        self.document = {"asset": {"version": "2.0", "generator": "Gravemint model kit"}, "scene": 0}
        self.buffer = bytearray()
        self.materials = {}

    def add(self, kind, entry):
        self.document.setdefault(kind, []).append(entry)
        return len(self.document[kind]) - 1

    def view(self, data, **fields):
        index = self.add("bufferViews", {"buffer": 0, "byteOffset": len(self.buffer), "byteLength": len(data), **fields})
        self.buffer += data + bytes(-len(data) % 4)
        return index

    def accessor(self, values, dtype="float32", target=None, bounds=False, **fields):
        values = np.asarray(values).astype(dtype).reshape(len(values), -1)
        if bounds:
            fields.update(min=values.min(axis=0).tolist(), max=values.max(axis=0).tolist())
        return self.add("accessors", {
            "bufferView": self.view(values.tobytes(), **({"target": target} if target else {})),
            "componentType": COMPONENT_TYPES[dtype],
            "count": len(values),
            "type": "SCALAR" if values.shape[1] == 1 else f"VEC{values.shape[1]}",
            **fields})

    def material(self, material):
        if material in self.materials:
            return self.materials[material]
        *rgb, alpha = rgba(material.color)
        surface = {"baseColorFactor": _tidy([*to_linear(rgb), alpha]).tolist(), "metallicFactor": 0}
        entry = {"name": material.name, "pbrMetallicRoughness": surface}
        if material.texture is not None:
            self.document["samplers"] = [{"magFilter": NEAREST, "minFilter": NEAREST}]
            view = self.view(_png(material.texture))
            image = self.add("images", {"name": material.name, "bufferView": view, "mimeType": "image/png"})
            surface["baseColorTexture"] = {"index": self.add("textures", {"sampler": 0, "source": image})}
        if material.emission is not None:
            entry["emissiveFactor"] = _tidy(to_linear(rgba(material.emission)[:3])).tolist()
            if material.texture is not None:
                entry["emissiveTexture"] = surface["baseColorTexture"]
        if material.alpha:
            entry["alphaMode"] = material.alpha.upper()
        if material.double_sided:
            entry["doubleSided"] = True
        if material.unlit:
            entry["extras"] = {"unlit": True}
        self.materials[material] = self.add("materials", entry)
        return self.materials[material]

    def primitive(self, material, pieces):
        rows = np.concatenate([np.hstack([p.points * FLIP, p.normals * FLIP, p.colors, p.uvs]) for p in pieces])
        textured = material.texture is not None
        rows, indices = np.unique(_tidy(rows if textured else rows[:, :10]), axis=0, return_inverse=True)
        colors = (np.hstack([to_linear(rows[:, 6:9]), rows[:, 9:10]]).clip(0, 1) * 65535).round()
        attributes = {"POSITION": self.accessor(rows[:, :3], target=VERTICES, bounds=True),
                      "NORMAL": self.accessor(rows[:, 3:6], target=VERTICES),
                      "COLOR_0": self.accessor(colors, "uint16", VERTICES, normalized=True)}
        if textured:
            attributes["TEXCOORD_0"] = self.accessor(rows[:, 10:], target=VERTICES)
        indices = indices.reshape(-1, 3)[:, ::-1].ravel()
        return {"attributes": attributes, "material": self.material(material),
                "indices": self.accessor(indices, "uint16" if len(rows) < 65535 else "uint32", INDICES)}

    def node(self, node, nodes):
        entry = {"name": node.name, "translation": _tidy(node.at * FLIP).tolist(),
                 "rotation": (_quaternion(node.rot).round(7) + 0.0).tolist(), "scale": _tidy(node.scale).tolist()}
        if children := [index for index, child in enumerate(nodes) if child.parent is node]:
            entry["children"] = children
        if node.properties:
            entry["extras"] = node.properties
        if node.pieces:
            primitives = [self.primitive(material, [piece for piece in node.pieces if piece.material is material])
                          for material in dict.fromkeys(piece.material for piece in node.pieces)]
            entry["mesh"] = self.add("meshes", {"name": node.name, "primitives": primitives})
        self.add("nodes", entry)

    def clip(self, clip, nodes):
        samplers, channels = [], []
        for node, path, samples, interpolation in clip.tracks:
            times, values = zip(*samples)
            if path == "rotation":
                values = [_quaternion(value) for value in values]
                for i in range(1, len(values)):
                    if values[i] @ values[i - 1] < 0:
                        values[i] = -values[i]
            elif path == "translation":
                values = values * FLIP
            channels.append({"sampler": len(samplers), "target": {"node": nodes.index(node), "path": path}})
            samplers.append({"input": self.accessor(times, bounds=True), "output": self.accessor(_tidy(values)),
                             "interpolation": interpolation})
        self.add("animations", {"name": clip.name, "samplers": samplers, "channels": channels})

    def finish(self):
        if self.buffer:
            self.add("buffers", {"byteLength": len(self.buffer)})
        text = json.dumps(self.document, separators=(",", ":"), default=lambda value: value.tolist()).encode()
        chunks = [(b"JSON", text + b" " * (-len(text) % 4)), (b"BIN\0", self.buffer)]
        body = b"".join(struct.pack("<I", len(data)) + kind + data for kind, data in chunks if data)
        return struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body


def encode(model):
    nodes = model.all_nodes()
    if len({node.name for node in nodes}) < len(nodes):
        raise ValueError(f"{model.name} has shapes of its own and also a node of that name")
    writer = _Writer()
    writer.add("scenes", {"name": model.name, "nodes": [i for i, node in enumerate(nodes) if node.parent is None]})
    for node in nodes:
        writer.node(node, nodes)
    for clip in model.clips.values():
        writer.clip(clip, nodes)
    return writer.finish()
