"""Coins, tickets, the ATM, the store and the reward box."""

from parts import *


@sound("SoundCoinDeposit", SOFT)
def deposit():
    chute = mix(0.2 * scrape(0.14, 2000, 6000), at(0.12, bounce(lambda: coin(2050, 0.18), 0.05, 3)))
    return reverb(mix(0.7 * coin(2450, 0.12), 0.8 * chute, at(0.12, 0.7 * wood(310)), at(0.22, 0.4 * relay(900))), 0.2)


@sound("SoundCoinFall", SOFT)
def coin_falls():
    return reverb(mix(bounce(lambda: coin(2250, 0.32), 0.08, 5), 0.45 * iron(560, 0.18)), 0.2)


@sound("SoundCoinsMultipleFall")
def coins_fall():
    tray = scatter(0.6, 9, lambda: iron(480, 0.2), 1.5)
    return reverb(mix(coins(0.75, 34), 0.25 * tray, at(0.75, 0.3 * bounce(lambda: coin(2600), 0.07, 6))))


@sound("SoundInterestRetrieved")
def scoop():
    return reverb(
        mix(0.3 * scrape(0.22, 900, 4500), coins(0.25, 12), at(0.24, mix(0.5 * thud(140, 0.1), 0.6 * coin(1760))))
    )


@sound("SoundATMFanfare")
def debt_paid():
    melody = tune("G4 C5 E5 G5 . E5 G5 .", 0.11, lambda f: beep(f, 0.1))
    bass = tune("C3 G3 E3 G3", 0.22, lambda f: beep(f, 0.16))
    ending = mix(1.4 * chord("C4 E5 G5 C6", lambda f: beep(f, 0.7)), 0.6 * chime(hz("C6"), 1))
    return reverb(mix(melody, 0.7 * bass, at(0.88, ending)), 0.6, 0.2)


@sound("SoundStoreBuy")
def till():
    ring = mix(glass(hz("E6"), 0.8), 0.4 * glass(hz("B6"), 0.6), 0.4 * coins(0.15, 5), 0.6 * thud(120, 0.12))
    return reverb(mix(0.7 * ratchet(0.09, (35, 35), (700, 1100)), at(0.11, ring)))


@sound("SoundTicketMachineRunning", SOFT)
def ticket_feed():
    """The game plays this at twice the pitch."""
    feed = mix(0.4 * motor(1, 110, 150, 150, 150, 120), ratchet(0.95, (16, 16), (1300, 1300)), 0.25 * paper(0.95))
    return slow(feed, 2)


@sound("SoundTicketsRetrieve", SOFT)
def ticket_tear():
    perforations = series(pulses(0.16, 90, 220), lambda _: snap(1000, 5500, 0.012) * rand(0.5, 1))
    return reverb(mix(perforations, at(0.12, 0.4 * paper(0.18)), at(0.16, 0.4 * wood(520, 0.05))), 0.2)


@sound("SoundRewardBoxAlarm")
def box_alarm():
    return reverb(series(pulses(0.95, 22, 22), lambda i: mix(glass((1480, 1760)[i % 2], 0.4), 0.4 * snap())))


@sound("SoundRewardBoxConfetti")
def confetti():
    horn = fade(resonate(saw(0.5, curve(0.5, 330, 470, 480, 440)), 1500, 2), 0.03, 0.15)
    return reverb(mix(thud(170, 0.1), snap(500, 6000, 0.08), at(0.08, 0.7 * horn), shape(paper(0.9), 0.4, 0.2, 0)))


@sound("SoundRewardBoxTrigger")
def box_bolt():
    return reverb(mix(relay(700), 0.3 * scrape(0.2, 700, 3000), at(0.18, mix(iron(310, 0.35), 0.4 * spring(240, 0.3)))))


@sound("SoundRewardBoxDoorHit")
def box_lid():
    return reverb(mix(iron(175, 0.5), 0.7 * thud(95, 0.15)))


@sound("SoundRewardBoxPickup")
def prize():
    return reverb(mix(0.5 * coins(0.1, 4), at(0.05, tune("G4 D5 G5 B5 D6", 0.08, lambda f: glass(f, 1)))), 0.9, 0.3)


@sound("SoundRewardBoxTextUpdate", SOFT)
def box_display():
    return reverb(mix(0.6 * ratchet(0.35, (28, 20), (1700, 1500)), at(0.38, beep(hz("E5"), 0.16))))
