"""The area map: its two looks of the whole map (one pixel per square) and its 8 x 8 markers.

Look 0 (shown while a player's map mode is 1, the mode of a new game) is the land as it is:
sea with lighter shallows along the coasts, the ten land kinds in their own colours with a
faint speckle. Look 1 is a plain chart: parchment land with inked coasts, mountains in brown,
sea in one flat blue, so that markers stand out most.

The markers are combined with the map by AND and by NOT-OR in turn. White is left alone by
both, black turns the map black under AND and white under NOT-OR; so the markers are black
shapes on white, and both looks keep to middle tones on which black and white both show.
The frame piece is XORed: a white rim inverts the map under it, the black inside leaves it.
"""

import os

import palette as P
from pixel import Canvas, rgb
from terrain import noise

MAP_W, MAP_H = 320, 140
TERRAIN_CHARS = {"~": 0, ".": 2, '"': 3, "f": 4, "h": 5, "m": 6, "M": 7, "d": 8, "w": 9, "s": 10, "b": 11}


def read_map(path):
    rows = []
    with open(path, encoding="ascii") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("#") or not line.strip():
                continue
            if len(line) != MAP_W:
                raise ValueError(f"{path}: a map row has {len(line)} squares, not {MAP_W}")
            rows.append([TERRAIN_CHARS[ch] for ch in line])
    if len(rows) != MAP_H:
        raise ValueError(f"{path}: the map has {len(rows)} rows, not {MAP_H}")
    return rows


def _touches(codes, x, y, test):
    for dy in (-1, 0, 1):
        for dx in (-1, 0, 1):
            xx, yy = x + dx, y + dy
            if (dx or dy) and 0 <= xx < MAP_W and 0 <= yy < MAP_H and test(codes[yy][xx]):
                return True
    return False


# Look 0: each land kind a main colour and a second one for a light speckle.
LAND_LOOK = {
    2: (0x98B858, 0x8EAE50), 3: (0xCCB850, 0xB8AA48), 4: (0x3C7A34, 0x346E2E),
    5: (0xA6A05A, 0x989250), 6: (0x8C7656, 0x7E6A4C), 7: (0x5E5A60, 0xD8DCE2),
    8: (0xDEC27C, 0xD2B670), 9: (0x6A8A5C, 0x58788E), 10: (0xC4B670, 0xB8AA64),
    11: (0xB4966A, 0x9E8A5A),
}
SEA, SHALLOW = rgb(0x2E64A8), rgb(0x4A86C4)


def terrain_look(codes):
    c = Canvas(MAP_W, MAP_H)
    for y in range(MAP_H):
        for x in range(MAP_W):
            code = codes[y][x]
            if code == 0:
                c.set(x, y, SHALLOW if _touches(codes, x, y, lambda k: k != 0) else SEA)
            else:
                main, fleck = LAND_LOOK[code]
                c.set(x, y, rgb(fleck if noise(x, y, 77) % 5 == 0 else main))
    return c


CHART_SEA, CHART_LAND, CHART_COAST = rgb(0x6A98B4), rgb(0xC0A672), rgb(0x5C4A34)
CHART_HILLS, CHART_MOUNTAINS, CHART_PEAKS = rgb(0xAE9260), rgb(0x94744C), rgb(0x6C5038)


def chart_look(codes):
    c = Canvas(MAP_W, MAP_H)
    for y in range(MAP_H):
        for x in range(MAP_W):
            code = codes[y][x]
            if code == 0:
                colour = CHART_SEA
            elif _touches(codes, x, y, lambda k: k == 0):
                colour = CHART_COAST
            else:
                colour = {5: CHART_HILLS, 6: CHART_MOUNTAINS, 7: CHART_PEAKS}.get(code, CHART_LAND)
            c.set(x, y, colour)
    return c


def map_looks(repo_root):
    codes = read_map(os.path.join(repo_root, "data", "scenario", "map.txt"))
    return [terrain_look(codes), chart_look(codes)]


# Markers, centred on pixel (4, 4), the marked square.
MARKERS = [
    [  # 0 city: a small block
        "........",
        "........",
        "........",
        "...kkk..",
        "...kkk..",
        "...kkk..",
        "........",
        "........",
    ],
    [  # 1 capital: the city block inside a wall
        "........",
        ".kkkkkkk",
        ".k.....k",
        ".k.kkk.k",
        ".k.kkk.k",
        ".k.kkk.k",
        ".k.....k",
        ".kkkkkkk",
    ],
    [  # 2 army: crossed swords
        "........",
        ".kk...kk",
        ".kkk.kkk",
        "..kkkkk.",
        "...kkk..",
        "..kkkkk.",
        ".kkk.kkk",
        ".kk...kk",
    ],
    [  # 3 fleet: a ship under sail
        "........",
        "....k...",
        "...kk...",
        "..kkk...",
        "....k...",
        ".kkkkkkk",
        "..kkkkk.",
        "........",
    ],
    [  # 4 light infantry: a ring (light shield)
        "........",
        "........",
        "...kkk..",
        "..k...k.",
        "..k...k.",
        "..k...k.",
        "...kkk..",
        "........",
    ],
    [  # 5 heavy infantry: a disc (heavy shield)
        "........",
        "........",
        "...kkk..",
        "..kkkkk.",
        "..kkkkk.",
        "..kkkkk.",
        "...kkk..",
        "........",
    ],
    [  # 6 archers: an arrow
        "........",
        "....kkkk",
        "......kk",
        ".....k.k",
        "....k..k",
        "...k....",
        "..k.....",
        ".k......",
    ],
    [  # 7 light cavalry: an open spearhead
        "........",
        "........",
        "....k...",
        "...k.k..",
        "..k...k.",
        ".kkkkkkk",
        "........",
        "........",
    ],
    [  # 8 heavy cavalry: a solid spearhead
        "........",
        "........",
        "....k...",
        "...kkk..",
        "..kkkkk.",
        ".kkkkkkk",
        "........",
        "........",
    ],
    [  # 9 frame piece: white rim (inverted by XOR), black inside (left alone)
        "wwwwwwww",
        "wkkkkkkw",
        "wkkkkkkw",
        "wkkkkkkw",
        "wkkkkkkw",
        "wkkkkkkw",
        "wkkkkkkw",
        "wwwwwwww",
    ],
]


def marker_frames():
    frames = []
    for rows in MARKERS:
        c = Canvas(8, 8, rgb(0xFFFFFF))
        c.sprite(rows, {"k": rgb(0x000000), "w": rgb(0xFFFFFF)})
        frames.append(c)
    return frames
