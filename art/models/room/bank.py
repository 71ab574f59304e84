"""The creditor's wall: the ATM, the ticket machine, the two deadline screens and the reward box."""

import math

from kit import *

from .fittings import *

ATM_Z, TICKETS_Z, REWARD_Z = -0.3, 2.35, -3.05
NAVY, OXBLOOD = "#39485a", "#7a2b26"
TICKET_LENGTH = 0.2


def deposit_slot(atm, at):
    slot = part(atm, "Deposit", at)
    slab(slot, rounded_rect(1.15, 1.05, 0.14, 1), 0.14, (0, 0, 0), BRASS)
    boss(slot, 0.4, 0.1, (0.14, 0, -0.14), "#e2bb62", 10)
    mark(slot, rect(0.09, 0.5), (0.14, 0, -0.25), BLACK)
    for y in (-0.2, 0, 0.2):
        mark(slot, [(-0.08, 0.08), (-0.08, -0.08), (0.08, 0)], (-0.39, y, -0.15), ORANGE, material=GLOW)
    slot.collider("Deposit", (1.5, 1.6, 0.9), (0, -0.15, -0.3))
    holder = slot.node("DepositMouth", (0.14, 0, 0.02)).node("InsertedCoin")
    coin(holder, 0.21, rot=(0, 0, 90))


def interest_tray(atm, at):
    tray = part(atm, "Tray", at)
    bezel(tray, arch(0.6, 0.5, 0.25, 4), 0.13, 0.16, (0, 0.78, 0), BRASS)
    mark(tray, arch(0.6, 0.5, 0.25, 4), (0, 0.78, -0.01), BLACK)
    tray.lathe([(0.7, 0), (0.92, 0.26), (0.84, 0.26), (0.68, 0.05)], 4, at=(0, 0, -0.42), scale=(1, 1, 0.68),
               colors=[BRASS, "#e2bb62", "#4a3718"], omit="-y")
    # It leans back, or it would hide the coin slot from a player who comes from the machine.
    tray.collider("Tray", (1.35, 1.6, 0.8), (0, 0.5, -0.2), (30, 0, 0))
    coin(tray.node("TrayCoin", (0, 0.7, 0.25)), 0.15)
    tray.node("TrayChute", (0, 0.7, 0.1), (-30, 0, 0))
    tray.node("TrayLip", (0, 0.58, -0.25), (-60, 0, 20))
    heap = [(layer, (column - (3 - layer) / 2) * 0.25, row) for layer in range(4) for column in range(4 - layer) for row in (1, -1)]
    for index, (layer, x, row) in enumerate(heap):
        tray.node(f"TrayRest{index}", (x, 0.11 + layer * 0.075, -0.42 + row * (0.15 - layer * 0.03)),
                  (-12 + 9 * math.sin(index * 2.3), 0, 10 * math.sin(index * 4.1)))


def screen_pictures(atm, at, size):
    # A run can end with the crown still up, so the skull lies in front of it.
    crown = atm.node("Crown", at)
    dead = atm.node("Skull", crown.at - (0, 0, 0.025))
    with crown.frame(material=GLOW):
        mark(crown, rect(*size), (0, 0, 0), "#241004")
        for _ in crown.around(12, "z"):
            mark(crown, [(0, 0), (0.12, 0.92), (-0.12, 0.92)], (0, 0, -0.004), "#6a3208")
        points = [(-0.6, -0.3), (0.6, -0.3), (0.78, 0.4), (0.33, 0.05), (0, 0.58), (-0.33, 0.05), (-0.78, 0.4)]
        mark(crown, points, (0, 0, -0.008), gradient(ORANGE, "#ffe45a", -0.3, 0.5))
        mark(crown, rect(1.2, 0.16), (0, -0.44, -0.008), ORANGE)
        for x, y in points[2::2]:
            mark(crown, circle(0.1, 4), (x, y + 0.05, -0.012), "#fff6c8")
    mark(dead, rect(*size), (0, 0, 0), "#1c0202", material=GLOW)
    skull(dead, 1.5, (0, 0, -0.005), "#ff2414", "#1c0202", material=GLOW)


@model("room/ATM")
def atm(m):
    """Shaped like a headstone."""
    root = on_wall(m, "ATM", "West", ATM_Z)
    front = -1.35
    slab(root, arch(3.2, 5.0, 1.15, 8), -front, (0, 6.0, 0), sooty(NAVY, 5), 0.1)
    bezel(root, arch(2.96, 4.9, 1.06, 8), 0.13, 0.08, (0, 5.93, front + 0.02), OLD_BRASS)
    screen(root, 2.5, 1.9, (0, 6.1, front), 0.12)
    root.anchor("ATMScreen", 2.5, 1.9, (0, 6.1, front - 0.03))
    screen_pictures(root, (0, 6.1, front - 0.05), (2.52, 1.92))
    skull(root, 0.8, (0, 7.78, front), BRASS, relief=0.07)
    for _ in root.mirrored():
        for feather in range(3):
            length = 0.72 - feather * 0.18
            mark(root, [(0, 0), (length - 0.1, 0.02), (length, 0.13), (0, 0.1)], (0.42, 7.68 - feather * 0.15, front - 0.01), BRASS)

    root.box((3.4, 0.28, 2.35), 0.07, at=(0, 3.46, -1.17), color="#566273", omit="+z")
    slab(root, rect(3.0, 3.0), 1.8, (0, 1.85, 0), sooty(NAVY, 3), 0.08)
    root.box((3.35, 0.45, 2.05), taper=0.94, at=(0, 0.22, -1), color=DARK_IRON, omit="+z -y")
    bezel(root, rect(2.1, 1.9), 0.12, 0.06, (0, 1.85, -1.8), OLD_BRASS)
    rivets(root, shifted(rect(2.62, 2.4), 0, 1.85), -1.8)
    wheel(root, 0.5, (0, 1.85, -2.05), STEEL, 3)
    with root.frame((-0.72, 3.68, -1.9), (72, 0, 0)):
        slab(root, rect(1.1, 0.6), 0.04, (0, 0, 0), DARK_IRON, 0.04)
        for index in range(8):
            at = (index % 4 * 0.25 - 0.375, index // 4 * 0.25 - 0.125, -0.04)
            slab(root, rect(0.21, 0.21), 0.04, at, {3: RED, 7: VERDIGRIS}.get(index, BONE), 0.04)

    deposit_slot(root, (-0.72, 4.36, front))
    interest_tray(root, (0.72, 3.6, front))
    solid(root, "ATM", (3.4, 8.5, 2.3), (0, 4.25, -1.15))
    light(root, "ATM", (0, 6, -3.1), "#ff9a40", 0.95, 6.5)
    root.camera("ATM", (0.4, 5.9, -5.6), look_at=(0, 5.15, front))
    root.camera("ATMStraight", (0, 5.85, -4.5), look_at=(0, 5.85, front))


def ticket(node, y):
    half, notch, length = 0.25, 0.04, TICKET_LENGTH
    outline = [(half - notch, 0), (half, notch), (half, length - notch), (half - notch, length)]
    mark(node, outline + [(-x, py) for x, py in outline[::-1]], (0, y, 0), "#58c060", shaded=False)
    mark(node, rect(0.38, 0.12), (0, y + length / 2, -0.004), "#dff3c4", shaded=False)
    mark(node, circle(0.055, 4), (0, y + length / 2, -0.008), "#1d6a2e", shaded=False)


@model("room/TicketMachine")
def ticket_machine(m):
    root = on_wall(m, "TicketMachine", "West", TICKETS_Z, 4.3)
    root.box((1.6, 2.15, 1), 0.1, at=(0, 1.1, -0.5), color=sooty("#b08a34", 2.15), omit="+z")
    screen(root, 1.2, 0.34, (0, 1.72, -1), 0.08, DARK_IRON)
    root.anchor("TicketTitle", 1.2, 0.34, (0, 1.72, -1.03))
    boss(root, 0.5, 0.05, (0, 0.87, -1), "#e9e2c2", 10)
    with root.frame((0, 0.87, -1.06)):
        for _ in root.around(4, "z", 45):
            mark(root, [(0, 0.01), (0.17, 0.22), (0.1, 0.34), (0, 0.28), (-0.1, 0.34), (-0.17, 0.22)], (0, 0, 0), "#2f9445")
    rivets(root, shifted(rect(1.2, 0.75), 0, 0.87), -1, DARK_IRON, 0.05)
    root.box((0.9, 0.3, 0.4), 0.05, at=(0, 0.1, -0.92), color=STEEL)
    root.tube([(0, 0.1, -0.25), (0, -4.3, -0.25)], 0.14, 6, color=DARK_IRON, smooth=True, caps=False)
    root.box((0.9, 0.25, 0.6), taper=0.6, at=(0, -4.18, -0.3), color=DARK_IRON, omit="-y")

    # The strip waits inside the casing and slides down out of it.
    strip = root.node("Tickets", (0, -0.03, -0.88))
    for index in range(10):
        ticket(strip, index * TICKET_LENGTH)
    m.clip("Idle").move(strip, {0: strip.at, 1: strip.at})
    for count in range(1, 11):
        keys = {0: strip.at}
        for step in range(1, count + 1):
            for time in (step - 0.35, step):
                keys[time * 0.9 / count] = strip.at - (0, 0.03 + step * TICKET_LENGTH, 0)
        m.clip(f"Ticket {count}" + ("_001" if count < 9 else "")).move(strip, keys)
    solid(root, "TicketMachine", (1.8, 8.5, 1.1), (0, 0, -0.55))
    root.camera("DurizoTicketsMachine", (-0.3, 0.9, -4.4), look_at=(0, 0.35, -1))


@model("room/DeadlineScreens")
def deadline_screens(m):
    bonus = on_wall(m, "DeadlineBonus", "West", TICKETS_Z, 7.45)
    face = part(bonus, "DeadlineBonusFace", (0, 0, -0.35), (-10, 0, 0))
    slab(face, rounded_rect(2.05, 1.7, 0.14, 1), 1.1, (0, 0, 0.5), IRON, 0.06)
    screen(face, 1.66, 1.3, (0, 0, -0.6), 0.09)
    mark(face, rect(1.5, 0.015), (0, 0.2, -0.62), "#a85410", material=GLOW)
    for name, y, height in (("BonusTitle", 0.43, 0.42), ("BonusCoins", -0.03, 0.36), ("BonusTickets", -0.42, 0.36)):
        face.anchor(name, 1.6, height, (0, y, -0.63))
    face.camera("DeadlineBonus", (0, -0.25, -3.1))

    monitor = on_wall(m, "DeadlineMonitor", "West", ATM_Z, 9.05)
    face = part(monitor, "DeadlineMonitorFace", (0, 0, -0.5), (-16, 0, 0))
    slab(face, rounded_rect(3.3, 0.95, 0.14, 1), 1.4, (0, 0, 0.7), IRON, 0.06)
    screen(face, 2.85, 0.52, (0, 0, -0.7), 0.09)
    face.anchor("DeadlineText", 2.8, 0.52, (0, 0, -0.73))


def prizes(box, at):
    demo, drawer, door = (part(box, name, at) for name in ("DemoPrize", "DrawerKeyPrize", "DoorKeyPrize"))
    with demo.frame(rot=(8, 0, 10), shaded=False):
        corners = [(0.5, 0.3), (-0.5, 0.3), (-0.5, 0.08), (-0.43, 0), (-0.5, -0.08), (-0.5, -0.3), (0.5, -0.3), (0.5, -0.08),
                   (0.43, 0), (0.5, 0.08)]
        demo.extrude(corners, 0.03, color=GOLD)
        mark(demo, rect(0.76, 0.46), (0, 0, -0.02), "#fff0c0")
        mark(demo, star(0.2, 0.085), (-0.16, 0, -0.03), RED)
        for y in (-0.1, 0, 0.1):
            mark(demo, rect(0.24, 0.035), (0.2, y, -0.03), OLD_BRASS)
    with drawer.frame(rot=(0, 0, -35)):
        key(drawer, 0.9, GOLD)
    with door.frame(rot=(0, 0, -35)):
        key(door, 1.05, BONE)
    with door.frame(shaded=False):
        skull(door, 0.52, (-0.28, 0.2, 0), relief=0.07)


def alarm(m, box, at):
    root = part(box, "Alarm", at)
    root.lathe([(0.36, 0), (0.32, 0.14)], 8, color=DARK_IRON, omit="-y")
    dome = root.node("AlarmDome", (0, 0.14, 0))
    dome.lathe([(0.26, 0), (0.25, 0.3), (0.13, 0.45)], 8, material=GLOW, omit="-y",
               paint=lambda centre: "#ff5a3c" if abs(centre[0]) < 0.05 and centre[1] < 0.3 else "#a01812")
    light(root, "Alarm", (0, 0.3, -1.2), "#ff2010", 1.5, 8)
    m.clip("idle").rotate(dome, {0: (0, 0, 0), 1: (0, 0, 0)}).scale(dome, {0: 1, 1: 1})
    m.clip("alarm").rotate(dome, {0: (0, 0, 0), 1: (0, 1080, 0)}).scale(dome, {beat / 8: 1 + beat % 2 * 0.25 for beat in range(9)})


@model("room/RewardBox")
def reward_box(m):
    root = on_wall(m, "RewardBox", "West", REWARD_Z, 5.1)
    depth, side = 1.25, 1.3
    rings = [[(x, y, z) for x, y in rect(size, size)] for size, z in
             ((side, -0.2), (side, -depth), (side + 0.2, -depth), (side + 0.36, 0.08 - depth), (side + 0.36, 0))]
    root.loft(rings, colors=["#5a1420", BRASS, OXBLOOD, OXBLOOD], omit="+z")
    for x in (-0.55, 0.55):
        root.extrude([(0, 0), (1.05, 0), (0.3, -0.3), (0, -0.9)], 0.12, at=(x, -0.83, 0), rot=(0, 90, 0), color=DARK_IRON)
    slab(root, rounded_rect(1.8, 0.75, 0.1, 1), 1.1, (0, 1.2, 0), IRON)
    screen(root, 1.44, 0.4, (0, 1.2, -1.1), 0.08)
    root.anchor("RewardText", 1.42, 0.4, (0, 1.2, -1.13))
    alarm(m, root, (0, 1.57, -0.65))
    prizes(root, (0, 0, -0.85))

    # The hinge lies on its side, so that turning the lid about its own y drops it forwards.
    lid = part(root.node("LidHinge", (0, -0.75, -depth - 0.03), (0, 0, -90)), "Lid")
    with lid.frame((-0.75, 0, 0), (0, 0, 90)):
        lid.extrude(rect(1.48, 1.48), 0.1, 0.03, color="#963830")
        bezel(lid, rect(1.1, 1.1), 0.08, 0.03, (0, 0, -0.05), BRASS)
        rivets(lid, rect(0.9, 0.9), -0.05, radius=0.05)
        mark(lid, star(0.5, 0.34, 8), (0, 0, -0.06), GOLD)
        keyhole(lid, 0.42, (0, 0, -0.07))
        with lid.frame((0, 0, 0.055), (180, 0, 0), shaded=False):
            mark(lid, rect(1.26, 1.26), (0, 0, 0), BRASS)
            mark(lid, rect(1.16, 1.16), (0, 0, -0.005), "#5a1420")
            mark(lid, star(0.4, 0.17), (0, 0, -0.01), GOLD)
        lid.cylinder(0.07, 1.2, 5, at=(0, -0.75, 0), rot=(0, 0, 90), color=BRASS)
    root.node("Confetti", (0, 0.6, -1.6))
    root.collider("RewardBox", (1.8, 2.5, 1.45), (0, 0.35, -0.72))
    solid(root, "RewardBox", (1.8, 8, 1.3), (0, -1.1, -0.65))
    root.camera("RewardBox", (0.25, 0.7, -4.9), look_at=(0, 0.25, -depth))
