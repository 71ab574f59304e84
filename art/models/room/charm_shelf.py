"""The charms' shelf, built like a wall of burial niches and turned to the slot machine's seat, and the skeleton doll."""

from kit import *
from room.brasswork import *
from room.fittings import worn

PITCH, ROW_HEIGHT = 0.98, 1.22
ROWS = [(5.4, 4), (4.18, 4), (6.62, 4), (2.96, 3)]  # in the order they fill: height, places
WIDTH, TOP = PITCH * 4, 7.8
DOLL, VELVET = (3.68, 4.4, 5.9), "#3c0f1a"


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


def torso(node):
    with node.frame(color=BONE, shaded=False):
        for y in range(9):
            node.box((0.085, 0.065, 0.07), at=(0, 0.86 + y * 0.085, 0.08), omit="+z")
        node.polygon([(0, 1.16), (0.035, 1.22), (0.04, 1.45), (-0.04, 1.45), (-0.035, 1.22)], at=(0, 0, -0.1))
        for _ in node.mirrored():
            node.tube([(0.02, 1.46, -0.08), (0.3, 1.5, 0.04)], 0.022, sides=3, caps=False)
            for y, reach in ((1.42, 0.19), (1.33, 0.24), (1.24, 0.25), (1.15, 0.22)):
                rib = [(reach * 0.7, y + 0.03, 0.1), (reach, y - 0.03, 0.02), (reach * 0.7, y - 0.07, -0.07), (0.03, y - 0.01, -0.09)]
                node.tube(rib, 0.021, sides=3, caps=False, smooth=True)
            wing = [(0, 0.66), (0.1, 0.64), (0.14, 0.73), (0.23, 0.82), (0.21, 0.92), (0.11, 0.92), (0, 0.8)]
            node.polygon(wing, at=(0, 0, 0.03))
            node.polygon(circle(0.03, 5, (0.07, 0.71)), at=(0, 0, 0.02), color=VELVET)


def missing_bones(node):
    """Their shapes are worn into the lining."""
    with node.frame(at=(0, 0, 0.125), color="#a87868", casts=False):
        node.polygon([*arc(0.19, -35, 215, 8, (0, 1.82)), (-0.1, 1.67), (-0.09, 1.58), (0.09, 1.58), (0.1, 1.67)])
        node.polygon([(-0.025, 1.68), (0.025, 1.68), (0, 1.74)], at=(0, 0, -0.005), color=VELVET)
        for _ in node.mirrored():
            node.polygon(circle(0.055, 6, (0.08, 1.8)), at=(0, 0, -0.005), color=VELVET)
            for bone in ([(0.33, 1.45), (0.36, 1.12)], [(0.36, 1.08), (0.31, 0.76)], [(0.13, 0.62), (0.12, 0.38)], [(0.12, 0.34), (0.1, 0.1)]):
                node.tube(bone, 0.028, sides=3, caps=False)


def doll(m):
    """A torso in a little coffin, waiting for its head and limbs."""
    stand = worn(m.node("Doll", at=DOLL, rot=(0, 38, 0), scale=0.86))
    stand.lathe([(0.55, -5.12), (0.12, -4.8), (0.09, -0.4), (0.42, -0.08), (0.42, 0)], 6,
                colors=(IRON, IRON, BRASS_DARK, BRASS))
    side = [(0.27, 0.04), (0.48, 1.5), (0.26, 2.12)]
    coffin = side + [(-x, y) for x, y in reversed(side)]
    stand.polygon(coffin, at=(0, 0, 0.13), color=VELVET)
    steps = [(1, 0.13), (1, -0.1), (1.12, -0.1), (1.12, 0.18)]
    rings = [[(x * grow, 1.08 + (y - 1.08) * (2 + grow) / 3, z) for x, y in coffin] for grow, z in steps]
    stand.loft(rings, caps=False, colors=(WOOD, BRASS, WOOD))
    missing_bones(stand)
    torso(stand)
    places = [(0, 1.55, 0), (-0.35, 0.85, 0), (0.35, 0.85, 0), (-0.12, 0.06, 0), (0.12, 0.06, 0)]
    for index, place in enumerate(places):
        stand.node(f"DollAnchor_{index}", at=place, scale=0.6)
    m.collider("DollBody", (1.2, 7, 1.2), at=(DOLL[0], 3.5, DOLL[2]))


@model("room/CharmShelf")
def charm_shelf(m):
    shelf = worn(m.node("Shelf", at=(5.33, 0, 4), rot=(0, 65, 0)))
    case(shelf)
    for index, place in enumerate(list(niches(shelf))):
        shelf.node(f"CharmAnchor_{index}", at=place)
    shelf.anchor("CharmCountText", 1.9, 0.44, at=(0, TOP + 0.45, -0.48))
    shelf.collider("ShelfBody", (WIDTH + 0.4, 9, 1.1), at=(0, 4.5, 0))
    shelf.node("Light_Shelf", at=(0, 6, -2.2), color="#e6ffe9", intensity=0.95, range=6.0)
    doll(m)
    m.ao(strength=0.45, distance=0.8, floor=0)
