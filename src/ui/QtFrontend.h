// The rules' frontend on Qt: message boxes, synchronous sounds and pauses that keep the windows
// painted, and the calls into the windows, forwarded to the main window and whichever game
// windows exist.
#pragma once

#include "state/Frontend.h"

namespace marevast::ui {

class TPremierForm;

class QtFrontend : public Frontend {
 public:
  explicit QtFrontend(TPremierForm& form) : form_(form) {}

  void MakeSound(int number) override;
  void RedrawSquare(int x, int y) override;
  void RedrawBattleSquare(int x, int y) override;
  void ShowMessage(const std::string& text) override;
  void ShowQuestion(const std::string& text) override;
  Answer Confirm(const std::string& text) override;
  Answer ConfirmYesNo(const std::string& text) override;
  Answer ConfirmWithDetail(const std::string& text, const std::string& detail) override;
  void Pause(int tenths) override;
  int ScreenHeight() const override;
  int MainClientTop() const override;
  void PrintInfo() override;
  void ShowNews() override;

  void StartBattle() override;
  void RefreshForms() override;
  void OpenAllForms() override;
  void CloseAllForms() override;
  void EnableNation(int nation) override;
  void DisableNation(int nation) override;
  void SetTurnTitle(const std::string& caption) override;
  void TurnMenusOff() override;
  void HumanLeaderFalls(int nation) override;
  void SelectNation(int nation) override;
  void SetHints(bool shown) override;
  void SetBusyCursor(bool busy) override;
  bool EndTurnWarning(const EndTurnCheck& check) override;
  void PickLeaders() override;
  bool ComputerGeneralInterrupted() override;
  void SetBattleCaption(const std::string& caption) override;
  void HighlightBattleSquares(int ax, int ay, int bx, int by) override;
  void CloseBattlefield() override;
  void ShowBattleOver(const BattleOutcome& outcome) override;
  Answer OfferOfPeace(const OfferedPeaceTerms& terms) override;
  std::optional<int16_t> PeaceBetweenHumans(const HumanPeaceTerms& terms) override;
  void StoreMainWindowPos(int16_t (&mainpos)[4]) override;
  void PlaceMainWindow(const int16_t (&mainpos)[4]) override;

 private:
  TPremierForm& form_;
};

}  // namespace marevast::ui
