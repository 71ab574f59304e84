"""The nine reel symbols and the marks of their modifiers. Their light is painted on, so no lamp can dim the reels."""

import math

import numpy as np

from kit import *

SIZE = 0.43
SCORE_TIME = 0.833
KEY_LIGHT = np.array((-0.42, 0.62, -0.66))
GLINT = np.array((-0.23, 0.34, -0.91))
LEAF = "#3fc23a"


def paint_light(m):
    for piece in m.pieces:
        light = (piece.normals @ KEY_LIGHT)[:, None]
        # Shadows lose green and blue first, which keeps the yellows from turning olive.
        piece.colors[:, :3] *= (np.array((0.76, 0.66, 0.68)) + light * (0.36, 0.46, 0.44)).clip(0.25, 1)
        glint = (piece.normals @ GLINT).clip(0)[:, None] ** 40
        piece.colors[:, :3] += (1 - piece.colors[:, :3]) * glint * 0.55
    m.ao(strength=0)


def unlit(m):
    m.material = Material("Symbol", unlit=True)


def symbol(kind):
    def register(draw):
        def build(m):
            unlit(m)
            draw(m)
            m.fit((SIZE, SIZE, 1), stand=False)
            paint_light(m)
            shape = m.node("Animator").node("Model")
            shape.pieces, m.pieces = m.pieces, []
            m.clip("idle").scale(shape, {0: 1, 1: 1}).rotate(shape, {0: 0, 1: 0})
            score = m.clip("playAnim")
            score.scale(shape, {0: 1, 0.07: (1.12, 0.85, 1), 0.2: 1.1, 0.55: 1.04, 0.72: 0.95, SCORE_TIME: 1}, "smooth")
            score.rotate(shape, {0: 0, 0.2: (0, 28, 12), 0.4: (0, -28, -12), 0.6: (0, 12, 6), SCORE_TIME: 0}, "smooth")

        return model(f"symbols/{kind}")(build)

    return register


def leaf(m, length, **options):
    points = [(0, 0, 0), (0.4, 0.26, 0.03), (1, 0, 0), (0.4, -0.26, 0.03), (0.45, 0, -0.1)]
    m.mesh(points, [[0, 1, 4], [1, 2, 4], [2, 3, 4], [3, 0, 4]], scale=length, color=LEAF, **options)


def pillow(m, outline, center, height, **options):
    """An anticlockwise outline puffed up towards -z."""
    outline, center = np.array(outline), np.array(center)
    rings = [[(*(center + (point - center) * share), z) for point in outline] for share, z in ((0, -height), (0.68, -height * 0.8), (1, 0))]
    m.loft(rings, caps=False, smooth=True, **options)


@symbol("lemon")
def lemon(m):
    profile = [(0, -1.3), (0.2, -1.08), (0.58, -0.76), (0.8, -0.27), (0.8, 0.27), (0.58, 0.76), (0.2, 1.08), (0, 1.3)]
    m.lathe(profile, 12, rot=(0, 0, -58), color="#fff52b", smooth=True)
    leaf(m, 0.95, at=(0.72, 0.62, -0.5), rot=(0, 0, 150))


@symbol("cherry")
def cherry(m):
    for x, y, z, bend in ((-0.5, -0.42, 0.2, -0.35), (0.48, -0.56, -0.2, 0.5)):
        m.sphere(0.54, 9, 5, at=(x, y, z), rot=(70, 0, 0), color="#ff1c36", smooth=True)
        m.tube(curve([(x, y + 0.4, z), (bend, 0.5, z), (0.2, 0.95, 0)], 2), 0.075, sides=3, caps=False, color="#8fd23c", smooth=True)
    leaf(m, 0.95, at=(0.25, 0.92, -0.2), rot=(0, 0, 190))


@symbol("clover")
def clover(m):
    half = [(0.4, 0.44), (0.52, 0.76), (0.42, 0.98), (0.2, 1.03)]
    heart = [(0, 0.02), *half, (0, 0.86), *((-x, y) for x, y in reversed(half))]
    for _ in m.around(4, "z", start=38):
        pillow(m, heart, (0, 0.58), 0.2, color=gradient("#13a83c", "#58f75c", 0.1, 0.9))
    m.tube(curve([(0, 0, 0.1), (-0.1, -0.7, 0.1), (0.18, -1.18, 0.1)], 3), 0.085, sides=4, color="#2fbf45")


@symbol("bell")
def bell(m):
    with m.frame(rot=(4, 0, -14), smooth=True):
        profile = [(0, -0.45), (0.98, -0.66), (0.95, -0.48), (0.66, -0.2), (0.56, 0.42), (0.36, 0.74), (0, 0.84)]
        m.lathe(profile, 10, colors=("#7a3406", "#ffd85a", "#ffb81c", "#ffb81c", "#ffb81c", "#ffb81c"))
        m.sphere(0.27, 6, 4, at=(0, -0.82, -0.1), color="#ff8a1e")
        m.tube(arc(0.19, -20, 200, 4, (0, 0.86)), 0.07, sides=4, caps=False, color="#ffd85a")


@symbol("diamond")
def diamond(m):
    def facet(center):
        turn = round(math.atan2(center[0], center[2]) / (math.pi / 4))
        if center[1] > 0.69:
            return "#e2fdff"
        return (("#8cf0ff", "#43d2ff"), ("#35c3ff", "#1b8cf5"))[int(center[1] < 0.2)][turn % 2]

    m.lathe([(0, -1), (1.05, 0.2), (1.05, 0.27), (0.62, 0.7)], 8, rot=(-12, 0, 0), paint=facet)


@symbol("coins")
def coins(m):
    for x, y, z, count in ((-0.42, -0.55, 0.8, 5), (0.42, -0.8, -0.4, 2)):
        for index in range(count):
            with m.frame(at=(x, y, z), rot=(-26, 0, 0)), m.frame(at=(0.025 * math.sin(index * 2.5), index * 0.27, 0)):
                m.lathe([(0.56, -0.04), (0.62, 0.27)], 5, sweep=(90, 270), color=gradient("#8a4504", "#ffd83a", -0.05, 0.22), smooth=True)
                if index == count - 1:
                    m.lathe([(0.62, 0.27), (0.45, 0.27), (0, 0.24)], 10, sweep=(90, 449.9), colors=("#ffee6a", "#ffab16"))


@symbol("seven")
def seven(m):
    outline = [(-0.8, 1), (0.85, 1), (0.85, 0.6), (0.42, 0.02), (0.22, -0.5), (0.18, -1), (-0.55, -1), (-0.42, -0.42),
               (-0.14, 0.08), (0.2, 0.46), (-0.4, 0.46), (-0.42, 0.26), (-0.8, 0.26)]
    with m.frame(rot=(0, 12, 0)):
        m.extrude(outline, 0.4, bevel=0.09, color=gradient("#ffb814", "#fff04a", -1, 0.8), omit="+z")
        m.extrude(outline, 0.2, at=(0.09, -0.09, 0.25), color="#e8341a", omit="+z")


def numeral_six(m, **options):
    stroke = [(0.42, 0.86, 0), (0.02, 0.9, 0), (-0.34, 0.62, 0), (-0.5, 0.1, 0), (-0.47, -0.38, 0.02)]
    with m.frame(smooth=100, **options):
        m.tube(stroke, [0.19, 0.25, 0.26, 0.27, 0.22], sides=4)
        m.torus(0.47, 0.24, 10, 4, at=(0, -0.36, 0), rot=(90, 0, 0))


@symbol("six")
def six(m):
    numeral_six(m, color=gradient("#e80f24", "#ff3022", -1, 1))
    for _ in m.mirrored():
        m.tube([(0.3, 0.85, 0.3), (0.68, 1.02, 0.3), (0.72, 1.45, 0.3)], [0.17, 0.13, 0], sides=4, caps=False, color="#f4e2c4", smooth=100)


@symbol("nine")
def nine(m):
    with m.frame(rot=(0, 0, 180)):
        numeral_six(m, color="#fff6d0")
    m.torus(0.55, 0.075, 8, 3, at=(0, 1.3, 0), rot=(-22, 0, 8), color="#ffe55a", smooth=True)


@model("symbols/ModifierChain")
def chain(m):
    unlit(m)
    with m.frame(at=(0, -0.1, -0.3), rot=(0, 0, 22), color="#c3d0e0"):
        for x in (-0.155, 0, 0.155):
            m.torus(0.042, 0.019, 6, 3, at=(x, 0, 0), rot=(90, 0, 0), scale=(1.3, 1, 1), smooth=True)
        for x in (-0.078, 0.078):
            m.box((0.1, 0.028, 0.02), at=(x, 0, -0.03), color="#8494aa", omit="+z")
    paint_light(m)


@model("symbols/ModifierGolden")
def sparkles(m):
    unlit(m)
    for x, y, radius in ((-0.16, 0.16, 0.08), (0.18, 0.1, 0.05), (0.15, -0.17, 0.07)):
        m.polygon(star(radius, radius * 0.28, 4), at=(x, y, -0.3), color="#fff8c4")
