// The Human and computer leaders dialog: for each nation a caption, a check box "human" and the
// leader's name field. The view forwards a check-box press to HumanOrComputer, typing to
// SetLeaderText, and its buttons; OK applies the choice (ApplyLeaderChoices).
#pragma once

#include <array>
#include <string>

#include "turns/PickLeaders.h"

namespace marevast {

class TPickLeaders {
 public:
  explicit TPickLeaders(GameContext& ctx);  // runs InitializeForm

  struct Row {
    std::string caption;     // "  " + name; empty for a fallen nation
    bool boxEnabled = true;  // a fallen nation cannot be ticked
    bool ticked = false;
    std::string text;  // the leader's name field (at most leadertextlength characters)
    bool textEnabled = false;
    bool focused = false;  // the field has the keyboard focus with its whole text selected
  };

  void InitializeForm();
  // The check box of nation n was pressed.
  void HumanOrComputer(int n);
  // The player typed into nation n's enabled field (cut to the field's length).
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
