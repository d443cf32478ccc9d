/*
 * Checks the rules for relations between nations along two paths. SetRelation changes the game at
 * once, with the cooling off, news and further wars that follow. The dialog path starts from the
 * table CurrentRelations fills, lets the Choose functions judge a single choice, and has
 * CommitRelations carry the table out. Each test builds its own SmallWorld, whose helper, also
 * named SetRelation, puts a starting relation in place without posting news.
 */
#include "policy/Relations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "policy/RelationsTestSupport.h"
#include "support/SmallWorld.h"

namespace marevast {
namespace {

using namespace relationstest;

// Ending trade, an alliance or a war leaves the same negative number on both sides. A pair already
// cooling off at -5 goes to 0 instead, so a second call with 0 clears the wait rather than
// renewing it.
TEST(SetRelation, EndingARelationStartsItsCoolingOff) {
  struct Case {
    int16_t current;
    int16_t expected;
  } cases[] = {{relTrade, -8}, {relAlliance, -24}, {relWar, -18}, {relPeace, 0}, {-5, 0}};
  for (const Case& c : cases) {
    SmallWorld w;
    w.SetRelation(rome, carthage, c.current);
    SetRelation(w.ctx, rome, carthage, 0);
    EXPECT_EQ(Rel(w.s(), rome, carthage), c.expected) << "from " << c.current;
    EXPECT_EQ(Rel(w.s(), carthage, rome), c.expected);
    EXPECT_TRUE(w.Sound());
  }
}

TEST(SetRelation, TradeAndPeacePostNoNews) {
  SmallWorld w;
  SetRelation(w.ctx, rome, carthage, relTrade);
  SetRelation(w.ctx, rome, carthage, 0);
  // A negative value is stored as given, on both sides: -3 replaces the -8 that ending the trade
  // has just left.
  SetRelation(w.ctx, rome, carthage, -3);
  EXPECT_EQ(w.s().newslast, -1);
  EXPECT_EQ(Rel(w.s(), carthage, rome), -3);
}

TEST(SetRelation, AnAllianceDrawsTheNewAllyIntoItsWars) {
  SmallWorld w;
  w.SetRelation(carthage, gaul, relWar);
  w.SetRelation(carthage, greece, relWar);
  w.SetRelation(rome, greece, relWar);  // already at war: no second declaration
  // Carthage brings two wars, but Rome already fights Greece, so the one new war is with Gaul. The
  // order of the news counts too: the alliance first, then the war that follows from it.
  SetRelation(w.ctx, rome, carthage, relAlliance);
  EXPECT_EQ(Rel(w.s(), rome, carthage), relAlliance);
  EXPECT_EQ(Rel(w.s(), gaul, rome), relWar);
  EXPECT_EQ(News(w.s()),
            (std::vector<std::string>{"Rome forms an alliance with Carthage.", "Rome declares war on Gaul."}));
  EXPECT_TRUE(w.Sound());
}

TEST(SetRelation, WarDrawsInTheDefendersAlliesOneStepOnly) {
  SmallWorld w;
  w.s().nations[seleucid].human = 1;  // a human defender's war lines are in capitals
  w.SetRelation(seleucid, ptolemaic, relAlliance);
  w.SetRelation(seleucid, macedonia, relAlliance);
  w.SetRelation(macedonia, gaul, relAlliance);  // an ally of an ally stays out
  // One declaration gives Rome three wars: with Seleucid and with its two allies. Following
  // alliances further would reach Gaul through Macedonia and fail the peace check below.
  SetRelation(w.ctx, rome, seleucid, relWar);
  EXPECT_EQ(Rel(w.s(), rome, seleucid), relWar);
  EXPECT_EQ(Rel(w.s(), rome, ptolemaic), relWar);
  EXPECT_EQ(Rel(w.s(), rome, macedonia), relWar);
  EXPECT_EQ(Rel(w.s(), rome, gaul), relPeace);
  EXPECT_EQ(News(w.s()), (std::vector<std::string>{"ROME DECLARES WAR ON SELEUCID.", "Rome declares war on Ptolemaic.",
                                                   "Rome declares war on Macedonia."}));
  EXPECT_TRUE(w.Sound());
}

TEST(SetRelation, BadNationNumbersChangeNothing) {
  SmallWorld w;
  // Comparing the whole state also catches a call that writes one side or posts news before it
  // gives up. The last call pairs a nation with itself.
  const GameState before = w.s();
  SetRelation(w.ctx, -1, 3, relWar);
  SetRelation(w.ctx, 2, 16, relWar);
  SetRelation(w.ctx, 5, 5, relWar);
  EXPECT_TRUE(w.s() == before);
}

TEST(RelationQueries, TradeCountCountsTradeOnlyAndAtWarAnyWar) {
  SmallWorld w;
  w.SetRelation(rome, carthage, relTrade);
  w.SetRelation(rome, gaul, relTrade);
  w.SetRelation(rome, greece, relAlliance);
  EXPECT_EQ(TradeCount(w.s(), rome), 2);
  EXPECT_FALSE(AtWar(w.s(), rome));
  w.SetRelation(rome, macedonia, relWar);
  EXPECT_TRUE(AtWar(w.s(), rome));
  EXPECT_TRUE(AtWar(w.s(), macedonia));
  EXPECT_FALSE(AtWar(w.s(), carthage));
}

// The choices of Rome (human) in the International relations dialog.
TEST(ChosenRelations, StartFromTheRelationsWithCoolingOffAsPeace) {
  SmallWorld w;
  w.SetRelation(rome, carthage, -7);
  w.SetRelation(rome, gaul, relWar);
  // The cooling off of -7 shows as peace in the table while a war is kept, and a nation number
  // past the end gives a default table.
  const ChosenRelations chosen = CurrentRelations(w.s(), rome);
  EXPECT_EQ(chosen[carthage], relPeace);
  EXPECT_EQ(chosen[gaul], relWar);
  EXPECT_EQ(CurrentRelations(w.s(), nationcount), ChosenRelations{});
}

// Each row prepares one situation, makes one choice for Rome and names the exact refusal.
// Neighbouring rows often differ in a single fact, such as a human leader or a proposal, to show
// that this fact decides the answer.
TEST(ChosenRelations, EachChoiceIsCheckedAgainstTheOthers) {
  enum Choice { peace, trade, ally };
  struct Case {
    const char* name;
    // A plain function pointer, so the row lambdas can capture nothing; the nation numbers are
    // namespace constants and need no capture.
    void (*setup)(SmallWorld&, ChosenRelations&);
    Choice choice;
    int with;
    std::string refusal;  // empty: agreed
  } cases[] = {
      {"a computer nation at war refuses peace",
       [](SmallWorld& w, ChosenRelations&) { w.SetRelation(rome, carthage, relWar); }, peace, carthage,
       "Carthage does not want to make peace at this time."},
      {"a human nation at war makes peace",
       [](SmallWorld& w, ChosenRelations&) {
         w.SetRelation(rome, carthage, relWar);
         w.s().nations[carthage].human = 1;
       },
       peace, carthage, ""},
      {"no trade while cooling off", [](SmallWorld& w, ChosenRelations&) { w.SetRelation(rome, carthage, -24); }, trade,
       carthage, "Carthage does not want to trade with you."},
      {"no trade with an ally", [](SmallWorld& w, ChosenRelations&) { w.SetRelation(rome, carthage, relAlliance); },
       trade, carthage, "You cannot trade with Carthage."},
      {"no trade with a partner that has its fill",
       [](SmallWorld& w, ChosenRelations&) {
         for (int partner : {seleucid, ptolemaic, macedonia}) w.SetRelation(carthage, partner, relTrade);
       },
       trade, carthage, "You cannot trade with Carthage."},
      {"unless it offered the trade itself",
       [](SmallWorld& w, ChosenRelations&) {
         for (int partner : {seleucid, ptolemaic, macedonia}) w.SetRelation(carthage, partner, relTrade);
         // The three partners are the same as in the row before, so the proposal from Carthage
         // alone turns the refusal into agreement.
         w.s().proposal = TProposal{carthage, 1};
       },
       trade, carthage, ""},
      {"no more partners than the limit",
       [](SmallWorld&, ChosenRelations& c) { c[seleucid] = c[ptolemaic] = c[macedonia] = relTrade; }, trade, carthage,
       "You can only trade with 3 nations."},
      {"no ally for a nation at war", [](SmallWorld& w, ChosenRelations&) { w.SetRelation(rome, gaul, relWar); }, ally,
       carthage, "Carthage does not want to ally with your nation."},
      {"no ally for a nation choosing a war", [](SmallWorld&, ChosenRelations& c) { c[gaul] = relWar; }, ally, carthage,
       "Carthage does not want to ally with your nation."},
      {"a human nation always allies",
       [](SmallWorld& w, ChosenRelations& c) {
         // The same chosen war made Carthage refuse in an earlier row; here its human leader makes
         // the difference.
         c[gaul] = relWar;
         w.s().nations[carthage].human = 1;
       },
       ally, carthage, ""},
      {"an ally at peace", [](SmallWorld&, ChosenRelations&) {}, ally, carthage, ""},
  };
  for (const Case& c : cases) {
    SmallWorld w;
    w.s().nations[rome].human = 1;
    // The table is filled before setup runs, so relations a row sets in the world do not appear in
    // it. Rows that refuse because of such a relation therefore prove that the game state is read
    // as well as the choices.
    ChosenRelations chosen = CurrentRelations(w.s(), rome);
    c.setup(w, chosen);
    const OrderResult result = c.choice == peace   ? ChoosePeace(w.s(), rome, c.with)
                               : c.choice == trade ? ChooseTrade(w.s(), rome, c.with, chosen)
                                                   : ChooseAlliance(w.s(), rome, c.with, chosen);
    // An agreed choice must also leave the message empty, since the refusal text doubles as the
    // expected outcome.
    EXPECT_EQ(result.done, c.refusal.empty()) << c.name;
    EXPECT_EQ(result.message, c.refusal) << c.name;
  }
  SmallWorld w;
  EXPECT_FALSE(ChoosePeace(w.s(), rome, nationcount).done);
  EXPECT_FALSE(ChooseTrade(w.s(), -1, carthage, {}).done);
}

// Carthage starts with three partners, its limit, and Rome becomes the fourth. Ptolemaic and
// Macedonia tie at a tribute of 100, below Seleucid's 300, so the tie-break is tested as well.
TEST(ChosenRelations, ANewPartnerWithItsFillDropsItsPoorestPartner) {
  SmallWorld w;
  for (int partner : {seleucid, ptolemaic, macedonia}) w.SetRelation(carthage, partner, relTrade);
  w.s().nations[seleucid].tribute = 300;
  w.s().nations[ptolemaic].tribute = 100;
  w.s().nations[macedonia].tribute = 100;
  ChosenRelations chosen = CurrentRelations(w.s(), rome);
  chosen[carthage] = relTrade;
  chosen[gaul] = relWar;
  // No proposal is set and ChooseTrade is not asked: committing makes room at Carthage by itself.
  // The war with Gaul is applied in the same call.
  CommitRelations(w.ctx, rome, chosen);
  EXPECT_EQ(Rel(w.s(), rome, carthage), relTrade);
  EXPECT_EQ(Rel(w.s(), carthage, ptolemaic), -8);  // the first of the two poorest
  EXPECT_EQ(Rel(w.s(), carthage, macedonia), relTrade);
  EXPECT_EQ(TradeCount(w.s(), carthage), maxtradepartners);
  EXPECT_EQ(Rel(w.s(), rome, gaul), relWar);
  EXPECT_TRUE(w.Sound());
}

}  // namespace
}  // namespace marevast
