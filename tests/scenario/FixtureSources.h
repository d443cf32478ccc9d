// A complete, valid set of scenario sources written by code: the shipped map and tables, with a
// made-up world of 16 nations and 334 inland cities, 15 armies (one aboard a fleet), 2 fleets,
// recruits, leaders, news and mercenaries. Tests damage single lines of it.
#pragma once

#include <map>
#include <string>

namespace marevast::scenario::test {

// File name -> text of every source file.
using Sources = std::map<std::string, std::string>;

Sources FixtureSources();

// Writes the sources into a fresh temporary folder and returns its path.
std::string WriteSourceDir(const Sources& sources, const std::string& name);

// Replaces the first occurrence of from in the text of file; fails the test when there is none.
void Replace(Sources& sources, const std::string& file, const std::string& from, const std::string& to);

}  // namespace marevast::scenario::test
