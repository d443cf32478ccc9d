// The scenario file "Marevast 2.DAT": the starting position and the fixed tables of the game, raw
// little-endian blocks back to back, 140,706 bytes, no header.
//
// Reading never half-succeeds: the whole file is read and decoded into a fresh state first, and the
// game in memory changes only when the file has exactly the scenario length and holds values a game
// can have. Failure messages:
//   "Cannot open file %s"                                    (cannot be opened or read)
//   "The file %s is not a scenario file of Marevast 2: ..."  (wrong length, impossible values)
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "state/FileResult.h"
#include "state/GameContext.h"

namespace marevast {

inline constexpr std::size_t scenarioFileSize = 140706;
inline constexpr std::size_t scenarioNationBlockSize = 1055;
inline constexpr int scenarioArmies = 15;  // armies 0..14 start the game
inline constexpr int scenarioFleets = 2;   // fleets 0..1

// Reads the file at state().datapath into the tables; on failure shows the message through the
// frontend, leaves the game untouched and returns the message. SetUpNewGame follows a success.
FileResult ReadScenario(GameContext& ctx);

// Reads the scenario file at path into s (no frontend; tools and tests). What the file does not
// hold starts from a fresh state, except the program's own settings kept from s: datapath,
// savepath, helppath and mainpos. armiestotal := 15, fleetstotal := 2, startpop/startmoney/
// startcities := the values read. s is untouched on failure.
FileResult ReadScenario(GameState& s, const std::string& path);

// Decodes a whole scenario image into s as ReadScenario does; name is used in the messages.
FileResult DecodeScenario(std::span<const uint8_t> bytes, GameState& s, const std::string& name);

// The scenario image of s: every block in file order, armies 0..14, fleets 0..1, the nation blocks.
std::vector<uint8_t> EncodeScenario(const GameState& s);

// Writes EncodeScenario(s) to path through a temporary file beside it, renamed into place, so a
// failed write leaves an existing file whole. Failure: "Cannot create file %s: <why>."
FileResult WriteScenario(const GameState& s, const std::string& path);

}  // namespace marevast
