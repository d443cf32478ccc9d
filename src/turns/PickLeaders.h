// The rules of the Human and computer leaders dialog: which nations human players lead and what
// their leaders are called. The view shows each row's caption, check box and name field and
// forwards a check-box press to HumanOrComputer, typing to SetLeaderText, and its buttons.
#pragma once

#include <array>
#include <string>

#include "state/GameContext.h"

namespace marevast {

inline constexpr int leadertextlength = 25;

class TPickLeaders {
 public:
  explicit TPickLeaders(GameContext& ctx);  // runs InitializeForm

  struct Row {
    std::string caption;      // "  " + name; empty for a fallen nation
    bool boxEnabled = true;   // a fallen nation cannot be ticked
    bool ticked = false;
    std::string text;         // the leader's name field (at most 25 characters)
    bool textEnabled = false;
    bool focused = false;     // the field has the keyboard focus with its whole text selected
  };

  void InitializeForm();
  // The check box of nation n was pressed.
  void HumanOrComputer(int n);
  // The player typed into nation n's enabled field (cut to 25 characters).
  void SetLeaderText(int n, const std::string& text);
  // Commits: ticked nations become human-led, unticked human nations pass to the computer.
  void OK();
  void Cancel();

  std::array<Row, nationcount> rows;
  bool Closed() const { return closed_; }
  bool Accepted() const { return accepted_; }

 private:
  GameContext& ctx_;
  bool closed_ = false;
  bool accepted_ = false;
};

}  // namespace marevast
