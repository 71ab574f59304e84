"""The things that make the sounds: struck objects, mechanisms, air, water, instruments and throats."""

from synth import *


def struck(pitch, length, modes):
    """A ringing body. Each mode is (ratio to the pitch, strength, share of the length that it rings)."""
    audible = [mode for mode in modes if pitch * mode[0] < 13000]
    rings = (gain * decay(sine(length, pitch * ratio), length * life) for ratio, gain, life in audible)
    return fade(unit(sum(rings)), 0.0007, 0.005)


def snap(low=1500, high=6000, length=0.02):
    return unit(decay(band(noise(length), low, high)))


def thud(pitch=80, length=0.25):
    body = decay(sine(length, pitch * (1 + 1.2 * np.exp(-60 * clock(length)))))
    knock = mix(0.5 * snap(pitch * 2, pitch * 9, length / 2), 0.35 * decay(sine(length, pitch * 2.7)))
    return drive(mix(0.75 * body, knock), 1.2)


def wood(pitch=400, length=0.1):
    modes = (1, 1, 1), (1.58, 0.6, 0.7), (2.71, 0.45, 0.45), (4.2, 0.2, 0.3)
    return mix(struck(pitch, length, modes), 0.4 * snap(pitch, min(9000, pitch * 7), 0.025))


def iron(pitch=200, length=0.6):
    modes = [((1 + k * 0.62) * rand(0.93, 1.07), rand(0.5, 1) / (1 + 0.3 * k), 1 / (1 + 0.15 * k)) for k in range(14)]
    return mix(struck(pitch, length, modes), 0.4 * snap(600, 5000, 0.03))


def relay(pitch=1500):
    """An armature that hits its stop and bounces once."""
    return mix(wood(pitch, 0.035), at(0.011, 0.4 * wood(pitch * 1.3, 0.025)), 0.4 * wood(pitch / 4, 0.05))


def ratchet(length, rates, pitches):
    times = pulses(length, *rates)
    steps = np.linspace(*pitches, len(times))
    return series(times, lambda i: relay(steps[i] * rand(0.96, 1.04)) * rand(0.6, 1))


def spring(pitch=180, length=0.4):
    wobble = pitch * (1 + 0.12 * decay(sine(length, 23), length * 2))
    return unit(decay(resonate(saw(length, wobble), curve(length, pitch * 7, pitch * 3), 3)))


def coin(pitch=None, length=0.3):
    modes = (1, 1, 1), (1.007, 0.5, 0.9), (1.73, 0.55, 0.7), (2.33, 0.4, 0.5), (3.91, 0.15, 0.3)
    return mix(struck(pitch or rand(1900, 3300), length, modes), 0.3 * snap(2500, 8000, 0.008))


def coins(length, count):
    return unit(scatter(length, count, lambda: mix(coin(length=rand(0.1, 0.3)), 0.2 * wood(rand(500, 800), 0.05)), 1.5))


def bounce(make, gap=0.09, count=4):
    times = np.cumsum([0] + [gap * 0.68**i for i in range(count - 1)])
    return series(times, lambda i: make() * 0.6**i)


def scrape(length, low, high, grain=60):
    return fade(unit(band(noise(length), low, high) * (1.2 + wander(length, grain))), length / 4, length / 3)


def creak(length, *rates, body=700):
    """Stick and slip, heard through the body of whatever is rubbing."""
    slips = saw(length, curve(length, *rates) * (1 + 0.1 * wander(length, 25)))
    x = sum(resonate(np.diff(slips, prepend=0), body * ratio, 9) / ratio for ratio in (1, 1.7, 2.9))
    return fade(unit(x), length / 5, length / 3)


def paper(length):
    return mix(0.5 * scrape(length, 1200, 6000, 35), 0.5 * scatter(length, int(length * 40), lambda: snap(1500, 7000)))


def whoosh(length, *centres, q=2):
    return shape(
        unit(lowpass(resonate(noise(length), curve(length, *centres), q), 2.5 * max(centres))), 0, 0.5, 1, 0.3, 0
    )


def steam(length):
    return fade(decay(unit(band(noise(length), 1800, 6500)), length * 2), 0.02, length / 2)


def sparks(length, count=20):
    arc = band(saw(length, 100), 500, 5000) * np.maximum(0, wander(length, 45))
    return mix(shape(unit(arc), 0.6, 0.5, 0), scatter(length, count, lambda: snap(1400, 6000, 0.012), 1.6))


def motor(length, *speeds):
    speed = curve(length, *speeds) * (1 + 0.015 * wander(length, 9))
    x = lowpass(saw(length, speed), 1300) + 0.12 * sine(length, speed * 9) + 0.5 * band(noise(length), 300, 2000)
    return fade(unit(x), 0.03, 0.08)


def rumble(length, cutoff=160):
    return unit(band(noise(length), 30, cutoff))


def bubble(pitch=600, length=0.08):
    return fade(decay(sine(length, curve(length, pitch, pitch * 2.2))), 0.002, 0.005)


def water(length, low, high, density=70):
    drops = scatter(length, int(length * density), lambda: bubble(rand(low, high), rand(0.03, 0.08)))
    return mix(unit(drops), 0.25 * scrape(length, low, high * 3))


def fan(length, blades, hum):
    air = unit(lowpass(band(noise(length), 120, 900), 1800)) * (
        1 + 0.35 * sine(length, blades * (1 + 0.04 * wander(length, 0.7)))
    )
    return air + 0.12 * lowpass(saw(length, hum), 500)


# Instruments: each takes the pitch first, to suit tune() and chord().


def chime(pitch, length=0.6):
    return struck(pitch, length, ((1, 1, 1), (2, 0.25, 0.6), (2.76, 0.22, 0.35), (5.4, 0.08, 0.15)))


def bell(pitch, length=1.5):
    modes = (0.5, 0.5, 1), (1, 1, 0.8), (1.004, 0.5, 0.8), (1.19, 0.5, 0.6), (1.5, 0.25, 0.5), (2, 0.7, 0.5)
    return struck(pitch, length, modes + ((2.66, 0.3, 0.3), (3.01, 0.3, 0.25), (4.1, 0.2, 0.15), (5.43, 0.1, 0.1)))


def glass(pitch, length=0.8):
    return struck(pitch, length, ((1, 1, 1), (1.003, 0.7, 1), (2.32, 0.3, 0.5), (4.25, 0.12, 0.25)))


def marimba(pitch, length=0.3):
    return struck(pitch, length, ((1, 1, 1), (3.98, 0.3, 0.3), (9.2, 0.05, 0.1)))


def pluck(pitch, length=0.6):
    return struck(pitch, length, [(k, np.sin(k * 0.7) / k, k**-0.6) for k in range(1, 13)])


def beep(pitch, length=0.08):
    """The small loudspeaker of a machine."""
    return fade(shape(lowpass(square(length, pitch), 3200), 1, 0.7, 0.5), 0.003, length / 3)


def organ(pitch, length=0.2):
    pipes = sum(gain * sine(length, pitch * k) for k, gain in ((1, 1), (2.002, 0.5), (3, 0.3), (4.005, 0.15)))
    return fade(pipes * (0.5 + 0.06 * sine(length, 6.5)), 0.008, length / 2)


def brass(pitch, length=0.3):
    tone = saw(length, pitch * (1 - 0.04 * np.exp(-45 * clock(length)))) + 0.5 * saw(length, pitch * 1.004)
    return fade(0.5 * lowpass(tone, 1200) + shape(lowpass(tone, 3500), 0.5, 0.2, 0.1), 0.015, length / 2.5)


def strings(length, pitch):
    players = (pitch * (1 + 0.006 * sine(length, rand(5, 7)) + 0.008 * wander(length, 2)) for _ in range(3))
    x = sum(saw(length, player) for player in players) + 0.5 * band(noise(length), 1500, 4000)
    return unit(resonate(x, 480, 2) + resonate(x, 1100, 3) + 0.8 * resonate(x, 2600, 3))


VOWELS = {"a": (730, 1100), "e": (500, 1800), "i": (300, 2200), "o": (470, 820), "u": (320, 750)}


def throat(length, pitch, vowels, size=1, breath=0.1):
    """A voice gliding through the vowels; a larger `size` lowers its formants."""
    source = saw(length, pitch * (1 + 0.012 * wander(length, 14))) + breath * noise(length)
    first, second = (curve(length, *track) / size for track in zip(*(VOWELS[v] for v in vowels)))
    x = resonate(source, first, 6) + 0.9 * resonate(source, second, 9) + 0.4 * resonate(source, 2600 / size, 12)
    return unit(x)


def choir(notes, length, vowels="oa"):
    def section(pitch):
        return sum(throat(length, pitch * (1 + 0.007 * sine(length, rand(4, 6))), vowels) for _ in range(3))

    return fade(chord(notes, section), length / 5, length / 2)
