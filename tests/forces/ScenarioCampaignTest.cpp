// A player's campaign on the shipped scenario, every step through the models as the windows
// call them: recruit at the capital, train eight cycles, mobilise, supply the army from the city,
// hire a mercenary band, walk to the coast, embark, sail, land and assault a foreign city. The
// invariant checker holds after every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>

#include "forces/Recruitment.h"
#include "forces/Supply.h"
#include "state/Geometry.h"
#include "state/HeadlessFrontend.h"
#include "state/Invariants.h"
#include "state/MercenaryMarket.h"
#include "state/NewGame.h"
#include "state/ScenarioFile.h"
#include "state/SharedOps.h"
#include "turns/WeeklyProcessing.h"
#include "views/DialogRunner.h"
#include "views/TAFSupply.h"
#include "views/TArmyRecruits.h"
#include "views/TRecruitMercs.h"
#include "views/TUnitMap.h"

namespace marevast {
namespace {

// Takes the place of the windows: when the map opens a dialog, Run hands its model to the function
// the test has set, which works it as a player would. With no function set, the dialog returns
// with nothing done. The functions capture the test's local variables by reference, so they may
// run only while the test body is active.
struct ScriptedDialogs : DialogRunner {
  std::function<void(TAFSupply&)> supply;
  std::function<void(TRecruitMercs&)> mercs;
  void Run(TAFSupply& d) override {
    if (supply) supply(d);
  }
  void Run(TRecruitMercs& d) override {
    if (mercs) mercs(d);
  }
};

// OnMap comes first because the later checks read the square, and the land check comes before its
// code is used as a terrain index. Terrain with a cost of 10 or more is left out of the walk.
bool FreeLand(const GameState& s, TCoords c) {
  return OnMap(c) && c.xcrd > 0 && c.ycrd > 0 && IsLandCode(s.Square(c)) && s.terrains[s.Square(c)].cost < 10;
}
bool FreeWater(const GameState& s, TCoords c) { return OnMap(c) && IsWaterCode(s.Square(c)); }

// The squares from start to the nearest square meeting goal, one step at a time over squares that
// pass (start excluded); empty when none is reachable.
std::vector<TCoords> Path(TCoords start, const std::function<bool(TCoords)>& passes,
                          const std::function<bool(TCoords)>& goal) {
  // Holds for each square the one it was reached from, and also serves as the list of squares
  // already seen. Squares are taken in the order they were found, so the first goal met is the
  // fewest steps away.
  std::map<std::pair<int, int>, TCoords> from;
  std::deque<TCoords> open{start};
  from[{start.xcrd, start.ycrd}] = start;
  while (!open.empty()) {
    TCoords c = open.front();
    open.pop_front();
    // The start never counts as a goal, so a caller whose unit may already be in the right place
    // has to test that square itself; an empty result alone does not tell the two cases apart.
    if (!(c == start) && goal(c)) {
      std::vector<TCoords> path;
      // The links lead backwards from the goal, so the squares are collected in reverse and turned
      // round afterwards.
      for (TCoords p = c; !(p == start); p = from[{p.xcrd, p.ycrd}]) path.push_back(p);
      std::reverse(path.begin(), path.end());
      return path;
    }
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        TCoords n{static_cast<int16_t>(c.xcrd + dx), static_cast<int16_t>(c.ycrd + dy)};
        // The start is never tested with passes, which matters because the unit itself stands
        // there. Every other square has to pass, the goal included.
        if (!OnMap(n) || from.count({n.xcrd, n.ycrd}) || !passes(n)) continue;
        from[{n.xcrd, n.ycrd}] = c;
        open.push_back(n);
      }
  }
  return {};
}

class Campaign : public ::testing::Test {
 protected:
  // Members are built in the order they are declared: the context needs the frontend, and the map
  // needs the context, the view and the dialogs, so this order has to stay.
  HeadlessFrontend ui;
  GameContext ctx{ui};
  ScriptedDialogs dialogs;
  UnitMapView view;
  TUnitMap map{ctx, view, dialogs};
  int player = -1;

  GameState& s() { return ctx.state(); }

  void SetUp() override {
    // Without the scenario file the test is skipped rather than failed.
    if (!std::filesystem::exists(MAREVAST_SCENARIO_FILE))
      GTEST_SKIP() << "no shipped scenario at " << MAREVAST_SCENARIO_FILE;
    ASSERT_TRUE(ReadScenario(s(), MAREVAST_SCENARIO_FILE).ok);
    // A fixed seed makes the campaign run the same way each time.
    SetUpNewGameWithSeed(ctx, 1);
    // The player leads the nation of the first fleet at sea, which will carry the army.
    for (int f = 0; f < s().fleetstotal && player < 0; ++f)
      if (s().fleets[f].nat >= 0 && s().fleets[f].weekno == -1) player = s().fleets[f].nat;
    ASSERT_GE(player, 0) << "the scenario has no fleet at sea";
    s().nations[player].human = 1;
    s().turn = static_cast<int16_t>(player);
    // playpos is the player's position in the playing order, not the nation number, and has to
    // agree with turn.
    s().playpos =
        static_cast<int16_t>(std::find(s().playorder.begin(), s().playorder.end(), player) - s().playorder.begin());
    map.InitializeForm();
    ExpectSound("set-up");
  }

  // Reports the first broken rule with the name of the step. It is an expectation, not an
  // assertion, so the campaign goes on and later steps still report.
  void ExpectSound(const std::string& step) {
    std::vector<std::string> problems = CheckInvariants(s());
    EXPECT_TRUE(problems.empty()) << step << ": " << (problems.empty() ? "" : problems.front());
  }

  void NextCycle() {
    WeeklyProcessing(ctx);
    // The selection ends with the cycle, which is why every step afterwards clicks the unit again
    // before giving it an order.
    map.EndUMSelection();
  }

  void Click(TCoords c) { map.UnitMapClick(MouseButton::Left, c); }

  // Clicks the army, then each square of the path in turn, waiting for new moves when needed.
  void WalkArmy(int army, const std::vector<TCoords>& path) {
    for (TCoords step : path) {
      for (int tries = 0; !(s().armies[army].crds == step); ++tries) {
        // Three tries for each square. A fatal assertion leaves only this helper, not the test
        // that called it.
        ASSERT_LT(tries, 3) << "the army cannot step to " << step.xcrd << "," << step.ycrd;
        if (s().armies[army].moves <= 0) NextCycle();
        Click(s().armies[army].crds);
        Click(step);
        // A step can fail with moves left, when they do not cover the square's cost; a new cycle
        // brings fresh moves and the step is tried again.
        if (!(s().armies[army].crds == step)) NextCycle();
      }
    }
  }

  // Works as the walk does, but reads the fleet's own square and moves.
  void SailFleet(int fleet, const std::vector<TCoords>& path) {
    for (TCoords step : path) {
      for (int tries = 0; !(s().fleets[fleet].crds == step); ++tries) {
        ASSERT_LT(tries, 3) << "the fleet cannot sail to " << step.xcrd << "," << step.ycrd;
        if (s().fleets[fleet].moves <= 0) NextCycle();
        Click(s().fleets[fleet].crds);
        Click(step);
        if (!(s().fleets[fleet].crds == step)) NextCycle();
      }
    }
  }
};

// One long chain: the recruit slot, army, fleet and target city found at one stage are used by the
// next. Assertions guard what later stages depend on, expectations the rest.
TEST_F(Campaign, RecruitTrainMobiliseSupplyHireEmbarkSailLandAndAssault) {
  const int capital = s().nations[player].capital;
  ASSERT_GE(capital, 0);
  const TCoords home = s().cities[capital].crds;

  // Recruit a unit of heavy infantry at the capital.
  int slot = -1;
  {
    TArmyRecruits recruits(ctx);
    ASSERT_EQ(recruits.cityno, capital);
    recruits.NewUnitType(1);
    for (int i = 0; i < 3; ++i) recruits.ChangeUnitSize(TArmyRecruits::SizeSpinner::ud_1000s, SpinDirection::Up);
    int32_t money = s().nations[player].money;
    recruits.RecruitUnit();
    // Any message here is a refusal. The text is read only when the check fails, so front() is
    // never called on an empty list.
    ASSERT_TRUE(ui.messages.empty()) << ui.messages.front();
    // A recruit takes the first free slot, so counting down from the last finds the new one as
    // long as there is no gap among the slots before it.
    for (int r = recruitslots - 1; r >= 0 && slot < 0; --r)
      if (s().nations[player].recruits[r].troops > 0) slot = r;
    EXPECT_EQ(s().nations[player].recruits[slot].troops, recruits.unitsize);
    EXPECT_EQ(s().nations[player].recruits[slot].city, capital);
    EXPECT_LT(s().nations[player].money, money);
    recruits.OK();
  }
  ExpectSound("recruit");
  // Kept now, because mobilising empties the slot and the unit's size is compared later.
  const int16_t troops = s().nations[player].recruits[slot].troops;

  // Eight cycles of training make it ready.
  for (int cycle = 0; cycle < 8; ++cycle) {
    NextCycle();
    ExpectSound("training cycle " + std::to_string(cycle + 1));
  }
  ASSERT_GE(s().nations[player].recruits[slot].ready, readyToMobilise);

  // Mobilise it: it joins the army beside the capital, or forms one there.
  int army = -1;
  {
    TArmyRecruits recruits(ctx);
    // The dialog expects a position in its own list, not a city number, so the capital is looked
    // up in citynos first. The same goes for the recruit's line in slotnos below.
    recruits.ChangeCity(static_cast<int>(std::find(recruits.citynos.begin(), recruits.citynos.end(), capital) -
                                         recruits.citynos.begin()));
    auto line = std::find(recruits.slotnos.begin(), recruits.slotnos.end(), slot);
    ASSERT_NE(line, recruits.slotnos.end());
    // Asked before mobilising, while the recruit is still in its slot. If no army can take it, the
    // new army gets the next number, which is the count saved below.
    MobiliseTarget target = FindMobiliseArmy(s(), player, slot);
    int16_t armies = s().armiestotal;
    recruits.lbx_units.Select(static_cast<int>(line - recruits.slotnos.begin()));
    recruits.MobilizeUnits();
    ASSERT_TRUE(ui.messages.empty()) << ui.messages.front();
    army = target.army >= 0 ? target.army : armies;
    recruits.OK();
  }
  ASSERT_EQ(s().armies[army].nat, player);
  ASSERT_EQ(SquareDistance(s().armies[army].crds, home), 1);
  // A joining unit is put last, so the recruit is the last unit whether the army is new or old.
  int unit = UnitCount(s(), army) - 1;
  EXPECT_EQ(s().armies[army].units[unit].troops, troops);
  EXPECT_EQ(s().armies[army].units[unit].merc, 0);
  ExpectSound("mobilise");

  // Supply it from the capital, and give it money for mercenaries, through "Supply army".
  if (s().armies[army].moves <= 0) NextCycle();
  Click(s().armies[army].crds);
  ASSERT_EQ(map.selected.armynum, army);
  // Only stored here; it runs when SupplyArmy opens the dialog further down. A failed assertion
  // inside leaves this function before OK, and the checks after the call then fail too.
  dialogs.supply = [&](TAFSupply& d) {
    auto line = std::find(d.lbx_providers.items.begin(), d.lbx_providers.items.end(),
                          std::string(Text(s().cities[capital].name)));
    // If the capital is on the first line, no change is made; the assertion below confirms that it
    // is the provider in either case.
    if (line != d.lbx_providers.items.begin() && line != d.lbx_providers.items.end())
      d.ChangeProvider(static_cast<int>(line - d.lbx_providers.items.begin()));
    ASSERT_EQ(d.citprv, capital);
    ASSERT_TRUE(d.transfergroupvisible);
    // Up to 2,000 tons and 1,000 in money are asked for, and the spinners are relied on to stop at
    // what the army may carry.
    for (int i = 0; i < 20; ++i) d.ChangeSupply(TAFSupply::SupplySpinner::ud_supp100, SpinDirection::Up);
    for (int i = 0; i < 10; ++i) d.ChangeMoney(TAFSupply::MoneySpinner::ud_mon100, SpinDirection::Up);
    d.OK();
  };
  int16_t citysupply = s().cities[capital].supply;
  int16_t armysupply = s().armies[army].supply;
  map.SupplyArmy();
  // The recruit may have joined an army that already held more than its capacity; its supplies
  // then stay as they were, hence the larger of the two.
  EXPECT_EQ(s().armies[army].supply, std::max<int32_t>(armysupply, ArmySupplyCapacity(TotalTroops(s(), army))));
  // Nothing may be lost or made on the way: the city gives up exactly what the army gains.
  EXPECT_EQ(citysupply - s().cities[capital].supply, s().armies[army].supply - armysupply);
  EXPECT_EQ(s().armies[army].money, maxCarriedMoney);
  ExpectSound("supply");

  // Hire a mercenary band: walk next to the nearest city where one waits, if none is beside us.
  if (BandCityNear(s(), army) < 0) {
    auto bandbeside = [&](TCoords c) {
      for (int b = 0; b < mercbandcount; ++b) {
        const TMercBand& band = s().MercBand(b);
        // -1 covers both a band that is not in use and one whose square has no city.
        int city = BandInUse(band) ? CityAt(s(), band.crds) : -1;
        // A city at war with the player would refuse the hire, so a walk to it would be wasted.
        if (city >= 0 && AdjacentSquares(band.crds, c) && s().nations[player].relations[s().cities[city].nat] != relWar)
          return true;
      }
      return false;
    };
    std::vector<TCoords> path = Path(
        s().armies[army].crds, [&](TCoords c) { return FreeLand(s(), c); }, bandbeside);
    ASSERT_FALSE(path.empty()) << "no mercenary band can be reached";
    ASSERT_LE(path.size(), 12u) << "the nearest mercenary band is too far for this campaign";
    WalkArmy(army, path);
  }
  ASSERT_GE(BandCityNear(s(), army), 0);
  if (s().armies[army].moves <= 0) NextCycle();
  Click(s().armies[army].crds);
  // Taken before the hire, so it is also the place where the new unit will stand.
  int units = UnitCount(s(), army);
  dialogs.mercs = [&](TRecruitMercs& d) {
    ASSERT_GT(d.lbx_mercs.Count(), 0);
    d.ChangeUnit(0);
    d.RecruitMercUnit();
    d.OK();
  };
  map.RecruitMercenaries();
  ASSERT_TRUE(ui.messages.empty()) << ui.messages.front();
  ASSERT_EQ(UnitCount(s(), army), units + 1);
  // A hired unit has a non-zero merc, where the recruited one was checked to have 0.
  EXPECT_NE(s().armies[army].units[units].merc, 0);
  ExpectSound("mercenaries");

  // Walk to the coast, to a square beside water the fleet can reach.
  int fleet = -1;
  for (int f = 0; f < s().fleetstotal && fleet < 0; ++f)
    if (s().fleets[f].nat == player && s().fleets[f].weekno == -1 && s().fleets[f].army == -1) fleet = f;
  ASSERT_GE(fleet, 0);
  // A ship carries 500 men, so an army of 10,000 needs 20 ships.
  ASSERT_LE(TotalTroops(s(), army) / 500, s().fleets[fleet].ships);
  // Searches from wherever the fleet is at the time of the call, so the same function serves both
  // the way to the berth and the later voyage.
  auto seareach = [&](TCoords water) {
    return !Path(
                s().fleets[fleet].crds, [&](TCoords c) { return FreeWater(s(), c); },
                [&](TCoords c) { return c == water; })
                .empty();
  };
  TCoords berth{-1, -1};
  // Besides answering, it records the water square it found in berth. The visit cannot be stopped
  // early, so found keeps later squares from replacing the first one.
  auto coastal = [&](TCoords land) {
    bool found = false;
    VisitBlock(land, [&](TCoords c) {
      if (!found && FreeWater(s(), c) && seareach(c)) {
        found = true;
        berth = c;
      }
    });
    return found;
  };
  // Path leaves out the start, so the army's own square is tested first; if it is already coastal
  // there is nothing to walk.
  std::vector<TCoords> toCoast = coastal(s().armies[army].crds)
                                     ? std::vector<TCoords>{}
                                     : Path(
                                           s().armies[army].crds, [&](TCoords c) { return FreeLand(s(), c); }, coastal);
  if (!toCoast.empty()) coastal(toCoast.back());
  ASSERT_GE(berth.xcrd, 0) << "no coast within reach of the army and its fleet";
  WalkArmy(army, toCoast);
  ExpectSound("walk to the coast");

  // The fleet sails to the berth beside the army, and the army embarks.
  SailFleet(fleet, Path(
                       s().fleets[fleet].crds, [&](TCoords c) { return FreeWater(s(), c); },
                       [&](TCoords c) { return c == berth; }));
  ASSERT_TRUE(s().fleets[fleet].crds == berth);
  ExpectSound("sail to the berth");
  if (s().armies[army].moves <= 0) NextCycle();
  Click(s().armies[army].crds);
  // Clicking the fleet's square with the army selected takes it aboard. The fleet then holds the
  // army's number, and the army's under becomes -1.
  Click(berth);
  ASSERT_EQ(s().fleets[fleet].army, army);
  ASSERT_EQ(s().armies[army].under, -1);
  EXPECT_EQ(Text(s().infolines[9]), "Army");
  ExpectSound("embark");

  // Sail to the nearest foreign city with a landing place beside it, and land there.
  int target = -1;
  TCoords landing{-1, -1}, anchorage{-1, -1};
  int best = 1 << 30;
  for (int c = 0; c < citycount; ++c) {
    const TCity& city = s().cities[c];
    if (city.nat < 0 || city.nat == player || !OnMap(city.crds) || SquareDistance(city.crds, home) >= best) continue;
    VisitBlock(city.crds, [&](TCoords land) {
      // As soon as a landing is accepted, best equals this city's distance, so the test turns away
      // the remaining squares and the first pair of landing and anchorage is kept.
      if (!FreeLand(s(), land) || SquareDistance(city.crds, home) >= best) return;
      VisitBlock(land, [&](TCoords water) {
        // The sea search comes last because it is by far the most work.
        if (SquareDistance(city.crds, home) >= best || !FreeWater(s(), water) || !seareach(water)) return;
        best = SquareDistance(city.crds, home);
        target = c;
        landing = land;
        anchorage = water;
      });
    });
  }
  ASSERT_GE(target, 0) << "no foreign city can be reached by sea";
  SailFleet(fleet, Path(
                       s().fleets[fleet].crds, [&](TCoords c) { return FreeWater(s(), c); },
                       [&](TCoords c) { return c == anchorage; }));
  ASSERT_TRUE(s().fleets[fleet].crds == anchorage);
  EXPECT_EQ(s().armies[army].crds, anchorage);  // the army travels aboard
  ExpectSound("voyage");
  Click(anchorage);
  Click(landing);
  ASSERT_EQ(s().armies[army].crds, landing);
  ASSERT_EQ(s().fleets[fleet].army, -1);
  EXPECT_EQ(Text(s().infolines[0]), "Army of " + std::string(Text(s().nations[player].name)));
  ExpectSound("landing");

  // Next cycle the army assaults the city; the player confirms, which declares war.
  NextCycle();
  // Read before the assault, which can change the city's nation; the relation checked afterwards
  // is with this owner.
  int owner = s().cities[target].nat;
  bool atwar = s().nations[player].relations[owner] == relWar;
  // Clears earlier sounds and questions, so those checked below come from the assault.
  ui.ClearRecord();
  ui.answers = {Answer::Yes};
  Click(landing);
  ASSERT_EQ(s().selarmy, army);
  Click(s().cities[target].crds);
  // The question is asked only when the attack would start a war; if the two are already at war,
  // no confirmation is expected.
  if (!atwar) {
    EXPECT_EQ(ui.confirmations, (std::vector<std::string>{"Are you sure you want to attack this city ?"}));
  }
  EXPECT_EQ(s().nations[player].relations[owner], relWar);
  ASSERT_FALSE(ui.sounds.empty());
  // Who wins is left open; either closing sound is accepted, and in both cases the map must drop
  // its selection.
  EXPECT_TRUE(ui.sounds.back() == 6 || ui.sounds.back() == 7) << "an assault ends with sound 6 or 7";
  EXPECT_EQ(map.selected.crds.xcrd, -1);
  ExpectSound("assault");
}

}  // namespace
}  // namespace marevast
