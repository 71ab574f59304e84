"""The slot machine. Its music is in D major, so that overlapping wins agree."""

from parts import *

LONGEST_SPIN = 5.2  # The game stops the reel sounds itself when the last reel lands.


@sound("SoundSlotLever")
def lever():
    pull = 0.5 * ratchet(0.17, (30, 55), (900, 1400))
    stop = mix(0.8 * thud(85), 0.8 * iron(260, 0.3))
    return reverb(mix(pull, at(0.18, stop), at(0.22, 0.35 * spring(150)), at(0.46, 0.25 * wood(330))))


@sound("SoundSlotMachineRollingTick", QUIET)
def reels():
    pawls = ratchet(LONGEST_SPIN, (27, 22, 17, 14, 12, 11), (950, 750))
    return lowpass(mix(pawls, 0.12 * motor(LONGEST_SPIN, 75, 62, 55)), 4500)


@sound("SoundSlotMachineFanfare", SOFT)
def spin_tune():
    climb = "D4 A4 F#4 A4 D5 A4 F#4 A4 E4 B4 G4 B4 E5 B4 G4 B4 F#4 D5 A4 D5 F#5 D5 A4 D5 "
    climb += "G4 D5 B4 D5 G5 D5 B4 D5 A4 E5 C#5 E5 A5 E5 C#5 E5 A4 E5 C#5 E5 G5 E5 C#5 E5"
    bass = tune("D3 A2 E3 B2 F#3 D3 G3 D3 A3 E3 A3 A2", 0.42, pluck)
    return cut(reverb(mix(tune(climb, 0.105, marimba), 0.7 * bass)), LONGEST_SPIN)


@sound("SoundSlotMachineTaTlak")
def reel_stop():
    return reverb(mix(0.45 * relay(1200), at(0.035, mix(0.8 * thud(115, 0.14), wood(430, 0.09)))), 0.15, 0.1)


@sound("SoundSlotMachineSymbolShowUp_6")
def six_lands():
    return reverb(mix(bell(hz("Ab3"), 0.9), 0.6 * decay(saw(0.8, hz("D2"), 1500)), thud(60)), 0.7, 0.3)


@sound("SoundSlotMachineScored")
def scored():
    notes = mix(0.6 * chime(hz("A4"), 0.25), at(0.055, chime(hz("D5"), 0.65)), at(0.055, 0.3 * chime(hz("A5"), 0.5)))
    return reverb(mix(notes, 0.35 * thud(147, 0.12), 0.2 * relay(), at(0.06, 0.12 * coin(hz("D7")))))


@sound("SoundSlotMachineScoredWithJackpot")
def scored_in_jackpot():
    stab = chord("D4 A4 F#5", lambda f: brass(f, 0.2))
    return reverb(mix(0.7 * stab, 0.6 * tune("D5 F#5 A5", 0.035, chime), 0.5 * thud(98, 0.15), 0.15 * coins(0.15, 3)))


@sound("SoundSlotMachineAgainScore", SOFT)
def scored_again():
    return reverb(mix(0.4 * ratchet(0.07, (50, 50), (1200, 1800)), at(0.04, tune("A5 D5 A5", 0.045, marimba))))


@sound("SoundSlotMachineModifierScore", SOFT)
def modifier_scored():
    return reverb(mix(0.6 * bubble(500), tune("F#5 B5", 0.05, lambda f: glass(f, 0.45))))


@sound("SoundSlotMachineJackpot", LOUD)
def jackpot():
    call = tune("D4+A4 D4+A4 F#4+D5 A4+F#5", 0.09, lambda f: brass(f, 0.12))
    held = chord("D3 A3 F#4 D5 A5", lambda f: brass(f, 1.1))
    gong = series(pulses(1.1, 15, 13), lambda i: chime(hz("D6"), 0.4) * 0.92**i)
    payout = mix(1.6 * held, 0.3 * gong, thud(73, 0.4), 0.45 * coins(1.5, 45))
    return reverb(mix(0.5 * call, 0.8 * thud(73), at(0.36, payout)), 0.8, 0.25)


@sound("SoundSlotMachineScored666", LOUD)
def scored_666():
    tolls = series((0, 0.3, 0.6), lambda i: mix(bell(hz("D3") * 0.944**i, 2), thud(50, 0.5)))
    return reverb(mix(tolls, at(0.3, 0.9 * drive(choir("D2 Ab2 Eb3", 2.2, "aou"), 3))), 1.2, 0.3)


@sound("SoundSlotMachineScored999", LOUD)
def scored_999():
    return reverb(mix(0.5 * tune("A5 D6 F#6", 0.22, lambda f: glass(f, 1.8)), choir("D4 A4 D5 F#5", 2.3)), 1.4, 0.4)


@sound("SoundSpecialPattern_Light")
def pattern_light():
    return reverb(mix(0.4 * tune("D5 E5 F#5 A5 B5 D6", 0.05, pluck), choir("A4 E5 A5", 1.1, "ae")), 0.9, 0.35)


@sound("SoundSpecialPattern_Dark")
def pattern_dark():
    return reverb(mix(0.5 * tune("D4 Bb3 Ab3 F3 D3", 0.06, pluck), choir("D2 A2 F3", 1.2, "ou")), 0.9, 0.35)


@sound("SoundSpecialPattern_Mistery")
def pattern_mystery():
    waver = fade(sine(1.2, curve(1.2, 440, 660, 620, 830) * (1 + 0.025 * sine(1.2, 6))), 0.2, 0.6)
    return reverb(mix(0.5 * waver, 0.5 * tune("D5 Ab5 E5 Bb5", 0.14, glass)), 1, 0.5)


@sound("SoundSlotMachineLongStreakEndAnticipation")
def drum_roll():
    roll = series(pulses(2.2, 16, 28), lambda _: mix(snap(900, 6000, 0.1), 0.7 * wood(190, 0.08)) * rand(0.7, 1))
    rise = strings(2.3, curve(2.3, 220, 262, 440))
    return cut(shape(mix(roll, 0.6 * rise), 0.2, 0.45, 1), 2.3)


@sound("SoundSlotMachineApplause")
def applause():
    def clap():
        palm = rand(600, 1700)
        return snap(palm, palm * 2.4, 0.045)

    return reverb(fade(scatter(2.6, 330, clap, 1.2), 0.12, 1.4), 0.7, 0.5)


@sound("SoundSlotMachineSpinWin")
def spin_win():
    return reverb(mix(tune("D5 F#5 A5 D6+D5", 0.07, chime), 0.5 * pluck(hz("D3")), at(0.2, 0.4 * coins(0.3, 7))))


@sound("SoundSlotMachineStartupJingle")
def start_up():
    melody = mix(tune("D4 F#4 A4 B4 . A4", 0.11, organ), at(0.66, chord("D4 F#4 D5", lambda f: organ(f, 0.55))))
    return reverb(mix(relay(900), 0.25 * motor(0.6, 30, 70, 90), at(0.12, melody), at(0.78, 0.4 * chime(hz("D6")))))


@sound("SoundSlotMachineTurnOff", SOFT)
def turn_off():
    return reverb(mix(relay(750), 0.7 * thud(70), shape(motor(0.9, 130, 60, 30, 18), 0.7, 0.4, 0)))


@sound("SoundSlotMachineSteamOff", SOFT)
def steam_off():
    return reverb(mix(0.6 * iron(340, 0.2), steam(1.4), 0.3 * whoosh(0.6, 1800, 900, q=12)))


@sound("SoundSlotMachineSymbolReplacement", SOFT)
def symbol_replaced():
    return cut(
        mix(0.7 * ratchet(0.38, (25, 70), (700, 1900)), 0.5 * whoosh(0.4, 400, 2200), at(0.4, bubble(620))), 0.5, 0.02
    )


@sound("SoundSlotMachineScreenTick", SOFT)
def screen_tap():
    return mix(glass(1250, 0.16), 0.7 * wood(380, 0.05))


@sound("SoundSlotNoMoreCoins", SOFT)
def no_more_spins():
    return reverb(mix(tune("A4 F#4 F4", 0.14, organ), at(0.42, chord("E4 A3", lambda f: organ(f, 0.5)))))


@sound("SoundBeepFlicker", QUIET)
def flicker():
    return mix(beep(hz("A5"), 0.11), 0.3 * relay(2000))


@sound("SoundAutoToggleOn", SOFT)
def auto_on():
    return mix(relay(1100), at(0.05, relay(1700)), at(0.05, 0.3 * motor(0.22, 70, 190)))


@sound("SoundAutoToggleOff", SOFT)
def auto_off():
    return mix(relay(1500), at(0.06, relay(800)), 0.3 * motor(0.22, 150, 50))


@sound("SoundRedButtonPress", SOFT)
def button_idle():
    return reverb(mix(wood(240, 0.09), 0.5 * relay(1000), at(0.13, 0.4 * wood(360, 0.06))), 0.2)


@sound("SoundRedButtonPressWithActivations")
def button_fires():
    surge = fade(lowpass(saw(0.45, curve(0.45, 110, 392, 440)), 2200), 0.03, 0.3)
    return reverb(mix(thud(65, 0.35), wood(260), 0.4 * sparks(0.35), 0.5 * surge, at(0.16, 0.4 * chime(hz("A5")))))


@sound("SoundSpark", SOFT)
def spark():
    return reverb(sparks(0.35, 26), 0.2)


@sound("SoundSlotMenuShowUp", SOFT)
def menu_shown():
    return mix(0.4 * relay(), tune("D4 A4 D5", 0.05, organ))


@sound("SoundSlotMenuHover", QUIET)
def menu_hover():
    return mix(organ(hz("A4"), 0.06), 0.3 * relay(1800))


@sound("SoundSlotMenuSelect", SOFT)
def menu_select():
    return mix(0.7 * relay(1100), tune("A4 D5+F#5", 0.07, organ))


@sound("SoundSlotMenuBack", SOFT)
def menu_back():
    return mix(0.5 * relay(800), tune("A4 D4", 0.07, lambda f: organ(f, 0.12)))


@sound("SoundMachineHover", FAINT)
def machine_hover():
    return iron(820, 0.07)
