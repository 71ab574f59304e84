"""White shapes for particles and glows, coloured by whatever draws them."""

from drawing import *

PUFFS = ((32, 33, 27), (21, 26, 17), (40, 21, 17), (45, 37, 17), (22, 42, 17), (35, 46, 15))
TONGUE = "M32 61C10 61 8 41 18 29Q19 35 23 36C20 22 28 11 37 3C34 20 51 26 51 43Q50 61 32 61Z"


def sprites():
    shapes = {
        "ParticleSoft": glow(32, 32, 32, WHITE),
        "ParticleSpark": glow(32, 32, 20, WHITE) + fill(star(32, 32, 31, 6, 4), WHITE),
        "ParticleStar": fill(star(32, 34, 31, 14, 5), WHITE),
        "ParticleSmoke": "".join(glow(*puff, WHITE, ((0, 0.6), (0.6, 0.4), (1, 0))) for puff in PUFFS),
        "ParticleFlame": fill(TONGUE, WHITE, 0.55) + place(fill(TONGUE, WHITE), 32, 40, 42),
        "ParticleRing": glow(32, 32, 32, WHITE, ((0.6, 0), (0.82, 1), (0.9, 1), (1, 0))),
        "ParticleConfetti": fill("M18 6Q34 10 50 6Q42 32 46 58Q30 54 14 58Q10 32 18 6Z", WHITE),
    }
    return {name: Sprite(svg, tintable=True) for name, svg in shapes.items()} | {
        "Glow": Sprite(glow(64, 64, 64, WHITE), 128, 128, tintable=True),
        "Sunburst": Sprite(fade_out(128, 128, 128, fill(rays(128, 128, 140, 12), WHITE)), 256, 256, tintable=True),
    }
