#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "state/BattleEndResults.h"
#include "state/EndTurnCheck.h"
#include "state/Frontend.h"
#include "state/HeadlessFrontend.h"
#include "state/UnattendedFrontend.h"
#include "support/SmallWorld.h"

namespace marevast {
namespace {

// A frontend that implements every display call but no question cannot be made: the questions
// have no answer of their own.
struct DisplayOnlyFrontend : Frontend {
  void RedrawSquare(int, int) override {}
  void MakeSound(int) override {}
  void StartBattle() override {}
};

static_assert(std::is_abstract_v<PlayerQuestions>);
static_assert(std::is_abstract_v<Battlefield>, "whether the general is interrupted is the player's answer");
static_assert(std::is_abstract_v<Frontend>);
static_assert(std::is_abstract_v<DisplayOnlyFrontend>);
// The display interfaces are complete as they stand: they answer nothing.
static_assert(!std::is_abstract_v<WindowManagement>);
static_assert(!std::is_abstract_v<SoundsAndPauses>);
static_assert(!std::is_abstract_v<NewsReport>);
// A frontend for nobody exists only with the answers its creator chose.
static_assert(!std::is_abstract_v<UnattendedFrontend>);
static_assert(!std::is_default_constructible_v<UnattendedFrontend>);

// What a frontend answered to each question, asked once each in a fixed order.
struct Answers {
  Answer confirm, yesNo, withDetail, peaceOffer;
  bool humanPeace, endTurn, interrupted;
  bool operator==(const Answers&) const = default;
};

// The terms of a peace between Rome and Carthage, as the end of a battle would draw them.
const OfferedPeaceTerms offered{.win = 0, .lose = 1, .reparation = 100, .honourable = false};
const HumanPeaceTerms betweenHumans{
    .win = 0, .lose = 1, .reparation = 100, .honourable = false, .peacemoney = 100, .winlimit = 200, .loselimit = 200};

Answers AskEverything(Frontend& ui) {
  EndTurnCheck check;
  check.fails = true;
  check.findings.push_back({"An army has moves left.", TCoords{3, 4}});
  Answers a{};
  a.confirm = ui.Confirm("Disband this army ?");
  a.yesNo = ui.ConfirmYesNo("Start a new game ?");
  a.withDetail = ui.ConfirmWithDetail("Attack ?", "odds 3 to 1");
  a.peaceOffer = ui.OfferOfPeace(offered);
  a.humanPeace = ui.PeaceBetweenHumans(betweenHumans).has_value();
  a.endTurn = ui.EndTurnWarning(check);
  a.interrupted = ui.ComputerGeneralInterrupted();
  return a;
}

struct PolicyCase {
  std::string name;
  AnswerPolicy policy;
  Answers expected;
};

const std::vector<PolicyCase>& PolicyCases() {
  static const std::vector<PolicyCase> cases = {
      {"go on without peace",
       goOnWithoutPeace,
       {Answer::Yes, Answer::Yes, Answer::Yes, Answer::No, false, true, false}},
      {"agree to all", agreeToAll, {Answer::Yes, Answer::Yes, Answer::Yes, Answer::Yes, true, true, false}},
      {"refuse everything",
       {.confirm = Answer::Cancel,
        .endTurn = false,
        .peaceOffer = Answer::No,
        .peaceBetweenHumans = false,
        .interruptComputerGeneral = true},
       {Answer::Cancel, Answer::Cancel, Answer::Cancel, Answer::No, false, false, true}},
  };
  return cases;
}

// With nobody at the screen every question gets the policy's answer, whichever policy it is,
// from the silent frontend and from the recording one alike.
TEST(FrontendsForNobody, AnswerEveryQuestionFromTheirPolicy) {
  for (const PolicyCase& c : PolicyCases()) {
    SCOPED_TRACE(c.name);
    UnattendedFrontend unattended(c.policy);
    HeadlessFrontend headless(c.policy);
    EXPECT_EQ(AskEverything(unattended), c.expected);
    EXPECT_EQ(AskEverything(headless), c.expected);
  }
}

// The headless frontend records each question it was asked, with what the question showed.
TEST(HeadlessFrontend, RecordsEveryQuestion) {
  SmallWorld w;
  AskEverything(w.ui);
  EXPECT_EQ(w.ui.confirmations, (std::vector<std::string>{"Disband this army ?", "Start a new game ?", "Attack ?"}));
  EXPECT_EQ(w.ui.confirmationDetails, (std::vector<std::string>{"odds 3 to 1"}));
  EXPECT_EQ(w.ui.peaceOffers, 1);
  EXPECT_EQ(w.ui.humanPeaceDialogs, 1);
  EXPECT_EQ(w.ui.endTurnWarnings, (std::vector<std::vector<std::string>>{{"An army has moves left."}}));
  EXPECT_EQ(w.ui.interruptionChecks, 1);
}

// What a test frontend answers unless told otherwise is the agreeable player.
TEST(HeadlessFrontend, AgreesToAllUnlessItsCreatorSaysOtherwise) {
  SmallWorld w;
  EXPECT_EQ(AskEverything(w.ui), PolicyCases()[1].expected);
}

// The script is used up in order by the confirmations and both peace dialogs alike, the end-turn
// warning has a script of its own, and the policy answers once they run out.
TEST(HeadlessFrontend, ScriptedAnswersComeFirstInOrder) {
  HeadlessFrontend ui(goOnWithoutPeace);
  ui.answers = {Answer::No, Answer::Cancel, Answer::No, Answer::Yes, Answer::Yes};
  ui.endTurnAnswers = {false};
  EXPECT_EQ(AskEverything(ui), (Answers{Answer::No, Answer::Cancel, Answer::No, Answer::Yes, true, false, false}));
  EXPECT_TRUE(ui.answers.empty());
  EXPECT_TRUE(ui.endTurnAnswers.empty());
  EXPECT_EQ(AskEverything(ui), PolicyCases()[0].expected);
}

// A "Cancel" or "No" from the script turns down the agreement between two human leaders; a Yes
// agrees on the money the terms propose.
TEST(HeadlessFrontend, OnlyYesAgreesBetweenHumans) {
  SmallWorld w;
  w.ui.answers = {Answer::No, Answer::Cancel, Answer::Yes};
  EXPECT_EQ(w.ui.PeaceBetweenHumans(betweenHumans), std::nullopt);
  EXPECT_EQ(w.ui.PeaceBetweenHumans(betweenHumans), std::nullopt);
  EXPECT_EQ(w.ui.PeaceBetweenHumans(betweenHumans), std::optional<int16_t>(100));
}

// Clearing the record forgets what was asked, not what is to be answered.
TEST(HeadlessFrontend, ClearRecordKeepsTheScriptAndThePolicy) {
  HeadlessFrontend ui(goOnWithoutPeace);
  ui.answers = {Answer::Yes, Answer::Cancel};
  EXPECT_EQ(ui.ConfirmWithDetail("Attack ?", "odds 3 to 1"), Answer::Yes);
  ui.ShowQuestion("The army is too large for this fleet ?");
  ui.ClearRecord();
  EXPECT_TRUE(ui.confirmations.empty());
  EXPECT_TRUE(ui.confirmationDetails.empty());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ui.Confirm("Disband this army ?"), Answer::Cancel);
  EXPECT_EQ(ui.OfferOfPeace(offered), Answer::No);
}

}  // namespace
}  // namespace marevast
