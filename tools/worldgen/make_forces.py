#!/usr/bin/env python3
"""Write the opening forces of 270 BC: armies.txt, fleets.txt, recruits.txt and mercenaries.txt.

Run from the repository root after place_cities.py:  python3 tools/worldgen/make_forces.py
Unit sizes are given as a share of their type's `maxsize` in data/scenario/tables.txt, so the
forces stay in scale when the unit types are retuned. Armies are set on a free land square beside
the city named, fleets on open water beside their port.
"""
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCEN = os.path.join(ROOT, "data", "scenario")
W, H = 320, 140
LI, HI, AR, LC, HC = 0, 1, 2, 3, 4

# Mercenary band names; index = name number (0 is never given to a band).
MERCNAMES = [
    "Free Companions",
    "Cretan Archers", "Balearic Slingers", "Tarentine Horse", "Rhodian Slingers", "Thracian Peltasts",
    "Galatian Warriors", "Celtiberian Foot", "Numidian Horse", "Ligurian Foot", "Samnite Foot",
    "Campanian Foot", "Mamertine Foot", "Aetolian Peltasts", "Achaean Hoplites", "Arcadian Hoplites",
    "Spartan Hoplites", "Illyrian Raiders", "Agrianian Javelins", "Thessalian Horse", "Macedonian Pikes",
    "Cilician Foot", "Pisidian Foot", "Lycian Archers", "Cappadocian Horse", "Paphlagonian Horse",
    "Mysian Foot", "Carian Hoplites", "Cypriot Archers", "Getic Horse", "Persian Archers",
    "Median Horse", "Scythian Horse", "Dahae Horse", "Armenian Horse", "Kardakes",
    "Syrian Archers", "Jewish Spearmen", "Nabataean Riders", "Libyan Spearmen", "Mauri Javelinmen",
    "Gaetulian Horse", "Iberian Caetrati", "Lusitanian Foot", "Iberian Horse", "Gallic Horse",
    "Gaesatae", "Sardinian Foot", "Etruscan Hoplites", "Dacian Falxmen", "Molossian Horse",
    "Odrysian Horse",
]

# Where each band is hired: name -> (unit type, base quality, base size in % of maxsize, cities).
# The market gives a band 1.5 to 3 times its base size (cut to maxsize) and quality +-1 within 5..9.
BANDS = {
    "Cretan Archers": (AR, 8, 22, ["Knossos", "Gortyn", "Alexandria", "Ephesus", "Corinthus", "Rhodus"]),
    "Balearic Slingers": (AR, 8, 22, ["Bocchoris", "Ebusus", "Carthago", "Malaca"]),
    "Tarentine Horse": (LC, 7, 22, ["Tarentum", "Metapontum", "Alexandria"]),
    "Rhodian Slingers": (AR, 7, 20, ["Rhodus", "Halicarnassus"]),
    "Thracian Peltasts": (LI, 7, 28, ["Philippopolis", "Seuthopolis", "Aenus", "Maroneia", "Perinthus",
                                      "Lysimachia", "Amphipolis", "Astacus"]),
    "Galatian Warriors": (HI, 6, 30, ["Ancyra", "Pessinus", "Tavium", "Gordium", "Byzantium", "Alexandria",
                                      "Sardis"]),
    "Celtiberian Foot": (HI, 7, 26, ["Numantia", "Bilbilis", "Segobriga", "Salduie", "Clunia"]),
    "Numidian Horse": (LC, 8, 26, ["Cirta", "Thugga", "Bulla Regia", "Theveste", "Zama", "Carthago"]),
    "Ligurian Foot": (LI, 6, 24, ["Genua", "Massalia", "Pisae", "Nemausus"]),
    "Samnite Foot": (HI, 7, 24, ["Bovianum", "Beneventum", "Capua"]),
    "Campanian Foot": (HI, 6, 24, ["Capua", "Neapolis", "Syracusae", "Messana"]),
    "Mamertine Foot": (HI, 6, 24, ["Messana", "Tauromenium", "Rhegium"]),
    "Aetolian Peltasts": (LI, 7, 24, ["Thermon", "Naupactus", "Delphi", "Lamia"]),
    "Achaean Hoplites": (HI, 6, 24, ["Patrae", "Aegium", "Sicyon", "Corinthus"]),
    "Arcadian Hoplites": (HI, 7, 24, ["Megalopolis", "Argos", "Elis"]),
    "Spartan Hoplites": (HI, 8, 18, ["Sparta", "Gytheion"]),
    "Illyrian Raiders": (LI, 6, 26, ["Scodra", "Rhizon", "Epidamnus", "Apollonia", "Salona", "Iader"]),
    "Agrianian Javelins": (LI, 7, 20, ["Serdica", "Stobi", "Scupi"]),
    "Thessalian Horse": (HC, 8, 20, ["Larissa", "Pharsalus", "Tricca", "Demetrias"]),
    "Macedonian Pikes": (HI, 7, 26, ["Pella", "Thessalonica", "Amphipolis", "Alexandria"]),
    "Cilician Foot": (LI, 6, 24, ["Tarsus", "Side", "Phaselis"]),
    "Pisidian Foot": (LI, 6, 24, ["Iconium", "Celaenae", "Side"]),
    "Lycian Archers": (AR, 6, 22, ["Patara", "Telmessus", "Limyra"]),
    "Cappadocian Horse": (LC, 6, 22, ["Mazaca", "Tyana", "Melitene"]),
    "Paphlagonian Horse": (LC, 6, 22, ["Gangra", "Sinope", "Amaseia"]),
    "Mysian Foot": (LI, 6, 24, ["Pergamon", "Cyzicus", "Dascylium", "Ilium", "Nicaea"]),
    "Carian Hoplites": (HI, 6, 22, ["Halicarnassus", "Miletus", "Stratonicea", "Caunus"]),
    "Cypriot Archers": (AR, 6, 20, ["Salamis", "Paphos", "Kition"]),
    "Getic Horse": (LC, 6, 24, ["Helis", "Argedava", "Sucidava", "Histria", "Tomis"]),
    "Persian Archers": (AR, 6, 26, ["Persepolis", "Susa", "Aspadana"]),
    "Median Horse": (HC, 7, 22, ["Ecbatana", "Rhagae", "Gazaca", "Phraaspa", "Tauris"]),
    "Scythian Horse": (LC, 7, 26, ["Olbia Pontica", "Panticapaeum"]),
    "Dahae Horse": (LC, 7, 24, ["Hecatompylos", "Zadracarta", "Nisa"]),
    "Armenian Horse": (HC, 7, 22, ["Armavir", "Tushpa", "Karin", "Erebuni"]),
    "Kardakes": (LI, 5, 30, ["Persepolis", "Babylon", "Susa"]),
    "Syrian Archers": (AR, 6, 22, ["Damascus", "Apamea", "Hamath", "Bambyce"]),
    "Jewish Spearmen": (HI, 6, 22, ["Jerusalem", "Samaria"]),
    "Nabataean Riders": (LC, 6, 22, ["Rabbath Ammon", "Gaza", "Damascus"]),
    "Libyan Spearmen": (HI, 7, 28, ["Carthago", "Hadrumetum", "Thysdrus", "Utica", "Cyrene"]),
    "Mauri Javelinmen": (LI, 6, 24, ["Tingi", "Volubilis", "Lixus", "Siga"]),
    "Gaetulian Horse": (LC, 6, 24, ["Capsa", "Theveste", "Sitifis", "Leptis Magna"]),
    "Iberian Caetrati": (LI, 6, 26, ["Saguntum", "Ilici", "Castulo", "Tarraco", "Mastia", "Gadir"]),
    "Lusitanian Foot": (LI, 7, 24, ["Olisipo", "Ebora", "Salmantica", "Cale"]),
    "Iberian Horse": (HC, 7, 20, ["Castulo", "Corduba", "Toletum", "Hispalis"]),
    "Gallic Horse": (HC, 7, 22, ["Avaricum", "Bibracte", "Durocortorum", "Vesontio", "Tolosa"]),
    "Gaesatae": (HI, 7, 26, ["Aventicum", "Vienna", "Mediolanum", "Felsina"]),
    "Sardinian Foot": (LI, 5, 24, ["Caralis", "Tharros", "Sulci", "Olbia"]),
    "Etruscan Hoplites": (HI, 6, 22, ["Volsinii", "Clusium", "Arretium", "Tarquinii"]),
    "Dacian Falxmen": (HI, 7, 24, ["Sarmizegetusa", "Apulum", "Napoca"]),
    "Molossian Horse": (LC, 7, 20, ["Ambracia", "Phoenice", "Corcyra"]),
    "Odrysian Horse": (LC, 7, 22, ["Seuthopolis", "Cabyle", "Uscudama", "Bizye"]),
}

# The fifteen first armies: (nation, city beside which it stands, morale, units).
# A unit is (type, % of maxsize, quality, name) for a regular unit, or (band name, type, %, quality)
# for a mercenary unit (its name is the band's).
ARMIES = [
    ("Rome", "Roma", 64, [(HI, 100, 6, "Legio I"), (HI, 100, 6, "Legio II"), (HI, 100, 5, "Ala Sociorum"),
                          (LI, 100, 5, "Velites"), (HC, 60, 5, "Equites Romani"), (HC, 70, 5, "Equites Sociorum")]),
    ("Rome", "Rhegium", 66, [(HI, 100, 7, "Legio III"), (HI, 100, 6, "Legio IV"), (HI, 90, 5, "Ala Latina"),
                             (LI, 90, 5, "Velites"), (HC, 50, 5, "Equites"), ("Campanian Foot", HI, 70, 6)]),
    ("Carthage", "Lilybaeum", 62, [(HI, 90, 6, "Libyan Foot"), (HI, 60, 8, "Sacred Band"),
                                   (HC, 60, 6, "Punic Horse"), ("Balearic Slingers", AR, 60, 8),
                                   ("Celtiberian Foot", HI, 80, 7), ("Ligurian Foot", LI, 80, 6)]),
    ("Carthage", "Carthago", 60, [(HI, 100, 5, "Citizen Levy"), (HI, 90, 6, "Libyan Spearmen"),
                                  (LI, 90, 5, "Libyan Skirmishers"), ("Numidian Horse", LC, 80, 8)]),
    ("Seleucid", "Damascus", 63, [(HI, 100, 7, "Syrian Phalanx"), (HI, 100, 6, "Phalanx of Apamea"),
                                  (HI, 80, 8, "Argyraspides"), (HC, 70, 7, "Companions"), (LC, 60, 5, "Arab Horse"),
                                  ("Cretan Archers", AR, 60, 8), ("Syrian Archers", AR, 60, 6)]),
    ("Seleucid", "Celaenae", 60, [(HI, 100, 6, "Phalanx of Sardis"), (HI, 90, 5, "Lydian Settlers"),
                                  (HC, 70, 7, "Agema"), (LI, 80, 5, "Phrygian Foot"), ("Mysian Foot", LI, 70, 6)]),
    ("Ptolemaic", "Ptolemais", 63, [(HI, 100, 7, "Macedonian Phalanx"), (HI, 100, 6, "Cleruch Phalanx"),
                                    (HC, 70, 7, "Royal Agema"), ("Galatian Warriors", HI, 80, 6),
                                    ("Cretan Archers", AR, 60, 8), ("Jewish Spearmen", HI, 60, 6)]),
    ("Ptolemaic", "Pelusium", 58, [(HI, 90, 5, "Machimoi"), (LI, 80, 5, "Libyan Foot"),
                                   (LC, 60, 5, "Libyan Horse"), (AR, 60, 5, "Egyptian Archers")]),
    ("Macedonia", "Corinthus", 62, [(HI, 100, 7, "Pezhetairoi"), (HI, 60, 8, "Hypaspists"),
                                    (HC, 60, 7, "Companions"), ("Galatian Warriors", HI, 70, 6),
                                    ("Thessalian Horse", HC, 50, 8), ("Agrianian Javelins", LI, 60, 7)]),
    ("Greece", "Syracusae", 61, [(HI, 100, 6, "Syracusan Hoplites"), (HI, 80, 5, "Sicel Hoplites"),
                                 (HC, 60, 6, "Syracusan Horse"), (LI, 70, 5, "Sicel Peltasts"),
                                 ("Campanian Foot", HI, 70, 6)]),
    ("Galatia", "Ancyra", 58, [(HI, 100, 6, "Tolistobogii"), (HI, 100, 6, "Tectosages"),
                               (HI, 90, 6, "Trocmi"), (LI, 60, 5, "Galatian Youths"), (HC, 70, 6, "Galatian Horse")]),
    ("Gaul", "Mediolanum", 57, [(HI, 100, 6, "Insubres"), (HI, 90, 6, "Boii"), (LI, 90, 5, "Cenomani"),
                                (HC, 60, 6, "Gallic Horse"), ("Gaesatae", HI, 70, 7)]),
    ("Numidia", "Cirta", 60, [(LC, 100, 7, "Massyli Horse"), (LC, 90, 7, "Masaesyli Horse"),
                              (LI, 90, 5, "Numidian Foot"), (LI, 70, 5, "Gaetulian Foot")]),
    ("Celtiberia", "Numantia", 60, [(HI, 100, 7, "Arevaci"), (HI, 80, 6, "Belli"), (LI, 90, 6, "Caetrati"),
                                    (HC, 60, 7, "Celtiberian Horse")]),
    ("Illyria", "Scodra", 58, [(LI, 100, 6, "Ardiaei"), (LI, 90, 5, "Taulantii"), (HI, 70, 5, "Labeatae"),
                               (LC, 50, 5, "Dardanian Horse")]),
]

# The two first fleets: (nation, port, ships, condition). Carthage rules the western sea; Ptolemy's
# fleet guards the Phoenician coast in the Syrian war.
FLEETS = [("Carthage", "Lilybaeum", 80, 100), ("Ptolemaic", "Tyre", 70, 100)]

# Units in training at the start: (nation, city, type, % of maxsize, weeks of training done).
# The two warring kings and Rome (short of cavalry) are raising troops.
RECRUITS = [
    ("Seleucid", "Antiochia", HI, 100, 12), ("Seleucid", "Seleucia", AR, 80, 6), ("Seleucid", "Sardis", HC, 70, 4),
    ("Ptolemaic", "Alexandria", HI, 100, 16), ("Ptolemaic", "Memphis", AR, 80, 8),
    ("Rome", "Roma", HC, 60, 10),
    ("Carthage", "Carthago", LC, 80, 6),
]


def read_rows(path):
    rows = []
    for line in open(path):
        if line.lstrip().startswith("#") or not line.strip():
            continue
        rows.append([x.strip() for x in line.rstrip("\n").split("|")])
    return rows


def main():
    grid = [l.rstrip("\n") for l in open(os.path.join(SCEN, "map.txt")) if not l.startswith("#")]
    grid = [r for r in grid if r]
    cities = {}
    for f in read_rows(os.path.join(SCEN, "cities.txt")):
        x, y = map(int, f[1].split())
        cities[f[0]] = (x, y, f[2], int(f[7]))
    maxsize, runcost = {}, {}
    for f in read_rows(os.path.join(SCEN, "tables.txt")):
        if f[0] == "unittype":
            maxsize[int(f[1])] = int(f[5])
            runcost[int(f[1])] = int(f[10])
    assert len(maxsize) == 5, "tables.txt has no unit types"
    assert len(MERCNAMES) == 52 and all(len(n) <= 19 for n in MERCNAMES)
    mercno = {n: i for i, n in enumerate(MERCNAMES)}

    def size(t, pct):
        # Whole hundreds, never above the type's largest unit.
        return max(100, min(maxsize[t], maxsize[t] * pct // 100 // 100 * 100))

    used = {(x, y) for x, y, _, _ in cities.values()}

    def land(x, y):
        return 1 <= x < W and 1 <= y < H and grid[y][x] not in "~M"

    around = ((1, 0), (-1, 0), (0, 1), (0, -1), (1, 1), (-1, 1), (1, -1), (-1, -1))
    city_squares = {(x, y) for x, y, _, _ in cities.values()}

    def leaves_room(x, y):
        # Every city beside (x, y) must keep a free land square of its own.
        return all(any(land(c + ex, d + ey) and (c + ex, d + ey) not in used and (c + ex, d + ey) != (x, y)
                       for ex, ey in around)
                   for c, d in ((x + dx, y + dy) for dx, dy in around) if (c, d) in city_squares)

    def beside(name, want):
        cx, cy, _, _ = cities[name]
        for dx, dy in around:
            x, y = cx + dx, cy + dy
            if (x, y) not in used and want(x, y) and (not land(x, y) or leaves_room(x, y)):
                used.add((x, y))
                return x, y
        sys.exit("no square beside " + name)

    out = ["# The fifteen first armies of 270 BC, written by tools/worldgen/make_forces.py.",
           "# army | nation | x y | moves | supply | money | morale",
           "# unit | merc | utype | troops | quality | name"]
    for nat, city, morale, units in ARMIES:
        assert cities[city][2] == nat, city
        rows, total, pay = [], 0, 0
        for u in units:
            if isinstance(u[0], str):
                band, t, pct, q = u
                n = size(t, pct)
                pay += (n // 200) * runcost[t] * q // 5
                rows.append(f"unit | {mercno[band]:2d} | {t} | {n:5d} | {q} | {band}")
            else:
                t, pct, q, name = u
                n = size(t, pct)
                rows.append(f"unit |  0 | {t} | {n:5d} | {q} | {name}")
            total += n
        x, y = beside(city, land)
        moves = 10 - min(5, total // 20000)
        supply = max(40, total // 100)          # some five cycles of rations in the field
        money = 2 * pay + 50                    # two quarters' pay for the hired bands
        out.append(f"army | {nat} | {x} {y} | {moves} | {supply} | {money} | {morale}")
        out += rows
    open(os.path.join(SCEN, "armies.txt"), "w").write("\n".join(out) + "\n")

    out = ["# The two first fleets of 270 BC, written by tools/worldgen/make_forces.py.",
           "# fleet | nation | x y | moves | supply | money | ships | cond | army"]
    for nat, city, ships, cond in FLEETS:
        assert cities[city][2] == nat, city
        x, y = beside(city, lambda x, y: grid[y][x] == "~" and not (x >= 248 or (x >= 214 and y >= 99)))
        moves = 30 - (ships - 50) // 10
        out.append(f"fleet | {nat} | {x} {y} | {moves} | {ships * 6} | 100 | {ships} | {cond} | -1")
    open(os.path.join(SCEN, "fleets.txt"), "w").write("\n".join(out) + "\n")

    out = ["# Units in training at the start, written by tools/worldgen/make_forces.py.",
           "# nation | city | utype | troops | ready"]
    for nat, city, t, pct, ready in RECRUITS:
        assert cities[city][2] == nat, city
        out.append(f"{nat} | {city} | {t} | {size(t, pct)} | {ready}")
    open(os.path.join(SCEN, "recruits.txt"), "w").write("\n".join(out) + "\n")

    out = ["# Mercenary band names (index = order, 0 never given to a band) and the 200 band templates,",
           "# written by tools/worldgen/make_forces.py.",
           "# mercname | name", "# template | city | mname | utype | troops | quality"]
    out += [f"mercname | {n}" for n in MERCNAMES]
    count = 0
    for band, (t, q, pct, where) in BANDS.items():
        for city in where:
            assert city in cities, city
            # Great cities gather larger bands, villages smaller ones.
            pop = cities[city][3]
            share = pct + (6 if pop >= 30 else 0) - (6 if pop < 8 else 0)
            out.append(f"template | {city} | {mercno[band]} | {t} | {size(t, share)} | {q}")
            count += 1
    assert count == 200, f"{count} templates, want 200"
    open(os.path.join(SCEN, "mercenaries.txt"), "w").write("\n".join(out) + "\n")
    print("armies, fleets, recruits and 200 mercenary templates written")


if __name__ == "__main__":
    main()
