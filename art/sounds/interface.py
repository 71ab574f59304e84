"""Menus, dialogue and the terminal. Whatever is heard at every click is short, round and quiet."""

from parts import *


@sound("SoundMenuSelectionChange", QUIET)
def menu_move():
    return mix(marimba(hz("A5"), 0.07), 0.5 * wood(620, 0.035))


@sound("SoundMenuSelect", SOFT)
def menu_select():
    return mix(0.5 * relay(1300), tune("D5 A5", 0.05, lambda f: marimba(f, 0.2)))


@sound("SoundMenuBack", SOFT)
def menu_back():
    return mix(0.4 * relay(850), tune("A4 D4", 0.055, lambda f: marimba(f, 0.18)))


@sound("SoundMenuError", SOFT)
def refusal():
    def buzz(i):
        return mix(fade(lowpass(saw(0.11, 124 - 14 * i) + saw(0.11, 131 - 14 * i), 1400), 0.004, 0.03), 0.5 * wood(210))

    return series((0, 0.14), buzz)


@sound("SoundMenuPopUp", SOFT)
def pop_up():
    return reverb(mix(0.8 * bubble(330, 0.1), at(0.04, 0.7 * chord("E5 A5", lambda f: marimba(f, 0.3)))), 0.2)


@sound("SoundMenuStart")
def start():
    return reverb(
        mix(0.6 * coin(2350), thud(73, 0.4), at(0.06, tune("D4 A4 D5+F5", 0.08, lambda f: chime(f, 1.2)))), 1, 0.3
    )


@sound("SoundMenuFileDestroy")
def shred():
    return reverb(mix(0.6 * motor(0.7, 90, 60, 70, 40), paper(0.7), at(0.68, mix(thud(55, 0.5), 0.5 * iron(130)))))


@sound("SoundTitleImpact", LOUD)
def title():
    """The mint's press strikes one coin."""
    return reverb(
        mix(0.8 * thud(48, 1), iron(105, 1.4), bell(hz("D3"), 3), at(0.4, 0.2 * bounce(lambda: coin(2100), 0.2, 8))),
        1.8,
        0.4,
    )


@sound("SoundRoomHover", FAINT)
def room_hover():
    return lowpass(wood(540, 0.06), 3000)


@sound("SoundRoomSelect", QUIET)
def room_select():
    return mix(wood(350, 0.08), at(0.03, 0.6 * relay(1150)))


@sound("SoundDialogueStart", SOFT)
def dialogue_start():
    """The clerk winds a sheet into the typewriter."""
    return reverb(
        mix(
            0.5 * ratchet(0.12, (30, 45), (800, 1100)),
            at(0.12, marimba(hz("D4"), 0.35)),
            at(0.12, 0.2 * chime(hz("D6"), 0.3)),
        ),
        0.2,
    )


@sound("SoundDialogueNext", QUIET)
def dialogue_next():
    return mix(0.5 * wood(300, 0.05), at(0.03, mix(0.8 * relay(1050), 0.5 * marimba(hz("F4"), 0.14))))


@sound("SoundDialogueClose", QUIET)
def dialogue_close():
    return mix(0.5 * whoosh(0.14, 2200, 900), at(0.11, mix(0.6 * wood(260), marimba(hz("A3"), 0.2))))


@sound("SoundWooshIn", QUIET)
def woosh_in():
    return whoosh(0.28, 300, 700, 1700)


@sound("SoundWooshOut", QUIET)
def woosh_out():
    return whoosh(0.32, 1500, 600, 240)


@sound("SoundTerminalLogin", SOFT)
def login():
    degauss = decay(lowpass(saw(0.7, 100), 700))
    disk = scatter(0.45, 12, lambda: wood(1900, 0.02))
    return mix(relay(800), degauss, at(0.15, 0.35 * disk), at(0.55, 0.5 * tune("E5 B5", 0.1, lambda f: beep(f, 0.14))))


@sound("SoundTerminalTurnOff", SOFT)
def logout():
    return mix(relay(950), 0.6 * decay(sine(0.5, 90 + 2200 * np.exp(-14 * clock(0.5))), 0.8), 0.15 * sparks(0.3, 8))


@sound("SoundTerminalFanLoop", FAINT)
def terminal_fan():
    """Restarted by the game whenever it ends, so both ends are level but for a short fade."""
    disk = scatter(9.5, 26, lambda: wood(1700, 0.02))
    return mix(fan(10, 47, 120), 0.03 * sine(10, 940), 0.2 * disk)


@sound("SoundTerminalSelect", SOFT)
def terminal_select():
    return mix(wood(720, 0.04), 0.6 * tune("B4 E5", 0.045, beep))


@sound("SoundTerminalSelectionChange", QUIET)
def terminal_move():
    return mix(0.8 * wood(980, 0.03), 0.5 * beep(hz("E5"), 0.035))


@sound("SoundTerminalOfferAd", SOFT)
def advert():
    return tune("E5+E3 G#5 B5+B3 G#5 A5+A3 C#6 B5+E4 . E6+E3", 0.085, beep)


@sound("SoundTerminalPowerupBought")
def terminal_bought():
    return reverb(
        mix(
            tune("E4 B4 E5 G#5 B5", 0.045, beep),
            at(0.24, mix(chord("E5 E6", lambda f: beep(f, 0.3)), 0.4 * coins(0.2, 5))),
        )
    )


@sound("SoundTerminalYouGotMail", SOFT)
def mail():
    return reverb(tune("B5 G#5 . E6", 0.1, lambda f: mix(0.5 * beep(f), chime(f, 0.5))))
