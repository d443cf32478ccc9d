// "Army to army transfer" / "Split army": the model of the dialog that moves units, supplies and
// money between an army and the army beside it (the empty army of a split). It works on copies of
// both armies (forces/ArmyReorganisation.h) and writes them back on OK.
#pragma once

#include <cstdint>
#include <string>

#include "state/GameContext.h"
#include "views/DialogControls.h"

namespace marevast {

class TArmyToArmy {
 public:
  static constexpr int left = 10, top = 10, clientwidth = 610, clientheight = 430;
  enum class SupplySpinner { ud_supp10, ud_supp100 };
  enum class MoneySpinner { ud_mon10, ud_mon100 };

  // Army 1 is the army, or, when the order was given through the fleet carrying it (carrier, else
  // -1), that fleet's army. Runs InitializeForm.
  TArmyToArmy(GameContext& ctx, int army, int carrier = -1);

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
  // After OK: army 2 when army 1 gave it every unit (the selection moves there), else -1.
  int16_t selectafter = -1;

  ListBox lbx_units1, lbx_units2;  // multiple selection; line i is unit slot i
  std::string lbl_army1, lbl_army2, lbl_army1supp, lbl_army2supp, lbl_army1mon, lbl_army2mon;

 private:
  void Transfer(TArmy& giver, ListBox& giverlist, TArmy& receiver, ListBox& receiverlist, int receiverfleet);
  void Disband(TArmy& army, ListBox& list);
  void FillLists();
  GameContext& ctx_;
  int16_t army_, carrier_;  // what the order was given for
  bool closed_ = false;
};

}  // namespace marevast
