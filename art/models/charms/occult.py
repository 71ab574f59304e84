"""Talismans, and the tools of faith and fortune-telling."""

from charms.common import *


def stand(m, width, color=BROWN):
    m.box((width, 0.1, 0.3), taper=0.82, at=(0, 0.05, 0), color=color)


@charm("Rorschach")
def ink_blot(m):
    blot = [(0, -0.3), (0.04, -0.16), (0.13, -0.2), (0.2, -0.3), (0.26, -0.22), (0.19, -0.1), (0.11, -0.05), (0.2, 0),
            (0.31, -0.03), (0.35, 0.07), (0.28, 0.12), (0.31, 0.25), (0.22, 0.29), (0.16, 0.17), (0.07, 0.1),
            (0.06, 0.2), (0.1, 0.31), (0.03, 0.27), (0, 0.15)]
    for _ in m.mirrored():
        with m.frame(at=(0, 0.43, 0), rot=(0, 16, 0)):
            m.box((0.42, 0.82, 0.02), at=(0.21, 0, 0.022), color=WHITE)
            mark(m, blot, (0, 0, 0), INK)
            mark(m, circle((0.03, 0.045), 5), (0.22, 0.1, -0.01), WHITE)
            for x, y, radius, color in [(0.33, -0.15, 0.035, RED), (0.15, 0.34, 0.025, INK), (0.35, -0.28, 0.018, INK),
                                        (0.37, 0.33, 0.02, INK), (0.14, -0.36, 0.015, INK), (0.1, -0.3, 0.035, RED)]:
                mark(m, circle(radius, 6), (x, y, 0), color)
    m.box((0.6, 0.07, 0.3), bevel=0.02, at=(0, 0.035, -0.03), color=WOOD)


@charm("Pentacle")
def pentacle(m):
    stand(m, 0.5, PURPLE)
    with m.frame(at=(0, 0.48, 0)):
        m.torus(0.37, 0.05, 15, 4, rot=ALONG_Z, color=GOLD)
        m.extrude(circle(0.36, 10), 0.02, at=(0, 0, 0.02), color="#4d2388")
        points = circle(0.35, 5)
        for i, point in enumerate(points):
            m.tube([(*point, -0.025), (*points[(i + 2) % 5], -0.005)], 0.024, 4, caps=False, color=PALE_GOLD)
            puff(m, circle(0.05, 4), 0.08, at=(point[0] * 1.05, point[1] * 1.05, -0.05), color=RED)


@charm("RedCrystal")
def red_crystal(m):
    m.lathe([(0.42, 0), (0.36, 0.13), (0, 0.2)], 7, scale=(1, 1, 0.8), color="#6f6a82")
    shards = [((0, 0, 0.04), (3, 10, -4), 1), ((-0.13, 0.02, 0), (0, 0, 28), 0.66), ((0.14, 0.02, 0), (-5, 20, -32), 0.72),
              ((0.02, 0.03, -0.12), (-35, 0, -10), 0.46), ((-0.17, 0.04, -0.12), (-30, 0, 45), 0.36), ((0, 0.03, 0.14), (35, 0, 10), 0.55)]
    for at, rot, size in shards:
        m.lathe([(0.11, 0.08), (0.18, 0.72), (0, 1)], 6, at=at, rot=rot, scale=size, caps=False,
                colors=[gradient(DARK_RED, "#ff3345", 0.1, 0.7), gradient("#ff5f6d", "#ffd0d0", 0.72, 1)])
    for at in [(-0.26, 0.8, -0.1), (0.3, 0.84, 0)]:
        puff(m, star(0.07, 0.02, 4), 0.03, at=at, color=WHITE)


@charm("InvertedHamsa")
def hamsa(m):
    """Fingers down."""
    hand = [(0, 0), (0.06, 0.03), (0.075, 0.13), (0.11, 0.07), (0.18, 0.08), (0.22, 0.16), (0.23, 0.4), (0.3, 0.32),
            (0.41, 0.32), (0.35, 0.44), (0.32, 0.64), (0.22, 0.79), (0.13, 0.84)]
    stand(m, 0.44, DARK_GOLD)
    with m.frame(at=(0, 0.08, 0)):
        m.extrude(symmetric(hand), 0.1, color="#2fc4d8", paint=lambda center: GOLD if abs(center[2]) < 0.01 else None)
        m.box((0.32, 0.08, 0.14), at=(0, 0.86, 0), color=GOLD)
        eye = symmetric([(0, -0.12), (0.11, -0.09), (0.22, 0), (0.11, 0.09), (0, 0.12)])
        layers = [(eye, 1.25, GOLD), (eye, 1, WHITE), (circle(0.095, 8), 1, DARK_BLUE), (circle(0.045, 6), 1, INK)]
        for layer, (outline, scale, color) in enumerate(layers):
            mark(m, outline, (0, 0.58, -0.06 - layer * 0.008), color, scale=scale)
        for _ in m.mirrored():
            stroke(m, [(0.075, 0.13), (0.075, 0.38)], 0.022, (0, 0, -0.06), DARK_BLUE)
        for x, y in [(-0.15, 0.19), (0, 0.12), (0.15, 0.19)]:
            mark(m, circle((0.03, 0.05), 4), (x, y, -0.06), PALE_GOLD)


@charm("TarotDeck")
def tarot_deck(m):
    for level, turn in enumerate((-6, 5, -2)):
        m.box((0.66, 0.05, 0.42), at=(0, 0.025 + level * 0.05, -0.06), rot=(0, turn, 0), omit="-y", color=CREAM,
              paint=lambda center: PURPLE if center[1] > 0.02 else None)
    moon = arc(0.13, 60, 300, 6) + arc(0.113, 270, 90, 4, (0.065, 0))[1:-1]
    cards = [(24, 0.1, DARK_BLUE, moon, WHITE), (-24, 0.06, DARK_RED, star(0.14, 0.05, 4), PALE_GOLD),
             (0, 0.02, PURPLE, star(0.17, 0.1, 8), GOLD)]
    for turn, z, ground, emblem, color in cards:
        with m.frame(at=(-turn * 0.003, 0.12, z), rot=(6, 0, turn)):
            m.extrude(rounded_rect(0.44, 0.74, 0.04, 1), 0.016, at=(0, 0.39, 0), color=CREAM)
            patch(m, (0.36, 0.56), (0, 0.44, -0.016), ground)
            patch(m, (0.36, 0.66), (0, 0.39, 0.016), PURPLE, rot=(0, 180, 0))
            mark(m, emblem, (-turn * 0.002, 0.5 + abs(turn) * 0.003, -0.024), color)
    with m.frame(at=(0, 0.12, 0.02), rot=(6, 0, 0)):
        mark(m, circle(0.07, 8), (0, 0.5, -0.032), ORANGE)
        patch(m, (0.22, 0.03), (0, 0.1, -0.016), INK)


@charm("HorseShoe")
def horseshoe(m):
    stand(m, 0.5, GREEN)
    outer = [*arc((0.42, 0.44), -90, 30, 5), (0.3, 0.38), (0.38, 0.41), (0.36, 0.5)]
    inner = [(0.15, 0.44), *arc((0.24, 0.25), 25, -90, 4)]
    with m.frame(at=(0, 0.5, 0)):
        for _ in m.mirrored():
            m.extrude(outer + inner, 0.12, omit="-x", color=gradient(STEEL, "#eef4fa", -0.5, 0.2))
            for x, y in arc((0.33, 0.345), -65, 30, 3):
                patch(m, (0.05, 0.06), (x, y, -0.068), INK, rot=(0, 0, np.degrees(np.arctan2(y, x))))
    clover(m, 0.13, (0.2, 0.16, -0.13), LIME, rot=(15, 0, -15))


@charm("HolyBible")
def bible(m):
    with m.frame(rot=(0, 18, 0)):
        m.box((0.6, 0.82, 0.17), at=(0.01, 0.45, 0), color=CREAM)
        for z in (-0.1, 0.1):
            m.box((0.66, 0.9, 0.04), bevel=0.012, at=(0.02, 0.45, z), color="#bd2e44")
        m.lathe([(0.12, 0), (0.12, 0.9)], 4, sweep=(180, 360), caps=True, at=(-0.31, 0, 0), scale=(0.6, 1, 1), color="#bd2e44")
        for y in (0.18, 0.72):
            m.lathe([(0.13, y - 0.025), (0.13, y + 0.025)], 4, sweep=(180, 360), at=(-0.31, 0, 0), scale=(0.62, 1, 1), color=GOLD)
        cross = symmetric([(0.05, -0.28), (0.05, 0.06), (0.18, 0.06), (0.18, 0.16), (0.05, 0.16), (0.05, 0.29)])
        m.extrude(cross, 0.03, at=(0.02, 0.46, -0.13), omit="+z", color=GOLD)
        for x, y, turn in [(-0.29, 0.02, 0), (0.33, 0.02, 90), (0.33, 0.88, 180), (-0.29, 0.88, 270)]:
            mark(m, [(0, 0), (0.12, 0), (0, 0.12)], (x, y, -0.128), GOLD, rot=(0, 0, turn))
        m.box((0.1, 0.1, 0.27), at=(0.32, 0.45, 0), color=GOLD)
        m.extrude([(0, 0), (0.08, 0), (0.08, 0.14), (0.04, 0.1), (0, 0.14)], 0.01, at=(0.1, 0.85, 0), color=BLUE)
