#include "state/ScenarioFile.h"

#include <memory>

#include "state/ByteStream.h"
#include "state/FileIO.h"
#include "state/GameFileChecks.h"
#include "state/RecordCodec.h"

namespace marevast {

namespace {

// The nation block of the scenario: the fields a scenario fixes, in file order.
void EncodeNationBlock(ByteWriter& w, const TNation& n) {
  w.Chars(n.name);
  w.I16s(n.relations);
  w.U16(n.enemies);
  w.I16s(n.citylist);
  for (const TRecruit& r : n.recruits) EncodeRecord(w, r);
  w.I32(n.population);
  w.I32(n.money);
  w.I16(n.unity);
  w.I16(n.mobrate);
  w.I16(n.capital);
  w.I16(n.citytot);
  w.I16(n.taxrate);
  w.I16(n.tribute);
  w.I16(n.conqueror);
}

void DecodeNationBlock(ByteReader& r, TNation& n) {
  r.Chars(n.name);
  r.I16s(n.relations);
  n.enemies = r.U16();
  r.I16s(n.citylist);
  for (TRecruit& rec : n.recruits) DecodeRecord(r, rec);
  n.population = n.startpop = r.I32();
  n.money = n.startmoney = r.I32();
  n.unity = r.I16();
  n.mobrate = r.I16();
  n.capital = r.I16();
  n.citytot = n.startcities = r.I16();
  n.taxrate = r.I16();
  n.tribute = r.I16();
  n.conqueror = r.I16();
}

template <typename Table>
void EncodeAll(ByteWriter& w, const Table& table) {
  for (const auto& record : table) EncodeRecord(w, record);
}
template <typename Table>
void DecodeAll(ByteReader& r, Table& table) {
  for (auto& record : table) DecodeRecord(r, record);
}
template <std::size_t Rows, std::size_t Cols>
void EncodeGrid(ByteWriter& w, const int16_t (&grid)[Rows][Cols]) {
  for (const auto& row : grid) w.I16s(row);
}
template <std::size_t Rows, std::size_t Cols>
void DecodeGrid(ByteReader& r, int16_t (&grid)[Rows][Cols]) {
  for (auto& row : grid) r.I16s(row);
}
template <std::size_t Rows, std::size_t Cols>
void EncodeTexts(ByteWriter& w, const char (&texts)[Rows][Cols]) {
  for (const auto& text : texts) w.Chars(text);
}
template <std::size_t Rows, std::size_t Cols>
void DecodeTexts(ByteReader& r, char (&texts)[Rows][Cols]) {
  for (auto& text : texts) r.Chars(text);
}

// The blocks in file order.
void EncodeBlocks(ByteWriter& w, const GameState& s) {
  EncodeMap(w, s);
  EncodeAll(w, s.cities);
  for (int a = 0; a < scenarioArmies; ++a) EncodeRecord(w, s.armies[a]);
  for (int f = 0; f < scenarioFleets; ++f) EncodeRecord(w, s.fleets[f]);
  for (const TNation& n : s.nations) EncodeNationBlock(w, n);
  EncodeAll(w, s.unittypes);
  EncodeGrid(w, s.battletypes);
  w.I16s(s.battleparams);
  EncodeAll(w, s.routepoints);
  for (const auto& kind : s.routelinks) EncodeGrid(w, kind);
  EncodeAll(w, s.terrains);
  EncodeTexts(w, s.qualitynames);
  EncodeTexts(w, s.ratingnames);
  EncodeGrid(w, s.matchups);
  EncodeAll(w, s.seasons);
  EncodeTexts(w, s.relationnames);
  EncodeGrid(w, s.searegions);
  EncodeGrid(w, s.sealimits);
  EncodeAll(w, s.stormzones);
  EncodeTexts(w, s.mercnames);
  EncodeAll(w, s.mercrecords);
  for (const auto& nation : s.leadernames) EncodeTexts(w, nation);
  EncodeTexts(w, s.news);
}

void DecodeBlocks(ByteReader& r, GameState& s) {
  DecodeMap(r, s);
  DecodeAll(r, s.cities);
  for (int a = 0; a < scenarioArmies; ++a) DecodeRecord(r, s.armies[a]);
  s.armiestotal = scenarioArmies;
  for (int f = 0; f < scenarioFleets; ++f) DecodeRecord(r, s.fleets[f]);
  s.fleetstotal = scenarioFleets;
  for (TNation& n : s.nations) DecodeNationBlock(r, n);
  DecodeAll(r, s.unittypes);
  DecodeGrid(r, s.battletypes);
  r.I16s(s.battleparams);
  DecodeAll(r, s.routepoints);
  for (auto& kind : s.routelinks) DecodeGrid(r, kind);
  DecodeAll(r, s.terrains);
  DecodeTexts(r, s.qualitynames);
  DecodeTexts(r, s.ratingnames);
  DecodeGrid(r, s.matchups);
  DecodeAll(r, s.seasons);
  DecodeTexts(r, s.relationnames);
  DecodeGrid(r, s.searegions);
  DecodeGrid(r, s.sealimits);
  DecodeAll(r, s.stormzones);
  DecodeTexts(r, s.mercnames);
  DecodeAll(r, s.mercrecords);
  for (auto& nation : s.leadernames) DecodeTexts(r, nation);
  DecodeTexts(r, s.news);
}

FileResult NotAScenario(const std::string& name, const std::string& why) {
  return FileResult::Failure("The file " + name + " is not a scenario file of Marevast 2: " + why + ".");
}

}  // namespace

std::vector<uint8_t> EncodeScenario(const GameState& s) {
  ByteWriter w;
  w.Reserve(scenarioFileSize);
  EncodeBlocks(w, s);
  return w.Take();
}

FileResult DecodeScenario(std::span<const uint8_t> bytes, GameState& s, const std::string& name) {
  // The reader stops one byte past the scenario length, so a longer file is only known to be longer.
  if (bytes.size() > scenarioFileSize)
    return NotAScenario(name, "it is longer than " + std::to_string(scenarioFileSize) + " bytes");
  if (bytes.size() < scenarioFileSize)
    return NotAScenario(name, "it is " + std::to_string(bytes.size()) + " bytes long instead of " +
                                  std::to_string(scenarioFileSize));
  auto fresh = std::make_unique<GameState>();
  fresh->datapath = s.datapath;
  fresh->savepath = s.savepath;
  fresh->helppath = s.helppath;
  for (int i = 0; i < 4; ++i) fresh->mainpos[i] = s.mainpos[i];
  ByteReader r(bytes);
  DecodeBlocks(r, *fresh);
  std::string problem = ImpossibleGameValue(*fresh, scenarioArmies, scenarioFleets, false);
  if (problem.empty()) {
    for (const TMercBand& t : fresh->mercrecords)
      if (t.troops >= 0 && (t.utype < 0 || t.utype >= unittypecount || t.mname < 0 || t.mname >= mercnamecount)) {
        problem = "a mercenary template has name " + std::to_string(t.mname) + " and type " + std::to_string(t.utype);
        break;
      }
  }
  if (!problem.empty()) return NotAScenario(name, problem);
  s = *fresh;
  return FileResult::Success();
}

FileResult ReadScenario(GameState& s, const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, scenarioFileSize, bytes)) return FileResult::Failure(CannotOpenMessage(path));
  return DecodeScenario(bytes, s, path);
}

FileResult ReadScenario(GameContext& ctx) {
  FileResult result = ReadScenario(ctx.state(), ctx.state().datapath);
  if (!result) ctx.ui().ShowMessage(result.message);
  return result;
}

FileResult WriteScenario(const GameState& s, const std::string& path) {
  std::vector<uint8_t> bytes = EncodeScenario(s);
  if (!ReplaceFile(path, bytes)) return FileResult::Failure(CannotCreateMessage(path));
  return FileResult::Success();
}

}  // namespace marevast
