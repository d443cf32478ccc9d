#!/usr/bin/env python3
"""Makes the damaged game files of tests/regression/ from the real files in fuzz/corpus/: one file
for each kind of damage the loaders refuse (values that would overflow the rules' arithmetic, a
game that breaks an invariant, an all-zero file, a calendar the game never reaches). Run from the
top of the clone; the files are committed, so this only needs running again to add a kind."""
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


def saved(name, edits):
    b = bytearray(SAVED)
    nations, order = counts(b)
    where = {"nation": nations, "order": order, "city": CITIES, "army": ARMIES}
    for base, offset, fmt, value in edits:
        struct.pack_into(fmt, b, where[base] + offset, value)
    open("tests/regression/savedgame/" + name, "wb").write(b)


NATION = 1172
saved("treasury-near-2-31.sav", [("nation", 1080, "<i", 2147483000)])
saved("mobrate-30000.sav", [("nation", 1090, "<h", 30000)])
saved("city-pop-minus-1.sav", [("city", 28, "<h", -1)])
saved("army-morale-minus-32768.sav", [("army", 14, "<h", -32768)])
# Nation 0 at war with nation 1, nation 1 at peace with nation 0.
saved("relations-not-symmetric.sav", [("nation", 38 + 2, "<h", 3), ("nation", NATION + 38, "<h", 0)])
saved("even-week.sav", [("order", 32 + 4 + 2 + 2, "<h", 2)])
saved("year-minus-5.sav", [("order", 32 + 4 + 2 + 2 + 2, "<h", -5)])
# 0 armies, 0 fleets, news line 0 only: the length such a file must have, every byte 0.
open("tests/regression/savedgame/all-zero.sav", "wb").write(bytes(120369 + 61))

open("tests/regression/scenario/all-zero.dat", "wb").write(bytes(len(SCENARIO)))
b = bytearray(SCENARIO)
struct.pack_into("<h", b, 110848 + 1043, 20000)  # nation 0's mobrate
open("tests/regression/scenario/mobrate-20000.dat", "wb").write(b)
b = bytearray(SCENARIO)
struct.pack_into("<i", b, 110848 + 1037, -2147483000)  # nation 0's treasury
open("tests/regression/scenario/treasury-near-minus-2-31.dat", "wb").write(b)
