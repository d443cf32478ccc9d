/*
 * Words a peace offer from the human player's side, once, in the constructor. Whether the battle's
 * winner is human decides who is named and who bears the terms.
 */
#include "views/TBattlePols.h"

#include "state/SharedOps.h"
#include "views/ShownNationName.h"

namespace marevast {

TBattlePols::TBattlePols(const GameState& s, const OfferedPeaceTerms& offered) : terms(offered) {
  // ValidNation comes first so that an invalid number never indexes nations.
  const bool winnerhuman = ValidNation(terms.win) && s.nations[terms.win].human != 0;
  lbl_result1 = (winnerhuman ? "After losing to you in battle " + ShownNationName(s, terms.lose)
                             : "After defeating you in battle " + ShownNationName(s, terms.win)) +
                " are willing to end";
  // Honourable terms need one line, so lbl_terms2 and lbl_terms3 stay empty.
  if (terms.honourable) {
    lbl_terms1 = "An honourable peace with no reparations or penalties.";
  } else {
    const std::string subject = winnerhuman ? "They " : "You ";
    lbl_terms1 = subject + "will end all current trading agreements.";
    lbl_terms2 = subject + "will end all current alliances.";
    lbl_terms3 = subject + "will pay reparations of" + CommaNumberTrim(terms.reparation) + " talents.";
  }
}

}  // namespace marevast
