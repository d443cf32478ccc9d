#include <gtest/gtest.h>

#include "state/SharedOps.h"
#include "support/SmallWorld.h"
#include "views/Information.h"

namespace marevast {
namespace {

TEST(Information, NationStatusAndRelations) {
  SmallWorld w;
  int roma = w.AddCity(0, {50, 50}, 10, true, "Roma");
  (void)roma;
  TNation& rome = w.s().nations[0];
  rome.population = 1234567;
  rome.unity = 650;
  rome.taxrate = 12;
  rome.mobrate = 7;
  rome.money = -2500;
  w.SetRelation(0, 1, relWar);
  w.SetRelation(0, 2, relTrade);
  // A nation with unity 0 is listed with its conqueror instead of a relation.
  w.s().nations[3].unity = 0;
  w.s().nations[3].conqueror = 2;
  ShowNationStatus(w.ctx, 0);
  std::vector<std::string> lines = InfoLines(w.s());
  ASSERT_EQ(lines.size(), 27u);
  EXPECT_EQ(lines[0], "Nation -Rome");
  EXPECT_EQ(lines[1], "Leader -Rome leader 0");
  EXPECT_EQ(lines[2], "Capital -Roma");
  EXPECT_EQ(lines[3], "Cities -1");
  EXPECT_EQ(lines[4], "Population -1,234,567 ");
  EXPECT_EQ(lines[5], "Unity -Good");
  EXPECT_EQ(lines[6], "Tax rate -12%");
  EXPECT_EQ(lines[7], "Mobilized -7%");
  // The first dash is the separator and the second the minus sign of the debt, which is why a line
  // may be split only at its first dash.
  EXPECT_EQ(lines[8], "Treasury -- 2,500 talents");
  EXPECT_EQ(lines[9], " ");
  EXPECT_EQ(lines[10], "      INTERNATIONAL RELATIONS");
  EXPECT_EQ(lines[11], "  ");
  EXPECT_EQ(lines[12], "Carthage  -War");
  EXPECT_EQ(lines[13], "Seleucid  -Trade");
  EXPECT_EQ(lines[14], "   ( Ptolemaic conquerred by Seleucid )");
  EXPECT_EQ(lines[15], "Macedonia  -");
  EXPECT_EQ(w.ui.infoPrints, 1);

  InfoLineLayout nation = LayOutInfoLine(lines[0]);
  EXPECT_TRUE(nation.split);
  EXPECT_EQ(nation.label, "Nation ");
  EXPECT_EQ(nation.value, "Rome");
  EXPECT_FALSE(nation.red);
  EXPECT_TRUE(LayOutInfoLine(lines[14]).red);
  EXPECT_FALSE(LayOutInfoLine(lines[10]).split);
  EXPECT_FALSE(IsUnitMovesText(w.s()));

  SetText(w.s().infolines[0], "Unit moves of Rome's army.");
  EXPECT_TRUE(IsUnitMovesText(w.s()));
  // The cuts fall at fixed places, after 27 and 34 characters: the name with its 20 blanks, then 7
  // more. With five blanks before it the 12 is cut in two, and its 2 lands in the third column.
  std::string row = std::string("Legio I") + std::string(20, ' ') + "3     12Carthage cavalry";
  EXPECT_EQ(UnitMovesColumns(row),
            (std::array<std::string, 3>{"Legio I" + std::string(20, ' '), "3     1", "2Carthage cavalry"}));
  EXPECT_EQ(UnitMovesColumns("short"), (std::array<std::string, 3>{"short", "", ""}));

  ShowNationStatus(w.ctx, 1);  // another nation: no rate, no treasury
  EXPECT_EQ(Text(w.s().infolines[7]), "  ");
  EXPECT_EQ(Text(w.s().infolines[8]), "  ");
  EXPECT_EQ(Text(w.s().infolines[11]), "Rome  -War");
  EXPECT_EQ(Text(w.s().infolines[12]), "  ");
}

TEST(Information, CityDetails) {
  SmallWorld w;
  int roma = w.AddCity(0, {50, 50}, 30, true, "Roma");
  int carthago = w.AddCity(1, {60, 60}, 20, false, "Carthago");
  TCity& r = w.s().cities[roma];
  r.fort = 350;
  r.loyalty = 72;
  r.wealth = 40;
  r.allegiance = 1;
  // The two recruits raised in Roma, 800 + 1,200, make the (2,000) on the fortification line.
  w.s().nations[0].recruits[0] = TRecruit{0, 0, 800, static_cast<int16_t>(roma)};
  w.s().nations[0].recruits[1] = TRecruit{0, 1, 1200, static_cast<int16_t>(roma)};
  ShowCityDetails(w.ctx, {50, 50});
  EXPECT_EQ(InfoLines(w.s()),
            (std::vector<std::string>{"City -Roma  (capital of Rome)", "Controlled by -Rome", "Allegiance to -Carthage",
                                      "Population -30,000    (50%)", "Loyalty -High",
                                      "Fortification -50%  (under construction)   (2,000)", "Tribute -20  talents",
                                      "Supply -150  tons"}));
  // A foreign city shows its wealth only as a word. Both sides of each limit are tried: up to 10,
  // up to 30, up to 100, and above.
  struct Case {
    int16_t wealth;
    const char* word;
  } cases[] = {{10, "poor"}, {11, "moderate"}, {30, "moderate"}, {31, "rich"}, {100, "rich"}, {101, "very rich"}};
  for (const Case& c : cases) {
    w.s().cities[carthago].wealth = c.wealth;
    ShowCityDetails(w.ctx, {60, 60});
    EXPECT_EQ(Text(w.s().infolines[6]), std::string("Tribute -") + c.word);
    EXPECT_EQ(Text(w.s().infolines[7]), " ");
    EXPECT_EQ(Text(w.s().infolines[5]), "Fortification -0%");
  }
}

TEST(Information, ArmyDetailsOnLandAndAboard) {
  SmallWorld w;
  // The third unit is the mercenary one: its 500 men count in the 1,500 light infantry but are
  // paid on a line of their own.
  int army = w.AddArmy(0, {50, 50}, {{0, 1000}, {1, 3000, 5}, {0, 500, 7, 4}});
  // One ton for 100 men makes 100%: 45 tons for 4,500 men here, while 21 tons for the 2,000 aboard
  // below give 105%.
  w.s().armies[army].supply = 45;
  w.s().armies[army].money = 120;
  w.s().armies[army].morale = 60;
  w.s().armies[army].moves = 3;
  ShowArmyDetails(w.ctx, {50, 50});
  // Costs: 1000 div 200 x 4 = 20, 3000 div 200 x 8 = 120; the mercenaries 2 x 4 x 7 div 5 = 11.
  EXPECT_EQ(InfoLines(w.s()),
            (std::vector<std::string>{
                "Army of Rome", "Moves -3", "Supply -45 tons  (100%)", "Morale -Good", "Money -120 talents",
                "Terrain -Plains", "  ", "light infantry-1,500     ", "heavy infantry-3,000     ", "archers-0         ",
                "light cavalry-0         ", "heavy cavalry-0         ", "Total troops -4,500     ", "No. of units-3",
                "  ", "Regulars cost-140  talents per quarter", "Mercenary pay-11  talents per quarter"}));

  int foreign = w.AddArmy(1, {60, 60}, {{2, 700}});
  (void)foreign;
  ShowArmyDetails(w.ctx, {60, 60});
  // Index 12 is the total troops line, so a foreign army's text ends before the number of units
  // and the costs.
  EXPECT_EQ(w.s().infolast, 12);
  EXPECT_EQ(Text(w.s().infolines[1]), "Moves -");
  EXPECT_EQ(Text(w.s().infolines[2]), "Supply -");
  EXPECT_EQ(Text(w.s().infolines[4]), "Money -");
  EXPECT_EQ(Text(w.s().infolines[9]), "archers-700       ");

  // Aboard a fleet of 20 ships: the fleet's lines, then "Army" and the army's lines from supply on.
  int fleet = w.AddFleet(0, {20, 20}, 20);
  // At 8 tons a ship the fleet holds 160, so 40 tons are 25%.
  w.s().fleets[fleet].supply = 40;
  w.s().fleets[fleet].cond = 90;
  int aboard = w.AddArmyAboard(0, fleet, {{3, 2000}});
  w.s().armies[aboard].supply = 21;
  ShowFleetDetails(w.ctx, {20, 20});
  std::vector<std::string> lines = InfoLines(w.s());
  // Eight fleet lines, a blank and the heading, then the army's supply, morale, money, blank, five
  // types, total, unit count, blank and two costs: 8 + 2 + 14 = 24.
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(lines[0], "Fleet of Rome");
  EXPECT_EQ(lines[2], "Ships -20");
  EXPECT_EQ(lines[3], "Repair -90%");
  EXPECT_EQ(lines[4], "Supply -40 tons  (25%)");
  EXPECT_EQ(lines[6], "Capacity -10,000 troops");
  EXPECT_EQ(lines[7], "Sea-calm");
  EXPECT_EQ(lines[8], "  ");
  EXPECT_EQ(lines[9], "Army");
  EXPECT_EQ(lines[10], "Supply -21 tons  (105%)");
  EXPECT_EQ(lines[13], "  ");  // no terrain line aboard: the unit types follow at once
  EXPECT_EQ(lines[17], "light cavalry-2,000     ");

  ShowArmyDetails(w.ctx, {20, 20});
  EXPECT_EQ(Text(w.s().infolines[5]), "  ");
  EXPECT_EQ(Text(w.s().infolines[9]), "light cavalry-2,000     ");
}

TEST(Information, FleetDetailsOfAnEmptyOrForeignFleet) {
  SmallWorld w;
  int empty = w.AddFleet(0, {20, 20}, 10);
  w.s().fleets[empty].ships = 0;  // guarded: no capacity to divide by
  w.s().fleets[empty].under = 1;
  ShowFleetDetails(w.ctx, {20, 20});
  EXPECT_EQ(w.s().infolast, 7);
  EXPECT_EQ(Text(w.s().infolines[4]), "Supply -40 tons  (0%)");
  EXPECT_EQ(Text(w.s().infolines[7]), "Sea-rough");
  w.AddFleet(2, {30, 30}, 10);
  ShowFleetDetails(w.ctx, {30, 30});
  EXPECT_EQ(InfoLines(w.s()), (std::vector<std::string>{"Fleet of Seleucid", "Moves -", "Ships -10", "Repair -",
                                                        "Supply -", "Money -", "Capacity -5,000 troops", "Sea-calm"}));
}

TEST(Information, UnitsOfArmiesAndFleetsAndMercenaries) {
  SmallWorld w;
  int army = w.AddArmy(0, {50, 50}, {{0, 1000, 5}, {4, 12000, 9}});
  (void)army;
  ShowArmyUnits(w.ctx, {50, 50});
  EXPECT_EQ(InfoLines(w.s()),
            (std::vector<std::string>{"Army of Rome", "light infantry   light infantry   1,000   Average",
                                      "heavy cavalry   heavy cavalry   12,000   Legendary"}));
  // Another nation's army composes nothing: the previous text stays, and is printed again.
  w.AddArmy(1, {60, 60}, {{0, 1000}});
  // The count shows whether a call printed, which the unchanged text alone cannot.
  int prints = w.ui.infoPrints;
  ShowArmyUnits(w.ctx, {60, 60});
  EXPECT_EQ(Text(w.s().infolines[0]), "Army of Rome");
  EXPECT_EQ(w.ui.infoPrints, prints + 1);
  // A fleet without an army shows nothing at all.
  w.AddFleet(0, {20, 20}, 10);
  ShowFleetUnits(w.ctx, {20, 20});
  EXPECT_EQ(w.ui.infoPrints, prints + 1);

  int city = w.AddCity(1, {70, 60}, 10, false, "Gades");
  ShowCityUnits(w.ctx, {70, 60});
  EXPECT_EQ(InfoLines(w.s()), (std::vector<std::string>{"There are no mercenaries at Gades"}));
  // The band's own number, 5, is printed and not its slot, 3. The band is placed at the city by
  // giving it the city's coordinates.
  w.s().MercBand(3) = TMercBand{w.s().cities[city].crds, 5, 2, 900, 7};
  w.s().MercBand(8) = TMercBand{w.s().cities[city].crds, 6, 1, -1, 7};  // empty slot
  ShowCityUnits(w.ctx, {70, 60});
  EXPECT_EQ(InfoLines(w.s()),
            (std::vector<std::string>{"Mercenaries at Gades", "Band 5    archers   900       Veteran"}));
  // Fifty bands at one city fill the 40 lines and no more.
  for (int b = 0; b < mercbandcount; ++b) w.s().MercBand(b) = TMercBand{w.s().cities[city].crds, 5, 2, 900, 7};
  ShowCityUnits(w.ctx, {70, 60});
  EXPECT_EQ(w.s().infolast, infolinecount - 1);
}

// The abbreviations of the battle's unit lists are spelled out in their tool tips; other pieces
// have none.
TEST(AbbreviationTip, SpellsOutQualityMoraleMovesAndShots) {
  struct Case {
    const char* piece;
    const char* starts;  // the tip begins so; "" for no tip
  };
  // Quintus begins with Q but has no blank after it, so it is not taken for the abbreviation.
  const Case cases[] = {{"Q Elite", "Q: the unit's quality"},
                        {"M Superb", "M: the unit's morale"},
                        {" mv  sh", "mv: moves left this turn; sh: shots left"},
                        {"Quintus", ""},
                        {"Hastati LtInf", ""},
                        {"1,200", ""},
                        {"", ""}};
  for (const Case& c : cases) {
    const std::string tip = AbbreviationTip(c.piece), starts = c.starts;
    // An empty start would match the beginning of every tip, so the pieces without one need a
    // comparison of the whole string.
    if (starts.empty()) {
      EXPECT_EQ(tip, "") << c.piece;
    } else {
      EXPECT_EQ(tip.substr(0, starts.size()), starts) << c.piece;
    }
  }
}

}  // namespace
}  // namespace marevast
