"""The cards of the phone's abilities, 128 by 128: what is affected, then what happens to it.

The plate tells the caller: brass-edged for the ordinary calls, horned for the evil, haloed for the holy.
"""

from drawing import *
from icons import *
from lettering import text

PLATE = box(5, 5, 118, 118, 16)


def plate(ground, edge):
    backdrop = fill(rays(64, 64, 100, 12), edge, 0.1) + glow(64, 60, 64, mix(ground, edge, 0.35))
    return flat(PLATE, ground) + clip(PLATE, backdrop) + line(PLATE, edge, 4)


HORN = solid("M7 26Q1 14 6 3Q12 13 27 8Q25 24 7 26Z", RED, 2)
NORMAL = plate("#1e1a1c", ORANGE)
EVIL = plate("#26080e", RED) + HORN + move(mirrored(HORN), 64, 0)
HOLY = plate("#242c4a", PALE_GOLD) + wire(ellipse(64, 11, 25, 6), YELLOW, 4)

ARROW = "M32 4L58 32H43V59H21V32H6Z"
UP = solid(ARROW, GREEN)
DOWN = turned(solid(ARROW, RED, -3), 180)
CHARM = (
    wire(circle(32, 10, 6), GOLD, 3.5)
    + solid(circle(32, 38, 23), GOLD, 2.5)
    + line(circle(32, 38, 16), INK, 3)
    + fill(circle(32, 38, 15), VIOLET)
    + fill(star(32, 38, 12, 5, 5), WHITE)
)
PRICE_TAG = turned(solid("M2 32L17 15H60V49H17Z", BONE, 2) + fill(circle(15, 32, 3.5), INK), -25)
RECEIVER = solid("M4 36C4 10 60 10 60 36V44H43V33Q32 28 21 33V44H4Z", BONE, 2)
CROSSED_OUT = wire("M12 12L52 52M52 12L12 52", RED, 7)
TIMES = solid(circle(32, 32, 28), ORANGE) + line("M21 21L43 43M43 21L21 43", INK, 8)
FREE = solid(star(32, 32, 30, 23, 10), GREEN, 2) + text("0", 32, 31, 24, INK, 1.6)


def caption(words, x=88, y=101, colour=WHITE, height=24):
    return text(words, x, y, height, colour, 1.7, outlined=True)


def grid(name, x, y, scale):
    return move(pattern(name), x - 48 * scale, y - 32 * scale, scale)


def single(icon):
    return place(icon, 58, 49, 76)


def several(*icons):
    places = {2: ((41, 44, 62), (85, 56, 62)), 3: ((33, 43, 46), (96, 44, 46), (64, 62, 46))}[len(icons)]
    return "".join(place(icon, *at) for icon, at in zip(icons, places))


def chance(arrow):
    return place(DICE, 66, 103, 30) + place(arrow, 99, 96, 42)


def worth(words):
    return place(COIN, 44, 101, 32) + caption(words, colour=YELLOW)


def modified_charm(mark):
    return place(CHARM, 48, 50, 76) + place(SPARKLE, 96, 30, 30) + mark


def bargain(doubled, lost):
    gain = place(doubled, 42, 44, 56) + caption("x2", 93, 42, YELLOW, 22)
    return gain + place(lost, 43, 94, 44) + caption("=0", 93, 94, light(RED, 0.2), 22)


SMALL_PATTERNS = grid("3D", 50, 39, 0.72) + grid("3H", 76, 63, 0.72)
LARGE_PATTERNS = grid("Eye", 50, 39, 0.72) + grid("T", 76, 63, 0.72)
ONE_MORE_MULTIPLIER = place(TIMES, 44, 101, 32) + caption("+1")
THREE_SYMBOLS = several(LEMON, BELL, CHERRY)

NORMAL_CARDS = {
    "Generic_ExtraSpace": place(CHARM, 38, 50, 56)
    + line("M70 38V30H78M102 30H110V38M110 62V70H102M78 70H70V62", WHITE, 4)
    + caption("+", 90, 50, GREEN)
    + solid(box(15, 78, 98, 9, 2), BROWN, 2)
    + caption("+1", 64, 104, height=20),
    "Generic_InterestsUp": place(COINS, 45, 53, 70) + place(UP, 98, 46, 44) + caption("+5%", 68),
    "Generic_JackpotIncreaseBase": grid("J", 64, 53, 1.08) + place(SPARKLE, 22, 24, 28) + worth("x2"),
    "Generic_5ExtraTickets": place(TICKET, 56, 44, 80, -12) + place(TICKET, 66, 62, 84, 8) + caption("+5"),
    "Generic_Discount1": place(PRICE_TAG, 62, 53, 92) + text("%", 71, 49, 26, RED) + place(TICKET, 44, 101, 40) + caption("-1"),
    "Generic_ModRndCharm_Tickets": modified_charm(place(TICKET, 87, 92, 62)),
    "Generic_ModRndCharm_SymbMult": modified_charm(place(LEMON, 93, 91, 52) + place(TIMES, 54, 101, 28)),
    "Generic_ModRndCharm_PatMult": modified_charm(grid("P", 87, 97, 0.62) + place(TIMES, 42, 101, 28)),
    "Generic_RechargeRedButtonItems": place(RED_BUTTON, 56, 72, 82) + place(BOLT, 92, 44, 60),
    "SymbolsValue_LemonOrCherryDoubleOne": several(LEMON, CHERRY) + worth("x2"),
    "SymbolsValue_DurizoOrBellDoubleOne": several(CLOVER, BELL) + worth("x2"),
    "SymbolsValue_DiamondsOrCoinsDoubleOne": several(DIAMOND, COINS) + worth("x2"),
    "SymbolsValue_SevenDouble": place(SEVEN, 64, 49, 74) + worth("x3"),
    "PatternsValue_3LessIncreaseBase": SMALL_PATTERNS + place(COIN, 68, 101, 32) + place(UP, 99, 96, 42),
    "PatternsValue_4MoreIncreaseBase": LARGE_PATTERNS + place(COIN, 68, 101, 32) + place(UP, 99, 96, 42),
} | {
    f"Chances{name}": single(symbol) + chance(UP) for name, symbol in SYMBOLS.items() if name not in ("Six", "Nine")
}

EVIL_CARDS = {
    "Generic_DoubleDurizosButMoney0": bargain(TICKET, COIN),
    "Generic_DoubleCoinsTicketsZero": bargain(COIN, TICKET),
    "Generic_2FreeItemsTicketsZero": "".join(place(CHARM, x, 43, 48) + place(FREE, x + 14, 58, 28) for x in (40, 86))
    + place(TICKET, 43, 96, 44)
    + caption("=0", 93, 96, light(RED, 0.2), 22),
    "Generic_OtherAbilitiesNoCharms": place(RECEIVER, 46, 44, 58, -15)
    + caption("+", 97, 42, GREEN, 30)
    + "".join(place(CHARM, x, 92, 42) + place(CROSSED_OUT, x, 95, 42) for x in (41, 87)),
    "HalvenChances_LemonsAndCherries": several(LEMON, CHERRY) + chance(DOWN),
    "HalvenChances_DurizosAndBells": several(CLOVER, BELL) + chance(DOWN),
    "HalvenChances_DiamondsCoinsAndSevens": several(DIAMOND, SEVEN, COINS) + chance(DOWN),
}

HOLY_CARDS = {
    "Generic_SymbolsMultiplierPlus1": move(THREE_SYMBOLS, 0, 2) + ONE_MORE_MULTIPLIER,
    "Generic_PatternsMultiplierPlus1": grid("P", 64, 54, 0.95) + ONE_MORE_MULTIPLIER,
    "Generic_DoubleMaxTriggersOnRedButtonCharms": place(RED_BUTTON, 64, 56, 74) + place(BOLT, 44, 99, 38) + caption("x2"),
    "Generic_ModifyCharmsPlus1Free": several(CHARM, CHARM) + place(SPARKLE, 24, 74, 28) + place(SPARKLE, 106, 32, 24) + place(FREE, 72, 94, 48),
    "PatternsValue_Double3Less": move(SMALL_PATTERNS, 0, 4) + worth("x2"),
    "PatternsValue_Double4More": move(LARGE_PATTERNS, 0, 4) + worth("x2"),
}


def sprites():
    return {
        f"SpriteAbility_{caller}{name}": Sprite(backing + card, 128, 128)
        for caller, backing, cards in (("", NORMAL, NORMAL_CARDS), ("Evil", EVIL, EVIL_CARDS), ("Holy", HOLY, HOLY_CARDS))
        for name, card in cards.items()
    }
