"""Walls, floor and pipes; the trapdoor and its shaft; the lamp and the fan."""

import math

from kit import *
from kit.space import move_points

from .fittings import *
from .surfaces import *

HATCH, GRATE = 1.9, 3.0  # half widths
SHAFT_DEPTH = 40
CORNICE = STONE_TOP / PIXELS_PER_UNIT
BEAM = 14.6

# What stands near the shell and darkens it, as (centre, size). Occlusion is baked one file at a time.
FURNITURE = [((-6.3, 4, -0.3), (1.6, 8, 3.2)), ((-6.6, 6.4, 2.35), (1, 3.8, 1.7)), ((-6.4, 5.6, -3.05), (1.4, 2.8, 1.6)),
             ((-4, 1.6, -6), (5.5, 3.3, 2.3)), ((-4.4, 4.6, -6.4), (2.6, 2.4, 1.4)), ((2.2, 4, -7), (4, 8.4, 0.4)),
             ((6, 1, -5.5), (2.4, 2, 1.4)), ((6.1, 1, -3.4), (1.1, 2, 1.1)), ((0, 4, 5.9), (4.2, 8, 2.4)),
             ((6.4, 3, -0.35), (1.4, 6, 4.2)), ((6.8, 7.6, -5.5), (0.8, 1, 1.8))]


def lighting(point):
    """How much light reaches a point of the shell, as a colour."""
    x, y, z = point
    gap = min(math.hypot(*(max(abs(p - c) - s / 2, 0) for p, c, s in zip(point, *box))) for box in FURNITURE)
    corner = sorted((HALF - abs(x), HALF - abs(z), y))[1]
    brightness = (0.5 + 0.5 * min(gap / 1.1, 1)) * (0.62 + 0.38 * min(corner / 1.8, 1))
    return shade(mix("#fff", "#7f9fa8", (y - 7) / 7), brightness * min(max((21 - y) / 12.5, 0), 1) ** 1.8)


def fading(color):
    """For shapes given in absolute heights, which climb into the dark."""
    return lambda point: shade(color, min(max((21 - point[1]) / 12, 0), 1) ** 1.5)


def wall_face(wall):
    def band(bottom, first_row, last_row, cuts):
        height = (last_row - first_row) / PIXELS_PER_UNIT
        at = (0, bottom + height / 2, 0)
        wall.quad((HALF * 2, height), cuts, (0, 1 - last_row / WALL_PIXELS[1], 2, 1 - first_row / WALL_PIXELS[1]), at=at,
                  material=WALL, shaded=False, color=lambda point: lighting(move_points(wall.world, point + at)))
        return bottom + height

    top = band(0, 0, STONE_TOP, (12, 7))
    top = band(top, STONE_TOP, WALL_PIXELS[1], (4, 2))
    band(top, TILE_TOP, STONE_TOP - 32, (2, 2))


def moulding(wall, y, profile, color):
    """Runs the length of the wall; the profile is (depth, height) pairs from the bottom up."""
    rings = [[(x, y + height, -depth) for depth, height in profile] for x in (HALF, HALF / 2, 0, -HALF / 2, -HALF)]
    wall.loft(rings, caps=False, wrap=False, color=lambda point: shade(color, 0.6 if abs(point[0]) == HALF else 1), shaded=False)


def pipe(wall, path, radius, color, flanges=()):
    wall.tube(path, radius, 6, color=fading(color), smooth=True, caps=False, shaded=False)
    for at, upright in flanges:
        wall.cylinder(radius * 1.4, 0.2, 6, at=at, rot=(0, 0, 0 if upright else 90), color=fading(OLD_BRASS)(at))


def riser(wall, x, radius, color, bottom=0.0, out=0.75):
    """Climbs past the cornice and out of sight."""
    heights = [y for y in (1.2, 6.8, 11.8) if y > bottom]
    pipe(wall, [(x, y, -out) for y in (bottom, 10, 15, 21)], radius, color, [((x, y, -out), True) for y in heights])


def tally(wall, x, y, count):
    for day in range(count):
        group, stroke = divmod(day, 5)
        across = stroke == 4
        at = (x + group % 2 * 0.62 + (0.15 if across else stroke * 0.1), y - group // 2 * 0.55, -0.012 - across * 0.004)
        mark(wall, rect(0.03, 0.5 if across else 0.36), at, "#2d2a22", rot=(0, 0, 62 if across else math.sin(day * 5) * 7))


def west_fittings(wall):
    pipe(wall, [(-6.5, 9.8, -0.3), (1.7, 9.8, -0.3), (2.1, 10.1, -0.6), (2.1, 15, -0.6), (2.1, 21, -0.6)], 0.17, COPPER,
         [((x, 9.8, -0.3), False) for x in (-4.4, -2.4)])
    for x in (-1.6, 1.0):
        riser(wall, x, 0.13, BRASS, bottom=7.2, out=0.6)
    tally(wall, -5.9, 7.3, 18)


def south_fittings(wall):
    riser(wall, 6.6, 0.3, VERDIGRIS, out=0.55)
    pipe(wall, [(6.6, 9.9, -0.3), (-4.6, 9.9, -0.3), (-5.1, 9.4, -0.3), (-5.1, 0, -0.3)], 0.15, COPPER,
         [((1.2, 9.9, -0.3), False), ((-5.1, 1.2, -0.3), True), ((-5.1, 7.6, -0.3), True)])
    wheel(wall, 0.42, (-5.1, 6.2, -0.66), RED)


def east_fittings(wall):
    riser(wall, 6.6, 0.26, IRON, out=0.55)
    riser(wall, 3.4, 0.2, VERDIGRIS, out=0.55)
    pipe(wall, [(3.4, 9.8, -0.4), (-3.5, 9.8, -0.4), (-4, 10.2, -0.75), (-4, 15, -0.75), (-4, 21, -0.75)], 0.17, VERDIGRIS,
         [((-0.5, 9.8, -0.4), False)])
    boss(wall, 0.4, 0.2, (3.4, 5.9, -0.7), BRASS, 10)
    mark(wall, circle(0.27, 10), (3.4, 5.9, -0.91), BONE)
    mark(wall, [(-0.03, -0.04), (0.03, -0.04), (0, 0.25)], (3.4, 5.9, -0.92), RED, rot=(0, 0, -50))


def north_fittings(wall):
    for x, radius, color in ((-1.2, 0.26, COPPER), (1.3, 0.2, VERDIGRIS), (0.7, 0.13, BRASS)):
        path = [(x, 9.6, 0), (x, 9.7, -0.5), (x, 10.2, -0.75), (x, 15, -0.75), (x, 21, -0.75)]
        pipe(wall, path, radius, color, [((x, 11.8, -0.75), True)])


def floor(m):
    node = m.node("Floor")

    def strip(x, z, width, depth, cuts, material, repeat):
        uv = [value / repeat for value in (x - width / 2, -z - depth / 2, x + width / 2, -z + depth / 2)]
        node.quad((width, depth), cuts, uv, at=(x, 0, z), rot=FACING, material=material, shaded=False,
                  color=lambda point: lighting((x + point[0], 0, z + point[1])))

    for side in (-1, 1):
        middle, width = side * (HALF + GRATE) / 2, HALF - GRATE
        for across, span, cuts in ((-(HALF + GRATE) / 2, width, 4), (0, GRATE * 2, 5), ((HALF + GRATE) / 2, width, 4)):
            strip(across, middle, span, width, (cuts, 4), FLOOR, 4)
        strip(middle, 0, width, GRATE * 2, (4, 5), FLOOR, 4)
        middle, width = side * (GRATE + HATCH) / 2, GRATE - HATCH
        strip(0, middle, GRATE * 2, width, (1, 1), GRATING, 1.2)
        strip(middle, 0, width, HATCH * 2, (1, 1), GRATING, 1.2)
    bezel(worn(node), rect(GRATE * 2 - 0.1, GRATE * 2 - 0.1), 0.22, 0.05, (0, 0, 0), IRON, rot=FACING, shaded=False)


def roof(m):
    node = part(m, "Roof")
    for z in (-3.6, 0.6, 4.4):
        node.box((HALF * 2, 0.7, 0.5), at=(0, BEAM, z), color="#23282b", omit="+x -x", shaded=False)
    for x, z, length in ((-4.6, 4.4, 3.6), (3.9, 4.4, 2.6), (4.9, 0.6, 3.4), (-3.2, 0.6, 2.2), (-1.8, -3.6, 3.2)):
        path = [(x + 0.25 * math.sin(i * 2.1 + x), BEAM - length * i / 4, z + 0.2 * math.sin(i * 1.7)) for i in range(5)]
        node.tube(path, [0.16, 0.13, 0.09, 0.05, 0], 3, color="#3c2f20", caps=False, shaded=False)
    node.box((HALF * 2, 3, HALF * 2), at=(0, 20.1, 0), color="#000", inside=True, omit="-y", material=GLOW)


@model("room/Shell")
def shell(m):
    m.ao(distance=1, strength=0.4)
    for name, fittings in (("North", north_fittings), ("East", east_fittings), ("South", south_fittings), ("West", west_fittings)):
        yaw = math.radians(YAW[name])
        wall = part(m, "Wall" + name, (HALF * round(math.sin(yaw)), 0, HALF * round(math.cos(yaw))), (0, YAW[name], 0))
        wall_face(wall)
        moulding(wall, 4.9, [(0, 0), (0.1, 0.1), (0.1, 0.25), (0, 0.35)], "#24544a")
        moulding(wall, CORNICE - 0.3, [(0, 0), (0.15, 0.1), (0.4, 0.4), (0.4, 0.6), (0, 0.6)], "#6f6c5c")
        fittings(wall)
        solid(wall, "Wall" + name, (HALF * 2 + 8, 24, 4), (0, 10, 1.6))
    floor(m)
    roof(m)
    solid(m, "Floor", (24, 4, 24), (0, -2, 0))
    m.camera("Free", (0, 6, -2.2))
    m.camera("RoomTopView", (1.6, 8.3, -5.6), look_at=(-0.3, 5.9, 2))
    light(m, "Room", (0.3, 6.2, 0.2), "#f2e6c4", 0.66, 12)


def trapdoor_leaf(leaf, side):
    """Half a great coin on iron plate, hinged on its outer edge."""
    with leaf.frame((-side * HATCH, 0, 0), FACING, (side, 1, 1)):
        leaf.box((HATCH - 0.04, HATCH * 2 - 0.04, 0.2), at=(HATCH / 2 + 0.01, 0, 0.1), color="#565a58", shaded=False)
        for y in (-1.5, 1.5):
            slab(leaf, rect(1.7, 0.3), 0.04, (1.02, y, 0), DARK_IRON, 0.04)
            leaf.cylinder(0.11, 0.55, 6, at=(HATCH - 0.04, y, -0.02), color=OLD_BRASS)
            rivets(leaf, [(x, y) for x in (0.4, 0.95, 1.5)], -0.04)
        with leaf.frame((0.03, 0, 0)):
            mark(leaf, arc(1.22, -90, 90, 8), (0, 0, -0.01), BRASS, shaded=False)
            mark(leaf, arc(1.06, -90, 90, 8), (0, 0, -0.02), "#4d3c20", shaded=False)
            cranium = [*arc(0.68, 90, -25, 4, (0, 0.14)), (0.37, -0.37), (0.34, -0.78), (0, -0.78)]
            mark(leaf, cranium, (0, 0, -0.03), BRASS, shaded=False)
            for hole in (circle(0.19, 6, (0.28, 0.03)), [(0, -0.14), (0.09, -0.37), (0, -0.37)],
                         shifted(rect(0.05, 0.25), 0.16, -0.66)):
                mark(leaf, hole, (0, 0, -0.04), BLACK)


def shaft(node):
    def glow(y):
        """Bright early, since the fog closes in during the fall."""
        depth = -y / SHAFT_DEPTH
        return mix("#66706a", "#e8602c", depth * 6) if depth < 1 / 6 else mix("#e8602c", "#ffb060", depth * 1.5 - 0.25)

    for _ in node.around(4):
        node.quad((HATCH * 2 + 0.5, SHAFT_DEPTH), (1, 6), (0, 0, 0.6, 11), at=(0, -SHAFT_DEPTH / 2 - 0.02, HATCH + 0.25),
                  material=DISTANT_STONE, color=lambda point: glow(point[1] - SHAFT_DEPTH / 2))
    corner = HATCH * math.sqrt(2)
    for y in range(-4, -SHAFT_DEPTH, -5):
        node.lathe([(corner + 0.36, y), (corner - 0.2, y), (corner - 0.2, y - 0.3)], 4, caps=False, material=GLOW,
                   colors=["#1a0c08", shade(glow(y), 0.9)])
        for _ in node.around(4):
            with node.frame((0, y - 2.2, HATCH + 0.22), material=GLOW):
                mark(node, arch(1.3, 2.2, 0.65, 4), (0, 0, 0), gradient("#fff0a0", "#ff5a14", -1.1, 1.1))
                for x in (-0.32, 0, 0.32):
                    mark(node, rect(0.09, 2.2), (x, 0, -0.02), BLACK)
    node.quad((5, 5), at=(0, -SHAFT_DEPTH, 0), rot=FACING, material=GLOW, color="#ff6a1a")
    for x, z in [(0, 0), *circle(1.25, 7)]:
        node.cone(0.42, 3.4, 4, at=(x, 1.7 - SHAFT_DEPTH, z), material=GLOW, caps=False, color=gradient("#a8260c", BLACK, -1.7, 0.8))


@model("room/Trapdoor")
def trapdoor(m):
    m.ao(distance=0.5)
    root = part(m, "Trapdoor")
    bezel(root, rect(HATCH * 2, HATCH * 2), 0.26, 0.07, (0, 0, 0), OLD_BRASS, rot=FACING, shaded=False)
    for name, side in (("LeafLeft", -1), ("LeafRight", 1)):
        leaf = part(root, name, (side * HATCH, 0, 0))
        trapdoor_leaf(leaf, side)

        def swing(clip, angles):
            m.clip(clip).rotate(leaf, {time: (0, 0, side * angle) for time, angle in angles.items()})

        swing("idle", {0: 0, 1: 0})
        swing("shake", {beat * 0.06: (-8, 3, -5, 4)[(beat + (side > 0)) % 4] * (1 - beat / 14) * (beat > 0)
                        for beat in range(15)})
        swing("open", {0: 0, 0.06: -4, 0.14: 18, 0.3: 90, 0.42: 72, 0.56: 90, 0.66: 84, 0.78: 89})
    shaft(m.node("Shaft"))
    m.camera("TrapDoor", (0, 5.6, -3.2), look_at=(0, 0, -0.2))
    m.camera("Falling", (0, 6, 0), (86, 0, 0))


@model("room/Lamp")
def lamp(m):
    m.ao(strength=0)
    root = part(m, "Lamp", (0, 10.2, 0.6))
    root.tube([(0, 0.9, 0), (0, BEAM - 10.2, 0)], 0.04, 4, color=BLACK, caps=False)
    root.lathe([(0.15, 0.5), (1.0, 0.14), (1.05, 0.2), (0.4, 0.62), (0.2, 0.7), (0.16, 1.05)], 10, smooth=40,
               colors=["#fff3d0", BRASS, "#2f6b5b", OLD_BRASS, OLD_BRASS])
    for _ in root.around(3):
        root.tube([(0.45, 0.35), *arc((0.48, 0.45), 0, -180, 4, (0, -0.15)), (-0.45, 0.35)], 0.028, 3, color=DARK_IRON, caps=False)
    root.torus(0.48, 0.028, 6, 3, at=(0, -0.15, 0), color=DARK_IRON)
    root.node("Bulb").lathe([(0, -0.4), (0.22, -0.3), (0.3, -0.06), (0.14, 0.3), (0.13, 0.5)], 8, caps=False,
                            material=Material("Bulb", color="#ffeab8", unlit=True))
    light(root, "Lamp", (0, -0.7, 0), "#ffdca0", 0.6, 15)


@model("room/Fan")
def fan(m):
    root = on_wall(m, "Fan", "South", -4.2, 8.2)
    slab(root, rounded_rect(2.5, 2.5, 0.25, 1), 0.12, (0, 0, 0), IRON)
    rivets(root, rect(2.05, 2.05), -0.12, radius=0.1)
    bezel(root, circle(0.98, 12), 0.18, 0.5, (0, 0, -0.12), OLD_BRASS)
    mark(root, circle(1, 12), (0, 0, -0.13), gradient("#183038", "#6fa6b0", -1, 1), material=GLOW)
    for x in (-0.5, 0, 0.5):
        root.box((0.05, 2.1 * math.sqrt(1 - x * x), 0.05), at=(x, 0, -0.63), color=DARK_IRON, omit="+z +y -y")
    blades = part(root, "FanBlades", (0, 0, -0.35))
    boss(blades, 0.2, 0.18, (0, 0, 0), BRASS)
    for _ in blades.around(5, "z"):
        mark(blades, [(-0.07, 0.1), (0.07, 0.1), (0.3, 0.72), (0.08, 0.92), (-0.26, 0.84)], (0, 0, 0), "#3a3f41", rot=(0, 22, 0))
    m.clip("spin").rotate(blades, {0: (0, 0, 0), 1.6: (0, 0, -360)})
