#include "state/ScenarioFile.h"

#include <memory>

#include "state/ByteStream.h"
#include "state/FieldRanges.h"
#include "state/FileIO.h"
#include "state/Invariants.h"
#include "state/RecordCodec.h"

namespace marevast {

namespace {

// The nation block of the scenario: the fields a scenario fixes, in file order. The reader makes
// the first year's figures (startpop, startmoney, startcities) from them (StartFigures).
template <typename S>
void NationBlock(S& io, Ref<S, TNation> n) {
  io.Field(n.name);
  io.Field(n.relations);
  io.Field(n.enemies);
  io.Field(n.citylist);
  Records(io, n.recruits);
  io.Field(n.population);
  io.Field(n.money);
  io.Field(n.unity);
  io.Field(n.mobrate);
  io.Field(n.capital);
  io.Field(n.citytot);
  io.Field(n.taxrate);
  io.Field(n.tribute);
  io.Field(n.conqueror);
}

// The blocks in file order.
template <typename S>
void Blocks(S& io, Ref<S, GameState> s) {
  io.Field(s.mapdata);
  Records(io, s.cities);
  for (int a = 0; a < scenarioArmies; ++a) Record(io, s.armies[a]);
  for (int f = 0; f < scenarioFleets; ++f) Record(io, s.fleets[f]);
  for (auto& n : s.nations) NationBlock<S>(io, n);
  Records(io, s.unittypes);
  io.Field(s.battletypes);
  io.Field(s.battleparams);
  Records(io, s.routepoints);
  io.Field(s.routelinks);
  Records(io, s.terrains);
  io.Field(s.qualitynames);
  io.Field(s.ratingnames);
  io.Field(s.matchups);
  Records(io, s.seasons);
  io.Field(s.relationnames);
  io.Field(s.searegions);
  io.Field(s.sealimits);
  Records(io, s.stormzones);
  io.Field(s.mercnames);
  Records(io, s.mercrecords);
  io.Field(s.leadernames);
  io.Field(s.news);
}

// What a scenario implies beyond its blocks: the first armies and fleets in use, and each
// nation's figures of the first year.
void StartFigures(GameState& s) {
  s.armiestotal = scenarioArmies;
  s.fleetstotal = scenarioFleets;
  for (TNation& n : s.nations) {
    n.startpop = n.population;
    n.startmoney = n.money;
    n.startcities = n.citytot;
  }
}

FileResult NotAScenario(const std::string& name, const std::string& why) {
  return FileResult::Failure("The file " + name + " is not a scenario file of Marevast 2: " + why + ".");
}

}  // namespace

std::vector<uint8_t> EncodeScenario(const GameState& s) {
  ByteWriter w;
  w.Reserve(scenarioFileSize);
  Blocks<ByteWriter>(w, s);
  return w.Take();
}

FileResult DecodeScenario(std::span<const uint8_t> bytes, GameState& s, const std::string& name) {
  // The reader stops one byte past the scenario length, so a longer file is only known to be longer.
  if (bytes.size() > scenarioFileSize)
    return NotAScenario(name, "it is longer than " + std::to_string(scenarioFileSize) + " bytes");
  if (bytes.size() < scenarioFileSize)
    return NotAScenario(
        name, "it is " + std::to_string(bytes.size()) + " bytes long instead of " + std::to_string(scenarioFileSize));
  auto fresh = std::make_unique<GameState>();
  fresh->datapath = s.datapath;
  fresh->savepath = s.savepath;
  fresh->helppath = s.helppath;
  for (int i = 0; i < 4; ++i) fresh->mainpos[i] = s.mainpos[i];
  ByteReader r(bytes);
  Blocks<ByteReader>(r, *fresh);
  StartFigures(*fresh);
  std::vector<std::string> faults = OutOfRangeScenarioValues(*fresh, 1);
  if (faults.empty()) faults = CheckScenarioInvariants(*fresh, 1);
  if (!faults.empty()) return NotAScenario(name, faults.front());
  s = *fresh;
  return FileResult::Success();
}

FileResult ReadScenario(GameState& s, const std::string& path) {
  std::vector<uint8_t> bytes;
  FileResult read = ReadWholeFile(path, scenarioFileSize, bytes);
  return read ? DecodeScenario(bytes, s, path) : read;
}

FileResult ReadScenario(GameContext& ctx) {
  FileResult result = ReadScenario(ctx.state(), ctx.state().datapath);
  if (!result) ctx.ui().ShowMessage(result.message);
  return result;
}

FileResult WriteScenario(const GameState& s, const std::string& path) { return ReplaceFile(path, EncodeScenario(s)); }

}  // namespace marevast
