// "Rename unit": the model of the small dialog of "Change units" that renames the selected unit of
// its owner's working copy.
#pragma once

#include <string>

namespace marevast {

class TChangeArmyUnits;

class TRenameArmyUnit {
 public:
  static constexpr const char* caption = "Rename unit";
  static constexpr int left = 40, top = 40, clientwidth = 240, clientheight = 200;
  static constexpr int maxlength = 23;

  TRenameArmyUnit(TChangeArmyUnits& owner, int slot);

  void OK();  // stores ed_newname (cut to 23 characters) as the unit's name
  void Cancel();
  bool Closed() const { return closed_; }

  int slot;
  std::string lbl_oldname, ed_newname;

 private:
  TChangeArmyUnits& owner_;
  bool closed_ = false;
};

}  // namespace marevast
