"""Armies and fleets of the strategic map and the unit pictures of the battlefield.

Where a nation's colours go, the figures are painted with the characters 1, 2 and 3 (colour 1:
tunics, shield faces, sails, horse cloths; colour 2: shield rims, hull bands, trousers; colour 3:
crests, shield bosses, caps, pennants). They become the three placeholder colours the game
replaces by the owner's colours. The size class is shown by the number of figures: one, two,
three.
"""

import palette as P
from pixel import Canvas
from terrain import open_sea, plains

PAL = {
    "1": P.STAND_IN[0], "2": P.STAND_IN[1], "3": P.STAND_IN[2],
    "k": P.INK, "s": P.SKIN, "S": P.SKIN_DARK, "b": P.BRONZE, "B": P.BRONZE_DARK,
    "y": P.BRONZE_LIGHT, "g": P.STEEL, "G": P.STEEL_DARK, "w": P.WOOD, "W": P.WOOD_DARK,
    "h": P.HORSE, "H": P.HORSE_DARK, "j": P.HORSE_LIGHT, "m": P.MANE, "r": P.HAIR, "l": P.LEATHER,
}

# Heavy infantry: crested helmet, big round shield, spear.
HEAVY_FOOT = [
    ".....333...g",
    "....33333.gg",
    "....kbbbk..g",
    "...kbbbbbk.w",
    "...kbkkbbk.w",
    "...kbsssbk.w",
    "....kbssk..w",
    "..kkkk111k.w",
    ".k2222k111sw",
    "k211112k11sw",
    "k2111112k1kw",
    "k2113312k1.w",
    "k2113312k1.w",
    "k2111112k1.w",
    "k211112kkk.w",
    ".k2222kSk..w",
    "..kkkk.Sk..w",
    "....ks.ks..w",
    "....ks.ks..w",
    "....ks.ks...",
    "...kll.kll..",
]

# Light infantry: bare head, crescent shield, two javelins, short belted tunic.
LIGHT_FOOT = [
    "........g.g.",
    "........g.g.",
    "....rrr.w.w.",
    "...rrrrrw.w.",
    "...rssssw.w.",
    "...33333w.w.",
    "....sss.w.w.",
    ".kk.1111sww.",
    "k22k1111sw..",
    "k212k111.w..",
    "k2112k11.w..",
    "k2112k11.w..",
    "k212k333.w..",
    "k22k1111.w..",
    ".kk.1111.w..",
    "....s..s.w..",
    "....s..s.w..",
    "....s..s....",
    "....s..s....",
    "...ll.ll....",
]

# Archer: pointed cap, drawn bow and arrow, quiver on the back, trousers.
ARCHER = [
    "....33......",
    "...3333.....",
    "..33333..w..",
    "...ssss..Ww.",
    "...sksk...w.",
    "...ssss...w.",
    "ll..ss....Ww",
    "ll11111ssssw",
    "ll111111...w",
    "ll111111...w",
    ".l111111...w",
    "..111111..Ww",
    "..333333..w.",
    "..111111.Ww.",
    "..222222.w..",
    "..22..22....",
    "..22..22....",
    "..22..22....",
    "..22..22....",
    ".kll.kll....",
]

# The horse under both kinds of rider, facing right.
HORSE_BODY = [
    "..............mm...",
    ".............mhhh..",
    "............mhhkhh.",
    "...........mhhhhhhh",
    "..........mhhh..HHh",
    ".mm.hhhhhhhhhh.....",
    "m.mhhhhhhhhhhh.....",
    "m.hhhhhhhhhhhhh....",
    "..hhhhhhhhhhhhH....",
    "..hHhhH....hHhH....",
    "..h..h.....h..h....",
    "..h..h.....h..h....",
    "..H..H.....H..H....",
    ".kk.kk....kk.kk....",
]

# Light cavalry: unarmoured rider with a raised javelin; a saddle cloth on a bare horse.
LIGHT_RIDER = [
    "........g",
    ".......g.",
    "...rrrw..",
    "..rsssw..",
    "..rskw...",
    "...ssw...",
    "..1111s..",
    ".11111...",
    ".11111...",
    ".3333....",
    "..2222...",
    "..2222...",
    "...s.....",
]

# Heavy cavalry: helmeted, armoured rider with a long lance; the horse under a cloth of colour 1.
HEAVY_RIDER = [
    "...........g",
    "...333....g.",
    "..3bbbk..w..",
    "..kbbbk.w...",
    "...bsk.w....",
    "..yyyyyw....",
    ".yybbbbs....",
    ".ybbbbb.....",
    ".1bbbb1.....",
]

CAPARISON = [
    "..........kk..",
    ".111111111111.",
    "11111111111111",
    "11133111111111",
    "11111111111111",
    "22222222222222",
]

# Galley: sail in colour 1 with a colour-2 edge and a colour-3 emblem, colour-2 hull band, oars.
GALLEY = [
    "........3.......",
    "........33......",
    "........k.......",
    "...2222222222...",
    "...2111111112...",
    "...2111331112...",
    "...2111331112...",
    "...2111111112...",
    "...2222222222...",
    "........k.......",
    "W.......k.....W.",
    "WWwwwwwwwwwwwWW.",
    ".W2222222222222W",
    "..WwwwwwwwwwwWW.",
    "..k.k.k.k.k.k...",
    ".k.k.k.k.k.k....",
]

LIGHT_HORSEMAN = [(HORSE_BODY, 0, 8), (LIGHT_RIDER, 4, 0)]
HEAVY_HORSEMAN = [(HORSE_BODY, 0, 8), (CAPARISON, 1, 12), (HEAVY_RIDER, 4, 4)]

# A marching standard carried before the army.
STANDARD = [
    ".3.",
    "kkkkkkk",
    "k22222k",
    "k21112k",
    "k21312k",
    "k21112k",
    "k22222k",
    "kkkwkkk",
    "...w...",
    "...w...",
    "...w...",
    "...w...",
    "...w...",
    "...w...",
    "...w...",
    "...w...",
    "...w...",
    "...w...",
    "...w...",
    "...w...",
]


def figure(rows):
    """One sprite, or a list of (rows, x, y) parts drawn in order into one sprite."""
    if isinstance(rows[0], tuple):
        parts = rows
        w = max(x + max(len(r) for r in p) for p, x, y in parts)
        h = max(y + len(p) for p, x, y in parts)
        c = Canvas(w, h)
        for p, x, y in parts:
            c.sprite(p, PAL, x, y)
        return c
    c = Canvas(max(len(r) for r in rows), len(rows))
    c.sprite(rows, PAL)
    return c


def _finish(c):
    """Turns the stand-ins into the placeholder colours, refusing any pixel that already equals
    one (it would be recoloured by accident)."""
    for y in range(c.height):
        for x in range(c.width):
            if c.px[y][x] in P.PLACEHOLDERS:
                raise ValueError(f"pixel ({x}, {y}) equals a placeholder colour by accident")
    for stand_in, placeholder in zip(P.STAND_IN, P.PLACEHOLDERS):
        c.replace(stand_in, placeholder)
    return c


def _compose(background, placements):
    c = background.copy()
    for sprite, x, y in placements:
        c.blit(sprite, x, y)
    return _finish(c)


# Where the one, two or three figures of a size class stand (back row first).
FOOT_SPOTS = [[(10, 6)], [(3, 4), (16, 8)], [(10, 1), (0, 9), (20, 9)]]
HORSE_SPOTS = [[(6, 5)], [(12, 1), (1, 10)], [(13, 0), (0, 4), (9, 10)]]
SHIP_SPOTS = [[(8, 8)], [(1, 2), (15, 15)], [(0, 0), (16, 4), (6, 16)]]


def army_frames():
    soldier, standard = figure(HEAVY_FOOT), figure(STANDARD)
    spots = [[(standard, 3, 6), (soldier, 13, 9)],
             [(standard, 1, 3), (soldier, 8, 5), (soldier, 19, 10)],
             [(standard, 0, 0), (soldier, 12, 1), (soldier, 6, 10), (soldier, 18, 11)]]
    return [_compose(plains(), s) for s in spots]


def fleet_frames():
    ship = figure(GALLEY)
    return [_compose(open_sea(), [(ship, x, y) for x, y in spots]) for spots in SHIP_SPOTS]


def battlefield():
    """Plain grass with a faint edge on the right and bottom, so the squares can be counted."""
    c = plains()
    edge = P.darker(c.get(0, 0), 0.88)
    for k in range(32):
        c.set(31, k, edge)
        c.set(k, 31, edge)
    return c


def cursor():
    """Drawn with SRCERASE (source AND NOT square): the square shows in negative within a black
    frame whose corners are thickened, the same mark as on the strategic map."""
    from terrain import selection_mark
    return selection_mark()


def battle_frames():
    field = battlefield()
    kinds = [(figure(LIGHT_FOOT), FOOT_SPOTS), (figure(HEAVY_FOOT), FOOT_SPOTS),
             (figure(ARCHER), FOOT_SPOTS), (figure(LIGHT_HORSEMAN), HORSE_SPOTS),
             (figure(HEAVY_HORSEMAN), HORSE_SPOTS)]
    frames = []
    for sprite, spots in kinds:
        for size_class in range(3):
            frames.append(_compose(field, [(sprite, x, y) for x, y in spots[size_class]]))
    return frames + [field, cursor()]
