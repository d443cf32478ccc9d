// What the rules tell the player and ask of the player: message boxes, confirmations, the end-turn
// warning, the leaders' dialog and the end-of-battle dialogs.
//
// Nothing here has a default. A frontend with a player at the screen shows each one and waits; a
// frontend with nobody there says in its own declaration what it answers, so that no frontend
// approves a destructive order merely because it forgot one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace marevast {

enum class Answer { Yes, No, Cancel };

// What the rules hand to the windows to show (state/BattleEndResults.h, state/EndTurnCheck.h).
struct BattleOutcome;
struct OfferedPeaceTerms;
struct HumanPeaceTerms;
struct EndTurnCheck;

class PlayerQuestions {
 public:
  virtual ~PlayerQuestions() = default;

  // An information message box with an OK button.
  virtual void ShowMessage(const std::string& text) = 0;
  // A question box with an OK button only: the player is told, not asked (the unit map's
  // "The army is too large for this fleet ?").
  virtual void ShowQuestion(const std::string& text) = 0;
  // A confirmation box (Yes, No, Cancel); only Yes lets a destructive order go on.
  virtual Answer Confirm(const std::string& text) = 0;
  // The same question with only Yes and No (starting a new game over one, surrendering).
  virtual Answer ConfirmYesNo(const std::string& text) = 0;
  // The same confirmation with one more line below the question (the figures of an attack).
  virtual Answer ConfirmWithDetail(const std::string& text, const std::string& detail) = 0;
  // The end-of-turn warning "End turn ?" with the check's findings; true = "End turn",
  // false = "Make more moves".
  virtual bool EndTurnWarning(const EndTurnCheck& check) = 0;
  // The Human and computer leaders dialog runs modally (its rules are TPickLeaders).
  virtual void PickLeaders() = 0;
  // A human leader's game has ended (the report dialog of the fallen leader).
  virtual void HumanLeaderFalls(int nation) = 0;
  // "Battle ended" is shown with the battle's figures until the player presses OK.
  virtual void ShowBattleOver(const BattleOutcome& outcome) = 0;
  // "Offer of peace": Yes accepts the terms, anything else goes on with the war.
  virtual Answer OfferOfPeace(const OfferedPeaceTerms& terms) = 0;
  // "Peace offers between 2 human players": the money the two leaders agreed on with OK
  // (positive: the loser pays the winner), nothing for Cancel.
  virtual std::optional<int16_t> PeaceBetweenHumans(const HumanPeaceTerms& terms) = 0;
};

}  // namespace marevast
