// "Repair fleet": the model of the dialog that repairs the fleet at once on OK, which costs it its
// remaining moves (forces/Supply.h RepairFleet).
#pragma once

#include <cstdint>
#include <string>

#include "state/GameContext.h"
#include "views/DialogControls.h"

namespace marevast {

class TRepairFleet {
 public:
  static constexpr const char* caption = "Repair fleet";
  static constexpr int helpcontext = 16, left = 20, top = 20, clientwidth = 360, clientheight = 145;
  enum class Spinner { ud_1s, ud_10s };

  TRepairFleet(GameContext& ctx, int fleet);  // runs InitializeForm

  void InitializeForm();
  void PrintNumbers();
  void ChangeRepair(Spinner spinner, SpinDirection dir);
  void OK();
  void Cancel();
  bool Closed() const { return closed_; }

  int16_t fltno = -1;
  int16_t repinc = 0;
  std::string lbl_initrep, lbl_newrep, lbl_cost;

 private:
  GameContext& ctx_;
  bool closed_ = false;
};

}  // namespace marevast
