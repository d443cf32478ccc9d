// The main window driven through its real menus and buttons on the offscreen platform.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include "state/SharedOps.h"
#include "support/UiTestSupport.h"

namespace marevast::ui::testing {
namespace {

// Every item of the six turn menus, with whether it responds outside a game.
struct ItemCase {
  const char* name;
  bool idle;
};
const ItemCase items[] = {
    {"mn_Newgame", true},       {"mn_Open", true},          {"mn_Save", false},        {"mn_SaveAs", false},
    {"mn_Exit", true},          {"mn_Endturn", false},      {"mn_Newplayer", false},   {"mn_Newnation", false},
    {"mn_Abdicate", false},     {"mn_News", false},         {"mn_Politics", false},    {"mn_Taxation", false},
    {"mn_Balancesheet", false}, {"mn_Newunit", false},      {"mn_Buildfleet", false},  {"mn_Rome", false},
    {"mn_Carthage", false},     {"mn_Thracia", false},      {"mn_Allnations", false},  {"mn_Showcities", false},
    {"mn_Showcapital", false},  {"mn_Showarmies", false},   {"mn_Showfleets", false},  {"mn_Showall", false},
    {"mn_Mercenaries", false},  {"mn_Lightinfantry", false}, {"mn_Allmercs", false},   {"mn_Findcity", false},
    {"mn_Army", false},         {"mn_Supplyarmy", false},   {"mn_Disbandarmy", false}, {"mn_Fleet", false},
    {"mn_Scuttlefleet", false}, {"mn_City", false},         {"mn_Fortifycity", false}, {"mn_Cancelselection", false},
    {"mn_Helptopics", true},    {"mn_Showhints", true},     {"mn_About", true},
};

TEST(MainWindow, AtStartOnlyNewOpenCloseAndHelpRespond) {
  MainWindowFixture f;
  for (const ItemCase& c : items) {
    QAction* item = f.form->Item(QString::fromLatin1(c.name));
    ASSERT_NE(item, nullptr) << c.name;
    EXPECT_EQ(item->isEnabled(), c.idle) << c.name;
  }
  EXPECT_EQ(f.form->windowTitle(), QStringLiteral("Marevast 2"));
  EXPECT_TRUE(f.form->Button(QStringLiteral("sb_Open"))->isVisible());
  for (const char* name : {"sb_Save", "sb_Endturn", "sb_News", "sb_Rome", "sb_Allnations"})
    EXPECT_FALSE(f.form->Button(QString::fromLatin1(name))->isVisible()) << name;
}

}  // namespace
}  // namespace marevast::ui::testing
