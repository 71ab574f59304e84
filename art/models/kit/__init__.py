"""The model kit: low-polygon shapes, in game coordinates, written out as .glb.

    from kit import *

    GLOW = Material("Glow", emission="#ff8a1e")

    @model("props/Lamp")                                   # content/models/props/Lamp.glb
    def lamp(m):
        m.box((2, 0.3, 2), at=(0, 0.15, 0), color="#8a6a2c", bevel=0.05, omit="-y")
        arm = m.node("Arm", at=(0, 0.3, 0))                # its shapes are placed relative to this pivot
        arm.tube([(0, 0, 0), (0, 2, 0), (0, 2.4, -1)], 0.08, color="#444")
        arm.sphere(0.3, at=(0, 2.3, -1), material=GLOW, smooth=True)
        m.collider("Lamp", (2, 3, 2), at=(0, 1.5, 0))
        m.camera("Lamp", at=(0, 3, -5), look_at=(0, 2, 0))
        m.clip("Nod").rotate(arm, {0: (0, 0, 0), 0.2: (20, 0, 0), 0.6: (0, 0, 0)})

Space is left-handed: x right, y up, z forward. Angles are degrees, applied z, then x, then y. Colours are sRGB:
"#rgb", "#rrggbb", "#rrggbbaa" or a tuple of 0..1. Flat things face -z, towards someone who looks along +z.

shapes.py lists the shapes, node.py the options they all take, model.py materials, clips and occlusion.
"""

from .color import gradient, mix, rgba, shade
from .model import Material, Model, model
from .shapes import arc, circle, curve, rounded_rect, star

__all__ = ["Material", "Model", "model", "gradient", "mix", "rgba", "shade", "arc", "circle", "curve", "rounded_rect",
           "star"]
