"""Handling charms, and the voice of each charm when it triggers."""

from parts import *


@sound("SoundPowerupEquip", SOFT)
def equip():
    return reverb(mix(wood(290), 0.5 * thud(130, 0.1), at(0.04, 0.45 * tune("E5 B5", 0.06, lambda f: pluck(f, 0.4)))))


@sound("SoundPowerupPutInDrawer", SOFT)
def stow():
    return reverb(mix(bounce(lambda: wood(rand(230, 270)), 0.09, 3), at(0.1, 0.2 * scrape(0.2, 300, 1800))))


@sound("SoundPowerupThrowAway", SOFT)
def dissolve():
    embers = scatter(0.8, 30, lambda: snap(1200, 6000, 0.012), 1.5)
    return reverb(mix(whoosh(0.8, 1600, 600, 200), 0.5 * embers, 0.3 * tune("B4 F4 B3", 0.1, pluck)))


@sound("SoundPowerupTriggerEntrance", QUIET)
def entrance():
    return mix(whoosh(0.2, 500, 2000, q=4), at(0.12, 0.4 * bubble(440, 0.1)))


@sound("SoundPowerupTriggerExit", FAINT)
def leave():
    return whoosh(0.2, 1900, 450, q=5)


@sound("SoundPowerupUnlock")
def unlock():
    return reverb(
        mix(
            relay(900),
            0.5 * iron(600, 0.15),
            at(0.12, tune("A4 C#5 E5 A5 . G#5 A5+E6", 0.075, lambda f: chime(f, 0.9))),
        ),
        0.8,
        0.25,
    )


def charm(identifier):
    """Registers a trigger sound. These share one level and one room."""
    return lambda recipe: sound("SoundCharm" + identifier, -21)(lambda: reverb(recipe(), 0.3))


@charm("Mushrooms")
def sprouting():
    return series((0, 0.11, 0.2), lambda i: mix(bubble(220 * 1.35**i, 0.16), 0.3 * spring(160 * 1.35**i, 0.25)))


@charm("Rorschach")
def ink_blot():
    half = mix(glass(hz("F#5"), 0.3), 0.8 * glass(hz("C5"), 0.3))
    return mix(np.concatenate([half[::-1], half]), at(0.28, 0.6 * water(0.1, 300, 900)))


@charm("DurizoPot")
def clay_pot():
    return mix(
        glass(520, 0.15), wood(340), at(0.08, 0.5 * tune("G4 A4 D5 G5", 0.06, marimba)), at(0.1, 0.15 * paper(0.25))
    )


@charm("DurizoVoucher")
def clipped_voucher():
    return mix(
        series((0, 0.13), lambda _: mix(0.4 * scrape(0.07, 2500, 7000), at(0.06, iron(1300, 0.05)))),
        at(0.27, 0.5 * chime(hz("G5"), 0.4)),
    )


@charm("MoneyBriefCase")
def briefcase():
    return mix(
        relay(1400),
        at(0.08, relay(1250)),
        at(0.15, 0.3 * creak(0.15, 90, 150)),
        at(0.26, 0.6 * paper(0.25)),
        at(0.26, 0.5 * chord("C5 E5 G5", chime)),
    )


@charm("PoopJar")
def thick_jar():
    return mix(
        0.5 * glass(780, 0.2), at(0.06, water(0.35, 110, 300, 20)), at(0.15, 0.5 * creak(0.25, 60, 30, body=240))
    )


@charm("PissJar")
def thin_jar():
    return mix(0.6 * glass(1350, 0.35), at(0.05, water(0.45, 600, 1600, 50)))


@charm("CarBattery")
def jump_start():
    return mix(0.7 * sparks(0.2), at(0.1, 0.7 * motor(0.5, 45, 60, 150, 220)))


@charm("Stonks")
def ticker():
    return mix(0.4 * ratchet(0.4, (30, 30), (1900, 1900)), 0.6 * tune("C5 E5 D5 G5 F5 C6", 0.07, beep))


@charm("ToyTrain")
def whistle():
    def toot(length):
        return fade(
            chord("A5 C6 E6", lambda f: sine(length, f * curve(length, 0.96, 1, 1, 1)))
            + 0.5 * band(noise(length), 800, 3000),
            0.02,
            0.06,
        )

    return mix(toot(0.13), at(0.18, toot(0.32)), 0.4 * series(pulses(0.6, 9, 12), lambda _: snap(500, 4000, 0.12)))


@charm("Megaphone")
def shout():
    hey = fade(throat(0.33, curve(0.33, 190, 260, 200), "aei"), 0.02, 0.1)
    return mix(
        0.4 * relay(), at(0.04, band(drive(hey, 5), 600, 2800)), at(0.25, 0.12 * fade(sine(0.3, 2100), 0.15, 0.1))
    )


@charm("Button2X")
def double_click():
    return series((0, 0.14), lambda i: mix(wood(280), relay(1200), 0.5 * beep(440 * (i + 1), 0.11)))


@charm("DurizoPet")
def chirrup():
    return series((0, 0.13, 0.24), lambda i: fade(throat(0.1, curve(0.1, 600, 850 + 130 * i), "ui", 0.6), 0.015, 0.04))


@charm("CatTreats")
def shaken_treats():
    shakes = series((0, 0.14), lambda _: scatter(0.08, 10, lambda: wood(rand(1200, 2400), 0.025)))
    return mix(
        0.6 * shakes,
        at(0.27, fade(throat(0.25, curve(0.25, 380, 560), "uu", 0.6) * (1 + 0.8 * sine(0.25, 28)), 0.04, 0.1) / 2),
    )


@charm("Pentacle")
def five_points():
    return mix(0.5 * tune("D5 Ab5 Eb5 A5 E5", 0.065, lambda f: glass(f, 0.5)), 0.7 * choir("D3 Ab3", 0.7, "uo"))


@charm("GrandmasPurse")
def purse():
    return mix(
        iron(1500, 0.05), at(0.08, 0.6 * coins(0.2, 6)), at(0.15, 0.4 * tune("E6 C6", 0.13, lambda f: chime(f, 0.4)))
    )


@charm("RedCrystal")
def crystal():
    return shape(chord("B5 F#6 C#7", lambda f: glass(f, 1) * (1 + 0.5 * sine(1, 13))), 1, 2, 1)


@charm("InvertedHamsa")
def finger_cymbals():
    return mix(0.35 * coin(2700, 0.8), tune("A4 G4 F#4 Eb4 D4", 0.07, pluck))


@charm("TarotDeck")
def riffle():
    cards = series(pulses(0.28, 35, 80), lambda _: snap(900, 5000, 0.018))
    return mix(0.6 * cards, at(0.32, mix(snap(400, 3000, 0.05), 0.7 * chord("E4 G4 B4 D#5", pluck))))


@charm("FakeCoin")
def dull_coin():
    return mix(0.6 * coin(1500, 0.08), series(0.12 + pulses(0.45, 10, 22, 55), lambda i: wood(1150, 0.04) * 0.9**i))


@charm("HorseShoe")
def ringer():
    return mix(
        wood(520, 0.07),
        at(0.1, wood(410, 0.07)),
        at(0.22, bounce(lambda: glass(1180, 0.5), 0.08, 3)),
        at(0.22, 0.5 * iron(590, 0.3)),
    )


@charm("LuckyCat")
def meow():
    return mix(
        fade(throat(0.5, curve(0.5, 480, 720, 680, 450), "ieau", 0.62), 0.05, 0.2),
        0.2 * bounce(lambda: coin(3100), 0.07, 3),
    )


@charm("HornChilyRed")
def flare():
    return mix(
        whoosh(0.45, 250, 1300, 600, q=1),
        0.5 * thud(90),
        at(0.15, 0.3 * steam(0.45)),
        at(0.1, 0.3 * tune("E4 F4 E5", 0.06, pluck)),
    )


@charm("HornChilyGreen")
def crunch():
    return mix(
        scatter(0.09, 12, lambda: snap(700, 4500, 0.03)),
        at(0.12, 0.3 * steam(0.35)),
        at(0.12, 0.6 * tune("A4 Bb4 A5", 0.06, pluck)),
    )


@charm("HolyBible")
def amen():
    return mix(0.25 * paper(0.15), at(0.05, choir("G3 D4 B4", 0.45)), at(0.33, choir("D3 F#4 A4", 0.65, "ae")))


@charm("Boardgame_M_Capitalist")
def tycoon():
    token = series((0, 0.1, 0.2), lambda i: wood(600 + 90 * i, 0.05))
    return mix(token, at(0.28, 0.6 * tune("F3 Bb3+D4", 0.11, lambda f: brass(f, 0.22))), at(0.39, 0.4 * coins(0.2, 6)))


# The charms of a symbol share its material and note: an instant one pops, a golden one rings.
SYMBOLS = {
    "Lemon": ("D5", lambda: mix(0.6 * whoosh(0.14, 1200, 3500, q=6), at(0.08, bubble(900)))),
    "Cherry": ("E5", lambda: mix(bubble(480), at(0.08, bubble(620)))),
    "Durizo": ("F#5", lambda: mix(0.5 * paper(0.15), 0.5 * tune("D4 F#4 A4 B4", 0.03, pluck))),
    "Bell": ("G5", lambda: bell(hz("G5"), 0.7)),
    "Diamond": ("A5", lambda: 0.5 * tune("A6 E7 C#7", 0.035, lambda f: glass(f, 0.35))),
    "Coins": ("B5", lambda: coins(0.16, 7)),
    "Seven": ("D6", lambda: chord("D4 A4 C5", lambda f: brass(f, 0.22))),
}


def symbol_charms(symbol, note, material):
    pitch = hz(note)

    @charm("SymbolInstant_" + symbol)
    def instant():
        return mix(material(), at(0.15, 0.7 * marimba(pitch / 2)), at(0.22, 0.7 * marimba(pitch * 0.75)))

    @charm("GoldenSymbol_" + symbol)
    def golden():
        gilding = series((0.1, 0.15, 0.2, 0.25), lambda i: chime(pitch * (1, 1.25, 1.5, 2)[i], 0.6))
        return mix(0.4 * iron(pitch / 2, 0.3), 0.8 * material(), 0.4 * gilding)


for _symbol, _voice in SYMBOLS.items():
    symbol_charms(_symbol, *_voice)
