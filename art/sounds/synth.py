"""Signals, filters and mastering. A signal is a mono float array; times are seconds, frequencies hertz."""

import zlib

import numpy as np
from scipy import ndimage, signal

RATE = 44100
CEILING = 0.75  # The highest sample; the rest is headroom for the encoder.

# Loudness classes, in decibels as measured by loudness().
FAINT, QUIET, SOFT, NORMAL, LOUD = -32, -27, -23, -19, -15

recipes = {}
_random = np.random.RandomState()


def sound(name, level=NORMAL, loop=False):
    """Registers the decorated function as the recipe of a sound."""

    def register(recipe):
        if name in recipes:
            raise ValueError(f"{name} has two recipes")
        recipes[name] = (recipe, level, loop)
        return recipe

    return register


def seed_of(name):
    return zlib.crc32(name.encode()) >> 1


def render(name):
    """The finished signal. Chance is seeded by the name, so one recipe never disturbs another."""
    recipe, level, loop = recipes[name]
    _random.seed(seed_of(name))
    x = recipe()
    # The encoder smears an attack backwards; 6 ms of silence keep that off the first sample.
    x = x - x.mean() if loop else at(0.006, fade(highpass(x, 28), 0.001, 0.015))
    x = x * 10 ** ((level - loudness(x)) / 20)
    # Round off sharp peaks, by 4 dB at most; a sound that needs more stays quieter instead.
    peak = np.abs(x).max()
    if peak > CEILING:
        x = CEILING * np.tanh(x * min(1, 1.6 * CEILING / peak) / CEILING)
    return x


def loudness(x):
    """The level of the loudest 150 ms, with the deep bass discounted as the ear does."""
    power = np.pad(highpass(x, 90, order=1) ** 2, samples(0.15))
    return 10 * np.log10(ndimage.uniform_filter1d(power, samples(0.15)).max())


# Time, pitch and chance


def samples(seconds):
    return round(seconds * RATE)


def clock(length):
    return np.arange(samples(length)) / RATE


def duration(x):
    return len(x) / RATE


def rand(low, high):
    return _random.uniform(low, high)


def hz(note):
    """The frequency of a note such as 'A4', 'F#5' or 'Bb2'."""
    step = "C D EF G A B".index(note[0]) + {"#": 1, "b": -1, "": 0}[note[1:-1]]
    return 440 * 2 ** ((step - 9) / 12 + int(note[-1]) - 4)


def curve(length, *values):
    """A line through evenly spaced values."""
    return np.interp(clock(length), np.linspace(0, length, len(values)), values)


def wander(length, rate):
    """A smooth random drift between -1 and 1 that turns about `rate` times a second."""
    points = _random.uniform(-1, 1, int(length * rate) + 2)
    position = np.linspace(0, len(points) - 1, samples(length))
    eased = np.floor(position) + (1 - np.cos(np.pi * (position % 1))) / 2
    return np.interp(eased, np.arange(len(points)), points)


# Sources. A frequency is a number or a curve of the same length.


def noise(length):
    return _random.standard_normal(samples(length)) / 3


def phase(length, frequency):
    return 2 * np.pi * np.cumsum(np.broadcast_to(frequency, samples(length))) / RATE


def sine(length, frequency):
    return np.sin(phase(length, frequency))


def saw(length, frequency, top=7000, step=1):
    """Every `step`th harmonic below `top`, so nothing aliases."""
    angle = phase(length, frequency)
    harmonics = range(1, max(2, min(80, int(top / np.max(frequency)))), step)
    return sum(np.sin(k * angle) / k for k in harmonics) * 0.6


def square(length, frequency, top=6000):
    return saw(length, frequency, top, step=2)


# Shaping


def decay(x, time=None):
    """Falls by 60 dB over `time`, by default the whole signal."""
    return x * np.exp(-6.9 * np.arange(len(x)) / RATE / (time or duration(x)))


def shape(x, *levels):
    return x * curve(duration(x), *levels)


def fade(x, rise, fall):
    t = np.arange(len(x)) / RATE
    return x * np.sin(np.pi / 2 * np.minimum(1, t / rise)) * np.sin(np.pi / 2 * np.minimum(1, t[::-1] / fall)) ** 2


def unit(x):
    return x / np.abs(x).max()


def drive(x, amount):
    return np.tanh(unit(x) * amount)


def lowpass(x, cutoff, order=2):
    return signal.sosfilt(signal.butter(order, cutoff, "low", fs=RATE, output="sos"), x)


def highpass(x, cutoff, order=2):
    return signal.sosfilt(signal.butter(order, cutoff, "high", fs=RATE, output="sos"), x)


def band(x, low, high):
    return signal.sosfilt(signal.butter(2, (low, high), "band", fs=RATE, output="sos"), x)


def resonate(x, centre, q):
    """A resonance whose centre may move."""
    if np.isscalar(centre):
        return signal.lfilter(*signal.iirpeak(centre, q, fs=RATE), x)
    out, state, block = np.empty_like(x), np.zeros(2), 64
    for i in range(0, len(x), block):
        out[i : i + block], state = signal.lfilter(*signal.iirpeak(centre[i], q, fs=RATE), x[i : i + block], zi=state)
    return out


def slow(x, factor):
    return np.interp(np.arange(0, len(x) - 1, 1 / factor), np.arange(len(x)), x)


def reverb(x, time=0.35, wet=0.15):
    """Tiled walls: a tail of noise whose highs die first."""
    tail = decay(lowpass(noise(time), 1800)) + 0.5 * decay(band(noise(time), 1800, 7000), time / 2)
    tail = np.pad(tail / np.sqrt(np.sum(tail**2)), (samples(0.011), 0))
    return mix(x, wet * signal.fftconvolve(x, tail))


# Arranging


def at(time, x):
    return np.pad(x, (samples(time), 0))


def mix(*layers):
    out = np.zeros(max(map(len, layers)))
    for layer in layers:
        out[: len(layer)] += layer
    return out


def series(times, make):
    """`make(index)` at each of the times."""
    return mix(*(at(time, make(i)) for i, time in enumerate(times)))


def pulses(length, *rates):
    """The moments of something that repeats at a changing rate."""
    return np.flatnonzero(np.diff(np.cumsum(curve(length, *rates) / RATE) // 1, prepend=-1)) / RATE


def scatter(length, count, make, crowd=1):
    """`make()` at random moments and strengths; a `crowd` above 1 gathers them at the start."""
    times = [0] + [length * rand(0, 1) ** crowd for _ in range(count - 1)]
    return series(times, lambda _: make() * rand(0.3, 1))


def tune(notes, step, instrument):
    """Notes at even steps; '.' rests and '+' joins a chord."""
    beats = [(i * step, beat) for i, beat in enumerate(notes.split()) if beat != "."]
    return mix(*(at(time, instrument(hz(note))) for time, beat in beats for note in beat.split("+")))


def chord(notes, instrument):
    return unit(mix(*(instrument(hz(note)) for note in notes.split())))


def cut(x, length, fall=0.05):
    """Exactly `length` long, for sounds that the game waits on."""
    return fade(mix(x, np.zeros(samples(length)))[: samples(length)], 0.001, fall)


def looped(x, length, overlap):
    """Blends what follows `length` into the start, so that the end runs on into the beginning."""
    out, n = x[: samples(length)].copy(), samples(overlap)
    turn = np.linspace(0, np.pi / 2, n)
    out[:n] = out[:n] * np.sin(turn) + x[len(out) : len(out) + n] * np.cos(turn)
    return out
