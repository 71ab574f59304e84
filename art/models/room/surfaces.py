"""The room's painted surfaces: tile, limestone, the ossuary, floor, grating and the wear on every fixture."""

import numpy as np
from PIL import Image, ImageDraw

from kit import Material, mix, shade

WALL_PIXELS = (256, 512)
PIXELS_PER_UNIT = 36
TILE_TOP, STONE_TOP = 188, 380  # pixel rows, counted from the floor


def _ink(color, factor=1):
    return tuple(round(channel * 255) for channel in shade(color, factor)[:3])


def _noise(random, size, cells):
    """Smooth, seamless, -1 to 1."""
    coarse = np.tile(random.uniform(-1, 1, cells[::-1]).astype(np.float32), (3, 3))
    width, height = size
    return np.asarray(Image.fromarray(coarse).resize((width * 3, height * 3), Image.BICUBIC))[height:-height, width:-width]


def _weathered(image, random, blotches, grain):
    width, height = size = image.size
    wear = blotches * (_noise(random, size, (width // 32, height // 32)) + _noise(random, size, (width // 8, height // 8)) / 2)
    wear += grain * random.uniform(-1, 1, (height, width))
    return np.asarray(image) / 255 * (1 + wear)[..., None]


def _block(draw, x, y, width, height, color, relief):
    """Lit from above, with a one-pixel joint left on two sides."""
    right, bottom = x + width - 2, y + height - 2
    draw.rectangle((x, y, right, bottom), _ink(color))
    draw.line((x, bottom, right, bottom, right, y), _ink(color, 1 - relief))
    draw.line((x, bottom - 1, x, y, right - 1, y), _ink(color, 1 + relief))


def _bond(image, random, top, courses, width, height, colors, relief, decorate=None):
    """Courses of blocks, every other one offset by half."""
    for course in range(courses):
        row = Image.new("RGB", (image.width, height), image.getpixel((0, top + course * height)))
        draw = ImageDraw.Draw(row)
        for x in range(0, image.width, width):
            color = mix(*colors, random.random())
            _block(draw, x, 0, width, height, color, relief)
            if decorate:
                decorate(draw, random, x, color)
        image.paste(Image.fromarray(np.roll(np.asarray(row), course % 2 * width // 2, axis=1)), (0, top + course * height))


def _crack(draw, random, x, y, steps, color):
    path = np.cumsum([(x, y), *zip(random.integers(-3, 4, steps), random.integers(2, 5, steps))], axis=0)
    draw.line(path.ravel().tolist(), color)


def _glaze(draw, random, x, color):
    draw.line((x + 3, 3, x + random.integers(6, 15), 3), _ink(mix(color, "#cfe", 0.3)))
    luck = random.random()
    if luck < 0.1:
        _crack(draw, random, x + random.integers(8, 24), 0, 5, _ink(color, 0.55))
    elif luck < 0.17:
        draw.polygon((x + 30, 6, x + 30, 14, x + 21, 14, x + 26, 11), _ink("#77735e"))


def _pitting(draw, random, x, color):
    for px, py in zip(random.integers(3, 58, 7), random.integers(3, 28, 7)):
        draw.line((x + px, py, x + px + random.integers(0, 3), py), _ink(color, 0.8))
    if random.random() < 0.2:
        _crack(draw, random, x + random.integers(12, 50), 0, 7, _ink(color, 0.62))


def _coin_frieze(draw, top):
    for x in range(0, WALL_PIXELS[0], 32):
        _block(draw, x, top, 32, 22, "#17332f", 0.3)
        draw.ellipse((x + 8, top + 3, x + 22, top + 17), _ink("#a98a45"), _ink("#c9b070"))
        draw.rectangle((x + 13, top + 8, x + 17, top + 12), _ink("#17332f"))
        for tip, base in ((x + 5, x), (x + 25, x + 30)):
            draw.polygon((tip, top + 10, base, top + 5, base, top + 15), _ink("#a9b597"))


def _skull(draw, x, y, color):
    dark = _ink("#15130f")
    draw.ellipse((x, y, x + 14, y + 12), _ink(color, 0.75))
    draw.ellipse((x + 1, y, x + 13, y + 10), _ink(color))
    draw.rectangle((x + 4, y + 11, x + 10, y + 15), _ink(color, 0.85))
    for eye in (x + 3, x + 9):
        draw.rectangle((eye, y + 6, eye + 2, y + 8), dark)
    draw.line((x + 7, y + 10, x + 7, y + 11), dark)
    draw.point((x + 6, y + 14, x + 8, y + 14), dark)


def _niches(draw, random, bottom):
    for x in range(0, WALL_PIXELS[0], 64):
        for inset, color in ((2, "#4a463a"), (3, "#a79f84"), (8, "#3b382e"), (11, "#15130f")):
            draw.pieslice((x + inset, bottom - 88 + inset, x + 63 - inset, bottom - 25 - inset), 180, 360, _ink(color))
            draw.rectangle((x + inset, bottom - 57, x + 63 - inset, bottom), _ink(color))
        for row, count in enumerate((3, 2, 1)[:random.integers(2, 4)]):
            for place in range(count):
                left = x + 10 + row * 7 + place * 14 + random.integers(0, 2)
                _skull(draw, left, bottom - 28 - row * 14, shade("#cfc5a5", random.uniform(0.75, 1)))


def _limestone(random, courses):
    image = Image.new("RGB", (WALL_PIXELS[0], courses * 32), _ink("#57523f"))
    _bond(image, random, 0, courses, 64, 32, ("#8c866f", "#a59d82"), 0.11, _pitting)
    return image


def _wall():
    """One strip from the floor to above the ossuary, repeating sideways."""
    random = np.random.default_rng(1)
    width, height = WALL_PIXELS
    tiles, stone = height - TILE_TOP, height - STONE_TOP
    image = Image.new("RGB", WALL_PIXELS, _ink("#1b2a25"))
    image.paste(_limestone(random, 11), (0, tiles - 11 * 32))
    draw = ImageDraw.Draw(image)
    _niches(draw, random, stone - 6)
    _coin_frieze(draw, tiles + 12)
    _bond(image, random, tiles + 34, 8, 32, 16, ("#2c6a5a", "#428a74"), 0.2, _glaze)
    _bond(image, random, tiles + 162, 1, 32, 26, ("#16302b", "#1f4039"), 0.3)

    pixels = _weathered(image, random, 0.06, 0.025)
    rows = np.arange(height)[:, None]
    damp = (_noise(random, WALL_PIXELS, (40, 4)) + _noise(random, WALL_PIXELS, (7, 3))).clip(0, 1)
    damp *= (rows >= stone) * (1 - (rows - stone) / 190).clip(0.2, 1)
    return pixels * (1 - damp[..., None] * (0.5, 0.4, 0.48))


def _floor():
    random = np.random.default_rng(2)
    image = Image.new("RGB", (128, 128), _ink("#24231e"))
    draw = ImageDraw.Draw(image)
    for row, column in np.ndindex(4, 4):
        color = shade("#77725e" if (row + column) % 2 else "#39443f", random.uniform(0.88, 1.08))
        _block(draw, column * 32, row * 32, 32, 32, color, 0.13)
        if random.random() < 0.3:
            _crack(draw, random, column * 32 + random.integers(8, 24), row * 32, 7, _ink(color, 0.6))
    return _weathered(image, random, 0.08, 0.03)


def _grating():
    image = Image.new("RGB", (64, 64), _ink("#55585a"))
    draw = ImageDraw.Draw(image)
    for row, column in np.ndindex(4, 4):
        x, y = column * 16 + 2, row * 16 + 2
        draw.rectangle((x, y, x + 12, y + 12), _ink("#74787a"))
        draw.rectangle((x, y, x + 11, y + 11), _ink("#2b2827"))
        draw.rectangle((x + 2, y + 2, x + 11, y + 11), _ink("#0d0807"))
    return _weathered(image, np.random.default_rng(3), 0.12, 0.04)


def _wear():
    """Nearly white, to be tinted by vertex colours."""
    random = np.random.default_rng(4)
    image = Image.new("RGB", (64, 64), _ink("#f0f0f0"))
    draw = ImageDraw.Draw(image)
    for x, y in random.integers(0, 58, (12, 2)).tolist():
        draw.line((x, y, x + random.integers(1, 6), y + random.integers(0, 3)), _ink(random.choice(["#fff", "#ddd6cc"])))
    return _weathered(image, random, 0.045, 0.018)


def _shaft():
    random = np.random.default_rng(5)
    return _weathered(_limestone(random, 4), random, 0.1, 0.03)


WALL = Material("Wall", texture=_wall())
FLOOR = Material("Floor", texture=_floor())
GRATING = Material("Grating", texture=_grating())
WORN = Material("Worn", texture=_wear())
# Beyond the reach of the room's lights: the vertex colours are the lighting.
DISTANT_STONE = Material("DistantStone", texture=_shaft(), unlit=True)
GLOW = Material("Glow", unlit=True)
