// Padded-field lines in columns: fields split at double blanks, counted from the end of the line,
// numbers right-aligned, whatever each letter measures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "views/PaddedColumns.h"

namespace marevast {
namespace {

// A proportional font: capitals 9 pixels, small letters 5, digits and the rest 6.
int Proportional(std::string_view text) {
  int width = 0;
  for (char c : text) width += c >= 'A' && c <= 'Z' ? 9 : c >= 'a' && c <= 'z' ? 5 : 6;
  return width;
}

TEST(PaddedColumns, FieldsSplitAtDoubleBlanksOnly) {
  struct Case {
    const char* line;
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {"HvInf  1,900  Rabble", {"HvInf", "1,900", "Rabble"}},
      {"LtCav  - 1,000  not ready  Carthago", {"LtCav", "- 1,000", "not ready", "Carthago"}},
      {"2nd Foot  Battalion  LtInf   2,400  Fair", {"2nd Foot", "Battalion", "LtInf", "2,400", "Fair"}},
      {"   leading and trailing   ", {"leading and trailing"}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(PaddedFields(c.line), c.fields) << '"' << c.line << '"';
}

TEST(PaddedColumns, EachColumnStartsWhereTheWidestBeforeItEnds) {
  const std::vector<std::string> lines = {"Carthage's units", "Sacred Band LtInf    1,000    Q Elite  M High",
                                          "Iberians    200    Q Raw  M Low", "Wwwww    12,345    Q Fair  M Good"};
  const PaddedColumns columns = LayOutPaddedColumns(lines, Proportional, 10);
  ASSERT_EQ(columns.fields, 4);  // the heading has one field and does not count
  EXPECT_EQ(columns.lefts[0], 0);
  EXPECT_EQ(columns.lefts[1], Proportional("Sacred Band LtInf") + 10);
  EXPECT_EQ(columns.lefts[2], columns.lefts[1] + Proportional("12,345") + 10);
  EXPECT_EQ(columns.numbers, (std::vector<bool>{false, true, false, false}));
  // The troops end at the column's right edge, the words start at its left.
  EXPECT_EQ(columns.FieldLeft(1, Proportional("200")) + Proportional("200"), columns.lefts[1] + columns.widths[1]);
  EXPECT_EQ(columns.FieldLeft(2, Proportional("Q Raw")), columns.lefts[2]);
  // Each line is split into the same columns, its text untouched.
  EXPECT_EQ(columns.Split(lines[2]), (std::vector<std::string>{"Iberians", "200", "Q Raw", "M Low"}));
  EXPECT_EQ(columns.Split(lines[0]), (std::vector<std::string>{"Carthage's units"}));
}

// A unit named with a double blank keeps its whole name in the first column when the list says
// how many fields its lines have, or when another line has fewer.
TEST(PaddedColumns, ANameWithADoubleBlankStaysInTheFirstColumn) {
  const std::vector<std::string> units = {"2nd Foot  Battalion  LtInf   2,400  Fair",
                                          "Hamilcar's Guard  HvInf   3,000  Elite"};
  for (int maxfields : {0, 4}) {
    const PaddedColumns columns = LayOutPaddedColumns(units, Proportional, 8, maxfields);
    ASSERT_EQ(columns.fields, 4) << maxfields;
    EXPECT_EQ(columns.Split(units[0]), (std::vector<std::string>{"2nd Foot  Battalion", "LtInf", "2,400", "Fair"}));
  }
  const std::vector<std::string> battalions = {units[0], "3rd Foot  Battalion  LtInf   800  Raw"};
  EXPECT_EQ(LayOutPaddedColumns(battalions, Proportional, 8, 4).Split(battalions[1]),
            (std::vector<std::string>{"3rd Foot  Battalion", "LtInf", "800", "Raw"}));
  EXPECT_EQ(LayOutPaddedColumns({"A single line"}, Proportional, 8).fields, 0);
}

}  // namespace
}  // namespace marevast
