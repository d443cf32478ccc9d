"""The 20 x 20 tool-bar glyphs: main window commands, unit map, area map and battlefield.

Glyphs are drawn on a transparent ground with a dark outline around every shape, so they read on
any button face, and scale to 2x or 3x by whole pixels. Recurring motifs (helmet = army,
galley = fleet, green plus = make, red cross = undo or end) mean the same on every tool bar.
"""

import palette as P
from pixel import Canvas, rgb

PAL = {
    "k": P.INK, "p": P.PAPYRUS, "P": P.PAPYRUS_DARK, "r": P.SEAL_RED, "y": P.GOLD,
    "Y": P.GOLD_DARK, "b": P.BRONZE, "B": P.BRONZE_DARK, "l": P.BRONZE_LIGHT, "w": P.WOOD,
    "W": P.WOOD_DARK, "s": P.SEA_ICON, "S": P.SEA_ICON_DARK, "e": P.SAIL, "g": P.GREEN_OK,
    "G": rgb(0x1E6A1E), "x": P.RED_NO, "X": rgb(0x8A1A10), "a": P.STONE, "A": P.STONE_SHADE,
    "m": P.MARBLE, "i": P.STEEL, "I": P.STEEL_DARK, "o": rgb(0x6E9A34), "O": rgb(0x3E6020),
    "c": rgb(0xB42A1A), "h": rgb(0xF0D890), "f": P.SKIN, "F": P.SKIN_DARK, "n": P.HORSE,
    "N": P.HORSE_DARK, "u": P.MANE, "t": rgb(0x9CC4EC), "v": rgb(0xE8E8E0), "d": rgb(0x9A9A90),
    "q": rgb(0xC8A060), "j": rgb(0x7AB04A), "J": rgb(0xD8C088),
}

SIZE = 20

# ---- motifs -------------------------------------------------------------------------------

HELMET = [
    "...ccccc...",
    "..ccccccc..",
    "....kkk....",
    "..kkbbbkk..",
    ".kbllbbbbk.",
    ".kblbbbbBk.",
    ".kbbkkkbBk.",
    ".kbk...kBk.",
    ".kbbk.kbBk.",
    "..kbk.kBk..",
    "...kk.kk...",
]

BIG_HELMET = [
    "....cccccc....",
    "...cccccccc...",
    "..ccccccccccc.",
    ".....kkkk.....",
    "...kkbbbbkk...",
    "..kbllbbbbbk..",
    ".kbllbbbbbbBk.",
    ".kblbbbbbbbBk.",
    ".kbbbkkkkbbBk.",
    ".kbbk....kbBk.",
    ".kbbk....kbBk.",
    ".kbbbk..kbbBk.",
    "..kbbk..kbBk..",
    "...kkk..kkk...",
]

GALLEY = [
    ".......y.......",
    ".......k.......",
    "...kkkkkkkkk...",
    "...keeeeeeek...",
    "...keeeceeek...",
    "...keeeeeeek...",
    "...kkkkkkkkk...",
    "k......k......k",
    "kWkkkkkkkkkkkWk",
    ".kwwwwwwwwwwwk.",
    "..kWWWWWWWWWk..",
    "...k.k.k.k.k...",
]

PLUS = [
    ".kkk.",
    "kkgkk",
    "kgggk",
    "kkgkk",
    ".kkk.",
]
PLUS = [
    "..kkk..",
    "..kgk..",
    "kkkgkkk",
    "kgggggk",
    "kkkgkkk",
    "..kgk..",
    "..kkk..",
]

CROSS = [
    "kk...kk",
    "kxk.kxk",
    ".kxkxk.",
    "..kxk..",
    ".kxkxk.",
    "kxk.kxk",
    "kk...kk",
]

ARROW_RIGHT = [
    "...k..",
    "...kk.",
    "kkkkgk",
    "kggggk",
    "kkkkgk",
    "...kk.",
    "...k..",
]

HOUSE = [
    "...k...",
    "..kxk..",
    ".kxxxk.",
    "kxxxxXk",
    "kaaaaAk",
    "kakaaAk",
    "kakaaAk",
    "kkkkkkk",
]

CROWN = [
    "k.k.k.k",
    "kykykyk",
    "kyyyyyk",
    "kyrYryk",
    "kkkkkkk",
]

COINS = [
    "..kkkkk..",
    ".kyyyyyk.",
    "kYyyyyyYk",
    "kkYYYYYkk",
    "kYyyyyyYk",
    "kkYYYYYkk",
    "kYyyyyyYk",
    ".kYYYYYk.",
    "..kkkkk..",
]


def glyph(*parts):
    """A 20 x 20 glyph made of sprites: each part is (rows, x, y), drawn in order."""
    c = Canvas(SIZE, SIZE)
    for rows, x, y in parts:
        c.sprite(rows, PAL, x, y)
    return c


def grid(rows):
    assert len(rows) == SIZE and all(len(r) == SIZE for r in rows), "a glyph grid is 20 x 20"
    return glyph((rows, 0, 0))


def flip(rows):
    return [r[::-1] for r in rows]


# ---- main window commands ---------------------------------------------------------------

OPEN = [  # an unrolled scroll
    "....................",
    "..kkkkkkkkkkkkkkk...",
    ".kWwwwwwwwwwwwwwwk..",
    ".kkkkkkkkkkkkkkkkk..",
    "...kpppppppppppk....",
    "...kpkkkkkkkkppk....",
    "...kpppppppppppk....",
    "...kpkkkkkkkpppk....",
    "...kpppppppppppk....",
    "...kpkkkkkkkkppk....",
    "...kpppppppppppk....",
    "...kpkkkkkpppppk....",
    "...kpppppppppppk....",
    "...kpkkkkkkkkppk....",
    "...kpppppppppppk....",
    "..kkkkkkkkkkkkkkk...",
    ".kWwwwwwwwwwwwwwwk..",
    ".kkkkkkkkkkkkkkkkk..",
    "....................",
    "....................",
]

SAVE = [  # a rolled scroll tied and sealed in red wax
    "....................",
    "....................",
    "...kkk..............",
    "..kpppkkkkkkkkkk....",
    ".kpPPPkpppppppppk...",
    ".kpPkPkpppppppppPk..",
    ".kpPPPkpppppppppPk..",
    "..kpppkkkkkkkkkkkk..",
    "...kkk....kk........",
    ".........krrk.......",
    "........krrrrk......",
    "........krXrrk......",
    "........krrrrk......",
    ".........krrk.......",
    "........kr.kr.......",
    ".......kr...kr......",
    ".......kk...kk......",
    "....................",
    "....................",
    "....................",
]

END_TURN = [  # an hourglass with the sand run through
    "....................",
    "....kkkkkkkkkkk.....",
    "....kwwwwwwwwwk.....",
    "....kkkkkkkkkkk.....",
    ".....ktttttttk......",
    ".....kttttttkk......",
    "......kttttk........",
    ".......khhk.........",
    "........kk..........",
    "........kk..........",
    ".......ktkk.........",
    "......ktthtk........",
    ".....ktthhhtk.......",
    ".....kthhhhhk.......",
    ".....khhhhhhk.......",
    "....kkkkkkkkkkk.....",
    "....kwwwwwwwwwk.....",
    "....kkkkkkkkkkk.....",
    "....................",
    "....................",
]

NEWS = [  # a herald's trumpet sounding
    "....................",
    "....................",
    "...............kk...",
    "............kkkyk...",
    "..........kkyyyyk...",
    "........kkyyyyyYk.k.",
    "......kkyyyyyyyYk..k",
    "kkkkkkyyyyyyyyyYk...",
    "klyyyyyyyyyyyyyYk.kk",
    "kYYYYYYYYYYYYYYYk...",
    "kkkkkkYYYYYYYYYYk..k",
    "......kkYYYYYYYYk.k.",
    "........kkYYYYYYk...",
    "..........kkYYYYk...",
    "............kkkYk...",
    "...............kk...",
    "....................",
    "....................",
    "....................",
    "....................",
]

RELATIONS = [  # an olive branch crossed with a sword: peace and war
    "kk..............kk..",
    "kik............kOk..",
    ".kik..........kook..",
    "..kik........kOokk..",
    "...kik......koOk....",
    "....kik....kooOok...",
    ".....kik..kOok.kk...",
    "......kikkooOk......",
    ".......kikOok.......",
    "......kkokik........",
    ".....kookk.kik......",
    "....kOok....kik.....",
    "...kook..kk..kik.kk.",
    "..kOok........kikbk.",
    ".kook..........kbk..",
    "kOOk..........kbkbk.",
    "kkk..........kBk.kBk",
    "............kBk...kk",
    ".............k......",
    "....................",
]

TAX = [  # a money bag beside a pile of coins
    "....................",
    ".....kk.kk..........",
    "....kJJkJJk.........",
    ".....kJJJk..........",
    "......krk...........",
    ".....kJJJk..........",
    "....kJJJJJk.........",
    "...kJJJJJJJk........",
    "..kJJqqqqJJJk.......",
    "..kJqJqqqJqJk.......",
    "..kJJqqqqJJJkkkkk...",
    "..kJJqqqqJJkyyyyyk..",
    "..kJJqqqqJJkYYYYYk..",
    "..kJJJJJJJJkyyyyyk..",
    "...kJJJJJJkkYYYYYk..",
    "....kkkkkkkyyyyyyk..",
    "..........kYYYYYYk..",
    "..........kyyyyyyk..",
    "..........kkkkkkkk..",
    "....................",
]

BALANCE = [  # a pair of scales
    "....................",
    ".........kk.........",
    "........kyyk........",
    ".kkkkkkkkyykkkkkkkk.",
    ".kyyyyyyyyyyyyyyyyk.",
    ".kkkkkkkkyykkkkkkkk.",
    ".k.k....kyyk....k.k.",
    ".k..k...kyyk...k..k.",
    "k....k..kyyk..k....k",
    "k....k..kyyk..k....k",
    "kkkkkkk.kyyk.kkkkkkk",
    "kyyyyyk.kyyk.kyyyyyk",
    ".kYYYk..kyyk..kYYYk.",
    "..kkk...kyyk...kkk..",
    "........kyyk........",
    "........kyyk........",
    "......kkkyykkk......",
    ".....kyyyyyyyyk.....",
    ".....kkkkkkkkkk.....",
    "....................",
]


def commands():
    return [grid(OPEN), grid(SAVE), grid(END_TURN), grid(NEWS), grid(RELATIONS), grid(TAX),
            grid(BALANCE), glyph((BIG_HELMET, 0, 2), (PLUS, 13, 13)), glyph((GALLEY, 0, 3), (PLUS, 13, 12))]


# ---- unit map ----------------------------------------------------------------------------

SACK = [  # a sack of grain with ears of wheat
    "..y.y.y..",
    "..kyyyk..",
    "...kyk...",
    "...krk...",
    "..kJJJk..",
    ".kJJJJJk.",
    "kJJJJJJJk",
    "kJJJJJJJk",
    "kJJJJJJJk",
    ".kJJJJJk.",
    "..kkkkk..",
]

AMPHORA = [
    "..kkk..",
    "..kqk..",
    ".kkqkk.",
    "kqkqkqk",
    "kkqqqkk",
    ".kqqqk.",
    "kqqqqqk",
    "kqWqqqk",
    "kqqqqqk",
    ".kqqqk.",
    "..kqk..",
    "...k...",
]

HAMMER = [
    "kkkkk...",
    "kiiiik..",
    "kIIIIk..",
    "kkkwk...",
    "...kwk..",
    "....kwk.",
    ".....kwk",
    "......kk",
]

QUILL = [
    "......kk",
    ".....kek",
    "....keek",
    "...keek.",
    "..keek..",
    ".kkek...",
    ".kkk....",
    "kk......",
]

ARROW_SPLIT = [
    "....kkkk",
    ".....kgk",
    "....kggk",
    "...kgkgk",
    "kkkgk.kk",
    "kgggk...",
    "kkkgk.kk",
    "...kgkgk",
    "....kggk",
    ".....kgk",
    "....kkkk",
]

ARROW_JOIN = [
    "kkkk....",
    "kgk.....",
    "kggk....",
    "kgkgk...",
    "kk.kgkkk",
    "...kgggk",
    "kk.kgkkk",
    "kgkgk...",
    "kggk....",
    "kgk.....",
    "kkkk....",
]

SINKING = [  # a galley going down by the stern
    "....................",
    "...........k........",
    "..........kek.......",
    ".........keeek......",
    "........keeeeek.....",
    ".......keeeceeek....",
    "......keeeeeeek.....",
    ".....kkkkkkkkk......",
    "......k....k........",
    ".....kWk...k........",
    "....kwwkk..k.....t..",
    "...kwwwwWkkk....t.t.",
    "...ksswwwwwWk....t..",
    "ssskssssswwwWkssssss",
    "SsSsSsSsSkwwWkSsSsSs",
    "ssssssssssskkkssssss",
    "SSsSSsSSsSSsSSsSSsSS",
    "sSSsSSsSSsSSsSSsSSsS",
    "SSSSSSSSSSSSSSSSSSSS",
    "....................",
]

TOWER = [
    "k.kk.kk.k",
    "kakkakkak",
    "kaaaaaaAk",
    "kakkaaaAk",
    "kakkaaaAk",
    "kaaaaaaAk",
    "kaaakkaAk",
    "kaaakkaAk",
    "kaaakkaAk",
    "kkkkkkkkk",
]

BIG_CROSS = [
    "...kk........kk.....",
    "..kxxk......kxxk....",
    ".kxxxxk....kxxxxk...",
    ".kxxxxxk..kxxxxxk...",
    "..kxxxxxkkxxxxxk....",
    "...kxxxxxxxxxxk.....",
    "....kxxxxxxxxk......",
    ".....kxxxxxxk.......",
    "....kxxxxxxxxk......",
    "...kxxxxxxxxxxk.....",
    "..kxxxxxkkxxxxxk....",
    ".kxxxxxk..kxxxxxk...",
    ".kxxxxk....kxxxxk...",
    "..kxxk......kxxk....",
    "...kk........kk.....",
]

SMALL_HELMET = [
    "..ccc..",
    ".kkkkk.",
    "kbllbbk",
    "kbkkkBk",
    "kbk.kBk",
    ".kk.kk.",
]

SMALL_GALLEY = [
    "....y....",
    "..kkkkk..",
    "..keeek..",
    "..kkkkk..",
    "k...k...k",
    "kkkkkkkkk",
    ".kwwwwwk.",
    "..kkkkk..",
]


def unit_map_buttons():
    def centred_cross():
        return (BIG_CROSS, 2, 3)
    return [
        glyph((SACK, 0, 8), (HELMET, 8, 1)),                            # supply army
        glyph((COINS, 10, 10), (HELMET, 0, 1)),                          # recruit mercenaries
        glyph((SMALL_HELMET, 0, 3), (ARROW_RIGHT, 7, 6), (SMALL_HELMET, 13, 11)),  # transfer units
        glyph((HELMET, 0, 5), (ARROW_SPLIT, 12, 5)),                     # split army
        glyph((ARROW_JOIN, 0, 5), (HELMET, 9, 5)),                       # join armies
        glyph((HELMET, 0, 3), (QUILL, 11, 10)),                          # change units
        glyph((BIG_HELMET, 1, 0), (CROSS, 13, 13)),                      # disband army
        glyph((AMPHORA, 0, 1), (SMALL_GALLEY, 10, 11)),                  # supply fleet
        glyph((GALLEY, 0, 6), (HAMMER, 12, 0)),                          # repair fleet
        glyph((SMALL_GALLEY, 0, 1), (ARROW_RIGHT, 7, 7), (SMALL_GALLEY, 11, 12)),  # transfer ships
        glyph((SMALL_GALLEY, 0, 6), (ARROW_SPLIT, 11, 4)),               # split fleet
        glyph((ARROW_JOIN, 0, 4), (SMALL_GALLEY, 10, 6)),                # join fleets
        grid(SINKING),                                                   # scuttle fleet
        glyph((TOWER, 1, 6), (PLUS, 11, 2)),                             # fortify city
        glyph(centred_cross()),                                          # cancel selection
    ]


# ---- area map ----------------------------------------------------------------------------

TOGGLE = [  # a piece of map in its two looks, split on the diagonal
    "kkkkkkkkkkkkkkkkkkkk",
    "ksssssoooooodoooooJk",
    "kssssooooojjdJJJJJJk",
    "ksssoooooojjJJJJJJJk",
    "kssooNNoojjJJJtJJJJk",
    "kssoNNNojjJJJJJJJJJk",
    "ksssoooojJJJJJJJJJtk",
    "kssssoojtJJJJJJJttJk",
    "kssssosttttJJJJtttJk",
    "ksssssttttttJJJttJJk",
    "ksssssttttttJJJJJJJk",
    "ksssssottttJJJJJJJJk",
    "kssssoottJJJJdJJJJJk",
    "ksssoojJJJJJdddJJJJk",
    "kssoojJJJJJJdJJJJJJk",
    "ksoojJJJJJJJJJJJttJk",
    "ksojJJJJJJJJJJJttJJk",
    "kojJJJJJJJJJJJJtJJJk",
    "kjJJJJJJJJJJJJJJJJJk",
    "kkkkkkkkkkkkkkkkkkkk",
]

PELTA = [  # light crescent shield with two javelins
    ".........i..i",
    ".........i..i",
    ".........w..w",
    ".kkk....kw..w",
    "kxxxk..kxkw.w",
    "kxxxxkkxxxkww",
    "kxxxxxxxxxkw.",
    ".kxxxxxxxxkw.",
    "..kxxxxxxk.w.",
    "...kkkkkk..w.",
    "...........w.",
    "...........w.",
]

HOPLON = [  # big round shield and spear
    "..........i",
    ".........ii",
    "...kkkkk.w.",
    "..kbbbbbkw.",
    ".kbxxxxxbk.",
    "kbxxxxxxxbk",
    "kbxxxbxxxbk",
    "kbxxbybxxbk",
    "kbxxxbxxxbk",
    "kbxxxxxxxbk",
    ".kbxxxxxbk.",
    "..kbbbbbkw.",
    "...kkkkk.w.",
    ".........w.",
    ".........w.",
]

BOW = [  # a bow with an arrow on the string
    "....kk..........",
    "....kwk.........",
    ".....kwk........",
    ".....kwk........",
    "......kwk.......",
    "......kwk..ii...",
    "......kwk.kik...",
    "iiiiiiiiiiiiiik.",
    "W.....kwk.kik...",
    "......kwk..ii...",
    "......kwk.......",
    ".....kwk........",
    ".....kwk........",
    "....kwk.........",
    "....kk..........",
]

HORSE_HEAD = [  # light cavalry: a bare horse head
    ".....kk.kk.....",
    "....knkknk.....",
    "....kunnnkk....",
    "...kuunnnnnk...",
    "...kunnknnnnk..",
    "..kuunnnnnnnnk.",
    "..kunnnnnNnnnnk",
    ".kuunnnk.kNnnnk",
    ".kunnnk...kkkk.",
    "kuunnnk........",
    "kunnnnk........",
    "kunnnnnk.......",
    "kkkkkkkk.......",
]

ARMOURED_HEAD = [  # heavy cavalry: a horse head in a bronze face-plate, with a lance
    ".....kk.kk...i.",
    "....knkknk..i..",
    "....kcnnnkkw...",
    "...kccbbbbkw...",
    "...kcbbkbbwbk..",
    "..kccbbbbwbbbk.",
    "..kcnbbbwbbbbbk",
    ".kccnnkwkkbbbbk",
    ".kcnnnw...kkkk.",
    "kccnnwk........",
    "kcnnwnk........",
    "kcnwnnnk.......",
    "kkwkkkkk.......",
    "..w............",
]


def area_map_buttons():
    show_all = glyph((HOUSE, 0, 0), (CROWN, 12, 1), (SMALL_HELMET, 0, 12), (SMALL_GALLEY, 10, 11))
    find_city = glyph((HOUSE, 2, 2), ([
        "....kkkk..",
        "...k....k.",
        "..k.tt...k",
        "..k.t....k",
        "..k......k",
        "...k....kk",
        "....kkkkkwk",
        ".........kwk",
        "..........kwk",
        "...........kk",
    ], 6, 6))
    return [
        grid(TOGGLE),                                                    # toggle colour
        glyph((HOUSE, 1, 8), (HOUSE, 6, 3), (HOUSE, 12, 9)),             # show cities
        glyph((CROWN, 6, 2), (HOUSE, 6, 9)),                             # show capital
        glyph((BIG_HELMET, 3, 3)),                                       # show armies
        glyph((GALLEY, 2, 4)),                                           # show fleets
        show_all,                                                        # show all
        glyph((PELTA, 3, 4)),                                            # light infantry
        glyph((HOPLON, 4, 2)),                                           # heavy infantry
        glyph((BOW, 2, 2)),                                              # archers
        glyph((HORSE_HEAD, 2, 4)),                                       # light cavalry
        glyph((ARMOURED_HEAD, 2, 3)),                                    # heavy cavalry
        glyph((COINS, 11, 11), (PELTA, 0, 0), (HOPLON, 6, 0)),           # all mercenaries
        find_city,                                                       # find a city
    ]


# ---- battlefield -------------------------------------------------------------------------

FOOTPRINTS = [
    "....................",
    "..........kkk.......",
    ".........kfffk......",
    ".........kfffk......",
    ".........kfffk......",
    "..........kfk.......",
    "..kkk.....kfk.......",
    ".kfffk....kkk.......",
    ".kfffk..............",
    ".kfffk........kk....",
    "..kfk.........kgk...",
    "..kfk......kkkkggk..",
    "..kkk......kgggggk..",
    "...........kkkkggk..",
    "..............kgk...",
    "..............kk....",
    "....................",
    "....................",
    "....................",
    "....................",
]

SHIELD = [
    "...kkkkkk...",
    "..kbbbbbbk..",
    ".kbllbbbbBk.",
    "kblbbbbbbbBk",
    "kbbbbbbbbbBk",
    "kbbbbbbbbbBk",
    "kbbbbbbbbbBk",
    "kbbbbbbbbbBk",
    ".kbbbbbbbBk.",
    "..kBbbbbBk..",
    "...kkkkkk...",
]

TICK = [
    "......kk",
    ".....kgk",
    "kk..kgk.",
    "kgkkgk..",
    ".kggk...",
    "..kk....",
]

ENEMY_SHIELD = [
    "...kkkkkk...",
    "..kXXXXXXk..",
    ".kXxxxxxxXk.",
    "kXxxxkxxxxXk",
    "kXxxkxkxxxXk",
    "kXxkxxxkxxXk",
    "kXxxkxkxxxXk",
    "kXxxxkxxxxXk",
    ".kXxxxxxxXk.",
    "..kXXXXXXk..",
    "...kkkkkk...",
]

SWORD = [
    ".......kk",
    "......kik",
    ".....kik.",
    "....kik..",
    "kk.kik...",
    "kbkik....",
    ".kbk.....",
    "kbkbk....",
    "kk.kk....",
]

PAUSE = [  # a bronze dial with the two bars of a pause
    "......kkkkkkk.......",
    "....kkbbbbbbbkk.....",
    "...kbbllbbbbbbBk....",
    "..kblbbbbbbbbbbBk...",
    ".kblbbbbbbbbbbbbBk..",
    ".kbbbkkkbbkkkbbbBk..",
    "kbbbbkvkbbkvkbbbbBk.",
    "kbbbbkvkbbkvkbbbbBk.",
    "kbbbbkvkbbkvkbbbbBk.",
    "kbbbbkvkbbkvkbbbbBk.",
    "kbbbbkvkbbkvkbbbbBk.",
    "kbbbbkvkbbkvkbbbbBk.",
    ".kbbbkkkbbkkkbbbBk..",
    ".kbbbbbbbbbbbbbbBk..",
    "..kBbbbbbbbbbbbBk...",
    "...kBBbbbbbbbBBk....",
    "....kkBBBBBBBkk.....",
    "......kkkkkkk.......",
    "....................",
    "....................",
]

GENERAL = [  # a general's gilded helmet with a great crest and a laurel
    "....................",
    "...kkkkkkkkkk.......",
    "..kcccccccccck......",
    ".kccccccccccccck....",
    ".kkkkkkkkkkkccck....",
    ".......kyk...kcck...",
    ".....kkyyykk..kck...",
    "....kyyyyyyyk..kk...",
    "...kyhhyyyyyYk......",
    "...kyhyyyyyyYk......",
    "...kyyyykkkkYk......",
    "...kyyyk...kYk......",
    "...kyyyk..kYk.......",
    "....kyyk..kYk.......",
    ".o...kkk..kk....o...",
    ".oo............oo...",
    "..ooo........ooo....",
    "...Oooo....oooO.....",
    ".....OOooooOO.......",
    "....................",
]

SURRENDER = [  # a white flag on a spear
    "..k.................",
    ".kik................",
    ".kik................",
    ".kwkkkkkkkkkkkk.....",
    ".kwkvvvvvvvvvvvk....",
    ".kwkvvvvvvvvvvvvk...",
    ".kwkvvvvvvvvvvvdk...",
    ".kwkvvvvvvvvvvdk....",
    ".kwkvvvvvvvvvvvk....",
    ".kwkvvvvvvvvvvvvk...",
    ".kwkvvvvvvdvvvvvk...",
    ".kwkdddddddddddk....",
    ".kwkkkkkkkkkkkk.....",
    ".kwk................",
    ".kwk................",
    ".kwk................",
    ".kwk................",
    ".kwk................",
    ".kwk................",
    "..k.................",
]


def battle_buttons():
    return [
        grid(FOOTPRINTS),                                                # unit moves
        glyph((SHIELD, 1, 2), (TICK, 11, 12)),                           # friendly units
        glyph((ENEMY_SHIELD, 1, 2), (SWORD, 11, 10)),                    # enemy units
        glyph((BIG_CROSS, 2, 3)),                                        # cancel selection
        grid(END_TURN),                                                  # end turn
        grid(PAUSE),                                                     # change pauses
        grid(GENERAL),                                                   # computer general on
        grid(SURRENDER),                                                 # surrender
    ]
