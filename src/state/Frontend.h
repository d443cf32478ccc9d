// What the rules say to the player, and the few calls they make into the windows. The Qt program
// implements it; HeadlessFrontend (tests, simulator, scenario tool) records it and never waits.
//
// Every method has a harmless default so that a frontend only implements what it shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/NewsEvent.h"

namespace marevast {

enum class Answer { Yes, No, Cancel };

// The mouse button of a click the windows forward to the rules (the unit map, the battlefield).
enum class MouseButton { Left, Right, Middle };

// What the rules hand to the windows to show (combat/BattleEnd.h, turns/TurnSequence.h).
struct BattleOutcome;
struct OfferedPeaceTerms;
struct HumanPeaceTerms;
struct EndTurnCheck;

class Frontend {
 public:
  virtual ~Frontend() = default;

  // Game sounds 1..10 (an army steps, a fleet sails, a city falls ...); played synchronously.
  virtual void MakeSound(int /*number*/) {}
  // A square of the strategic map changed and is redrawn if visible.
  virtual void RedrawSquare(int /*x*/, int /*y*/) {}
  // A square of the battlefield changed.
  virtual void RedrawBattleSquare(int /*x*/, int /*y*/) {}
  // An information message box with an OK button.
  virtual void ShowMessage(const std::string& /*text*/) {}
  // A question box with an OK button only: the player is told, not asked (the unit map's
  // "The army is too large for this fleet ?"). Recorded as a message where there is no window.
  virtual void ShowQuestion(const std::string& text) { ShowMessage(text); }
  // A confirmation box (Yes, No, Cancel); only Yes lets a destructive order go on.
  virtual Answer Confirm(const std::string& /*text*/) { return Answer::Yes; }
  // The same question with only Yes and No (starting a new game over one, surrendering).
  virtual Answer ConfirmYesNo(const std::string& text) { return Confirm(text); }
  // The same confirmation with one more line below the question (the figures of an attack);
  // where nothing shows that line, it is the plain confirmation.
  virtual Answer ConfirmWithDetail(const std::string& text, const std::string& /*detail*/) { return Confirm(text); }
  // Waits tenths x 100 ms, keeping the windows painted.
  virtual void Pause(int /*tenths*/) {}
  // Height of the screen in pixels (the new-game window layout depends on it).
  virtual int ScreenHeight() const { return 768; }
  // Top of the main window's client area on the screen.
  virtual int MainClientTop() const { return 22; }
  // The information window's text (infolines) changed and is printed.
  virtual void PrintInfo() {}
  // The news list is shown in the information window.
  virtual void ShowNews() {}
  // A news line was added to the news list (AddNews); the event says what it reports.
  virtual void NewsAdded(const NewsEvent& /*event*/, const std::string& /*text*/) {}

  // Calls into the windows that rules make.
  virtual void StartBattle() {}
  virtual void RefreshForms() {}
  virtual void OpenAllForms() {}
  virtual void CloseAllForms() {}
  virtual void EnableNation(int /*nation*/) {}
  virtual void DisableNation(int /*nation*/) {}
  virtual void SetTurnTitle(const std::string& /*caption*/) {}
  virtual void TurnMenusOff() {}
  // A human leader's game has ended (the report dialog of the fallen leader).
  virtual void HumanLeaderFalls(int /*nation*/) {}
  // The nation becomes the one selected for display (the rules set shownat): its Nations menu
  // item is ticked, its button pressed, and the information window shows its status.
  virtual void SelectNation(int /*nation*/) {}
  // The application's hint display and the tick of "Show hints".
  virtual void SetHints(bool /*shown*/) {}
  // The hourglass while the computer plays, the arrow otherwise.
  virtual void SetBusyCursor(bool /*busy*/) {}
  // The end-of-turn warning "End turn ?" with the check's findings; true = "End turn",
  // false = "Make more moves".
  virtual bool EndTurnWarning(const EndTurnCheck& /*check*/) { return true; }
  // The Human and computer leaders dialog runs modally (its rules are TPickLeaders).
  virtual void PickLeaders() {}
  // A left click on the information window interrupts the computer general between units.
  virtual bool ComputerGeneralInterrupted() { return false; }
  // The tactical battlefield's caption changed.
  virtual void SetBattleCaption(const std::string& /*caption*/) {}
  // Two battlefield squares are highlighted while a shot or a fight is shown; redrawing a square
  // takes its highlight away.
  virtual void HighlightBattleSquares(int /*ax*/, int /*ay*/, int /*bx*/, int /*by*/) {}
  // The battle is over: the battlefield and the information window are hidden.
  virtual void CloseBattlefield() {}
  // "Battle ended" is shown with the battle's figures until the player presses OK.
  virtual void ShowBattleOver(const BattleOutcome& /*outcome*/) {}
  // "Offer of peace": Yes accepts the terms, anything else goes on with the war.
  virtual Answer OfferOfPeace(const OfferedPeaceTerms& /*terms*/) { return Answer::No; }
  // "Peace offers between 2 human players": the money the two leaders agreed on with OK
  // (positive: the loser pays the winner), nothing for Cancel.
  virtual std::optional<int16_t> PeaceBetweenHumans(const HumanPeaceTerms& /*terms*/) { return std::nullopt; }

  // The main window's left, top, client height and client width, written into mainpos before a
  // game is saved; a frontend without a main window leaves mainpos as it is.
  virtual void StoreMainWindowPos(int16_t (&/*mainpos*/)[4]) {}
  // A loaded game moves and sizes the main window from its mainpos.
  virtual void PlaceMainWindow(const int16_t (&/*mainpos*/)[4]) {}
};

}  // namespace marevast
