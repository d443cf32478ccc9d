// The Change tax level dialog and the balance sheet's texts.
#include <gtest/gtest.h>

#include "support/SmallWorld.h"
#include "views/TBalanceSheet.h"
#include "views/TChangeTax.h"

namespace marevast {
namespace {

TEST(ChangeTaxDialog, TheTrackBarSetsTheRateOnlyOnOK) {
  SmallWorld w;
  TNation& rome = w.s().nations[0];
  rome.tribute = 1000;
  rome.taxrate = 15;
  TChangeTax dialog(w.ctx);
  EXPECT_EQ(dialog.oldtax, "15");
  EXPECT_EQ(dialog.oldincome, "150");
  EXPECT_EQ(dialog.trackbar, 15);
  dialog.SetNewTax(55);  // the bar ends at 40
  EXPECT_EQ(dialog.newtax, 40);
  EXPECT_EQ(dialog.newtaxtext, "40");
  EXPECT_EQ(dialog.newincome, "400");
  dialog.Cancel();
  EXPECT_TRUE(dialog.Closed());
  EXPECT_EQ(rome.taxrate, 15);
  EXPECT_EQ(w.ui.refreshes, 0);

  rome.tribute = -1000;  // a tribute base wrapped negative shows its sign
  TChangeTax again(w.ctx);
  EXPECT_EQ(again.oldincome, "- 150");
  again.SetNewTax(5);
  again.OK();
  EXPECT_EQ(rome.taxrate, 5);
  EXPECT_EQ(w.ui.refreshes, 1);
}

TEST(BalanceSheetDialog, WritesEveryFigureTrimmed) {
  SmallWorld w;
  GameState& s = w.s();
  TNation& rome = s.nations[0];
  rome.tribute = 2000;
  rome.taxrate = 10;
  rome.population = 8000000;
  rome.money = -51234;
  TBalanceSheet sheet(s, 0);
  EXPECT_EQ(sheet.figures.tax, 200);
  EXPECT_EQ(sheet.texts.tax, "   200");
  EXPECT_EQ(sheet.texts.tribute, "   500");
  EXPECT_EQ(sheet.texts.balance, " - 51,234");
  EXPECT_EQ(sheet.texts.debtlimit, "   16,000");

  rome.money = 2000;  // painted again, the sheet shows the treasury as it is now
  sheet.Paint();
  EXPECT_EQ(sheet.texts.balance, "   2,000");

  const TBalanceSheet nobody(s, -1);
  EXPECT_TRUE(nobody.texts.tax.empty());
}

}  // namespace
}  // namespace marevast
