"""The charm store: a kiosk on the +x wall with four lit capsules under an awning."""

from kit import *
from room.brasswork import *
from room.fittings import worn

COUNTER, WIDTH, PITCH = 5.0, 4.2, 1.02
GREEN, GREEN_DARK = "#24665a", "#153a35"


def sign():
    board = Sign(128, 32, "#1d0a0c")
    board.rays(64, 16, 16, "#5c1719")
    for x in (22, 106):
        board.polygon([(x - 15, 7), (x + 15, 7), (x + 15, 13), (x + 12, 16), (x + 15, 19), (x + 15, 25), (x - 15, 25),
                       (x - 15, 19), (x - 12, 16), (x - 15, 13)], "#7be884")
        for dx, dy in ((-3, -3), (3, -3), (-3, 3), (3, 3)):
            board.disc(x + dx, 16 + dy, 3.1, "#17491f")
    board.skull_coin(64, 16, 14)
    return board.material("StoreSign", unlit=True)


def front_panel():
    board = Sign(136, 88, GREEN_DARK)
    board.rays(68, 44, 18, "#1f5248")
    board.disc(68, 44, 33, BRASS)
    board.disc(68, 44, 30, "#10241f")
    board.line([(68, 44), (69, 60), (74, 70)], "#3c9c54", 2.5)
    for x, y in ((1, 1), (1, -1), (-1, 1), (-1, -1)):
        for dx, dy in ((13, 7), (7, 13)):
            board.disc(68 + x * dx, 43 + y * dy, 6.2, "#5cc86c")
        board.polygon([(68, 43), (68 + x * 13, 43 + y * 1.5), (68 + x * 11, 43 + y * 11), (68 + x * 1.5, 43 + y * 13)], "#5cc86c")
    return board.material("StorePanel")


def kiosk(node):
    node.box((WIDTH, COUNTER - 0.1, 1.2), at=(0, COUNTER / 2 - 0.05, 0), color=gradient(GREEN_DARK, GREEN, -2.4, 1.5), omit="-y +y +z")
    node.box((WIDTH + 0.1, 0.1, 1.3), at=(0, COUNTER - 0.05, -0.03), color=BRASS_DARK, omit="+z")
    node.box((WIDTH + 0.1, 0.35, 1.3), at=(0, 0.175, -0.03), color=IRON, omit="-y +z")
    node.box((WIDTH, 3.5, 0.1), at=(0, COUNTER + 1.75, 0.57), color=GREEN_DARK, omit="-y +z")
    for _ in node.mirrored():
        node.extrude([(0.52, 0), (-0.1, 0), (0.1, 0.6), (0.1, 1.4), (-0.7, 2), (0.52, 2.48)], 0.06,
                     at=(WIDTH / 2 - 0.03, COUNTER, 0), rot=(0, -90, 0), color=GREEN)
    node.quad((3.4, 2.2), at=(0, 1.8, -0.61), material=front_panel(), tile=None)
    moulding(node, 3.4, 2.2, 0.08, 0.04, at=(0, 1.8, -0.61))
    node.quad((3, 0.75), at=(0, 7.98, 0.5), material=sign())
    moulding(node, 3, 0.75, 0.09, 0.06, at=(0, 7.98, 0.5))

    stripe = WIDTH / 9
    cloth = Material("Awning", double_sided=True)
    for index in range(9):
        left, right = (index - 4.5) * stripe, (index - 3.5) * stripe
        points = [(left, 7.5, 0.52), (right, 7.5, 0.52), (right, 7, -0.75), (left, 7, -0.75),
                  (right, 6.85, -0.76), (right - 0.12, 6.74, -0.76), (left + 0.12, 6.74, -0.76), (left, 6.85, -0.76)]
        node.mesh(points, [[0, 1, 2, 3], [3, 2, 4, 5, 6, 7]], color=BONE if index % 2 else "#9c2630", material=cloth, shaded=False)


def capsule(store, index):
    x = (index - 1.5) * PITCH
    element = store.node(f"Capsule_{index}", at=(x, COUNTER, -0.08))
    shell = element.node(f"CapsuleModel_{index}")
    shell.lathe([(0.5, 0), (0.46, 0.12), (0, 0.12)], 8, caps=False, colors=(BRASS, "#6d1c26"), shaded=False)
    shell.lathe([(0, 1.2), (0.5, 1.2), (0.4, 1.4), (0, 1.56)], 8, caps=False, colors=("#ffe9b8", BRASS, BRASS), shaded=False)
    shell.lathe([(0.47, 0.1), (0.47, 1.2)], 4, sweep=(-90, 90), inside=True, material=LIT,
                color=gradient("#1d1216", "#8f5a30", 0.1, 1.3))
    for side in (-1, 1):
        shell.tube([(side * 0.45, 0.1, -0.02), (side * 0.45, 1.2, -0.02)], 0.035, sides=4, caps=False, color=BRASS, shaded=False)
    stud(shell, 0.07, (0, 1.3, -0.42), color="#ffe2a0", material=LIT)
    shell.node(f"StoreAnchor_{index}", at=(0, 0.12, -0.04))
    display(store, 0.84, 0.38, (x, COUNTER - 0.4, -0.6))
    store.anchor(f"Price_{index}", 0.8, 0.34, at=(x, COUNTER - 0.4, -0.63))
    element.collider(f"Capsule_{index}", (1, 2.2, 1.1), at=(0, 0.45, -0.05))


def restock(store):
    y = 3.75
    element = store.node("Restock", at=(-0.85, y, -0.6))
    store.lathe([(0.42, 0), (0.38, 0.08), (0.3, 0.08)], 10, caps=False, at=(-0.85, y, -0.6), rot=(-90, 0, 0), colors=(BRASS_DARK, BRASS))
    button = element.node("RestockButton")
    button.lathe([(0.33, 0), (0.31, 0.2), (0, 0.2)], 10, caps=False, rot=(-90, 0, 0), color="#f08a1e", shaded=False)
    with button.frame(at=(0, 0, -0.205), color="#2a1408", shaded=False):
        button.polygon(arc(0.21, 50, 330, 7) + arc(0.12, 330, 50, 7))
        button.polygon([(0.03, 0.05), (0.2, 0.22), (0.22, 0.01)])
    display(store, 1.5, 0.46, (0.5, y, -0.6))
    store.anchor("RestockPrice", 1.42, 0.4, at=(0.5, y, -0.63))
    element.collider("Restock", (2.6, 0.85, 0.4), at=(0.87, 0, -0.1))


@model("room/Store")
def store(m):
    node = worn(m.node("Kiosk", at=(6.4, 0, -0.35), rot=(0, 90, 0)))
    kiosk(node)
    for index in range(4):
        capsule(node, index)
    restock(node)
    node.node("Light_Store", at=(0, 6, -1.9), color="#ffe0b0", intensity=1.05, range=5.5)
    m.collider("StoreBody", (1.3, 8.5, WIDTH + 0.1), at=(6.4, 4.25, -0.35))
    m.camera("Store", (1.6, 5.7, -0.35), rot=(3, 90, 0))
    m.ao(strength=0.45, distance=0.7, floor=0)
