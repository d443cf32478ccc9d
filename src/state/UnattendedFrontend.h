// The frontend of a game nobody watches (the simulator, the scenario tool, the benchmarks, trial
// games): it shows nothing, never waits, and answers every question from the policy its creator
// hands it. There is no policy by default: whoever makes one decides, field by field, whether
// orders go on, turns end and peace is made.
#pragma once

#include <optional>
#include <string>

#include "state/BattleEndResults.h"
#include "state/EndTurnCheck.h"
#include "state/Frontend.h"

namespace marevast {

struct AnswerPolicy {
  Answer confirm;                 // Confirm, ConfirmYesNo and ConfirmWithDetail
  bool endTurn;                   // the end-turn warning: true = "End turn", false = "Make more moves"
  Answer peaceOffer;              // "Offer of peace": Yes accepts the terms
  bool peaceBetweenHumans;        // "Peace offers between 2 human players": true = OK, false = Cancel
  bool interruptComputerGeneral;  // true stops the computer general after every unit
};

// Every order goes on and every turn ends; no peace is accepted, so a war ends only on the
// battlefield, and the computer general is never stopped.
inline constexpr AnswerPolicy goOnWithoutPeace{.confirm = Answer::Yes,
                                               .endTurn = true,
                                               .peaceOffer = Answer::No,
                                               .peaceBetweenHumans = false,
                                               .interruptComputerGeneral = false};

class UnattendedFrontend : public Frontend {
 public:
  explicit UnattendedFrontend(const AnswerPolicy& answers) : policy(answers) {}

  AnswerPolicy policy;

  // Nobody reads the messages and the dialogs that only report.
  void ShowMessage(const std::string&) override {}
  void ShowQuestion(const std::string&) override {}
  void HumanLeaderFalls(int) override {}
  void ShowBattleOver(const BattleOutcome&) override {}
  // Nobody picks new leaders: every nation keeps the leader it has.
  void PickLeaders() override {}

  Answer Confirm(const std::string&) override { return policy.confirm; }
  Answer ConfirmYesNo(const std::string&) override { return policy.confirm; }
  Answer ConfirmWithDetail(const std::string&, const std::string&) override { return policy.confirm; }
  bool EndTurnWarning(const EndTurnCheck&) override { return policy.endTurn; }
  Answer OfferOfPeace(const OfferedPeaceTerms&) override { return policy.peaceOffer; }
  // Agreeing between two humans takes the money the terms propose.
  std::optional<int16_t> PeaceBetweenHumans(const HumanPeaceTerms& terms) override {
    return policy.peaceBetweenHumans ? std::optional<int16_t>(terms.peacemoney) : std::nullopt;
  }
  bool ComputerGeneralInterrupted() override { return policy.interruptComputerGeneral; }
};

}  // namespace marevast
