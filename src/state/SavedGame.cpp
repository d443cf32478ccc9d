/*
 * Writes a running game to a file image and reads one back, refusing whatever does not make a
 * sound game. EncodeSavedGame and DecodeSavedGame walk the same blocks in the same order and share
 * OrderBlocks and BattleBlock, so a change to one walk needs the same change in the other and in
 * SavedGameSize. Decoding fills a copy of the state and hands it over after the last check, so a
 * refused file leaves the running game as it was. SaveGame and LoadGame add the disk, the window
 * position and the message on failure.
 */
#include "state/SavedGame.h"

#include <algorithm>
#include <memory>

#include "state/ByteStream.h"
#include "state/FileIO.h"
#include "state/Invariants.h"
#include "state/RecordCodec.h"

namespace marevast {

// Full tables, all news lines and a battle: the upper bound both for reading a file and for
// decoding it.
std::size_t LargestSavedGame() { return SavedGameSize(maxarmies, maxfleets, newslines - 1, true); }

namespace {

FileResult NotASavedGame(const std::string& name, const std::string& why) {
  return FileResult::Failure("The file " + name + " is not a saved game of Marevast 2: " + why + ".");
}

// The battle block: the battle in progress.
template <typename S>
void BattleBlock(S& io, Ref<S, GameState> s) {
  io.Field(s.attarmy);
  io.Field(s.defarmy);
  io.Field(s.batside);
  io.Field(s.deployed);
  io.Field(s.batturn);
  Records(io, s.batunits);
  io.Field(s.batmap);
}

// The order of play, calendar and window position (blocks 11..18).
template <typename S>
void OrderBlocks(S& io, Ref<S, GameState> s) {
  io.Field(s.playorder);
  io.Field(s.proposal.nation);
  io.Field(s.proposal.kind);
  io.Field(s.turn);
  io.Field(s.playpos);
  io.Field(s.week);
  io.Field(s.year);
  io.Field(s.season);
  io.Field(s.mainpos);
}

}  // namespace

// newslast is an index, not a count: 26 means 27 lines, and -1 means none. The counts must not be
// negative, since they are cast to an unsigned type.
std::size_t SavedGameSize(int armies, int fleets, int newslast, bool battle) {
  std::size_t news = newslast >= 0 ? savedNewsLineSize * static_cast<std::size_t>(newslast + 1) : 0;
  return savedGameFixedSize + savedArmySize * static_cast<std::size_t>(armies) +
         savedFleetSize * static_cast<std::size_t>(fleets) + news + (battle ? savedBattleBlockSize : 0);
}

std::vector<uint8_t> EncodeSavedGame(const GameState& s) {
  // Counts outside the tables (a damaged state) are written as the nearest count the tables hold,
  // so a save never reads outside a table and always makes a file that loads.
  int armies = std::clamp<int>(s.armiestotal, 0, maxarmies);
  int fleets = std::clamp<int>(s.fleetstotal, 0, maxfleets);
  int newslast = std::clamp<int>(s.newslast, -1, newslines - 1);
  ByteWriter w;
  w.Reserve(SavedGameSize(armies, fleets, newslast, s.battleon));
  w.Field(s.mapdata);
  for (const TCity& c : s.cities) EncodeRecord(w, c);
  w.I16(static_cast<int16_t>(armies));
  for (int a = 0; a < armies; ++a) EncodeRecord(w, s.armies[a]);
  w.I16(static_cast<int16_t>(fleets));
  for (int f = 0; f < fleets; ++f) EncodeRecord(w, s.fleets[f]);
  for (const TNation& n : s.nations) EncodeRecord(w, n);
  // Goes through MercBand(b) by number, as the decoder does, so both sides agree on the order of
  // the bands.
  for (int b = 0; b < mercbandcount; ++b) EncodeRecord(w, s.MercBand(b));
  w.I16(static_cast<int16_t>(newslast));
  for (int k = 0; k <= newslast; ++k) w.Chars(s.news[k]);
  OrderBlocks<ByteWriter>(w, s);
  // The flag precedes the battle block because the decoder needs it to know whether the block
  // follows.
  w.U8(s.battleon ? 1 : 0);
  if (s.battleon) BattleBlock<ByteWriter>(w, s);
  return w.Take();
}

FileResult DecodeSavedGame(std::span<const uint8_t> bytes, GameState& s, const std::string& name,
                           BattleCheck battlecheck) {
  if (bytes.size() > LargestSavedGame()) return NotASavedGame(name, "it is longer than any saved game");
  // Starting from a copy of s keeps the values the file does not hold.
  auto game = std::make_unique<GameState>(s);
  GameState& g = *game;
  ByteReader r(bytes);
  auto tooShort = [&] {
    return NotASavedGame(name, "it ends after " + std::to_string(bytes.size()) + " bytes, before the game does");
  };

  r.Field(g.mapdata);
  for (TCity& c : g.cities) DecodeRecord(r, c);
  int armies = r.I16();
  // Asked before the count is judged, so that a file that ends early is reported as too short and
  // not as holding a wrong count. The range check that follows must come before the loop, which
  // indexes the table by the count.
  if (!r.ok()) return tooShort();
  if (armies < 0 || armies > maxarmies)
    return NotASavedGame(name, "it counts " + std::to_string(armies) + " armies, and a game holds 0 to 200");
  for (int a = 0; a < armies; ++a) DecodeRecord(r, g.armies[a]);
  int fleets = r.I16();
  if (!r.ok()) return tooShort();
  if (fleets < 0 || fleets > maxfleets)
    return NotASavedGame(name, "it counts " + std::to_string(fleets) + " fleets, and a game holds 0 to 100");
  for (int f = 0; f < fleets; ++f) DecodeRecord(r, g.fleets[f]);
  for (TNation& n : g.nations) DecodeRecord(r, n);
  for (int b = 0; b < mercbandcount; ++b) DecodeRecord(r, g.MercBand(b));
  int newslast = r.I16();
  if (!r.ok()) return tooShort();
  if (newslast < -1 || newslast >= newslines)
    return NotASavedGame(
        name, "its last news line is number " + std::to_string(newslast) + ", and a game keeps lines 0 to 39");
  for (int k = 0; k <= newslast; ++k) r.Chars(g.news[k]);
  OrderBlocks<ByteReader>(r, g);
  bool battle = r.U8() != 0;
  if (!r.ok()) return tooShort();
  // The size must match exactly, which refuses both missing and surplus bytes. As it is checked
  // before the battle block is read, that block needs no ok() of its own.
  std::size_t expected = SavedGameSize(armies, fleets, newslast, battle);
  if (bytes.size() != expected)
    return NotASavedGame(
        name, "it is " + std::to_string(bytes.size()) + " bytes long, and its counts make " + std::to_string(expected));
  if (battle) BattleBlock<ByteReader>(r, g);
  // The counts were held in locals while reading; they have to be in g before CheckInvariants
  // looks at it.
  g.armiestotal = static_cast<int16_t>(armies);
  g.fleetstotal = static_cast<int16_t>(fleets);
  g.newslast = static_cast<int16_t>(newslast);
  g.battleon = battle;
  // The first fault names what is wrong; a game that breaks the rules' invariants would only
  // go wrong later, far from its cause.
  std::vector<std::string> faults = CheckInvariants(g, 1);
  // The battle is checked only once the rest is sound. A caller that gives no battlecheck can load
  // games between battles, but a game with a battle in progress is refused.
  if (faults.empty() && battle)
    faults = battlecheck ? battlecheck(g, 1)
                         : std::vector<std::string>{"it holds a battle in progress, which cannot be checked here"};
  if (!faults.empty()) return NotASavedGame(name, faults.front());
  // The selection is not in the file, so g still has the one from the game before, whose numbers
  // mean nothing here.
  g.selarmy = -1;
  g.selfleet = -1;
  s = g;
  return FileResult::Success();
}

FileResult SaveGame(GameContext& ctx, const std::string& path) {
  GameState& s = ctx.state();
  // The window position is part of the file, so it must be stored in the state before encoding.
  ctx.ui().StoreMainWindowPos(s.mainpos);
  std::vector<uint8_t> bytes = EncodeSavedGame(s);
  FileResult written = ReplaceFile(path, bytes);
  if (!written) {
    ctx.ui().ShowMessage(written.message);
    return written;
  }
  // The selection is dropped only after the file is written; a failed save leaves it alone.
  s.selarmy = -1;
  s.selfleet = -1;
  return FileResult::Success();
}

FileResult LoadGame(GameContext& ctx, const std::string& path, BattleCheck battle) {
  GameState& s = ctx.state();
  std::vector<uint8_t> bytes;
  FileResult result = ReadWholeFile(path, LargestSavedGame(), bytes);
  // Decoding runs only if the file was read, so result holds the first failure and one message
  // below serves both steps.
  if (result) result = DecodeSavedGame(bytes, s, path, battle);
  if (!result) {
    ctx.ui().ShowMessage(result.message);
    return result;
  }
  // Reached only with the new game in s: the main window is placed from the mainpos just loaded.
  ForgetSinceLastTurn(ctx);
  ctx.ui().PlaceMainWindow(s.mainpos);
  return result;
}

}  // namespace marevast
