// The text sources of the scenario (data/scenario/*.txt, described in data/scenario/FORMAT.md) and
// their translation to and from the game tables.
//
// CompileSources reads the source folder into a fresh game state and computes everything that must
// agree: map codes of cities, capitals, armies and fleets, each army's covered code, each nation's
// citylist (in city-name order), citytot, population and tribute. WriteSources turns a state back
// into the canonical sources: build -> dump -> build gives the same scenario file byte for byte.
//
// Comments in the sources are for their authors and are not kept in the scenario file; a dump
// writes a standard header comment at the top of each file. What the scenario file does not hold
// is fixed: the terrain under a city is dumped as the commonest land kind around it, the spare
// mercenary record and the 50 current bands are empty, news lines 27..39 are empty.
#pragma once

#include <string>
#include <vector>

#include "state/Tables.h"

namespace marevast::scenario {

// The source files in the order they are read.
inline const char* const sourceFiles[] = {"map.txt",       "tables.txt",   "nations.txt",    "cities.txt",
                                          "relations.txt", "recruits.txt", "leaders.txt",    "news.txt",
                                          "armies.txt",    "fleets.txt",   "mercenaries.txt"};

// The character of each terrain code in map.txt ('?' for codes without one).
char TerrainChar(int code);
// The terrain code of a map.txt character, -1 for none.
int TerrainOfChar(char c);

// Reads the sources in dir into s (which is reset first). Returns one message per fault, each as
// "file:line: what is wrong"; s is complete only when the list is empty.
std::vector<std::string> CompileSources(const std::string& dir, GameState& s);

// Writes the canonical sources of s into dir (created when missing). Returns one message per
// fault (a value the sources cannot express, a file that cannot be written).
std::vector<std::string> WriteSources(const GameState& s, const std::string& dir);

}  // namespace marevast::scenario
