"""The sixteen nation buttons and All nations, each in an up and a down picture.

A nation's button is a round shield in its colours: the face in colour 1, and of colours 2 and
3 the one that stands out more from colour 1 draws the emblem, the other the rim. The emblems
come from the nations' own symbols and neighbourhoods (the Seleucid anchor, the Vergina sun,
the owl of Athens, the Pharos of Alexandria...). The down picture sets the shield into a gold
ring, one pixel lower and to the right, as a pressed button. All nations shows the sixteen
colours in a four by four grid.
"""

import palette as P
from pixel import Canvas

EMBLEMS = {
    "Rome": [        # eagle
        "e...e...e",
        "ee.eee.ee",
        "eeeeeeeee",
        ".eeeeeee.",
        "..eeeee..",
        "...eee...",
        "...eee...",
        "..ee.ee..",
        ".........",
    ],
    "Carthage": [    # sign of Tanit
        "...eee...",
        "..eeeee..",
        "...eee...",
        "e...e...e",
        "eeeeeeeee",
        "...eee...",
        "..eeeee..",
        ".eeeeeee.",
        "eeeeeeeee",
    ],
    "Seleucid": [    # anchor
        "...eee...",
        "...e.e...",
        "...eee...",
        ".eeeeeee.",
        "....e....",
        "....e....",
        "e...e...e",
        "ee..e..ee",
        ".eeeeeee.",
    ],
    "Ptolemaic": [   # the Pharos
        "...e.e...",
        "....e....",
        "...eee...",
        "...e.e...",
        "...eee...",
        "..eeeee..",
        "..ee.ee..",
        ".eeeeeee.",
        "eeeeeeeee",
    ],
    "Macedonia": [   # Vergina sun
        "e...e...e",
        ".e.eee.e.",
        "..eeeee..",
        ".eeeeeee.",
        "eeee.eeee",
        ".eeeeeee.",
        "..eeeee..",
        ".e.eee.e.",
        "e...e...e",
    ],
    "Numidia": [     # palm tree
        "..ee.ee..",
        ".e..e..e.",
        "e.eeeee.e",
        ".e..e..e.",
        "e...e...e",
        "....e....",
        "....e....",
        "...ee....",
        "..eeee...",
    ],
    "Gaul": [        # boar
        "..e.e....",
        ".eeeeee..",
        "eeeeeeee.",
        "eeeeee.ee",
        "eeeeeeeee",
        ".eeeeeee.",
        ".e.e..e.e",
        ".e.e..e.e",
        ".........",
    ],
    "Greece": [      # owl of Athens
        "e.......e",
        "eeeeeeeee",
        "e..eee..e",
        "e..eee..e",
        "eeee.eeee",
        ".eeeeeee.",
        ".eeeeeee.",
        "..eeeee..",
        "..e...e..",
    ],
    "Celtiberia": [  # bull's head
        "e.......e",
        "ee.....ee",
        ".eeeeeee.",
        "..eeeee..",
        "..e.e.e..",
        "..eeeee..",
        "...eee...",
        "...e.e...",
        "...eee...",
    ],
    "Illyria": [     # serpent
        "....eeee.",
        "...ee..ee",
        "...ee....",
        "....eee..",
        "......ee.",
        ".......ee",
        "ee....ee.",
        ".eeeeee..",
        ".........",
    ],
    "Dacia": [       # wolf's head of the draco standard
        "e.......e",
        "ee.....ee",
        "eee...eee",
        "eeeeeeeee",
        "ee.eee.ee",
        "eeeeeeeee",
        ".eeeeeee.",
        "..eeeee..",
        "...eee...",
    ],
    "Bithynia": [    # trident
        "e...e...e",
        "e...e...e",
        "ee..e..ee",
        ".eeeeeee.",
        "....e....",
        "....e....",
        "....e....",
        "....e....",
        "....e....",
    ],
    "Galatia": [     # torc
        "..eeeee..",
        ".ee...ee.",
        "ee.....ee",
        "e.......e",
        "e.......e",
        "ee.....ee",
        ".ee...ee.",
        "eee...eee",
        "eee...eee",
    ],
    "Armenia": [     # Ararat
        ".........",
        ".........",
        "......e..",
        ".....eee.",
        "..e.eeeee",
        ".eee.eeee",
        "eeeeeeeee",
        "eeeeeeeee",
        ".........",
    ],
    "Media": [       # fire altar
        "....e....",
        "...ee....",
        "...eee.e.",
        "..eeeeee.",
        "..eeeee..",
        ".eeeeeee.",
        "...eee...",
        "...eee...",
        ".eeeeeee.",
    ],
    "Thracia": [     # crescent moon
        "..eeee...",
        ".ee..ee..",
        "ee.......",
        "ee.......",
        "ee.......",
        "ee.......",
        ".ee..ee..",
        "..eeee...",
        ".........",
    ],
}


def _shield(face, rim, emblem_rows, emblem, pressed):
    c = Canvas(20, 20)
    o = 1 if pressed else 0
    centre = 9.5 + o * 0.5
    radius = 9.5 if not pressed else 9.0
    if pressed:
        c.disc(10, 10, 10, P.GOLD_DARK)
        c.disc(10, 10, 9.2, P.GOLD)
    c.disc(centre, centre, radius - (1 if pressed else 0), P.INK)
    c.disc(centre, centre, radius - (2 if pressed else 1), rim)
    c.disc(centre, centre, radius - (3 if pressed else 2), P.INK)
    c.disc(centre, centre, radius - (3.5 if pressed else 2.5), face)
    if emblem_rows is not None:
        c.sprite(emblem_rows, {"e": emblem}, 5 + o, 5 + o)
    return c


def _pick(c1, c2, c3):
    """Emblem in the colour that stands out more from the face, rim in the other."""
    d2, d3 = abs(P.luma(c2) - P.luma(c1)), abs(P.luma(c3) - P.luma(c1))
    return (c2, c3) if d2 >= d3 else (c3, c2)


def nation_button(n, pressed):
    c1, c2, c3 = P.NATION_COLOURS[n]
    emblem, rim = _pick(c1, c2, c3)
    return _shield(c1, rim, EMBLEMS[P.NATIONS[n]], emblem, pressed)


def all_nations_button(pressed):
    c = Canvas(20, 20)
    o = 1 if pressed else 0
    if pressed:
        c.rect(0, 0, 20, 20, P.GOLD_DARK)
        c.rect(1, 1, 18, 18, P.GOLD)
    c.rect(1 + o, 1 + o, 17, 17, P.INK)
    for n in range(16):
        x, y = 2 + o + (n % 4) * 4, 2 + o + (n // 4) * 4
        c.rect(x, y, 3, 3, P.NATION_COLOURS[n][0])
    return c


def nation_sheet():
    """17 columns (nations 0..15, then All nations) by 2 rows (up, down) of 20 x 20."""
    sheet = Canvas(17 * 20, 40)
    for row, pressed in enumerate((False, True)):
        for n in range(16):
            sheet.blit(nation_button(n, pressed), n * 20, row * 20)
        sheet.blit(all_nations_button(pressed), 16 * 20, row * 20)
    return sheet
