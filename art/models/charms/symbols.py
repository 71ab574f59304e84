"""The seven symbols of the reels, each as a framed picture and as a golden statuette."""

from charms.common import *

LEMON = [(-1, 0), (-0.8, -0.16), (-0.58, -0.5), (0, -0.68), (0.58, -0.5), (0.8, -0.16), (1, 0), (0.8, 0.16),
         (0.58, 0.5), (0, 0.68), (-0.58, 0.5), (-0.8, 0.16)]
LEAF = [(0, 0), (0.3, -0.12), (0.68, 0.04), (0.3, 0.22)]
SEVEN = [(-0.72, 0.9), (0.76, 0.9), (0.76, 0.52), (0.28, -0.12), (0.1, -0.9), (-0.48, -0.9), (-0.26, -0.14),
         (0.18, 0.46), (-0.38, 0.46), (-0.38, 0.28), (-0.72, 0.28)]
BELL = [(0.86, -0.56), (0.84, -0.42), (0.58, -0.14), (0.48, 0.42), (0.28, 0.68), (0, 0.76)]
CHERRIES = [(-0.46, -0.4), (0.46, -0.5)]
CHERRY_JOIN = (0.1, 0.8)


def paint_lemon(m):
    mark(m, LEAF, (-0.05, 0.62, 0), GREEN, rot=(0, 0, 150))
    with m.frame(rot=(0, 0, 25)):
        mark(m, LEMON, (0, -0.1, -1), gradient("#ffb81e", YELLOW, -0.7, 0.1))
        mark(m, circle((0.3, 0.1), 6), (-0.1, 0.28, -2), WHITE)


def paint_cherry(m):
    mark(m, LEAF, (*CHERRY_JOIN, -1), GREEN)
    for x, y in CHERRIES:
        stroke(m, [(x, y), (x * 0.7, 0.3), CHERRY_JOIN], 0.11, (0, 0, 0), DARK_GREEN)
        mark(m, circle(0.45, 10), (x, y, -1), gradient(DARK_RED, RED, -0.45, 0.1))
        mark(m, circle(0.11, 5), (x - 0.15, y + 0.17, -2), WHITE)


def paint_clover(m):
    stroke(m, [(0, 0.1), (0.02, -0.6), (0.2, -1)], 0.12, (0, 0, 0), DARK_GREEN)
    flat_clover(m, 0.95, (0, 0.12, -1), gradient("#1b7534", "#36bd45", 0, 1))


def paint_bell(m):
    mark(m, circle(0.22, 8), (0, -0.66, 0), DARK_GOLD)
    mark(m, circle(0.16, 6), (0, 0.82, 0), DARK_GOLD)
    mark(m, symmetric(BELL), (0, 0, -1), gradient(GOLD, ORANGE, -0.1, 1, "x"))
    stroke(m, [(-0.62, -0.32), (0.62, -0.32)], 0.08, (0, 0, -2), BROWN)
    stroke(m, [(-0.3, 0), (-0.22, 0.42)], 0.11, (0, 0, -2), PALE_GOLD)


def paint_diamond(m):
    girdle = [(x, 0.25) for x in (-0.95, -0.36, 0.36, 0.95)]
    table = [(x, 0.72) for x in (-0.55, -0.2, 0.2, 0.55)]
    for i, (upper, lower) in enumerate([(WHITE, "#7fdcff"), (SKY, "#45b9f7"), ("#5fcbfb", "#2a8ae0")]):
        mark(m, [girdle[i], girdle[i + 1], table[i + 1], table[i]], (0, 0, 0), upper)
        mark(m, [girdle[i], girdle[i + 1], (0, -0.9)], (0, 0, 0), lower)
    mark(m, star(0.3, 0.07, 4), (0.62, 0.74, -1), WHITE)
    mark(m, star(0.2, 0.05, 4), (-0.66, -0.55, 0), WHITE)


def paint_coins(m):
    for level in range(6):
        patch(m, (0.95, 0.22), (-0.4 + 0.06 * (level % 2), -0.66 + level * 0.27, 0), gradient(GOLD, DARK_GOLD, 0, 0.5, "x"))
    for layer, (outline, color) in enumerate([(circle(0.58), "#a96a10"), (circle(0.5), GOLD), (star(0.34, 0.15), DARK_GOLD)]):
        mark(m, outline, (0.38, -0.36, -1 - layer), color)


def paint_seven(m):
    mark(m, SEVEN, (0.1, -0.1, 0), RED)
    mark(m, SEVEN, (0, 0, -1), gradient("#ffb814", "#fff04a", -0.9, 0.7))


@charm("SymbolInstant_Lemon", paint_lemon, "#2f6fd0")
@charm("SymbolInstant_Cherry", paint_cherry, "#ffe3dc")
@charm("SymbolInstant_Durizo", paint_clover, "#f7f3c4")
@charm("SymbolInstant_Bell", paint_bell, "#6a35ad")
@charm("SymbolInstant_Diamond", paint_diamond, "#232b66")
@charm("SymbolInstant_Coins", paint_coins, "#12685a")
@charm("SymbolInstant_Seven", paint_seven, "#3a0f1c")
def picture(m, paint, background):
    with m.frame(rot=(10, 0, 0)):
        moulding = [(0, 0.1), (0, -0.1), (0.08, -0.17), (0.2, -0.1), (0.28, 0)]
        rings = [[(x * (1.35 - inset), y * (1.52 - inset), z) for x, y in ((1, 1), (-1, 1), (-1, -1), (1, -1))]
                 for inset, z in reversed(moulding)]
        m.loft(rings, colors=[CREAM, WOOD, "#dd9d52", BROWN], omit="-z")
        m.quad((2.16, 2.5), cuts=(2, 2), color=gradient(shade(background, 0.85), background, -1.2, 0.5))
        crest = symmetric([(0.62, 0), (0.52, 0.16), (0.34, 0.1), (0.28, 0.28), (0.14, 0.24), (0, 0.42)])
        m.extrude(crest, 0.2, at=(0, 1.44, -0.1), color=GOLD)
        for x in (-1.2, 1.2):
            for y in (-1.37, 1.37):
                m.cone(0.17, 0.12, 6, at=(x, y, -0.2), rot=FACE_FRONT, color=GOLD)
        # Paintings count their layers in whole steps of z.
        with m.frame(at=(0, 0, -0.02), scale=(1, 1, 0.02), shaded=False):
            paint(m)
    m.box((0.6, 2.2, 0.08), taper=(0.5, 1), at=(0, -0.5, 0.62), rot=(-24, 0, 0), color=BROWN)


def cast_lemon(m):
    profile = [(0, -1.05), (0.17, -0.84), (0.52, -0.58), (0.7, -0.15), (0.68, 0.25), (0.48, 0.62), (0.17, 0.84), (0, 1.05)]
    with m.frame(at=(0, -0.25, 0), rot=(0, 0, -55)):
        m.lathe(profile, 9, color=gradient(GOLD, "#ffe468", 0.3, -0.6, "x"))
    puff(m, LEAF, 0.14, center=(0.3, 0.04), at=(0.62, 0.3, 0), rot=(0, 0, 125), scale=1.2, color=DARK_GOLD)


def cast_cherry(m):
    for x, _ in CHERRIES:
        m.sphere(0.48, 8, 5, at=(x, -0.48, 0))
        m.tube([(x, -0.1), (x * 0.7, 0.4), CHERRY_JOIN], 0.06, 4, caps=False, color=DARK_GOLD)
    puff(m, LEAF, 0.14, center=(0.3, 0.04), at=(*CHERRY_JOIN, 0), scale=1.2, color=PALE_GOLD)


def cast_clover(m):
    m.tube([(0.1, -0.95), (0, -0.5), (0, 0.1)], [0.12, 0.08, 0.06], 5, color=DARK_GOLD)
    clover(m, 1, (0, 0.2, 0), gradient(DARK_GOLD, "#ffdf5a", 0, 0.9))
    m.sphere(0.14, 6, 3, at=(0, 0.2, -0.04), color=PALE_GOLD)


def cast_bell(m):
    with m.frame(rot=(8, 0, -12)):
        m.lathe([(0, -0.2), *BELL], 10, colors=[BROWN, PALE_GOLD, GOLD, GOLD, GOLD, PALE_GOLD])
        m.tube(arc(0.17, -40, 220, 4, (0, 0.82)), 0.06, 4, caps=False, color=DARK_GOLD)
    m.sphere(0.24, 6, 4, at=(0, -0.72, -0.1), color=DARK_GOLD)


def cast_diamond(m):
    def facet(center):
        turn = int((np.degrees(np.arctan2(center[0], center[2])) + 22.5) // 45)
        return [GOLD, PALE_GOLD if center[1] > 0.2 else DARK_GOLD][turn % 2]

    m.lathe([(0, -1), (0.98, 0.2), (0.98, 0.3), (0.58, 0.74)], 8, paint=facet)
    for _ in m.around(4, start=45):
        m.tube([(0.25, -0.95), (0.48, -0.5)], [0.09, 0.04], 4, color=PALE_GOLD)
    puff(m, star(0.3, 0.08, 4), 0.1, at=(0.6, 0.7, -0.55), color=WHITE)


def cast_coins(m):
    for level in range(5):
        m.cylinder(0.52, 0.24, 8, at=(-0.34 + 0.1 * (level % 2), -0.8 + level * 0.27, 0.2), omit="-y",
                   color=gradient(DARK_GOLD, "#ffdc55", -0.12, 0.12))
    with m.frame(at=(0.36, -0.34, -0.42), rot=(12, -10, 0)):
        m.lathe([(0.6, -0.08), (0.6, 0.08), (0.48, 0.08), (0.45, 0.04), (0, 0.04)], 10, rot=FACE_FRONT,
                colors=[DARK_GOLD, PALE_GOLD, DARK_GOLD, GOLD])
        mark(m, star(0.36, 0.16), (0, 0, -0.06), "#b87412")


def cast_seven(m):
    m.extrude(SEVEN, 0.44, bevel=0.08, at=(0.1, -0.03, 0), colors=["#ffd84a", DARK_GOLD, GOLD])


@charm("GoldenSymbol_Lemon", cast_lemon)
@charm("GoldenSymbol_Cherry", cast_cherry)
@charm("GoldenSymbol_Durizo", cast_clover)
@charm("GoldenSymbol_Bell", cast_bell)
@charm("GoldenSymbol_Diamond", cast_diamond)
@charm("GoldenSymbol_Coins", cast_coins)
@charm("GoldenSymbol_Seven", cast_seven)
def statuette(m, cast):
    plinth = [(0.84, -1.26), (0.84, -1.18), (0.72, -1.14), (0.72, -0.97), (0.66, -0.92), (0, -0.92)]
    m.lathe(plinth, 8, colors=[DARK_GOLD, GOLD, DARK_RED, GOLD, "#cf3140"])
    with m.frame(color=GOLD):
        cast(m)
