// The end-turn warning shows the first five findings of the check, each with its square.
#include "views/TToEndTurn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marevast {
namespace {

// Finding i gets the text "finding i" and the square (i, 2i), so from i = 1 on a mismatched pair
// or swapped coordinates would show.
EndTurnCheck Findings(int count) {
  EndTurnCheck check{true, {}};
  for (int i = 0; i < count; ++i)
    check.findings.push_back({"finding " + std::to_string(i), TCoords{int16_t(i), int16_t(2 * i)}});
  return check;
}

TEST(EndTurnWarning, ShowsAtMostFiveFindingsWithTheirSquares) {
  // Seven findings are two more than fit, so that case checks the cut; five fills the list
  // exactly.
  struct Case {
    int findings, shown;
  } cases[] = {{0, 0}, {1, 1}, {5, 5}, {7, TToEndTurn::shownlines}};
  for (const Case& c : cases) {
    const TToEndTurn warning(Findings(c.findings));
    const std::vector<std::string> lines = warning.Shown();
    const std::vector<TCoords> squares = warning.ShownSquares();
    // ASSERT rather than EXPECT, because the loop below indexes both vectors up to c.shown.
    ASSERT_EQ(static_cast<int>(lines.size()), c.shown) << c.findings;
    ASSERT_EQ(static_cast<int>(squares.size()), c.shown) << c.findings;
    for (int i = 0; i < c.shown; ++i) {
      EXPECT_EQ(lines[i], "finding " + std::to_string(i));
      EXPECT_EQ(squares[i], (TCoords{int16_t(i), int16_t(2 * i)}));
    }
  }
}

// The same single finding is used twice and only the flag differs: Fails() follows the flag, not
// the presence of findings.
TEST(EndTurnWarning, FailsAsTheCheckDid) {
  EXPECT_TRUE(TToEndTurn(Findings(1)).Fails());
  EndTurnCheck repairOnly = Findings(1);
  repairOnly.fails = false;
  EXPECT_FALSE(TToEndTurn(repairOnly).Fails());
}

}  // namespace
}  // namespace marevast
