#!/usr/bin/env python3
"""Makes the damaged game files of tests/regression/ from the real files in fuzz/corpus/: one file
for each kind of damage the loaders refuse (values that would overflow the rules' arithmetic, a
game that breaks an invariant, an all-zero file, a calendar the game never reaches, battles no
rule could have made), and one for each kind of extreme the loaders accept and the rules must
play on from (tests/regression/savedgame/play-*.sav). Run from the top of the clone; the files are
committed, so this only needs running again to add a kind."""
import struct

SAVED = open("fuzz/corpus/savedgame/new-game.sav", "rb").read()
SCENARIO = open("fuzz/corpus/scenario/shipped.dat", "rb").read()

CITIES = 89600
ARMIES = CITIES + 11356 + 2


def counts(b):
    a = struct.unpack_from("<h", b, CITIES + 11356)[0]
    f = struct.unpack_from("<h", b, ARMIES + 656 * a)[0]
    nations = ARMIES + 656 * a + 2 + 26 * f
    k = struct.unpack_from("<h", b, nations + 18752 + 600)[0]
    order = nations + 18752 + 600 + 2 + 61 * (k + 1)
    return nations, order


BATTLE = open("fuzz/corpus/savedgame/battle-human-attacker.sav", "rb").read()
MIDGAME = open("fuzz/corpus/savedgame/sim-seed15-10-years.sav", "rb").read()


def saved(name, edits, source=SAVED):
    b = bytearray(source)
    nations, order = counts(b)
    # The battle block follows the order of play (54 bytes) and the battle flag.
    where = {"nation": nations, "order": order, "city": CITIES, "army": ARMIES, "battle": order + 55}
    for base, offset, fmt, value in edits:
        struct.pack_into(fmt, b, where[base] + offset, value)
    open("tests/regression/savedgame/" + name, "wb").write(b)


def every(base, first, stride, records, fmt, value):
    return [(base, first + stride * r, fmt, value) for r in range(records)]


NATION = 1172
saved("treasury-near-2-31.sav", [("nation", 1080, "<i", 2147483000)])
saved("mobrate-30000.sav", [("nation", 1090, "<h", 30000)])
saved("city-pop-minus-1.sav", [("city", 28, "<h", -1)])
saved("army-morale-minus-32768.sav", [("army", 14, "<h", -32768)])
# Nation 0 at war with nation 1, nation 1 at peace with nation 0.
saved("relations-not-symmetric.sav", [("nation", 38 + 2, "<h", 3), ("nation", NATION + 38, "<h", 0)])
saved("even-week.sav", [("order", 32 + 4 + 2 + 2, "<h", 2)])
saved("year-minus-5.sav", [("order", 32 + 4 + 2 + 2 + 2, "<h", -5)])
saved("year-0.sav", [("order", 32 + 4 + 2 + 2 + 2, "<h", 0)])
saved("attack-pause-32767.sav", [("nation", 1164, "<h", 32767)])
saved("army-of-655340-men.sav", every("army", 16 + 4, 32, 20, "<h", 32767) +
      every("army", 16 + 0, 32, 20, "<h", 0) + every("army", 16 + 6, 32, 20, "<h", 5))
# Battles: attacker and defender the same army; a record of more men than its slot; the battle
# flag over an empty block naming, as the defender, an army of the defending nation far away.
saved("battle-same-army.sav", [("battle", 2, "<h", struct.unpack_from("<h", BATTLE, counts(BATTLE)[1] + 55)[0])], BATTLE)
# The record keeps the field code of its new size, so that only its slot tells it is too big.
x, y, merc, utype = struct.unpack_from("<hhhh", BATTLE, counts(BATTLE)[1] + 55 + 9)
saved("battle-unit-32767-men.sav", [("battle", 9 + 8, "<h", 32767),
                                    ("battle", 9 + 1760 + 2 * (x * 12 + y), "<h", utype * 3 + 2)], BATTLE)
b = bytearray(BATTLE)
nations, order = counts(b)
block = order + 55
att, dfn = struct.unpack_from("<hh", b, block)
army = lambda a: struct.unpack_from("<hhh", b, ARMIES + 656 * a)  # x, y, nat
far = next(a for a in range(struct.unpack_from("<h", b, CITIES + 11356)[0])
           if army(a)[2] == army(dfn)[2] and max(abs(army(a)[0] - army(att)[0]), abs(army(a)[1] - army(att)[1])) > 1)
struct.pack_into("<h", b, block + 2, far)
for r in range(40):
    struct.pack_into("<h", b, block + 9 + 44 * r + 8, 0)
for square in range(14 * 12):
    struct.pack_into("<h", b, block + 9 + 1760 + 2 * square, 50)
open("tests/regression/savedgame/battle-empty-block.sav", "wb").write(b)

# Extremes the loaders accept; the rules must play on from each and keep every invariant.
def corpus(name):
    return open("fuzz/corpus/savedgame/" + name, "rb").read()


# Each from a simulator's save (marevast-sim --games 8 --seed 11 --years Y --save) whose play
# from it meets the extreme within 48 cycles: a city of the extreme made a capital, a nation of
# the extreme losing a city, recruits in a nation of no people.
def living(source, value):
    nations, order = counts(source)
    return [("nation", NATION * k + 1088, "<h", value) for k in range(16)
            if struct.unpack_from("<h", source, nations + NATION * k + 1088)[0] > 0]


saved("play-nation-population-0.sav", every("nation", 1072, NATION, 16, "<i", 0), MIDGAME)
saved("play-nation-population-minus-1.sav", every("nation", 1072, NATION, 16, "<i", -1), MIDGAME)
saved("play-nation-population-minus-2-31.sav", every("nation", 1072, NATION, 16, "<i", -2**31), MIDGAME)
saved("play-every-city-pop-32767.sav", every("city", 28, 34, 334, "<h", 32767) + every("city", 30, 34, 334, "<h", 32767),
      corpus("sim-seed15-20-years.sav"))
saved("play-every-city-wealth-10000.sav", every("city", 32, 34, 334, "<h", 10000), corpus("sim-seed14-3-years.sav"))
saved("play-unity-minus-10000.sav", living(corpus("sim-seed13-80-years.sav"), -10000), corpus("sim-seed13-80-years.sav"))
# Every current band 32,766 strong, as many as a band record holds.
bands = counts(corpus("sim-seed11-15-years.sav"))[0] + 18752
saved("play-every-band-32766-men.sav", [("city", bands - CITIES + 12 * k + 8, "<h", 32766) for k in range(50)],
      corpus("sim-seed11-15-years.sav"))
saved("play-last-week-of-1-bc.sav", [("order", 32 + 4 + 2 + 2, "<h", 11), ("order", 32 + 4 + 2 + 2 + 2, "<h", 1),
                                     ("order", 32 + 4 + 2 + 2 + 2 + 2, "<h", 3)], MIDGAME)

# 0 armies, 0 fleets, news line 0 only: the length such a file must have, every byte 0.
open("tests/regression/savedgame/all-zero.sav", "wb").write(bytes(120369 + 61))

open("tests/regression/scenario/all-zero.dat", "wb").write(bytes(len(SCENARIO)))
b = bytearray(SCENARIO)
struct.pack_into("<h", b, 110848 + 1043, 20000)  # nation 0's mobrate
open("tests/regression/scenario/mobrate-20000.dat", "wb").write(b)
b = bytearray(SCENARIO)
struct.pack_into("<i", b, 110848 + 1037, -2147483000)  # nation 0's treasury
open("tests/regression/scenario/treasury-near-minus-2-31.dat", "wb").write(b)
