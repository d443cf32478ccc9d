#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "forces/ArmyReorganisation.h"
#include "forces/FleetOrders.h"
#include "forces/Orders.h"
#include "forces/Supply.h"
#include "state/SharedOps.h"
#include "support/SmallWorld.h"
#include "views/DialogRunner.h"
#include "views/TAFSupply.h"
#include "views/TArmyToArmy.h"
#include "views/TChangeArmyUnits.h"
#include "views/TFleetToFleet.h"
#include "views/TFortifyCity.h"
#include "views/TRecruitMercs.h"
#include "views/TRepairFleet.h"
#include "views/TUnitMap.h"

namespace marevast {
namespace {

// Stands in for the window: the overrides draw nothing and only count their calls, so the map can
// run without a screen.
struct RecordingView : UnitMapView {
  int repaints = 0, marks = 0, buttonchanges = 0;
  void RepaintSquares() override { ++repaints; }
  void DrawSelectionMark(TCoords) override { ++marks; }
  void ButtonsChanged() override { ++buttonchanges; }
};

// Plays the user inside a dialog. A test sets one of the three functions to work the dialog's
// controls and press OK; left unset, Run returns at once, which is the same as closing the window
// without OK. The other four dialogs are only counted.
struct ScriptedDialogs : DialogRunner {
  std::function<void(TAFSupply&)> supply;
  std::function<void(TArmyToArmy&)> armytoarmy;
  std::function<void(TFleetToFleet&)> fleettofleet;
  // One count for all seven kinds of dialog, so a test that opens several compares it with the
  // value read just before its order.
  int opened = 0;
  void Run(TAFSupply& d) override {
    ++opened;
    // Calling an empty std::function throws std::bad_function_call, so an unset script has to be
    // skipped.
    if (supply) supply(d);
  }
  void Run(TArmyToArmy& d) override {
    ++opened;
    if (armytoarmy) armytoarmy(d);
  }
  void Run(TFleetToFleet& d) override {
    ++opened;
    if (fleettofleet) fleettofleet(d);
  }
  void Run(TFortifyCity&) override { ++opened; }
  void Run(TRepairFleet&) override { ++opened; }
  void Run(TRecruitMercs&) override { ++opened; }
  void Run(TChangeArmyUnits&) override { ++opened; }
};

// Rome (human, on turn) and Carthage on the small world's land block; the map view at (30, 30).
struct UnitMapWorld : ::testing::Test {
  SmallWorld w;
  RecordingView view;
  ScriptedDialogs dialogs;
  // Built from the three members above it. Members are constructed in the order of declaration, so
  // the map has to stay below them.
  TUnitMap map{w.ctx, view, dialogs};
  // Nation 0 is made human and its view is placed before InitializeForm, so the form starts on
  // that state.
  void SetUp() override {
    w.s().nations[0].human = 1;
    w.s().nations[0].viewx = 30;
    w.s().nations[0].viewy = 30;
    map.InitializeForm();
  }
  // Takes a map square, not a pixel; the way from pixel to square is SquareAt, which the geometry
  // tests check.
  void Click(TCoords c, MouseButton b = MouseButton::Left) { map.UnitMapClick(b, c); }
  bool Visible(TUnitMap::Button b) const { return map.buttons[b].visible; }
  std::vector<std::string> Messages() const { return w.ui.messages; }
};

// The same two neighbouring armies go through three clicks: a right click, a left click answered
// No and a left click answered Yes. Only the last may change the relation or start a battle.
TEST_F(UnitMapWorld, RightClickOnAnEnemyOnlyLooks) {
  int own = w.AddArmy(0, {50, 50}, {{0, 1000}});
  int enemy = w.AddArmy(1, {51, 50}, {{0, 1000}});
  Click({50, 50});
  EXPECT_EQ(w.s().selarmy, own);
  EXPECT_TRUE(Visible(TUnitMap::sb_supplyarmy));
  // Cancel has no fixed place. It stands at 174 for an army, 30 for a city, 150 for a fleet and
  // 324 for a fleet with an army aboard.
  EXPECT_EQ(map.buttons[TUnitMap::sb_cancel].left, 174);
  Click({51, 50}, MouseButton::Right);
  EXPECT_TRUE(w.ui.confirmations.empty());
  // Looking at the enemy gives up the player's own army: selarmy is cleared while selected.armynum
  // names the enemy.
  EXPECT_EQ(w.s().selarmy, -1);
  EXPECT_EQ(map.selected.armynum, enemy);
  EXPECT_FALSE(Visible(TUnitMap::sb_cancel));

  // The right click dropped the selection, so the army must be picked again or the next click
  // would have no attacker.
  Click({50, 50});
  w.ui.answers = {Answer::No};
  Click({51, 50});  // a left click asks first
  EXPECT_EQ(w.ui.confirmations, (std::vector<std::string>{"Are you sure you want to attack this army ?"}));
  EXPECT_EQ(w.s().nations[0].relations[1], relPeace);
  EXPECT_EQ(w.ui.battlesStarted, 0);
  // A No to an attack by an army also ends its selection; a fleet keeps its own after a No, as
  // FleetAttacks checks.
  EXPECT_EQ(w.s().selarmy, -1);

  Click({50, 50});
  w.ui.answers = {Answer::Yes};
  Click({51, 50});  // war is declared and the battle begins
  EXPECT_EQ(w.s().nations[0].relations[1], relWar);
  EXPECT_EQ(w.ui.battlesStarted, 1);
  // An xcrd of -1 means that no square is selected.
  EXPECT_EQ(map.selected.crds.xcrd, -1);
}

// With war already set there is nothing to declare, so the attack needs no answer and none is
// queued.
TEST_F(UnitMapWorld, AtWarTheAttackStartsAtOnce) {
  w.SetRelation(0, 1, relWar);
  w.AddArmy(0, {50, 50}, {{0, 1000}});
  w.AddArmy(1, {51, 50}, {{0, 1000}});
  Click({50, 50});
  Click({51, 50});
  EXPECT_TRUE(w.ui.confirmations.empty());
  EXPECT_EQ(w.ui.battlesStarted, 1);
}

// Two separate reasons stop the attack: first a target three columns away, then a neighbouring
// target when the army has no moves. Neither may bring up the question.
TEST_F(UnitMapWorld, NoAttackFromAfarOrWithoutMoves) {
  int own = w.AddArmy(0, {50, 50}, {{0, 1000}});
  int far = w.AddArmy(1, {53, 50}, {{0, 1000}});
  w.AddArmy(1, {51, 50}, {{0, 1000}});
  Click({50, 50});
  Click({53, 50});
  // The click on the distant army is taken as a wish to look at it, so the selection passes to the
  // enemy.
  EXPECT_EQ(map.selected.armynum, far);
  EXPECT_EQ(w.s().selarmy, -1);
  w.s().armies[own].moves = 0;
  Click({50, 50});
  Click({51, 50});
  EXPECT_TRUE(w.ui.confirmations.empty());
  EXPECT_EQ(w.ui.battlesStarted, 0);
}

// Starts from peace, so the one Yes both declares war and launches the assault of 4,000 + 4,000 +
// 2,000 = 10,000 men.
TEST_F(UnitMapWorld, AssaultOnACityAsksDeclaresAndPrintsTheNews) {
  int city = w.AddCity(1, {51, 50}, 10, false, "Carthago");
  w.AddArmy(0, {50, 50}, {{1, 4000}, {1, 4000}, {2, 2000}});
  Click({50, 50});
  w.ui.answers = {Answer::Yes};
  Click({51, 50});
  EXPECT_EQ(w.ui.confirmations, (std::vector<std::string>{"Are you sure you want to attack this city ?"}));
  EXPECT_EQ(w.s().nations[0].relations[1], relWar);
  EXPECT_FALSE(w.ui.sounds.empty());  // 6 or 7: the assault was fought
  // The test does not fix who wins, so either sound passes. The war and the cleared selection must
  // hold whatever the outcome.
  EXPECT_TRUE(w.ui.sounds.back() == 6 || w.ui.sounds.back() == 7);
  EXPECT_EQ(w.s().selarmy, -1);
  EXPECT_TRUE(w.Sound());
  (void)city;
}

// Finds the exact edge for 50 ships: 25,499 men board and 25,500 are refused, one man more.
TEST_F(UnitMapWorld, EmbarkingNeedsRoomAboard) {
  struct Case {
    int16_t troops;
    bool boards;
  } cases[] = {{25499, true}, {25500, false}};
  for (const Case& c : cases) {
    // Each case gets a world and a map of its own, so an army put aboard in the first cannot
    // affect the second.
    SmallWorld world;
    world.s().nations[0].human = 1;
    // Paint takes left, top, right and bottom. This turns column 40, rows 45 to 55, into sea, so a
    // fleet at (40, 50) lies beside the army on land at (41, 50).
    world.Paint(40, 45, 40, 55, 0);
    RecordingView v;
    DialogRunner none;
    TUnitMap m(world.ctx, v, none);
    m.InitializeForm();
    int army = world.AddArmy(0, {41, 50}, {{0, 5000}, {0, 5000}, {0, 5000}, {0, 5000}, {0, 5000}, {0, 0}});
    // Five units of 5,000 make 25,000; the sixth slot takes the rest, 499 or 500, to reach the
    // total of the case.
    world.s().armies[army].units[5].troops = static_cast<int16_t>(c.troops - 25000);
    int fleet = world.AddFleet(0, {40, 50}, 50);
    m.UnitMapClick(MouseButton::Left, {41, 50});
    m.UnitMapClick(MouseButton::Left, {40, 50});
    // Compares two truth values: the fleet must carry this army exactly when the case says it
    // boards.
    EXPECT_EQ(world.s().fleets[fleet].army == army, c.boards) << c.troops;
    EXPECT_EQ(world.ui.messages.empty(), c.boards);
    if (!c.boards) {
      EXPECT_EQ(world.ui.messages[0], "The army is too large for this fleet ?");
    }
    EXPECT_EQ(world.s().selarmy, -1);
    // Boarding and refusal alike end with the fleet selected and the army not.
    EXPECT_EQ(world.s().selfleet, fleet);
    if (c.boards) {
      EXPECT_TRUE(m.buttons[TUnitMap::sb_disbandarmy].visible);  // the army aboard has its buttons
      EXPECT_EQ(m.buttons[TUnitMap::sb_supplyarmy].left, 153);
      EXPECT_EQ(m.buttons[TUnitMap::sb_cancel].left, 324);
      EXPECT_EQ(Text(world.s().infolines[9]), "Army");
    }
    EXPECT_TRUE(world.Sound());
  }
}

// Covers three things in a row: a landing too far away, a refused order that must not disturb the
// selection, and a landing on a neighbouring square.
TEST_F(UnitMapWorld, LandingBesideTheFleetOnly) {
  w.Paint(40, 45, 40, 55, 0);
  int fleet = w.AddFleet(0, {40, 50}, 20);
  int army = w.AddArmyAboard(0, fleet, {{0, 1000}});
  Click({40, 50});
  EXPECT_EQ(map.selected.fltnum, fleet);
  Click({42, 50});  // two squares away: nothing
  // The click did nothing: the army's under is still -1 and the fleet stays selected.
  EXPECT_EQ(w.s().armies[army].under, -1);
  EXPECT_EQ(map.selected.fltnum, fleet);
  // A refused order for the army aboard leaves the fleet selected, so the landing still works.
  int city = w.AddCity(0, {41, 49}, 10);
  // Puts the band on the square of the city at (41, 49), diagonally beside the fleet, so that the
  // lack of supplies is what refuses the order.
  w.s().MercBand(0) = TMercBand{w.s().cities[city].crds, 3, 0, 500, 6};
  w.s().armies[army].supply = 0;
  map.RecruitMercenaries();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"No mercenaries will join an army with so few supplies."}));
  EXPECT_EQ(map.selected.armynum, -1);
  // (41, 51) touches the fleet's square (40, 50) at a corner, which is near enough to land.
  Click({41, 51});
  EXPECT_EQ(w.s().armies[army].crds, (TCoords{41, 51}));
  // Landing has to undo both sides of the link: the army gets a square of its own and the fleet
  // lets go of its number.
  EXPECT_EQ(w.s().fleets[fleet].army, -1);
  EXPECT_EQ(map.selected.crds.xcrd, -1);
  EXPECT_EQ(Text(w.s().infolines[0]), "Army of Rome");
  EXPECT_TRUE(w.Sound());
}

// A plains step costs one point. From 3 moves the first click spends 2 and leaves 1, so the
// selection follows the army; the second spends the last.
TEST_F(UnitMapWorld, MovingUntilTheLastPointEndsTheSelection) {
  int army = w.AddArmy(0, {50, 50}, {{0, 1000}});
  w.s().armies[army].moves = 3;
  Click({50, 50});
  Click({52, 50});  // two plains steps: one point left
  EXPECT_EQ(w.s().armies[army].crds, (TCoords{52, 50}));
  EXPECT_EQ(map.selected.armynum, army);
  EXPECT_EQ(map.selected.crds, (TCoords{52, 50}));
  Click({53, 50});
  EXPECT_EQ(w.s().armies[army].moves, 0);
  // At 0 moves the map drops the selection by itself, and with it every tool button has to go.
  EXPECT_EQ(map.selected.crds.xcrd, -1);
  for (const TUnitMap::ToolButton& b : map.buttons) EXPECT_FALSE(b.visible) << b.name;
  EXPECT_TRUE(w.Sound());
}

// Sizes snap down to whole squares of 32 pixels, but never below 8 by 8. A width of 300 falls to
// 271, since 271 + 32 = 303 is too wide; a height of 400 falls to 301 + 3 x 32 = 397; 200 by 200
// is raised to 271 by 301.
TEST_F(UnitMapWorld, WindowGeometry) {
  struct Case {
    int width, height, snappedwidth, snappedheight;
  } cases[] = {{300, 400, 271, 397}, {200, 200, 271, 301}, {335, 365, 335, 365}};
  for (const Case& c : cases) {
    map.clientwidth = c.width;
    map.clientheight = c.height;
    map.ResizeForm();
    EXPECT_EQ(map.clientwidth, c.snappedwidth) << c.width;
    EXPECT_EQ(map.clientheight, c.snappedheight) << c.height;
  }
  map.clientwidth = 271;       // 8 columns
  map.clientheight = 301;      // 8 rows
  map.AreaMapClicked(315, 5);  // as far east as the scroll bar goes
  // The click asks for column 315 as the left edge, but 8 columns must end at 319, so the view
  // stops at 312. Row 5 is within range and is kept.
  EXPECT_EQ(w.s().nations[0].viewx, 312);
  EXPECT_EQ(w.s().nations[0].viewy, 5);
  EXPECT_EQ(map.scrollh, map.ScrollHMax());
  // Pixel 70 lies in the third column, 70 div 32 = 2, giving 312 + 2 = 314. The y is counted from
  // maptop and falls in the third row, giving 5 + 2 = 7.
  EXPECT_EQ(map.SquareAt(70, 100), (TCoords{314, 7}));
}

// The last column and row come whole into the window at the scroll bars' ends, whatever its size,
// and a click there finds them: an army on row 139 (one mobilised at Memphis) can be selected.
TEST_F(UnitMapWorld, TheLastColumnAndRowCanBeScrolledToAndClicked) {
  w.Paint(318, 138, 319, 139, 2);  // plains in the south-east corner
  const int army = w.AddArmy(0, {319, 139});
  // These sizes show 8 x 8, 13 x 13 and 41 x 22 squares.
  struct Case {
    int width, height;
  } cases[] = {{271, 301}, {431, 461}, {1327, 749}};
  for (const Case& c : cases) {
    map.clientwidth = c.width;
    map.clientheight = c.height;
    map.scrollh = map.ScrollHMax();
    map.scrollv = map.ScrollVMax();
    // The bars were set directly; PaintForm carries their values into the nation's viewx and
    // viewy, which are read next.
    map.PaintForm();
    const TNation& n = w.s().nations[0];
    EXPECT_EQ(n.viewx + map.Cols() - 1, 319) << c.width;
    EXPECT_EQ(n.viewy + map.Rows() - 1, 139) << c.height;
    // A point 5 pixels inside the last visible square. With 8 columns x is 7 x 32 + 5 = 229.
    const int x = (map.Cols() - 1) * TUnitMap::squaresize + 5,
              y = TUnitMap::maptop + (map.Rows() - 1) * TUnitMap::squaresize + 5;
    ASSERT_EQ(map.SquareAt(x, y), (TCoords{319, 139})) << c.width;
    map.UnitMapClick(MouseButton::Left, map.SquareAt(x, y));
    EXPECT_EQ(map.selected.armynum, army) << c.width;
    // Clears the selection so that at the next size the click has to find the army again.
    map.EndUMSelection();
  }
}

// A click on the area map near the far corners moves the view to where the scroll bars can hold
// it, so the next repaint leaves the view where the click put it, whatever the window's size.
TEST_F(UnitMapWorld, AnAreaMapClickPutsTheViewWhereTheScrollBarsKeepIt) {
  // The windows show 8 x 8, 9 x 9, 10 x 10 and 20 x 15 squares, so the furthest allowed view
  // differs in each case.
  struct Case {
    int width, height;
  } cases[] = {{271, 301}, {303, 333}, {335, 365}, {655, 525}};
  for (const Case& c : cases) {
    map.clientwidth = c.width;
    map.clientheight = c.height;
    map.AreaMapClicked(318, 138);
    // Copied before the repaint. PaintForm sets the view from the scroll bars, so a click that
    // left the two apart would make the map jump here.
    const int16_t viewx = w.s().nations[0].viewx, viewy = w.s().nations[0].viewy;
    EXPECT_LE(map.scrollh, map.ScrollHMax()) << c.width;
    EXPECT_LE(map.scrollv, map.ScrollVMax()) << c.height;
    map.PaintForm();
    EXPECT_EQ(w.s().nations[0].viewx, viewx) << c.width;
    EXPECT_EQ(w.s().nations[0].viewy, viewy) << c.height;
  }
}

// Selects a city, a fleet, a foreign city and open ground in turn, and checks that the buttons of
// the previous selection do not linger.
TEST_F(UnitMapWorld, ToolBarFollowsTheSelection) {
  int city = w.AddCity(0, {50, 50}, 10);
  w.AddCity(1, {60, 60}, 10);
  Click({50, 50});
  EXPECT_EQ(map.selected.citynum, city);
  EXPECT_TRUE(Visible(TUnitMap::sb_fortifycity));
  EXPECT_EQ(map.buttons[TUnitMap::sb_cancel].left, 30);
  int fleet = w.AddFleet(0, {20, 20}, 10);
  Click({20, 20});
  EXPECT_EQ(w.s().selfleet, fleet);
  EXPECT_TRUE(Visible(TUnitMap::sb_scuttle));
  EXPECT_FALSE(Visible(TUnitMap::sb_supplyarmy));
  EXPECT_EQ(map.buttons[TUnitMap::sb_cancel].left, 150);
  Click({60, 60});
  // A foreign city can be looked at but takes no orders, so not even Cancel is shown.
  for (const TUnitMap::ToolButton& b : map.buttons) EXPECT_FALSE(b.visible) << b.name;
  Click({55, 55});  // open ground with no own army or fleet selected: nothing happens
  EXPECT_EQ(map.selected.crds, (TCoords{60, 60}));
  // SelectUnit accepts an empty square where a click does not: the square is selected, with no
  // army on it.
  map.SelectUnit({55, 55});
  EXPECT_EQ(map.selected.crds, (TCoords{55, 55}));
  EXPECT_EQ(map.selected.armynum, -1);
  map.CancelSelection();
  EXPECT_EQ(map.selected.crds.xcrd, -1);
}

TEST_F(UnitMapWorld, FleetAttacks) {
  int own = w.AddFleet(0, {20, 20}, 30);
  int enemy = w.AddFleet(1, {21, 20}, 10);
  // The city at (22, 21) touches the enemy fleet at (21, 20), which is what makes it docked. The
  // fleet at (19, 19), attacked later, is out of the city's reach.
  w.AddCity(1, {22, 21}, 10);  // docked at its own city
  Click({20, 20});
  Click({21, 20});
  EXPECT_EQ(Messages(), (std::vector<std::string>{"You cannot attack a fleet docked at its own city !"}));
  EXPECT_EQ(w.s().selfleet, own);

  int far = w.AddFleet(1, {19, 25}, 10);
  (void)far;
  int other = w.AddFleet(1, {19, 19}, 10);
  w.ui.answers = {Answer::No};
  Click({19, 19});
  EXPECT_EQ(w.s().selfleet, own);  // a No keeps the selection
  map.PaintForm();                 // a repaint re-selects without asking again
  // The single question is the one just answered No; the docked fleet was refused without asking,
  // and the repaint added none.
  EXPECT_EQ(w.ui.confirmations.size(), 1u);
  w.ui.answers = {Answer::Yes};
  Click({19, 19});
  EXPECT_EQ(w.s().nations[0].relations[1], relWar);
  // Either side may lose the fight, so the test accepts the loss of either fleet; a nat of -1
  // marks a fleet that is gone.
  EXPECT_TRUE(w.s().fleets[other].nat == -1 || w.s().fleets[own].nat == -1);
  EXPECT_EQ(w.s().selfleet, -1);
  EXPECT_TRUE(w.Sound());
  (void)enemy;
}

// Every order here breaks one rule. It must give exactly that rule's message and leave armies,
// fleets and map as they were.
TEST_F(UnitMapWorld, OrderRefusals) {
  w.AddCity(0, {40, 40}, 10);
  int lone = w.AddArmy(0, {60, 60}, {{0, 1000}});
  // Twenty units beside the lone army's one make 21, over the limit of 20.
  w.AddArmy(0, {61, 60}, std::vector<UnitSpec>(20, UnitSpec{0, 1000}));
  // One ship short of the 20 needed for a split. With the 90 beside it the total is 109, over the
  // limit of 100.
  int fleet = w.AddFleet(0, {20, 20}, 19);
  w.AddFleet(0, {21, 20}, 90);
  struct Case {
    TCoords square;
    // Holds a pointer to a member function, so c.order(map) calls that order on the map.
    std::function<void(TUnitMap&)> order;
    const char* message;
  } cases[] = {
      {{60, 60}, &TUnitMap::SplitArmy, "You can not split an army containing only 1 unit."},
      {{60, 60}, &TUnitMap::JoinArmies, "These 2 armies combined contain more than 20 units."},
      {{60, 60}, &TUnitMap::DisbandArmy, "An army must be near its own city to disband."},
      {{20, 20}, &TUnitMap::SplitFleet, "You can not split a fleet containing less than 20 ships."},
      {{20, 20}, &TUnitMap::JoinFleets, "There are more than 100 ships in these fleets combined."},
      {{20, 20}, &TUnitMap::RepairFlt, "The fleet can only be repaired at one of your cities."},
      {{20, 20}, &TUnitMap::ScuttleFleet, "To scuttle a fleet it must be near one of your cities."},
  };
  for (const Case& c : cases) {
    w.ui.ClearRecord();
    // Taken before the click, so the comparison covers selecting the unit as well as the refused
    // order.
    GameState before = w.s();
    Click(c.square);
    c.order(map);
    EXPECT_EQ(Messages(), (std::vector<std::string>{c.message}));
    before.selarmy = w.s().selarmy;
    before.selfleet = w.s().selfleet;
    before.infolines[0][0] = w.s().infolines[0][0];
    EXPECT_TRUE(before.armies == w.s().armies && before.fleets == w.s().fleets && before.mapdata == w.s().mapdata)
        << c.message;
  }
  (void)lone;
  (void)fleet;
}

// The fleet with the army aboard lies beside its own city and beside another fleet. Repair,
// scuttling and joining would otherwise have what they need, so the army aboard is the reason for
// the refusal.
TEST_F(UnitMapWorld, MoreOrderRefusals) {
  int city = w.AddCity(0, {40, 41}, 10);
  int fleet = w.AddFleet(0, {39, 41}, 30);
  w.AddArmyAboard(0, fleet, {{0, 1000}});
  w.AddFleet(0, {38, 41}, 10);
  // Four units of 20,000 and one of 19,000 make 99,000; the 2,000 men beside them bring it to
  // 101,000. That is only six units, so the troop limit refuses the join and not the unit limit.
  int army = w.AddArmy(0, {40, 42}, {{0, 20000}, {0, 20000}, {0, 20000}, {0, 20000}, {0, 19000}});
  int big = w.AddArmy(0, {41, 43}, {{0, 2000}});
  struct Case {
    TCoords square;
    std::function<void(TUnitMap&)> order;
    const char* message;
  } cases[] = {
      {{39, 41}, &TUnitMap::JoinArmies, "An army on a fleet cannot be combined with another."},
      {{39, 41}, &TUnitMap::RepairFlt, "A fleet cannot be repaired while it is carrying an army."},
      {{39, 41}, &TUnitMap::SplitFleet, "You can not split a fleet carrying an army."},
      {{39, 41}, &TUnitMap::JoinFleets, "You cannot join fleets if one is carrying an army."},
      {{39, 41}, &TUnitMap::ScuttleFleet, "A fleet cannot be scuttled while it is carrying an army."},
      {{40, 42}, &TUnitMap::JoinArmies, "These 2 armies combined contain more than 100,000 troops."},
  };
  for (const Case& c : cases) {
    w.ui.ClearRecord();
    Click(c.square);
    c.order(map);
    EXPECT_EQ(Messages(), (std::vector<std::string>{c.message}));
  }
  // Fortify: besieged, complete, under way.
  struct FortCase {
    int16_t fort;
    bool siege;
    const char* message;
  } forts[] = {{50, true, "You cannot fortify a city which is under siege."},
               {100, false, "This city cannot be fortified any further."},
               {150, false, "This city is already being fortified."},
               {50, false, nullptr}};
  // For the siege an enemy army stands on the square next to the city, and the two nations are set
  // at war.
  int enemy = w.AddArmy(1, {40, 40}, {{0, 1000}});
  w.SetRelation(0, 1, relWar);
  for (const FortCase& c : forts) {
    w.ui.ClearRecord();
    w.s().cities[city].fort = c.fort;
    // The siege case comes first. The later cases need the army gone, and the check of nat keeps
    // it from being removed a second time.
    if (!c.siege && w.s().armies[enemy].nat >= 0) RemoveArmy(w.ctx, enemy);
    int opened = dialogs.opened;
    Click({40, 41});
    map.Fortify();
    // A case without a message is the accepted order, which has to open exactly one dialog.
    if (c.message) {
      EXPECT_EQ(Messages(), (std::vector<std::string>{c.message}));
    } else {
      EXPECT_EQ(dialogs.opened, opened + 1);
    }
  }
  (void)army;
  (void)big;
}

// A partner must be of the same nation and on one of the eight neighbouring squares. Army b has
// only a: c is two columns away and the army at (50, 51) is foreign.
TEST_F(UnitMapWorld, AdjacentPartners) {
  int a = w.AddArmy(0, {50, 50});
  int b = w.AddArmy(0, {51, 51});
  int c = w.AddArmy(0, {49, 50});
  w.AddArmy(1, {50, 51});                // another nation's
  w.AddArmy(0, {53, 53});                // two squares or more away
  EXPECT_EQ(AdjacentArmy(w.s(), a), c);  // the last in number order
  EXPECT_EQ(AdjacentArmy(w.s(), b), a);
  RemoveArmy(w.ctx, c);
  // With c gone the search falls back to b, the other neighbour of a.
  EXPECT_EQ(AdjacentArmy(w.s(), a), b);

  int f = w.AddFleet(0, {20, 20});
  int g = w.AddFleet(0, {21, 21});
  int port = w.AddCity(0, {22, 20}, 10);
  w.AddFleetBuilding(0, port);  // stands at the city, but is not yet in service
  // The unfinished fleet is put beside both f and g and has the highest number, so it would be
  // picked if fleets still being built counted.
  w.s().fleets[w.s().fleetstotal - 1].crds = TCoords{21, 20};
  EXPECT_EQ(AdjacentFleet(w.s(), f), g);
  EXPECT_EQ(AdjacentFleet(w.s(), g), f);
}

// The selected army takes in its neighbour: units, money and supply are added, the moves are lost,
// and the neighbour is removed from the list and the map.
TEST_F(UnitMapWorld, JoiningArmies) {
  int a = w.AddArmy(0, {50, 50}, {{0, 1000}});
  int b = w.AddArmy(0, {51, 50}, {{1, 100}, {2, 200}, {3, 300}});
  w.s().armies[a].money = 100;
  w.s().armies[b].money = 50;
  w.s().armies[a].supply = 10;
  w.s().armies[b].supply = 5;
  Click({50, 50});
  map.JoinArmies();
  const TArmy& j = w.s().armies[a];
  EXPECT_EQ(UnitCount(w.s(), a), 4);
  // The neighbour's units 100, 200, 300 arrive as 100, 300, 200. Code that relies on slot numbers
  // after a join has to allow for this order.
  EXPECT_EQ(j.units[1].troops, 100);  // slot 0, then the last, then the second to last
  EXPECT_EQ(j.units[2].troops, 300);
  EXPECT_EQ(j.units[3].troops, 200);
  EXPECT_EQ(j.money, 150);
  EXPECT_EQ(j.supply, 15);
  EXPECT_EQ(j.moves, 0);
  EXPECT_EQ(w.s().armies[b].nat, -1);
  // The square of the army that was taken in shows the plains again, value 2.
  EXPECT_EQ(w.s().Square(51, 50), 2);
  EXPECT_TRUE(w.Sound());
}

// The city at (40, 41) touches both the army and the fleet, which both orders need. Money goes to
// the nation and supply to that city.
TEST_F(UnitMapWorld, DisbandingAndScuttling) {
  int city = w.AddCity(0, {40, 41}, 10);
  int army = w.AddArmy(0, {41, 41}, {{0, 1000}});
  int fleet = w.AddFleet(0, {39, 41}, 30);
  w.s().armies[army].money = 70;
  w.s().armies[army].supply = 20;
  w.s().fleets[fleet].money = 30;
  w.s().fleets[fleet].supply = 40;
  int16_t supply = w.s().cities[city].supply;
  Click({41, 41});
  // Answers are used up in order: Cancel meets the first call and Yes the second. The army stays
  // selected after the Cancel, so no new click is needed.
  w.ui.answers = {Answer::Cancel, Answer::Yes};
  map.DisbandArmy();
  EXPECT_EQ(w.s().armies[army].nat, 0);
  map.DisbandArmy();
  EXPECT_EQ(w.ui.confirmations, (std::vector<std::string>(2, "Are you sure you want to disband this army ?")));
  EXPECT_EQ(w.s().armies[army].nat, -1);
  // The treasury of 1,000 gains the army's 70; the fleet's 30 then makes 1,100.
  EXPECT_EQ(w.s().nations[0].money, 1070);
  EXPECT_EQ(w.s().cities[city].supply, supply + 20);
  EXPECT_EQ(map.selected.crds.xcrd, -1);
  Click({39, 41});
  w.ui.answers = {Answer::Yes};
  map.ScuttleFleet();
  EXPECT_EQ(w.ui.confirmations.back(), "Are you sure you want to scuttle this fleet ?");
  EXPECT_EQ(w.ui.sounds.back(), 8);
  EXPECT_EQ(w.s().fleets[fleet].nat, -1);
  EXPECT_EQ(w.s().nations[0].money, 1100);
  // Counted from the stock before both orders: 20 from the army and 40 from the fleet.
  EXPECT_EQ(w.s().cities[city].supply, supply + 60);
  EXPECT_EQ(w.s().Square(39, 41), 0);
  EXPECT_TRUE(w.Sound());
}

TEST_F(UnitMapWorld, JoiningFleetsKeepsCondition) {
  int a = w.AddFleet(0, {20, 20}, 20);
  int b = w.AddFleet(0, {21, 20}, 10);
  w.s().fleets[a].cond = 70;
  w.s().fleets[b].cond = 100;
  w.s().fleets[a].supply = 160;
  w.s().fleets[b].supply = 80;
  Click({20, 20});
  map.JoinFleets();
  EXPECT_EQ(w.s().fleets[a].ships, 30);
  // The condition is not averaged: weighted by ships it would be (20 x 70 + 10 x 100) div 30 = 80.
  // Here the selected fleet is also the one in worse condition.
  EXPECT_EQ(w.s().fleets[a].cond, 70);
  EXPECT_EQ(w.s().fleets[a].supply, 240);  // beyond 30 x 8: kept in full
  EXPECT_EQ(w.s().fleets[a].moves, 0);
  EXPECT_EQ(w.s().Square(20, 20), 316);
  // The selection keeps the value of its square too, and that has to be renewed along with the
  // map.
  EXPECT_EQ(map.selected.square, 316);
  EXPECT_TRUE(w.Sound());
}

// Runs three orders through the scripted dialogs: a supply change confirmed with OK, an army split
// closed without OK and a fleet split confirmed with OK.
TEST_F(UnitMapWorld, DialogsOpenThroughTheRunnerAndSplitsAreUndone) {
  w.AddCity(0, {40, 41}, 10);
  int army = w.AddArmy(0, {41, 41}, {{0, 1000}, {1, 1000}});
  int fleet = w.AddFleet(0, {20, 20}, 40);
  dialogs.supply = [&](TAFSupply& d) {
    EXPECT_EQ(d.armyno, army);
    d.ChangeSupply(TAFSupply::SupplySpinner::ud_supp10, SpinDirection::Down);
    d.OK();
  };
  Click({41, 41});
  map.SupplyArmy();
  EXPECT_EQ(w.s().armies[army].supply, 990);
  EXPECT_EQ(dialogs.opened, 1);

  // A split the window closes without OK is undone.
  Click({41, 41});
  // The total before the split is also the index the new army will get.
  int16_t total = w.s().armiestotal;
  map.SplitArmy();
  // Undoing the split marks the new army as gone but does not lower the total, so the list keeps
  // an empty slot at its end.
  EXPECT_EQ(w.s().armiestotal, total + 1);
  EXPECT_EQ(w.s().armies[total].nat, -1);
  EXPECT_TRUE(w.Sound());

  dialogs.fleettofleet = [](TFleetToFleet& d) {
    d.ChangeShips(TFleetToFleet::ShipSpinner::ud_ships10, SpinDirection::Down);
    d.OK();
  };
  Click({20, 20});
  map.SplitFleet();
  // The ten ships moved in the dialog leave 40 - 10 = 30, and the new fleet in the last slot has
  // the 10.
  EXPECT_EQ(w.s().fleets[fleet].ships, 30);
  EXPECT_EQ(w.s().fleets[w.s().fleetstotal - 1].ships, 10);
  EXPECT_EQ(map.selected.fltnum, fleet);
  EXPECT_TRUE(w.Sound());
  // Raises the count by hand to reach the limit on fleets. The fleet is still selected and its 30
  // ships are enough to split, so only the limit can refuse.
  w.s().fleetstotal = 98;
  w.ui.ClearRecord();
  map.SplitFleet();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"You can not make any more fleets at this time."}));
}

// A transfer that gives away every unit or ship of what it was opened for leaves the other army or
// fleet selected.
TEST_F(UnitMapWorld, AnEmptiedArmyOrFleetHandsTheSelectionOn) {
  int army = w.AddArmy(0, {41, 41}, {{0, 1000}});
  int other = w.AddArmy(0, {42, 41}, {{1, 1000}});
  // Hands over the first unit, which is the only one, so the army is empty when OK is pressed.
  dialogs.armytoarmy = [](TArmyToArmy& d) {
    d.lbx_units1.Select(0);
    d.Army1Transfer();
    d.OK();
  };
  Click({41, 41});
  map.ArmyToArmyTransfer();
  EXPECT_LT(w.s().armies[army].nat, 0);
  EXPECT_EQ(map.selected.armynum, other);
  EXPECT_EQ(map.selected.crds, (TCoords{42, 41}));

  // Ten ships, so one step of the ten-ship spinner gives away the whole fleet.
  int fleet = w.AddFleet(0, {20, 20}, 10);
  int second = w.AddFleet(0, {21, 20}, 10);
  dialogs.fleettofleet = [](TFleetToFleet& d) {
    d.ChangeShips(TFleetToFleet::ShipSpinner::ud_ships10, SpinDirection::Down);
    d.OK();
  };
  Click({20, 20});
  map.FleetToFleetTransfer();
  EXPECT_LT(w.s().fleets[fleet].nat, 0);
  EXPECT_EQ(map.selected.fltnum, second);
  // The army selected in the first half must not stay behind when the selection passes to a fleet.
  EXPECT_EQ(map.selected.armynum, -1);
  EXPECT_EQ(map.selected.crds, (TCoords{21, 20}));
  EXPECT_TRUE(w.Sound());
}

// The cases build on each other: each setup changes the same army, removing the last obstacle and
// leaving the next one. They cannot be reordered.
TEST_F(UnitMapWorld, MercenaryOrderChecks) {
  int city = w.AddCity(1, {40, 41}, 10, false, "Carthago");
  int army = w.AddArmy(0, {41, 41}, std::vector<UnitSpec>(20, UnitSpec{0, 1000}));
  w.s().MercBand(4) = TMercBand{w.s().cities[city].crds, 3, 0, 500, 6};
  struct Case {
    std::function<void()> setup;
    const char* message;
  } cases[] = {
      {[] {}, "This army already has 20 units."},
      {[&] {
         // Emptying slot 19 leaves 19 units, so the unit limit no longer applies; 19 x 5,300 =
         // 100,700 men is now too many.
         w.s().armies[army].units[19].troops = 0;
         for (int k = 0; k < 19; ++k) w.s().armies[army].units[k].troops = 5300;
       },
       "This army cannot get any bigger."},
      {[&] {
         // One unit drops from 5,300 to 4,000, which makes 99,400 men in all and passes the size
         // check, so the war is what refuses.
         w.s().armies[army].units[0].troops = 4000;
         w.SetRelation(0, 1, relWar);
       },
       "You cannot recruit from an enemy city."},
      {[&] {
         w.SetRelation(0, 1, relPeace);
         w.s().armies[army].supply = 149;  // 149 x 10000 div 99,400 = 14, short of 15
       },
       "No mercenaries will join an army with so few supplies."},
  };
  for (const Case& c : cases) {
    c.setup();
    w.ui.ClearRecord();
    Click({41, 41});
    map.RecruitMercenaries();
    EXPECT_EQ(Messages(), (std::vector<std::string>{c.message}));
  }
  // 150 x 10000 div 99,400 = 15, just enough, so the dialog opens at last.
  w.s().armies[army].supply = 150;
  int opened = dialogs.opened;
  Click({41, 41});
  map.RecruitMercenaries();
  EXPECT_EQ(dialogs.opened, opened + 1);
}

// ---- What the player is shown beside the rules ----

TEST_F(UnitMapWorld, AClickThatGivesNoOrderSaysWhyAndChangesNothing) {
  constexpr int16_t highMountains = 7;
  struct Case {
    const char* name;
    std::function<void()> build;  // the world and the selection before the click
    TCoords click;
    std::string reason;
  };
  const Case cases[] = {
      {"an army with no moves beside an enemy city",
       [&] {
         // City and army are neighbours, so the lack of moves is the only thing in the way.
         w.AddCity(1, {51, 50}, 10, false, "Felsina");
         w.s().armies[w.AddArmy(0, {50, 50})].moves = 0;
         Click({50, 50});
       },
       {51, 50},
       "This army has no moves left."},
      {"an enemy city two squares away",
       [&] {
         w.AddCity(1, {52, 50}, 10, false, "Felsina");
         w.AddArmy(0, {50, 50});
         Click({50, 50});
       },
       {52, 50},
       "Felsina is not beside this army."},
      {"an army walled in",
       [&] {
         // The mountains fill column 51 from row 49 to 51, the whole side facing the target at
         // (52, 50).
         w.Paint(51, 49, 51, 51, highMountains);
         w.AddArmy(0, {50, 50});
         Click({50, 50});
       },
       {52, 50},
       "This army cannot go that way this turn."},
      {"an army sent to sea",
       [&] {
         w.AddArmy(0, {41, 50});
         Click({41, 50});
       },
       {38, 50},
       "An army cannot march onto the sea."},
      {"a fleet with no moves told to sail",
       [&] {
         w.s().fleets[w.AddFleet(0, {35, 50})].moves = 0;
         Click({35, 50});
       },
       {33, 50},
       "This fleet has no moves left."},
      {"a fleet with no moves beside an enemy fleet",
       [&] {
         w.s().fleets[w.AddFleet(0, {35, 50})].moves = 0;
         w.AddFleet(1, {36, 50});
         Click({35, 50});
       },
       {36, 50},
       "This fleet has no moves left."},
      {"a fleet with no army told to land",
       [&] {
         w.AddFleet(0, {39, 50});
         Click({39, 50});
       },
       {40, 50},
       "This fleet carries no army to land."},
      {"a fleet sent against a city",
       [&] {
         // The city touches the fleet at a corner, so distance is not the reason given.
         w.AddCity(1, {40, 51}, 10, false, "Felsina");
         w.AddFleet(0, {39, 50});
         Click({39, 50});
       },
       {40, 51},
       "A fleet cannot attack a city."},
      {"an army sent against a fleet",
       [&] {
         w.AddFleet(1, {39, 50});
         w.AddArmy(0, {40, 50});
         Click({40, 50});
       },
       {39, 50},
       "An army cannot attack a fleet."},
      {"an army boarding a fleet that carries one",
       [&] {
         // Fifty ships, so that the army already aboard is the reason and not a lack of room.
         const int fleet = w.AddFleet(0, {39, 50}, 50);
         w.AddArmyAboard(0, fleet);
         w.AddArmy(0, {40, 50});
         Click({40, 50});
       },
       {39, 50},
       "The army cannot board: this fleet already carries an army."},
      {"nothing selected", [] {}, {50, 50}, "Select one of your armies or fleets to move it."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Makes the state anew in place, which also clears the human flag's setting, so that is set
    // again before the form is initialised. Nothing of the previous case may remain, as the last
    // one expects no selection.
    MakeSmallWorldState(w.s());
    w.s().nations[0].human = 1;
    map.InitializeForm();
    c.build();
    // Copied after build, so the click that selects the unit is not counted as a change.
    const GameState before = w.s();
    Click(c.click);
    EXPECT_EQ(map.StatusLine(), c.reason);
    EXPECT_TRUE(w.ui.confirmations.empty());
    EXPECT_TRUE(Messages().empty());
    // Nothing moved, fought or boarded: the map and every army and fleet are as they were.
    EXPECT_TRUE(std::equal(std::begin(w.s().armies), std::end(w.s().armies), std::begin(before.armies),
                           [](const TArmy& a, const TArmy& b) { return a.crds == b.crds && a.moves == b.moves; }));
    // ASSERT stops at the first square that differs instead of reporting each one on the map.
    for (int y = 0; y < mapheight; ++y)
      for (int x = 0; x < maplength; ++x) ASSERT_EQ(w.s().Square(x, y), before.Square(x, y)) << x << "," << y;
  }
}

TEST_F(UnitMapWorld, TheAttackQuestionAndTheStatusLineCarryTheAttacksFigures) {
  // 1,000 light infantry of morale 60: assault 1000 div 80 x 60 = 720. Felsina: loyalty 70 x 150 +
  // fort 40 x 250 + pop 10 x 200 = 22,500.
  const int city = w.AddCity(1, {51, 50}, 10, false, "Felsina");
  // Walls of 40 give 40 x 250 = 10,000 of the defence and are also the 40 % named in the text.
  w.s().cities[city].fort = 40;
  w.AddArmy(0, {50, 50});
  const std::string odds = "Your assault: 720 (1,000 men). Felsina's defence: 22,500 (walls 40 %).";
  Click({50, 50});
  map.Hover({51, 50});
  EXPECT_EQ(map.StatusLine(), odds);
  w.ui.answers = {Answer::No};
  Click({51, 50});
  EXPECT_EQ(w.ui.confirmations, (std::vector<std::string>{"Are you sure you want to attack this city ?"}));
  // The question itself stays short; the figures go with it as details, in the same words the
  // status line shows on hovering.
  EXPECT_EQ(w.ui.confirmationDetails, (std::vector<std::string>{odds}));

  // Against an army the line gives only the men on both sides: 3,000 + 1,500 = 4,500 for the
  // enemy.
  const int enemy = w.AddArmy(2, {49, 51}, {{0, 3000}, {4, 1500}});
  Click({50, 50});
  map.Hover({49, 51});
  EXPECT_EQ(map.StatusLine(),
            "Your army: 1,000 men. The army of " + std::string(Text(w.s().nations[2].name)) + ": 4,500 men.");
  EXPECT_GE(enemy, 0);
}

// With 2 moves on plains the army reaches the 5 x 5 block around it less its own square, 24
// squares. After one step 1 move is left, so 3 x 3 - 1 = 8.
TEST_F(UnitMapWorld, TheReachGoesWithTheSelectionAndItsSwitch) {
  const int army = w.AddArmy(0, {50, 50});
  w.s().armies[army].moves = 2;
  Click({50, 50});
  EXPECT_EQ(map.Reach().army, army);
  EXPECT_EQ(map.Reach().squares.size(), 24u);
  map.Hover({52, 51});
  EXPECT_TRUE(map.HoverPath().arrives);
  EXPECT_FALSE(map.HoverBlocked());
  // Three columns away needs three steps, one more than the army has.
  map.Hover({53, 50});
  EXPECT_FALSE(map.HoverPath().arrives);
  EXPECT_TRUE(map.HoverBlocked());
  EXPECT_EQ(map.StatusLine(), "This army cannot get there this turn.");

  // Switching the reach off also empties the path under the pointer. Switching it on works the
  // reach out again without a new click.
  map.ShowReach(false);
  EXPECT_TRUE(map.Reach().Empty());
  EXPECT_TRUE(map.HoverPath().steps.empty());
  map.ShowReach(true);
  EXPECT_EQ(map.Reach().squares.size(), 24u);
  // A move spends moves: the reach is worked out again from where the army stands, and the click
  // that gave an order leaves the status line empty.
  map.Hover({-1, -1});
  Click({51, 50});
  EXPECT_EQ(map.StatusLine(), "");
  EXPECT_EQ(map.Reach().from, (TCoords{51, 50}));
  EXPECT_EQ(map.Reach().squares.size(), 8u);
  map.CancelSelection();
  EXPECT_TRUE(map.Reach().Empty());
  EXPECT_EQ(map.Reach().army, -1);
}

// Each press goes on to the next unit that can move, armies in number order and then fleets, and
// starts over at the end. The army without moves and the foreign one are passed over.
TEST_F(UnitMapWorld, NextArmyOrFleetSkipsThoseThatCannotMoveAndNeverActs) {
  const int first = w.AddArmy(0, {50, 50});
  const int spent = w.AddArmy(0, {60, 60});
  w.s().armies[spent].moves = 0;
  const int fleet = w.AddFleet(0, {39, 52});
  const int beside = w.AddArmy(0, {40, 52});
  w.AddArmy(1, {70, 60});
  std::vector<std::pair<int, int>> order;  // (army, fleet) selected at each press
  for (int k = 0; k < 4; ++k) {
    ASSERT_TRUE(map.SelectNextUnitWithMoves());
    order.emplace_back(map.selected.armynum, map.selected.fltnum);
  }
  // Three units can move, so the fourth press shows the return to the first.
  const std::vector<std::pair<int, int>> expected = {{first, -1}, {beside, -1}, {-1, fleet}, {first, -1}};
  EXPECT_EQ(order, expected);
  // Going from the army beside the fleet to the fleet did not put the army aboard.
  EXPECT_EQ(w.s().fleets[fleet].army, -1);
  EXPECT_TRUE(map.SquareVisible(map.selected.crds));

  // With every own unit out of moves the call returns false and the status line tells the player
  // why.
  for (int a : {first, beside}) w.s().armies[a].moves = 0;
  w.s().fleets[fleet].moves = 0;
  EXPECT_FALSE(map.SelectNextUnitWithMoves());
  EXPECT_EQ(map.StatusLine(), "None of your armies and fleets can move any further this turn.");
}

}  // namespace
}  // namespace marevast
