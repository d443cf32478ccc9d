#include "state/HeadlessFrontend.h"

namespace marevast {

Answer HeadlessFrontend::Confirm(const std::string& text) {
  confirmations.push_back(text);
  if (answers.empty()) return defaultAnswer;
  Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

Answer HeadlessFrontend::OfferOfPeace(const TBattlePols&) {
  ++peaceOffers;
  if (answers.empty()) return defaultAnswer;
  Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

bool HeadlessFrontend::PeaceBetweenHumans(THVHBatPols&) {
  ++humanPeaceDialogs;
  Answer answer = defaultAnswer;
  if (!answers.empty()) {
    answer = answers.front();
    answers.pop_front();
  }
  return answer == Answer::Yes;
}

void HeadlessFrontend::ClearRecord() {
  sounds.clear();
  messages.clear();
  confirmations.clear();
  titles.clear();
  humanLeaderFalls.clear();
  mainWindowPlacements.clear();
  battleCaptions.clear();
  battleHighlights = battlefieldCloses = battleOversShown = peaceOffers = humanPeaceDialogs = 0;
  redraws = battleRedraws = pauses = battlesStarted = refreshes = infoPrints = 0;
}

}  // namespace marevast
