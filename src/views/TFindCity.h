// The find-city dialog: the cities of one nation listed by name (the capital in capitals), sixteen
// nation buttons to choose the nation (a fallen nation's is disabled), and a click on a name that
// brings the city near the middle of the unit map and marks it on the area map while the dialog
// stays open. OK only closes it: the view has moved already.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "state/GameContext.h"

namespace marevast {

class TAreaMap;
class TUnitMap;

class TFindCity {
 public:
  static constexpr const char* caption = "Find city";
  static constexpr int helpcontext = 10;
  static constexpr int clientwidth = 320, clientheight = 460;

  struct NationButton {
    const char* name;
    const char* caption;
  };
  // In nation order 0..15.
  static const std::array<NationButton, nationcount> nationbuttons;

  TFindCity(GameContext& ctx, TUnitMap& unitmap, TAreaMap& areamap);

  void InitializeForm();
  void FillListBox();
  void ChangeNation(int nation);
  void ChangeCity(int line);  // the line clicked in lbx_cities; -1 = none selected
  void OK() { closed = true; }

  int natsel = 0;
  std::string lbl_nat;
  std::vector<std::string> lbx_cities;
  std::vector<int16_t> linecities;          // the city of each line (the citylist has no gaps, so line i is element i)
  std::array<bool, nationcount> enabled{};  // the nation buttons
  int left = 0, top = 0;
  bool closed = false;

 private:
  GameContext& ctx_;
  TUnitMap& unitmap_;
  TAreaMap& areamap_;
};

}  // namespace marevast
