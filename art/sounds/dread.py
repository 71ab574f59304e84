"""Scares, the countdown, the fall and the way out."""

from parts import *


@sound("SoundHeartBeat1")
def heart_lub():
    return lowpass(drive(thud(56, 0.3), 2), 320)


@sound("SoundHeartBeat2", SOFT)
def heart_dub():
    return lowpass(drive(thud(70, 0.2), 1.6), 380)


@sound("SoundScaryPit1", SOFT)
def pit_moan():
    return reverb(fade(throat(2.4, curve(2.4, 70, 92, 84, 56), "uoou", 1.4, 0.7), 0.8, 1), 2, 0.9)


@sound("SoundScaryPit2", SOFT)
def pit_chains():
    links = scatter(2, 45, lambda: iron(rand(500, 1100), 0.15))
    return reverb(lowpass(shape(mix(links, scrape(2.1, 150, 700)), 0, 1, 0.2, 0.9, 0), 2500), 1.8, 0.9)


@sound("SoundScaryPit3", SOFT)
def pit_breath():
    knocks = series((0, 0.45, 0.9), lambda _: wood(rand(105, 125), 0.25))
    return reverb(
        mix(knocks, at(1.2, 0.5 * whoosh(0.9, 500, 1100, q=5)), at(2.1, 0.6 * whoosh(1.3, 800, 300, q=5))), 1.6, 0.8
    )


@sound("SoundScaryCeiling", SOFT)
def ceiling():
    scuttle = series(pulses(1, 7, 19, 9), lambda _: iron(rand(380, 520), 0.07) * rand(0.4, 1))
    return reverb(mix(0.7 * creak(1.5, 25, 60, 34, body=430), at(1.1, scuttle)), 1.6, 0.7)


@sound("SoundSkeletonImpact", LOUD)
def skeleton():
    bones = scatter(0.7, 24, lambda: wood(rand(550, 1500), 0.06), 2)
    return reverb(mix(1.3 * thud(52, 0.7), 0.6 * bones, 0.6 * choir("D2 Eb3 A3", 1.8, "ao")), 1.2, 0.35)


@sound("SoundTensionViolinLong")
def violins_rise():
    cluster = sum(strings(6, hz(note) * curve(6, 1, 1.02, 1.07, 1.19)) for note in ("D4", "A4", "Eb5", "E5"))
    return reverb(fade(shape(cluster * (1 + 0.3 * sine(6, curve(6, 7, 14))), 0.3, 0.6, 1, 1), 0.15, 0.5), 1, 0.3)


@sound("SoundTensionViolinDown")
def violins_sink():
    cluster = sum(strings(3, hz(note) * curve(3, 1, 0.93, 0.72, 0.5)) for note in ("G5", "Ab5", "C#5"))
    return reverb(fade(cluster, 0.04, 1.8), 0.8, 0.3)


@sound("SoundDeathApproachingAmbience")
def death_approaches():
    """Long enough for the warning, the countdown and the fall; the game stops it."""
    length = 40
    drone = sum(
        lowpass(saw(length, hz(note) * curve(length, 1, 1.06, 1.12), 1200), 450) for note in ("D2", "Eb2", "Ab2")
    )
    wail = unit(resonate(noise(length), 750 + 250 * wander(length, 0.4), 25))
    presses = series(pulses(length - 2, 0.9, 1.6, 1.9), lambda _: mix(thud(48, 0.5), 0.3 * lowpass(iron(95, 0.7), 900)))
    x = mix(0.7 * unit(drone), 0.6 * rumble(length), 0.3 * wail, 0.6 * presses)
    return fade(shape(x, 0.5, 0.9, 1, 1, 1), 0.6, 3)


@sound("SoundDeathCountdownAlarm")
def klaxon():
    horn = drive(saw(0.6, curve(0.6, 190, 233, 235, 233, 215)) + 0.6 * saw(0.6, 330), 2)
    return reverb(mix(fade(band(horn, 200, 2200), 0.02, 0.2), 0.6 * relay(600)), 0.8, 0.3)


@sound("SoundDeathCountdownReset")
def reprieve():
    return reverb(
        mix(
            relay(700),
            0.25 * steam(0.7),
            0.6 * tune("A3 D4 F#4 A4", 0.07, lambda f: chime(f, 1.2)),
            0.5 * organ(hz("D3"), 1.1),
        ),
        0.8,
        0.3,
    )


@sound("SoundDeathBell", LOUD)
def knell():
    return reverb(mix(bell(hz("D3"), 5), 0.3 * iron(220, 0.3)), 1.8, 0.35)


@sound("SoundTrapdoorShake")
def trapdoor_shakes():
    rattle = series(pulses(0.45, 17, 12), lambda _: mix(iron(rand(150, 210), 0.2), 0.7 * thud(70, 0.12)) * rand(0.5, 1))
    return reverb(rattle, 0.6, 0.3)


@sound("SoundTrapdoorOpen", LOUD)
def trapdoor_opens():
    leaves = series((0.27, 0.35), lambda i: mix(iron(98 + 23 * i, 1.2), thud(55, 0.5)))
    return reverb(mix(iron(290, 0.2), 0.5 * creak(0.3, 80, 220), leaves), 1.4, 0.45)


@sound("SoundTrapdoorFallingWind")
def fall():
    wind = unit(resonate(noise(3.5), curve(3.5, 250, 700, 1300, 1500), 2.5)) * (1 + 0.4 * wander(3.5, 16))
    return fade(shape(lowpass(wind, 4000) + 0.7 * rumble(3.5), 0.3, 0.8, 1, 1), 0.15, 0.7)


@sound("SoundTrapdoorDeathHit", LOUD)
def landing():
    crunch = scatter(0.12, 10, lambda: snap(500, 3500, 0.04))
    return reverb(
        mix(1.1 * thud(44, 0.8), 0.6 * crunch, snap(100, 900, 0.3), at(0.08, 0.2 * coins(0.9, 16))), 1.5, 0.35
    )


@sound("SoundSweep1SlowStart", LOUD)
def daylight():
    """Swells with the four seconds of the ending's glow."""
    wind = unit(resonate(noise(4), curve(4, 200, 350, 900, 3500), 3))
    voices = chord("D3 A3 D4 F#4 A4", lambda f: strings(4, f))
    swell = fade((0.6 * wind + voices) * curve(4, 0.15, 1) ** 2, 0.3, 0.08)
    return reverb(mix(swell, at(3.95, 0.7 * chord("D5 A5 F#6", lambda f: glass(f, 2.5)))), 2, 0.45)
