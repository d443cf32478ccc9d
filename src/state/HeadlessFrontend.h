// The frontend of tests and of the headless runs that look at what was said (the turn tool, the
// battle balance, the battlefield's screenshots): it records every question asked and everything
// the rules said, and never waits. It answers each question from the test's script (answers for the
// confirmations and the peace dialogs, endTurnAnswers for the end-turn warning) and, once the
// script has run out, from its policy: agreeToAll unless its creator sets another.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "state/UnattendedFrontend.h"

namespace marevast {

// Every order goes on, every turn ends, every offer of peace and every agreement between two
// human leaders is accepted; the computer general is never stopped.
inline constexpr AnswerPolicy agreeToAll{.confirm = Answer::Yes,
                                         .endTurn = true,
                                         .peaceOffer = Answer::Yes,
                                         .peaceBetweenHumans = true,
                                         .interruptComputerGeneral = false};

class HeadlessFrontend : public UnattendedFrontend {
 public:
  explicit HeadlessFrontend(const AnswerPolicy& answers = agreeToAll) : UnattendedFrontend(answers) {}

  // Answers handed in order to Confirm, ConfirmYesNo, ConfirmWithDetail and both peace dialogs
  // (Yes = accept, OK) before the policy answers.
  std::deque<Answer> answers;
  // Answers handed in order to the end-turn warning (true = "End turn") before the policy answers.
  std::deque<bool> endTurnAnswers;
  int screenHeight = 768;

  // What the rules said and asked, in order.
  std::vector<int> sounds;
  std::vector<std::string> messages;  // ShowMessage and ShowQuestion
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
  int interruptionChecks = 0;  // how often the computer general asked whether to stop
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
  // warning shown, leaders dialogs run.
  std::vector<int> selectedNations;
  std::vector<bool> hintSettings;
  std::vector<std::vector<std::string>> endTurnWarnings;
  int leaderDialogs = 0;

  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void ShowQuestion(const std::string& text) override { ShowMessage(text); }
  Answer Confirm(const std::string& text) override;
  Answer ConfirmYesNo(const std::string& text) override { return Confirm(text); }
  Answer ConfirmWithDetail(const std::string& text, const std::string& detail) override {
    confirmationDetails.push_back(detail);
    return Confirm(text);
  }
  bool EndTurnWarning(const EndTurnCheck& check) override;
  void PickLeaders() override { ++leaderDialogs; }
  void HumanLeaderFalls(int nation) override { humanLeaderFalls.push_back(nation); }
  void ShowBattleOver(const BattleOutcome&) override { ++battleOversShown; }
  Answer OfferOfPeace(const OfferedPeaceTerms&) override;
  // Between two humans, Yes agrees on the money the terms propose.
  std::optional<int16_t> PeaceBetweenHumans(const HumanPeaceTerms& terms) override;
  bool ComputerGeneralInterrupted() override {
    ++interruptionChecks;
    return UnattendedFrontend::ComputerGeneralInterrupted();
  }

  void MakeSound(int number) override { sounds.push_back(number); }
  void Pause(int) override { ++pauses; }
  void RedrawSquare(int, int) override { ++redraws; }
  void PrintInfo() override { ++infoPrints; }
  void RefreshForms() override { ++refreshes; }
  void SetTurnTitle(const std::string& caption) override { titles.push_back(caption); }
  void SelectNation(int nation) override { selectedNations.push_back(nation); }
  void SetHints(bool shown) override { hintSettings.push_back(shown); }
  int ScreenHeight() const override { return screenHeight; }
  void PlaceMainWindow(const int16_t (&mainpos)[4]) override {
    mainWindowPlacements.push_back({mainpos[0], mainpos[1], mainpos[2], mainpos[3]});
  }
  void StartBattle() override { ++battlesStarted; }
  void RedrawBattleSquare(int, int) override { ++battleRedraws; }
  void SetBattleCaption(const std::string& caption) override { battleCaptions.push_back(caption); }
  void HighlightBattleSquares(int, int, int, int) override { ++battleHighlights; }
  void CloseBattlefield() override { ++battlefieldCloses; }
  void NewsAdded(const NewsEvent& event, const std::string& text) override { news.emplace_back(event, text); }

  // Forgets everything recorded so far (the script of answers and the policy stay).
  void ClearRecord();

 private:
  // The next scripted answer; none when the script has run out (the policy answers).
  std::optional<Answer> NextAnswer();
};

}  // namespace marevast
