// Saved games (".sav"): the changing part of a game as raw little-endian blocks, no header.
// Length without a battle: 120,369 + 656 A + 26 F + 61 (K + 1) bytes (A armies, F fleets, K =
// newslast, the last term 0 when K is -1); a battle in progress adds 2,105 bytes.
//
// Loading never half-succeeds: the file is decoded into a copy of the game and checked, and only a
// file that passes replaces the game. Refused: anything but a regular file, counts beyond the
// tables (A > 200, F > 100, K > 39, or below 0 / -1), a length other than the counts imply, a value
// outside its range (state/FieldRanges.h: the calendar among them), a game that breaks any
// invariant of the rules (state/Invariants.h), and a battle in progress that fails the battle's
// own check. That check belongs to the battle's rules, above this layer: every caller hands it in
// (CheckBattleInProgress, combat/BattleChecks.h), and with none a file holding a battle is refused. Saving writes a
// temporary file beside the target and renames it into place, so a failed save leaves the old file whole; a read-only
// target is refused, its permissions are kept and a symbolic link is written through (state/FileIO.h). Messages (the
// path in place of %s):
//   "Cannot open file %s: <why>."     "Cannot create file %s: <why>."
//   "The file %s is not a saved game of Marevast 2: <the first fault>."
//
// The main window's position (mainpos) is the frontend's: SaveGame asks it to store the window's
// left, top, client height and client width into mainpos first (a frontend without a window leaves
// mainpos as it is), and a successful LoadGame hands the loaded mainpos to the frontend to place the
// window.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "state/FileResult.h"
#include "state/GameContext.h"

namespace marevast {

inline constexpr std::size_t savedGameFixedSize = 120369;
inline constexpr std::size_t savedArmySize = 656;
inline constexpr std::size_t savedFleetSize = 26;
inline constexpr std::size_t savedNewsLineSize = 61;
inline constexpr std::size_t savedBattleBlockSize = 2105;

// What a battle in progress must pass: one line per fault, at most `limit`.
using BattleCheck = std::vector<std::string> (*)(const GameState& s, std::size_t limit);

// The length of a saved game with these counts (k = newslast).
std::size_t SavedGameSize(int armies, int fleets, int newslast, bool battle);
// The longest saved game there can be: every army and fleet, a full news list, a battle.
std::size_t LargestSavedGame();

// Writes the game to the file at path; selarmy, selfleet := -1 after a successful save. The game's
// own file name (savepath) is the caller's to keep: saving a copy elsewhere does not change it.
FileResult SaveGame(GameContext& ctx, const std::string& path);
// Reads the file at path and replaces the game; selarmy, selfleet := -1. Untouched on failure. The
// game read keeps the savepath of the one it replaces: whether the file becomes the game's own is
// the caller's choice.
FileResult LoadGame(GameContext& ctx, const std::string& path, BattleCheck battle);

// The image of the game as SaveGame writes it (mainpos as it stands in s).
std::vector<uint8_t> EncodeSavedGame(const GameState& s);
// Decodes and checks a saved-game image over a copy of s; only when it passes is s replaced.
FileResult DecodeSavedGame(std::span<const uint8_t> bytes, GameState& s, const std::string& name, BattleCheck battle);

}  // namespace marevast
