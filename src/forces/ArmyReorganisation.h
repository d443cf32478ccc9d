// Reorganising armies: moving units, supplies and money between two adjacent armies (and
// splitting an army into a new one), and renaming, splitting, joining and disbanding the units of
// one army. The dialogs work on copies of the records and write them back only on OK.
#pragma once

#include <cstdint>
#include <string>

#include "forces/DialogControls.h"
#include "state/GameContext.h"
#include "state/UnitMapSelection.h"

namespace marevast {

class TRenameArmyUnit;
class TSplitArmyUnit;

// How "Change units" runs its two small dialogs: the window shows each until the player closes
// it. The default closes it at once, as its Cancel button would; one that comes back still open
// is cancelled by the caller.
class UnitDialogs {
 public:
  virtual ~UnitDialogs() = default;
  virtual void Run(TRenameArmyUnit& dialog);
  virtual void Run(TSplitArmyUnit& dialog);
};

// A unit's line in every unit list: name, two blanks, the type's short name, the troops (with
// their three leading blanks), two blanks, the quality name.
std::string ArmyUnitLine(const GameState& s, const TArmyUnit& unit);

// The men of an army record (0 for an army without units).
int32_t ArmyMen(const TArmy& army);
// The used unit slots of an army record.
int ArmyUnitsUsed(const TArmy& army);
// Removes the unit in slot from an army record: every later slot moves down one place and slot
// 19's troops become 0.
void RemoveUnitShifting(TArmy& army, int slot);

// "Army to army transfer" / "Split army".
class TArmyToArmy {
 public:
  static constexpr int left = 10, top = 10, clientwidth = 610, clientheight = 430;
  enum class SupplySpinner { ud_supp10, ud_supp100 };
  enum class MoneySpinner { ud_mon10, ud_mon100 };

  TArmyToArmy(GameContext& ctx, UnitMapSelection& selection);  // runs InitializeForm

  void InitializeForm();
  void PrintNumbers();
  // Work on the selected lines of lbx_units1 (army 1 gives) and lbx_units2 (army 2 gives).
  void Army1Transfer();
  void Army2Transfer();
  void Army1Disband();
  void Army2Disband();
  // Up moves from army 2 to army 1, down from army 1 to army 2.
  void ChangeSupply(SupplySpinner spinner, SpinDirection dir);
  void ChangeMoney(MoneySpinner spinner, SpinDirection dir);
  void OK();
  void Cancel();
  bool Closed() const { return closed_; }

  std::string caption = "Army to army transfer";
  int helpcontext = 13;
  int16_t armyno = -1, fleet1no = -1;  // army 1 and the fleet carrying it (-1 on land)
  int16_t army2no = -1, fleet2no = -1;
  bool split = false;
  int16_t citynear = -1;  // own city next to army 1
  TArmy army1, army2;     // working copies
  int16_t mobrate = 0;    // working copy of the nation's rate

  ListBox lbx_units1, lbx_units2;  // multiple selection; line i is unit slot i
  std::string lbl_army1, lbl_army2, lbl_army1supp, lbl_army2supp, lbl_army1mon, lbl_army2mon;

 private:
  void Transfer(TArmy& giver, ListBox& giverlist, TArmy& receiver, ListBox& receiverlist, int receiverfleet);
  void Disband(TArmy& army, ListBox& list);
  void FillLists();
  GameContext& ctx_;
  UnitMapSelection& selection_;
  bool closed_ = false;
};

// "Change units": rename, split, join and disband the units of one army.
class TChangeArmyUnits {
 public:
  static constexpr const char* caption = "Change units";
  static constexpr int helpcontext = 21, left = 20, top = 20, clientwidth = 450, clientheight = 310;

  TChangeArmyUnits(GameContext& ctx, const UnitMapSelection& selection, UnitDialogs& dialogs);

  void InitializeForm();
  void FillList();
  // Work on the selected lines of lbx_units.
  void RenameUnit();
  void SplitUnit();
  void JoinUnits();
  void Disband();
  void OK();
  void Cancel();
  bool Closed() const { return closed_; }

  GameState& State() { return ctx_.state(); }

  int16_t armyno = -1;
  int16_t citynear = -1;
  TArmy army;            // working copy
  int16_t mobrate = 0;   // working copy of the nation's rate
  ListBox lbx_units;     // multiple selection; line i is unit slot i

 private:
  GameContext& ctx_;
  UnitDialogs& dialogs_;
  bool closed_ = false;
};

// "Rename unit": the selected unit of the owner dialog's working copy.
class TRenameArmyUnit {
 public:
  static constexpr const char* caption = "Rename unit";
  static constexpr int left = 40, top = 40, clientwidth = 240, clientheight = 200;
  static constexpr int maxlength = 23;

  TRenameArmyUnit(TChangeArmyUnits& owner, int slot);

  void OK();      // stores ed_newname (cut to 23 characters) as the unit's name
  void Cancel();
  bool Closed() const { return closed_; }

  int slot;
  std::string lbl_oldname, ed_newname;

 private:
  TChangeArmyUnits& owner_;
  bool closed_ = false;
};

// "Split unit": the selected unit of the owner dialog's working copy becomes two.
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

// The name a split gives its new unit: "<n><suffix> <type word> " + " Battalion" (the type words
// carry a trailing blank here, so the name holds two blanks before "Battalion").
std::string SplitUnitName(int n, int utype);

// Closes a dialog the way its window's close box does (Cancel) unless it is closed already.
void CloseUnlessClosed(TRenameArmyUnit& dialog);
void CloseUnlessClosed(TSplitArmyUnit& dialog);

}  // namespace marevast
