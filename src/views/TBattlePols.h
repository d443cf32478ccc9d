// The dialog "Offer of peace": the computer nation of a battle with a human one offers to end the
// war on the terms drawn for it; Yes accepts them (AcceptPeace), No goes on with the war.
#pragma once

#include <string>

#include "combat/BattleEnd.h"

namespace marevast {

class TBattlePols {
 public:
  TBattlePols(const GameState& s, const OfferedPeaceTerms& terms);  // the InitializeForm texts

  OfferedPeaceTerms terms;
  std::string lbl_result1, lbl_terms1, lbl_terms2, lbl_terms3;
  static constexpr const char* lbl_result2 = "their war with you,  if you agree to the terms below.";
  static constexpr const char* lbl_yesnote = "If the peace terms are acceptable click  YES.";
  static constexpr const char* lbl_nonote = "Otherwise to continue the war click  NO.";
};

}  // namespace marevast
