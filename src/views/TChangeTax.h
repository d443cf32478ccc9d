// The Change tax level dialog of the nation on turn: a track bar 0..maxtaxrate sets the new rate,
// shown with the income it would bring beside the current rate and income.
#pragma once

#include <cstdint>
#include <string>

#include "policy/Taxation.h"

namespace marevast {

class TChangeTax {
 public:
  explicit TChangeTax(GameContext& ctx);  // runs InitializeForm

  void InitializeForm();
  // The track bar moved to position (clipped to 0..maxtaxrate).
  void SetNewTax(int position);
  void PrintNewNumbers();
  void OK();
  void Cancel();

  int16_t newtax = 0;
  int trackbar = 0;
  // The label texts: lbl_oldtax, lbl_oldincome, lbl_newtax, lbl_newincome.
  std::string oldtax, oldincome, newtaxtext, newincome;
  bool Closed() const { return closed_; }

 private:
  GameContext& ctx_;
  bool closed_ = false;
};

}  // namespace marevast
