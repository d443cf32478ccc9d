#include "combat/Conquest.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "combat/StrategicCombat.h"
#include "forces/Recruitment.h"
#include "policy/Relations.h"
#include "state/FieldRanges.h"
#include "state/Geometry.h"
#include "state/SharedOps.h"
#include "state/WideArithmetic.h"

namespace marevast {

namespace {

constexpr int soundConquest = 10;

std::string Name(const GameState& s, int nation) {
  return ValidNation(nation) ? std::string(Text(s.nations[nation].name)) : std::string();
}

// The nation gains a city: its people, its tribute base and, on capture or defection, a gift of
// money (goldfactor x the city's tribute).
void GainCity(GameState& s, int nation, int city, int goldfactor) {
  TNation& n = s.nations[nation];
  const int tribute = Tribute(s, city);
  Add32(n.population, int64_t{s.cities[city].pop} * 3000);
  n.citytot = Keep16(n.citytot + 1);
  AddToTreasury(n.money, goldfactor * tribute);
  n.tribute = Keep16(n.tribute + 4 * tribute);
}

void LoseCity(GameState& s, int nation, int city) {
  TNation& n = s.nations[nation];
  Add32(n.population, -int64_t{s.cities[city].pop} * 3000);
  n.citytot = Keep16(n.citytot - 1);
  n.tribute = Keep16(n.tribute - 4 * Tribute(s, city));
}

// The units a nation was training in a city are lost with the city.
void DropRecruitsOf(GameContext& ctx, int nation, int city) {
  for (int slot = recruitslots - 1; slot >= 0; --slot)
    if (ctx.state().nations[nation].recruits[slot].city == city) RemoveRecruit(ctx.state(), nation, slot);
}

// A fallen nation's forces: its armies are removed, its fleets in service go down with any army
// aboard, and its fleets still being built pass to the nation that took its cities.
void DisbandForces(GameContext& ctx, int fallen, int heir) {
  GameState& s = ctx.state();
  for (int a = 0, n = ArmiesInUse(s); a < n; ++a)
    if (s.armies[a].nat == fallen) RemoveArmy(ctx, a);
  for (int f = 0, n = FleetsInUse(s); f < n; ++f) {
    TFleet& fl = s.fleets[f];
    if (fl.nat != fallen) continue;
    if (fl.weekno == -1)
      RemoveFleet(ctx, f);
    else
      fl.nat = static_cast<int16_t>(heir);
  }
}

void EndAllRelations(GameContext& ctx, int nation) {
  for (int i = 0; i < nationcount; ++i) SetRelation(ctx, nation, i, relPeace);
}

// The boost a city gets on becoming a capital, and its capital code.
void MakeCapital(GameContext& ctx, int nation, int city) {
  TCity& c = ctx.state().cities[city];
  ctx.state().nations[nation].capital = static_cast<int16_t>(city);
  c.loyalty = std::min<int16_t>(99, Keep16(c.loyalty + 8));
  c.fort = std::min<int16_t>(99, Keep16(c.fort + 10));
  c.pop = RaisedWithin(c.pop, 10, ranges::cityPop);
  c.popcap = RaisedWithin(c.popcap, 20, ranges::cityPopcap);
  c.wealth = RaisedWithin(c.wealth, 25, ranges::cityWealth);
  WriteSquare(ctx, c.crds, CapitalCode(nation));
}

}  // namespace

void TransferCityList(GameState& s, int city, int nation) {
  if (!ValidCity(city) || !ValidNation(nation)) return;
  const int old = s.cities[city].nat;
  if (ValidNation(old)) {
    int16_t* list = s.nations[old].citylist;
    int at = static_cast<int>(std::find(list, list + citycount, city) - list);
    if (at < citycount) {
      std::copy(list + at + 1, list + citycount, list + at);
      list[citycount - 1] = -1;
    }
  }
  // Into the new owner's list in name order (bytes compared unsigned): before the first city whose
  // name is greater, else after its last city.
  int16_t* list = s.nations[nation].citylist;
  const std::string_view name = Text(s.cities[city].name);
  int at = -1, end = 0;
  for (int i = 0; i < citycount; ++i) {
    if (list[i] < 0 || list[i] >= citycount) continue;
    end = i + 1;
    if (at < 0 && Text(s.cities[list[i]].name).compare(name) > 0) at = i;
  }
  if (at < 0) at = end;
  // Later entries move up one place, into the first empty entry (the end of a packed list).
  int gap = at;
  while (gap < citycount && list[gap] >= 0) ++gap;
  if (gap >= citycount) return;  // no room: a list holding every city cannot take another
  std::copy_backward(list + at, list + gap, list + gap + 1);
  list[at] = static_cast<int16_t>(city);
}

void SetCitySquare(GameContext& ctx, int city) {
  GameState& s = ctx.state();
  if (!ValidCity(city) || IsCityCapital(s, city)) return;
  const TCity& c = s.cities[city];
  if (!ValidNation(c.nat)) return;
  WriteSquare(ctx, c.crds, CityCode(c.nat, c.pop));
}

void CaptureCity(GameContext& ctx, int city, int army) {
  GameState& s = ctx.state();
  if (!ValidCity(city) || !ValidArmy(army)) return;
  const int w = s.armies[army].nat, l = s.cities[city].nat;
  if (!ValidNation(w) || !ValidNation(l) || w == l) return;
  TransferCityList(s, city, w);
  TNation& wn = s.nations[w];
  TNation& ln = s.nations[l];
  RaiseUnity(wn.unity, 9);
  GainCity(s, w, city, 4);
  LowerUnity(ln.unity, 15);
  LoseCity(s, l, city);
  DropRecruitsOf(ctx, l, city);
  NearbyCitiesDefect(ctx, city, army);  // the city still counts as the loser's here
  TCity& c = s.cities[city];
  c.nat = static_cast<int16_t>(w);
  c.loyalty = w == c.allegiance ? std::min<int16_t>(90, Keep16(140 - c.loyalty))
                                : std::max<int16_t>(40, std::min<int16_t>(60, Keep16(100 - c.loyalty)));
  if (IsCityCapital(s, city)) {
    if (!(ln.unity > 400 && ln.citytot > 6 && MoveCapital(ctx, l))) ConquerNation(ctx, l, w);
  } else if (ln.citytot < 6) {
    ConquerNation(ctx, l, w);
  }
  SetCitySquare(ctx, city);
}

void NearbyCitiesDefect(GameContext& ctx, int city, int army) {
  GameState& s = ctx.state();
  if (!ValidCity(city) || !ValidArmy(army)) return;
  const int32_t assault = AssaultStrength(s, army);
  const int w = s.armies[army].nat, l = s.cities[city].nat;
  if (!ValidNation(w) || !ValidNation(l)) return;
  const TCoords at = s.armies[army].crds;
  for (int i = 0; i < citycount; ++i) {
    const TCity& c = s.cities[i];
    if (i == city || c.nat != l || IsCityCapital(s, i) || SquareDistance(c.crds, at) >= 10) continue;
    int32_t defence = CityDefence(s, i);
    if (w == c.allegiance) defence /= 3;
    if (s.nations[l].unity < 650 && defence < assault && c.loyalty < 65) CityDefects(ctx, i, w);
  }
}

void CityDefects(GameContext& ctx, int city, int nation) {
  GameState& s = ctx.state();
  if (!ValidCity(city) || !ValidNation(nation)) return;
  const int l = s.cities[city].nat;
  if (!ValidNation(l) || l == nation) return;
  TransferCityList(s, city, nation);
  TCity& c = s.cities[city];
  c.nat = static_cast<int16_t>(nation);
  TNation& n = s.nations[nation];
  TNation& ln = s.nations[l];
  RaiseUnity(n.unity, 3);
  GainCity(s, nation, city, 6);
  ln.unity = std::max<int16_t>(250, Keep16(ln.unity - 20));
  LoseCity(s, l, city);
  DropRecruitsOf(ctx, l, city);
  c.loyalty = nation == c.allegiance ? std::min<int16_t>(90, Keep16(140 - c.loyalty))
                                     : std::min<int16_t>(65, std::max<int16_t>(50, Keep16(100 - c.loyalty)));
  SetCitySquare(ctx, city);
  AddNews(ctx,
          {NewsKind::CityDefects, static_cast<int16_t>(nation), static_cast<int16_t>(l), static_cast<int16_t>(city)},
          std::string(Text(c.name)) + " defects from " + Name(s, l) + " to " + Name(s, nation) + ".");
  if (ln.citytot == 0) {
    ctx.ui().DisableNation(l);
    ln.conqueror = static_cast<int16_t>(nation);
    // The deposition comes before the fall: it raises unity, which would bring the fallen nation
    // back to life (with no city) if it came after unity is set to 0.
    if (ln.human != 0) DeposeLeader(ctx, l);
    ln.unity = 0;
    EndAllRelations(ctx, l);
    DisbandForces(ctx, l, nation);
  }
  if (n.human != 0) ctx.ui().RefreshForms();
}

bool MoveCapital(GameContext& ctx, int nation) {
  GameState& s = ctx.state();
  if (!ValidNation(nation)) return false;
  TNation& n = s.nations[nation];
  LowerUnity(n.unity, 50);
  if (!ValidCity(n.capital)) return false;
  const TCoords old = s.cities[n.capital].crds;
  int best = -1;
  int32_t bestvalue = 0;
  for (int i = 0; i < citycount; ++i) {
    if (s.cities[i].nat != nation) continue;
    const int d = SquareDistance(s.cities[i].crds, old);
    if (d <= 10) continue;
    const int32_t value = CityDefence(s, i) / 10 / d;
    if (value > bestvalue) {
      bestvalue = value;
      best = i;
    }
  }
  if (best < 0) return false;
  AddNews(ctx, {NewsKind::CapitalMoved, static_cast<int16_t>(nation), -1, static_cast<int16_t>(best)},
          Name(s, nation) + " have moved their capital to " + std::string(Text(s.cities[best].name)) + ".");
  MakeCapital(ctx, nation, best);
  ctx.ui().RefreshForms();
  return true;
}

void ConquerNation(GameContext& ctx, int loser, int winner) {
  GameState& s = ctx.state();
  if (!ValidNation(loser) || !ValidNation(winner) || loser == winner) return;
  TNation& l = s.nations[loser];
  TNation& w = s.nations[winner];
  ctx.ui().MakeSound(soundConquest);
  for (int i = 0; i < citycount; ++i) {
    TCity& c = s.cities[i];
    if (c.nat != loser) continue;
    TransferCityList(s, i, winner);
    // The loser's counts fall with every city, so its list and citytot keep agreeing.
    LoseCity(s, loser, i);
    c.nat = static_cast<int16_t>(winner);
    SetCitySquare(ctx, i);
    c.loyalty = winner == c.allegiance ? std::min<int16_t>(80, Keep16(120 - c.loyalty))
                                       : std::min<int16_t>(70, std::max<int16_t>(40, Keep16(100 - c.loyalty)));
    c.loyalty = Keep16(c.loyalty + ctx.rng.Random(6));
    GainCity(s, winner, i, 6);
  }
  RaiseUnity(w.unity, 50);
  if (l.money > 0) AddToTreasury(w.money, l.money);
  for (int i = 0; i < nationcount; ++i) {
    SetRelation(ctx, loser, i, relPeace);
    if (l.InEnemies(i) && i != winner) {
      s.nations[i].enemies |= static_cast<uint16_t>(1u << winner);
      w.enemies |= static_cast<uint16_t>(1u << i);
    }
  }
  DisbandForces(ctx, loser, winner);
  const std::string rule(59, '-');
  AddNews(ctx, {NewsKind::Separator}, rule);
  AddNews(ctx, {NewsKind::NationConquered, static_cast<int16_t>(winner), static_cast<int16_t>(loser)},
          Name(s, winner) + " conquers " + Name(s, loser) + ".");
  AddNews(ctx, {NewsKind::Separator}, rule);
  ctx.ui().DisableNation(loser);
  l.conqueror = static_cast<int16_t>(winner);
  if (l.human != 0) DeposeLeader(ctx, loser);
  l.unity = 0;
  const int oldcapital = l.capital;
  l.capital = -1;
  SetCitySquare(ctx, oldcapital);
  for (TRecruit& r : l.recruits) r.troops = 0;
  ctx.ui().RefreshForms();
  if (w.citytot > maxcities) {
    s.nationfallno = static_cast<int16_t>(winner);
    ctx.play.HumanLeaderFalls(ctx, winner);
  }
}

void DeposeLeader(GameContext& ctx, int nation) {
  GameState& s = ctx.state();
  if (!ValidNation(nation)) return;
  TNation& n = s.nations[nation];
  if (n.human != 0) {
    s.nationfallno = static_cast<int16_t>(nation);
    ctx.play.HumanLeaderFalls(ctx, nation);
  } else {
    AddNews(ctx, {NewsKind::LeaderDeposed, static_cast<int16_t>(nation)},
            Name(s, nation) + " depose their leader " + std::string(Text(n.leader)) + ".");
  }
  // A new leader, never the same name again; a scenario whose twelve names all equal the
  // current leader's would make the draw endless, so it keeps its leader then.
  const auto differs = [&](int k) { return Text(s.leadernames[nation][k]) != Text(n.leader); };
  bool any = false;
  for (int k = 0; k < leadernamecount; ++k) any = any || differs(k);
  if (any) {
    int k;
    do {
      k = ctx.rng.Random(leadernamecount);
    } while (!differs(k));
    SetText(n.leader, Text(s.leadernames[nation][k]));
  }
  n.unity = std::max<int16_t>(n.unity, std::min<int16_t>(550, Keep16(n.unity + 150)));
  if (n.money < 0)
    n.money = 0;
  else
    AddToTreasury(n.money, 1000);
  for (int i = 0; i < nationcount; ++i)
    if (n.relations[i] >= -5 && n.relations[i] <= -1) SetRelation(ctx, nation, i, relPeace);
}

void CityRevolt(GameContext& ctx, int city) {
  GameState& s = ctx.state();
  if (!ValidCity(city)) return;
  const TCity& c = s.cities[city];
  const int owner = c.nat, people = c.allegiance;
  if (!ValidNation(owner) || !ValidNation(people)) return;
  if (owner != people) {
    if (s.nations[people].unity > 0)
      CityDefects(ctx, city, people);
    else
      NationRevives(ctx, people);
    return;
  }
  int candidate = -1;
  for (int a = 0, n = ArmiesInUse(s); a < n; ++a) {
    const TArmy& army = s.armies[a];
    if (army.nat >= 0 && army.nat < nationcount && SquareDistance(army.crds, c.crds) < 10 &&
        s.nations[army.nat].relations[owner] == relWar)
      candidate = army.nat;
  }
  if (candidate < 0) {
    int best = -1000;
    for (int i = 0; i < nationcount; ++i) {
      const TNation& n = s.nations[i];
      // A nation without a capital has no distance to score; the owner never takes its own city.
      if (i == owner || n.unity <= 0 || !n.InEnemies(owner) || !ValidCity(n.capital)) continue;
      const int score = n.citytot - 2 * SquareDistance(c.crds, s.cities[n.capital].crds);
      if (score > best) {
        best = score;
        candidate = i;
      }
    }
  }
  if (candidate >= 0) CityDefects(ctx, city, candidate);
}

void NationRevives(GameContext& ctx, int nation) {
  GameState& s = ctx.state();
  // Only a fallen nation is founded anew: one whose unity has dropped to 0 or below between two
  // quarters but still holds cities would lose its count of them.
  if (!ValidNation(nation) || s.nations[nation].citytot > 0) return;
  // Mend: a living nation's capital never rises with the others. Handing it over would leave its
  // owner's capital pointing at a city it no longer holds, the square still marked as that
  // owner's capital; a revolt never takes a capital either, so capitals neither rise nor count.
  const auto rising = [&](int i) {
    const TCity& c = s.cities[i];
    return c.allegiance == nation && c.loyalty < 40 && c.nat != nation && !IsCityCapital(s, i);
  };
  int risingcount = 0;
  for (int i = 0; i < citycount; ++i) risingcount += rising(i) ? 1 : 0;
  if (risingcount < 8) return;
  TNation& n = s.nations[nation];
  n.unity = 450;
  n.conqueror = -1;
  n.money = 0;
  n.tribute = 0;
  n.citytot = 0;
  n.taxrate = 20;
  n.mobrate = 50;
  for (TRecruit& r : n.recruits) r.troops = 0;
  // Founded anew with no relations: cleared in both directions, so relations stay symmetric.
  for (int i = 0; i < nationcount; ++i) n.relations[i] = s.nations[i].relations[nation] = 0;
  SetText(n.leader, Text(s.leadernames[nation][ctx.rng.Random(leadernamecount)]));
  for (int i = 0; i < citycount; ++i) {
    if (!rising(i)) continue;
    SetRelation(ctx, s.cities[i].nat, nation, -8);
    CityDefects(ctx, i, nation);
  }
  int capital = -1;
  int32_t best = 0;
  for (int i = 0; i < citycount; ++i) {
    if (s.cities[i].nat != nation) continue;
    const int32_t value = CityDefence(s, i);
    if (capital < 0 || value > best) {
      best = value;
      capital = i;
    }
  }
  if (capital >= 0) MakeCapital(ctx, nation, capital);
  ctx.ui().EnableNation(nation);
}

}  // namespace marevast
