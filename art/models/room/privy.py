"""The WC and the bin."""

import math

from kit import *

from .fittings import *

PORCELAIN = "#dfe0d0"


@model("room/WC")
def wc(m):
    root = on_wall(m, "WC", "East", -5.4)
    with root.frame((0, 0, -1.55), scale=(1, 1, 1.25)):
        bowl = [(0.62, 0), (0.45, 0.3), (0.42, 0.85), (0.8, 1.45), (0.86, 1.9), (0.64, 1.9), (0.52, 1.45), (0.34, 1.2)]
        root.lathe(bowl, 10, smooth=True, caps=False, color=gradient("#9a9478", PORCELAIN, 0, 1.7))
        mark(root, circle(0.46, 10), (0, 1.3, 0), "#4f7a6a", rot=FACING, shaded=False)
        root.lathe([(0.9, 1.9), (0.88, 2.02), (0.62, 2.02), (0.58, 1.9)], 10, caps=False, color="#8a5a34", smooth=40)
    root.box((0.9, 1.9, 0.8), at=(0, 0.95, -0.4), color=sooty(PORCELAIN, 1.9), omit="-y +z")
    root.extrude(circle((0.85, 1.0), 10), 0.09, at=(0, 2.98, -0.48), rot=(6, 0, 0), color="#7d5130")
    root.tube([(0, 1.9, -0.22), (0, 7.2, -0.22)], 0.11, 6, color=BRASS, smooth=True, caps=False)
    root.box((1.7, 1.05, 0.8), 0.08, 1.1, at=(0, 7.6, -0.42), color=sooty(PORCELAIN, 1.4), omit="+z")
    root.box((2, 0.12, 1), at=(0, 8.17, -0.46), color=PORCELAIN, omit="+z")
    root.tube([(-0.8, 7.9, -0.6), (-1.2, 7.85, -0.6), (-1.2, 5.5, -0.6)], 0.03, 3, color=STEEL, caps=False)
    root.lathe([(0.03, 0), (0.11, 0.12), (0.04, 0.5)], 6, at=(-1.2, 5.05, -0.6), color=PORCELAIN, smooth=True)
    root.cylinder(0.26, 0.55, 8, at=(-1.25, 3.3, -0.3), rot=(0, 0, 90), color="#efe9d6", smooth=True)
    root.quad((0.55, 0.65), at=(-1.25, 2.98, -0.545), color="#efe9d6")
    root.node("Stream").tube(curve([(0, 3.4, -4.1), (0, 3.9, -2), (0, 1.3, -1.5)], 7), 0.035, 4, caps=False,
                             material=Material("Stream", color="#f4d23cc0", alpha="blend", unlit=True))
    root.collider("WC", (1.9, 4, 2.7), (0, 2, -1.35))
    solid(root, "WC", (1.9, 8, 2.6), (0, 4, -1.3))
    root.camera("WcPiss", (0, 5.9, -3.9), look_at=(0, 2.1, -1.3))
    root.camera("WcPoop", (0, 4.7, -1.5), look_at=(-3.5, 4.2, -9))


@model("room/Bin")
def trash_bin(m):
    m.ao(distance=0.8, floor=0)
    root = m.node("Bin", (5.85, 0, -3.45), (0, 70, 0))
    can = part(root, "BinMesh")
    can.lathe([(0.56, 0), (0.55, 0.16), (0.68, 1.7), (0.74, 1.74), (0.72, 1.85), (0.64, 1.8), (0.6, 1.3)], 14, omit="-y",
              colors=[IRON, STEEL, IRON, STEEL, IRON, BLACK],
              paint=lambda c: "#6a7376" if 0.5 < c[1] < 1.2 and round(math.atan2(c[0], c[2]) * 7 / math.pi) % 2 else None)
    for at in ((0.22, 1.62, 0.12), (-0.25, 1.7, -0.1), (0.2, 0.19, -0.95)):
        can.sphere(0.24, 5, 3, at=at, rot=(at[0] * 200, 30, 40), color=BONE)
    can.tube([(0, 1.3, 0.1), (-0.2, 2.25, 0.35)], 0.06, 4, color=BONE, caps=False)
    for x in (-0.27, -0.13):
        can.sphere(0.1, 4, 2, at=(x, 2.28, 0.35), color=BONE)
    solid(root, "Bin", (1.3, 4, 1.3), (0, 2, 0))
