"""The large pictures: titles, the slot machine's screens and the magazine's adverts."""

from drawing import *
from icons import BELL, CHERRY, COIN, EYE_PATH, NINE, SEVEN, SIX, SPARKLE, skull
from logo import headstone, logo, stacked_logo

TILE = 256


def tiled(svg):
    """Repeats a drawing over its neighbours, so that what leaves one edge enters by the other."""
    return "".join(move(svg, x, y) for y in (-TILE, 0, TILE) for x in (-TILE, 0, TILE))


def fire_screen():
    tongue = "M32 70C2 70 4 42 14 26Q16 36 22 37C18 20 28 6 39 -6C35 18 58 24 58 46Q58 70 32 70Z"
    flame = "".join(
        place(fill(tongue, colour), 32, y, size)
        for colour, y, size in (("#8c0f14", 32, 64), (FLAME, 38, 50), (ORANGE, 44, 35), (YELLOW, 50, 19))
    )
    flames = "".join(
        place(mirrored(flame) if (row + column) % 2 else flame, column * 64 + row % 2 * 32, row * 64 + column * 37 % 24, 84)
        for row in range(4)
        for column in range(4)
    )
    sixes = "".join(glow(x, y, 54, INK, ((0.45, 0.95), (1, 0))) + place(SIX, x, y, 56) for x, y in ((48, 64), (128, 192), (208, 64)))
    return fill(box(0, 0, TILE, TILE), "#30040a") + tiled(flames) + tiled(sixes)


def blessed_screen():
    beams = fill("".join(box(x, 0, 16, TILE) for x in range(8, TILE, 32)), PALE_GOLD, 0.12)
    cloud = "M6 46a9 9 0 0 1 5 -17a13 13 0 0 1 24 -5a10 10 0 0 1 17 7a8 8 0 0 1 4 15Z"
    cloud = fill(cloud, light(GOLD)) + move(fill(cloud, WHITE), 0, -3)
    sky = "".join(place(cloud, x, y, 84) for x, y in ((128, 60), (40, 190), (216, 200), (0, 0)))
    sky += "".join(place(fill(star(32, 32, 30, 7, 4), WHITE), 20 + i * 53 % TILE, i * 97 % TILE, 22) for i in range(9))
    nines = "".join(glow(x, y, 52, GOLD) + place(NINE, x, y, 64) for x, y in ((48, 64), (128, 192), (208, 64)))
    return fill(box(0, 0, TILE, TILE), "#2858b0") + beams + tiled(sky + nines)


def screen_background():
    """A faint lattice to scroll behind the reels."""
    lattice = line("M32 0L64 32L32 64L0 32Z", ORANGE, 1.5, 0.22) + fill(star(32, 32, 9, 3, 4), ORANGE, 0.3)
    return Sprite(lattice)


def reel_shade():
    """Darkens the top and the foot of the reels, so that they seem to curve away."""
    stops = ((0, 0.85), (0.04, 0.35), (0.12, 0), (0.88, 0), (0.96, 0.35), (1, 0.85))
    ramp = "".join(f'<stop offset="{at}" stop-color="#000" stop-opacity="{opacity}"/>' for at, opacity in stops)
    gradient = f'<linearGradient id="shade" x2="0" y2="1">{ramp}</linearGradient>'
    return Sprite(gradient + fill(box(0, 0, 8, 128), "url(#shade)"), 8, 128)


def score_square():
    """Violet, because no symbol is, and dark enough for every colour of the outline."""
    tile = box(3, 3, 90, 90, 12)
    face = fill(tile, "#170b38") + clip(tile, glow(48, 48, 70, "#45259a"))
    return Sprite(face + line(tile, GOLD, 6) + line(tile, WHITE, 2), 96, 96)


def replacement_square():
    """The shutter behind which a symbol is changed."""
    tile = box(3, 3, 90, 90, 8)
    slats = "".join(line(f"M6 {y}H90", "#0f302a", 3) for y in range(16, 90, 16))
    return Sprite(fill(tile, "#2f7a68") + slats + line(tile, GOLD, 5) + place(SPARKLE, 48, 48, 62), 96, 96)


def omen(colour, emblem):
    burst = fade_out(128, 128, 128, fill(rays(128, 128, 140, 16), colour, 0.8))
    return Sprite(burst + glow(128, 128, 110, colour) + move(emblem, 32, 32, 3), 256, 256)


def omens():
    sun = fill(star(32, 37, 12, 7, 12), GOLD) + fill(circle(32, 37, 6), WHITE)
    above = solid("M32 2L62 55H2Z", PALE_GOLD, 2) + fill("M32 13L52.5 49.5H11.5Z", "#3c5aa8") + sun
    below = solid("M2 11H62L32 64Z", RED, 2) + fill("M11.5 16.5H52.5L32 53Z", INK) + place(skull(BONE), 32, 28, 21)
    lashes = wire("M32 4V12M16 9L20 16M48 9L44 16M32 60V52M16 55L20 48M48 55L44 48", VIOLET, 2)
    iris = flat(circle(32, 32, 13), VIOLET) + fill(star(32, 32, 12, 7, 14), light(VIOLET)) + fill(ellipse(32, 32, 4, 11), INK)
    return {
        "SpecialPatternAbove": omen(YELLOW, above),
        "SpecialPatternBelow": omen(FLAME, below),
        "SpecialPatternEye": omen(VIOLET, lashes + solid(EYE_PATH, BONE, 2) + iris + fill(circle(27, 27, 2), WHITE)),
    }


def advert(ground, beams, scene):
    """320 by 400, in a printed border."""
    backdrop = fill(box(0, 0, 320, 400), ground) + fill(rays(160, 190, 330, 18), beams) + glow(160, 190, 190, light(beams, 0.3))
    return Sprite(backdrop + scene + line(box(0, 0, 320, 400), BONE, 16) + line(box(9, 9, 302, 382), INK, 3), 320, 400)


def wishlist_advert():
    moon = solid("M40 4A28 28 0 1 0 60 42A23 23 0 0 1 40 4Z", PALE_GOLD, 2)
    wish = flat("M250 70L120 28L236 52L150 22L258 50Z", PALE_GOLD) + solid(star(260, 64, 32, 15, 5), YELLOW)
    stars = "".join(place(SPARKLE, x, y, size) for x, y, size in ((40, 160, 20), (280, 150, 24), (270, 230, 14), (54, 240, 14)))
    hill = solid("M0 350Q160 290 320 350V410H0Z", shade(VERDIGRIS, 0.5), 4)
    scene = place(moon, 58, 66, 64) + wish + stars + hill + move(headstone(), 66, 96, 1.7)
    return advert("#14223a", "#1f3a54", scene)


def buy_advert():
    reels = "".join(
        solid(box(x, 158, 50, 72, 5), BONE) + place(SEVEN, x + 25, 194, 46) for x in (69, 125, 181)
    )
    machine = (
        wire("M246 240H272L280 140", light(STEEL), 8)
        + solid(circle(280, 130, 16), RED)
        + solid("M52 350V130C52 30 248 30 248 130V350Z", VERDIGRIS, 7)
        + "".join(flat(circle(*polar(150, 146, 78, turn), 4), YELLOW) for turn in range(-72, 73, 18))
        + place(skull(BONE), 150, 115, 56)
        + solid(box(61, 150, 178, 88, 9), GOLD)
        + reels
        + solid(box(42, 250, 216, 20, 5), GOLD)
        + flat(box(100, 286, 100, 44, 8), NIGHT)
    )
    heap = "".join(
        place(COIN, 160 + (i - row / 2) * 38 + (i * 7 + row * 3) % 11 - 10, 296 + row * 13 + i * 5 % 9, 46, i * 50 + row * 31)
        for row in (1, 3, 6, 8)
        for i in range(row + 1)
    )
    return advert("#701420", "#a82c20", machine + heap + place(CHERRY, 50, 52, 52, -15) + place(BELL, 268, 54, 52, 20))


def marblefox_advert():
    def marble(colour):
        swirl = fill("M6 42C20 8 40 50 58 20C46 64 24 26 6 42Z", WHITE, 0.7)
        return solid(circle(32, 32, 29), colour) + swirl + fill(circle(21, 17, 4), WHITE)

    tail = "M180 268C290 290 312 180 264 104C256 160 200 170 200 230Z"
    body = "M106 272Q104 200 130 160H186Q216 210 208 272Z"
    head = "M96 42L136 76H176L216 42L218 110L234 132L170 178H142L78 132L94 110Z"
    fox = (
        solid(tail, ORANGE, 6)
        + clip(tail, fill("M230 150L254 172L262 156L278 180L300 160V90H230Z", BONE))
        + solid(body, ORANGE, 6)
        + fill("M130 170H184Q184 214 157 240Q130 214 130 170Z", BONE)
        + wire("M136 240V272M178 240V272", shade(BROWN, 0.5), 15)
        + solid(head, ORANGE, 5)
        + clip(head, fill("M70 128Q130 112 156 164Q182 112 242 128L156 200Z", BONE))
        + fill("M103 60L124 80L103 96ZM209 60L188 80L209 96Z", shade(BROWN, 0.6))
        + fill(ellipse(130, 117, 6, 9) + ellipse(182, 117, 6, 9) + "M145 158H167L156 172Z", INK)
    )
    floor = solid("M0 350Q160 320 320 350V410H0Z", shade(GREEN, 0.25), 4)
    marbles = place(marble(CYAN), 157, 324, 118) + place(marble(RED), 52, 352, 48, 40) + place(marble(VIOLET), 262, 356, 40, 100)
    return advert("#2a6c9c", "#3c8cbc", floor + marbles + fox)


def sprites():
    return omens() | {
        "Logo": Sprite(logo(), 640, 160),
        "SlotTitle": Sprite(stacked_logo(), 320, 192),
        "SlotBackground": screen_background(),
        "SlotReelShade": reel_shade(),
        "SlotScoreSquare": score_square(),
        "SlotReplacementSquare": replacement_square(),
        "TextureSlotMachineFire": Sprite(fire_screen(), TILE, TILE),
        "TextureSlotMachine999": Sprite(blessed_screen(), TILE, TILE),
        "AdvertWishlist": wishlist_advert(),
        "AdvertBuy": buy_advert(),
        "AdvertMarblefox": marblefox_advert(),
    }
