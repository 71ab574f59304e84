"""The palette and the few SVG strokes that every sprite is drawn with.

Each function returns a piece of SVG, and pieces are joined with `+`, back to front. Icons are drawn on
a 64 by 64 sheet, y down, lit from the upper left.
"""

import math
import zlib
from dataclasses import dataclass

INK = "#140d10"
NIGHT = "#1c1a20"
WHITE = "#ffffff"
BONE = "#f4ecd8"
STONE = "#b4bcb2"
STEEL = "#8d98a6"
SLATE = "#4a4f5c"
YELLOW = "#ffe433"
GOLD = "#ffbf26"
ORANGE = "#ff8a14"
FLAME = "#ff5020"
RED = "#ee2438"
BLOOD = "#c40d22"
PALE_GOLD = "#fff2b8"
GREEN = "#41cc4e"
VERDIGRIS = "#45b295"
CYAN = "#4fe0f7"
BLUE = "#4590f5"
VIOLET = "#b665f5"
BROWN = "#9a5e2c"

OUTLINE = 2.5


@dataclass(frozen=True)
class Sprite:
    svg: str
    width: int = 64
    height: int = 64
    tintable: bool = False  # only the coverage is kept, so that a tint gives the whole colour


def mix(a, b, amount):
    channels = zip(bytes.fromhex(a[1:]), bytes.fromhex(b[1:]))
    return "#" + bytes(round(x + (y - x) * amount) for x, y in channels).hex()


def shade(colour, amount=0.36):
    return mix(colour, "#3a1020", amount)


def light(colour, amount=0.55):
    return mix(colour, WHITE, amount)


# Path data.


def ellipse(x, y, rx, ry):
    return f"M{x - rx} {y}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z"


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def box(x, y, width, height, r=0):
    corner = f"a{r} {r} 0 0 1"
    across, down = width - 2 * r, height - 2 * r
    return (
        f"M{x + r} {y}h{across}{corner} {r} {r}v{down}{corner} {-r} {r}"
        f"h{-across}{corner} {-r} {-r}v{-down}{corner} {r} {-r}Z"
    )


def polar(x, y, radius, degrees):
    """The point at a bearing from (x, y), clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def polygon(points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def star(x, y, outer, inner, points):
    return polygon(polar(x, y, inner if i % 2 else outer, i * 180 / points) for i in range(2 * points))


def rays(x, y, radius, count):
    step = 360 / count
    return "".join(
        polygon([(x, y), polar(x, y, radius, (i - 0.25) * step), polar(x, y, radius, (i + 0.25) * step)])
        for i in range(count)
    )


# Paint.


def fill(path, paint, opacity=1):
    return f'<path d="{path}" fill="{paint}" fill-rule="evenodd" opacity="{opacity}"/>'


def line(path, paint, width, opacity=1):
    return (
        f'<path d="{path}" fill="none" stroke="{paint}" stroke-width="{width}" opacity="{opacity}" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
    )


def wire(path, colour, width):
    """A line with the dark outline."""
    return line(path, INK, width + 2 * OUTLINE) + line(path, colour, width)


def flat(path, colour):
    """A shape with the dark outline."""
    return line(path, INK, 2 * OUTLINE) + fill(path, colour)


def solid(path, colour, depth=3):
    """An outlined shape with a lit upper edge and a shaded lower one."""
    face = fill(path, light(colour)) + move(fill(path, colour), depth * 0.9, depth * 1.5)
    return flat(path, shade(colour)) + clip(path, move(clip(path, face), -depth * 0.6, -depth))


def clip(path, svg):
    name = f"clip{zlib.crc32(path.encode())}"
    return (
        f'<clipPath id="{name}"><path d="{path}" clip-rule="evenodd"/></clipPath>'
        f'<g clip-path="url(#{name})">{svg}</g>'
    )


def glow(x, y, radius, colour, falloff=((0, 1), (0.35, 0.55), (0.7, 0.14), (1, 0))):
    """A disc whose opacity follows (distance, opacity) pairs from the centre to the rim."""
    stops = "".join(f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{a}"/>' for at, a in falloff)
    name = f"glow{zlib.crc32(stops.encode())}"
    return f'<radialGradient id="{name}">{stops}</radialGradient>' + fill(circle(x, y, radius), f"url(#{name})")


def fade_out(x, y, radius, svg):
    """The drawing, fading to nothing at a distance from a point."""
    name = f"fade{zlib.crc32(svg.encode())}"
    mask = glow(x, y, radius, WHITE, ((0.3, 1), (1, 0)))
    return f'<mask id="{name}">{mask}</mask><g mask="url(#{name})">{svg}</g>'


# Placement.


def move(svg, x, y, scale=1):
    return f'<g transform="translate({x:.2f} {y:.2f}) scale({scale})">{svg}</g>'


def place(icon, x, y, size=64, turn=0):
    """Centres a 64 by 64 drawing on a point, at a new size and turned clockwise."""
    transform = f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({size / 64:.4f}) translate(-32 -32)"
    return f'<g transform="{transform}">{icon}</g>'


def turned(icon, degrees):
    return place(icon, 32, 32, turn=degrees)


def mirrored(icon):
    return f'<g transform="matrix(-1 0 0 1 64 0)">{icon}</g>'
