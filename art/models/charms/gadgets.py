"""Toys and machines."""

from charms.common import *


@charm("ToyTrain")
def toy_train(m):
    with m.frame(rot=(0, -22, 0)):
        m.box((0.8, 0.08, 0.32), at=(0, 0.19, 0), color=DARK_BLUE)
        m.lathe([(0.16, 0), (0.16, 0.4), (0.16, 0.46), (0, 0.52)], 8, at=(0.1, 0.38, 0), rot=(0, 0, 90), colors=[GREEN, GOLD, SILVER])
        m.box((0.3, 0.46, 0.34), at=(0.24, 0.46, 0), omit="-y +y", color=RED)
        m.box((0.42, 0.08, 0.44), taper=0.8, at=(0.24, 0.73, 0), color=BLUE)
        m.lathe([(0.055, 0.5), (0.06, 0.64), (0.12, 0.76), (0.09, 0.82)], 6, at=(-0.22, 0, 0), colors=[RED, RED, GOLD])
        m.cylinder(0.06, 0.1, 5, top=0.03, at=(-0.02, 0.57, 0), omit="-y", color=GOLD)
        m.extrude([(-0.38, 0.23), (-0.52, 0.05), (-0.38, 0.05)], 0.32, color=RED)
        m.sphere(0.08, 5, 3, at=(-0.16, 0.92, 0), scale=(1.3, 1, 1), color=WHITE)
        for side in (1, -1):
            with m.frame(scale=(1, 1, side)):
                patch(m, (0.17, 0.16), (0.24, 0.56, -0.178), SKY)
                for x, radius in [(0.23, 0.18), (-0.06, 0.105), (-0.28, 0.105)]:
                    m.extrude(circle(radius, 8), 0.05, at=(x, radius, -0.19), omit="+z", color=YELLOW)
                    mark(m, circle(radius * 0.42, 5), (x, radius, -0.223), RED)


@charm("Megaphone")
def megaphone(m):
    with m.frame(rot=(0, -35, 0)):
        horn = [(0.11, -0.42), (0.15, -0.38), (0.15, -0.14), (0.2, 0.1), (0.33, 0.33), (0.36, 0.4), (0.31, 0.39), (0.07, 0.05), (0.06, 0.3), (0, 0.36)]
        m.lathe(horn, 10, at=(0, 0.58, 0), rot=(0, 0, 78), smooth=35,
                colors=[SLATE, RED, WHITE, WHITE, RED, RED, SILVER, RED, RED])
        m.box((0.13, 0.4, 0.11), bevel=0.025, at=(0.22, 0.22, 0), rot=(0, 0, 10), color=SLATE)
        m.box((0.07, 0.1, 0.05), at=(0.12, 0.32, 0), color=YELLOW)
        m.box((0.42, 0.06, 0.26), taper=0.85, at=(0.18, 0.03, 0), color=RED)


@charm("CarBattery")
def car_battery(m):
    m.box((0.84, 0.52, 0.46), at=(0, 0.26, 0), omit="+y", color=DARK_BLUE)
    m.box((0.9, 0.12, 0.52), bevel=0.025, at=(0, 0.56, 0), color=STEEL)
    patch(m, (0.34, 0.42), (0, 0.26, -0.238), YELLOW)
    bolt = [(0.07, 0.18), (-0.1, -0.03), (-0.01, -0.03), (-0.06, -0.18), (0.1, 0.05), (0.01, 0.05)]
    mark(m, bolt, (0, 0.26, -0.246), INK)
    for x, color in [(-0.3, RED), (0.3, BLUE)]:
        m.lathe([(0.1, 0.62), (0.1, 0.68), (0.055, 0.68), (0.05, 0.79)], 6, at=(x, 0, -0.08), omit="-y", colors=[color, color, GOLD])
        patch(m, (0.15, 0.045), (x, 0.34, -0.238), WHITE)
    patch(m, (0.045, 0.15), (-0.3, 0.34, -0.24), WHITE)
    for x in (-0.11, 0, 0.11):
        m.cylinder(0.04, 0.04, 5, at=(x, 0.64, -0.1), omit="-y", color=YELLOW)
    m.tube([(-0.26, 0.6, 0.12), (-0.18, 0.84, 0.12), (0.18, 0.84, 0.12), (0.26, 0.6, 0.12)], 0.03, 4, caps=False, color=ORANGE)


@charm("Button2X")
def double_button(m):
    m.extrude([(-0.3, 0), (0.42, 0), (0.42, 0.72), (0.26, 0.72), (-0.3, 0.08)], 0.84, bevel=0.03, rot=(0, -90, 0), color=YELLOW)
    with m.frame(at=(0, 0.4, -0.02), rot=(41, 0, 0)):
        m.lathe([(0.37, 0), (0.35, 0.05), (0.3, 0.05), (0.3, 0.15), (0.26, 0.19)], 12, rot=FACE_FRONT, omit="-y",
                colors=[SLATE, SILVER, DARK_RED, RED])
        with m.frame(at=(0, 0, -0.198)):
            stroke(m, [(-0.18, 0.07), (-0.14, 0.115), (-0.07, 0.115), (-0.035, 0.05), (-0.17, -0.11), (-0.03, -0.11)], 0.052, (0, 0, 0), WHITE)
            for rise in (0.085, -0.085):
                stroke(m, [(0.05, -0.03 + rise), (0.18, -0.03 - rise)], 0.052, (0, 0, 0), WHITE)
        for x in (-0.33, 0.33):
            for y in (-0.35, 0.35):
                mark(m, circle(0.035, 6), (x, y, -0.01), SLATE)
