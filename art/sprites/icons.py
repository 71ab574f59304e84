"""The icons shown inside texts: reel symbols, patterns, currencies, rarities and modifiers."""

from drawing import *

# The reel symbols.

LEMON = place(
    solid("M2 32Q2 28 7 26C13 8 51 8 57 26Q62 28 62 32T57 38C51 56 13 56 7 38Q2 36 2 32Z", YELLOW, 4)
    + line("M16 27Q21 20 31 19", WHITE, 3.5),
    32, 32, turn=-35,
)
CHERRY = (
    wire("M17 36Q22 17 36 7Q39 22 46 36", GREEN, 3.5)
    + solid("M36 8Q48 -1 60 12Q46 22 36 8Z", GREEN, 2)
    + solid(circle(17, 44, 14), RED)
    + solid(circle(47, 47, 14), RED)
    + fill(circle(12, 39, 3.2) + circle(42, 42, 3.2), WHITE)
)
LEAF = "M32 31L21 19C13 9 24 -1 32 8C40 -1 51 9 43 19Z"
CLOVER = wire("M32 32Q31 50 37 59", shade(GREEN, 0.2), 4) + "".join(
    place(solid(LEAF, GREEN, 2) + line("M32 26V16", light(GREEN), 2), 32, 30, 66, turn) for turn in (45, 135, 225, 315)
)
BELL = (
    solid(circle(32, 8, 5), GOLD, 2)
    + solid(circle(32, 54, 7), ORANGE, 2)
    + solid("M8 46Q15 39 15 27C15 3 49 3 49 27Q49 39 56 46Z", GOLD, 4)
    + solid(box(5, 44, 54, 8, 4), GOLD, 2)
    + line("M22 32Q21 20 28 16", PALE_GOLD, 4)
)
DIAMOND = (
    flat("M16 9H48L61 25L32 59L3 25Z", CYAN)
    + fill("M16 9L21 25H3ZM32 9L43 25H21Z", light(CYAN, 0.8))
    + fill("M48 9L61 25H43ZM21 25H43L32 59Z", light(CYAN, 0.35))
    + fill("M43 25H61L32 59Z", mix(CYAN, "#14509a", 0.55))
    + fill("M3 25H21L32 59Z", mix(CYAN, "#14509a", 0.2))
)


def coin_stack(x, y, count):
    edge = "M-17 0v6a17 8 0 0 0 34 0v-6Z"
    coin = flat(edge, shade(ORANGE, 0.12)) + line(ellipse(0, 0, 17, 8), INK, 2) + fill(ellipse(0, 0, 17, 8), GOLD)
    coin += fill(ellipse(0, 0, 11, 4.5), ORANGE)
    return "".join(move(coin, x + i % 2 * 2, y - 9 * i) for i in range(count))


COINS = coin_stack(20, 39, 4) + coin_stack(42, 47, 2)
SEVEN = solid("M8 5H57V16Q38 34 37 59H17Q20 36 37 19H19V25H8Z", GOLD)
SIX_PATH = "M47 4V16Q29 14 25 27C60 14 66 60 33 60C-2 60 3 -1 47 4Z" + circle(33, 42, 7)
SIX = solid(SIX_PATH, BLOOD, 2.5)
NINE = turned(solid(SIX_PATH, PALE_GOLD, -2.5) + line(SIX_PATH, GOLD, 2), 180)

SYMBOLS = {
    "Lemon": LEMON, "Cherry": CHERRY, "Durizo": CLOVER, "Bell": BELL, "Diamond": DIAMOND,
    "Coins": COINS, "Seven": SEVEN, "Six": SIX, "Nine": NINE,
}

# The patterns, as the three lines of the machine's screen.

PATTERNS = {
    "1": "..... ..#.. .....",
    "J": "##### ##### #####",
    "2H": "..... .##.. .....",
    "3H": "..... .###. .....",
    "4H": "..... ####. .....",
    "5H": "..... ##### .....",
    "2V": "..#.. ..#.. .....",
    "3V": "..#.. ..#.. ..#..",
    "2D": ".#... ..#.. .....",
    "3D": ".#... ..#.. ...#.",
    "P": "..#.. .#.#. #...#",
    "PU": "#...# .#.#. ..#..",
    "T": "..#.. .#.#. #####",
    "TU": "##### .#.#. ..#..",
    "SnkUpDown": "#.### #.#.# ###.#",
    "SnkDownUp": "###.# #.#.# #.###",
    "Eye": ".###. ##.## .###.",
}


def pattern(name):
    """96 by 64. The cells sit on a pitch of 16, so that they stay apart at a quarter of the size."""
    cells = "".join(
        fill(box(9 + 16 * column, 9 + 16 * row, 14, 14, 1), GOLD if cell == "#" else "#403842")
        for row, cells in enumerate(PATTERNS[name].split())
        for column, cell in enumerate(cells)
    )
    return fill(box(3, 3, 90, 58, 6), "#7a5a3a") + fill(box(5, 5, 86, 54, 4), INK) + cells


# Currencies and signs.

HEADSTONE = "M21 46V27a11 11 0 0 1 22 0V46Z"


def coin(colour):
    stamp = shade(colour, 0.55)
    return (
        solid(circle(32, 32, 28), colour)
        + line(circle(32, 32, 22), shade(colour, 0.25), 2)
        + fill(HEADSTONE, stamp)
        + line("M32 24V39M27 29H37", colour, 3.5)
    )


def coin_sign(colour):
    """The currency sign, a struck G, in one colour for the machines' displays."""
    sign = "M42 23C32 13 19 20 19 32C19 49 44 50 44 33H35M32 11V18M32 46V53"
    return flat(circle(32, 32, 28), colour) + line(sign, INK, 5.5)


def ticket(colour):
    shape = "M3 15H61V26a6 6 0 0 0 0 12V49H3V38a6 6 0 0 0 0 -12Z"
    leaves = "".join(fill(circle(*polar(32, 31, 7, turn), 5.6), shade(colour, 0.78)) for turn in range(45, 360, 90))
    stem = line("M32 30Q32 40 34 44", shade(colour, 0.78), 3)
    return place(solid(shape, colour, 2.5) + line("M14 20V44M50 20V44", shade(colour), 2) + leaves + stem, 32, 32, 58, -18)


def skull(colour):
    head = "M7 28C7 -4 57 -4 57 28Q57 42 47 45V56Q47 60 43 60H21Q17 60 17 56V45Q7 42 7 28Z"
    holes = circle(21, 30, 7.5) + circle(43, 30, 7.5) + "M32 37L37 46H27Z"
    return solid(head, colour, 2) + fill(holes, INK) + line("M27 53V60M37 53V60", INK, 3)


def hand(colour):
    """Points up; the fingertip is at (25, 3)."""
    shape = (
        "M19 36V9a6 6 0 0 1 12 0V23Q38 19 41 26Q48 23 50 30Q58 28 58 37V44Q58 52 52 60H24"
        "L8 40Q5 30 14 32Z"
    )
    return solid(shape, colour, 2) + line("M31 24V34M41 27V36M50 31V38", INK, 2.5)


def circling_arrows(colour):
    half = flat("M6 28A26 26 0 0 1 48 11L55 5L58 29L34 26L40 19A15 15 0 0 0 17 28Z", colour)
    return half + turned(half, 180)


def pepper(colour):
    return (
        wire("M39 15Q38 7 46 5", GREEN, 4)
        + solid("M25 21Q39 8 51 24C54 46 34 61 10 59C24 50 25 37 25 21Z", colour)
        + solid("M24 21Q28 10 39 12T53 25L44 21L38 25L33 19Z", shade(GREEN, 0.2), 1.5)
        + line("M32 29Q32 38 29 44", light(colour, 0.75), 3)
    )


FLAME_PATH = "M32 61C8 61 0 40 11 20L18 29Q17 12 32 2Q34 16 42 22L48 11C66 34 60 61 32 61Z"
COIN = coin(GOLD)
TICKET = ticket("#7fdc82")
DICE = place(
    solid(box(6, 6, 52, 52, 10), BONE)
    + fill("".join(circle(x, y, 5.2) for x, y in ((18, 18), (44, 18), (31, 31), (18, 44), (44, 44))), INK),
    32, 32, 62, 10,
)
HORSE_SHOE = solid("M8 5H25V13Q18 22 19 33C21 51 43 51 45 33Q46 22 39 13V5H56V13H53C76 76 -12 76 11 13H8Z", GOLD, 2)
HORSE_SHOE += fill("".join(circle(32 + side * x, y, 2.1) for side in (-1, 1) for x, y in ((18, 24), (19, 38), (10, 51))), INK)
RED_BUTTON = (
    solid("M3 38v7a29 14 0 0 0 58 0v-7a29 14 0 0 0 -58 0Z", STEEL, 4)
    + flat("M10 21v14a22 12 0 0 0 44 0v-14a22 13 0 0 0 -44 0Z", shade(RED))
    + fill(ellipse(32, 21, 22, 13), RED)
    + line("M17 20Q20 14 30 13", light(RED, 0.75), 3.5)
)
BOLT = solid("M27 3H49L38 24H54L19 61L27 36H11Z", YELLOW, 2.5)
INFINITE = wire("M32 32C20 10 7 20 7 32S20 54 32 32S57 20 57 32S44 54 32 32Z", WHITE, 7)
EYE_PATH = "M3 32Q32 -6 61 32Q32 70 3 32Z"
EYE = solid(EYE_PATH, BONE, 2) + flat(circle(32, 32, 13), ORANGE) + fill(circle(32, 32, 7), INK) + fill(circle(27, 27, 3), WHITE)
GLOBE = solid(circle(32, 32, 28), BLUE) + line(ellipse(32, 32, 12, 26) + "M8 22H56M8 42H56" + circle(32, 32, 26), WHITE, 3.5)
SPARKLE = flat(star(32, 32, 29, 9, 4), WHITE)
INGOT = (
    flat("M3 42L9 27L41 15L56 22L61 36L23 55Z", shade(GOLD, 0.2))
    + fill("M9 27L41 15L56 22L24 37Z", light(YELLOW, 0.35))
    + fill("M24 37L56 22L61 36L23 55Z", GOLD)
    + place(SPARKLE, 17, 15, 27)
)
CHAIN = turned(
    wire(box(2, 22, 27, 20, 10) + box(35, 22, 27, 20, 10), light(STEEL), 6) + wire("M21 32H43", WHITE, 6), -45
)


def sprites():
    square = {
        "Coin32": COIN,
        "Coin64": COIN,
        "CoinWhite32": coin(WHITE),
        "DurizoTicket": TICKET,
        "DurizoTicketSaturated": ticket("#35f04a"),
        "FingerPointerOrange": turned(hand(ORANGE), 90),
        "SpinSymbol32": circling_arrows(GOLD),
        "PepperVertical": place(pepper(RED), 32, 32, 60, -20),
        "Horse Shoe": HORSE_SHOE,
        "RedButton": RED_BUTTON,
        "Charge": BOLT,
        "Infinite": INFINITE,
        "BigEye": EYE,
        "Dice": DICE,
        "Rarity_Mild": pepper(GREEN),
        "Rarity_Spicy": pepper(GOLD),
        "Rarity_Hot": pepper(RED),
        "Rarity_Hell": solid(FLAME_PATH, VIOLET) + place(pepper(FLAME), 31, 36, 54),
        "ModGold": INGOT,
        "ModChain": CHAIN,
        "ModTicket": TICKET + place(SPARKLE, 15, 14, 27),
        "LanguagesIcon": GLOBE,
    }
    for tone, colour in (("Orange", ORANGE), ("White", WHITE)):
        for size in (32, 64):
            square[f"CoinSymbol{tone}{size}"] = coin_sign(colour)
            square[f"SkullSymbol{tone}{size}"] = skull(colour)
    square |= {f"S_{name}": symbol for name, symbol in SYMBOLS.items()}
    wide = {f"Pt{name}": Sprite(pattern(name), 96) for name in PATTERNS}
    return {name: Sprite(svg) for name, svg in square.items()} | wide
