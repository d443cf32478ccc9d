// The unit map's supply, fortification, repair and mercenary dialogs on the offscreen platform,
// opened by the unit map's orders on a selection and worked through their widgets.
#include <gtest/gtest.h>

#include <QLabel>

#include <functional>

#include "state/SharedOps.h"
#include "support/DialogTestSupport.h"
#include "ui/UpDown.h"
#include "views/TAFSupply.h"
#include "views/TFortifyCity.h"
#include "views/TRecruitMercs.h"
#include "views/TRepairFleet.h"

namespace marevast::ui::testing {
namespace {

// Supplies only change hands here, so the total stays at 120: the city starts with 100 and the
// army with 20, and they end with 99 and 21.
TEST(SupplyWindow, SuppliesMoveFromTheCityAndBackClickByClick) {
  DialogFixture d;
  const int roma = d.w.AddCity(rome, {50, 50}, 20, false, "Roma");  // 100 supplies
  const int army = d.w.AddArmy(rome, {51, 50}, {{0, 5000}});
  d.w.s().armies[army].supply = 20;  // room for 31 more
  d.Play();
  d.Select({51, 50});
  // The steps are queued before the order is given, because the order opens a modal dialog and
  // script.Run comes back only when that dialog has closed.
  ModalScript script;
  script.Then(Work([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Supply army"));
    EXPECT_EQ(LabelText(dialog, "lbl_prvname"), QStringLiteral("Roma"));
    EXPECT_FALSE(Child<QWidget>(dialog, "btn_buy")->isVisible());
    // The step asks for 100 but is cut to the room left: 20 + 31 = 51 for the army, 100 - 31 = 69
    // for the city.
    ClickArrow(dialog, "ud_supp100", SpinDirection::Up);
    EXPECT_EQ(LabelText(dialog, "lbl_afsupps"), QStringLiteral("51"));
    EXPECT_EQ(LabelText(dialog, "lbl_prvsupps"), QStringLiteral("69"));
    EXPECT_EQ(d.s().armies[army].supply, 51) << "a move takes effect at once";
    // Four steps of 10 give back 40, so the army has 51 - 40 = 11 and the city 109, more than it
    // started with.
    ClickArrow(dialog, "ud_supp10", SpinDirection::Down, 4);
    EXPECT_EQ(LabelText(dialog, "lbl_afsupps"), QStringLiteral("11"));
    ClickArrow(dialog, "ud_supp10", SpinDirection::Up);
    // Money moves from the nation to the army, not from the city: the treasury goes from 1000 to
    // 900.
    ClickArrow(dialog, "ud_mon100", SpinDirection::Up);
    dialog->close();  // the close box closes as OK does
  }));
  script.Run([&] { d.Map().SupplyArmy(); });
  EXPECT_EQ(script.seen, QStringList{"TAFSupply"});
  EXPECT_EQ(d.s().armies[army].supply, 21);
  EXPECT_EQ(d.s().cities[roma].supply, 99);
  EXPECT_EQ(d.s().armies[army].money, 600);
  EXPECT_EQ(d.s().nations[rome].money, 900);
}

// The army belongs to rome and the city to carthage, so supplies are paid for from the army's own
// money, and the price goes to the city's nation.
TEST(SupplyWindow, SuppliesAreBoughtFromAForeignCity) {
  DialogFixture d;
  const int carthago = d.w.AddCity(carthage, {50, 50}, 20, false, "Carthago");
  const int army = d.w.AddArmy(rome, {51, 50}, {{0, 5000}});
  d.w.s().armies[army].supply = 0;
  d.w.s().armies[army].money = 3;  // buys at most 15
  d.Play();
  // Taken before the dialog opens, since the purchase changes it; the last check compares against
  // this figure.
  const int32_t carthageMoney = d.s().nations[carthage].money;
  d.Select({51, 50});
  ModalScript script;
  script.Then(Work([&](QWidget* dialog) {
    EXPECT_FALSE(Child<QWidget>(dialog, "ud_supp10")->isVisible());
    // No caption stands without its spinner: every "10s" and "100s" shown has its spinner beside it.
    int captions = 0;
    // Captions are found by their text, not by widget name, so one left visible over a hidden
    // spinner is caught wherever it stands.
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
      if (!label->isVisible() || (label->text() != QStringLiteral("10s") && label->text() != QStringLiteral("100s")))
        continue;
      ++captions;
      bool spinnerBelow = false;
      // A spinner counts as belonging to a caption when their centres share a column and it starts
      // on the very next pixel row. QRect::bottom() is the last row inside the label, hence the +
      // 1.
      for (UpDown* spinner : dialog->findChildren<UpDown*>())
        spinnerBelow = spinnerBelow ||
                       (spinner->isVisible() && label->geometry().center().x() == spinner->geometry().center().x() &&
                        spinner->y() == label->geometry().bottom() + 1);
      EXPECT_TRUE(spinnerBelow) << label->text().toStdString() << " at " << label->x() << "," << label->y();
    }
    // Without this count the loop above would also pass if no caption were visible at all.
    EXPECT_EQ(captions, 2);  // the two buying spinners'
    // Two steps ask for 20, but 3 money at 5 supplies each pays for 15, so the amount stops there
    // and the cost at 3.
    ClickArrow(dialog, "ud_buy10", SpinDirection::Up, 2);
    EXPECT_EQ(LabelText(dialog, "lbl_buysupplies"), QStringLiteral("15"));
    EXPECT_EQ(LabelText(dialog, "lbl_buycost"), QStringLiteral("3"));
    Click(dialog, "btn_buy");
    Click(dialog, "btn_ok");
  }));
  script.Run([&] { d.Map().SupplyArmy(); });
  EXPECT_EQ(d.s().armies[army].supply, 15);
  EXPECT_EQ(d.s().armies[army].money, 0);
  EXPECT_EQ(d.s().cities[carthago].supply, 100 - 15);
  EXPECT_EQ(d.s().nations[carthage].money, carthageMoney + 3);
}

// Fortify and repair share their shape: a figure before, two spinners, the figure after and the
// cost; OK orders, Cancel and the close box change nothing.
struct OrderCase {
  // Besides labelling failures, this picks the expected figures in the test: "fortify" has its own
  // set and any other name gets those of the repair case.
  const char* name;
  // The class name the script must have seen, which proves that the order opened this dialog and
  // no other.
  const char* dialog;
  std::function<void(DialogFixture&)> world;  // builds the world and selects what is ordered
  // Called inside script.Run, because it does not return until the dialog is closed.
  std::function<void(TUnitMap&)> order;
  // This and the next two fields are names of labels in the dialog, not the texts expected in
  // them.
  const char* before;  // the first figure
  const char* after;   // the second figure after ud_10s up twice and ud_1s down once
  const char* cost;
  std::function<void(DialogFixture&)> committed;  // checks the tables after OK
};

const OrderCase orderCases[] = {
    {"fortify", "TFortifyCity",
     [](DialogFixture& d) {
       d.w.AddCity(rome, {50, 50}, 12, false, "Roma");
       // The limit matters to the figures: two steps of 10 ask for 20 and are held to 10, and the
       // step down leaves 9, so the label shows 99 %.
       d.w.s().cities[0].fort = 90;  // at most 10 more
       d.Play();
       d.Select({50, 50});
     },
     [](TUnitMap& map) { map.Fortify(); }, "lbl_initfort", "lbl_newfort", "lbl_cost",
     [](DialogFixture& d) {
       // The stored value is 990: the 90 already built, plus 100 for each point ordered.
       EXPECT_EQ(d.s().cities[0].fort, 90 + 9 * 100);  // the ordered 9 points wait as work under way
       // Each point costs 12 here, so 9 points take 108 and leave 892.
       EXPECT_EQ(d.s().nations[rome].money, 1000 - 12 * 9);
     }},
    {"repair", "TRepairFleet",
     [](DialogFixture& d) {
       d.w.AddCity(rome, {40, 50}, 12, false, "Ostia");
       // The fleet lies on the square next to the city, and its own square is the one selected
       // below.
       const int fleet = d.w.AddFleet(rome, {39, 50}, 20);
       d.w.s().fleets[fleet].cond = 60;
       d.Play();
       d.Select({39, 50});
     },
     [](TUnitMap& map) { map.RepairFlt(); }, "lbl_initrep", "lbl_newrep", "lbl_cost",
     [](DialogFixture& d) {
       // Unlike fortification, repair takes effect at once: 60 + 20 - 1 = 79.
       EXPECT_EQ(d.s().fleets[0].cond, 79);
       // The order also uses up the fleet's moves.
       EXPECT_EQ(d.s().fleets[0].moves, 0);
       // 19 points for the fleet of 20 cost 380 / 5 = 76, which leaves 924.
       EXPECT_EQ(d.s().nations[rome].money, 1000 - 20 * 19 / 5);
     }},
};

// Runs both dialogs through all three ways of closing, six runs in all.
TEST(OrderWindows, SpinnersSetTheOrderWhichOKCommitsAndCancelDiscards) {
  for (const OrderCase& c : orderCases)
    for (const char* close : {"btn_ok", "btn_cancel", "close box"}) {
      SCOPED_TRACE(std::string(c.name) + " " + close);
      // A new world for each run, since an order committed with OK would change the starting
      // figures of the next.
      DialogFixture d;
      c.world(d);
      // A full copy, taken after the world is built and before the dialog opens, so that a
      // discarded order can be compared with it.
      const GameState before = d.s();
      QString shownBefore, shownAfter, shownCost;
      ModalScript script;
      script.Then(Work([&](QWidget* dialog) {
        shownBefore = LabelText(dialog, c.before);
        ClickArrow(dialog, "ud_10s", SpinDirection::Up, 2);
        // The step down comes after the steps up, so that it starts from the limit in the fortify
        // case.
        ClickArrow(dialog, "ud_1s", SpinDirection::Down);
        shownAfter = LabelText(dialog, c.after);
        shownCost = LabelText(dialog, c.cost);
        // "close box" is no widget's name, so it has to be told apart before Click looks for a
        // button.
        if (std::string(close) == "close box")
          dialog->close();
        else
          Click(dialog, close);
      }));
      script.Run([&] { c.order(d.Map()); });
      EXPECT_EQ(script.seen, QStringList{c.dialog});
      if (std::string(c.name) == "fortify") {
        EXPECT_EQ(shownBefore, QStringLiteral("90 %"));
        EXPECT_EQ(shownAfter, QStringLiteral("99 %"));
        EXPECT_EQ(shownCost, QStringLiteral("108"));
      } else {
        EXPECT_EQ(shownBefore, QStringLiteral("60 %"));
        EXPECT_EQ(shownAfter, QStringLiteral("79 %"));
        EXPECT_EQ(shownCost, QStringLiteral("76"));
      }
      if (std::string(close) == "btn_ok") {
        c.committed(d);
      } else {
        // Whole records are compared, so a change to any compared field of the city or fleet
        // shows, not only to fort or cond.
        EXPECT_EQ(d.s().cities[0], before.cities[0]);
        EXPECT_EQ(d.s().fleets[0], before.fleets[0]);
        EXPECT_EQ(d.s().nations[rome].money, before.nations[rome].money);
      }
    }
}

TEST(MercenariesWindow, TheChosenBandIsHiredIntoTheArmy) {
  DialogFixture d;
  const int city = d.w.AddCity(carthage, {50, 50}, 20, false, "Carthago");
  const int army = d.w.AddArmy(rome, {51, 50}, {{0, 3000}});
  for (int band = 0; band < 2; ++band) {
    // A reference, so that the writes below land in the table itself.
    TMercBand& b = d.w.s().MercBand(band);
    b = d.w.s().MercTemplate(band + 1);
    // Must follow the copy from the template, which would overwrite the square. Standing on the
    // city's square puts both bands in its list.
    b.crds = d.w.s().cities[city].crds;
  }
  d.Play();
  // A copy, because hiring sets the band's troops to -1 in the table and the checks need the old
  // figures.
  const TMercBand hired = d.s().MercBand(1);
  d.Select({51, 50});
  ModalScript script;
  script.Then(Work([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Recruit mercenary unit"));
    EXPECT_EQ(LabelText(dialog, "lbl_city"), QStringLiteral("Units at Carthago"));
    EXPECT_EQ(Lines(dialog, "lbx_mercs").size(), 2);
    EXPECT_EQ(LabelText(dialog, "lbl_cost"), QStringLiteral("0"));
    // Row 1 is the second band, so hiring it first shows that the chosen band is taken and not
    // simply the first.
    ClickRows(dialog, "lbx_mercs", {1});
    const int runcost = d.s().unittypes[hired.utype].runcost;
    EXPECT_EQ(LabelText(dialog, "lbl_cost"), QString::number(hired.troops * runcost * hired.quality / 1000));
    Click(dialog, "btn_recruit");
    EXPECT_EQ(Lines(dialog, "lbx_mercs").size(), 1);
    // The hired band's price must not linger once nothing is chosen.
    EXPECT_EQ(LabelText(dialog, "lbl_cost"), QStringLiteral("0"));
    // The remaining band is now the only line, so it is row 0.
    ClickRows(dialog, "lbx_mercs", {0});
    Click(dialog, "btn_recruit");  // the last band: the dialog closes by itself
  }));
  script.Run([&] { d.Map().RecruitMercenaries(); });
  EXPECT_EQ(script.seen, QStringList{"TRecruitMercs"});
  EXPECT_EQ(script.unexpected, 0);
  const TArmy& a = d.s().armies[army];
  // Hired bands are added behind the army's own unit in the order of hiring: band 1 becomes unit 1
  // and band 0 becomes unit 2.
  EXPECT_EQ(a.units[1].merc, hired.mname);
  EXPECT_EQ(a.units[1].troops, hired.troops);
  // The builder's state still holds the figures from before the hiring, while d.s() has -1 for
  // this band.
  EXPECT_EQ(a.units[2].troops, d.w.s().MercBand(0).troops);
  EXPECT_EQ(d.s().MercBand(0).troops, -1);
  EXPECT_EQ(d.s().MercBand(1).troops, -1);
}

}  // namespace
}  // namespace marevast::ui::testing
