"""Cursors, buttons and panels. A cursor's hot spot is the centre of its picture."""

from drawing import *
from icons import EYE, HEADSTONE, hand

POINTER = solid("M32 32V59L39 53L43 61L49 58L45 50H54Z", BONE, 1.5)
ARROW_RIGHT = solid("M16 6L54 32L16 58L23 32Z", WHITE, 2)
TICKS = "M16 5V10M16 22V27M5 16H10M22 16H27"
AIM_CROSS = line(TICKS, INK, 5, 0.7) + line(TICKS, WHITE, 2) + fill(circle(16, 16, 3), INK, 0.7) + fill(box(15, 15, 2, 2), WHITE)
DISKETTE = (
    solid("M6 6H50L58 14V58H6Z", ORANGE, 2)
    + flat(box(18, 6, 27, 16), light(STEEL))
    + fill(box(35, 9, 6, 11), INK)
    + flat(box(15, 32, 34, 26), BONE)
    + place(fill(HEADSTONE, SLATE), 32, 46, 40)
)
GEAR_TEETH = [
    polar(32, 32, radius, tooth + offset)
    for tooth in range(0, 360, 45)
    for radius, offset in ((21, -14), (29, -8), (29, 8), (21, 14))
]
GEAR = solid(polygon(GEAR_TEETH) + circle(32, 32, 9), BONE, 2)
BACK = solid("M4 25L26 5V17C68 14 70 60 30 58V47C50 48 50 31 26 33V45Z", BONE, 2)
LEVEL_GAZE = place(EYE, 32, 32, 50) + wire("M3 15V3H15M49 3H61V15M61 49V61H49M15 61H3V49", BONE, 4)
TAP = wire("M10 14A15 15 0 1 1 40 14", ORANGE, 4) + move(hand(BONE), 2.5, 7, 0.9)
PANEL = (
    fill("M2 0H22L24 2V22L22 24H2L0 22V2Z", INK)
    + fill("M3 1H21L23 3V21L21 23H3L1 21V3Z", "#a8763a")
    + fill("M3 2H21L22 3V21L21 22H3L2 21V3Z", "#0e0c0f")
    + fill("".join(box(x, y, 1, 1) for x in (4, 19) for y in (4, 19)), ORANGE)
)
ENVELOPE = solid(box(4, 12, 56, 40, 3), WHITE, 2) + line("M6 15L32 37L58 15M6 50L24 31M58 50L40 31", INK, 2)
PADLOCK = wire("M20 30V20A12 12 0 0 1 44 20V30", STEEL, 7) + solid(box(10, 28, 44, 32, 4), GOLD) + fill(box(28, 36, 8, 16, 3), INK)
STRUCK_OUT = wire(circle(32, 32, 24) + "M15 49L49 15", RED, 8)
NOVELTY = solid(star(32, 32, 30, 21, 10), YELLOW, 2) + fill(box(28, 15, 8, 21, 2) + box(28, 41, 8, 8, 2), INK)
CLOSE = line(box(5, 5, 54, 54, 6), WHITE, 5) + line("M20 20L44 44M44 20L20 44", WHITE, 7)


def touch_button(icon):
    return Sprite(fill(circle(64, 64, 62), INK, 0.7) + line(circle(64, 64, 58), ORANGE, 4) + place(icon, 64, 64, 72), 128, 128)


def sprites():
    notches = "".join(place(fill("M32 20L46 38H18Z", BONE), *polar(64, 64, 44, turn), 36, turn) for turn in range(0, 360, 90))
    return {
        "Cursor": Sprite(POINTER),
        "CursorPoint": Sprite(move(hand(BONE), 19.5, 30.5, 0.5)),
        "AimCross": Sprite(AIM_CROSS, 32, 32),
        "SaveIcon": Sprite(DISKETTE),
        "TouchStickBase": Sprite(fill(circle(64, 64, 62), INK, 0.55) + line(circle(64, 64, 59), BONE, 3) + notches, 128, 128),
        "TouchStickKnob": Sprite(solid(circle(32, 32, 28), BONE) + line(circle(32, 32, 17), shade(BONE, 0.25), 3)),
        "TouchClick": touch_button(TAP),
        "TouchSettings": touch_button(GEAR),
        "TouchBack": touch_button(BACK),
        "TouchResetLook": touch_button(LEVEL_GAZE),
        "ArrowLeft": Sprite(mirrored(ARROW_RIGHT)),
        "ArrowRight": Sprite(ARROW_RIGHT),
        "Panel": Sprite(PANEL, 24, 24),
        "TerminalMail": Sprite(place(ENVELOPE, 64, 64, 128), 128, 128),
        "TerminalLocked": Sprite(PADLOCK),
        "TerminalOutOfStock": Sprite(STRUCK_OUT),
        "TerminalNew": Sprite(NOVELTY),
        "TerminalClose": Sprite(CLOSE),
        "NodeOff": Sprite(fill(box(2, 2, 60, 60, 6), INK) + line(box(4, 4, 56, 56, 5), shade(ORANGE, 0.5), 3)),
        "NodeOn": Sprite(fill(box(2, 2, 60, 60, 6), shade(ORANGE, 0.75)) + line(box(4, 4, 56, 56, 5), YELLOW, 5)),
    }
