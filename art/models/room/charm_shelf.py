"""The charms' shelf, built like a wall of burial niches and turned to the slot machine's seat, and the skeleton doll."""

from kit import *
from room.brasswork import *

PITCH, ROW_HEIGHT = 0.98, 1.22
ROWS = [(5.4, 4), (4.18, 4), (6.62, 4), (2.96, 3)]  # in the order they fill: height, places
WIDTH, TOP = PITCH * 4, 7.8


def niches(node):
    for y, places in ROWS:
        node.box((WIDTH, 0.1, 0.95), at=(0, y - 0.05, 0.02), color=WOOD, omit="+z +x -x",
                 paint=lambda p: BRASS if p[2] < -0.4 else None)
        for place in range(places):
            x = (place - (places - 1) / 2) * PITCH
            node.polygon([(-0.42, 0), (0.42, 0), *arc((0.42, 0.34), 0, 180, 6, (0, 0.72))], at=(x, y, 0.46), material=LIT,
                         color=gradient("#3f7566", "#142824", 0, 1.05))
            yield x, y, -0.02


def case(node):
    node.quad((WIDTH, TOP - 2.9), at=(0, (TOP + 2.9) / 2, 0.48), color="#33211a")
    for _ in node.mirrored():
        node.box((0.16, TOP, 1.02), at=(WIDTH / 2 + 0.08, TOP / 2, 0), color=WOOD, omit="-y +y")
        with node.frame(at=(0.98, 1.55, -0.41)):
            node.quad((1.5, 2), color="#3d261a")
            moulding(node, 1.5, 2, 0.1, 0.05, colors=(WOOD,))
            stud(node, 0.08, (-0.6, 0.2, 0), sides=6, color=BRASS)
    node.quad((WIDTH, 2.9), at=(0, 1.45, -0.4), color=WOOD)
    node.box((WIDTH + 0.5, 0.14, 1.16), at=(0, TOP, 0), color=BRASS_DARK)
    node.extrude([(-2.1, 0), (2.1, 0), (2.1, 0.35), (1.1, 0.85), (0, 1.2), (-1.1, 0.85), (-2.1, 0.35)], 0.9,
                 at=(0, TOP + 0.07, 0), color=WOOD)
    display(node, 2, 0.5, (0, TOP + 0.45, -0.45))


def doll(m):
    stand = m.node("Doll", at=(3.55, 4.35, 5.85), rot=(0, 30, 0))
    stand.lathe([(0.5, -4.35), (0.12, -4.05), (0.09, -0.4), (0.52, -0.08), (0.52, 0)], 6,
                colors=(IRON, IRON, BRASS_DARK, BRASS))
    stand.tube([(0, 0, 0.1), (0, 0.7, 0.1)], 0.025, sides=3, caps=False, color=BRASS)
    with stand.frame(color=BONE, shaded=False):
        stand.tube([(0, 0.7, 0.1), (0, 1.55, 0.1)], 0.04, sides=3, caps=False)
        stand.extrude([(0, 0.62), (0.2, 0.72), (0.24, 0.9), (0, 0.8), (-0.24, 0.9), (-0.2, 0.72)], 0.1, at=(0, 0, 0.05))
        for _ in stand.mirrored():
            for y, reach in ((1.42, 0.24), (1.27, 0.26), (1.12, 0.2)):
                stand.tube([(0, y, 0.1), (reach, y - 0.02, 0.02), (0.04, y - 0.09, -0.12)], 0.036, sides=3, caps=False)
    places = [(0, 1.5, 0.03), (-0.42, 0.88, -0.04), (0.42, 0.88, -0.04), (-0.19, 0.02, -0.06), (0.19, 0.02, -0.06)]
    for index, place in enumerate(places):
        stand.node(f"DollAnchor_{index}", at=place, scale=0.68)
    m.collider("DollBody", (1.2, 7, 1.2), at=(3.55, 3.5, 5.85))


@model("room/CharmShelf")
def charm_shelf(m):
    shelf = m.node("Shelf", at=(5.33, 0, 4), rot=(0, 65, 0))
    case(shelf)
    for index, place in enumerate(list(niches(shelf))):
        shelf.node(f"CharmAnchor_{index}", at=place)
    shelf.anchor("CharmCountText", 1.9, 0.44, at=(0, TOP + 0.45, -0.48))
    shelf.collider("ShelfBody", (WIDTH + 0.4, 9, 1.1), at=(0, 4.5, 0))
    shelf.node("Light_Shelf", at=(0, 6, -2.2), color="#e6ffe9", intensity=0.7, range=6.0)
    doll(m)
    m.ao(strength=0.45, distance=0.8, floor=0)
