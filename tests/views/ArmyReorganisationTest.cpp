/*
 * Checks the dialogs that move, split, join, rename and disband army units. A test selects list
 * lines, gives an order, then compares the dialog's own copy of the army with the record in the
 * game state. Orders change the copies; OK writes them back and settles what an emptied army
 * carried, while Cancel leaves the units in the record as they were and removes an army created
 * for a split. Scripted answers stand in for the player, and refusals are read from the recorded
 * messages.
 */
#include <gtest/gtest.h>

#include "forces/ArmyReorganisation.h"
#include "forces/Recruitment.h"
#include "state/SharedOps.h"
#include "support/SmallWorld.h"
#include "views/DialogRunner.h"
#include "views/TArmyToArmy.h"
#include "views/TChangeArmyUnits.h"
#include "views/TRenameArmyUnit.h"
#include "views/TSplitArmyUnit.h"
#include "views/TUnitMap.h"

namespace marevast {
namespace {

// A UnitSpec lists type and troops, then optionally quality and merc; with the last two left out,
// the unit is a regular one of Average quality.
std::vector<UnitSpec> Units(int count, int16_t troops, int16_t type = 0) {
  return std::vector<UnitSpec>(count, UnitSpec{type, troops});
}

// Sub-dialogs of "Change units" scripted by the test.
struct ScriptedDialogs : DialogRunner {
  // An empty function makes Run return at once, as if the player had closed the sub-dialog without
  // OK. Scripts may be set after TChangeArmyUnits is built, because it works with this same object
  // and not a copy.
  std::function<void(TRenameArmyUnit&)> rename;
  std::function<void(TSplitArmyUnit&)> split;
  void Run(TRenameArmyUnit& d) override {
    if (rename) rename(d);
  }
  void Run(TSplitArmyUnit& d) override {
    if (split) split(d);
  }
};

// Army 2 has room for two of the three selected units: slots 3 and 2 move to its slots 18 and 19,
// then the limit of 20 stops slot 1 with a message.
TEST(ArmyToArmy, TransferIntoAnArmyWithEighteenUnits) {
  SmallWorld w;
  int a1 = w.AddArmy(0, {50, 50}, {{0, 100}, {1, 200}, {2, 300}, {3, 400}});
  int a2 = w.AddArmy(0, {51, 50}, Units(18, 100));
  w.AddArmy(1, {49, 50});  // another nation's army is never army 2
  TArmyToArmy d(w.ctx, a1);
  EXPECT_EQ(d.caption, "Army to army transfer");
  EXPECT_EQ(d.helpcontext, 13);
  EXPECT_EQ(d.army2no, a2);
  EXPECT_FALSE(d.split);
  EXPECT_EQ(d.lbl_army1, "4 units       1,000 troops");
  EXPECT_EQ(d.lbx_units1.items[1], "heavy infantry  H.Inf   200  Average");
  for (int i = 1; i < 4; ++i) d.lbx_units1.Select(i);
  d.Army1Transfer();
  EXPECT_EQ(w.ui.messages, (std::vector<std::string>{"This army already has 20 units."}));
  EXPECT_EQ(ArmyUnitsUsed(d.army2), 20);
  EXPECT_EQ(d.army2.units[18].troops, 400);  // the highest slots go first
  EXPECT_EQ(d.army2.units[19].troops, 300);
  EXPECT_EQ(d.army1.units[1].troops, 200);
  EXPECT_EQ(d.lbx_units1.Count(), 2);
  EXPECT_EQ(d.lbx_units2.Count(), 20);
  EXPECT_EQ(d.army2.moves, 0);
  EXPECT_EQ(w.s().armies[a2].moves, 20);  // only the copy until OK
  EXPECT_EQ(w.s().armies[a1].units[3].troops, 400);
  d.OK();
  EXPECT_EQ(w.s().armies[a2].moves, 0);
  EXPECT_EQ(UnitCount(w.s(), a1), 2);
  EXPECT_TRUE(w.Sound());
}

TEST(ArmyToArmy, SizeAndFleetLimitsOfTheReceiver) {
  SmallWorld w;
  int fleet = w.AddFleet(0, {39, 50}, 10);
  int aboard = w.AddArmyAboard(0, fleet, {{0, 5000}});
  int land = w.AddArmy(0, {40, 50}, {{0, 499}, {0, 500}});
  // With -1 for the army, army 1 is found as the one aboard the given fleet, and army 2 is the
  // land army beside it.
  TArmyToArmy d(w.ctx, -1, fleet);
  EXPECT_EQ(d.armyno, aboard);
  EXPECT_EQ(d.fleet1no, fleet);
  EXPECT_EQ(d.army2no, land);
  d.lbx_units2.Select(0);
  d.lbx_units2.Select(1);
  d.Army2Transfer();  // 5,499 fits on 10 ships, 5,999 does not
  EXPECT_EQ(w.ui.messages, (std::vector<std::string>{"This fleet can not carry any more troops."}));
  EXPECT_EQ(ArmyMen(d.army1), 5499);
  // Taking units out of an army aboard is always allowed; the land army has no fleet limit.
  d.lbx_units1.Select(0);
  d.Army1Transfer();
  EXPECT_EQ(ArmyMen(d.army2), 5500);

  // A separate world with both armies on land, so the fleet limit plays no part: 96,000 + 6,000 =
  // 102,000 is refused for the army limit alone.
  SmallWorld big;
  int x = big.AddArmy(0, {50, 50}, Units(10, 9000));
  big.AddArmy(0, {51, 50}, Units(2, 6000));
  TArmyToArmy t(big.ctx, x);
  t.lbx_units2.Select(0);
  t.lbx_units2.Select(1);
  t.Army2Transfer();  // 90,000 + 6,000 fits, a second 6,000 does not
  EXPECT_EQ(big.ui.messages, (std::vector<std::string>{"An army can not hold more than 100,000 troops."}));
  EXPECT_EQ(ArmyMen(t.army1), 96000);
}

// Regulars need an own city nearby and lower the mobilisation rate when they go; the mercenary
// unit can be dismissed far from any city and leaves the rate at 20.
TEST(ArmyToArmy, DisbandNeedsAnOwnCityForRegulars) {
  SmallWorld w;
  w.s().nations[0].population = 600000;
  w.s().nations[0].mobrate = 20;
  int a1 = w.AddArmy(0, {50, 50}, {{0, 3000}, {1, 1000, 5, 9}});
  w.AddArmy(0, {51, 50}, {{0, 1000}});
  {
    TArmyToArmy d(w.ctx, a1);
    d.lbx_units1.Select(0);
    d.lbx_units1.Select(1);
    w.ui.answers = {Answer::Cancel, Answer::Yes};
    d.Army1Disband();
    EXPECT_EQ(ArmyUnitsUsed(d.army1), 2);
    d.Army1Disband();  // far from any own city: only the mercenary goes
    EXPECT_EQ(w.ui.confirmations, (std::vector<std::string>(2, "Are you sure you want to disband 2 units.")));
    EXPECT_EQ(w.ui.messages,
              (std::vector<std::string>{"An army must be near its own city to disband a regular unit."}));
    EXPECT_EQ(ArmyUnitsUsed(d.army1), 1);
    EXPECT_EQ(d.army1.units[0].troops, 3000);
    EXPECT_EQ(d.mobrate, 20);
    // Dropping the copy brings the mercenary back, so a1 has its two units again for the next
    // part.
    d.Cancel();
  }
  w.AddCity(0, {49, 49}, 10);
  // Set again after AddCity because the expected fall rests on 600,000 people: 3,000 * 1200 /
  // 600,000 = 6.
  w.s().nations[0].population = 600000;
  w.ui.ClearRecord();
  {
    TArmyToArmy d(w.ctx, a1);
    d.lbx_units1.Select(0);
    d.Army1Disband();  // 3,000 men of 600,000: the rate falls by 6, on OK only
    EXPECT_EQ(d.mobrate, 14);
    EXPECT_EQ(w.s().nations[0].mobrate, 20);
    d.Cancel();
    EXPECT_EQ(w.s().nations[0].mobrate, 20);
    EXPECT_EQ(UnitCount(w.s(), a1), 2);
  }
  TArmyToArmy d(w.ctx, a1);
  d.lbx_units1.Select(0);
  d.Army1Disband();
  d.OK();
  EXPECT_EQ(w.s().nations[0].mobrate, 14);
  EXPECT_EQ(UnitCount(w.s(), a1), 1);
  EXPECT_TRUE(w.Sound());
}

// With 50 supplies for 2,000 men, army 1 starts over its limit. The spinner merely refuses to add
// more; the surplus is settled on OK, where army 2's 6,000 men can take it.
TEST(ArmyToArmy, SuppliesMoneyAndTheExcessOnOK) {
  SmallWorld w;
  int a1 = w.AddArmy(0, {50, 50}, {{0, 2000}});
  int a2 = w.AddArmy(0, {51, 50}, {{0, 6000}});
  w.s().armies[a1].supply = 50;
  w.s().armies[a2].supply = 0;
  w.s().armies[a1].money = 950;
  w.s().armies[a2].money = 30;
  TArmyToArmy d(w.ctx, a1);
  d.ChangeSupply(TArmyToArmy::SupplySpinner::ud_supp10,
                 SpinDirection::Up);  // army 1 has no room: 2,000 div 100 + 1 = 21
  EXPECT_EQ(d.army1.supply, 50);
  // Army 2 holds only 30, so a step of 100 moves 30 rather than driving its money below zero.
  d.ChangeMoney(TArmyToArmy::MoneySpinner::ud_mon100, SpinDirection::Up);  // up to 1000 only
  EXPECT_EQ(d.army1.money, 980);
  EXPECT_EQ(d.army2.money, 0);
  d.ChangeMoney(TArmyToArmy::MoneySpinner::ud_mon10, SpinDirection::Down);
  EXPECT_EQ(d.lbl_army1mon, "970");
  EXPECT_EQ(d.lbl_army2mon, "10");
  d.OK();  // army 1 keeps 2,000 div 100 = 20 and hands 30 on
  EXPECT_EQ(w.s().armies[a1].supply, 20);
  EXPECT_EQ(w.s().armies[a2].supply, 30);
  EXPECT_EQ(w.s().armies[a1].moves, 20);  // nothing moved into it
}

// Army 1 gives away its last unit, so OK hands its money to army 2 (100 + 40 = 140), marks its
// record free with nat -1 and puts the ground value 2 back on its square. selectafter names the
// surviving army, since the former selection no longer exists.
TEST(ArmyToArmy, EmptiedArmyIsRemovedAndTheSelectionFollows) {
  SmallWorld w;
  int a1 = w.AddArmy(0, {50, 50}, {{0, 2000}});
  int a2 = w.AddArmy(0, {51, 50}, {{0, 6000}});
  w.s().armies[a1].supply = 10;
  w.s().armies[a1].money = 40;
  w.s().armies[a2].money = 100;
  TArmyToArmy d(w.ctx, a1);
  d.lbx_units1.Select(0);
  d.Army1Transfer();
  EXPECT_EQ(d.lbl_army1, " ");
  d.OK();
  EXPECT_EQ(w.s().armies[a1].nat, -1);
  EXPECT_EQ(d.selectafter, a2);
  EXPECT_EQ(w.s().armies[a2].money, 140);
  EXPECT_EQ(w.s().Square(50, 50), 2);
  EXPECT_TRUE(w.Sound());
}

// Both armies disbanded to the last unit: what they carried goes where "Change units" sends the
// money and supplies of an emptied army, the treasury and the own city beside army 1.
TEST(ArmyToArmy, DisbandingEveryUnitOfBothArmiesKeepsTheirMoneyAndSupplies) {
  SmallWorld w;
  // The city touches army 1 but lies two squares from army 2, whose regulars can still be
  // disbanded here.
  int city = w.AddCity(0, {49, 50}, 10);
  int a1 = w.AddArmy(0, {50, 50}, {{0, 2000}});
  int a2 = w.AddArmy(0, {51, 50}, {{0, 1000}});
  w.s().armies[a1].supply = 15;
  w.s().armies[a1].money = 40;
  w.s().armies[a2].supply = 8;
  w.s().armies[a2].money = 100;
  const int32_t treasury = w.s().nations[0].money;
  const int16_t citysupply = w.s().cities[city].supply;
  TArmyToArmy d(w.ctx, a1);
  w.ui.answers = {Answer::Yes, Answer::Yes};
  d.lbx_units1.Select(0);
  d.Army1Disband();
  d.lbx_units2.Select(0);
  d.Army2Disband();
  d.OK();
  EXPECT_EQ(w.s().armies[a1].nat, -1);
  EXPECT_EQ(w.s().armies[a2].nat, -1);
  EXPECT_EQ(w.s().nations[0].money, treasury + 140);
  EXPECT_EQ(w.s().cities[city].supply, citysupply + 23);
  EXPECT_TRUE(w.Sound());
}

// An army without units next to army 1 puts the dialog into split mode and is preferred to a
// neighbour that has units. Cancel must then also remove that empty army; OK keeps it once a unit
// has moved in.
TEST(ArmyToArmy, SplitModeAndItsCancel) {
  SmallWorld w;
  int a1 = w.AddArmy(0, {50, 50}, {{0, 2000}, {1, 1000}});
  w.AddArmy(0, {49, 50}, {{0, 1000}});  // an adjacent army, but the empty one is chosen
  int16_t fresh = NewArmyNear(w.ctx, 0, w.s().armies[a1].crds);
  ASSERT_GE(fresh, 0);
  // The copy is taken with the new army already on the map, so its square is set back to the value
  // saved in under. The copied map then equals what Cancel has to leave.
  GameState before = w.s();
  before.Square(before.armies[fresh].crds) = before.armies[fresh].under;
  {
    TArmyToArmy d(w.ctx, a1);
    EXPECT_TRUE(d.split);
    EXPECT_EQ(d.army2no, fresh);
    EXPECT_EQ(d.caption, "Split army");
    EXPECT_EQ(d.helpcontext, 14);
    EXPECT_EQ(d.lbl_army2, " ");
    d.lbx_units1.Select(1);
    d.Army1Transfer();
    d.Cancel();
  }
  EXPECT_EQ(w.s().armies[fresh].nat, -1);
  EXPECT_EQ(w.s().mapdata, before.mapdata);
  EXPECT_EQ(w.s().Square(w.s().armies[fresh].crds), 2);  // no trace on the map
  EXPECT_EQ(UnitCount(w.s(), a1), 2);
  EXPECT_TRUE(w.Sound());

  int16_t again = NewArmyNear(w.ctx, 0, w.s().armies[a1].crds);
  TArmyToArmy d(w.ctx, a1);
  EXPECT_EQ(d.army2no, again);
  d.lbx_units1.Select(1);
  d.Army1Transfer();
  d.OK();
  EXPECT_EQ(UnitCount(w.s(), again), 1);
  EXPECT_EQ(w.s().armies[again].units[0].troops, 1000);
  EXPECT_EQ(w.s().Square(w.s().armies[again].crds), 200);
  EXPECT_TRUE(w.Sound());
}

// The combined men may not pass the type's maxsize: 1500 + 2000 = 3500 is refused at 3000 and
// accepted at 4000. The joined unit takes the average quality rounded down, so 9, 6 and 2 at equal
// strength give 17 / 3 = 5.67, stored as 5.
TEST(ChangeUnits, JoinRules) {
  struct Case {
    std::vector<UnitSpec> units;
    int16_t maxsize;
    // nullptr means that the join has to succeed; troops and quality are compared only then.
    const char* message;
    int16_t troops, quality;
  } cases[] = {
      {{{0, 1500, 4}, {0, 2000, 5}}, 3000, "These units are too large to be combined.", 0, 0},
      {{{0, 1500, 4}, {0, 2000, 5}}, 4000, nullptr, 3500, 4},
      {{{0, 1500, 4}, {1, 2000, 5}}, 4000, "You can only combine units of the same type.", 0, 0},
      {{{0, 1500, 4}, {0, 2000, 5, 3}}, 4000, "You can only join regular units together.", 0, 0},
      {{{0, 1000, 9}, {0, 1000, 6}, {0, 1000, 2}}, 4000, nullptr, 3000, 5},
  };
  for (const Case& c : cases) {
    SmallWorld w;
    w.s().unittypes[0].maxsize = c.maxsize;
    int a = w.AddArmy(0, {50, 50}, c.units);
    w.s().armies[a].units[0].troops = c.units[0].troops;
    DialogRunner none;
    TChangeArmyUnits d(w.ctx, a, none);
    for (int i = 0; i < static_cast<int>(c.units.size()); ++i) d.lbx_units.Select(i);
    d.JoinUnits();
    if (c.message) {
      EXPECT_EQ(w.ui.messages, (std::vector<std::string>{c.message}));
      EXPECT_EQ(ArmyUnitsUsed(d.army), static_cast<int>(c.units.size()));
    } else {
      EXPECT_TRUE(w.ui.messages.empty());
      EXPECT_EQ(ArmyUnitsUsed(d.army), 1);
      EXPECT_EQ(d.army.units[0].troops, c.troops);
      EXPECT_EQ(d.army.units[0].quality, c.quality);
      EXPECT_EQ(d.lbx_units.Count(), 1);
      d.Cancel();  // nothing written
      EXPECT_EQ(UnitCount(w.s(), a), static_cast<int>(c.units.size()));
    }
  }
}

// The smallest part is maxsize div 5, here 400, so a split needs 800 men: 799 is refused, and 800
// gives 400 and 400 with nothing left to shift. Units with a non-zero merc can be neither renamed
// nor split.
TEST(ChangeUnits, RenameAndSplitChecksAndResults) {
  SmallWorld w;
  w.s().unittypes[0].maxsize = 2000;
  int a = w.AddArmy(0, {50, 50}, {{0, 799}, {0, 800, 6}, {1, 3000, 5, 4}});
  ScriptedDialogs dialogs;
  TChangeArmyUnits d(w.ctx, a, dialogs);
  d.lbx_units.Select(0);
  d.lbx_units.Select(1);
  d.RenameUnit();
  d.SplitUnit();
  d.lbx_units.SelectOnly(2);
  d.RenameUnit();
  d.SplitUnit();
  d.lbx_units.SelectOnly(0);
  d.SplitUnit();
  EXPECT_EQ(w.ui.messages,
            (std::vector<std::string>{"You can only rename 1 unit at a time.", "You can only split 1 unit at a time.",
                                      "You can only rename regular units.", "You can only split regular units.",
                                      "This unit is too small to split."}));
  dialogs.rename = [](TRenameArmyUnit& r) {
    EXPECT_EQ(r.lbl_oldname, "light infantry");
    // The name is cut to 23 characters, which drops everything after "Legio".
    r.ed_newname = "The Emperor's Own Legion of Rome";
    r.OK();
  };
  d.RenameUnit();
  EXPECT_EQ(Text(d.army.units[0].name), "The Emperor's Own Legio");
  EXPECT_EQ(d.lbx_units.items[0], "The Emperor's Own Legio  L.Inf   799  Average");

  // The only light infantry of 800 men splits into parts of at least 400.
  dialogs.split = [](TSplitArmyUnit& sp) {
    EXPECT_EQ(sp.part1, 400);
    EXPECT_EQ(sp.part2, 400);
    sp.ChangeSizes(TSplitArmyUnit::Spinner::ud_100s, SpinDirection::Down);
    sp.ChangeSizes(TSplitArmyUnit::Spinner::ud_1000s, SpinDirection::Up);
    EXPECT_EQ(sp.part1, 400);
    sp.OK();
  };
  // Counting in the record would now find one light infantry unit and name the new one 2nd;
  // counting in the copy finds two and gives 3rd.
  w.s().armies[a].units[0].utype = 2;  // the record's unit is another type; the copy counts
  d.lbx_units.SelectOnly(1);
  d.SplitUnit();
  EXPECT_EQ(ArmyUnitsUsed(d.army), 4);
  EXPECT_EQ(d.army.units[3].troops, 400);
  EXPECT_EQ(d.army.units[3].quality, 6);
  EXPECT_EQ(d.army.units[3].merc, 0);
  // Two light infantry units with men in the copy (the renamed one and the split one): number 3.
  EXPECT_EQ(Text(d.army.units[3].name), "3rd Foot  Battalion");
  EXPECT_EQ(UnitCount(w.s(), a), 3);
  d.OK();
  EXPECT_EQ(UnitCount(w.s(), a), 4);
  EXPECT_TRUE(w.Sound());
}

// The new number is the count of units of that type plus one, so a lone Lancers unit yields a 2nd.
// The sizes start as equal halves, and a step moves men between the parts: 1,000 and 1,000 become
// 1,100 and 900.
TEST(ChangeUnits, SplittingTheOnlyUnitOfItsTypeNamesItSecond) {
  SmallWorld w;
  int a = w.AddArmy(0, {50, 50}, {{3, 2000}});
  ScriptedDialogs dialogs;
  dialogs.split = [](TSplitArmyUnit& sp) {
    EXPECT_EQ(sp.lbl_unit1, "1,000");
    sp.ChangeSizes(TSplitArmyUnit::Spinner::ud_100s, SpinDirection::Up);
    EXPECT_EQ(sp.lbl_unit1, "1,100");
    EXPECT_EQ(sp.lbl_unit2, "900");
    sp.OK();
  };
  TChangeArmyUnits d(w.ctx, a, dialogs);
  d.lbx_units.Select(0);
  d.SplitUnit();
  EXPECT_EQ(Text(d.army.units[1].name), "2nd Lancers  Battalion");
  EXPECT_EQ(d.army.units[0].troops, 1100);

  // The first dialog was never confirmed, so this one starts from the one-unit record. Filling its
  // copy to 20 slots leaves no place for a split-off part.
  TChangeArmyUnits full(w.ctx, a, dialogs);
  for (int k = 1; k < 20; ++k) full.army.units[k] = full.army.units[0];
  full.lbx_units.SelectOnly(0);
  full.SplitUnit();
  EXPECT_EQ(w.ui.messages.back(), "This army already has 20 units.");
}

// The rate falls by 6 for the 3,000 regulars alone, from 20 to 14; the mercenaries do not count.
// The adjacent city lets the regulars disband and takes the army's 25 supplies, while its 70 money
// joins the treasury: 1000 + 70 = 1070.
TEST(ChangeUnits, DisbandingEveryUnitRemovesTheArmyOnOK) {
  SmallWorld w;
  int city = w.AddCity(0, {49, 50}, 10);
  w.s().nations[0].population = 600000;
  w.s().nations[0].mobrate = 20;
  int a = w.AddArmy(0, {50, 50}, {{0, 3000}, {1, 1000, 5, 9}});
  w.s().armies[a].money = 70;
  w.s().armies[a].supply = 25;
  int16_t citysupply = w.s().cities[city].supply;
  DialogRunner none;
  TChangeArmyUnits d(w.ctx, a, none);
  d.lbx_units.Select(0);
  d.lbx_units.Select(1);
  d.Disband();
  EXPECT_EQ(d.lbx_units.Count(), 0);
  EXPECT_EQ(d.mobrate, 14);
  d.OK();
  EXPECT_EQ(w.s().armies[a].nat, -1);
  EXPECT_EQ(w.s().nations[0].money, 1070);
  EXPECT_EQ(w.s().cities[city].supply, citysupply + 25);
  EXPECT_EQ(w.s().nations[0].mobrate, 14);
  EXPECT_EQ(w.s().Square(50, 50), 2);
  EXPECT_TRUE(w.Sound());
}

}  // namespace
}  // namespace marevast
