// The leaders' choice: which nations human players lead, under which names.
#include "turns/PickLeaders.h"

#include <gtest/gtest.h>

#include <string>

#include "support/SmallWorld.h"

namespace marevast {
namespace {

// Only nation 3 is marked human; nation 0 stands for those the computer leads.
TEST(LeaderChoices, TheCurrentLeadersAreTheNationsAsTheyAreLed) {
  SmallWorld w;
  w.s().nations[3].human = 1;
  SetText(w.s().nations[5].leader, "Masinissa son of Gaia, king of the Massyli");
  const LeaderChoices leaders = CurrentLeaders(w.s());
  EXPECT_TRUE(leaders[3].human);
  EXPECT_FALSE(leaders[0].human);
  EXPECT_EQ(leaders[0].leader, "Rome leader 0");
  EXPECT_EQ(leaders[5].leader, "Masinissa son of Gaia, ki");  // as the name field takes it
}

TEST(LeaderChoices, NamesAreCutToTheFieldsLength) {
  const std::string fits(leadertextlength, 'x');
  // An empty name, a short one, one of exactly the field's length and one two characters over:
  // only the last may lose anything.
  for (const std::string& name : {std::string(), std::string("Pyrrhus"), fits, fits + "yz"})
    EXPECT_EQ(LeaderNameField(name), name.substr(0, leadertextlength)) << name;
}

TEST(LeaderChoices, NationsPassToHumansAndBack) {
  SmallWorld w;
  GameState& s = w.s();
  const int capital = w.AddCity(1, {60, 50}, 20, true);
  // Nation 1 passes to a human with a debt and unity 420, and comes out with 0 and 450. Nation 4
  // goes the other way, from a debt of 50 and unity 320 to 0 and 500.
  s.nations[1].money = -700;
  s.nations[1].unity = 420;
  s.nations[4].human = 1;
  s.nations[4].unity = 320;
  s.nations[4].money = -50;
  s.nations[6].human = 1;
  SetText(s.nations[6].leader, "Brennus");
  LeaderChoices choices = CurrentLeaders(s);
  choices[1] = {true, "Hannibal Barca, son of Hamilcar"};
  choices[4].human = false;
  choices[6].leader = "Vercingetorix";  // already human: the new name is not taken
  ApplyLeaderChoices(w.ctx, choices);

  const TNation& carthage = s.nations[1];
  EXPECT_EQ(carthage.human, 1);
  EXPECT_EQ(carthage.money, 0);
  EXPECT_EQ(carthage.unity, 450);
  EXPECT_EQ(Text(carthage.leader), "Hannibal Barca, son of Ha");
  // The view starts four squares before the capital in both directions: (60, 50) gives (56, 46).
  EXPECT_EQ(carthage.viewx, s.cities[capital].crds.xcrd - 4);
  EXPECT_EQ(carthage.viewy, s.cities[capital].crds.ycrd - 4);
  const TNation& macedonia = s.nations[4];
  EXPECT_EQ(macedonia.human, 0);
  EXPECT_EQ(macedonia.unity, 500);
  EXPECT_EQ(macedonia.money, 0);
  // Searching back from position 0 can match only at the very start, so the number after the
  // prefix is left open.
  EXPECT_EQ(std::string(Text(macedonia.leader)).rfind("Macedonia leader ", 0), 0u);
  EXPECT_EQ(Text(s.nations[6].leader), "Brennus");
  EXPECT_EQ(s.nations[6].human, 1);
}

TEST(LeaderChoices, TheCurrentChoiceChangesNothing) {
  SmallWorld w;
  w.s().nations[4].human = 1;
  // The debt shows that money is cleared only when a nation changes hands: here it must stay at
  // -50.
  w.s().nations[4].money = -50;
  const GameState before = w.s();
  ApplyLeaderChoices(w.ctx, CurrentLeaders(w.s()));
  EXPECT_TRUE(w.s() == before);
}

}  // namespace
}  // namespace marevast
