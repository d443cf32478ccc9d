// "Recruit mercenary unit": the model of the dialog the unit map opens for an army standing next
// to a city where bands wait (after CanRecruitMercenaries); HireBand hires (forces/Orders.h).
#pragma once

#include <cstdint>
#include <string>

#include "state/GameContext.h"
#include "views/DialogControls.h"

namespace marevast {

class TRecruitMercs {
 public:
  static constexpr const char* caption = "Recruit mercenary unit";
  static constexpr int helpcontext = 12, left = 20, top = 20, clientwidth = 490, clientheight = 165;
  static constexpr int maxlines = 10;

  TRecruitMercs(GameContext& ctx, int army);  // runs InitializeForm

  void InitializeForm();
  // A line of lbx_mercs was chosen.
  void ChangeUnit(int line);
  void RecruitMercUnit();
  void OK();
  bool Closed() const { return closed_; }

  int16_t armyno = -1;
  int16_t cityno = -1;
  int16_t fltno = -1;   // the fleet carrying the army, -1 on land
  int16_t unitno = -1;  // the selected line
  int16_t bandnos[maxlines] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

  ListBox lbx_mercs;  // single selection
  std::string lbl_city, lbl_cost = "0";

 private:
  std::string BandLine(int band) const;
  GameContext& ctx_;
  bool closed_ = false;
};

}  // namespace marevast
