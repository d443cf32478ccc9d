#include "state/HeadlessFrontend.h"

namespace marevast {

Answer HeadlessFrontend::NextAnswer(Answer policyAnswer) {
  if (answers.empty()) return policyAnswer;
  const Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

Answer HeadlessFrontend::Confirm(const std::string& text) {
  confirmations.push_back(text);
  return NextAnswer(policy.confirm);
}

Answer HeadlessFrontend::OfferOfPeace(const TBattlePols&) {
  ++peaceOffers;
  return NextAnswer(policy.peaceOffer);
}

bool HeadlessFrontend::PeaceBetweenHumans(THVHBatPols&) {
  ++humanPeaceDialogs;
  return NextAnswer(policy.peaceBetweenHumans ? Answer::Yes : Answer::Cancel) == Answer::Yes;
}

bool HeadlessFrontend::EndTurnWarning(const std::vector<std::string>& lines) {
  endTurnWarnings.push_back(lines);
  if (endTurnAnswers.empty()) return policy.endTurn;
  const bool answer = endTurnAnswers.front();
  endTurnAnswers.pop_front();
  return answer;
}

void HeadlessFrontend::ClearRecord() {
  sounds.clear();
  messages.clear();
  confirmations.clear();
  confirmationDetails.clear();
  titles.clear();
  humanLeaderFalls.clear();
  news.clear();
  mainWindowPlacements.clear();
  selectedNations.clear();
  hintSettings.clear();
  endTurnWarnings.clear();
  leaderDialogs = 0;
  battleCaptions.clear();
  battleHighlights = battlefieldCloses = battleOversShown = peaceOffers = humanPeaceDialogs = 0;
  redraws = battleRedraws = pauses = battlesStarted = refreshes = infoPrints = interruptionChecks = 0;
}

}  // namespace marevast
