/*
 * Builds the texts of a peace settlement between two human players and tracks the money being
 * haggled over. The constructor fixes the result and terms once; after that only the money labels
 * change, rewritten from peacemoney after every step.
 */
#include "views/THVHBatPols.h"

#include <cstdlib>

#include "state/SharedOps.h"
#include "views/ShownNationName.h"

namespace marevast {

THVHBatPols::THVHBatPols(const GameState& s, const HumanPeaceTerms& proposed)
    : terms(proposed), peacemoney(proposed.peacemoney) {
  const std::string win = ShownNationName(s, terms.win), lose = ShownNationName(s, terms.lose);
  lbl_result1 = win + " has defeated " + lose + " in battle.";
  if (terms.honourable) {
    lbl_terms1 = "An honourable peace with no reparations or penalties.";
  } else {
    lbl_terms1 = lose + " will end all current trading agreements.";
    lbl_terms2 = lose + " will end all current alliances.";
    lbl_terms3 = lose + " will pay reparations of " + CommaNumberTrim(terms.reparation) + " talents.";
  }
  lbl_nat1 = win;
  lbl_nat2 = lose;
  PrintNumbers();
}

void THVHBatPols::PrintNumbers() {
  // The sign holds the direction: -300 reads as the winner paying and the loser receiving 300
  // talents, while zero counts as the winner receiving.
  const bool winnerpays = peacemoney < 0;
  lbl_give1 = winnerpays ? "will pay" : "will receive";
  lbl_give2 = winnerpays ? "will receive" : "will pay";
  lbl_mon1 = lbl_mon2 = CommaNumberTrim(std::abs(peacemoney)) + " talents";
}

void THVHBatPols::ChangeMoney(bool thousands, bool up) {
  const int step = thousands ? 1000 : 100;
  peacemoney = StepPeaceMoney(terms, peacemoney, up ? step : -step);
  PrintNumbers();
}

}  // namespace marevast
