"""Colours shared by every sheet, and the sixteen nations' colours."""

from pixel import rgb, from_bbggrr

# The three colours the army, fleet and battle pictures are drawn with where a nation's colours go.
# The game replaces them (in this order) by the owner's colour 1, 2 and 3.
PLACEHOLDER_1 = from_bbggrr(0x800080)   # purple
PLACEHOLDER_2 = from_bbggrr(0xFFFFFF)   # white
PLACEHOLDER_3 = from_bbggrr(0xFF0000)   # pure blue
PLACEHOLDERS = (PLACEHOLDER_1, PLACEHOLDER_2, PLACEHOLDER_3)

# While the unit pictures are drawn, the placeholder parts are painted in these stand-ins; only
# at the end are they turned into the placeholders, after checking that no other pixel of the
# picture happens to equal a placeholder colour.
STAND_IN = ((1, 2, 3, 255), (4, 5, 6, 255), (7, 8, 9, 255))

NATIONS = ["Rome", "Carthage", "Seleucid", "Ptolemaic", "Macedonia", "Numidia", "Gaul", "Greece",
           "Celtiberia", "Illyria", "Dacia", "Bithynia", "Galatia", "Armenia", "Media", "Thracia"]

# A new game's nation colours, in the game's 0x00BBGGRR form.
NATION_COLOURS_BBGGRR = [
    (0x800080, 0xFFFFFF, 0xFF0000), (0x0000FF, 0x000000, 0xFFFFFF), (0x008080, 0xFFFFFF, 0x000080),
    (0x800000, 0xFFFFFF, 0xFF00FF), (0xFFFFFF, 0xFF0000, 0x808080), (0x00FF00, 0x000000, 0x808080),
    (0x000080, 0xFFFF00, 0x808080), (0xFFFF00, 0x000000, 0xFF00FF), (0x00FFFF, 0x000000, 0x0000FF),
    (0x800000, 0x008080, 0xFFFF00), (0x008000, 0x000000, 0x00FFFF), (0x808000, 0x000000, 0xFF0000),
    (0xFF0000, 0x000000, 0x00FFFF), (0xFF00FF, 0x000000, 0x0000FF), (0x0000FF, 0xC0C0C0, 0x800080),
    (0x808080, 0xFFFFFF, 0x000000),
]
NATION_COLOURS = [tuple(from_bbggrr(c) for c in trio) for trio in NATION_COLOURS_BBGGRR]


def luma(c):
    return (299 * c[0] + 587 * c[1] + 114 * c[2]) // 1000


def darker(c, f=0.6):
    return (int(c[0] * f), int(c[1] * f), int(c[2] * f), c[3])


def lighter(c, f=0.45):
    return tuple(int(v + (255 - v) * f) for v in c[:3]) + (c[3],)


# General colours (0xRRGGBB).
INK = rgb(0x1A1410)          # outlines
INK_SOFT = rgb(0x3C3028)
SKIN = rgb(0xD9A070)
SKIN_DARK = rgb(0xA06A44)
BRONZE = rgb(0xC8962C)
BRONZE_DARK = rgb(0x85581A)
BRONZE_LIGHT = rgb(0xF2D27A)
STEEL = rgb(0xA4AAB2)
STEEL_DARK = rgb(0x5E646C)
WOOD = rgb(0x8A5A2C)
WOOD_DARK = rgb(0x573719)
HORSE = rgb(0x8E5A30)
HORSE_DARK = rgb(0x5C381C)
HORSE_LIGHT = rgb(0xB07A48)
MANE = rgb(0x2C1C12)
HAIR = rgb(0x4A2E18)
LEATHER = rgb(0x6E4A28)
STONE = rgb(0xE6DCC4)        # limestone walls (never pure white)
STONE_SHADE = rgb(0xB8AA8C)
STONE_DARK = rgb(0x7E725C)
MARBLE = rgb(0xF4F0E6)
TILE_RED = rgb(0xB04A2C)
GOLD = rgb(0xF0C030)
GOLD_DARK = rgb(0xA87810)
PAPYRUS = rgb(0xECD9A4)
PAPYRUS_DARK = rgb(0xB89A5C)
SEAL_RED = rgb(0xC02020)
GREEN_OK = rgb(0x2E9A2E)
RED_NO = rgb(0xD02818)
SEA_ICON = rgb(0x3C78C8)
SEA_ICON_DARK = rgb(0x24508C)
SAIL = rgb(0xEEE4CC)
