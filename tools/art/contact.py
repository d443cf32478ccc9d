#!/usr/bin/env python3
"""Contact sheets for looking at the committed art the way the game shows it.

    python3 tools/art/contact.py [REPO_ROOT] [OUT_PREFIX]   (default /tmp/art-contact)

Reads the PNGs under data/art/ (not the generator), and writes:
  OUT-map.png      terrain, the four city sizes and capitals of all nations, armies and fleets
                   recoloured for four nations, and a piece of the real map (Sicily and the toe of
                   Italy) as the unit map draws it, with one square selected
  OUT-battle.png   the battle pictures recoloured for two sides and a deployed battlefield with a
                   cursor
  OUT-buttons.png  every tool-bar glyph at 1x, 2x and 4x on a button face
  OUT-areamap.png  both area-map looks at 3x with city, capital, army, fleet and mercenary markers
                   combined by AND and by NOT-OR, and the unit-map frame XORed on
  OUT-icons.png    the application icon at every size and the about picture
Recolouring follows the game: purple, then white, then pure blue are each replaced by the owner's
colour 1, 2 and 3, a pixel being tested against the placeholders in that order.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import palette as P  # noqa: E402
from pixel import Canvas, read_png, rgb, write_png  # noqa: E402

BG = rgb(0x303030)
FACE = rgb(0xD4D0C8)


def frames(sheet, w, h=None):
    h = h or sheet.height
    return [sheet.crop(x, 0, w, h) for x in range(0, sheet.width, w)]


def recolour(pic, nation):
    """As the game's RecolourIcon does it."""
    out = pic.copy()
    c1, c2, c3 = P.NATION_COLOURS[nation]
    for row in out.px:
        for i, p in enumerate(row):
            if p == P.PLACEHOLDER_1:
                row[i] = c1
            elif p == P.PLACEHOLDER_2:
                row[i] = c2
            elif p == P.PLACEHOLDER_3:
                row[i] = c3
    return out


def combine(dest, src, x, y, op):
    """Raster operations on RGB: and, notor (NOT src OR dest), xor, srcerase (src AND NOT dest)."""
    for j in range(src.height):
        for i in range(src.width):
            if not (0 <= x + i < dest.width and 0 <= y + j < dest.height):
                continue
            s, d = src.px[j][i], dest.px[y + j][x + i]
            f = {"and": lambda a, b: a & b, "notor": lambda a, b: (~a & 255) | b,
                 "xor": lambda a, b: a ^ b, "srcerase": lambda a, b: a & (~b & 255)}[op]
            dest.px[y + j][x + i] = tuple(f(s[k], d[k]) for k in range(3)) + (255,)


def stretch(src, w, h):
    """Nearest-pixel stretch, as a blit into a rectangle does."""
    c = Canvas(w, h)
    for j in range(h):
        for i in range(w):
            c.px[j][i] = src.px[j * src.height // h][i * src.width // w]
    return c


def grid_sheet(rows, gap=2, scale=1, bg=BG):
    """Lays out rows of canvases with gaps and scales the whole."""
    width = max(sum(c.width + gap for c in row) for row in rows) + gap
    height = sum(max(c.height for c in row) + gap for row in rows) + gap
    out = Canvas(width, height, bg)
    y = gap
    for row in rows:
        x = gap
        for c in row:
            out.blit(c, x, y)
            x += c.width + gap
        y += max(c.height for c in row) + gap
    return out.scaled(scale)


def read_map_codes(root):
    import areamap
    return areamap.read_map(os.path.join(root, "data", "scenario", "map.txt"))


def read_table(root, name):
    rows = []
    for line in open(os.path.join(root, "data", "scenario", name), encoding="ascii"):
        if line.strip() and not line.lstrip().startswith("#"):
            rows.append([f.strip() for f in line.split("|")])
    return rows


def unit_map_scene(root, art, x0, y0, cols, rows):
    codes = read_map_codes(root)
    terrain = frames(art["map/TerrainList.png"], 32)
    city_sheets = [frames(art[f"map/Cities{k}List.png"], 32) for k in range(1, 5)]
    capitals = frames(art["map/CapitalsList.png"], 32)
    armies, fleets = frames(art["map/ArmiesList.png"], 32), frames(art["map/FleetsList.png"], 32)
    square = {}
    capital_names = {r[1] for r in read_table(root, "nations.txt")}
    for r in read_table(root, "cities.txt"):
        x, y = map(int, r[1].split())
        n, pop = P.NATIONS.index(r[2]), int(r[7])
        k = 0 if pop < 25 else 1 if pop < 50 else 2 if pop < 100 else 3
        square[(x, y)] = capitals[n] if r[0] in capital_names else city_sheets[k][n]
    # a few armies and fleets of several nations and sizes, as the unit map would show them
    square[(x0 + 3, y0 + 1)] = recolour(armies[2], 0)
    square[(x0 + 1, y0 + 6)] = recolour(armies[0], 1)
    square[(x0 + 6, y0 + 4)] = recolour(fleets[1], 1)
    square[(x0 + 9, y0 + 2)] = recolour(fleets[0], 0)
    square[(x0 + 11, y0 + 7)] = recolour(fleets[2], 7)
    storms = {(x0 + 10 + dx, y0 + 4 + dy) for dx in range(3) for dy in range(2)}
    out = Canvas(cols * 32, rows * 32)
    for j in range(rows):
        for i in range(cols):
            x, y = x0 + i, y0 + j
            pic = square.get((x, y))
            if pic is None:
                code = codes[y][x]
                pic = terrain[1 if code == 0 and (x, y) in storms else code]
            out.blit(pic, i * 32, j * 32)
    combine(out, terrain[12], 3 * 32, 1 * 32, "srcerase")       # the selected army
    return out


def contact_map(root, art, out):
    terrain = frames(art["map/TerrainList.png"], 32)
    rows = [terrain]
    for name in ["Cities1List", "Cities2List", "Cities3List", "Cities4List", "CapitalsList"]:
        rows.append(frames(art[f"map/{name}.png"], 32))
    units = frames(art["map/ArmiesList.png"], 32) + frames(art["map/FleetsList.png"], 32)
    for n in (0, 1, 3, 8):
        rows.append([recolour(u, n) for u in units])
    sheet = grid_sheet(rows, scale=3)
    scene = unit_map_scene(root, art, 99, 60, 16, 12).scaled(2)
    both = Canvas(max(sheet.width, scene.width), sheet.height + scene.height + 8, BG)
    both.blit(sheet, 0, 0)
    both.blit(scene, 0, sheet.height + 8)
    write_png(both, out + "-map.png")


def contact_battle(art, out):
    pics = frames(art["battle/BatMapList.png"], 32)
    rows = [pics] + [[recolour(p, n) for p in pics[:15]] for n in (1, 7, 12)]
    sheet = grid_sheet(rows, scale=2)
    field = Canvas(14 * 32, 12 * 32)
    attacker, defender = 0, 1
    layout = {(3, 2): 4, (4, 2): 1, (5, 2): 1, (6, 2): 7, (7, 2): 8, (8, 2): 5, (9, 1): 13, (10, 1): 10,
              (2, 1): 2, (4, 9): 14, (5, 9): 11, (6, 9): 8, (7, 9): 4, (8, 9): 3, (9, 10): 0,
              (3, 10): 12, (6, 5): 7}
    sides = {pos: (attacker if pos[1] < 6 else defender) for pos in layout}
    for y in range(12):
        for x in range(14):
            code = layout.get((x, y))
            pic = pics[15] if code is None else recolour(pics[code], sides[(x, y)])
            field.blit(pic, x * 32, y * 32)
    combine(field, pics[16], 6 * 32, 5 * 32, "srcerase")
    field = field.scaled(2)
    both = Canvas(max(sheet.width, field.width), sheet.height + field.height + 8, BG)
    both.blit(sheet, 0, 0)
    both.blit(field, 0, sheet.height + 8)
    write_png(both, out + "-battle.png")


def on_face(glyph):
    c = Canvas(22, 22, FACE)
    c.frame(0, 0, 22, 22, rgb(0x808080))
    c.blit(glyph, 1, 1)
    return c


def contact_buttons(art, out):
    sets = [frames(art["toolbar/commands.png"], 20), frames(art["unitmap/buttons.png"], 20),
            frames(art["areamap/buttons.png"], 20), frames(art["battle/buttons.png"], 20)]
    nat = art["toolbar/nations.png"]
    sets.append([nat.crop(k * 20, 0, 20, 20) for k in range(17)])
    sets.append([nat.crop(k * 20, 20, 20, 20) for k in range(17)])
    rows4 = [[on_face(g) for g in s] for s in sets]
    big = grid_sheet(rows4, gap=2, scale=3, bg=FACE)
    small = grid_sheet(rows4, gap=2, scale=1, bg=FACE)
    both = Canvas(big.width, big.height + small.height + 4, FACE)
    both.blit(big, 0, 0)
    both.blit(small, 0, big.height + 4)
    write_png(both, out + "-buttons.png")


def marked_look(root, look, points, mode_first):
    codes = read_map_codes(root)
    del codes
    m = look.copy()
    cities = read_table(root, "cities.txt")
    capital_names = {r[1] for r in read_table(root, "nations.txt")}
    mode = mode_first

    def put(marker, x, y):
        combine(m, points[marker], x - 4, y - 4, mode)

    for r in cities:                                          # Show cities, all nations
        x, y = map(int, r[1].split())
        put(0, x, y)
    mode = "notor" if mode == "and" else "and"
    for r in cities:                                          # Show capital, all nations
        if r[0] in capital_names:
            x, y = map(int, r[1].split())
            put(1, x, y)
    mode = "notor" if mode == "and" else "and"
    for line in read_table(root, "armies.txt"):               # Show armies
        if line[0] == "army":
            x, y = map(int, line[2].split())
            put(2, x, y)
    for line in read_table(root, "fleets.txt"):               # Show fleets (same mode, for a look)
        x, y = map(int, line[2].split())
        put(3, x, y)
    for k, (x, y) in enumerate([(40, 100), (60, 60), (150, 50), (200, 90), (250, 70)]):
        put(4 + k, x, y)                                      # one band of each type
    frame = stretch(points[9], 14, 12)                        # the unit map's view
    combine(m, frame, 98, 62, "xor")
    return m


def contact_areamap(root, art, out):
    looks = frames(art["areamap/MapsList.png"], 320)
    points = frames(art["areamap/PointsList.png"], 8)
    rows = [[marked_look(root, looks[0], points, "and")], [marked_look(root, looks[1], points, "and")],
            [marked_look(root, looks[0], points, "notor")], [marked_look(root, looks[1], points, "notor")]]
    write_png(grid_sheet(rows[:2], gap=4, scale=3), out + "-areamap.png")
    write_png(grid_sheet(rows[2:], gap=4, scale=3), out + "-areamap2.png")
    write_png(grid_sheet([[looks[0]], [looks[1]], [p.scaled(1) for p in points]], gap=4, scale=3),
              out + "-looks.png")


def contact_icons(art, out):
    icons = [art[f"icon/marevast2-{n}.png"] for n in (16, 32, 48, 64, 128, 256)]
    row = [Canvas(1, 1, BG)]
    for ic in icons:
        c = Canvas(ic.width, ic.height, FACE)
        c.blit(ic, 0, 0)
        row.append(c)
    small = [Canvas(16, 16, FACE), Canvas(32, 32, FACE)]
    small[0].blit(icons[0], 0, 0)
    small[1].blit(icons[1], 0, 0)
    rows = [row[1:], [small[0].scaled(8), small[1].scaled(4)], [art["about/about.png"].scaled(2)]]
    write_png(grid_sheet(rows, gap=6), out + "-icons.png")


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), "..", ".."))
    out = sys.argv[2] if len(sys.argv) > 2 else "/tmp/art-contact"
    art_dir = os.path.join(root, "data", "art")
    art = {}
    for dirpath, _, files in os.walk(art_dir):
        for f in files:
            if f.endswith(".png"):
                path = os.path.join(dirpath, f)
                art[os.path.relpath(path, art_dir)] = read_png(path)
    contact_map(root, art, out)
    contact_battle(art, out)
    contact_buttons(art, out)
    contact_areamap(root, art, out)
    contact_icons(art, out)
    print(f"wrote {out}-*.png")


if __name__ == "__main__":
    main()
