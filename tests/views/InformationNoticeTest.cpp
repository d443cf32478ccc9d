/*
 * Checks how ShowInformationNotice wraps a text into the information lines and prints them once.
 * The title stands before the dash of the first line and later lines begin with a bare dash, so
 * LayOutInfoLine splits each into label and value. The value column takes 34 characters, and the
 * text is cut off after infolinecount lines.
 */
#include <gtest/gtest.h>

#include "support/SmallWorld.h"
#include "views/Information.h"
#include "views/InformationNotice.h"

namespace marevast {
namespace {

TEST(InformationNotice, TheTextIsWrappedIntoTheValueColumnWithItsDashesAsWritten) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  };
  const std::string path = "/home/p/.local/share/Marevast 2/autosave-1 (2).sav";
  // "This turn was not autosaved. The" is 32 characters and " disk" would make 37, so the line
  // breaks there.
  const Case cases[] = {
      {"one line", "Written.", {"Autosave -Written."}},
      {"at blanks",
       "This turn was not autosaved. The disk is full.",
       {"Autosave -This turn was not autosaved. The", "-disk is full."}},
      {"a word longer than the column is cut", std::string(40, 'x'), {"Autosave -" + std::string(34, 'x'), "-xxxxxx"}},
      {"a path keeps its dashes",
       "In " + path,
       {"Autosave -In /home/p/.local/share/Marevast", "-2/autosave-1 (2).sav"}},
      {"nothing", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SmallWorld w;
    const int printed = w.ui.infoPrints;
    ShowInformationNotice(w.ctx, "Autosave", c.text);
    // infolast is the index of the last line, so the empty text leaves it at -1, yet the window is
    // still printed.
    EXPECT_EQ(w.s().infolast + 1, int(c.lines.size()));
    EXPECT_EQ(w.ui.infoPrints, printed + 1);
    // Drawn as a label and its value: the dash is the one the notice put there.
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(Text(w.s().infolines[i]), c.lines[i]);
      const InfoLineLayout layout = LayOutInfoLine(c.lines[i]);
      EXPECT_EQ(layout.label, i == 0 ? "Autosave " : "");
      EXPECT_EQ(layout.value, c.lines[i].substr(c.lines[i].find('-') + 1));
    }
  }
}

TEST(InformationNotice, ANoticeTooLongForTheWindowKeepsItsFirstFortyLines) {
  SmallWorld w;
  std::string text;
  // Each word is padded to 4 + 30 = 34 characters, a full column, so word i stands alone on line
  // i.
  for (int i = 0; i < 60; ++i)
    text += "line" + std::to_string(i) + std::string(30 - std::to_string(i).size(), '.') + " ";
  ShowInformationNotice(w.ctx, "Autosave", text);
  ASSERT_EQ(w.s().infolast, infolinecount - 1);
  EXPECT_EQ(Text(w.s().infolines[infolinecount - 1]).substr(0, 7), "-line39");
}

}  // namespace
}  // namespace marevast
