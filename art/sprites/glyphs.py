"""Input glyphs: key caps, the mouse and three gamepad families. The numbers are those of `PromptsMaster`."""

from drawing import *
from lettering import text, text_width

KEYS = {
    0: "␣", 1: "⌫", 2: "INS", 3: "PG↓", 4: "!", 5: "PG↑", 6: "PAUSE", 7: "PRT", 8: "SCRL", 9: "SHIFT",
    10: "⏎", 11: "CAPS", 12: "CTRL", 13: "HOME", 14: "ALT", 15: "DEL", 16: "END", 17: "NUM", 18: "TAB",
    19: "#", 20: "$", 22: "&", 23: "(", 24: ")", 25: ",", 26: ".", 27: "/", 28: "@", 29: "[", 30: "]",
    31: "^", 32: "'", 33: "-", 34: "`", 38: "+", 39: "=", 50: "A", 51: "↓", 52: "←", 53: "→", 54: "↑",
    55: "*", 56: "B", 57: "\\", 59: "C", 60: ":", 61: "D", 62: '"', 63: "E", 64: "ESC", 65: "F", 79: "/",
    80: "G", 82: "H", 83: "I", 84: "J", 85: "K", 86: "", 87: "L", 89: "M", 90: "N", 91: "O", 92: "P",
    96: "Q", 97: "?", 98: "R", 100: "S", 104: "◇", 105: "T", 106: "U", 107: "_", 108: "V", 109: "W",
    110: "X", 111: "Y", 112: "Z", 113: "HELP", 114: "≡", 116: "BRK", 117: "CLR", 118: "F13", 119: "F14",
    120: "F15", 121: ">", 122: "<",
}
KEYS |= {40 + digit: str(digit) for digit in range(10)}
KEYS |= {65 + number: f"F{number}" for number in range(1, 13)}
WIDE_SIGNS = ("␣", "⌫", "⏎")


def key_cap(label):
    height = 26 if len(label) == 1 else 22
    width = 96 if label in WIDE_SIGNS else max(64, 8 * math.ceil((text_width(label, height) + 26) / 8))
    cap = flat(box(4, 4, width - 8, 56, 9), shade(BONE, 0.45)) + fill(box(4, 4, width - 8, 48, 9), BONE)
    return Sprite(cap + text(label, width / 2, 28, height, INK), width)


def arrowheads(*turns):
    return "".join(turned(fill("M32 0L41 10H23Z", ORANGE), turn) for turn in turns)


def mouse(lit="", wheel=SLATE):
    body = box(12, 4, 40, 56, 19)
    seams = line("M32 4V32M12 32H52", INK, 3)
    return solid(body, BONE, 2) + clip(body, fill(lit, ORANGE)) + seams + flat(box(28, 12, 8, 14, 4), wheel)


def moving_mouse(wheel, *turns):
    return place(mouse(wheel=wheel), 32, 32, 44) + arrowheads(*turns)


MOUSE = {
    0: mouse(box(0, 0, 32, 32)),
    1: mouse(wheel=ORANGE),
    2: moving_mouse(SLATE, 0, 90, 180, 270),
    3: mouse(box(32, 0, 32, 32)),
    4: moving_mouse(ORANGE, 90, 270),
    5: moving_mouse(ORANGE, 0, 180),
}


def button(label, colour=BONE):
    return solid(circle(32, 32, 28), colour, 2) + text(label, 32, 31, 26 if len(label) == 1 else 20, INK)


def shoulder(label):
    return solid(box(3, 13, 58, 38, 11), BONE, 2) + text(label, 32, 31, 20, INK)


def trigger(label):
    return solid("M6 58V26Q6 5 32 5T58 26V58Z", BONE, 2) + text(label, 32, 35, 20, INK)


def stick(side, *turns):
    return solid(circle(32, 32, 19), BONE, 2) + text(side, 32, 31, 18, INK) + arrowheads(*turns)


def direction_pad(turn):
    cross = "M22 4H42V22H60V42H42V60H22V42H4V22H22Z"
    return flat(cross, BONE) + turned(flat("M22 4H42V22L32 31L22 22Z", FLAME), turn)


def gamepad(faces, menus, shoulders):
    """Down, right, left, up; start, select, home; stick clicks; shoulders; pad; stick axes; triggers."""
    return [
        *(button(label, colour) for label, colour in faces),
        *(button(label) for label in menus),
        button("L3"), button("R3"),
        shoulder(shoulders[0]), shoulder(shoulders[1]),
        *(direction_pad(turn) for turn in (0, 180, 270, 90)),
        *(stick(side, turn, turn + 180) for side in "LR" for turn in (90, 0)),
        trigger(shoulders[2]), trigger(shoulders[3]),
    ]


LETTERED = gamepad(zip("ABXY", (GREEN, light(RED, 0.2), light(BLUE, 0.2), YELLOW)), "≡❐⌂", ("LB", "RB", "LT", "RT"))
SHAPED = gamepad(zip("✕○□△", [BONE] * 4), "≡❐⌂", ("L1", "R1", "L2", "R2"))
SWAPPED = gamepad(zip("BAYX", [BONE] * 4), "+-⌂", ("L", "R", "ZL", "ZR"))
GAMEPADS = (
    ("xbox", LETTERED, (22, 23, 27, 28, 29, 30, 31, 4, 9, 10, 11, 3, 7, 8, 1, 15, 16, 18, 20, 17, 21)),
    ("playstation", SHAPED, (28, 23, 33, 39, 54, 52, 66, 50, 56, 46, 48, 8, 14, 16, 3, 18, 20, 42, 44, 58, 60)),
    ("playstation", SHAPED, (29, 24, 34, 40, 55, 53, 67, 51, 57, 47, 49, 9, 15, 17, 4, 19, 21, 43, 45, 59, 61)),
    ("nintendo_switch", SWAPPED, (1, 0, 17, 16, 24, 23, 22, 18, 19, 7, 9, 8, 12, 13, 6, 2, 3, 4, 5, 14, 15)),
)


def sprites():
    glyphs = {f"keyboard_{number}": key_cap(label) for number, label in KEYS.items()}
    glyphs |= {f"mouse_{number}": Sprite(svg) for number, svg in MOUSE.items()}
    glyphs["generic_2"] = Sprite(button("?", STEEL))
    for family, drawings, numbers in GAMEPADS:
        glyphs |= {f"{family}_{number}": Sprite(svg) for number, svg in zip(numbers, drawings, strict=True)}
    return {f"prompts_sheet_{name}": sprite for name, sprite in glyphs.items()}
