/*
 * Keeps the table of relations between nations the same in both directions and posts the news of
 * alliances and wars. SetRelation writes a change, carries an alliance or war one step further and
 * reports through RelationNews. A nation's choice goes through three stages: CurrentRelations
 * makes a draft, the Choose functions test one change against the game and that draft without
 * altering either, and CommitRelations applies the finished draft through SetRelation.
 */
#include "policy/Relations.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "state/SharedOps.h"

namespace marevast {

namespace {

void SetBoth(GameState& s, int a, int b, int16_t v) {
  s.nations[a].relations[b] = v;
  s.nations[b].relations[a] = v;
}

// The cooling-off count that follows the end of a relation.
int16_t EndedValue(int16_t current) {
  switch (current) {
    case relTrade: return -8;
    case relAlliance: return -24;
    case relWar: return -18;
    default: return 0;
  }
}

}  // namespace

void SetRelation(GameContext& ctx, int a, int b, int v) {
  GameState& s = ctx.state();
  if (!ValidNation(a) || !ValidNation(b)) return;
  if (a == b) {  // a nation's relation to itself is always peace
    s.nations[a].relations[a] = 0;
    return;
  }
  int16_t value = static_cast<int16_t>(v);
  // The old relation must be read before SetBoth overwrites it: ending a trade finds 1 here and
  // stores -8 in both rows.
  if (value == 0) value = EndedValue(s.nations[a].relations[b]);
  SetBoth(s, a, b, value);
  if (value == relAlliance) {
    RelationNews(ctx, a, b, relAlliance);
    // The spread writes with SetBoth instead of calling SetRelation again, which holds it to one
    // step. Nations a already fights are passed over, so no war is announced twice; any other
    // relation of a with i, even an alliance, is replaced by war with no cooling-off count.
    for (int i = 0; i < nationcount; ++i)
      if (i != a && s.nations[b].relations[i] == relWar && s.nations[a].relations[i] != relWar) {
        SetBoth(s, a, i, relWar);
        RelationNews(ctx, a, i, relWar);
      }
  } else if (value == relWar) {
    RelationNews(ctx, a, b, relWar);
    for (int i = 0; i < nationcount; ++i)
      if (i != a && s.nations[b].relations[i] == relAlliance && s.nations[a].relations[i] != relWar) {
        SetBoth(s, a, i, relWar);
        RelationNews(ctx, a, i, relWar);
      }
  }
}

void RelationNews(GameContext& ctx, int a, int b, int kind) {
  const GameState& s = ctx.state();
  if (!ValidNation(a) || !ValidNation(b)) return;
  const TNation& na = s.nations[a];
  const TNation& nb = s.nations[b];
  std::string text(Text(na.name));
  text += kind == relAlliance ? " forms an alliance with " : " declares war on ";
  text += Text(nb.name);
  text += '.';
  // The lambda takes unsigned char because toupper is undefined for the negative values that
  // non-ASCII letters give where char is signed.
  if (kind == relWar && (na.human || nb.human))
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  const NewsKind news = kind == relAlliance ? NewsKind::AllianceFormed : NewsKind::WarDeclared;
  AddNews(ctx, {news, static_cast<int16_t>(a), static_cast<int16_t>(b)}, text);
}

int TradeCount(const GameState& s, int n) {
  if (!ValidNation(n)) return 0;
  const auto& rel = s.nations[n].relations;
  return static_cast<int>(std::count(std::begin(rel), std::end(rel), int16_t{relTrade}));
}

bool AtWar(const GameState& s, int n) {
  if (!ValidNation(n)) return false;
  const auto& rel = s.nations[n].relations;
  return std::find(std::begin(rel), std::end(rel), int16_t{relWar}) != std::end(rel);
}

// ---------------------------------------------------------------------------------------------
// The relations a nation chooses

ChosenRelations CurrentRelations(const GameState& s, int nation) {
  ChosenRelations chosen{};
  if (!ValidNation(nation)) return chosen;
  // A count of -8 becomes 0, so the draft cannot show a cooling-off; the Choose functions and
  // CommitRelations look at the real relations for it.
  for (int i = 0; i < nationcount; ++i) chosen[i] = std::max<int16_t>(0, s.nations[nation].relations[i]);
  return chosen;
}

namespace {

std::string Name(const GameState& s, int nation) { return std::string(Text(s.nations[nation].name)); }

}  // namespace

OrderResult ChoosePeace(const GameState& s, int nation, int b) {
  if (!ValidNation(nation) || !ValidNation(b)) return OrderResult::Refused();
  if (!s.nations[b].human && s.nations[nation].relations[b] == relWar)
    return OrderResult::Refused(Name(s, b) + " does not want to make peace at this time.");
  return OrderResult::Done();
}

OrderResult ChooseTrade(const GameState& s, int nation, int b, const ChosenRelations& chosen) {
  if (!ValidNation(nation) || !ValidNation(b)) return OrderResult::Refused();
  const int16_t current = s.nations[nation].relations[b];
  const int k = static_cast<int>(std::count(chosen.begin(), chosen.end(), int16_t{relTrade}));
  int d = TradeCount(s, b);
  // The count of b comes from the game, not the draft. If the nation trades with b now but has
  // dropped it in the draft, its own place is taken off: with b at 3 partners d becomes 2, and the
  // trade can be chosen again.
  if (current == relTrade && chosen[b] != relTrade) --d;
  // An offer from b lifts only b's own limit; the nation's limit and the tests on the current
  // relation still apply.
  const bool offered = s.proposal.nation == b && s.proposal.kind == 1;
  if (k >= maxtradepartners)
    return OrderResult::Refused("You can only trade with " + std::to_string(maxtradepartners) + " nations.");
  if (current < 0) return OrderResult::Refused(Name(s, b) + " does not want to trade with you.");
  if ((d >= maxtradepartners && !offered) || current == relAlliance || current == relWar)
    return OrderResult::Refused("You cannot trade with " + Name(s, b) + ".");
  return OrderResult::Done();
}

OrderResult ChooseAlliance(const GameState& s, int nation, int b, const ChosenRelations& chosen) {
  if (!ValidNation(nation) || !ValidNation(b)) return OrderResult::Refused();
  bool accepts = s.nations[b].human != 0;
  if (!accepts) {
    bool warChosen = false, partnerAtWar = false;
    for (int i = 0; i < nationcount; ++i) {
      // A chosen war against a nation whose unity is 0 or less does not count here, but the next
      // test still refuses if that nation is at war.
      if (chosen[i] == relWar && s.nations[i].unity > 0) warChosen = true;
      if ((chosen[i] == relAlliance || chosen[i] == relWar) && AtWar(s, i)) partnerAtWar = true;
    }
    accepts = !warChosen && !partnerAtWar && !AtWar(s, nation) && s.nations[nation].relations[b] >= 0;
  }
  if (!accepts) return OrderResult::Refused(Name(s, b) + " does not want to ally with your nation.");
  return OrderResult::Done();
}

// The relations the player started from are taken once, before anything is committed: a war or an
// alliance committed earlier in nation order spreads to other nations through SetRelation, and
// comparing against the changed values would then undo that spread for the nations later in the
// order (the player would end at peace with a defender's allies that the declaration drew in).
// A nation whose relation already is the chosen one is left alone, so that a war the spread has
// already declared is not declared (and announced) twice.
void CommitRelations(GameContext& ctx, int nation, const ChosenRelations& chosen) {
  GameState& s = ctx.state();
  if (!ValidNation(nation)) return;
  const int t = nation;
  const std::array<int16_t, nationcount> before = [&] {
    std::array<int16_t, nationcount> r{};
    std::copy(std::begin(s.nations[t].relations), std::end(s.nations[t].relations), r.begin());
    return r;
  }();
  // Room is made before any new trade is committed. Only a peace of exactly 0 qualifies, so no
  // partner is dropped for a trade that a cooling-off blocks in the second loop.
  for (int i = 0; i < nationcount; ++i) {
    if (chosen[i] != relTrade || before[i] != relPeace || TradeCount(s, i) < maxtradepartners) continue;
    // Among equal tributes the lowest-numbered nation is dropped. The count tested above
    // guarantees a trading partner, so poorest is a valid index after the loop.
    int poorest = -1;
    for (int j = 0; j < nationcount; ++j)
      if (s.nations[i].relations[j] == relTrade && (poorest < 0 || s.nations[j].tribute < s.nations[poorest].tribute))
        poorest = j;
    SetRelation(ctx, i, poorest, 0);
  }
  for (int j = 0; j < nationcount; ++j) {
    const int16_t c = before[j];
    if (chosen[j] == c || chosen[j] == s.nations[t].relations[j]) continue;
    // During a cooling-off only war goes through. With c at -8 the draft normally holds 0, which
    // differs; passing that 0 on would make SetRelation store 0 and wipe the count.
    if (c >= 0 || chosen[j] == relWar) SetRelation(ctx, t, j, chosen[j]);
  }
  s.nations[t].relations[t] = 0;
}

int32_t TradeIncome(const GameState& s, int nation) {
  if (!ValidNation(nation)) return 0;
  int32_t income = 0;
  for (int k = 0; k < nationcount; ++k) {
    const int16_t r = s.nations[nation].relations[k];
    // Each partner's share is rounded down on its own: two partners with a tribute of 23 bring 1 +
    // 1 = 2, not 46 / 12 = 3. Allies pay here although TradeCount leaves them out.
    if (k != nation && (r == relTrade || r == relAlliance)) income += s.nations[k].tribute / 12;
  }
  return income;
}

}  // namespace marevast
