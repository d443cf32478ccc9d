#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "combat/BattleEnd.h"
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

Answers AskEverything(Frontend& ui, GameContext& ctx) {
  TBattlePols pols(ctx, 0, 1);
  THVHBatPols hvh(ctx, 0, 1);
  Answers a{};
  a.confirm = ui.Confirm("Disband this army ?");
  a.yesNo = ui.ConfirmYesNo("Start a new game ?");
  a.withDetail = ui.ConfirmWithDetail("Attack ?", "odds 3 to 1");
  a.peaceOffer = ui.OfferOfPeace(pols);
  a.humanPeace = ui.PeaceBetweenHumans(hvh);
  a.endTurn = ui.EndTurnWarning({"An army has moves left."});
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
      {"go on without peace", goOnWithoutPeace,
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
    SmallWorld w;
    UnattendedFrontend unattended(c.policy);
    HeadlessFrontend headless(c.policy);
    EXPECT_EQ(AskEverything(unattended, w.ctx), c.expected);
    EXPECT_EQ(AskEverything(headless, w.ctx), c.expected);
  }
}

// The headless frontend records each question it was asked, with what the question showed.
TEST(HeadlessFrontend, RecordsEveryQuestion) {
  SmallWorld w;
  AskEverything(w.ui, w.ctx);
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
  EXPECT_EQ(AskEverything(w.ui, w.ctx), PolicyCases()[1].expected);
}

// The script is used up in order by the confirmations and both peace dialogs alike, the end-turn
// warning has a script of its own, and the policy answers once they run out.
TEST(HeadlessFrontend, ScriptedAnswersComeFirstInOrder) {
  SmallWorld w;
  HeadlessFrontend ui(goOnWithoutPeace);
  ui.answers = {Answer::No, Answer::Cancel, Answer::No, Answer::Yes, Answer::Yes};
  ui.endTurnAnswers = {false};
  EXPECT_EQ(AskEverything(ui, w.ctx), (Answers{Answer::No, Answer::Cancel, Answer::No, Answer::Yes, true, false, false}));
  EXPECT_TRUE(ui.answers.empty());
  EXPECT_TRUE(ui.endTurnAnswers.empty());
  EXPECT_EQ(AskEverything(ui, w.ctx), PolicyCases()[0].expected);
}

// A "Cancel" or "No" from the script turns down the agreement between two human leaders.
TEST(HeadlessFrontend, OnlyYesAgreesBetweenHumans) {
  SmallWorld w;
  THVHBatPols hvh(w.ctx, 0, 1);
  w.ui.answers = {Answer::No, Answer::Cancel, Answer::Yes};
  EXPECT_FALSE(w.ui.PeaceBetweenHumans(hvh));
  EXPECT_FALSE(w.ui.PeaceBetweenHumans(hvh));
  EXPECT_TRUE(w.ui.PeaceBetweenHumans(hvh));
}

// Clearing the record forgets what was asked, not what is to be answered.
TEST(HeadlessFrontend, ClearRecordKeepsTheScriptAndThePolicy) {
  SmallWorld w;
  HeadlessFrontend ui(goOnWithoutPeace);
  ui.answers = {Answer::Yes, Answer::Cancel};
  EXPECT_EQ(ui.ConfirmWithDetail("Attack ?", "odds 3 to 1"), Answer::Yes);
  ui.ShowQuestion("The army is too large for this fleet ?");
  ui.ClearRecord();
  EXPECT_TRUE(ui.confirmations.empty());
  EXPECT_TRUE(ui.confirmationDetails.empty());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ui.Confirm("Disband this army ?"), Answer::Cancel);
  TBattlePols pols(w.ctx, 0, 1);
  EXPECT_EQ(ui.OfferOfPeace(pols), Answer::No);
}

}  // namespace
}  // namespace marevast
