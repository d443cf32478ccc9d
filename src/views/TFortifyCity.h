// "Fortify <city>": the model of the dialog that orders fortification work, paid at once by the
// city's population (forces/Supply.h FortifyCity).
#pragma once

#include <cstdint>
#include <string>

#include "state/GameContext.h"
#include "views/DialogControls.h"

namespace marevast {

class TFortifyCity {
 public:
  static constexpr int helpcontext = 19, left = 20, top = 20, clientwidth = 365, clientheight = 125;
  enum class Spinner { ud_1s, ud_10s };

  TFortifyCity(GameContext& ctx, int city);  // runs InitializeForm

  void InitializeForm();
  void PrintNumbers();
  void ChangeFortification(Spinner spinner, SpinDirection dir);
  void OK();
  void Cancel();
  bool Closed() const { return closed_; }

  std::string caption;
  int16_t cityno = -1;
  int16_t fortinc = 0;
  std::string lbl_initfort, lbl_newfort, lbl_cost;

 private:
  GameContext& ctx_;
  bool closed_ = false;
};

}  // namespace marevast
