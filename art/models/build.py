"""Run inside Blender by art/build: makes the models that the scripts in the folders beside this file register.

A name selects a group ("room"), a script ("room/atm" or "atm") or a model ("charms/ToyTrain" or "ToyTrain").
"""

import importlib
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.dont_write_bytecode = True
sys.path.insert(0, str(HERE))

from kit import glb, occlusion
from kit.model import REGISTER, Model


def load_scripts():
    """Returns, for each model, the names that select it."""
    for script in sorted(HERE.glob("*/*.py")):
        if script.parent.name != "kit":
            importlib.import_module(f"{script.parent.name}.{script.stem}")
    selectors = {}
    for path, (function, _) in REGISTER.items():
        script = function.__module__.replace(".", "/")
        selectors[path] = {path, script, *path.split("/"), *script.split("/")}
    return selectors


def build(path):
    function, arguments = REGISTER[path]
    model = Model(Path(path).name)
    function(model, *arguments)
    occlusion.bake(model)
    data = glb.encode(model)

    target = glb.ROOT / "content/models" / f"{path}.glb"
    changed = not target.exists() or target.read_bytes() != data
    if changed:
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(data)
    triangles = len(model.world_points()) // 3
    draws = sum(len({piece.material for piece in node.pieces}) for node in model.all_nodes())
    print(f"{path:40}{triangles:6} triangles{draws:4} draws{'  written' if changed else ''}")


def main(names):
    selectors = load_scripts()
    if unknown := names.difference(*selectors.values()):
        raise LookupError(f"no model, script or group is named {', '.join(sorted(unknown))}")
    for path, known_as in selectors.items():
        if not names or names & known_as:
            build(path)


main(set(sys.argv[sys.argv.index("--") + 1:]))
