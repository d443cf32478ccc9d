/*
 * Plays the hiring of mercenary bands through the TRecruitMercs dialog and checks both the
 * dialog's labels and the game state it changes. The tests put bands into numbered slots of the
 * state, open the dialog for an army, pick a row with ChangeUnit and hire it with RecruitMercUnit.
 * Bands must be in place before the dialog is built, since its list is checked right after
 * construction; bandnos then maps a list row back to its slot. Refusals are read from the messages
 * recorded by the small world's ui.
 */
#include <gtest/gtest.h>

#include "state/SharedOps.h"
#include "support/SmallWorld.h"
#include "views/TRecruitMercs.h"
#include "views/TUnitMap.h"

namespace marevast {
namespace {

// Bands wait at Roma (50, 50); the army stands beside it.
struct MercWorld : ::testing::Test {
  SmallWorld w;
  int city = -1, army = -1;
  void SetUp() override {
    city = w.AddCity(1, {50, 50}, 10, false, "Roma");
    army = w.AddArmy(0, {51, 50}, {{0, 4000}});
    w.s().armies[army].money = 1000;
  }
  // Band b: name number, type, troops, quality at Roma.
  void Band(int b, int16_t mname, int16_t type, int16_t troops, int16_t quality) {
    // A band is tied to its city by map square, not by a city number, so copying Roma's
    // coordinates is what brings it into the dialog's list.
    w.s().MercBand(b) = TMercBand{w.s().cities[city].crds, mname, type, troops, quality};
  }
};

TEST_F(MercWorld, ListsTenBandsTheFirstNineAndTheLast) {
  // Eleven bands go into the even slots 0 to 20, so that slot and row numbers differ. Rows 0 to 8
  // show slots 0 to 16 and the last row shows slot 20; the tenth band, in slot 18, is the one left
  // out.
  for (int b = 0; b < 11; ++b) Band(b * 2, static_cast<int16_t>(b + 1), 0, 500, 6);
  Band(30, 40, 0, -1, 6);                                   // empty
  w.s().MercBand(31) = TMercBand{{60, 60}, 41, 0, 500, 6};  // elsewhere
  TRecruitMercs d(w.ctx, army);
  EXPECT_EQ(d.lbl_city, "Units at Roma");
  EXPECT_EQ(d.lbl_cost, "0");
  EXPECT_EQ(d.lbx_mercs.Count(), 10);
  EXPECT_EQ(d.bandnos[8], 16);
  EXPECT_EQ(d.bandnos[9], 20);
  EXPECT_EQ(d.lbx_mercs.items[0], "Band 1  L.Inf  500  Good");
}

TEST_F(MercWorld, HiringJoinsAsAMercenaryUnitAtNoCost) {
  Band(3, 7, 2, 1200, 8);
  Band(5, 9, 4, 600, 5);
  TRecruitMercs d(w.ctx, army);
  d.RecruitMercUnit();  // nothing selected
  EXPECT_EQ(UnitCount(w.s(), army), 1);
  d.ChangeUnit(0);
  // The division comes last: 1200 x 6 x 8 = 57,600, div 1000 = 57. Dividing after the first
  // product would give 7 x 8 = 56.
  EXPECT_EQ(d.lbl_cost, std::to_string(1200 * 6 * 8 / 1000));
  d.RecruitMercUnit();
  EXPECT_FALSE(d.Closed());
  const TArmyUnit& u = w.s().armies[army].units[1];
  EXPECT_EQ(u.merc, 7);
  EXPECT_EQ(Text(u.name), "Band 7");
  EXPECT_EQ(u.utype, 2);
  EXPECT_EQ(u.troops, 1200);
  EXPECT_EQ(u.quality, 8);
  EXPECT_EQ(w.s().armies[army].money, 1000);
  EXPECT_EQ(w.s().MercBand(3).troops, -1);
  // The hired band's row goes and slot 5 moves up to row 0. The selection is cleared too, so the
  // next hire needs a new ChangeUnit.
  EXPECT_EQ(d.bandnos[0], 5);
  EXPECT_EQ(d.bandnos[1], -1);
  EXPECT_EQ(d.lbx_mercs.items, (std::vector<std::string>{"Band 9  H.Cav  600  Average"}));
  EXPECT_EQ(d.lbl_cost, "0");
  EXPECT_EQ(d.unitno, -1);
  d.ChangeUnit(0);
  d.RecruitMercUnit();  // the last listed band: the dialog closes
  EXPECT_TRUE(d.Closed());
  EXPECT_TRUE(w.Sound());
}

TEST_F(MercWorld, PayMustBeCoveredForOneQuarter) {
  Band(0, 3, 1, 1000, 7);  // (1000 x 8 div 1000) x 7 = 56 talents
  struct Case {
    int16_t money;
    bool hired;
  } cases[] = {{55, false}, {56, true}};
  // The refused case has to run first, because a successful hire uses up the band in slot 0 and
  // the next dialog would have nothing to offer.
  for (const Case& c : cases) {
    w.ui.ClearRecord();
    w.s().armies[army].money = c.money;
    TRecruitMercs d(w.ctx, army);
    d.ChangeUnit(0);
    d.RecruitMercUnit();
    EXPECT_EQ(UnitCount(w.s(), army) == 2, c.hired) << c.money;
    if (!c.hired) {
      EXPECT_EQ(w.ui.messages, (std::vector<std::string>{"Your army has too little money to pay these mercenaries."}));
    }
  }
}

TEST_F(MercWorld, SizeLimitsOfArmyAndFleet) {
  w.s().armies[army].units[0].troops = 5000;
  // Units 0 to 17 make 90,000 men. With the 7,100 added below, a band of 3,000 would give 100,100
  // and break the limit.
  for (int k = 1; k < 18; ++k) w.s().armies[army].units[k] = w.s().armies[army].units[0];
  w.s().armies[army].units[18] = w.s().armies[army].units[0];
  w.s().armies[army].units[18].troops = 7100;  // 97,100 men in 19 units
  Band(0, 3, 0, 3000, 6);
  Band(1, 4, 0, 2900, 6);
  TRecruitMercs d(w.ctx, army);
  d.ChangeUnit(0);
  d.RecruitMercUnit();
  EXPECT_EQ(w.ui.messages, (std::vector<std::string>{"An army can not contain more than 100,000 troops."}));
  d.ChangeUnit(1);
  d.RecruitMercUnit();  // exactly 100,000 and the twentieth unit: hired, and the dialog closes
  EXPECT_EQ(TotalTroops(w.s(), army), 100000);
  EXPECT_TRUE(d.Closed());

  // Aboard a fleet of 10 ships: 4,800 + 300 fits (5,100 div 500 = 10), 4,800 + 700 does not.
  SmallWorld sea;
  int port = sea.AddCity(1, {40, 50}, 10);
  int fleet = sea.AddFleet(0, {39, 50}, 10);
  int aboard = sea.AddArmyAboard(0, fleet, {{0, 4800}});
  sea.s().armies[aboard].money = 1000;
  sea.s().MercBand(0) = TMercBand{sea.s().cities[port].crds, 5, 0, 700, 6};
  sea.s().MercBand(1) = TMercBand{sea.s().cities[port].crds, 6, 0, 300, 6};
  TRecruitMercs m(sea.ctx, aboard);
  EXPECT_EQ(m.fltno, fleet);
  m.ChangeUnit(0);
  m.RecruitMercUnit();
  EXPECT_EQ(sea.ui.messages, (std::vector<std::string>{"This fleet has too little space for these mercenaries."}));
  m.ChangeUnit(1);
  m.RecruitMercUnit();
  EXPECT_EQ(TotalTroops(sea.s(), aboard), 5100);
  EXPECT_EQ(sea.s().fleets[fleet].army, aboard);
  EXPECT_TRUE(sea.Sound());
}

}  // namespace
}  // namespace marevast
