// "Army recruits": the model of the dialog of the nation on turn that raises, mobilises and
// disbands its recruits (forces/Recruitment.h, forces/Orders.h RaiseRecruit).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/GameContext.h"
#include "views/DialogControls.h"

namespace marevast {

class TArmyRecruits {
 public:
  static constexpr const char* caption = "Army recruits";
  static constexpr int helpcontext = 8, left = 20, top = 20, clientwidth = 560, clientheight = 360;
  enum class SizeSpinner { ud_100s, ud_1000s };

  explicit TArmyRecruits(GameContext& ctx);  // runs InitializeForm

  void InitializeForm();
  void FillRecruitCities();
  void SetCityRecruits();
  // A line of lbx_cities was chosen.
  void ChangeCity(int line);
  // btn_litinf .. btn_hvycav: unit type 0..4.
  void NewUnitType(int type);
  void ChangeUnitSize(SizeSpinner spinner, SpinDirection dir);
  void PrintNumbers();
  void RecruitUnit();
  // Works on the selected lines of lbx_units.
  void MobilizeUnits();
  void DisbandUnits();
  void OK();
  bool Closed() const { return closed_; }

  int16_t cityno = -1;    // the selected city, -1 for all cities
  int16_t unittype = -1;  // -1 until a type is chosen
  int16_t unitsize = 0;
  std::vector<int16_t> citynos;  // per line of lbx_cities
  std::vector<int16_t> slotnos;  // per line of lbx_units

  ListBox lbx_cities;  // single selection
  ListBox lbx_units;   // multiple selection
  std::string lbl_create, lbl_cityat, lbl_newunit, lbl_initcost, lbl_runcost;

 private:
  TNation& Nation();
  std::string CityName(int city) const;
  std::string RecruitLine(int slot) const;
  GameContext& ctx_;
  bool closed_ = false;
};

}  // namespace marevast
