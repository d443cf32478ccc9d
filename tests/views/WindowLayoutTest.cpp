#include <gtest/gtest.h>

#include "combat/BattleChecks.h"
#include "state/SavedGame.h"
#include "support/SmallWorld.h"
#include "views/DialogRunner.h"
#include "views/TAreaMap.h"
#include "views/TInformation.h"
#include "views/TUnitMap.h"
#include "views/WindowLayout.h"

namespace marevast {
namespace {

// No check here depends on the width of text, so zero will do.
struct NoText : InformationView {
  int TextWidth(std::string_view) const override { return 0; }
};

// Rome and Carthage, both led by humans, each with the three windows of the game.
struct LayoutWorld : ::testing::Test {
  // The world, views and dialogs come before the windows because the windows' constructors receive
  // them; members are built in the order they are declared.
  SmallWorld w;
  UnitMapView unitview;
  DialogRunner dialogs;
  AreaMapView areaview;
  NoText infoview;
  TUnitMap unitmap{w.ctx, unitview, dialogs};
  TAreaMap area{w.ctx, areaview};
  TInformation info{w.ctx, infoview};

  void SetUp() override {
    for (int n : {0, 1}) {
      TNation& nation = w.s().nations[n];
      nation.human = 1;
      // Each row is left, top, client height, client width, with height before width as in
      // WindowLayout.
      int16_t start[3][4] = {{2, 51, 170, 320}, {332, 51, 461, 431}, {2, 246, 448, 320}};
      std::copy(std::begin(start[0]), std::end(start[0]), nation.areamappos);
      std::copy(std::begin(start[1]), std::end(start[1]), nation.unitmappos);
      std::copy(std::begin(start[2]), std::end(start[2]), nation.infopos);
    }
    area.AttachUnitMap(&unitmap);
  }
  // The nation's turn comes: turn and its place in the order of play agree, as in a real game.
  void OpenWindows(int nation) {
    // The turn and its place in playorder are both set before the three InitializeForm calls,
    // which load the layout of whichever nation is on turn.
    GameState& s = w.s();
    s.turn = static_cast<int16_t>(nation);
    for (int p = 0; p < nationcount; ++p)
      if (s.playorder[p] == nation) s.playpos = static_cast<int16_t>(p);
    area.InitializeForm();
    unitmap.InitializeForm();
    info.InitializeForm();
  }
  // The player moves and sizes the windows and scrolls the unit map.
  void Arrange(WindowLayout areamap, WindowLayout unit, WindowLayout information, int viewx, int viewy) {
    area.layout = areamap;
    unitmap.left = unit.left;
    unitmap.top = unit.top;
    unitmap.clientheight = unit.clientheight;
    unitmap.clientwidth = unit.clientwidth;
    unitmap.scrollh = viewx;
    unitmap.scrollv = viewy;
    // Painting carries the scroll positions into the nation's viewx and viewy. Without it the new
    // view would never reach the record.
    unitmap.PaintForm();
    info.layout = information;
  }
  // What the main window does before it hides the windows or saves the game.
  void StoreAll() {
    area.StoreFormPosition();
    StoreFormPosition(w.s(), unitmap);
    info.StoreFormPosition();
  }
  WindowLayout UnitMapLayout() const { return {unitmap.left, unitmap.top, unitmap.clientheight, unitmap.clientwidth}; }
};

TEST_F(LayoutWorld, EachPlayersWindowsComeBackOnHisNextTurn) {
  const WindowLayout romeArea{10, 60, 310, 640}, romeUnit{700, 60, 493, 591}, romeInfo{10, 400, 320, 330};
  const WindowLayout punicArea{1200, 30, 170, 320}, punicUnit{40, 300, 301, 271}, punicInfo{1500, 30, 608, 400};

  OpenWindows(0);
  Arrange(romeArea, romeUnit, romeInfo, 120, 60);
  StoreAll();

  OpenWindows(1);
  EXPECT_EQ(UnitMapLayout(), (WindowLayout{332, 51, 461, 431}));  // Carthage's own first layout
  Arrange(punicArea, punicUnit, punicInfo, 20, 90);
  StoreAll();

  // A saved game carries both layouts.
  GameState reloaded = w.s();
  const FileResult decoded = DecodeSavedGame(EncodeSavedGame(w.s()), reloaded, "layouts.sav", CheckBattleInProgress);
  ASSERT_TRUE(decoded.ok) << decoded.message;
  w.s() = reloaded;

  struct Case {
    int nation;
    WindowLayout areamap, unit, information;
    int viewx, viewy;
  } cases[] = {{0, romeArea, romeUnit, romeInfo, 120, 60}, {1, punicArea, punicUnit, punicInfo, 20, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nation);
    OpenWindows(c.nation);
    EXPECT_EQ(area.layout, c.areamap);
    EXPECT_EQ(UnitMapLayout(), c.unit);
    EXPECT_EQ(info.layout, c.information);
    unitmap.PaintForm();
    EXPECT_EQ(w.s().nations[c.nation].viewx, c.viewx);
    EXPECT_EQ(w.s().nations[c.nation].viewy, c.viewy);
  }
}

TEST_F(LayoutWorld, StoringWritesTheNationOnTurnOnly) {
  OpenWindows(1);
  Arrange({5, 6, 170, 320}, {7, 8, 301, 271}, {9, 10, 208, 320}, 0, 0);
  // The whole record is copied just before storing, so a change to any compared field of Rome
  // would show, not only one to its layouts.
  const TNation rome = w.s().nations[0];
  StoreAll();
  const TNation& carthage = w.s().nations[1];
  EXPECT_EQ(StoredLayout(carthage.areamappos), (WindowLayout{5, 6, 170, 320}));
  EXPECT_EQ(StoredLayout(carthage.unitmappos), (WindowLayout{7, 8, 301, 271}));
  EXPECT_EQ(StoredLayout(carthage.infopos), (WindowLayout{9, 10, 208, 320}));
  EXPECT_EQ(w.s().nations[0], rome);
}

// The position is always taken, even a negative one. The size counts only as a pair: in the last
// case the height is 0, so the width of 640 is ignored as well and 170 by 320 stays.
TEST(WindowLayout, ARecordWithoutASizeOnlyMovesTheWindow) {
  struct Case {
    int16_t pos[4];
    WindowLayout expected;
  } cases[] = {
      {{40, 50, 300, 200}, {40, 50, 300, 200}},
      {{40, 50, 0, 0}, {40, 50, 170, 320}},
      {{-8, 0, 0, 640}, {-8, 0, 170, 320}},
  };
  for (const Case& c : cases) {
    // The starting position of 1, 2 appears in none of the records, so a position that was not
    // restored would be noticed.
    WindowLayout layout{1, 2, 170, 320};
    RestoreLayout(c.pos, layout);
    EXPECT_EQ(layout, c.expected) << c.pos[0] << "," << c.pos[1] << "," << c.pos[2] << "," << c.pos[3];
  }
}

// A layout is brought wholly into the free area (below the main window's bars, on the screen),
// frame included; one that fits stays as the player left it.
TEST(WindowLayout, FitIntoTheFreeArea) {
  const FrameMargins frame{1, 20, 1, 5};
  const ScreenRect free{0, 66, 1366, 702};  // 1366 x 768 below a menu bar and a tool bar
  struct Case {
    const char* what;
    WindowLayout stored, fitted;
  } cases[] = {
      {"fits", {332, 95, 461, 431}, {332, 95, 461, 431}},
      {"over the bars", {332, 47, 461, 431}, {332, 66, 461, 431}},
      {"above the screen", {2, -300, 170, 320}, {2, 66, 170, 320}},
      {"past the right and bottom edges", {1200, 700, 461, 431}, {933, 282, 461, 431}},
      {"left of the screen", {-500, 100, 170, 320}, {0, 100, 170, 320}},
      {"from a larger screen", {10, 80, 1300, 2400}, {0, 66, 677, 1364}},
      {"no screen holds it", {32767, 32767, 32767, 32767}, {0, 66, 677, 1364}},
  };
  for (const Case& c : cases) EXPECT_EQ(FitInto(c.stored, frame, free), c.fitted) << c.what;
}

// On a free area smaller than the frame the title bar still stays in it.
TEST(WindowLayout, FitIntoKeepsTheTitleBarInATinyFreeArea) {
  const WindowLayout fitted = FitInto({500, 500, 400, 400}, {4, 30, 4, 4}, {10, 40, 6, 20});
  EXPECT_EQ(fitted.left, 10);
  EXPECT_EQ(fitted.top, 40);
  EXPECT_EQ(fitted.clientwidth, 1);
  EXPECT_EQ(fitted.clientheight, 1);
}

}  // namespace
}  // namespace marevast
