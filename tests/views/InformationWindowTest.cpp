/*
 * Checks what TInformation draws by reading its lists of pieces and erased rows instead of a
 * screen. InitializeForm takes the window's layout from a nation's infopos and opens on the news
 * or, in battle, on the information text; PrintInfo and PrintNews then choose the text, set the
 * vertical bar and lay out the lines. Rows are 16 pixels high and unscrolled text begins at x = 3.
 * Several tests set scroll positions or bar visibility by hand between calls, so the order of
 * those calls is part of what they check.
 */
#include <gtest/gtest.h>

#include <string>

#include "state/SharedOps.h"
#include "support/SmallWorld.h"
#include "views/Information.h"
#include "views/TInformation.h"

namespace marevast {
namespace {

// Six pixels a character, as a fixed-width font would give.
struct FixedWidthView : InformationView {
  int TextWidth(std::string_view text) const override { return static_cast<int>(text.size()) * 6; }
};

// Rome on turn; the window 320 x 300 at (2, 246).
struct InformationWorld : ::testing::Test {
  SmallWorld w;
  FixedWidthView view;
  TInformation info{w.ctx, view};

  void SetUp() override {
    // The record's order is left, top, height, width.
    int16_t(&pos)[4] = w.s().nations[0].infopos;
    pos[0] = 2;
    pos[1] = 246;
    pos[2] = 300;
    pos[3] = 320;
  }
  // Overwrites only the lines given and leaves older ones behind them; infolast is what ends the
  // text. An empty list would set it to -1.
  void SetInfo(std::initializer_list<std::string> lines) {
    int i = 0;
    for (const std::string& line : lines) SetText(w.s().infolines[i++], line);
    w.s().infolast = static_cast<int16_t>(i - 1);
  }
  int newsnumber = 0;
  void AddNewsLines(int count) {
    for (int i = 0; i < count; ++i) AddNews(w.ctx, {}, "News line " + std::to_string(newsnumber++));
  }
  std::vector<InfoPiece> PiecesOnRow(int y) const {
    std::vector<InfoPiece> found;
    for (const InfoPiece& p : info.pieces)
      if (p.y == y) found.push_back(p);
    return found;
  }
};

// A proportional font, so blanks cannot line the fields up.
struct ProportionalView : InformationView {
  // Capitals are 9 wide, blanks 3 and the rest 5, so Hastati LtInf measures 75 and Velites 39.
  int TextWidth(std::string_view text) const override {
    int width = 0;
    for (char c : text) width += c >= 'A' && c <= 'Z' ? 9 : c == ' ' ? 3 : 5;
    return width;
  }
};

// The battle's unit list: the heading as it is, every unit's troops, quality and morale each in a
// column of their own, the troops right-aligned.
TEST_F(InformationWorld, TheBattlesUnitListsStandInColumns) {
  ProportionalView proportional;
  TInformation window{w.ctx, proportional};
  SetInfo({"Rome's units", "Hastati LtInf    1,200    Q Fair  M Good", "WWW Legion    800    Q Elite  M Superb",
           "Velites    60    Q Raw  M Low"});
  window.InitializeForm();
  window.PrintInfo();
  auto row = [&](int line) {
    std::vector<InfoPiece> found;
    for (const InfoPiece& p : window.pieces)
      if (p.y == line * 16) found.push_back(p);
    return found;
  };
  EXPECT_EQ(row(0), (std::vector<InfoPiece>{{3, 0, "Rome's units", false}}));
  const std::vector<InfoPiece> first = row(1), second = row(2), third = row(3);
  ASSERT_EQ(first.size(), 4u);
  ASSERT_EQ(second.size(), 4u);
  ASSERT_EQ(third.size(), 4u);
  EXPECT_EQ(first[0].text, "Hastati LtInf");
  EXPECT_EQ(third[1].text, "60");
  for (int column : {2, 3}) {
    EXPECT_EQ(first[column].x, second[column].x) << column;
    EXPECT_EQ(first[column].x, third[column].x) << column;
  }
  // The troops differ in width, 25 for 1,200, 15 for 800 and 10 for 60, so equal right edges mean
  // different x values.
  auto right = [&](const InfoPiece& p) { return p.x + proportional.TextWidth(p.text); };
  EXPECT_EQ(right(first[1]), right(second[1]));
  EXPECT_EQ(right(first[1]), right(third[1]));
  EXPECT_GT(first[1].x, first[0].x + proportional.TextWidth("WWW Legion"));
}

TEST_F(InformationWorld, LinesAreSplitAtTheirFirstDashAndConquestsAreRed) {
  w.s().nations[2].unity = 0;
  w.s().nations[2].conqueror = 0;
  ShowNationStatus(w.ctx, 0);
  info.InitializeForm();
  info.PrintInfo();
  EXPECT_EQ(PiecesOnRow(0), (std::vector<InfoPiece>{{3, 0, "Nation ", false}, {103, 0, "Rome", false}}));
  // "Tax rate -10%": the label keeps its blank, the "-" is not drawn.
  EXPECT_EQ(PiecesOnRow(6 * 16), (std::vector<InfoPiece>{{3, 96, "Tax rate ", false}, {103, 96, "10%", false}}));
  EXPECT_EQ(PiecesOnRow(13 * 16), (std::vector<InfoPiece>{{3, 208, "   ( Seleucid conquerred by Rome )", true}}));
  EXPECT_EQ(PiecesOnRow(11 * 16), (std::vector<InfoPiece>{{3, 176, "  ", false}}));  // the nation shown
  EXPECT_TRUE(PiecesOnRow(27 * 16).empty());                                         // nothing past the last line
}

TEST_F(InformationWorld, UnitMovesAreDrawnInColumns) {
  std::string unit = "Legio-I hastati";
  // The name is filled up to 27 characters because the columns are cut by position: "3    12" is
  // exactly 7 long, so the third column starts at 34.
  unit.resize(27, ' ');
  unit += "3    12Thracian peltasts";
  SetInfo({"Unit moves of Rome's army.", std::string(28, ' ') + "mv  sh" + "unit set to attack", unit});
  info.InitializeForm();
  info.PrintInfo();
  EXPECT_EQ(PiecesOnRow(0), (std::vector<InfoPiece>{{3, 0, "Unit moves of Rome's army.", false}}));
  std::vector<InfoPiece> headings = PiecesOnRow(16);
  ASSERT_EQ(headings.size(), 3u);
  EXPECT_EQ(headings[1], (InfoPiece{133, 16, " mv  sh", false}));
  EXPECT_EQ(headings[2], (InfoPiece{193, 16, "unit set to attack", false}));
  // A unit's "-" is part of its name here, not a split.
  EXPECT_EQ(PiecesOnRow(32), (std::vector<InfoPiece>{{3, 32, "Legio-I hastati            ", false},
                                                     {143, 32, "3    12", false},
                                                     {193, 32, "Thracian peltasts", false}}));
}

TEST_F(InformationWorld, NewsIsDrawnWholeInBlack) {
  AddNews(w.ctx, {}, "Rome -declares war on Carthage");
  // The text imitates a conquest line of the information text; PrintNews neither colours nor
  // splits it.
  AddNews(w.ctx, {}, "   (a line that looks like a conquest");
  info.InitializeForm();
  info.PrintNews();
  EXPECT_FALSE(info.showinfo);
  EXPECT_EQ(info.pieces, (std::vector<InfoPiece>{{3, 0, "Rome -declares war on Carthage", false},
                                                 {3, 16, "   (a line that looks like a conquest", false}}));
}

TEST_F(InformationWorld, TheLayoutComesFromTheRightNation) {
  int roman = w.AddArmy(0, {50, 50});
  int punic = w.AddArmy(1, {51, 50});
  // Each nation gets its own left edge and height, so the layout shows whose record was read. 500,
  // 501 and 502 all round down to 31 x 16 = 496.
  for (int n = 0; n < 3; ++n) {
    int16_t(&pos)[4] = w.s().nations[n].infopos;
    pos[0] = static_cast<int16_t>(10 * n);
    pos[1] = 20;
    pos[2] = static_cast<int16_t>(500 + n);
    pos[3] = 330;
  }
  w.s().turn = 2;
  struct Case {
    const char* what;
    bool battle;
    int humanNation;
    int nation;
  } cases[] = {
      {"no battle: the nation on turn", false, 0, 2},
      {"a human attacker", true, 0, 0},
      {"a computer attacker: the defender", true, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w.s().battleon = c.battle;
    w.s().attarmy = static_cast<int16_t>(roman);
    w.s().defarmy = static_cast<int16_t>(punic);
    // Exactly one of the three nations is human in each case; in the last it is the defender, so
    // its layout is used and not the attacker's.
    for (int n = 0; n < 3; ++n) w.s().nations[n].human = n == c.humanNation;
    info.InitializeForm();
    EXPECT_EQ(info.LayoutNation(), c.nation);
    EXPECT_EQ(info.showinfo, c.battle);
    // Whole lines only, and the rounded height is kept in the record.
    EXPECT_EQ(info.layout, (WindowLayout{10 * c.nation, 20, 496, 330}));
    EXPECT_EQ(w.s().nations[c.nation].infopos[2], 496);
  }
}

TEST_F(InformationWorld, OpeningOnTheNewsShowsTheNewest) {
  // By the formula of the second case the third would give 39 - 81 div 16 + 1 = 35, but the bar
  // ends at 30.
  struct Case {
    int newslines, height;
    bool barShown;
    int position;
  } cases[] = {
      {5, 200, false, 0},   // 192 pixels once rounded to whole lines
      {40, 208, true, 28},  // 39 - (208 - 15) div 16 + 1
      {40, 96, true, 30},   // as far as the bar goes
  };
  for (const Case& c : cases) {
    // Emptying the news and restarting the numbers together keeps a line's number equal to its
    // index in every case.
    w.s().newslast = -1;
    newsnumber = 0;
    AddNewsLines(c.newslines);
    w.s().nations[0].infopos[2] = static_cast<int16_t>(c.height);
    info.scrollh.visible = true;
    info.InitializeForm();
    EXPECT_EQ(info.scrollv.visible, c.barShown) << c.newslines << " lines, " << c.height;
    EXPECT_EQ(info.scrollv.position, c.position) << c.newslines << " lines, " << c.height;
  }
}

TEST_F(InformationWorld, NewsAndInformationScrollBars) {
  w.s().nations[0].infopos[2] = 200;
  AddNewsLines(5);
  info.InitializeForm();
  info.PrintNews();
  EXPECT_FALSE(info.scrollv.visible);  // five lines fit in 200 pixels
  info.ResizeForm();
  EXPECT_FALSE(info.scrollv.visible);

  AddNewsLines(35);
  SetInfo({"City -Roma", "Controlled by -Rome"});
  info.PrintInfo();
  EXPECT_TRUE(info.showinfo);
  EXPECT_FALSE(info.scrollv.visible);
  info.PrintNews();  // from the information text: to the end of the news
  EXPECT_TRUE(info.scrollv.visible);
  EXPECT_EQ(info.scrollv.position, 29);  // 39 - 192 div 16 + 2
  EXPECT_EQ(PiecesOnRow(0).front().text, "News line 29");

  info.scrollv.position = 12;
  info.PrintNews();  // already on the news: where the player scrolled it
  EXPECT_EQ(info.scrollv.position, 12);

  // Only the count is raised: 27 lines need 432 pixels of the 192 there are, so the bar appears.
  w.s().infolast = 26;
  info.PrintInfo();  // from the news: the text from its top
  EXPECT_EQ(info.scrollv.position, 0);
  EXPECT_TRUE(info.scrollv.visible);
  info.scrollv.position = 4;
  info.PrintInfo();
  EXPECT_EQ(info.scrollv.position, 4);
  EXPECT_EQ(PiecesOnRow(0).front().text, "");  // line 4 is empty here
  // Eight lines take 128 pixels and fit, so the bar goes and the position falls back to 0;
  // otherwise the top lines would stay out of view with no bar to reach them.
  w.s().infolast = 7;
  info.PrintInfo();
  EXPECT_FALSE(info.scrollv.visible);
  EXPECT_EQ(info.scrollv.position, 0);

  info.layout.clientheight = 100;
  info.ResizeForm();  // 100 - 15 < 7 x 16
  EXPECT_TRUE(info.scrollv.visible);
}

TEST_F(InformationWorld, TheHorizontalBarFollowsTheWidestLine) {
  info.InitializeForm();
  std::string wide(58, 'x');  // 348 pixels
  SetInfo({"Short", wide});
  info.PrintInfo();
  EXPECT_TRUE(info.scrollh.visible);
  // Each step of the bar shifts the text by 8 pixels, so 5 steps move it from 3 to -37.
  info.scrollh.position = 5;
  info.PaintForm();
  EXPECT_EQ(PiecesOnRow(0).front().x, 3 - 40);

  // 312 pixels fit 320 but not 320 less the vertical bar.
  SetInfo({std::string(52, 'y')});
  // PaintForm takes the vertical bar as it finds it and subtracts its width when it is shown, so
  // the same line fits or not by this flag alone.
  info.scrollv.visible = false;
  info.PaintForm();
  EXPECT_FALSE(info.scrollh.visible);
  EXPECT_EQ(info.scrollh.position, 0);
  EXPECT_EQ(PiecesOnRow(0).front().x, 3);  // laid out again from the margin
  info.scrollv.visible = true;
  info.PaintForm();
  EXPECT_TRUE(info.scrollh.visible);
}

TEST_F(InformationWorld, RowsBelowTheLastLineAreErased) {
  w.s().nations[0].infopos[2] = 160;
  info.InitializeForm();
  SetInfo({"City -Roma", "Controlled by -Rome", "Allegiance to -Rome"});
  info.PrintInfo();
  // The first 40 entries are there for either text; after them come rows 3 to 10, from below the
  // third line to y = 160, the window's bottom edge.
  ASSERT_EQ(info.erased.size(), 40u + 8u);
  EXPECT_EQ(info.erased.front(), (InfoErase{0, 0}));
  for (int row = 3; row <= 10; ++row) EXPECT_EQ(info.erased[40 + row - 3], (InfoErase{0, row * 16}));

  // A text reaching past the bottom needs no more erasing.
  AddNewsLines(20);
  // PrintNews scrolls to the newest line, so the position is set back to 0 before FormScrolled
  // lays the text out again. The 20 lines then need 320 pixels where the window has 160.
  info.PrintNews();
  info.scrollv.position = 0;
  info.FormScrolled();
  EXPECT_EQ(info.erased.size(), 40u);
}

}  // namespace
}  // namespace marevast
