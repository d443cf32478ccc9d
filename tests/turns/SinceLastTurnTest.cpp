// "Since your last turn" on a scripted turn of the others: who came near the player's cities and
// armies, which city changed hands, which battles were fought -- and who is left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "combat/BattleChecks.h"
#include "combat/StrategicCombat.h"
#include "maps/Movement.h"
#include "state/NewGame.h"
#include "state/SavedGame.h"
#include "state/SharedOps.h"
#include "state/SinceLastTurn.h"
#include "support/SmallWorld.h"
#include "turns/TurnSequence.h"

namespace marevast {
namespace {

constexpr int rome = 0, carthage = 1, seleucid = 2, gaul = 6;

}  // namespace

// Failures name the entries by their text and square.
void PrintTo(const SinceEntry& entry, std::ostream* out) {
  *out << int(entry.kind) << " (" << entry.crds.xcrd << ", " << entry.crds.ycrd << ") \"" << entry.text << "\"";
}

namespace {

struct SinceLastTurnTest : ::testing::Test {
  SmallWorld w;
  int roma = -1, alesia = -1;
  int farArmy = -1, nearArmy = -1, besieger = -1, landingFleet = -1, warFleet = -1, prey = -1;

  void SetUp() override {
    GameState& s = w.s();
    s.nations[rome].human = 1;
    roma = w.AddCity(rome, Sq(50, 50), 10, false, "Roma");
    w.AddArmy(rome, Sq(41, 50));
    alesia = w.AddCity(gaul, Sq(65, 60), 1, false, "Alesia");
    farArmy = w.AddArmy(carthage, Sq(70, 50));
    nearArmy = w.AddArmy(carthage, Sq(52, 52), {{0, 2000}});  // beside Roma already when the turn ends
    besieger = w.AddArmy(carthage, Sq(64, 60), {{0, 4000}, {0, 4000}, {0, 4000}, {0, 4000}});
    landingFleet = w.AddFleet(seleucid, Sq(20, 50), 10);
    warFleet = w.AddFleet(carthage, Sq(20, 60), 50);
    prey = w.AddFleet(seleucid, Sq(21, 60), 5);
    w.SetRelation(carthage, seleucid, relWar);
    w.SetRelation(carthage, gaul, relWar);
  }

  // The others' turn: Carthage marches on Roma, takes Alesia and sinks a fleet; a Seleucid fleet
  // sails up to the Roman army on the coast. Gaul, whose only city is Alesia, falls with it.
  void OthersPlay() {
    GameState& s = w.s();
    s.turn = carthage;
    MoveArmy(w.ctx, farArmy, Sq(55, 50));
    MoveArmy(w.ctx, nearArmy, Sq(53, 53));  // moving about near Roma is not coming near
    ArmyAttacksCity(w.ctx, besieger, alesia);
    FleetAttacksFleet(w.ctx, warFleet, prey);
    s.turn = seleucid;
    MoveFleet(w.ctx, landingFleet, Sq(36, 50));
    s.turn = rome;
  }
};

TEST_F(SinceLastTurnTest, TheRecordNamesWhoCameNearWhatFellAndWhereTheyFought) {
  BeginSinceLastTurn(w.ctx, rome);
  OthersPlay();
  StartTurn(w.ctx);  // the player's turn begins and completes the record

  const std::vector<SinceEntry> expected = {
      {SinceKind::ArmyNear, Sq(55, 50), "Army of Carthage, 1,000 men, near Roma."},
      {SinceKind::FleetNear, Sq(36, 50), "Fleet of Seleucid, 10 ships, near one of your armies."},
      {SinceKind::CityChanged, Sq(65, 60), "Alesia (Gaul) falls to Carthage."},
      {SinceKind::Battle, Sq(20, 60), "Carthage sinks fleet of Seleucid."},
  };
  const std::vector<SinceEntry>& entries = w.ctx.since[rome].entries;
  EXPECT_EQ(entries, expected);
  EXPECT_EQ(SinceLastTurnLines(w.ctx.since[rome]).front(), expected.front().text);
  EXPECT_FALSE(w.ctx.since[rome].recording);
  EXPECT_TRUE(w.Sound());
}

TEST_F(SinceLastTurnTest, ARecordIsKeptOnlyForHumanOrWatchedNationsAndOnlyOnce) {
  // A computer nation nobody watches keeps none; one the simulator watches does.
  BeginSinceLastTurn(w.ctx, carthage);
  BeginSinceLastTurn(w.ctx, rome);
  w.ctx.since[seleucid].watched = true;
  BeginSinceLastTurn(w.ctx, seleucid);
  OthersPlay();
  EXPECT_FALSE(w.ctx.since[carthage].recording);
  EndSinceLastTurn(w.ctx, carthage);
  EXPECT_TRUE(w.ctx.since[carthage].entries.empty());
  EndSinceLastTurn(w.ctx, seleucid);
  EXPECT_FALSE(w.ctx.since[seleucid].entries.empty());

  // A turn that begins without a turn ended before it (a game just opened) has nothing to say.
  EndSinceLastTurn(w.ctx, rome);
  EXPECT_FALSE(w.ctx.since[rome].entries.empty());
  EndSinceLastTurn(w.ctx, rome);
  EXPECT_TRUE(w.ctx.since[rome].entries.empty());
}

TEST_F(SinceLastTurnTest, NewsOfPeaceAndWarIsNotInTheRecord) {
  BeginSinceLastTurn(w.ctx, rome);
  AddNews(w.ctx, {NewsKind::WarDeclared, carthage, seleucid}, "Carthage declares war on Seleucid.");
  AddNews(w.ctx, {NewsKind::AssaultFailed, carthage, gaul, static_cast<int16_t>(alesia)},
          "Carthage fails to capture Alesia.");
  EndSinceLastTurn(w.ctx, rome);
  const std::vector<SinceEntry> expected = {{SinceKind::Battle, Sq(65, 60), "Carthage fails to capture Alesia."}};
  EXPECT_EQ(w.ctx.since[rome].entries, expected);
}

TEST_F(SinceLastTurnTest, AnotherGameBeginsWithNoRecordOfTheOneBefore) {
  const std::string path = (std::filesystem::temp_directory_path() / "since_last_turn.sav").string();
  ASSERT_TRUE(SaveGame(w.ctx, path));
  using Begin = std::function<void()>;
  const std::pair<const char*, Begin> games[] = {
      {"a new game", [&] { SetUpNewGameWithSeed(w.ctx, 7); }},
      {"a game opened", [&] { ASSERT_TRUE(LoadGame(w.ctx, path, CheckBattleInProgress)); }},
  };
  for (const auto& [name, begin] : games) {
    SCOPED_TRACE(name);
    w.ctx.since[seleucid].watched = true;
    BeginSinceLastTurn(w.ctx, rome);
    OthersPlay();
    w.ctx.since[carthage].entries = {{SinceKind::Battle, Sq(1, 1), "old news"}};
    begin();
    for (const SinceLastTurn& record : w.ctx.since) {
      EXPECT_FALSE(record.recording);
      EXPECT_TRUE(record.entries.empty());
      EXPECT_TRUE(record.news.empty());
    }
    EXPECT_TRUE(w.ctx.since[seleucid].watched);
    // The turn that comes first in the other game has nothing to tell.
    EndSinceLastTurn(w.ctx, rome);
    EXPECT_TRUE(w.ctx.since[rome].entries.empty());
  }
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace marevast
