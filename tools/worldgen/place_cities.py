#!/usr/bin/env python3
"""Place the cities of places.txt on the map raster and write data/scenario/cities.txt.

Run from the repository root:  python3 tools/worldgen/place_cities.py
It reads data/scenario/map.txt and tools/worldgen/places.txt and prints every city it had to move.
"""
import math
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
MAP = os.path.join(ROOT, "data", "scenario", "map.txt")
PLACES = os.path.join(ROOT, "tools", "worldgen", "places.txt")
OUT = os.path.join(ROOT, "data", "scenario", "cities.txt")

W, H = 320, 140
NATIONS = ["Rome", "Carthage", "Seleucid", "Ptolemaic", "Macedonia", "Numidia", "Gaul", "Greece",
           "Celtiberia", "Illyria", "Dacia", "Bithynia", "Galatia", "Armenia", "Media", "Thracia"]


def read_map():
    rows = [l.rstrip("\n") for l in open(MAP) if not l.startswith("#")]
    rows = [r for r in rows if r]
    assert len(rows) == H and all(len(r) == W for r in rows), "map.txt is not 140 x 320"
    return rows


def read_places():
    places = []
    for line in open(PLACES):
        if line.lstrip().startswith("#") or not line.strip():
            continue
        f = [x.strip() for x in line.split("|")]
        name, lon, lat, nat, alg, pop, wealth, fort, loy, port = f
        places.append(dict(name=name, lon=float(lon), lat=float(lat), nat=nat,
                           alg=nat if alg == "-" else alg, pop=int(pop), wealth=int(wealth),
                           fort=int(fort), loyalty=int(loy), port=(port in "pP"),
                           fleetport=(port == "P")))
    return places


def eastern(x, y):
    # The waters where no fleet is built or launched.
    return x >= 248 or (x >= 214 and y >= 99)


def main():
    grid = read_map()
    places = read_places()
    assert len(places) == 334, len(places)
    assert len({p["name"] for p in places}) == 334, "city names must be unique"

    def land(x, y):
        return 0 <= x < W and 0 <= y < H and grid[y][x] not in "~M"

    def water(x, y):
        return 0 <= x < W and 0 <= y < H and grid[y][x] == "~"

    def around(x, y):
        return [(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1) if dx or dy]

    taken = {}

    def free_neighbour(x, y, extra):
        # Some land square beside (x, y) that holds no city (extra: a square about to be taken).
        return any(land(a, b) and (a, b) not in taken and (a, b) != extra for a, b in around(x, y))

    def fits(p, x, y):
        if not (1 <= x < W - 1 and 1 <= y < H - 1) or not land(x, y) or (x, y) in taken:
            return False
        if p["port"]:
            if not any(water(a, b) for a, b in around(x, y)):
                return False
            # A fleet-building port stays out of the eastern waters.
            if p["fleetport"] and eastern(x, y):
                return False
        if not free_neighbour(x, y, None):
            return False
        # Never take the last free land square of a neighbouring city.
        return all(free_neighbour(a, b, (x, y)) for a, b in around(x, y) if (a, b) in taken)

    # Capitals first, then the larger towns, so that they keep their true squares.
    capitals = set()
    seen = set()
    for i, p in enumerate(places):
        if p["nat"] not in seen:
            seen.add(p["nat"])
            capitals.add(i)
    order = sorted(range(len(places)), key=lambda i: (i not in capitals, -places[i]["pop"], i))

    moved = []
    for i in order:
        p = places[i]
        fx = (p["lon"] + 10.5) / 0.2168
        fy = (52.8 - p["lat"]) / 0.1657
        p["true"] = (int(math.floor(fx)), int(math.floor(fy)))
        best = None
        for r in range(0, 30):
            cands = [(x, y) for x in range(p["true"][0] - r, p["true"][0] + r + 1)
                     for y in range(p["true"][1] - r, p["true"][1] + r + 1)
                     if max(abs(x - p["true"][0]), abs(y - p["true"][1])) == r and fits(p, x, y)]
            for x, y in cands:
                d = math.hypot(x + 0.5 - fx, y + 0.5 - fy)
                if best is None or d < best[0]:
                    best = (d, x, y)
            # Stop once a ring beyond the best distance found cannot do better.
            if best is not None and r > best[0] + 1:
                break
        if best is None:
            sys.exit("no square for " + p["name"])
        _, x, y = best
        taken[(x, y)] = i
        p["sq"] = (x, y)
        if (x, y) != p["true"]:
            moved.append((max(abs(x - p["true"][0]), abs(y - p["true"][1])), p["name"], p["true"], (x, y)))

    with open(OUT, "w") as out:
        out.write("# The cities of 270 BC, written by tools/worldgen/place_cities.py from tools/worldgen/places.txt\n")
        out.write("# (edit places.txt and rerun the script rather than this file).\n")
        out.write("# name | x y | nation | allegiance | loyalty | supply | fort | pop | popcap | wealth\n")
        for i, p in enumerate(places):
            pop = p["pop"]
            # Room to grow: a third and more above today's people; capitals hold full granaries.
            popcap = pop * 7 // 5 + 3
            supply = pop * (10 if i in capitals else 6)
            x, y = p["sq"]
            out.write(f"{p['name']:<13} | {x:3d} {y:3d} | {p['nat']:<10} | {p['alg']:<10} | {p['loyalty']:2d} | "
                      f"{supply:4d} | {p['fort']:3d} | {pop:3d} | {popcap:3d} | {p['wealth']:3d}\n")
    for d, name, a, b in sorted(moved, reverse=True):
        print(f"moved {d}: {name} {a} -> {b}")
    print(f"{len(places)} cities written, {len(moved)} moved")


if __name__ == "__main__":
    main()
