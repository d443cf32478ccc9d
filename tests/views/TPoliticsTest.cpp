// The International relations dialog: its rows, the choices it marks or refuses, OK and Cancel.
#include "views/TPolitics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "policy/RelationsTestSupport.h"
#include "support/SmallWorld.h"

namespace marevast {
namespace {

using namespace relationstest;

// The dialog, for Rome (human) on turn.
class PoliticsTest : public ::testing::Test {
 protected:
  // Tests that need other relations set them before building the dialog, because its constructor
  // fills newrel from the state.
  PoliticsTest() {
    w.s().turn = rome;
    w.s().nations[rome].human = 1;
  }
  SmallWorld w;
};

TEST_F(PoliticsTest, InitialiseFormShowsCoolingOffAsPeaceAndDisablesOwnAndFallenRows) {
  w.SetRelation(rome, carthage, -7);
  w.SetRelation(rome, gaul, relWar);
  w.s().nations[greece].unity = 0;
  TPolitics p(w.ctx);
  // A negative relation is a cooling-off value. The dialog presents -7 as peace, column 0; columns
  // 1, 2 and 3 stand for trade, alliance and war, and -1 means that no column is marked.
  EXPECT_EQ(p.newrel[carthage], relPeace);
  EXPECT_EQ(p.MarkedColumn(carthage), 0);
  EXPECT_EQ(p.MarkedColumn(gaul), 3);
  EXPECT_FALSE(p.RowEnabled(rome));
  EXPECT_EQ(p.MarkedColumn(rome), -1);
  EXPECT_FALSE(p.RowEnabled(greece));
  EXPECT_TRUE(p.NameGreyed(greece));
  EXPECT_FALSE(p.NameGreyed(gaul));
  EXPECT_EQ(p.RowName(carthage), "Carthage");
  EXPECT_EQ(p.RowName(nationcount), "");
  // Choices on the player's own row and on a fallen nation's row are ignored, so newrel keeps its
  // 0 there.
  p.ChangeIR(greece, 3);
  p.ChangeIR(rome, 3);
  EXPECT_EQ(p.newrel[greece], 0);
  EXPECT_EQ(p.newrel[rome], 0);
}

TEST_F(PoliticsTest, PeaceIsRefusedByAComputerNationAtWarButNotByAHuman) {
  w.SetRelation(rome, carthage, relWar);
  w.SetRelation(rome, gaul, relWar);
  w.s().nations[gaul].human = 1;
  TPolitics p(w.ctx);
  p.ChangeIR(carthage, 0);
  EXPECT_EQ(p.MarkedColumn(carthage), 3);
  EXPECT_EQ(w.ui.messages, std::vector<std::string>{"Carthage does not want to make peace at this time."});
  p.ChangeIR(gaul, 0);
  p.OK();
  // Leaving a war does not store plain peace but a cooling-off value of -18. Carthage's refusal
  // left its row at war, so OK keeps that war.
  EXPECT_EQ(Rel(w.s(), rome, gaul), -18);
  EXPECT_EQ(Rel(w.s(), rome, carthage), relWar);
  EXPECT_EQ(w.ui.refreshes, 1);
  EXPECT_TRUE(p.Closed());
  EXPECT_TRUE(w.Sound());
}

TEST_F(PoliticsTest, AnEndedAllianceCoolsOffAndRefusesTradeAndAllianceUntilHealed) {
  w.SetRelation(rome, carthage, relAlliance);
  {
    TPolitics p(w.ctx);
    p.ChangeIR(carthage, 0);
    p.OK();
  }
  // How far the relation cools depends on what was ended: an alliance gives -24, where a war gives
  // -18 and a trade -8.
  EXPECT_EQ(Rel(w.s(), rome, carthage), -24);
  TPolitics again(w.ctx);
  EXPECT_EQ(again.MarkedColumn(carthage), 0);
  again.ChangeIR(carthage, 1);
  again.ChangeIR(carthage, 2);
  EXPECT_EQ(again.MarkedColumn(carthage), 0);
  EXPECT_EQ(w.ui.messages, (std::vector<std::string>{"Carthage does not want to trade with you.",
                                                     "Carthage does not want to ally with your nation."}));
  again.OK();  // a cooling-off value left at peace is kept
  EXPECT_EQ(Rel(w.s(), rome, carthage), -24);
}

TEST_F(PoliticsTest, TradeWithAFullPartnerNeedsItsOfferAndThenDropsItsPoorestPartner) {
  // Three partners fill Carthage's trade limit, so Rome would be a fourth.
  for (int partner : {seleucid, ptolemaic, macedonia}) w.SetRelation(carthage, partner, relTrade);
  w.s().nations[seleucid].tribute = 300;
  w.s().nations[ptolemaic].tribute = 100;
  w.s().nations[macedonia].tribute = 100;
  {
    TPolitics p(w.ctx);
    p.ChangeIR(carthage, 1);
    EXPECT_EQ(p.newrel[carthage], relPeace);
    EXPECT_EQ(w.ui.messages, std::vector<std::string>{"You cannot trade with Carthage."});
  }
  // The proposal names the offering nation and the column it offers, 1 for trade. It must be in
  // the state before ChangeIR is called, as that is where the choice is allowed or refused.
  w.s().proposal = TProposal{carthage, 1};
  TPolitics p(w.ctx);
  p.ChangeIR(carthage, 1);
  EXPECT_EQ(p.MarkedColumn(carthage), 1);
  p.OK();
  EXPECT_EQ(Rel(w.s(), rome, carthage), relTrade);
  // Ptolemaic and Macedonia tie at a tribute of 100, and the first one found is dropped. Seleucid
  // with 300 stays, so Carthage is back at three partners with Rome among them.
  EXPECT_EQ(Rel(w.s(), carthage, ptolemaic), -8);  // the first of the two poorest
  EXPECT_EQ(Rel(w.s(), carthage, macedonia), relTrade);
  EXPECT_EQ(TradeCount(w.s(), carthage), 3);
  EXPECT_TRUE(w.Sound());
}

TEST_F(PoliticsTest, TradeIsRefusedWithAnAllyAnEnemyAndBeyondThreePartners) {
  w.SetRelation(rome, seleucid, relAlliance);
  w.SetRelation(rome, ptolemaic, relWar);
  TPolitics p(w.ctx);
  p.ChangeIR(seleucid, 1);
  p.ChangeIR(ptolemaic, 1);
  // The limit counts choices not yet confirmed: nothing has been stored, yet Greece is refused
  // after the three choices before it.
  for (int b : {carthage, macedonia, gaul, greece}) p.ChangeIR(b, 1);
  EXPECT_EQ(p.newrel[carthage], relTrade);
  EXPECT_EQ(p.newrel[macedonia], relTrade);
  EXPECT_EQ(p.newrel[gaul], relTrade);
  EXPECT_EQ(p.newrel[greece], relPeace);
  EXPECT_EQ(w.ui.messages,
            (std::vector<std::string>{"You cannot trade with Seleucid.", "You cannot trade with Ptolemaic.",
                                      "You can only trade with 3 nations."}));
}

TEST_F(PoliticsTest, EndingAPresentTradeFreesTheCountOfThePartner) {
  // Carthage trades with Rome and two others; Rome switching its choice back to trade is allowed.
  w.SetRelation(rome, carthage, relTrade);
  w.SetRelation(carthage, seleucid, relTrade);
  w.SetRelation(carthage, ptolemaic, relTrade);
  TPolitics p(w.ctx);
  // The state still holds Rome's trade while the dialog shows peace. Rome is therefore itself one
  // of Carthage's three partners and must not be counted against its own choice, or switching back
  // would be refused.
  p.ChangeIR(carthage, 0);
  p.ChangeIR(carthage, 1);
  EXPECT_EQ(p.newrel[carthage], relTrade);
  EXPECT_TRUE(w.ui.messages.empty());
}

TEST_F(PoliticsTest, DeclaringWarOnANationWithTwoAlliesMeansWarWithAllThree) {
  w.SetRelation(carthage, gaul, relAlliance);
  w.SetRelation(carthage, greece, relAlliance);
  TPolitics p(w.ctx);
  // One row is marked, for Carthage; the wars with its allies Gaul and Greece are added at OK,
  // each with its own news line.
  p.ChangeIR(carthage, 3);
  p.OK();
  for (int enemy : {carthage, gaul, greece}) EXPECT_EQ(Rel(w.s(), rome, enemy), relWar) << enemy;
  EXPECT_EQ(News(w.s()), (std::vector<std::string>{"ROME DECLARES WAR ON CARTHAGE.", "ROME DECLARES WAR ON GAUL.",
                                                   "ROME DECLARES WAR ON GREECE."}));
  EXPECT_TRUE(w.Sound());
}

TEST_F(PoliticsTest, WarReplacesACoolingOffValueAndAnAllyBringsItsWar) {
  w.SetRelation(rome, seleucid, -12);
  w.SetRelation(carthage, greece, relWar);
  w.s().nations[carthage].human = 1;  // a human nation always accepts an alliance
  TPolitics p(w.ctx);
  // Cooling off bars trade and alliance but not war: the -12 is simply replaced.
  p.ChangeIR(seleucid, 3);
  p.ChangeIR(carthage, 2);
  EXPECT_EQ(p.newrel[carthage], relAlliance);
  p.OK();
  EXPECT_EQ(Rel(w.s(), rome, seleucid), relWar);
  EXPECT_EQ(Rel(w.s(), rome, carthage), relAlliance);
  // Rome never chose this war. It follows from the alliance, because Carthage was already fighting
  // Greece.
  EXPECT_EQ(Rel(w.s(), rome, greece), relWar);
  // Spreading wars through allies must not touch a nation's relation with itself, which stays 0.
  EXPECT_EQ(Rel(w.s(), rome, rome), 0);
  EXPECT_TRUE(w.Sound());
}

TEST_F(PoliticsTest, AComputerNationRefusesAnAllyAtWarOrChoosingWar) {
  struct Case {
    const char* name;
    // The setup runs after the dialog is built, so a war written to the state at this point has to
    // be noticed when the alliance is chosen, not just at construction. The second case is the
    // reverse: the war exists in the dialog's choices alone.
    void (*setup)(SmallWorld&, TPolitics&);
  } cases[] = {
      {"the player is at war", [](SmallWorld& w, TPolitics&) { w.SetRelation(rome, gaul, relWar); }},
      {"the player chose a war", [](SmallWorld&, TPolitics& p) { p.ChangeIR(gaul, 3); }},
      {"a chosen ally is at war",
       [](SmallWorld& w, TPolitics& p) {
         // Seleucid is made human so that it accepts the alliance; otherwise there would be no
         // chosen ally to be at war.
         w.s().nations[seleucid].human = 1;
         p.ChangeIR(seleucid, 2);
         w.SetRelation(seleucid, greece, relWar);
       }},
  };
  for (const Case& c : cases) {
    // A new world for each case keeps one case's war from causing the next one's refusal.
    SmallWorld w2;
    w2.s().turn = rome;
    w2.s().nations[rome].human = 1;
    TPolitics p(w2.ctx);
    c.setup(w2, p);
    p.ChangeIR(carthage, 2);
    EXPECT_EQ(p.newrel[carthage], relPeace) << c.name;
    EXPECT_EQ(w2.ui.messages.back(), "Carthage does not want to ally with your nation.") << c.name;
  }
  // The counter-check: in the fixture's peaceful world the same computer nation accepts, so the
  // refusals above do come from the wars.
  TPolitics p(w.ctx);
  p.ChangeIR(carthage, 2);
  EXPECT_EQ(p.newrel[carthage], relAlliance);
}

TEST_F(PoliticsTest, CancelChangesNothing) {
  w.SetRelation(rome, carthage, relTrade);
  // The copy is taken before the dialog exists, so the comparison also covers anything its
  // construction might change. Cancel asks for no refresh, whereas OK asks for one.
  const GameState before = w.s();
  TPolitics p(w.ctx);
  p.ChangeIR(carthage, 3);
  p.ChangeIR(gaul, 2);
  p.Cancel();
  EXPECT_TRUE(p.Closed());
  EXPECT_TRUE(w.s() == before);
  EXPECT_EQ(w.ui.refreshes, 0);
}

}  // namespace
}  // namespace marevast
