// "Build fleet": the model of the dialog of the nation on turn that orders a fleet at its free
// coastal city nearest the capital (opened after BuildFleetOpeningChecks, forces/Recruitment.h).
#pragma once

#include <cstdint>
#include <string>

#include "state/GameContext.h"
#include "views/DialogControls.h"

namespace marevast {

class TBuildFleet {
 public:
  static constexpr const char* caption = "Build fleet";
  static constexpr int helpcontext = 9, left = 20, top = 20, clientwidth = 220, clientheight = 265;
  enum class SizeSpinner { ud_1s, ud_10s };

  explicit TBuildFleet(GameContext& ctx);  // runs InitializeForm

  void InitializeForm();
  void ChangeFleetSize(SizeSpinner spinner, SpinDirection dir);
  void PrintNumbers();
  void OK();
  void Cancel();
  bool Closed() const { return closed_; }

  int16_t shipstot = 0;
  int16_t cityno = -1;
  std::string lbl_ships, lbl_initcost, lbl_runcost, lbl_capacity;

 private:
  GameContext& ctx_;
  bool closed_ = false;
};

}  // namespace marevast
