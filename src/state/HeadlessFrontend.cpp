/*
 * Records each question, then answers it from a script, or through the base class's policy once
 * the script is empty. Confirmations and both peace dialogs draw from one queue, so a script must
 * list its answers in the order the questions come up; end-turn warnings have their own.
 */
#include "state/HeadlessFrontend.h"

#include "state/BattleEndResults.h"
#include "state/EndTurnCheck.h"

namespace marevast {

std::optional<Answer> HeadlessFrontend::NextAnswer() {
  if (answers.empty()) return std::nullopt;
  const Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

Answer HeadlessFrontend::Confirm(const std::string& text) {
  confirmations.push_back(text);
  const std::optional<Answer> scripted = NextAnswer();
  return scripted ? *scripted : UnattendedFrontend::Confirm(text);
}

Answer HeadlessFrontend::OfferOfPeace(const OfferedPeaceTerms& terms) {
  ++peaceOffers;
  const std::optional<Answer> scripted = NextAnswer();
  return scripted ? *scripted : UnattendedFrontend::OfferOfPeace(terms);
}

std::optional<int16_t> HeadlessFrontend::PeaceBetweenHumans(const HumanPeaceTerms& terms) {
  ++humanPeaceDialogs;
  const std::optional<Answer> scripted = NextAnswer();
  if (!scripted) return UnattendedFrontend::PeaceBetweenHumans(terms);
  // Any scripted answer other than Yes refuses the agreement, which the caller sees as an empty
  // result.
  if (*scripted != Answer::Yes) return std::nullopt;
  return terms.peacemoney;
}

bool HeadlessFrontend::EndTurnWarning(const EndTurnCheck& check) {
  // The entry is made before the findings are copied, so a check without findings still counts as
  // a warning shown.
  std::vector<std::string>& lines = endTurnWarnings.emplace_back();
  for (const EndTurnFinding& finding : check.findings) lines.push_back(finding.text);
  if (endTurnAnswers.empty()) return UnattendedFrontend::EndTurnWarning(check);
  const bool answer = endTurnAnswers.front();
  endTurnAnswers.pop_front();
  return answer;
}

// A new recording member must be reset here too, or its old contents survive the call.
// screenHeight is a setting, not a record, and stays.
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
