"""The locked door, and the stair to daylight behind it."""

from kit import *

from .fittings import *
from .surfaces import DISTANT_STONE

DOOR_X, WIDTH, HEIGHT = 2.25, 3.1, 8.0


def surround(root):
    spring, inner, outer = HEIGHT - 1.2, (WIDTH / 2, 1.2), (WIDTH / 2 + 0.5, 1.7)
    for stone in range(7):
        start, end = stone * 180 / 7 + 0.7, (stone + 1) * 180 / 7 - 0.7
        proud = 0.2 * (stone == 3)
        outline = arc((outer[0], outer[1] + proud), start, end, 1) + arc(inner, end, start, 1)
        root.extrude(outline, 0.9 + proud, at=(0, spring, 0), color=shade(STONE, 1.08 - stone % 2 * 0.14), omit="+z")
    for side in root.mirrored():
        for course in range(5):
            width, height = 0.62 - course % 2 * 0.14, spring / 5
            root.box((width, height - 0.04, 0.45), at=((WIDTH + width) / 2, (course + 0.5) * height, -0.225), omit="+z -y",
                     color=shade(STONE, 0.72 + course * 0.06 + (course + side) % 3 * 0.04))
    root.box((WIDTH + 0.2, 0.14, 0.6), at=(0, 0.07, -0.3), color=shade(STONE, 0.6), omit="+z -y")


@model("room/Door")
def door(m):
    root = on_wall(m, "Doorway", "South", DOOR_X)
    surround(root)
    leaf = part(root, "Door")
    slab(leaf, arch(WIDTH + 0.04, HEIGHT, 1.2, 7), 0.18, (0, HEIGHT / 2, 0), sooty("#7a3a2c", HEIGHT), 0.04, shaded=False)
    for y in (0.9, 2.7, 5.2):
        slab(leaf, rect(WIDTH - 0.1, 0.34), 0.05, (0, y, -0.18), DARK_IRON, 0.05)
        rivets(leaf, [(x * 0.6, y) for x in range(-2, 3)], -0.23, STEEL, 0.08)
        leaf.cylinder(0.11, 0.6, 5, at=(-1.45, y, -0.28), color=IRON)
    window = arch(1.2, 1.2, 0.55, 4)
    bezel(leaf, window, 0.18, 0.12, (0, 6.55, -0.18), IRON)
    mark(leaf, window, (0, 6.55, -0.19), gradient("#16303a", "#b5dfe0", -0.6, 0.7), material=GLOW)
    for x in (-0.3, 0, 0.3):
        leaf.box((0.07, 1.2, 0.06), at=(x, 6.55, -0.24), color=BLACK, omit="+z +y -y")
    wheel(leaf, 0.62, (-0.35, 3.95, -0.5), STEEL, 3)
    slab(leaf, rounded_rect(0.8, 1.45, 0.16, 1), 0.12, (0.98, 3.95, -0.18), BRASS)
    skull(leaf, 0.48, (0.98, 4.28, -0.31), BONE)
    keyhole(leaf, 0.5, (0.98, 3.64, -0.31))
    light(root, "Door", (-1.2, 7.2, -2.2), "#7cc4e8", 0.6, 7.5)
    leaf.collider("Door", (WIDTH, HEIGHT, 0.6), (0, HEIGHT / 2, -0.3))


@model("room/Passage")
def passage(m):
    root = on_wall(m, "Passage", "South", DOOR_X)
    start, foot, end, steps, climb = 0.6, 8, 22, 14, 6

    def floor_at(z):
        return max(z - foot, 0) * climb / (end - foot)

    def lit(z, factor=1):
        return shade(mix("#17242a", "#fff4d8", (max(z, 0) / end) ** 1.5), factor)

    def section(z, inset=0.0):
        return [(x, y + 4.5 + floor_at(z), z) for x, y in arch(6 - inset * 2, 10 - inset * 2, 2.6, 6)]

    stations = (start, 4, foot, 11.5, 15, 18.5, end)
    root.loft([section(z) for z in stations], caps=False, inside=True, material=DISTANT_STONE, tile=5, color=lambda p: lit(p[2]))
    for z in stations[2:]:
        root.loft([section(z - 0.5), section(z - 0.5, 0.4), section(z, 0.4)], caps=False, inside=True, material=DISTANT_STONE,
                  tile=5, colors=[lit(z, 0.5), lit(z + 4)])
    root.quad((6, foot - start), at=(0, 0, (foot + start) / 2), rot=FACING, material=DISTANT_STONE, color=lit(foot))
    tread, rise = (end - foot) / steps, climb / steps
    for step in range(steps):
        z = foot + step * tread
        root.quad((6, rise), uv=(0, 0, 1, 0.12), at=(0, (step + 0.5) * rise, z), material=DISTANT_STONE,
                  color=gradient(lit(z, 0.45), lit(z + 2, 0.95), -rise / 2, rise / 2))
        root.quad((6, tread), uv=(0, 0, 1, 0.25), at=(0, (step + 1) * rise, z + tread / 2), rot=FACING, material=DISTANT_STONE,
                  color=lit(z + 6))
    root.quad((7, 11), at=(0, climb + 4.5, end), material=GLOW, color=gradient("#fffbe6", "#bfe4ff", -4, 5))
    root.camera("doorEndingScene", (0, 6, 2), look_at=(0, 8, end))
    root.node("EndingGlowBegin", (0, climb + 4, end - 1))
    root.node("EndingGlowTarget", (0, 6.2, 4))
    root.node("EndingParticles", (0, 6, 11))
