// The dialog "Peace offers between 2 human players": the terms the two nations would normally
// agree on, and the money the leaders settle with the 100s and 1000s spinners (positive: the
// loser pays the winner). OK pays the money shown (PayPeaceMoney), Cancel moves nothing.
#pragma once

#include <string>

#include "combat/BattleEnd.h"

namespace marevast {

class THVHBatPols {
 public:
  THVHBatPols(const GameState& s, const HumanPeaceTerms& terms);  // the InitializeForm texts

  void PrintNumbers();
  // ud_100s (thousands false) or ud_1000s (thousands true), up or down.
  void ChangeMoney(bool thousands, bool up);

  HumanPeaceTerms terms;
  int16_t peacemoney = 0;
  std::string lbl_result1, lbl_terms1, lbl_terms2, lbl_terms3, lbl_nat1, lbl_nat2;
  std::string lbl_give1, lbl_give2, lbl_mon1, lbl_mon2;
  static constexpr const char* lbl_result2 = "They would normally offer the terms below for peace.";
};

}  // namespace marevast
