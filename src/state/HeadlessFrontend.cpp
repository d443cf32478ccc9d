#include "state/HeadlessFrontend.h"

namespace marevast {

Answer HeadlessFrontend::Confirm(const std::string& text) {
  confirmations.push_back(text);
  if (answers.empty()) return defaultAnswer;
  Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

void HeadlessFrontend::ClearRecord() {
  sounds.clear();
  messages.clear();
  confirmations.clear();
  titles.clear();
  humanLeaderFalls.clear();
  mainWindowPlacements.clear();
  redraws = battleRedraws = pauses = battlesStarted = refreshes = infoPrints = 0;
}

}  // namespace marevast
