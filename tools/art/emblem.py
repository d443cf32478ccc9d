"""The application icon and the about box's picture.

The icon is a bronze shield bearing a galley under a red sail on a blue sea. It is described by
shapes on a 64-unit square and filled without anti-aliasing at every size, so each size is
crisp; at 16 pixels the shapes are those of a hand-placed grid instead, because the rim and the
ship would blur into each other there.

The about picture (280 x 72) is an evening on the coast: a galley rowing past a headland with a
temple, under a setting sun.
"""

import palette as P
import units
from pixel import Canvas, rgb

ICON_SIZES = (16, 32, 48, 64, 128, 256)

RIM, RIM_DARK, RIM_LIGHT = P.BRONZE, P.BRONZE_DARK, P.BRONZE_LIGHT
FIELD, FIELD_DEEP = rgb(0x2A62B0), rgb(0x1C4282)
SKY = rgb(0x6CA6DC)
HULL, HULL_DARK = P.WOOD, P.WOOD_DARK
SAIL_RED, SAIL_STRIPE = rgb(0xC0302A), rgb(0xF0E0B0)
WAVE = rgb(0x8CC0EC)


# The icon on its 64-unit square, back to front: ("disc", cx, cy, r, colour), ("polygon", points,
# colour) and ("sky", top, bottom, r, colour), the rows top..bottom of the disc of radius r about
# the centre. The PNG sizes fill these shapes pixel by pixel; icon_svg() writes the same shapes as
# the scalable icon.
def _oars():
    return [("polygon", [(x, 43), (x + 1.6, 43), (x - 2.4, 51), (x - 4, 51)], HULL_DARK)
            for x in (17 + k * 6 for k in range(6))]


def _waves():
    return [("polygon", [(x0, 50), (x0 + 7, 50), (x0 + 7, 51.8), (x0, 51.8)], WAVE) for x0 in (14, 30, 44)]


ICON_SHAPES = [
    ("disc", 32, 32, 32, P.INK),
    ("disc", 32, 32, 30.5, RIM_DARK),
    ("disc", 31.4, 31.4, 29.6, RIM),
    ("disc", 32, 32, 25, P.INK),
    ("disc", 32, 32, 24, FIELD),
    ("sky", 9, 36, 24, SKY),                                                # above the horizon
    ("disc", 44, 22, 5, P.GOLD),                                            # sun
    ("polygon", [(30, 12), (34, 12), (34, 40), (30, 40)], HULL_DARK),       # mast
    ("polygon", [(19, 15), (45, 15), (47, 34), (17, 34)], P.INK),           # sail
    ("polygon", [(21, 17), (43, 17), (44.5, 32), (19.5, 32)], SAIL_RED),
    ("polygon", [(21, 23), (43, 23), (43.5, 26), (20.5, 26)], SAIL_STRIPE),
    ("polygon", [(8, 36), (56, 36), (50, 45), (14, 45)], P.INK),            # hull
    ("polygon", [(10.5, 37.5), (53.5, 37.5), (49, 43.5), (15, 43.5)], HULL),
    ("polygon", [(10.5, 37.5), (53.5, 37.5), (52.5, 39.5), (11.5, 39.5)], P.GOLD),
] + _oars() + _waves()


def _icon_shapes(c, n):
    s = n / 64.0
    for shape in ICON_SHAPES:
        kind, colour = shape[0], shape[-1]
        if kind == "disc":
            c.disc(shape[1] * s, shape[2] * s, shape[3] * s, colour)
        elif kind == "polygon":
            c.polygon([(x * s, y * s) for x, y in shape[1]], colour)
        else:
            top, bottom, r = shape[1], shape[2], shape[3]
            for y in range(int(top * s), int(bottom * s)):
                for x in range(n):
                    if (x + 0.5 - 32 * s) ** 2 + (y + 0.5 - 32 * s) ** 2 <= (r * s) ** 2:
                        c.set(x, y, colour)


def icon_svg():
    """The scalable icon: ICON_SHAPES as SVG on a 64 x 64 view box."""
    hexcolour = lambda c: "#%02x%02x%02x" % c[:3]
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">',
           '  <title>Marevast 2</title>']
    for shape in ICON_SHAPES:
        kind, colour = shape[0], hexcolour(shape[-1])
        if kind == "disc":
            out.append(f'  <circle cx="{shape[1]:g}" cy="{shape[2]:g}" r="{shape[3]:g}" fill="{colour}"/>')
        elif kind == "polygon":
            points = " ".join(f"{x:g},{y:g}" for x, y in shape[1])
            out.append(f'  <polygon points="{points}" fill="{colour}"/>')
        else:
            top, bottom, r = shape[1], shape[2], shape[3]
            out += ['  <clipPath id="field"><circle cx="32" cy="32" r="%g"/></clipPath>' % r,
                    f'  <rect x="0" y="{top:g}" width="64" height="{bottom - top:g}" fill="{colour}" '
                    'clip-path="url(#field)"/>']
    out.append("</svg>")
    return "\n".join(out) + "\n"


ICON_16 = [
    ".....kkkkkk.....",
    "...kkBBBBBBkk...",
    "..kBbbbbbbbbBk..",
    ".kBbkkkkkkkkbBk.",
    ".kbktttttttyktBk",
    "kBbktrrrrrtykbBk",
    "kBkttreeerttkkbk",
    "kbkttrrrrrttkkbk",
    "kbktkkkwkkktkkbk",
    "kbkkwwwwwwwwkkbk",
    "kbkfkwwwwwwkffbk",
    ".kbkfk.k.k.ffkk.",
    ".kBbkkkkkkkkkbk.",
    "..kBbbbbbbbbBk..",
    "...kkBBBBBBkk...",
    ".....kkkkkk.....",
]


def icon(n):
    if n == 16:
        c = Canvas(16, 16)
        c.sprite(ICON_16, {"k": P.INK, "B": RIM_DARK, "b": RIM, "t": SKY, "y": P.GOLD, "r": SAIL_RED,
                           "e": SAIL_STRIPE, "w": HULL, "f": FIELD})
        return c
    c = Canvas(n, n)
    _icon_shapes(c, n)
    return c


def about_picture():
    w, h = 280, 72
    c = Canvas(w, h)
    sky = [rgb(0x2C3A6E), rgb(0x4A4A86), rgb(0x7C5A8E), rgb(0xB8687A), rgb(0xE08A62), rgb(0xF2B45C)]
    band = 7
    for y in range(42):
        k = min(len(sky) - 1, y // band)
        col = sky[k]
        # a checker of the next colour on the last row of a band keeps the steps crisp but soft
        if y % band == band - 1 and k + 1 < len(sky):
            for x in range(w):
                c.set(x, y, sky[k + 1] if (x + y) % 2 else col)
        else:
            c.rect(0, y, w, 1, col)
    c.disc(150, 42, 13, rgb(0xF8D878))                                       # setting sun
    c.disc(150, 42, 10, rgb(0xFCE89C))
    sea = [rgb(0x24406E), rgb(0x1C3460), rgb(0x162A50)]
    for y in range(42, h):
        c.rect(0, y, w, 1, sea[min(2, (y - 42) // 10)])
    for y in range(43, 56, 2):                                               # the sun on the water
        half = 12 - (y - 43) // 2
        for x in range(150 - half, 150 + half, 3):
            c.set(x + (y // 2) % 2, y, rgb(0xF2B45C))
    for k in range(40):                                                      # wave glints
        x, y = (k * 53) % w, 47 + (k * 17) % 24
        c.rect(x, y, 4, 1, rgb(0x4C6CA0))
    # headland and temple on the right
    c.polygon([(196, 42), (212, 26), (236, 22), (262, 24), (280, 30), (280, 44), (196, 44)], rgb(0x3A2E3C))
    c.polygon([(214, 28), (236, 24), (260, 26), (280, 32), (280, 34), (214, 32)], rgb(0x54404C))
    tx, ty = 224, 10
    stone, shade = rgb(0xE8C8A8), rgb(0xA07C78)
    c.polygon([(tx - 1, ty + 6), (tx + 15, ty), (tx + 31, ty + 6)], stone)   # pediment
    c.rect(tx - 1, ty + 6, 33, 2, shade)
    for k in range(6):
        c.rect(tx + 1 + k * 5, ty + 8, 2, 9, stone)
    c.rect(tx - 2, ty + 17, 35, 2, stone)
    c.rect(tx - 3, ty + 19, 37, 1, shade)
    # a galley rowing towards the sun, drawn at twice its size
    ship = Canvas(16, 16)
    ship.sprite(units.GALLEY, {"1": rgb(0xA83228), "2": rgb(0xE8D8B0), "3": P.GOLD, "k": P.INK,
                               "w": rgb(0x6A4022), "W": rgb(0x3E2414)})
    c.blit(ship.scaled(2), 40, 20)
    return c
