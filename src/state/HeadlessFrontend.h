// The frontend of tests, the simulator and the scenario tool: it records what the rules said,
// answers confirmations from a script and never waits.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "state/Frontend.h"

namespace marevast {

class HeadlessFrontend : public Frontend {
 public:
  // Answers handed to Confirm in order; when the script runs out, defaultAnswer is given.
  std::deque<Answer> answers;
  Answer defaultAnswer = Answer::Yes;
  int screenHeight = 768;

  // What the rules said, in order.
  std::vector<int> sounds;
  std::vector<std::string> messages;
  std::vector<std::string> confirmations;
  std::vector<std::string> confirmationDetails;  // the extra line of each ConfirmWithDetail
  std::vector<std::string> titles;
  std::vector<int> humanLeaderFalls;
  std::vector<std::pair<NewsEvent, std::string>> news;  // every news line added, with its event
  int redraws = 0;
  int battleRedraws = 0;
  int pauses = 0;
  int battlesStarted = 0;
  int refreshes = 0;
  int infoPrints = 0;
  bool interruptComputerGeneral = false;
  // The window positions loaded games asked for, in order.
  std::vector<std::array<int16_t, 4>> mainWindowPlacements;
  // The battlefield: captions in order, highlights, closes, end-of-battle and peace dialogs shown.
  std::vector<std::string> battleCaptions;
  int battleHighlights = 0;
  int battlefieldCloses = 0;
  int battleOversShown = 0;
  int peaceOffers = 0;
  int humanPeaceDialogs = 0;
  // The turn sequence: nations selected for display, hint settings, the findings of each end-turn
  // warning shown (answered from endTurnAnswers, true = "End turn", then endTurnDefault), leaders
  // dialogs run.
  std::vector<int> selectedNations;
  std::vector<bool> hintSettings;
  std::deque<bool> endTurnAnswers;
  bool endTurnDefault = true;
  std::vector<std::vector<std::string>> endTurnWarnings;
  int leaderDialogs = 0;

  void MakeSound(int number) override { sounds.push_back(number); }
  void RedrawSquare(int, int) override { ++redraws; }
  void RedrawBattleSquare(int, int) override { ++battleRedraws; }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void NewsAdded(const NewsEvent& event, const std::string& text) override { news.emplace_back(event, text); }
  Answer Confirm(const std::string& text) override;
  Answer ConfirmWithDetail(const std::string& text, const std::string& detail) override {
    confirmationDetails.push_back(detail);
    return Confirm(text);
  }
  void Pause(int) override { ++pauses; }
  int ScreenHeight() const override { return screenHeight; }
  void PrintInfo() override { ++infoPrints; }
  void StartBattle() override { ++battlesStarted; }
  void RefreshForms() override { ++refreshes; }
  void SetTurnTitle(const std::string& caption) override { titles.push_back(caption); }
  void HumanLeaderFalls(int nation) override { humanLeaderFalls.push_back(nation); }
  bool ComputerGeneralInterrupted() override { return interruptComputerGeneral; }
  void SetBattleCaption(const std::string& caption) override { battleCaptions.push_back(caption); }
  void HighlightBattleSquares(int, int, int, int) override { ++battleHighlights; }
  void CloseBattlefield() override { ++battlefieldCloses; }
  void ShowBattleOver(const BattleOutcome&) override { ++battleOversShown; }
  // Both peace dialogs take the next scripted answer, as Confirm does (Yes = accept; between two
  // humans, the money the terms propose).
  Answer OfferOfPeace(const OfferedPeaceTerms&) override;
  std::optional<int16_t> PeaceBetweenHumans(const HumanPeaceTerms& terms) override;
  void SelectNation(int nation) override { selectedNations.push_back(nation); }
  void SetHints(bool shown) override { hintSettings.push_back(shown); }
  bool EndTurnWarning(const EndTurnCheck& check) override;
  void PickLeaders() override { ++leaderDialogs; }
  void PlaceMainWindow(const int16_t (&mainpos)[4]) override {
    mainWindowPlacements.push_back({mainpos[0], mainpos[1], mainpos[2], mainpos[3]});
  }

  // Forgets everything recorded so far (the script of answers stays).
  void ClearRecord();
};

}  // namespace marevast
