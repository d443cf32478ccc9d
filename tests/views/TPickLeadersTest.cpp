// The Human and computer leaders dialog: its rows, its check boxes and name fields, OK and Cancel.
#include "views/TPickLeaders.h"

#include <gtest/gtest.h>

#include <string>

#include "support/SmallWorld.h"

namespace marevast {
namespace {

TEST(PickLeadersDialog, InitializeFormShowsWhoIsHumanAndWhoHasFallen) {
  SmallWorld w;
  w.s().nations[3].human = 1;
  w.s().nations[9].unity = 0;
  TPickLeaders dialog(w.ctx);
  EXPECT_EQ(dialog.rows[0].caption, "  Rome");
  EXPECT_EQ(dialog.rows[0].text, "Rome leader 0");
  EXPECT_FALSE(dialog.rows[0].ticked);
  EXPECT_FALSE(dialog.rows[0].textEnabled);
  EXPECT_TRUE(dialog.rows[3].ticked);
  EXPECT_TRUE(dialog.rows[3].textEnabled);
  EXPECT_EQ(dialog.rows[9].caption, "");
  EXPECT_EQ(dialog.rows[9].text, "");
  EXPECT_FALSE(dialog.rows[9].boxEnabled);
  dialog.HumanOrComputer(9);
  EXPECT_FALSE(dialog.rows[9].ticked);
}

TEST(PickLeadersDialog, TickingAndUntickingABox) {
  SmallWorld w;
  TPickLeaders dialog(w.ctx);
  dialog.HumanOrComputer(2);
  EXPECT_TRUE(dialog.rows[2].ticked);
  EXPECT_TRUE(dialog.rows[2].textEnabled);
  EXPECT_TRUE(dialog.rows[2].focused);
  dialog.SetLeaderText(2, "Antiochus the Great of the Seleucid line");
  EXPECT_EQ(dialog.rows[2].text, "Antiochus the Great of th");  // 25 characters
  dialog.HumanOrComputer(2);                                    // unticked: the name comes back
  EXPECT_FALSE(dialog.rows[2].ticked);
  EXPECT_FALSE(dialog.rows[2].textEnabled);
  EXPECT_EQ(dialog.rows[2].text, "Seleucid leader 0");
  dialog.SetLeaderText(2, "Ignored");
  EXPECT_EQ(dialog.rows[2].text, "Seleucid leader 0");
}

// OK hands the rows to the leaders' choice: what each nation then becomes is the choice's rule.
TEST(PickLeadersDialog, OKAppliesTheTickedRowsAndTheirNames) {
  SmallWorld w;
  GameState& s = w.s();
  s.nations[4].human = 1;
  s.nations[6].human = 1;
  SetText(s.nations[6].leader, "Brennus");
  TPickLeaders dialog(w.ctx);
  dialog.HumanOrComputer(1);
  dialog.SetLeaderText(1, "Hannibal");
  dialog.HumanOrComputer(4);  // back to the computer
  dialog.SetLeaderText(6, "Vercingetorix");
  dialog.OK();
  EXPECT_TRUE(dialog.Closed());
  EXPECT_TRUE(dialog.Accepted());
  EXPECT_EQ(s.nations[1].human, 1);
  EXPECT_EQ(Text(s.nations[1].leader), "Hannibal");
  EXPECT_EQ(s.nations[4].human, 0);
  EXPECT_EQ(s.nations[6].human, 1);
  EXPECT_EQ(Text(s.nations[6].leader), "Brennus");  // already human: the new name is not taken
}

TEST(PickLeadersDialog, CancelLeavesEveryNationAsItWas) {
  SmallWorld w;
  w.s().nations[4].human = 1;
  const GameState before = w.s();
  TPickLeaders dialog(w.ctx);
  dialog.HumanOrComputer(1);
  dialog.HumanOrComputer(4);
  dialog.Cancel();
  EXPECT_TRUE(dialog.Closed());
  EXPECT_FALSE(dialog.Accepted());
  EXPECT_TRUE(w.s() == before);
}

}  // namespace
}  // namespace marevast
