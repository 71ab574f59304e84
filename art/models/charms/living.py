"""Charms that grow or breathe."""

from charms.common import *


@charm("Mushrooms")
def mushrooms(m):
    for at, lean, size, spots in [((0.05, 0, 0.1), -5, 1, 7), ((-0.36, 0, -0.16), 16, 0.56, 3), ((0.36, 0, -0.2), -18, 0.42, 2)]:
        with m.frame(at=at, rot=(-8, 0, lean), scale=size):
            m.lathe([(0.17, 0.03), (0.11, 0.72)], 6, caps=False, color=CREAM)
            m.lathe([(0, 0.72), (0.5, 0.64), (0.36, 0.94), (0, 1.08)], 8, colors=[CREAM, RED, RED])
            for turn in [0, 90, -45, -90, 135, 180, -135][:spots]:
                with m.frame(rot=(0, turn, 0)):
                    mark(m, circle(0.075, 6), (0, 0.79, -0.408), WHITE, rot=(23, 0, 0))
            with m.frame(rot=(0, -45, 0)):
                mark(m, circle(0.06, 6), (0, 0.995, -0.222), WHITE, rot=(67, 0, 0))
    m.lathe([(0.52, 0), (0.42, 0.09), (0, 0.13)], 8, scale=(1, 1, 0.8), color=GREEN)


@charm("DurizoPot")
def clover_pot(m):
    profile = [(0.2, 0), (0.27, 0.3), (0.32, 0.3), (0.32, 0.42), (0.26, 0.42), (0, 0.36)]
    m.lathe(profile, 8, colors=["#e0703a", BROWN, "#f58a4c", "#f58a4c", "#4d2f1e"])
    for (x, y, z), radius, turn in [((0.06, 0.9, 0.03), 0.32, -12), ((-0.3, 0.6, -0.14), 0.19, 25), ((0.33, 0.56, -0.16), 0.15, -30)]:
        m.tube([(x * 0.3, 0.36, 0), (x * 0.5, (y + 0.4) / 2, z / 2), (x, y, z + 0.02)], 0.025, 3, caps=False, color=DARK_GREEN)
        clover(m, radius, (x, y, z), gradient(LIME, "#35bf48", 0, 0.7), rot=(15, 0, turn))


@charm("DurizoPet")
def clover_pet(m):
    m.sphere((0.36, 0.3, 0.3), 8, 5, at=(0, 0.32, 0), smooth=True, color=gradient(GREEN, LIME, -0.8, 0.4))
    m.tube([(0, 0.58, 0), (0.04, 0.8, 0.02)], 0.03, 4, caps=False, color=DARK_GREEN)
    clover(m, 0.24, (0.04, 0.84, 0), GREEN, rot=(10, 0, -12))
    for _ in m.mirrored():
        m.sphere((0.11, 0.06, 0.15), 5, 3, at=(0.17, 0.05, -0.1), color=ORANGE)
        m.cone(0.07, 0.2, 4, at=(0.39, 0.38, -0.03), rot=(0, 0, -55), color=GREEN)
        with m.frame(at=(0.125, 0.39, -0.278), rot=(8, -16, 0)):
            mark(m, circle((0.085, 0.1), 8), (0, 0, 0), WHITE)
            mark(m, circle((0.048, 0.06), 6), (-0.015, -0.01, -0.01), INK)
    mark(m, arc(0.07, 180, 360, 4), (0, 0.27, -0.275), DARK_RED)


@charm("LuckyCat")
def lucky_cat(m):
    m.lathe([(0.26, 0), (0.32, 0.18), (0.21, 0.5)], 8, smooth=True, color=WHITE, omit="+y")
    m.cylinder(0.245, 0.07, 8, at=(0, 0.47, 0), caps=False, color=RED)
    m.sphere((0.33, 0.26, 0.27), 8, 5, at=(0, 0.7, 0), smooth=True, color=WHITE,
             paint=lambda center: ORANGE if center[0] > 0.2 and center[1] > 0.3 else None)
    m.tube([(-0.22, 0.32, -0.05), (-0.41, 0.48, -0.1), (-0.43, 0.76, -0.12), (-0.43, 0.84, -0.16)], [0.08, 0.085, 0.095, 0.05], 5,
           smooth=True, color=WHITE)
    mark(m, circle(0.045, 5), (-0.43, 0.72, -0.222), PINK)
    m.tube([(0.25, 0.38, -0.08), (0.22, 0.3, -0.28), (0.08, 0.3, -0.36)], 0.065, 4, smooth=True, color=WHITE)
    m.extrude(circle((0.13, 0.18), 8), 0.04, at=(0, 0.19, -0.32), omit="+z", color=GOLD)
    stroke(m, [(0, 0.08), (0, 0.22)], 0.04, (0, 0, -0.35), DARK_RED)
    for side in m.mirrored():
        with m.frame(at=(0.19, 0.96, -0.02), rot=(0, 0, -20)):
            m.cone(0.13, 0.22, 4, caps=False, color=ORANGE if side > 0 else WHITE)
            mark(m, [(-0.05, -0.06), (0.05, -0.06), (0, 0.07)], (0, 0, -0.058), PINK, rot=(22, 0, 0))
        with m.frame(at=(0.125, 0.73, -0.252), rot=(0, -14, 0)):
            stroke(m, [(-0.055, 0), (0, 0.04), (0.055, 0)], 0.03, (0, 0, 0), INK)
        for rise in (0.02, -0.04):
            stroke(m, [(0.12, 0.65 + rise / 2), (0.28, 0.65 + rise)], 0.014, (0, 0, -0.245), SLATE)
    mark(m, [(-0.04, 0.69), (0.04, 0.69), (0, 0.64)], (0, 0, -0.25), RED)


@charm("HornChilyRed", RED, 1)
@charm("HornChilyGreen", "#62d83c", -1)
def pepper(m, color, side):
    with m.frame(scale=(side, 1, 1)):
        path = curve([(0.2, 0.85), (0.34, 0.25), (0.05, -0.08), (-0.42, 0.12)], 8)
        m.tube(path, [0.12, 0.185, 0.19, 0.175, 0.15, 0.12, 0.09, 0.055, 0], 8, smooth=True,
               color=gradient(shade(color, 0.85), color, 0, 0.5))
        m.lathe([(0.18, -0.08), (0.14, 0.03), (0.04, 0.08)], 6, at=(0.2, 0.84, 0), rot=(0, 0, 12), color=DARK_GREEN)
        m.tube([(0.19, 0.88), (0.15, 1.02), (0.02, 1.08)], [0.04, 0.035, 0.05], 5, color=DARK_GREEN)
        stroke(m, [(0.2, 0.66), (0.19, 0.5), (0.15, 0.38)], 0.03, (0, 0, -0.185), mix(color, WHITE, 0.7))


def dropping(m):
    climb = np.linspace(0, 1, 20)
    reach, angle = 0.22 - 0.19 * climb**1.5, 1 + climb * 16
    coil = np.column_stack([reach * np.cos(angle), 0.12 + 0.38 * climb, reach * np.sin(angle)])
    m.tube([*coil, (0.06, 0.64, 0)], [*(0.11 - 0.035 * climb), 0], 5, smooth=80, color="#a8672f")


def liquid(m):
    m.lathe([(0.28, 0.03), (0.325, 0.1), (0.325, 0.5), (0, 0.5)], 10, smooth=True,
            color=gradient("#f5a818", "#ffee4a", 0, 0.5))
    for x, y, radius in [(-0.02, 0.2, 0.03), (0.05, 0.32, 0.04), (-0.04, 0.42, 0.025)]:
        mark(m, circle(radius, 6), (x, y, -0.318), PALE_GOLD)


@charm("PoopJar", dropping, RED)
@charm("PissJar", liquid, BLUE)
def jar(m, fill, lid):
    # Only the far wall of the glass is drawn, which shows the contents without transparency.
    m.lathe([(0.3, 0), (0.36, 0.08), (0.36, 0.64), (0.27, 0.76)], 10, inside=True, smooth=True, casts=False, shaded=False,
            color=gradient("#8fc9cf", "#d5f7f7", 0, 0.7), omit="+y")
    m.lathe([(0.3, 0), (0.345, 0.055)], 10, caps=False, color="#bfeff2")
    with m.frame(rot=(0, 36, 0)):
        patch(m, (0.035, 0.36), (0, 0.42, -0.345), WHITE)
    m.lathe([(0.31, 0.75), (0.31, 0.85), (0.27, 0.88)], 10, colors=[lid, SILVER])
    fill(m)


@charm("CatTreats")
def cat_treats(m):
    with m.frame(at=(0, 0, 0.16)):
        m.box((0.62, 0.8, 0.3), taper=(1, 0.15), at=(0, 0.4, 0), color=PURPLE)
        m.box((0.66, 0.09, 0.06), at=(0, 0.83, 0), color=YELLOW)
        with m.frame(at=(0, 0.52, -0.078), rot=(9, 0, 0)):
            face = [(0, -0.17), (0.15, -0.13), (0.22, -0.02), (0.2, 0.24), (0.07, 0.13)]
            mark(m, symmetric(face), (0, 0, 0), ORANGE)
            mark(m, [(-0.03, -0.05), (0.03, -0.05), (0, -0.09)], (0, 0, -0.01), DARK_RED)
            for _ in m.mirrored():
                mark(m, circle((0.028, 0.042), 6), (0.09, 0.02, -0.01), INK)
                for rise in (-0.04, -0.13):
                    stroke(m, [(0.1, -0.08), (0.28, rise)], 0.016, (0, 0, -0.01), WHITE)
    with m.frame(at=(0.06, 0, -0.24)):
        m.lathe([(0.32, 0), (0.27, 0.15), (0.23, 0.15), (0, 0.1)], 8, colors=[RED, PINK, BROWN])
        fish = [(-0.13, 0), (-0.05, -0.06), (0.06, -0.015), (0.13, -0.06), (0.13, 0.06), (0.06, 0.015), (-0.05, 0.06)]
        for at, rot in [((-0.1, 0.19, -0.06), (35, 0, -20)), ((0.11, 0.2, -0.02), (30, 0, 205)), ((0, 0.24, 0.08), (20, 0, 10))]:
            m.extrude(fish, 0.04, at=at, rot=rot, color="#f3b765")
