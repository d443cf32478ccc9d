"""The 32 x 32 map squares: open sea, storm sea, the ten land kinds and the selection mark.

Each square is a base colour with a fixed speckle of two shades and a few motifs (waves, trees,
hills, peaks...). Motifs wrap around the square's edges, so a field of equal squares shows no
seams. Everything is deterministic.
"""

from pixel import Canvas, rgb

SIZE = 32


def noise(x, y, seed):
    n = (x * 374761393 + y * 668265263 + seed * 2246822519) & 0xFFFFFFFF
    n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
    return n ^ (n >> 16)


def ground(base, shades, seed, density=10):
    """A square of the base colour speckled with the given shades (one pixel in `density`)."""
    c = Canvas(SIZE, SIZE, base)
    for y in range(SIZE):
        for x in range(SIZE):
            n = noise(x, y, seed)
            if n % density == 0:
                c.set(x, y, shades[(n >> 8) % len(shades)])
    return c


def wrap_sprite(c, rows, palette, x, y):
    """A motif that continues on the opposite edge where it leaves the square."""
    for j, row in enumerate(rows):
        for i, ch in enumerate(row):
            if ch not in ". ":
                c.px[(y + j) % SIZE][(x + i) % SIZE] = palette[ch]


def place(c, rows, palette, spots):
    for x, y in spots:
        wrap_sprite(c, rows, palette, x, y)


WAVE = ["..aaa...",
        ".a...a.."]
WAVE_SMALL = [".aa.",
              "a..a"]


def open_sea():
    c = ground(rgb(0x2E6CB4), [rgb(0x2A64A8), rgb(0x3474BC)], 1, 6)
    pal = {"a": rgb(0x5C96D6)}
    place(c, WAVE, pal, [(2, 4), (18, 9), (7, 17), (23, 24), (12, 28)])
    place(c, WAVE_SMALL, {"a": rgb(0x4884CA)}, [(26, 2), (13, 12), (1, 24), (28, 16)])
    return c


STORM_CREST = ["...bbbb....",
               ".bbaaaabb..",
               "bkk....kkb.",
               "k.......kk."]


def storm_sea():
    c = ground(rgb(0x3A4F68), [rgb(0x2E4058), rgb(0x465C76)], 2, 4)
    pal = {"a": rgb(0xE8EEF2), "b": rgb(0x9CB0C4), "k": rgb(0x222E3E)}
    place(c, STORM_CREST, pal, [(1, 2), (17, 7), (6, 14), (22, 19), (0, 25), (14, 27)])
    return c


TUFT = ["a.a",
        ".b."]


def plains():
    c = ground(rgb(0x9CBA58), [rgb(0x8CAA4C), rgb(0xAAC666)], 3, 7)
    pal = {"a": rgb(0x7A9840), "b": rgb(0x6A8836)}
    place(c, TUFT, pal, [(3, 3), (20, 6), (11, 13), (27, 17), (5, 22), (17, 26), (25, 29)])
    place(c, ["a"], {"a": rgb(0xE8D870)}, [(14, 4), (28, 24), (8, 29)])   # a few flowers
    return c


def farmland():
    c = Canvas(SIZE, SIZE)
    wheat, wheat_row = rgb(0xD6BC58), rgb(0xBCA046)
    green, green_row = rgb(0x9CB850), rgb(0x84A042)
    soil, soil_row = rgb(0xB4925A), rgb(0x9A7A48)
    hedge = rgb(0x557A30)
    # Four fields: furrows run across in two, down in the others.
    fields = [(0, 0, 16, 16, wheat, wheat_row, "h"), (16, 0, 16, 16, soil, soil_row, "v"),
              (0, 16, 16, 16, green, green_row, "v"), (16, 16, 16, 16, wheat, wheat_row, "h")]
    for fx, fy, fw, fh, col, row_col, way in fields:
        c.rect(fx, fy, fw, fh, col)
        for k in range(1, 16, 3):
            if way == "h":
                c.rect(fx, fy + k, fw, 1, row_col)
            else:
                c.rect(fx + k, fy, 1, fh, row_col)
    for k in range(SIZE):
        c.set(k, 15, hedge)
        c.set(15, k, hedge)
    return c


TREE = ["..aaa..",
        ".aabaa.",
        "aabbbaa",
        "aaabaaa",
        ".aaaak.",
        "..kwk..",
        "...w..."]


def forest():
    c = ground(rgb(0x2C5E28), [rgb(0x244E20), rgb(0x346A2E)], 4, 5)
    pal = {"a": rgb(0x3E8634), "b": rgb(0x5CA444), "k": rgb(0x1C3C18), "w": rgb(0x5A3A1C)}
    place(c, TREE, pal, [(1, 1), (12, 3), (23, 0), (6, 10), (18, 12), (27, 10), (0, 20), (11, 20),
                         (22, 22), (16, 26), (5, 27)])
    return c


HILL = ["....bbbbb....",
        "..bbaaaaabb..",
        ".baaaaaaaaak.",
        "baaaaaaaaaakk",
        "aaaaaaaaaakkk"]


def hills():
    c = ground(rgb(0xA8A25C), [rgb(0x9A9450), rgb(0xB4AE68)], 5, 8)
    pal = {"a": rgb(0x948C48), "b": rgb(0xC8C27E), "k": rgb(0x6E6834)}
    place(c, HILL, pal, [(2, 5), (17, 2), (10, 15), (23, 19), (1, 25)])
    return c


PEAK = [".......b.......",
        "......bak......",
        ".....baakk.....",
        "....baaakkk....",
        "...baaaakkkk...",
        "..baaaaakkkkk..",
        ".baaaaaakkkkkk.",
        "baaaaaaakkkkkkk"]


def mountains():
    c = ground(rgb(0x8C7A5E), [rgb(0x7E6C52), rgb(0x98866A)], 6, 7)
    pal = {"a": rgb(0xAE9C7E), "b": rgb(0xC8B898), "k": rgb(0x5E4E3A)}
    place(c, PEAK, pal, [(1, 3), (16, 0), (9, 13), (22, 16), (0, 23)])
    return c


BIG_PEAK = [".........ss.........",
            "........ssst........",
            ".......sssstt.......",
            "......ssssattt......",
            ".....ssaasakktt.....",
            "....saaaaaakkkkt....",
            "...baaaaaaakkkkkk...",
            "..baaaaaaaakkkkkkk..",
            ".baaaaaaaaakkkkkkkk.",
            "baaaaaaaaaakkkkkkkkk"]


def high_peaks():
    c = ground(rgb(0x6E6C70), [rgb(0x625E62), rgb(0x7C7A80)], 7, 6)
    pal = {"a": rgb(0x9C98A0), "b": rgb(0xB8B4BA), "k": rgb(0x48444A), "s": rgb(0xF2F4F8),
           "t": rgb(0xC4CCD8)}
    place(c, BIG_PEAK, pal, [(0, 1), (12, 12), (22, 3), (-4, 22), (20, 22)])
    return c


DUNE = ["....bbbbb......",
        "..bbaaaaabb....",
        "bbaa.....kkbb..",
        "a.........kkkbb"]


def desert():
    c = ground(rgb(0xE2C680), [rgb(0xD6B872), rgb(0xEAD294)], 8, 9)
    pal = {"a": rgb(0xF2DCA2), "b": rgb(0xF6E4B2), "k": rgb(0xC4A45E)}
    place(c, DUNE, pal, [(1, 4), (16, 12), (4, 21), (20, 27)])
    return c


POOL = [".wwww.",
        "wwxwww",
        ".wwww."]
REED = ["r.r",
        "r.r",
        "rrr"]


def marsh():
    c = ground(rgb(0x6E8A4E), [rgb(0x62804A), rgb(0x7A965A)], 9, 6)
    place(c, POOL, {"w": rgb(0x4A7A8E), "x": rgb(0x7AA6B8)}, [(3, 3), (19, 8), (8, 17), (24, 22), (14, 27)])
    place(c, REED, {"r": rgb(0x3A5424)}, [(11, 3), (27, 5), (2, 12), (18, 16), (5, 26), (28, 28)])
    return c


GRASS = ["a.a.a",
         ".a.a."]


def steppe():
    c = ground(rgb(0xC8BA72), [rgb(0xBCAE66), rgb(0xD2C680)], 10, 9)
    pal = {"a": rgb(0xA09448)}
    place(c, GRASS, pal, [(4, 2), (19, 5), (28, 11), (9, 12), (2, 20), (17, 19), (24, 26), (11, 28)])
    return c


BUSH = [".aa.",
        "abaa",
        ".kk."]


def scrub():
    c = ground(rgb(0xBE9E66), [rgb(0xB0905A), rgb(0xCAAA74)], 11, 8)
    pal = {"a": rgb(0x5E7434), "b": rgb(0x7E9440), "k": rgb(0x3E4C22)}
    place(c, BUSH, pal, [(3, 3), (17, 2), (26, 9), (10, 11), (2, 18), (20, 17), (13, 25), (27, 25)])
    return c


def selection_mark():
    """Combined with the square as source AND (NOT square): white shows the square in negative,
    black stays black. So the marked square turns to its negative inside black corner brackets."""
    white, black = rgb(0xFFFFFF), rgb(0x000000)
    c = Canvas(SIZE, SIZE, white)
    c.frame(0, 0, SIZE, SIZE, black)
    for x0, y0, dx, dy in [(0, 0, 1, 1), (31, 0, -1, 1), (0, 31, 1, -1), (31, 31, -1, -1)]:
        for k in range(8):
            for t in range(3):
                c.set(x0 + dx * k, y0 + dy * t, black)
                c.set(x0 + dx * t, y0 + dy * k, black)
    return c


def terrain_frames():
    return [open_sea(), storm_sea(), plains(), farmland(), forest(), hills(), mountains(),
            high_peaks(), desert(), marsh(), steppe(), scrub(), selection_mark()]
