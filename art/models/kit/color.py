"""Colours: sRGB with alpha, each channel 0..1."""

import numpy as np


def rgba(color):
    if isinstance(color, str):
        digits = color.lstrip("#")
        if len(digits) == 3:
            digits = "".join(digit * 2 for digit in digits)
        color = [byte / 255 for byte in bytes.fromhex(digits)]
    return (*map(float, color), 1.0)[:4]


def mix(a, b, t):
    t = min(max(t, 0), 1)
    return tuple(x + (y - x) * t for x, y in zip(rgba(a), rgba(b)))


def shade(color, factor):
    """The colour made darker (below 1) or brighter."""
    *rgb, alpha = rgba(color)
    return (*(min(channel * factor, 1) for channel in rgb), alpha)


def gradient(low_color, high_color, low, high, axis="y"):
    """A shape's `color` that changes along one of the shape's own axes."""
    index = "xyz".index(axis)
    return lambda point: mix(low_color, high_color, (point[index] - low) / (high - low))


def to_linear(rgb):
    rgb = np.asarray(rgb, float)
    return np.where(rgb <= 0.04045, rgb / 12.92, ((rgb + 0.055) / 1.055) ** 2.4)
