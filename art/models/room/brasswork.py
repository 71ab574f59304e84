"""What the slot machine and the furniture round it have in common: enamel, brass, mouldings and painted signs."""

import math

from PIL import Image, ImageDraw, ImageFont

from kit import Material

ENAMEL = "#7a1f2b"
ENAMEL_DARK = "#3d1219"
BRASS = "#d6a447"
BRASS_DARK = "#86602a"
IRON = "#2a2a2e"
WOOD = "#5c3a26"
BONE = "#e6dcc0"
DISPLAY = "#150a06"

LIT = Material("Lit", unlit=True)
SERIF = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"


def rectangle(width, height, corner=0):
    """An anticlockwise outline, with its corners cut off when `corner` is given."""
    x, y = width / 2, height / 2
    if not corner:
        return [(x, y), (-x, y), (-x, -y), (x, -y)]
    half = [(x, y - corner), (x - corner, y), (corner - x, y), (-x, y - corner)]
    return half + [(-a, -b) for a, b in half]


def moulding(node, width, height, border, depth, corner=0, colors=(BRASS_DARK, BRASS, BRASS_DARK), **options):
    """A raised frame round an opening of this size, facing -z."""
    steps = [(0, 0), (border * 0.35, -depth), (border * 0.7, -depth), (border, 0)]
    rings = [[(x, y, z) for x, y in rectangle(width + 2 * out, height + 2 * out, corner and corner + out * 0.6)]
             for out, z in steps]
    node.loft(rings, caps=False, colors=colors, **options)


def display(node, width, height, at):
    """A dark pane in a brass frame, for a line of text."""
    with node.frame(at=at):
        node.quad((width, height), at=(0, 0, -0.01), color=DISPLAY)
        moulding(node, width, height, 0.06, 0.04)


def stud(node, radius, at, sides=4, **options):
    """A rivet or a bulb: a low point towards -z."""
    node.lathe([(radius, 0), (0, radius * 0.8)], sides, caps=False, at=at, rot=(-90, 0, 0), **options)


class Sign:
    """A small painted texture. It is drawn enlarged, so that its edges come out soft."""

    ZOOM = 4

    def __init__(self, width, height, color):
        self.size = width, height
        self.image = Image.new("RGB", (width * self.ZOOM, height * self.ZOOM), color)
        self.draw = ImageDraw.Draw(self.image)

    def _zoomed(self, points):
        return [(x * self.ZOOM, y * self.ZOOM) for x, y in points]

    def polygon(self, points, color):
        self.draw.polygon(self._zoomed(points), color)

    def box(self, left, top, right, bottom, color):
        self.draw.rectangle(self._zoomed([(left, top), (right, bottom)]), color)

    def line(self, points, color, width=1):
        self.draw.line(self._zoomed(points), color, round(width * self.ZOOM), "curve")

    def disc(self, x, y, radius, color):
        self.draw.ellipse(self._zoomed([(x - radius, y - radius), (x + radius, y + radius)]), color)

    def text(self, x, y, text, size, color, edge=None):
        self.draw.text((x * self.ZOOM, y * self.ZOOM), text, color, ImageFont.truetype(SERIF, size * self.ZOOM), "mm",
                       stroke_width=self.ZOOM * 2 if edge else 0, stroke_fill=edge)

    def rays(self, x, y, count, color):
        reach, step = sum(self.size), math.pi / count
        for index in range(count):
            edges = [(2 * index + side) * step for side in (-0.5, 0.5)]
            self.polygon([(x, y), *((x + reach * math.sin(a), y - reach * math.cos(a)) for a in edges)], color)

    def skull_coin(self, x, y, radius, gold="#f0bc4c", dark="#6a3f14"):
        """The mint's mark."""
        for share, color in ((1, gold), (0.88, dark)):
            self.disc(x, y, radius * share, color)
        self.disc(x, y - radius * 0.12, radius * 0.54, gold)
        self.box(x - radius * 0.3, y, x + radius * 0.3, y + radius * 0.62, gold)
        for side in (-1, 1):
            self.disc(x + side * radius * 0.23, y - radius * 0.04, radius * 0.16, dark)
            tooth = x + side * radius * 0.1
            self.line([(tooth, y + radius * 0.42), (tooth, y + radius * 0.64)], dark, radius * 0.06)
        self.polygon([(x, y + radius * 0.12), (x - radius * 0.08, y + radius * 0.3), (x + radius * 0.08, y + radius * 0.3)], dark)

    def material(self, name, **settings):
        return Material(name, texture=self.image.resize(self.size, Image.BOX), **settings)
