/*
 * Answers the rules' questions from prepared queues, so play runs without a person. Each question
 * is recorded or counted first, then the front answer is used up, or the default given once the
 * queue is empty. Confirmations and both peace dialogs draw on one queue, so a script must list
 * their answers in the order the questions come; end-turn warnings have their own.
 */
#include "state/HeadlessFrontend.h"

namespace marevast {

Answer HeadlessFrontend::Confirm(const std::string& text) {
  confirmations.push_back(text);
  if (answers.empty()) return defaultAnswer;
  Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

// With defaultAnswer left at Yes, an unscripted offer is accepted, whereas the base class declines
// it.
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
  // No and Cancel both count as Cancel here.
  return answer == Answer::Yes;
}

bool HeadlessFrontend::EndTurnWarning(const std::vector<std::string>& lines) {
  endTurnWarnings.push_back(lines);
  if (endTurnAnswers.empty()) return endTurnDefault;
  const bool answer = endTurnAnswers.front();
  endTurnAnswers.pop_front();
  return answer;
}

void HeadlessFrontend::ClearRecord() {
  sounds.clear();
  messages.clear();
  confirmations.clear();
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
  redraws = battleRedraws = pauses = battlesStarted = refreshes = infoPrints = 0;
}

}  // namespace marevast
