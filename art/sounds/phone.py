"""The wall phone, its callers and the toy phone."""

from parts import *


def down_the_line(x):
    return band(drive(x, 1.8), 260, 3200)


def murmur(pitches, pace, size=1, breath=0.15):
    """Wordless speech: one syllable for each pitch, and a pause for each zero."""
    syllables, time = [], 0
    for pitch in pitches:
        length = pace * rand(0.7, 1.4)
        if pitch:
            vowels = ["aeoua"[int(rand(0, 5))] for _ in range(2)]
            voiced = throat(
                length, curve(length, pitch * 0.96, pitch * 1.03, pitch * 0.93), ["u"] + vowels, size, breath
            )
            syllables.append(at(time, fade(voiced, 0.025, length / 2.5) * rand(0.7, 1)))
        time += length * 0.93
    return mix(*syllables)


def clerk(*pitches):
    return down_the_line(murmur(pitches, 0.13))


def fiend(*pitches):
    voice = murmur(pitches, 0.2, size=1.3, breath=0.6)
    return reverb(down_the_line(voice * (1 + 0.7 * sine(duration(voice), 31))), 0.6, 0.4)


def angel(notes):
    voice = murmur([0 if note == "." else hz(note) for note in notes.split()], 0.19, size=0.87, breath=0.25)
    return reverb(band(voice, 260, 3600), 1.1, 0.6)


sound("SoundVoiceNormal", SOFT)(lambda: clerk(135, 155, 128, 120, 0, 140, 132, 122, 130, 165))
sound("SoundVoiceNormal_Reply", SOFT)(lambda: clerk(160, 130, 0, 138, 122, 104))
sound("SoundVoiceEvil", SOFT)(lambda: fiend(68, 76, 62, 0, 70, 64, 54))
sound("SoundVoiceEvil_Reply", SOFT)(lambda: fiend(92, 82, 72, 63, 52))
sound("SoundVoiceGood", SOFT)(lambda: angel("D4 F#4 A4 . G4 F#4 A4"))
sound("SoundVoiceGood_Reply", SOFT)(lambda: angel("B4 A4 F#4 D4"))


def gong(i, length=0.7):
    return struck((1040, 1270)[i % 2], length, ((1, 1, 1), (2.41, 0.6, 0.6), (4.13, 0.25, 0.3), (5.9, 0.1, 0.2)))


@sound("SoundPhoneRing")
def ring():
    strokes = np.concatenate([start + pulses(0.65, 25, 25) for start in (0, 0.95)])
    return reverb(series(strokes, lambda i: mix(gong(i) * rand(0.7, 1), 0.3 * wood(420, 0.03))), 0.5, 0.2)


@sound("SoundPhoneMemo", QUIET)
def call_waiting():
    return reverb(series((0, 0.05, 0.1), lambda i: mix(gong(i, 0.4), 0.7 * wood(380, 0.04))))


@sound("SoundPhonePickup", SOFT)
def pick_up():
    return reverb(
        mix(wood(470, 0.06), at(0.06, relay(1250)), at(0.07, 0.15 * gong(1)), at(0.1, 0.15 * scrape(0.2, 500, 2500)))
    )


@sound("SoundPhonePutDown", SOFT)
def put_down():
    return reverb(mix(0.6 * wood(390, 0.06), at(0.05, mix(wood(270), 0.7 * thud(120, 0.1), 0.3 * gong(0, 0.9)))))


@sound("SoundPhoneNoLine", QUIET)
def no_line():
    tones = series(np.arange(6) * 0.5, lambda _: fade(sine(0.28, 425), 0.008, 0.015))
    return down_the_line(mix(tones, 0.04 * scrape(2.9, 400, 3000)))


def dial_key(low, high, length=0.08):
    return fade(sine(length, low) + sine(length, high), 0.003, length / 2) / 2


@sound("SoundPhoneSelectionChange", QUIET)
def call_move():
    return dial_key(697, 1209, 0.055)


@sound("SoundPhoneBack", SOFT)
def call_back():
    return mix(dial_key(770, 1336), at(0.08, dial_key(350, 440, 0.14)), 0.3 * relay(900))


@sound("SoundPhoneReroll", SOFT)
def redial():
    return reverb(
        mix(
            0.4 * scrape(0.14, 900, 3500),
            at(0.14, ratchet(0.36, (22, 22), (1500, 1300))),
            at(0.14, 0.15 * motor(0.36, 210, 210)),
            at(0.52, 0.4 * gong(1, 0.3)),
        )
    )


@sound("SoundPhoneSelectAbility")
def deal():
    """A rubber stamp, and the desk bell."""
    return reverb(mix(thud(110, 0.15), 0.7 * wood(240), at(0.09, 0.6 * tune("G5 C6", 0.09, glass))))


@sound("SoundPhoneSelectAbilityEvil")
def evil_deal():
    growl = fade(drive(chord("C2 F#2 C3", lambda f: saw(1.1, f, 1800)), 2), 0.02, 0.9)
    return reverb(mix(thud(58, 0.4), 0.7 * growl, 0.25 * steam(0.8), 0.5 * bell(hz("F#3"))), 0.9, 0.3)


@sound("SoundPhoneSelectAbilityGood")
def holy_deal():
    return reverb(
        mix(0.6 * tune("C4 G4 C5 E5 G5 C6", 0.055, lambda f: pluck(f, 1)), at(0.15, 0.7 * choir("E4 G4 C5", 1.1))),
        1,
        0.35,
    )


@sound("SoundPhoneHolyTransformation", LOUD)
def transformation():
    voices = mix(0.8 * choir("F3 C4 A4", 1.4), at(0.7, choir("C3 G3 E4 C5 G5", 2.2, "aa")))
    return reverb(
        mix(0.6 * bell(hz("C5"), 2), voices, 0.12 * scatter(2, 16, lambda: glass(rand(2000, 4000)))), 1.5, 0.45
    )


@sound("SoundToyPhonePickup", SOFT)
def toy_pick_up():
    return mix(wood(880, 0.05), at(0.06, 0.6 * tune("C6 E6 G6", 0.075, lambda f: chime(f, 0.3))))


@sound("SoundToyPhoneHangUp", SOFT)
def toy_hang_up():
    return mix(0.6 * tune("G6 C6", 0.08, lambda f: chime(f, 0.25)), at(0.16, bounce(lambda: wood(690, 0.05), 0.05, 3)))


@sound("SoundToyPhoneSelect", SOFT)
def toy_squeak():
    return mix(wood(1050, 0.03), 0.6 * fade(saw(0.13, curve(0.13, 900, 1400, 1250), 5000), 0.015, 0.06))


@sound("SoundToyPhoneHover", QUIET)
def toy_hover():
    return mix(bubble(820, 0.06), 0.4 * wood(1300, 0.02))
