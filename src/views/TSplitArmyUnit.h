// "Split unit": the model of the small dialog of "Change units" that makes two units of the
// selected unit of its owner's working copy (forces/ArmyReorganisation.h SplitArmyUnit).
#pragma once

#include <cstdint>
#include <string>

#include "views/DialogControls.h"

namespace marevast {

class TChangeArmyUnits;

class TSplitArmyUnit {
 public:
  static constexpr const char* caption = "Split unit";
  static constexpr int left = 40, top = 40, clientwidth = 240, clientheight = 245;
  enum class Spinner { ud_100s, ud_1000s };

  TSplitArmyUnit(TChangeArmyUnits& owner, int slot);

  // Down moves men from the first part to the second, up the reverse; neither part goes below the
  // type's maxsize div 5.
  void ChangeSizes(Spinner spinner, SpinDirection dir);
  void OK();
  void Cancel();
  bool Closed() const { return closed_; }

  int slot;
  int16_t part1 = 0, part2 = 0;
  std::string lbl_oldunit, lbl_unit1, lbl_unit2;

 private:
  void PrintNumbers();
  TChangeArmyUnits& owner_;
  bool closed_ = false;
};

}  // namespace marevast
