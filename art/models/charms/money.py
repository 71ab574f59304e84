"""Charms of wealth, real and pretended."""

from charms.common import *


def banknote(m, at, rot):
    with m.frame(at=at, rot=rot):
        m.box((0.2, 0.36, 0.012), color="#7fd67f")
        mark(m, circle(0.06, 6), (0, 0.04, -0.014), DARK_GREEN)


@charm("DurizoVoucher")
def voucher(m):
    half = [(0.5, -0.28), (0.5, -0.08), (0.43, -0.04), (0.43, 0.04), (0.5, 0.08), (0.5, 0.28)]
    m.box((0.5, 0.14, 0.3), bevel=0.03, at=(0, 0.07, 0.02), color=WOOD)
    with m.frame(at=(0, 0.54, 0.07), rot=(6, 0, 42)):
        m.extrude(symmetric(half), 0.02, color=GOLD)
    with m.frame(at=(0, 0.46, 0), rot=(6, 0, 16)):
        m.extrude(symmetric(half), 0.025, color=GREEN)
        patch(m, (0.54, 0.46), (-0.11, 0, -0.022), "#f6fbdc")
        flat_clover(m, 0.22, (-0.11, 0, -0.032), DARK_GREEN)
        for y in np.linspace(-0.22, 0.22, 5):
            patch(m, (0.02, 0.06), (0.21, y, -0.022), WHITE)
        mark(m, star(0.085, 0.04), (0.33, 0, -0.022), YELLOW)


@charm("MoneyBriefCase")
def briefcase(m):
    m.box((0.9, 0.18, 0.56), bevel=0.03, at=(0, 0.09, 0), color="#b0622d")
    with m.frame(at=(0, 0.17, 0.27), rot=(12, 0, 0)):
        m.box((0.9, 0.6, 0.08), bevel=0.03, at=(0, 0.3, 0), color="#b0622d")
        patch(m, (0.78, 0.48), (0, 0.3, -0.05), DARK_RED)
        for x in (-0.28, 0.28):
            m.box((0.09, 0.06, 0.05), at=(x, 0.61, -0.03), omit="-y", color=GOLD)
    for x in (-0.27, 0, 0.27):
        for z, height in [(-0.12, 0.1), (0.12, 0.2 - abs(x) * 0.15)]:
            m.box((0.25, height, 0.21), at=(x, 0.18 + height / 2, z), omit="-y +z", color="#62c96c")
            m.box((0.07, height + 0.01, 0.225), at=(x, 0.185 + height / 2, z), omit="-y +z -x +x", color=CREAM)
    banknote(m, (-0.14, 0.48, 0.2), (10, 0, 20))
    banknote(m, (0.14, 0.5, 0.22), (10, 0, -24))
    m.tube([(-0.15, 0.1, -0.27), (-0.12, 0.07, -0.38), (0.12, 0.07, -0.38), (0.15, 0.1, -0.27)], 0.03, 4, caps=False, color=BROWN)
    for x in (-0.28, 0.28):
        m.box((0.09, 0.08, 0.03), at=(x, 0.12, -0.29), omit="+z", color=GOLD)


@charm("Stonks")
def rising_chart(m):
    m.box((0.9, 0.08, 0.36), bevel=0.025, at=(0, 0.04, 0), color=SILVER)
    for i, (height, color) in enumerate([(0.16, DARK_BLUE), (0.3, BLUE), (0.4, "#45b9f7"), (0.62, SKY)]):
        m.box((0.17, height, 0.18), at=(-0.3 + i * 0.2, 0.08 + height / 2, 0.04), omit="-y", color=color)
    arrow = [(-0.45, 0.33), (-0.37, 0.26), (-0.16, 0.53), (-0.02, 0.42), (0.32, 0.78), (0.41, 0.7), (0.45, 1.02),
             (0.14, 0.95), (0.23, 0.87), (-0.03, 0.58), (-0.18, 0.7)]
    m.extrude(arrow, 0.1, bevel=0.018, at=(0, 0, -0.1), color=gradient(GREEN, LIME, 0.3, 1))


@charm("GrandmasPurse")
def purse(m):
    body = [(0.3, 0, 0.12), (0.44, 0.12, 0.22), (0.43, 0.32, 0.2), (0.32, 0.52, 0.04)]
    m.loft([[(x, y, -z) for x, z in rounded_rect(width * 2, depth * 2, depth * 0.9, 2)] for width, y, depth in body],
           smooth=True, color=gradient("#c2488e", "#f585b8", 0, 0.5))
    m.tube([(-0.38, 0.42), (-0.31, 0.54), (0.31, 0.54), (0.38, 0.42)], 0.04, 4, scale=(1, 1, 1.7), color=GOLD)
    for side in (-1, 1):
        m.sphere(0.055, 5, 3, at=(side * 0.045, 0.62, side * 0.02), color=PALE_GOLD)
    m.tube(arc((0.27, 0.36), 0, 180, 8, (0, 0.55)), 0.028, 4, caps=False, colors=[WHITE, CREAM])
    flower = [np.multiply(point, 1 if i % 3 else 0.5) for i, point in enumerate(circle(1, 15))]
    for x, y, radius, color in [(0, 0.22, 0.1, WHITE), (-0.19, 0.2, 0.06, YELLOW), (0.19, 0.2, 0.06, YELLOW)]:
        mark(m, flower, (x, y, -0.222), color, rot=(5, 0, 0), scale=radius)
        mark(m, circle(radius * 0.35, 5), (x, y, -0.232), ORANGE)


@charm("FakeCoin")
def fake_coin(m):
    """Gilt over lead, with a bite taken out and a string to pull it back by."""
    m.box((0.46, 0.09, 0.28), taper=0.8, at=(0, 0.045, 0), color=SLATE)
    bite = [(0.3, 0.1), (0.25, 0.18), (0.17, 0.19), (0.16, 0.28), (0.11, 0.32)]
    with m.frame(at=(0, 0.46, 0)):
        m.extrude(arc(0.4, 72, 375, 12) + bite, 0.12, bevel=0.02, color=GOLD,
                  paint=lambda center: STEEL if min(center[:2]) > 0.08 else None)
        stroke(m, arc(0.32, 85, 360, 10), 0.022, (0, 0, -0.068), DARK_GOLD)
        mark(m, [(0.36, 0.09), *bite, (0.11, 0.36), (0.05, 0.27), (0.08, 0.14), (0.2, 0.1), (0.27, 0.02)], (0, 0, -0.074), STEEL)
        with m.frame(at=(-0.03, -0.02, -0.07), rot=(0, 0, 10)):
            stroke(m, [*arc(0.085, 170, -50, 4, (0, 0.09)), (0, -0.02), (0, -0.07)], 0.06, (0, 0, 0), BROWN)
            patch(m, (0.065, 0.065), (0, -0.17, 0), BROWN)
        m.tube([(-0.17, 0.22, -0.06), (-0.24, 0.33, -0.07), (-0.3, 0.42, 0), (-0.4, 0.36, 0.04), (-0.44, 0, 0.04), (-0.36, -0.44, -0.05)],
               0.016, 3, color=RED)


@charm("Boardgame_M_Capitalist")
def capitalist(m):
    """A playing piece: a pig in a top hat."""
    m.lathe([(0.33, 0), (0.33, 0.06), (0.26, 0.08), (0.3, 0.24), (0.17, 0.44)], 8, colors=[GOLD, GOLD, DARK_BLUE, DARK_BLUE], omit="+y")
    m.sphere((0.27, 0.22, 0.24), 8, 5, at=(0, 0.57, 0), smooth=True, color="#ffb0b8")
    m.cylinder(0.095, 0.1, 6, at=(0, 0.53, -0.24), rot=ALONG_Z, scale=(1.15, 1, 0.85), color="#f9809a")
    m.lathe([(0.28, 0), (0.16, 0.03), (0.165, 0.1), (0.19, 0.3)], 8, at=(0.02, 0.73, 0), rot=(4, 0, -8), colors=[SLATE, RED, SLATE])
    mark(m, [(-0.09, 0.16), (0.09, 0.16), (0, -0.05)], (0, 0.26, -0.278), WHITE, rot=(28, 0, 0))
    for _ in m.mirrored():
        mark(m, [(0, 0), (0.1, 0.045), (0.1, -0.045)], (0, 0.38, -0.24), RED)
        patch(m, (0.03, 0.055), (0.038, 0.53, -0.298), DARK_RED)
        mark(m, circle(0.028, 5), (0.105, 0.65, -0.228), INK)
        m.cone(0.08, 0.18, 4, at=(0.27, 0.68, -0.03), rot=(0, 0, -65), caps=False, color="#f9809a")
    m.tube([(0, 0.52, -0.2), (0.24, 0.46, -0.3), (0.28, 0.45, -0.317)], 0.025, 4, at=(0.04, -0.05, 0), colors=[BROWN, ORANGE])
    with m.frame(at=(-0.3, 0, -0.17)):
        m.lathe([(0.11, 0), (0.17, 0.11), (0.04, 0.27), (0.09, 0.34)], 6, color=CREAM)
        mark(m, circle(0.055, 6), (0, 0.13, -0.15), DARK_GOLD, rot=(20, 0, 0))
