// The end of a tactical battle and its peace terms: who won and what the armies held, the result
// written back into the strategic state, the terms a beaten computer nation offers, the money two
// human nations may agree on, and the pauses shown on the battlefield. The dialogs that show them
// ("Battle ended", "Offer of peace", "Peace offers between 2 human players", "Change delays") build
// their texts from these results.
#pragma once

#include <cstdint>

#include "state/BattleEndResults.h"
#include "state/GameContext.h"

namespace marevast {

// The comparison every peace rule makes between a winner and a loser.
struct PeaceComparison {
  int64_t pw = 0, pl = 0;  // population div 100 x unity (64 bits: it passes 2^31 for a large nation)
  int64_t fw = 0, fl = 0;  // the sum of ArmyStrength over all the nation's armies
  bool Honourable() const { return pw < pl || fw < fl; }
};
PeaceComparison ComparePeace(const GameState& s, int winner, int loser);
// The sum of ArmyStrength over the nation's armies in use.
int64_t NationArmyStrength(const GameState& s, int nation);
// The reparation a beaten nation pays: citytot x 10 + tribute div 4 + Random(tribute div 4) (16-bit).
int16_t ReparationSum(GameContext& ctx, int loser);
// A beaten nation that may sue for peace (two times in five, drawn by the caller): unity above 500
// and more than seven cities.
bool MaySueForPeace(const TNation& loser);
// A nation's paying limit in the peace between two humans: tribute div 2 + citytot x 20.
int16_t PayingLimit(const GameState& s, int nation);

// The attacker won when any of its records still has troops; otherwise the defender did.
BattleOutcome FindBattleOutcome(const GameState& s);

// Which peace dialog follows the end-of-battle dialog.
enum class PeaceDialog { None, ComputerOffer, BetweenHumans };

// Writes the result back: survivors packed into the winning army, the loser removed, unity, news.
// Says which peace dialog (if any) opens next, between outcome.winnat and outcome.losenat.
PeaceDialog ConcludeBattle(GameContext& ctx, const BattleOutcome& outcome);

// Draws the terms a beaten computer nation, or the computer nation that beat a human, offers. It
// reseeds the shared generator with win + lose, so that BattlePeace draws the same sum.
OfferedPeaceTerms OfferPeace(GameContext& ctx, int win, int lose);
// The offer accepted: the peace on the terms offered.
void AcceptPeace(GameContext& ctx, const OfferedPeaceTerms& terms);

// The terms two human nations would normally agree on, and how far the money may go each way.
HumanPeaceTerms PeaceBetweenHumansTerms(GameContext& ctx, int win, int lose);
// The money after a step up or down, from minus the winner's to plus the loser's paying limit.
int16_t StepPeaceMoney(const HumanPeaceTerms& terms, int money, int step);
// The two leaders agreed on the money: it moves from the loser to the winner (or the other way).
void PayPeaceMoney(GameState& s, const HumanPeaceTerms& terms, int money);

// The nation whose delays the battlefield's "Change pauses" sets: that of the side on turn's army.
int BattleDelayNation(const GameState& s);
// The pauses of the battlefield, in tenths of a second, kept within ranges::battlePause.
int16_t StepBattleDelay(int delay, int step);
// Stores the nation's delays; a computer side of the battle takes the other side's.
void SetBattleDelays(GameState& s, int nation, int16_t attackdelay, int16_t shotdelay);

}  // namespace marevast
