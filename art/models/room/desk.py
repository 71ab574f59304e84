"""The desk with its drawers, and the terminal and magazine on it."""

import numpy as np
from PIL import Image, ImageDraw

from kit import *

from .fittings import *

DESK_X, TOP, DEPTH = -3.9, 3.3, 2.3
FACE = 0.7  # a drawer's front, in its own space: where the game leaves a key that is fully in


def drawer_box(drawer, width, height, color, lining):
    """Open at the top, and facing +z."""
    size, at = (width - 0.14, height - 0.25, 1.6), (0, -0.06, FACE - 0.9)
    drawer.box(size, at=at, color=shade(color, 0.8), omit="+y +z -z", shaded=False)
    drawer.box(size, at=at, color=lining, inside=True, omit="+y", shaded=False, casts=False,
               paint=lambda centre: shade(color, 0.7) if centre[1] > -0.1 else None)
    drawer.extrude(rect(width, height), 0.12, 0.04, at=(0, 0, FACE - 0.06), color=color)


def pull(drawer, y, color):
    drawer.tube([(-0.3, y, 0), (-0.24, y - 0.05, -0.14), (0.24, y - 0.05, -0.14), (0.3, y, 0)], 0.04, 4, color=color, caps=False)


def sliding(desk, name, x, y):
    """A node that rests at its parent's origin and opens along its +z."""
    return part(desk.node(name + "Rail", (x, y, -DEPTH - 0.1 + FACE), (0, 180, 0)), name)


def charm_drawer(desk, index, x, y):
    name = f"Drawer{index}"
    drawer = sliding(desk, name, x, y)
    drawer_box(drawer, 1.5, 1.15, "#8a5a34", "#27503f")
    with drawer.frame((0, 0, FACE), (0, 180, 0)):
        mark(drawer, circle(0.2, 8), (0, 0.2, -0.01), BRASS)
        keyhole(drawer, 0.24, (0, 0.2, -0.02))
        pull(drawer, -0.2, BRASS)
    drawer.collider(name, (1.55, 1.25, 0.4), (0, 0, FACE))
    # On a cushion and leaning back, to be seen over the drawer's front.
    drawer.quad((1.36, 1.6), at=(0, -0.25, FACE - 0.9), rot=FACING, color="#27503f", shaded=False, casts=False)
    drawer.node(name + "Charm", (0, -0.12, 0.28), (32, 180, 0), 0.8)
    drawer.node(name + "Flies", (0, 0.3, FACE + 0.3))
    turning = part(drawer, name + "Key", (0, 0.22, FACE), (0, 90, 0))
    with turning.frame((-0.08, 0, 0), (90, 0, 0)):
        key(turning, 0.6, GOLD)
    # The right-hand drawers are seen from the side, clear of the reward box.
    desk.camera(name, (min(x, 0.8), y + 2.2, -DEPTH - 1.7), look_at=(x, y + 0.1, -DEPTH - 0.55))


def menu_drawer(desk):
    drawer = sliding(desk, "MenuDrawer", 0, 2.68)
    drawer_box(drawer, 1.7, 0.7, "#7d8a8c", DARK_IRON)
    with drawer.frame((0, 0, FACE), (0, 180, 0)):
        cog = [point for tooth in range(6) for radius, turn in ((0.13, 0), (0.2, 12), (0.2, 36), (0.13, 48))
               for point in arc(radius, tooth * 60 + turn, 0, 1)[:1]]
        mark(drawer, cog, (0, 0.1, -0.01), ORANGE, shaded=False)
        mark(drawer, circle(0.06, 6), (0, 0.1, -0.02), DARK_IRON)
        pull(drawer, -0.18, DARK_IRON)
    for index in range(5):
        with drawer.frame((0, -0.04, 0.42 - index * 0.2), (18, 180, 0), shaded=False):
            tab = index % 3 * 0.45 - 0.65
            card = [(-0.7, -0.24), (0.7, -0.24), (0.7, 0.14), (tab + 0.4, 0.14), (tab + 0.35, 0.24), (tab + 0.05, 0.24),
                    (tab, 0.14), (-0.7, 0.14)]
            mark(drawer, card, (0, 0, 0), gradient("#5d5238", "#e0cf9c", -0.24, 0.2))
    drawer.collider("MenuDrawer", (1.75, 0.8, 0.4), (0, 0, FACE))
    drawer.parent.node("MenuDrawerOpen", (0, 0, 1.2))
    desk.camera("MenuDrawer_Menu", (0, 5.4, -DEPTH - 2.6), look_at=(0, 2.8, -DEPTH - 0.5))


def clutter(desk):
    for index, color in enumerate(("#5a2420", "#2c4a3e", "#3a3550")):
        with desk.frame((2.2, TOP + 0.11 + index * 0.22, -1.45), (0, index * 17 - 12, 0)):
            desk.box((0.8, 0.22, 1.1), color=color, omit="-y")
            desk.box((0.72, 0.14, 1.12), at=(0.05, 0, 0), color=BONE, omit="-y +y -x")
    with desk.frame((-1.35, TOP, -0.6)):
        desk.lathe([(0.3, 0), (0.08, 0.12), (0.07, 0.45), (0.2, 0.52), (0.11, 0.53), (0.1, 1.2)], 6, omit="-y",
                   colors=[BRASS, BRASS, BRASS, BONE, "#f4ead0"])
        desk.lathe([(0, 1.2), (0.07, 1.32), (0, 1.58)], 4, material=GLOW, color=gradient(ORANGE, "#fff2b0", 1.2, 1.4), caps=False)
    light(desk, "Desk", (-1.2, 5.2, -2.4), "#ffb060", 0.8, 6.8)


@model("room/Desk")
def desk(m):
    root = on_wall(m, "Desk", "South", DESK_X)
    root.box((5.6, 0.22, DEPTH + 0.2), 0.06, at=(0, TOP - 0.11, -DEPTH / 2 - 0.1), color="#7d5130", omit="+z")
    mark(root, rounded_rect(5.1, 2, 0.15, 1), (0, TOP + 0.006, -1.27), "#2a4a3c", rot=FACING)
    for x in (-1.8, 1.8):
        root.box((1.75, TOP - 0.5, DEPTH), at=(x, TOP / 2 + 0.03, -DEPTH / 2), color=sooty("#5a3822", 2.8), omit="+z +y -y")
        root.box((1.9, 0.3, DEPTH + 0.1), taper=0.95, at=(x, 0.15, -DEPTH / 2 - 0.03), color="#33200f", omit="+z -y")
    root.box((1.85, 0.8, DEPTH), at=(0, 2.68, -DEPTH / 2), color="#3d2616", omit="+z +y +x -x")
    for index in range(4):
        charm_drawer(root, index, (-1.8, 1.8)[index // 2], (2.38, 1.05)[index % 2])
    menu_drawer(root)
    clutter(root)
    solid(root, "Desk", (5.6, TOP, DEPTH + 0.2), (0, TOP / 2, -DEPTH / 2 - 0.1))


@model("room/Terminal")
def terminal(m):
    root = on_wall(m, "Terminal", "South", DESK_X - 0.35, TOP)
    casing = "#b9ae8e"
    root.box((2.2, 0.4, 1.3), taper=0.85, at=(0, 0.2, -0.8), color=shade(casing, 0.6), omit="-y +z +y")
    tube = part(root, "TerminalTube", (0, 1.5, -1.42), (7, 0, 0))
    layers = ((2.66, 2.14, 0), (2.8, 2.28, 0.08), (2.8, 2.28, 0.55), (2.1, 1.7, 1.3))
    tube.loft([[(x, y, z) for x, y in rounded_rect(width, height, 0.18, 1)] for width, height, z in layers], color=sooty(casing, 2.6))
    screen(tube, 2.2, 1.5, (0, 0.14, 0), 0.11, "#35322b")
    for x in (0.75, 1.05):
        boss(tube, 0.09, 0.08, (x, -0.92, 0), DARK_IRON, 6)
    for slit in range(6):
        mark(tube, rect(0.05, 0.16), (-0.75 + slit * 0.11, -0.92, -0.01), "#35322b")
    mark(tube, circle(0.045, 6), (-1.05, -0.92, -0.01), "#7dff8a", material=GLOW)
    tube.anchor("TerminalScreen", 2.2, 1.5, (0, 0.14, -0.03))
    tube.collider("Terminal", (2.8, 2.5, 1.2), (0, -0.1, 0.68))
    tube.camera("terminal", (0, 0.14, -1.56))
    with root.frame((0, 0.07, -2.0), (80, 0, 0)):
        slab(root, rect(2.3, 0.78), 0.14, (0, 0, 0.1), casing, 0.03)
        for row, column in np.ndindex(3, 10):
            at = (column * 0.2 - 0.93 + row % 2 * 0.06, 0.25 - row * 0.17, -0.06)
            mark(root, rect(0.16, 0.13), at, ORANGE if (row, column) == (1, 9) else "#3d3a33", shaded=False)
        mark(root, rect(1.1, 0.11), (0, -0.26, -0.06), "#3d3a33", shaded=False)


def cover():
    """A coin rising over graves, under a masthead."""
    image = Image.new("RGB", (48, 64), "#22304a")
    draw = ImageDraw.Draw(image)
    draw.rectangle((0, 0, 47, 14), "#b8322a")
    draw.text((6, 2), "MINTED", "#fff0c8")
    draw.ellipse((13, 19, 43, 49), "#f2c14a", "#b9822a", 2)
    draw.rectangle((25, 31, 31, 37), "#22304a")
    draw.ellipse((-20, 48, 70, 90), "#14261f")
    draw.rounded_rectangle((32, 42, 41, 56), 4, "#9a937a")
    draw.rectangle((19, 40, 21, 54), "#9a937a")
    draw.rectangle((16, 43, 24, 45), "#9a937a")
    for y, length in ((19, 9), (23, 6), (27, 7), (58, 26)):
        draw.rectangle((3, y, 3 + length, y + 1), "#fff0c8")
    return image


@model("room/Magazine")
def magazine(m):
    root = on_wall(m, "Magazines", "South", DESK_X + 1.95, TOP)
    root.box((1.1, 0.08, 1.45), at=(0, 0.04, -1.55), rot=(0, 9, 0), color="#b9b08f", omit="-y")
    top = root.node("Magazine", (0, 0.12, -1.6), (0, -12, 0))
    paper = Material("Cover", texture=cover())
    top.box((1.08, 0.06, 1.44), material=paper, omit="-y", shaded=False)
    top.collider("Magazine", (1.3, 0.5, 1.6))
