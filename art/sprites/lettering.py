"""A single-stroke alphabet on a 4 by 6 grid, so that no sprite depends on an installed font."""

from drawing import INK, OUTLINE, line, move

ADVANCE = 6
STROKES = {
    "A": "M0 6V2L1.3 0H2.7L4 2V6M0 3.9H4",
    "B": "M0 3H2.6Q3.7 2.8 3.7 1.5T2.4 0H0V6H2.6Q4 6 4 4.5T2.6 3",
    "C": "M4 1Q3.6 0 2 0Q0 0 0 2V4Q0 6 2 6Q3.6 6 4 5",
    "D": "M0 0H2Q4 0 4 2V4Q4 6 2 6H0Z",
    "E": "M4 0H0V6H4M0 3H3",
    "F": "M4 0H0V6M0 3H3",
    "G": "M3.8 .7Q3.3 0 2 0Q0 0 0 2V4Q0 6 2 6T4 4.4V3.2H2.4",
    "H": "M0 0V6M4 0V6M0 3H4",
    "I": "M2 0V6M.7 0H3.3M.7 6H3.3",
    "J": "M4 0V4Q4 6 2 6T0 4.4",
    "K": "M0 0V6M4 0L0 3.6M1.5 2.6L4 6",
    "L": "M0 0V6H4",
    "M": "M0 6V0L2 3.4L4 0V6",
    "N": "M0 6V0L4 6V0",
    "O": "M0 2Q0 0 2 0T4 2V4Q4 6 2 6T0 4Z",
    "P": "M0 6V0H2.3Q4 0 4 1.8T2.3 3.6H0",
    "Q": "M0 2Q0 0 2 0T4 2V4Q4 6 2 6T0 4ZM2.4 4.4L4.2 6.4",
    "R": "M0 6V0H2.3Q4 0 4 1.7T2.3 3.4H0M2.3 3.4L4 6",
    "S": "M3.8 .8Q3.3 0 2 0Q0 0 0 1.5Q0 2.6 2 3T4 4.5Q4 6 2 6Q.5 6 0 5.1",
    "T": "M0 0H4M2 0V6",
    "U": "M0 0V4Q0 6 2 6T4 4V0",
    "V": "M0 0L2 6L4 0",
    "W": "M-.2 0L.5 6L2 2.6L3.5 6L4.2 0",
    "X": "M0 0L4 6M4 0L0 6",
    "Y": "M0 0L2 3.3L4 0M2 3.3V6",
    "Z": "M0 0H4L0 6H4",
    "0": "M.3 2Q.3 0 2 0T3.7 2V4Q3.7 6 2 6T.3 4Z",
    "1": "M.7 1.3L2.3 0V6M.7 6H3.7",
    "2": "M0 1.3Q.3 0 2 0T3.9 1.7Q3.9 3 0 6H4",
    "3": "M.1 .7Q.7 0 2 0Q3.8 0 3.8 1.4T1.7 2.9Q4 2.9 4 4.4T2 6Q.5 6 0 5.2",
    "4": "M3.2 6V0L0 4.3H4.2",
    "5": "M3.7 0H.4L.2 2.6H2Q4 2.6 4 4.3T2 6Q.6 6 0 5.3",
    "6": "M3.3 0Q0 0 0 4Q0 6 2 6T4 4.2T2 2.5Q.7 2.5 0 3.6",
    "7": "M0 0H4L1.4 6",
    "8": "M2 2.8Q.3 2.8 .3 1.4T2 0T3.7 1.4T2 2.8Q0 2.8 0 4.4T2 6T4 4.4T2 2.8",
    "9": "M.7 6Q4 6 4 2Q4 0 2 0T0 1.8T2 3.5Q3.3 3.5 4 2.4",
    "x": "M.4 2.2L3.6 5.6M3.6 2.2L.4 5.6",
    ".": "M1.8 5.6h.4v.4h-.4Z",
    ",": "M2.3 5L1.5 6.6",
    ":": "M2 1.4v.3M2 5v.3",
    "/": "M3.6 0L.4 6",
    "\\": "M.4 0L3.6 6",
    "*": "M2 .6V5.4M0 1.8L4 4.2M4 1.8L0 4.2",
    "-": "M.3 3H3.7",
    "+": "M0 3H4M2 1V5",
    "=": "M0 1.8H4M0 4.2H4",
    "!": "M2 0V3.6M2 5.9V6",
    "?": "M.2 1.2Q.4 0 2 0T3.8 1.4Q3.8 2.4 2 3.2V3.7M2 5.9V6",
    '"': "M.9 0V2M3.1 0V2",
    "'": "M2 0V2.2",
    "`": "M1.2 0L2.8 1.7",
    "#": "M1.1 0L.5 6M3.5 0L2.9 6M-.4 1.8H4.5M-.5 4.2H4.4",
    "$": "M3.7 .7H1.3Q0 .7 0 1.8T2 3T4 4.2T2.7 5.3H.3M2 -.4V6.4",
    "&": "M4.2 6L.9 2Q0 0 1.8 0T2.4 2.2L.5 3.7Q-.5 6 1.6 6Q3.3 6 4.2 3.5",
    "@": "M3.2 6.2H2Q-.9 6.2 -.9 3T2 -.2T4.9 3Q4.9 4.6 3 4H1.4V2H3V4",
    "(": "M2.9 0Q0 3 2.9 6",
    ")": "M1.1 0Q4 3 1.1 6",
    "[": "M3 0H1V6H3",
    "]": "M1 0H3V6H1",
    "<": "M3.8 .6L.2 3L3.8 5.4",
    ">": "M.2 .6L3.8 3L.2 5.4",
    "^": "M0 2.6L2 0L4 2.6",
    "_": "M0 6H4",
    "%": "M4.4 0L.2 6M0 .2h.4v.7H0ZM4.2 5.1h.4v.7h-.4Z",
    "↑": "M2 6V0M-.3 2.4L2 0L4.3 2.4",
    "↓": "M2 0V6M-.3 3.6L2 6L4.3 3.6",
    "←": "M5 3H-1M1.4 .7L-1 3L1.4 5.3",
    "→": "M-1 3H5M2.6 .7L5 3L2.6 5.3",
    "␣": "M-3.5 3V5H7.5V3",
    "⏎": "M6 .5V3.5H-2M.2 1.4L-2 3.5L.2 5.6",
    "⌫": "M-3 3L-.5 0H7V6H-.5ZM2 2L4 4M4 2L2 4",
    "◇": "M2 0L5 3L2 6L-1 3Z",
    "○": "M-.8 3a2.8 2.8 0 1 0 5.6 0a2.8 2.8 0 1 0 -5.6 0",
    "□": "M-.5 .5H4.5V5.5H-.5Z",
    "△": "M2 -.3L5 5H-1Z",
    "✕": "M-.5 .5L4.5 5.5M4.5 .5L-.5 5.5",
    "≡": "M-.5 .5H4.5M-.5 3H4.5M-.5 5.5H4.5",
    "❐": "M-1 2.2H2.8V5.8H-1ZM1.2 .2H5V3.8",
    "⌂": "M-.6 5.6V2.4L2 0L4.6 2.4V5.6Z",
}


def text_width(words, height):
    return (len(words) * ADVANCE - 2) * height / 6


def text(words, x, y, height, colour, weight=1.4, outlined=False):
    """A line centred on (x, y). The weight is in grid units."""
    unit = height / 6

    def strokes(paint, width):
        return "".join(move(line(STROKES[c], paint, width), i * ADVANCE, 0) for i, c in enumerate(words))

    outline = strokes(INK, weight + 2 * OUTLINE / unit) if outlined else ""
    return move(outline + strokes(colour, weight), x - text_width(words, height) / 2, y - height / 2, unit)
