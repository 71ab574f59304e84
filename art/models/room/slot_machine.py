"""The slot machine: a headstone of oxblood enamel and brass, against the +z wall."""

import math

import numpy as np
from PIL import Image

from kit import *
from room.brasswork import *
from room.fittings import worn

SEAT = (0, 6, 1.7)
PIVOT = np.array((0, 5, 5.5))
FRONT, BACK = 5.0, 7.0
HALF_WIDTH = 1.88
WINDOW, WINDOW_Y = (3.4, 2.04), 6.1
TOP_SCREEN, TOP_SCREEN_Y = (2.9, 0.4), 7.5
PLATE = (0, 2.55, 4.4)
BULB = "#ffe2a0"
ARCH = arc((HALF_WIDTH, 1.25), 0, 180, 10, (0, 8.9))


def marquee_sign():
    sign = Sign(256, 144, "#4a0f18")
    sign.rays(128, 52, 18, "#8f2420")
    sign.skull_coin(128, 52, 34)
    sign.box(0, 92, 256, 144, "#1d0a0c")
    for y in (93, 138):
        sign.line([(0, y), (256, y)], "#f0bc4c", 2)
    sign.text(128, 116, "GRAVEMINT", 33, "#ffd977", edge="#9c3a12")
    return sign.material("Marquee", unlit=True)


def belly_sign():
    sign = Sign(144, 72, "#17332e")
    sign.rays(72, 72, 22, "#22514a")
    sign.skull_coin(72, 36, 25, "#d6a447", "#3a2a14")
    for x in (24, 120):
        sign.polygon([(x, 22), (x + 9, 36), (x, 50), (x - 9, 36)], "#d6a447")
    return sign.material("Belly")


def deck_sign():
    sign = Sign(256, 56, "#1b3d37")
    sign.rays(128, 28, 20, "#27574e")
    sign.line([(3, 3), (253, 3), (253, 53), (3, 53), (3, 3)], "#c99a44", 1.2)
    return sign.material("DeckPanel")


def cabinet(node):
    # The side view, as (z, y); turned so that the outline's x runs along +z.
    profile = [(BACK, 0.3), (4.9, 0.3), (4.9, 3.75), (4.45, 4.15), (4.45, 4.36), (4.95, 4.98), (FRONT, 4.98),
               (FRONT, 7.85), (BACK, 7.85)]
    node.extrude(profile, HALF_WIDTH * 2, rot=(0, -90, 0), color=ENAMEL)
    cheek = [(BACK, 0.3), (4.75, 0.3), (4.75, 3.6), (4.33, 4.05), (4.33, 4.42), (4.88, 5.1), (4.88, 7.85), (BACK, 7.85)]
    node.box((4.3, 0.36, 2.4), at=(0, 0.18, 5.8), taper=(0.96, 0.96), color=IRON, omit="-y +z")
    for _ in node.mirrored():
        node.extrude(cheek, 0.16, bevel=0.05, at=(HALF_WIDTH + 0.04, 0, 0), rot=(0, -90, 0),
                     colors=(BRASS, BRASS, BRASS), paint=lambda p: ENAMEL if abs(p[2]) > 0.079 else None)
        for y, height in ((2.1, 2.6), (6.6, 1.7)):
            with node.frame(at=(HALF_WIDTH + 0.125, y, 5.95), rot=(0, -90, 0)):
                node.quad((1.3, height), color=ENAMEL_DARK)
                moulding(node, 1.3, height, 0.08, 0.04)
        for y in (TOP_SCREEN_Y - 0.14, TOP_SCREEN_Y + 0.14):
            stud(node, 0.035, (1.78, y, FRONT), color=BRASS)
    node.tube([(-HALF_WIDTH, 4.33, 4.43), (HALF_WIDTH, 4.33, 4.43)], 0.06, caps=False, color=BRASS, smooth=True)
    moulding(node, *WINDOW, 0.13, 0.1, corner=0.07, at=(0, WINDOW_Y, FRONT - 0.011))
    moulding(node, *TOP_SCREEN, 0.08, 0.08, corner=0.06, at=(0, TOP_SCREEN_Y, FRONT - 0.011))
    for side in (-1, 1):
        for offset in (0.85, 1.15, 1.45):
            node.box((0.1, 0.08, 0.6), at=(side * offset, 3.3, 4.87), rot=(-90, 0, 0), taper=(0.3, 0.85), color=BRASS, omit="-y")
    moulding(node, 3, 1.5, 0.1, 0.06, at=(0, 1.3, 4.89))


def marquee(node, lamps, art):
    outline = [(-HALF_WIDTH, 7.85), (HALF_WIDTH, 7.85), *ARCH]
    node.extrude(outline, 2.1, at=(0, 0, 5.95), color=ENAMEL)
    node.box((4.2, 0.16, 2.3), at=(0, 7.9, 5.85), color=BRASS, omit="+z")
    rim = [(HALF_WIDTH, 7.95), *ARCH, (-HALF_WIDTH, 7.95)]
    node.tube(rim, 0.16, sides=4, caps=False, at=(0, 0, 4.9), color=BRASS)
    art.polygon([(-HALF_WIDTH, 7.98), (HALF_WIDTH, 7.98), *ARCH], at=(0, 0, 4.88), material=marquee_sign())
    for x, y in [(HALF_WIDTH, 8.35), *ARCH, (-HALF_WIDTH, 8.35)]:
        lamps.lathe([(0.07, 0), (0.1, 0.09), (0, 0.19)], 5, caps=False, at=(x, y, 4.8), rot=(-90, 0, 0),
                    color=gradient("#ff9a2e", "#fff6d8", 0, 0.15), material=LIT)
    for side in (-1, 1):
        stud(lamps, 0.085, (side * 1.64, TOP_SCREEN_Y, FRONT), sides=8, material=LIT,
             color=gradient("#ff7a1a", BULB, 0, 0.05))
    for x in np.linspace(-1.7, 1.7, 9):
        stud(lamps, 0.055, (x, 7.9, 4.7), sides=6, color=BULB, material=LIT)


def coin_plate(body, node):
    x, y, z = PLATE
    steps = [(-0.3, -0.22), (0.1, 0.26), (0, 0.28), (-0.16, 0)]
    rings = [[(a, height, -b) for a, b in rectangle(2.6 + 2 * out, 1.1 + 2 * out, 0.3 + out * 0.6)] for out, height in steps]
    node.loft(rings, at=PLATE, colors=(BRASS_DARK, BRASS, BRASS_DARK),
              paint=lambda p: "#1c3a34" if abs(p[1]) < 1e-6 else None)
    with node.frame(at=(0, 3.28, 4.89)):
        node.quad((0.9, 0.36), color="#080505")
        moulding(node, 0.9, 0.36, 0.12, 0.14, corner=0.1)
    plate = body.node("Plate", at=PLATE)
    plate.node("PlateChute", at=(0, 0.73, 0.55))
    # A sunflower spiral fills the plate from the middle; later coins lie on the earlier ones.
    for index in range(24):
        layer, place = divmod(index, 14)
        angle, reach = place * 2.4 + layer, math.sqrt((place + 0.3) / 14)
        plate.node(f"PlateCoin_{index}",
                   at=(0.95 * reach * math.cos(angle), 0.04 + 0.1 * layer + 0.004 * place, 0.24 * reach * math.sin(angle)),
                   rot=(90 + 9 * math.sin(index * 5), index * 47, 0))


def lever(body, node):
    pivot = (2.3, 5.25, 5.3)
    node.lathe([(0.36, 0), (0.36, 0.1), (0.24, 0.16), (0.24, 0.42), (0.16, 0.48)], 8, at=(2, *pivot[1:]), rot=(0, 0, -90),
               colors=(BRASS_DARK, BRASS), smooth=50)
    element = body.node("LeverElement", at=pivot)
    arm = worn(element.node("Lever"))
    arm.tube([(0, 0, 0), (0.025, 0.5, -0.095), (0.06, 1.42, -0.25)], [0.075, 0.055, 0.045], caps=False, color="#d5d8dc", smooth=True)
    arm.cylinder(0.07, 0.14, 6, top=0.11, at=(0.06, 1.33, -0.24), color=BRASS, smooth=True)
    arm.sphere(0.21, 12, 8, at=(0.06, 1.56, -0.27), color=gradient("#a3121a", "#ff5340", -0.6, 1), smooth=True)
    element.collider("Lever", (0.6, 2.2, 0.7), at=(0.05, 0.75, -0.15))


def buttons(deck, node):
    red = deck.node("RedButtonElement")
    look = Material("RedButton")
    with red.node("RedButtonBase").frame(rot=(-90, 0, 0), material=look) as base:
        base.lathe([(0.35, 0), (0.33, 0.07), (0.27, 0.07), (0.25, 0.02)], 16, caps=False, colors=(BRASS_DARK, BRASS, IRON))
    red.node("RedButton").lathe([(0.25, 0), (0.25, 0.12), (0.18, 0.18), (0, 0.2)], 16, caps=False, rot=(-90, 0, 0),
                                color=gradient("#8c0d12", "#f5302a", 0.03, 0.19), material=look, smooth=True)
    red.collider("RedButton", (0.72, 0.72, 0.4), at=(0, 0, -0.1))

    auto = deck.node("AutoSpinElement", at=(0.83, 0, 0))
    moulding(node, 0.44, 0.44, 0.06, 0.05, corner=0.06, at=(0.83, 0, -0.01))
    key = auto.node("AutoSpinButton")
    key.box((0.44, 0.12, 0.44), at=(0, 0, -0.05), rot=(-90, 0, 0), taper=0.86, color="#ecd9a6", omit="-y")
    for _ in key.around(2, "z"):
        with key.frame(at=(0, 0, -0.115), color="#17453c"):
            key.polygon(arc(0.15, 40, 165, 4) + arc(0.09, 165, 40, 4))
            key.polygon([(0.035, 0.035), (0.16, 0.155), (0.155, 0.015)])
    auto.collider("AutoSpin", (0.56, 0.56, 0.3), at=(0, 0, -0.08))


def coin_slot(deck, node):
    with node.frame(at=(1.48, 0, 0)):
        node.extrude(rectangle(0.34, 0.54, 0.08), 0.1, bevel=0.025, color=BRASS, omit="+z")
        node.quad((0.07, 0.36), at=(0, 0, -0.055), color="#050303")
    # Turned about, so that the coin's local z counts how far it sticks out.
    slot = deck.node("InsertCoinSlot", at=(1.48, 0, 0), rot=(0, 180, 0), scale=0.6)
    slot.node("InsertCoin").cylinder(0.27, 0.07, 10, at=(0, 0, -0.3), rot=(0, 0, 90), color="#ffcf4a", shaded=False, casts=False)


def floppy(deck, node):
    def label(name, digits, paper, ink):
        sign = Sign(40, 40, "#34343c")
        sign.box(10, 0, 30, 12, "#b9bcc4")
        sign.box(23, 2, 27, 10, "#222")
        sign.box(3, 16, 37, 39, paper)
        sign.text(20, 28, digits, 15, ink)
        return sign.material(name)

    with node.frame(at=(-1.15, 0, -0.012)):
        node.quad((0.62, 0.58), color="#120c0c")
        moulding(node, 0.62, 0.58, 0.06, 0.06)
        for y in np.linspace(-0.2, 0.2, 5):
            node.quad((0.5, 0.035), at=(0, y, -0.006), color=BRASS_DARK)
    holder = deck.node("Floppy", at=(-1.15, 0, -0.07)).node("FloppyHolder")
    shape = [(-0.26, -0.26), (0.26, -0.26), (0.26, 0.2), (0.2, 0.26), (-0.26, 0.26)]
    holder.node("FloppyModel").extrude(shape, 0.05, material=label("Floppy666", "666", "#e8dcc4", "#b01010"), casts=False)
    holder.node("Floppy999").polygon(shape, at=(0, 0, -0.03), material=label("Floppy999", "999", "#fff6c8", "#2a7fd0"), casts=False)


def effect_anchors(body):
    body.node("LeverSparks", at=(2.35, 5.4, 5))
    body.node("JackpotGlow", at=(0, WINDOW_Y, FRONT - 0.15))
    body.node("Confetti", at=(0, 8.2, 4.2))
    body.anchor("SpecialPattern", 2, 2, at=(0, WINDOW_Y, FRONT - 0.4))
    for index, (x, y) in enumerate([(-1.9, 7.2), (1.9, 7.2), (-1.9, 5.1), (1.9, 5.1), (-0.8, 7.75), (0.8, 7.75), (-1.95, 6.1), (1.95, 6.1)]):
        body.node(f"Sparks_{index}", at=(x, y, 4.75))
    for index, (x, y) in enumerate([(-2.05, 5.1), (2.05, 5.1), (-2.05, 6.7), (2.05, 6.7)]):
        body.node(f"Steam_{index}", at=(x, y, 4.8))
    for index, (x, y) in enumerate([(0, 4.9), (-2, 5.2), (2, 5.2), (-2, 7), (2, 7), (-1.1, 4.8), (1.1, 4.8)]):
        body.node(f"SteamOff_{index}", at=(x, y, 4.6))


@model("room/SlotMachine")
def slot_machine(m):
    body = m.node("Machine", at=PIVOT).node("Body", at=-PIVOT)
    shell, lamps, art = worn(body.node("Cabinet")), body.node("Lamps"), body.node("Signs")
    cabinet(shell)
    marquee(shell, lamps, art)
    coin_plate(body, shell)
    lever(body, shell)
    art.quad((3, 1.5), at=(0, 1.3, 4.89), material=belly_sign())
    lamps.quad(TOP_SCREEN, at=(0, TOP_SCREEN_Y, FRONT - 0.01), color=DISPLAY, material=LIT)
    body.anchor("TopText", 2.76, 0.36, at=(0, TOP_SCREEN_Y, FRONT - 0.03))

    screen = body.node("ReelScreen", at=(0, WINDOW_Y, FRONT - 0.01), width=WINDOW[0], height=WINDOW[1])
    # The game puts the reels in place of this texture, without which the quad would get no texture coordinates.
    screen.quad(WINDOW, material=Material("ReelScreen", texture=Image.new("RGB", (1, 1), "white"), unlit=True))
    screen.collider("Screen", (*WINDOW, 0.1))

    slope = {"at": (0, 4.67, 4.7), "rot": (math.degrees(math.atan2(0.5, 0.62)), 0, 0)}
    deck = body.node("Deck", **slope)
    with art.frame(**slope):
        art.quad((3.66, 0.76), at=(0, 0, -0.008), material=deck_sign())
    with shell.frame(**slope):
        buttons(deck, shell)
        coin_slot(deck, shell)
        floppy(deck, shell)
    effect_anchors(body)

    # The whole front answers the aim, the cabinet and the coin tray as much as the glass.
    m.collider("SlotMachine", (4.3, 10, 2.6), at=(0, 5, 5.65))
    # Where a run starts, the front below the deck is out of reach, so the aim finds it nearer, in this box. It is no
    # wider than the cabinet looks from there, and its top is below the eye, which thus can never be inside it.
    m.collider("SlotMachineFoot", (2.9, 4.4, 1.35), at=(0, 2.2, 3.675))
    # Low enough not to come between the seat and the glass.
    m.collider("SlotBody", (4.8, 4, 3.2), at=(0.2, 2, 5.4))
    m.node("Light_Slot", at=(0, 6.6, 3), color="#ffd9a0", intensity=1.15, range=7.0)
    m.camera("Slot_Fixed", SEAT)
    m.camera("SlotScreenCloseUp", (0, 6.36, 2.35))
    m.camera("SlotCoinPlate_Fixed", (0, 4.3, 2.4), look_at=(0, 2.85, 4.5))
    m.camera("SlotFromTop", (0.7, 9.4, 0.6), look_at=(0.5, 6.5, 5.2))
    m.ao(strength=0.5, distance=0.6, floor=0)
