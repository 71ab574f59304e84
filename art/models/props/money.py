"""The two currencies. Each faces -z and is centred on the origin."""

from kit import *
from room.brasswork import Sign


@model("props/Coin")
def coin(m):
    face = Sign(32, 32, "#ffd24e")
    face.disc(16, 16, 12.5, "#c98620")
    face.disc(16, 13, 6, "#ffd24e")
    face.box(10, 13, 22, 24, "#ffd24e")
    face.line([(16, 11), (16, 21)], "#a56514", 2)
    face.line([(12.5, 15), (19.5, 15)], "#a56514", 2)
    m.extrude(circle(0.18, 10), 0.05, material=face.material("Coin", emission="#403018"))


@model("props/Ticket", 0.5, (0, 0, 0), 0)
@model("symbols/ModifierTicket", 0.25, (0.11, -0.14, -0.3), 18)
def ticket(m, width, at, tilt):
    face = Sign(32, 20, "#0f3d1c")
    face.box(1, 1, 31, 19, "#7be884")
    for x, y in ((13, 7), (19, 7), (13, 13), (19, 13)):
        face.disc(x, y, 3.1, "#17491f")
    edge = [(0.5, -0.31), (0.5, -0.1), (0.42, 0), (0.5, 0.1), (0.5, 0.31)]
    m.extrude(edge + [(-x, -y) for x, y in edge], 0.02, at=at, rot=(0, 0, tilt), scale=width,
              material=face.material("Ticket", unlit=True))
