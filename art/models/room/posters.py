"""The three posters, on a board across the corner to the left of the slot machine."""

from kit import *
from room.brasswork import *
from room.fittings import worn

WIDTH, TOP = 2.2, 10.7


def poster(board, x, bottom, top, color):
    with board.frame(at=(x, (bottom + top) / 2, -0.02)):
        board.quad((WIDTH, top - bottom), color=gradient(shade(color, 0.6), color, -1.5, 1.5), material=LIT)
        moulding(board, WIDTH, top - bottom, 0.09, 0.06, corner=0.05)


@model("room/Posters")
def posters(m):
    board = worn(m.node("Board", at=(-5.22, 0, 5.22), rot=(0, -45, 0)))
    outline = [(-2.5, 4.6), (2.5, 4.6), (2.5, TOP + 0.25), (0.9, TOP + 0.4), (0, TOP + 0.8), (-0.9, TOP + 0.4), (-2.5, TOP + 0.25)]
    board.extrude(outline, 0.12, at=(0, 0, 0.06), color=WOOD, omit="+z")
    board.box((5, 0.14, 0.3), at=(0, 4.6, -0.05), color=BRASS_DARK, omit="+z")
    stud(board, 0.16, (0, TOP + 0.42, 0), color=BRASS)
    for index in range(8):
        board.quad((0.6, 4.55), cuts=(1, 2), at=((index - 3.5) * 0.625, 2.275, 0.04), color=shade(WOOD, 0.8 + 0.09 * (index % 3)))
    board.quad((5, 4.6), at=(0, 2.3, 0.06), color="#120c09")

    for name, x, bottom, top, color in (("Patterns", -1.22, 4.9, TOP, "#12211f"), ("Symbols", 1.22, 4.9, 7.7, "#251317"),
                                        ("Rarity", 1.22, 7.9, TOP, "#171726")):
        poster(board, x, bottom, top, color)
        if name != "Rarity":
            board.anchor(name + "Text", WIDTH - 0.1, top - bottom - 0.16, at=(x, (bottom + top) / 2, -0.05))
    board.anchor("RarityTitle", WIDTH - 0.1, 0.28, at=(1.22, TOP - 0.2, -0.05))
    board.anchor("RarityBody", WIDTH - 0.1, 2.36, at=(1.22, 9.14, -0.05))
    board.collider("PostersBody", (5, 10, 0.6), at=(0, 5, 0.15))
    m.ao(strength=0.4, distance=0.6, floor=0)
