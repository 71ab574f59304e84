"""The wall phone by the door, and the toy phone beside the slot machine."""

import math

from kit import *

from .fittings import *

BAKELITE = "#b02a22"


def handset(node, color, sides=8):
    """Upright, 1.5 long, with its cups towards +z."""
    node.tube([(0, -0.58, 0), (0, -0.35, -0.16), (0, 0.35, -0.16), (0, 0.58, 0)], 0.1, 6, color=color, smooth=True, caps=False)
    for end in (-1, 1):
        node.lathe([(0.1, -0.1), (0.23, 0.1), (0.23, 0.2)], sides, at=(0, end * 0.56, 0), rot=(90 + end * 12, 0, 0), smooth=50,
                   color=color, paint=lambda centre: DARK_IRON if centre[1] > 0.19 else None)


def dial(node, radius, at, plate, holes):
    with node.frame(at, scale=radius):
        boss(node, 1.2, 0.2, (0, 0, 0), plate, 10)
        for x, y in arc(0.68, 20, 290, 7):
            mark(node, circle(0.17, 5), (x, y, -0.22), holes)
        mark(node, circle(0.3, 6), (0, 0, -0.22), BAKELITE)


def wall_phone(node):
    slab(node, rounded_rect(0.95, 1.5, 0.16, 1), 0.55, (0.12, -0.1, -0.1), sooty(BAKELITE, 1), 0.1)
    dial(node, 0.3, (0.14, -0.25, -0.65), BONE, BLACK)
    for x in (-0.14, 0.38):
        node.lathe([(0.24, 0), (0.2, 0.16), (0, 0.26)], 8, at=(x, 0.9, -0.1), rot=TOWARDS, color=GOLD, smooth=True, caps=False)
    node.box((0.3, 0.08, 0.2), at=(-0.45, 0.25, -0.4), color=STEEL)


def cord(node, controls):
    path = [(x + 0.04 * math.cos(i * math.pi), y, z) for i, (x, y, z) in enumerate(curve(controls, 15))]
    node.tube(path, 0.035, 3, color=BLACK, caps=False)


@model("room/Phone")
def phone(m):
    root = on_wall(m, "Phone", "South", -1.0, 5.9)
    meshes = part(root, "PhoneMeshes")
    slab(meshes, arch(1.35, 2.4, 0.35, 4), 0.13, (0.06, 0.15, 0), "#4d301c")
    shaking = meshes.node("PhoneShaker")
    hung_up, picked_up = part(shaking, "PhoneWithHandset"), part(shaking, "PhoneWithoutHandset")
    wall_phone(hung_up)
    with hung_up.frame((-0.6, -0.12, -0.42), (0, 50, 0)):
        handset(hung_up, BAKELITE)
    cord(hung_up, [(-0.6, -0.8, -0.42), (-0.7, -2.2, -0.4), (0.2, -2.2, -0.3), (0.15, -0.85, -0.3)])
    with picked_up.frame(casts=False):
        wall_phone(picked_up)
        cord(picked_up, [(0.15, -0.85, -0.3), (0.1, -1.9, -0.6), (-0.4, -1.9, -2), (-0.9, -1.4, -3.2)])
    boss(meshes, 0.13, 0.04, (0.14, 0.36, -0.65), "#3a2410")
    lamp = meshes.node("PhoneLamp", (0.14, 0.36, -0.66))
    boss(lamp, 0.14, 0.12, (0, 0, 0), "#ffd23c", material=GLOW)

    still, off = {0: (0, 0, 0), 1: (0, 0, 0)}, 0.01
    rattle = {beat * 0.04: (0, 0, (beat % 2 * 2 - 1) * 3.5 * (0 < beat < 20)) for beat in range(21)}
    m.clip("Nothing").rotate(shaking, still).scale(lamp, {0: off, 1: off})
    m.clip("Ringing").rotate(shaking, {**rattle, 1.6: (0, 0, 0)}).scale(lamp, {i / 5: (1, off)[i % 2] for i in range(9)}, "step")
    m.clip("Memo").rotate(shaking, still).scale(lamp, {0: 1, 0.4: off, 2: off}, "step")
    root.node("PhoneEffects", (0, 0, -0.7))
    root.collider("Phone", (1.7, 2.5, 1), (0, 0.1, -0.45))
    root.camera("PhoneDoor", (-1.2, 0.1, -4.4), look_at=(-1.0, -0.1, 0))


@model("props/Handset")
def held_handset(m):
    """What the call screen holds up."""
    handset(m, BAKELITE, 12)
    cord(m, [(0, -0.7, 0), (0, -1.1, -0.1), (0.2, -1.4, 0), (0.1, -1.9, 0)])


@model("room/ToyPhone")
def toy_phone(m):
    m.ao(distance=0.3, strength=0.4)
    stand = part(m, "ToyPhoneStand", (-2.95, 0, 5.1))
    stand.lathe([(0.55, 0), (0.45, 0.15), (0.13, 0.4), (0.1, 3.9), (0.22, 4.2), (0.66, 4.28), (0.66, 4.4)], 8, omit="-y",
                colors=[DARK_IRON, DARK_IRON, OLD_BRASS, OLD_BRASS, BRASS, WOOD])
    solid(stand, "ToyPhoneStand", (1.2, 4.2, 1.2), (0, 2.1, 0))
    root = m.node("ToyPhone", (-2.95, 4.4, 5.1), (0, -15, 0))
    toy = root.node("ToyPhoneMeshes")
    toy.box((0.82, 0.44, 0.7), 0.06, (0.8, 0.55), at=(0, 0.32, 0), color="#e88ab0")
    with toy.frame((0, 0.33, -0.275), (19, 0, 0)):
        dial(toy, 0.14, (0, -0.01, 0), "#fff6e0", "#3f9ad6")
        for x in (-0.26, 0.26):
            mark(toy, star(0.08, 0.035), (x, -0.08, -0.015), "#ffe45a")
    toy.box((0.9, 0.12, 0.78), taper=0.94, at=(0, 0.06, 0), color="#ffe45a", omit="-y")
    with toy.frame((0, 0.68, 0), (90, 90, 0), 0.6):
        handset(toy, "#5cc8d8", 6)
    label = toy.anchor("ToyPhoneLabel", 0.95, 0.4, (0, -0.16, -0.82), (28, 0, 0))
    with toy.frame(label.at, label.rot, shaded=False):
        toy.extrude(rounded_rect(1.12, 0.54, 0.08, 1), 0.04, at=(0, 0, 0.04), color=BRASS)
        mark(toy, rounded_rect(1.04, 0.46, 0.06, 1), (0, 0, 0.012), "#16120e")
    root.collider("ToyPhone", (1.15, 1.25, 1.3), (0, 0.25, -0.2))
    root.camera("ToyPhone", (-0.3, 1.1, -4.2), look_at=(2.35, 0.45, -1.2))  # the toy at the left, beside its pages
