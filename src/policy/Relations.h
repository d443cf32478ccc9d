// Relations between nations: the one routine through which every change is made (with its news
// and the spread of alliances and wars), the small queries on relations, and the choices a nation
// makes in the International relations dialog.
#pragma once

#include <array>
#include <cstdint>

#include "state/GameContext.h"
#include "state/OrderResult.h"

namespace marevast {

// A nation number (0..15); anything else names no nation.

// Sets the relation of nations a and b (both directions) to v. Ending a relation (v = 0) turns
// trade into -8, alliance into -24 and war into -18. An alliance draws a into every war of b, a
// declaration of war draws every ally of b in (one step only), each with its news line. Calls with
// a nation number outside 0..15 change nothing; a nation's relation to itself stays 0.
void SetRelation(GameContext& ctx, int a, int b, int v);

// Posts "a forms an alliance with b." (kind 2) or "a declares war on b." (kind 3, in capitals
// when either nation is human-led).
void RelationNews(GameContext& ctx, int a, int b, int kind);

// The number of nations with which n trades (relation 1; alliances are not counted).
// The sum over the nations trading or allied with the nation of their tribute div 12.
int32_t TradeIncome(const GameState& s, int nation);
int TradeCount(const GameState& s, int n);
// True when n is at war (relation 3) with any nation.
bool AtWar(const GameState& s, int n);

// The most nations one nation trades with.
inline constexpr int maxtradepartners = 3;

// The relations a nation chooses in the International relations dialog (0 peace .. 3 war), each
// choice checked against the others already made, and committed together.
using ChosenRelations = std::array<int16_t, nationcount>;
// The nation's relations as the choice starts from them: a cooling-off count is peace.
ChosenRelations CurrentRelations(const GameState& s, int nation);
// Nation b agrees to peace with the nation (a computer nation at war with it refuses).
OrderResult ChoosePeace(const GameState& s, int nation, int b);
// Nation b agrees to trade: within both nations' limit of partners (b's may be passed over by its
// own offer), and not while cooling off, allied or at war.
OrderResult ChooseTrade(const GameState& s, int nation, int b, const ChosenRelations& chosen);
// Nation b agrees to an alliance: a human always; a computer nation not while the nation is at war,
// chooses a war, chooses a partner at war, or is cooling off with b.
OrderResult ChooseAlliance(const GameState& s, int nation, int b, const ChosenRelations& chosen);
// Commits the chosen relations through SetRelation. A new partner that already trades with
// maxtradepartners nations first drops its poorest partner.
void CommitRelations(GameContext& ctx, int nation, const ChosenRelations& chosen);

}  // namespace marevast
