// The order of turns: computer nations play back to back until a human nation's turn comes, a
// human turn starts (with a computer nation's offer and the end-of-game tests) and ends (with the
// end-of-turn check), and the commands that change who leads a nation.
//
// Control flow. Play continues exactly once after anything that hands the turn on, and the turn
// loop is never re-entered from inside itself. Every routine here that can lead to more play opens
// a play event for its game; a NextPlayer asked for while an event is open (a leader leaving in
// the middle of a computer turn, a human turn ended by the end-of-game tests, a leader falling in
// the weekly processing) only marks play as pending, and the outermost event runs the loop once
// its own work is done. Requests made while computer nations are still playing are met by the
// running loop itself. A tactical battle (battleon) stops the loop without advancing the turn;
// play resumes once, from ResumeAfterBattle, which the battle calls when it is over.
#pragma once

#include <cstdint>
#include <string>

#include "state/EndTurnCheck.h"
#include "state/GameContext.h"

namespace marevast {

// Installs the turn sequence in the game's play control, so that the end of a battle
// (ResumeAfterBattle) and a human leader's fall (HumanLeaderFalls) hand play back to it. Every
// program that plays a game calls it once for its context.
void AttachTurnSequence(GameContext& ctx);

// Lets the computer nations play (ComputerTurn) until a human nation's turn comes and starts it.
// Packs the army and fleet tables first. Does nothing while a battle is on or while it is already
// running for this game (play is then continued by the running loop).
void NextPlayer(GameContext& ctx);
// The whole turn of the computer nation `turn` (a fallen nation does nothing): its caption, then
// PlayComputerNation, and the turn passes on with AdvanceTurn (which runs the weekly processing
// when the cycle is complete) -- unless a computer army started a tactical battle (`battleon`),
// in which case the turn stops there and play resumes when the battle is over.
void ComputerTurn(GameContext& ctx);
// Plays the turns of an all-computer game as the turn loop does (the tables packed before each
// turn) until the cycle is complete -- playpos back at 0, the weekly processing run -- or a
// battle begins. For the simulator, benchmarks and tests, where no nation is human.
void PlayComputerCycle(GameContext& ctx);
// playpos and turn move to the next nation of playorder; the weekly processing runs when the
// cycle is complete.
void AdvanceTurn(GameContext& ctx);
// A computer nation's offer, StartTurn, and the end-of-game tests of the nation on turn.
void StartHumanTurn(GameContext& ctx);
// Begins the human turn the turn loop stopped before (a game by mail, whose player opens it on
// another machine) exactly as the loop would have begun it: StartHumanTurn inside a play event,
// with the tables as the last computer turn left them.
void BeginHumanTurn(GameContext& ctx);
// Prepares the windows for the nation on turn and shows any offer.
void StartTurn(GameContext& ctx);
// End turn: the end-of-turn check (a warning dialog through the frontend when it fails), then the
// turn passes on. Returns false when the player chose to make more moves.
bool EndTurn(GameContext& ctx);

// The nation's human player leaves it to the computer; when no human is left the game stops.
void LeaderLeaves(GameContext& ctx, int nation);
// The main window's commands of the Game menu.
void NewPlayer(GameContext& ctx);
void NewNation(GameContext& ctx);
void Abdicate(GameContext& ctx);
// The human player of the nation fallen loses the game: the report through the frontend, the
// leader leaves, and a turn in progress ends. DeposeLeader and ConquerNation call it.
void HumanLeaderFalls(GameContext& ctx, int fallen);
// After the end-of-battle dialog: the human nation on turn gets its windows back, otherwise the
// computer nations play on. Call it once battleon is cleared.
void ResumeAfterBattle(GameContext& ctx);

// The main window's caption during a game, and setting it.
std::string TurnTitle(const GameState& s);
void SetTurnTitle(GameContext& ctx);
// The offer message of StartTurn, empty when there is no offer to show.
std::string OfferMessage(const GameState& s);

// Supplies per 10,000 men and what the army's mercenaries cost each quarter.
struct ArmyNeedsResult {
  int32_t ratio = 0;
  int32_t pay = 0;
};
ArmyNeedsResult ArmyNeeds(const GameState& s, int army);

// The end-of-turn check of the nation on turn: the armies and fleets that have not moved and
// still need supplies, pay or a harbour (a fleet needing repair is listed too, but never makes the
// check fail). It never fails for a computer nation.
EndTurnCheck CheckEndOfTurn(const GameState& s);

// Below this unity a nation's army overthrows its leader.
inline constexpr int deposingunity = 400;

// Why the human leader of a (valid) nation lost the game, the first reason that applies.
enum class LeaderFall { MediterraneanConquered, YearsRunOut, ArmyUnpaid, Unpopular, NationConquered };
LeaderFall WhyLeaderFell(const GameState& s, int nation);

}  // namespace marevast
