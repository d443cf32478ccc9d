"""Cities of the four size classes and capitals, one picture per nation.

Every city carries its owner's colours twice: the roofs are painted in the nation's colour 1
and a flag of three bands (colour 1, 2, 3 from the top) flies over it. Size class 0 is a hamlet
of two houses, 1 a town of four, 2 a walled town, 3 a great walled city with a temple. A capital
is a walled city with a gilded palace, a golden crown above it and a flag twice as large.
"""

import palette as P
from pixel import Canvas
from terrain import plains

HOUSE = [
    "...k...",
    "..kRk..",
    ".kRRRk.",
    "kRRRRrk",
    "kaaaaAk",
    "kakaaAk",
    "kakaaAk",
    "kkkkkkk",
]

TEMPLE = [
    "......k......",
    "....kkRkk....",
    "..kkRRRRrkk..",
    "kkRRRRRRRrrkk",
    "kmmmmmmmmmmmk",
    ".mAmAmAmAmAm.",
    ".mAmAmAmAmAm.",
    ".mAmAmAmAmAm.",
    "kmmmmmmmmmmmk",
    "kkkkkkkkkkkkk",
]

PALACE = [
    ".......y.......",
    "......kyk......",
    "....kkRRRkk....",
    "..kkRRRRRrrkk..",
    "kkyyyyyyyyyyykk",
    "kmmmmmmmmmmmmmk",
    ".mAmAmAmAmAmAm.",
    ".mAmAmAmAmAmAm.",
    ".mAmAmkkkmAmAm.",
    ".mAmAmkkkmAmAm.",
    "kmmmmmmmmmmmmmk",
    "kkkkkkkkkkkkkkk",
]

TOWER = [
    "k.kk.k",
    "kakkak",
    "kaaaAk",
    "kakkAk",
    "kaaaAk",
    "kaaaAk",
    "kaaaAk",
    "kkkkkk",
]

TALL_TOWER = [
    "k.kk.k",
    "kakkak",
    "kaaaAk",
    "kakkAk",
    "kaaaAk",
    "kaaaAk",
    "kakkAk",
    "kaaaAk",
    "kaaaAk",
    "kaaaAk",
    "kkkkkk",
]

CROWN = [
    "y.y.y",
    "yyyyy",
    "YYYYY",
]

FLAG = [
    "wkkkkkkkk",
    "wk111111k",
    "wk111111k",
    "wk222222k",
    "wk222222k",
    "wk333333k",
    "wk333333k",
    "wkkkkkkkk",
    "w",
    "w",
    "w",
    "W",
]

BIG_FLAG = [
    "wkkkkkkkkkkk",
    "wk111111111k",
    "wk111111111k",
    "wk111111111k",
    "wk222222222k",
    "wk222222222k",
    "wk222222222k",
    "wk333333333k",
    "wk333333333k",
    "wk333333333k",
    "wkkkkkkkkkkk",
    "w",
    "w",
    "w",
    "W",
]


def _palette(nation):
    c1, c2, c3 = P.NATION_COLOURS[nation]
    roof_shade = P.darker(c1, 0.7) if P.luma(c1) > 60 else P.lighter(c1, 0.3)
    return {"R": c1, "r": roof_shade, "1": c1, "2": c2, "3": c3, "k": P.INK, "a": P.STONE,
            "A": P.STONE_SHADE, "m": P.MARBLE, "w": P.WOOD, "W": P.WOOD_DARK, "y": P.GOLD,
            "Y": P.GOLD_DARK}


def _wall(c, x0, y0, x1, y1):
    """A town wall seen from the south: side walls as narrow bands, the front one tall and
    crenellated, a tower at each front corner and a gate in the middle."""
    stone, shade, ink = P.STONE, P.STONE_SHADE, P.INK
    for y in range(y0, y1 + 1):            # side walls
        c.set(x0, y, ink); c.set(x0 + 1, y, stone); c.set(x0 + 2, y, ink)
        c.set(x1, y, ink); c.set(x1 - 1, y, shade); c.set(x1 - 2, y, ink)
    c.rect(x0, y0, x1 - x0 + 1, 1, ink)    # back wall
    c.rect(x0, y0 + 1, x1 - x0 + 1, 1, stone)
    c.rect(x0, y0 + 2, x1 - x0 + 1, 1, ink)
    fy = y1 - 4                             # front wall
    c.rect(x0, fy, x1 - x0 + 1, 5, stone)
    c.rect(x0, fy + 3, x1 - x0 + 1, 1, shade)
    c.frame(x0, fy, x1 - x0 + 1, 5, ink)
    for x in range(x0 + 1, x1, 2):
        c.set(x, fy - 1, ink)
    gx = (x0 + x1) // 2 - 1
    c.rect(gx, fy + 1, 3, 4, ink)


def _town(nation, size):
    pal = _palette(nation)
    c = plains()
    put = lambda rows, x, y: c.sprite(rows, pal, x, y)
    if size == 0:
        put(FLAG, 17, 4)
        put(HOUSE, 6, 15)
        put(HOUSE, 15, 19)
    elif size == 1:
        put(FLAG, 20, 1)
        put(HOUSE, 3, 9)
        put(HOUSE, 11, 12)
        put(HOUSE, 2, 20)
        put(HOUSE, 19, 18)
        put(HOUSE, 10, 23)
    elif size == 2:
        put(FLAG, 19, 2)
        _wall(c, 5, 14, 26, 30)
        put(HOUSE, 8, 16)
        put(HOUSE, 16, 15)
        put(HOUSE, 12, 19)
        put(TOWER, 3, 21)
        put(TOWER, 23, 21)
    else:
        put(FLAG, 22, 0)
        _wall(c, 1, 7, 30, 30)
        put(HOUSE, 3, 8)
        put(HOUSE, 11, 6)
        put(HOUSE, 4, 14)
        put(TEMPLE, 10, 11)
        put(HOUSE, 22, 11)
        put(HOUSE, 21, 17)
        put(TALL_TOWER, 0, 18)
        put(TALL_TOWER, 26, 18)
        put(TALL_TOWER, 13, 18)
    return c


def _capital(nation):
    pal = _palette(nation)
    c = plains()
    put = lambda rows, x, y: c.sprite(rows, pal, x, y)
    _wall(c, 1, 13, 30, 31)
    put(BIG_FLAG, 19, 0)
    put(CROWN, 9, 0)
    put(PALACE, 4, 5)
    put(HOUSE, 21, 16)
    put(TOWER, 0, 22)
    put(TOWER, 26, 22)
    put(TOWER, 13, 22)
    return c


def city_frames(size):
    return [_town(n, size) for n in range(16)]


def capital_frames():
    return [_capital(n) for n in range(16)]
