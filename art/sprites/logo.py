"""The title: a headstone that takes coins, and the name cut in stone and struck in gold."""

from drawing import *
from icons import COIN, SPARKLE, skull

# Wedge-serif capitals, 80 high: (width, outline).
CAPITALS = {
    "G": (54, "M52 0V27H46Q42 12 31 12Q17 12 17 40T30 68Q37 68 37 60V52L30 48V42H56V48L52 52V80L44 75Q38 81 28 81Q0 81 0 40T29 -1Q38 -1 44 5Z"),
    "R": (56, "M0 0H29Q52 0 52 22Q52 37 40 42L51 71L58 75V80H37L26 47H21V71L26 75V80H0V75L5 71V9L0 5ZM21 11V36H26Q35 36 35 23T26 11Z"),
    "A": (53, "M21 0H38L54 71L59 75V80H33V75L37 71L35 60H19L17 71L22 75V80H0V75L5 71L22 8L17 4ZM27 24L21 49H33Z"),
    "V": (58, "M0 0H26V5L22 9L31 54L41 9L36 5V0H58V5L53 9L36 81H22L5 9L0 5Z"),
    "E": (50, "M0 0H47V23H42L36 12H21V33H30L34 27H38V51H34L30 45H21V68H37L43 55H48V80H0V75L5 71V9L0 5Z"),
    "M": (72, "M0 0H22L35 42L48 0H71V5L66 9V71L71 75V80H46V75L51 71V30L38 70H30L17 30V71L22 75V80H0V75L5 71V9L0 5Z"),
    "I": (27, "M0 0H26V5L21 9V71L26 75V80H0V75L5 71V9L0 5Z"),
    "N": (58, "M0 0H20L40 45V9L35 5V0H57V5L52 9V80H39L17 32V71L22 75V80H0V75L5 71V9L0 5Z"),
    "T": (54, "M0 0H54V25H49L43 12H35V71L41 75V80H13V75L19 71V12H11L5 25H0Z"),
}
CRACKS = {"G": "M0 46L8 50L11 46L18 52", "A": "M38 26L37 34L43 37L42 44", "E": "M28 80L30 74L26 68"}


def headstone():
    """110 by 150, with a coin half-way into the slot in its top."""
    stone = "M12 138V72Q12 62 22 62C24 28 86 28 88 62Q98 62 98 72V138Z"
    moss = "M0 122Q14 108 24 124Q34 118 42 130Q70 136 80 124Q92 112 110 118V150H0Z"
    return (
        solid(stone, STONE, 5)
        + clip(stone, fill(moss, VERDIGRIS, 0.85) + line("M98 80L88 86L90 94L83 99", INK, 2))
        + fill(box(32, 53, 46, 9, 4), INK)
        + clip(box(0, 0, 110, 58), place(COIN, 55, 33, 56, 14))
        + place(skull(BONE), 54, 95, 48)
        + solid(box(4, 135, 102, 12, 2), shade(STONE, 0.15), 2)
        + place(SPARKLE, 82, 14, 22)
    )


def wordmark():
    """About 500 by 84."""
    shadows = faces = ""
    x = 0
    for index, letter in enumerate("GRAVEMINT"):
        advance, outline = CAPITALS[letter]
        colour = light(STONE, 0.45) if index < 5 else GOLD
        engraving = "".join(f"M0 {y}H80" for y in range(50, 80, 5))
        wear = line(engraving, shade(colour), 1.3, 0.7) + line(CRACKS.get(letter, ""), INK, 1.6)
        shadows += move(flat(outline, shade(VERDIGRIS if index < 5 else ORANGE, 0.4)), x + 2, 6)
        faces += move(solid(outline, colour, 2.6) + clip(outline, wear), x, 0)
        x += advance + 2
    return shadows + faces


def rule(width):
    """A brass line with a coin in the middle, centred on the origin."""
    half = f"M20 -2L{width / 2} 0L20 2ZM-20 -2L{-width / 2} 0L-20 2Z"
    return flat(half, GOLD) + place(COIN, 0, 0, 26)


def logo():
    return move(headstone(), 6, 4) + move(wordmark(), 126, 34) + move(rule(490), 376, 141)


def stacked_logo():
    """320 by 192."""
    rays_behind = fade_out(160, 66, 120, fill(rays(160, 66, 130, 14), ORANGE, 0.45))
    return clip(box(0, 0, 320, 192), rays_behind) + move(headstone(), 116, 4, 0.8) + move(wordmark(), 9, 130, 0.6)
