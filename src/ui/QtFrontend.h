// The rules' frontend on Qt: message boxes, synchronous sounds and pauses that keep the windows
// painted, and the calls into the windows, forwarded to the main window and whichever game
// windows exist.
#pragma once

#include "state/Frontend.h"

namespace marevast::ui {

class QtPremierForm;

class QtFrontend : public Frontend {
 public:
  explicit QtFrontend(QtPremierForm& form) : form_(form) {}

  // PlayerQuestions: message boxes and the game's dialogs, which wait for the player.
  void ShowMessage(const std::string& text) override;
  void ShowQuestion(const std::string& text) override;
  Answer Confirm(const std::string& text) override;
  Answer ConfirmYesNo(const std::string& text) override;
  Answer ConfirmWithDetail(const std::string& text, const std::string& detail) override;
  bool EndTurnWarning(const EndTurnCheck& check) override;
  void PickLeaders() override;
  void HumanLeaderFalls(int nation) override;
  void ShowBattleOver(const BattleOutcome& outcome) override;
  // Until the peace windows are registered, no peace is made ("No", "Cancel").
  Answer OfferOfPeace(const OfferedPeaceTerms& terms) override;
  std::optional<int16_t> PeaceBetweenHumans(const HumanPeaceTerms& terms) override;

  // WindowManagement
  void RedrawSquare(int x, int y) override;
  void PrintInfo() override;
  void ShowNews() override;
  void RefreshForms() override;
  void OpenAllForms() override;
  void CloseAllForms() override;
  void EnableNation(int nation) override;
  void DisableNation(int nation) override;
  void SelectNation(int nation) override;
  void SetTurnTitle(const std::string& caption) override;
  void TurnMenusOff() override;
  void SetBusyCursor(bool busy) override;
  void SetHints(bool shown) override;
  int ScreenHeight() const override;
  int MainClientTop() const override;
  void StoreMainWindowPos(int16_t (&mainpos)[4]) override;
  void PlaceMainWindow(const int16_t (&mainpos)[4]) override;

  // Battlefield: the player's left click on the information window interrupts the general.
  void StartBattle() override;
  void RedrawBattleSquare(int x, int y) override;
  void SetBattleCaption(const std::string& caption) override;
  void HighlightBattleSquares(int ax, int ay, int bx, int by) override;
  void CloseBattlefield() override;
  bool ComputerGeneralInterrupted() override;

  // SoundsAndPauses
  void MakeSound(int number) override;
  void Pause(int tenths) override;

 private:
  QtPremierForm& form_;
};

}  // namespace marevast::ui
