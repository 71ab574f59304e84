"""The room: its air, floor and fixtures."""

from parts import *


@sound("SoundtrackLoopAmbience1", QUIET, loop=True)
def ambience():
    """Air in the pipes, the lamp's hum, drips, and far-off iron settling."""
    length, overlap = 48, 4
    total = length + overlap
    draught = noise(total)
    pipes = sum(
        unit(resonate(resonate(draught, hz(note), 60), hz(note), 60)) * (1 + 0.8 * wander(total, 0.15))
        for note in ("D2", "A2", "D3", "F3")
    )
    air = unit(band(noise(total), 150, 900)) * (1 + 0.5 * wander(total, 0.2))
    bed = 0.4 * rumble(total, 130) + 0.25 * pipes + 0.12 * air + 0.03 * lowpass(saw(total, 100, 900), 400)
    drips = series((5, 11.3, 12.1, 21, 29.5, 36.2, 43), lambda _: bubble(rand(800, 1400), 0.06))
    knocks = series((8, 25, 25.7, 39), lambda _: lowpass(iron(rand(90, 140), 2), 700))
    distant = reverb(mix(0.25 * drips, 0.22 * knocks, at(16, 0.07 * creak(2.2, 22, 38, 27, body=330))), 2.5, 1)
    return looped(mix(bed, distant), length, overlap)


@sound("SoundFan", FAINT)
def tired_fan():
    """Restarted by the game whenever it ends, so both ends are level but for a short fade."""
    bearing = series(pulses(19.5, 2.3, 2.1, 2.4, 2.3), lambda _: wood(rand(560, 600), 0.05) * rand(0.3, 1))
    return mix(fan(20, 9.2, 50), 0.14 * bearing)


def step(heel, toe_delay):
    grit = 0.12 * scrape(0.12, 1200, 5000, 200)
    return reverb(
        mix(thud(heel, 0.11), 0.5 * wood(heel * 3.3, 0.05), at(toe_delay, 0.4 * snap(300, 2400, 0.06)), grit), 0.3, 0.25
    )


sound("SoundStep1", QUIET)(lambda: step(92, 0.05))
sound("SoundStep2", QUIET)(lambda: step(104, 0.07))
sound("SoundStep3", QUIET)(lambda: step(83, 0.09))


@sound("SoundDoorLocked")
def door_locked():
    return reverb(
        series((0, 0.11, 0.27, 0.36), lambda i: mix(iron((380, 450)[i % 2], 0.12), 0.7 * thud(95, 0.1))), 0.5, 0.2
    )


@sound("SoundDoorOpen")
def door_opens():
    bolt = mix(relay(600), at(0.16, mix(iron(150, 0.6), thud(65))))
    return reverb(
        mix(bolt, at(0.4, 0.6 * creak(1.7, 40, 110, 170, 120, 60)), at(0.8, 0.4 * whoosh(2, 250, 700))), 1, 0.3
    )


@sound("SoundDrawerOpen", SOFT)
def drawer_opens():
    return reverb(
        mix(
            0.4 * wood(330),
            0.5 * scrape(0.32, 200, 1500),
            0.25 * creak(0.3, 45, 90, body=380),
            at(0.3, 0.7 * wood(220)),
        )
    )


@sound("SoundDrawerClose", SOFT)
def drawer_closes():
    return reverb(
        mix(
            0.4 * scrape(0.2, 180, 1200),
            at(0.18, mix(wood(170, 0.15), thud(90, 0.15))),
            at(0.23, 0.15 * iron(900, 0.1)),
        )
    )


@sound("SoundDrawerOpenMetal", SOFT)
def metal_drawer_opens():
    return reverb(
        mix(
            0.7 * relay(1000),
            0.3 * ratchet(0.26, (50, 90), (1200, 1600)),
            0.3 * scrape(0.3, 800, 4000),
            at(0.27, 0.7 * iron(350, 0.3)),
        )
    )


@sound("SoundDrawerCloseMetal", SOFT)
def metal_drawer_closes():
    return reverb(
        mix(
            0.3 * scrape(0.18, 700, 3500), at(0.16, mix(iron(230, 0.4), 0.7 * thud(100, 0.12))), at(0.21, 0.4 * relay())
        )
    )


@sound("SoundDrawerKeyEnter", SOFT)
def key_enters():
    return mix(0.3 * scrape(0.14, 2500, 7000), 0.6 * ratchet(0.12, (40, 40), (2400, 1900)), at(0.13, iron(950, 0.1)))


@sound("SoundDrawerKeyTurn", SOFT)
def key_turns():
    return reverb(mix(0.3 * creak(0.16, 90, 160, body=1500), at(0.14, mix(relay(850), 0.6 * iron(520, 0.2)))))


@sound("SoundDrawerFlies", FAINT)
def flies():
    def fly(pitch):
        return band(saw(6, pitch * (1 + 0.13 * wander(6, 4))), 300, 3500) * (1 + wander(6, 1.5)) ** 2

    return fade(fly(175) + fly(212) + fly(247), 0.4, 0.5)


@sound("SoundMagazineOpen", SOFT)
def magazine_opens():
    return mix(paper(0.35), 0.5 * whoosh(0.3, 700, 2200), at(0.3, 0.7 * snap(600, 4000, 0.05)))


@sound("SoundMagazineClose", SOFT)
def magazine_closes():
    return mix(0.6 * paper(0.18), at(0.17, mix(snap(250, 2500, 0.08), 0.5 * thud(150, 0.08))))


@sound("SoundTrashHorror")
def bin_swallows():
    moan = fade(throat(1, curve(1, 85, 105, 80, 55), "uoau", size=1.25, breath=0.5), 0.15, 0.5)
    return reverb(
        mix(0.6 * bounce(lambda: iron(210, 0.25), 0.1, 3), at(0.15, 0.8 * moan), at(1.05, 0.6 * bubble(140, 0.2))),
        0.5,
        0.3,
    )


@sound("SoundWcPiss", QUIET)
def trickle():
    return reverb(fade(water(3, 700, 2200, 35), 0.2, 0.8))


@sound("SoundWcPiss2", SOFT)
def unzip_and_stream():
    return reverb(
        mix(0.5 * zipper(0.25, 190, 90), at(0.5, shape(water(4.3, 450, 1900, 110), 0.6, 1, 1, 0.9, 0.8, 0.3, 0.5, 0)))
    )


@sound("SoundWcPoop", SOFT)
def strain_and_splash():
    strain = series(
        (0.6, 2.3), lambda i: fade(throat(0.8, curve(0.8, 110, 135 + 20 * i, 120), "uu", breath=0.5), 0.2, 0.2)
    )
    plops = series((1.7, 3.5, 4.1), lambda i: mix(bubble(170 + 70 * i, 0.18), at(0.04, 0.3 * water(0.25, 500, 1500))))
    return reverb(mix(0.6 * wood(230), 0.3 * strain, at(1.3, 0.5 * creak(0.35, 55, 38, 24, body=220)), plops))


def zipper(length, *rates):
    return unit(series(pulses(length, *rates), lambda _: snap(1400, 5500, 0.008) * rand(0.6, 1)))


@sound("SoundWcZipUp", SOFT)
def zip_up():
    return mix(zipper(0.26, 80, 280), at(0.27, 0.5 * relay(2100)))


@sound("SoundWcZipUpFromPoop", SOFT)
def dress():
    return mix(
        0.4 * scrape(0.35, 300, 2500, 15),
        at(0.3, zipper(0.2, 110, 240)),
        at(0.55, 0.5 * bounce(lambda: iron(1100, 0.12), 0.07, 3)),
    )
