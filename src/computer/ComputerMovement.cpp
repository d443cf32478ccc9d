#include "computer/ComputerMovement.h"

#include <algorithm>
#include <cstdlib>

#include "combat/StrategicCombat.h"
#include "computer/ComputerCommon.h"
#include "forces/ForceLimits.h"
#include "forces/Orders.h"
#include "maps/Movement.h"
#include "policy/Relations.h"
#include "state/Geometry.h"
#include "state/SharedOps.h"
#include "state/WideArithmetic.h"

namespace marevast {

using namespace computer;

namespace {

constexpr TCoords none{};

bool IsSquare(TCoords c) { return c.xcrd >= 0; }

bool AtWarWithTurn(const GameState& s, int nation) { return ValidNation(nation) && Rel(s, s.turn, nation) == relWar; }

TCoords At(int x, int y) { return TCoords{static_cast<int16_t>(x), static_cast<int16_t>(y)}; }

// The straight (Bresenham) line of the movement engine from a toward b, one square per step
// along the longer axis, continuing past b in the same direction. a and b must differ.
class Line {
 public:
  Line(TCoords a, TCoords b) : p_(a) {
    dx_ = std::abs(b.xcrd - a.xcrd);
    dy_ = std::abs(b.ycrd - a.ycrd);
    sx_ = b.xcrd > a.xcrd ? 1 : (b.xcrd < a.xcrd ? -1 : 0);
    sy_ = b.ycrd > a.ycrd ? 1 : (b.ycrd < a.ycrd ? -1 : 0);
    swapped_ = dy_ > dx_;
    if (swapped_) std::swap(dx_, dy_);
    err_ = 2 * dy_ - dx_;
  }
  int Length() const { return dx_; }
  // The next point of the line; it may lie off the map.
  TCoords Next() {
    while (err_ >= 0) {
      if (swapped_)
        x_ += sx_;
      else
        y_ += sy_;
      err_ -= 2 * dx_;
    }
    if (swapped_)
      y_ += sy_;
    else
      x_ += sx_;
    err_ += 2 * dy_;
    return At(p_.xcrd + x_, p_.ycrd + y_);
  }

 private:
  TCoords p_;
  int dx_, dy_, sx_, sy_, err_;
  bool swapped_;
  int x_ = 0, y_ = 0;
};

// Whether the army's nation owns a fleet (any fleet record, one being built included).
bool HasTransport(const GameState& s, int army) {
  for (int f = 0; f < FleetsInUse(s); ++f)
    if (s.fleets[f].nat == s.armies[army].nat) return true;
  return false;
}

TCoords Waypoint(const GameState& s, int number) { return s.routepoints[number - 1]; }

// Whether a unit routing with the kind sees the square b from a: fleets (kind 0) along any
// straight water line, armies only along lines they can walk (a mend: see the header).
bool Sees(const GameState& s, int kind, TCoords a, TCoords b) {
  return kind == 0 ? StraightPath(s, a, b) : PassablePath(s, a, b);
}

TCoords RoutePointFrom(const GameState& s, int kind, TCoords from, TCoords to, int retries) {
  if (kind < 0 || kind > 3 || !OnMap(from) || !OnMap(to)) return none;
  const RouteKindPoints& points = routekinds[kind];
  std::vector<int> seen;
  int seesgoal = -1, both = -1;
  int seesgoaldistance = 1000, bothdistance = 1000;
  for (int k = points.first; k <= points.last; ++k) {
    TCoords point = Waypoint(s, k);
    if (!OnMap(point)) continue;
    int d = SquareDistance(from, point);
    if (d <= 0) continue;
    bool fromsees = Sees(s, kind, from, point);
    bool goalsees = Sees(s, kind, to, point);
    if (fromsees) seen.push_back(k);
    if (goalsees && d < seesgoaldistance) {
      seesgoal = k;
      seesgoaldistance = d;
    }
    if (fromsees && goalsees && d < bothdistance) {
      both = k;
      bothdistance = d;
    }
  }
  if (both >= 0) return Waypoint(s, both);
  if (!seen.empty() && seesgoal >= 0) return ChainStep(s, kind, seen, seesgoal);
  const bool fleetmode = kind == 0;
  if (seen.empty()) return OpenDirection(s, from, fleetmode);
  // No waypoint sees the goal: try again from open ground beside it. Mend: a bounded number of
  // times, since a goal boxed in by the other kind of square would have the retries go on for ever.
  TCoords beside = OpenDirection(s, to, fleetmode);
  if (IsSquare(beside) && !Sees(s, kind, from, beside)) {
    if (retries <= 0) return none;
    return RoutePointFrom(s, kind, from, beside, retries - 1);
  }
  return beside;
}

// Position of waypoint number k in a chain, -1 when it is not there (the last one when listed twice).
int ChainPosition(const int16_t (&chain)[8], int k) {
  int position = -1;
  for (int i = 0; i < 8; ++i)
    if (chain[i] == k) position = i;
  return position;
}

bool Gone(const GameState& s, int army) { return s.armies[army].nat != s.turn; }

// Free land with sea beside it, nearest the square `meet` (first ring outward, within
// `shoreReach`, the one nearest `toward` on the ring, first on ties), and that sea; none when
// there is none.
constexpr int shoreReach = 4;
bool NearestShore(const GameState& s, TCoords meet, TCoords toward, TCoords& beach, TCoords& sea) {
  for (int r = 1; r <= shoreReach; ++r) {
    int bestdistance = 0;
    beach = none;
    for (int x = meet.xcrd - r; x <= meet.xcrd + r; ++x)
      for (int y = meet.ycrd - r; y <= meet.ycrd + r; ++y) {
        TCoords c = At(x, y);
        if (SquareDistance(c, meet) != r || !OnMap(c) || !IsLandCode(s.Square(c))) continue;
        TCoords water = c;
        NearSquare(s, water, false);
        if (!IsSquare(water)) continue;
        const int d = SquareDistance(c, toward);
        if (!IsSquare(beach) || d < bestdistance) {
          beach = c;
          sea = water;
          bestdistance = d;
        }
      }
    if (IsSquare(beach)) return true;
  }
  return false;
}

// The open sea beside the square (code 0 or 1, outside EasternWaters) nearest `toward`, first in
// block order on ties; none when the square is not on the shore.
TCoords ShoreWater(const GameState& s, TCoords square, TCoords toward) {
  TCoords sea = none;
  int bestdistance = 0;
  VisitBlock(square, [&](TCoords c) {
    if (s.Square(c) > codeStorm || EasternWaters(c)) return;
    const int d = SquareDistance(c, toward);
    if (!IsSquare(sea) || d < bestdistance) {
      sea = c;
      bestdistance = d;
    }
  });
  return sea;
}

// Whether an army can set out for the square over land: along a straight walkable line or
// toward a land waypoint. Where neither holds, RouteStep calls for a fleet, and a nation without
// one skips the target (a mend: by the zone alone, an island the sea regions do not set apart
// was chosen turn after turn and never reached).
bool LandRoute(const GameState& s, TCoords from, TCoords to) {
  return PassablePath(s, from, to) || IsSquare(RoutePoint(s, RouteKind(s, from), from, to));
}

}  // namespace

bool WaterKind(int code) { return code < codeFirstLand || code >= codeFleetBase; }

Zone RouteZone(const GameState& s, TCoords square) {
  Zone z;
  for (int r = 0; r < 8; ++r) {
    const int16_t* rect = s.searegions[r];
    if (rect[0] < square.xcrd && square.xcrd < rect[1] && rect[2] < square.ycrd && square.ycrd < rect[3]) z.region = r;
  }
  for (const auto& corner : s.sealimits)
    if (square.xcrd < corner[0] && square.ycrd < corner[1]) z.side = 0;
  return z;
}

bool DifferentZone(const GameState& s, TCoords a, TCoords b) { return !(RouteZone(s, a) == RouteZone(s, b)); }

int RouteKind(const GameState& s, TCoords square) {
  Zone z = RouteZone(s, square);
  if (z.region != -1) return 3;
  return z.side == 1 ? 1 : 2;
}

bool StraightPath(const GameState& s, TCoords a, TCoords b) {
  if (a == b || !OnMap(a) || !OnMap(b)) return false;
  const bool water = WaterKind(s.Square(a));
  Line line(a, b);
  for (int i = 0; i < line.Length(); ++i) {
    TCoords p = line.Next();
    if (!OnMap(p) || WaterKind(s.Square(p)) != water) return false;
  }
  return true;
}

bool PassablePath(const GameState& s, TCoords a, TCoords b) { return StraightPath(s, a, b) && WalkableLine(s, a, b); }

RayWalkResult RayWalk(const GameState& s, TCoords a, TCoords b) {
  RayWalkResult result{a, none};
  if (!OnMap(a)) return RayWalkResult{none, none};
  if (a == b || !OnMap(b)) return result;
  const bool water = WaterKind(s.Square(a));
  auto iswater = [&](TCoords p) { return WaterKind(s.Square(p)) && (water || !EasternWaters(p)); };
  Line line(a, b);
  // The line gains one square along its longer axis each step, so it leaves the map within
  // one map width.
  for (;;) {
    TCoords p = line.Next();
    if (!OnMap(p)) return result;
    if (iswater(p) != water) {
      result.first = p;
      return result;
    }
    result.last = p;
  }
}

TCoords OpenDirection(const GameState& s, TCoords a, bool fleetmode) {
  if (!OnMap(a)) return none;
  const bool water = WaterKind(s.Square(a));
  TCoords result = none;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) {
      if (dx == 0 && dy == 0) continue;
      bool open = true;
      TCoords p;
      for (int step = 1; step <= 3 && open; ++step) {
        p = Clamped(a.xcrd + step * dx, a.ycrd + step * dy);
        bool pwater = WaterKind(s.Square(p));
        open = pwater == water || (fleetmode && pwater);
      }
      if (open) result = p;
    }
  return result;
}

TCoords RoutePoint(const GameState& s, int kind, TCoords from, TCoords to) {
  return RoutePointFrom(s, kind, from, to, routeRetries);
}

TCoords ChainStep(const GameState& s, int kind, const std::vector<int>& seen, int sees) {
  if (kind < 0 || kind > 2) return none;  // kind 3 has no chains
  const int hub = routekinds[kind].hub;
  int best1 = -1, gap1 = 1000, best2 = -1, gap2 = 1000;
  for (int point : seen)
    for (const auto& chain : s.routelinks[kind]) {
      int at = ChainPosition(chain, point);
      if (at < 0) continue;
      int atsees = ChainPosition(chain, sees);
      if (atsees >= 0 && std::abs(at - atsees) < gap1) {
        best1 = point;
        gap1 = std::abs(at - atsees);
      }
      int athub = ChainPosition(chain, hub);
      if (athub >= 0 && std::abs(at - athub) < gap2) {
        best2 = point;
        gap2 = std::abs(at - athub);
      }
    }
  if (best1 >= 0) return Waypoint(s, best1);
  if (best2 >= 0) return Waypoint(s, best2);
  return none;
}

bool CoastalSquare(const GameState& s, TCoords square) {
  if (!OnMap(square) || EasternWaters(square)) return false;
  bool water = false;
  VisitBlock(square, [&](TCoords c) { water = water || IsWaterCode(s.Square(c)); });
  return water;
}

bool Reachable(const GameState& s, int army, TCoords square) {
  return HasTransport(s, army) || !DifferentZone(s, s.armies[army].crds, square);
}

TargetScore ScoreCityTarget(const GameState& s, int army) { return ScoreCityTarget(s, army, AssaultStrength(s, army)); }

TargetScore ScoreCityTarget(const GameState& s, int army, int32_t b) {
  const TArmy& a = s.armies[army];
  const bool fleets = HasTransport(s, army);
  TargetScore best;
  int64_t bestg = -10000;
  for (int c = 0; c < citycount; ++c) {
    const TCity& city = s.cities[c];
    if (!AtWarWithTurn(s, city.nat) || !OnMap(city.crds)) continue;
    const bool different = DifferentZone(s, a.crds, city.crds);
    if (different && !fleets) continue;
    int e = SquareDistance(a.crds, city.crds);
    // 64 bits: a strong army's assault strength x 110 passes 2^31.
    int64_t f = CityDefence(s, c);
    if (city.allegiance == a.nat) f = f * 9 / 10;
    if (f <= 0) continue;
    int64_t g = b * int64_t{110} / f - e;
    if (different) g = g - g / 2;
    if (b > f && e < 7) g *= 2;
    if (IsCityCapital(s, c) && f * 2 / 3 < b) g *= 2;
    if (g > bestg && (fleets || LandRoute(s, a.crds, city.crds))) {
      bestg = g;
      best = {static_cast<int16_t>(c), Keep32(g + e), e};
    }
  }
  return best;
}

TargetScore ScoreArmyTarget(const GameState& s, int army) {
  const TArmy& a = s.armies[army];
  const int32_t strength = ArmyStrength(s, army);
  const bool fleets = HasTransport(s, army);
  TargetScore best;
  int32_t beste = -10000;
  for (int t = 0; t < ArmiesInUse(s); ++t) {
    const TArmy& target = s.armies[t];
    if (target.under == -1 || !AtWarWithTurn(s, target.nat)) continue;
    const bool different = DifferentZone(s, a.crds, target.crds);
    if (different && !fleets) continue;
    int c = SquareDistance(a.crds, target.crds);
    int32_t d = ArmyStrength(s, t);
    if (d <= 0) continue;
    int32_t e = strength * 110 / d - c;
    if (different) e = e - e / 2;
    e = std::min<int32_t>(e, 1000);
    if (d < strength && c < 7) e += 1000;
    if (e > beste && (fleets || LandRoute(s, a.crds, target.crds))) {
      beste = e;
      best = {static_cast<int16_t>(t), e + c, c};
    }
  }
  return best;
}

TargetScore ScoreFleetTarget(GameContext& ctx, int fleet) {
  const GameState& s = ctx.state();
  const int32_t a = FleetStrength(ctx, fleet);
  TargetScore best;
  int32_t besth = -10000;
  for (int t = 0; t < FleetsInUse(s); ++t) {
    const TFleet& target = s.fleets[t];
    if (target.weekno != -1 || !AtWarWithTurn(s, target.nat)) continue;
    if (OwnCityNear(s, target.nat, target.crds) >= 0) continue;  // safe in its own port
    int g = SquareDistance(s.fleets[fleet].crds, target.crds);
    int32_t f = FleetStrength(ctx, t);
    if (f <= 0) continue;
    int32_t h = a * 100 / f - g;
    if (f < a && g < 18) h *= 2;
    if (h > besth) {
      besth = h;
      best = {static_cast<int16_t>(t), h + g, g};
    }
  }
  return best;
}

int16_t ArmySupplyCity(const GameState& s, int army) {
  const TArmy& a = s.armies[army];
  const int32_t k = TotalTroops(s, army) / 1000;
  const bool atwar = AtWar(s, s.turn);
  int best = -1, bestscore = 0, nearest = -1, nearestdistance = 0;
  bool bestown = false;
  for (int c = 0; c < citycount; ++c) {
    const TCity& city = s.cities[c];
    if (!ValidNation(city.nat) || !OnMap(city.crds)) continue;
    const int d = SquareDistance(a.crds, city.crds);
    const bool own = city.nat == a.nat;
    if (own && (nearest < 0 || d < nearestdistance)) {
      nearest = c;
      nearestdistance = d;
    }
    int score;
    if (own && city.supply > k) {
      score = d - (IsCityCapital(s, c) ? 20 : 0);
    } else if (!own && atwar && Rel(s, s.turn, city.nat) < relWar && city.supply > k + 80 && a.money > SupplyPrice(k)) {
      score = d + 20;
    } else {
      continue;
    }
    if (best < 0 || score < bestscore) {
      best = c;
      bestscore = score;
      bestown = own;
    }
  }
  if (best >= 0 && (bestown || bestscore < 16)) return static_cast<int16_t>(best);
  return static_cast<int16_t>(nearest);
}

int16_t FleetSupplyCity(const GameState& s, int fleet) {
  const TFleet& f = s.fleets[fleet];
  int best = -1, bestscore = 0, nearest = -1, nearestdistance = 0;
  bool bestown = false;
  for (int c = 0; c < citycount; ++c) {
    const TCity& city = s.cities[c];
    if (!ValidNation(city.nat) || !CoastalSquare(s, city.crds)) continue;
    const int d = SquareDistance(f.crds, city.crds);
    const bool own = city.nat == f.nat;
    if (own && (nearest < 0 || d < nearestdistance)) {
      nearest = c;
      nearestdistance = d;
    }
    int score;
    if (own && city.supply > 20) {
      score = d - (d == 1 && f.supply > 0 ? 1 : 0);
    } else if (!own && Rel(s, s.turn, city.nat) != relWar && city.supply > 120 && f.money > 10) {
      score = d + 50;
    } else {
      continue;
    }
    if (best < 0 || score < bestscore) {
      best = c;
      bestscore = score;
      bestown = own;
    }
  }
  if (best >= 0 && (bestown || bestscore < 31)) return static_cast<int16_t>(best);
  return static_cast<int16_t>(nearest);
}

void ArmyCityVisits(GameContext& ctx, int army) {
  GameState& s = ctx.state();
  const int32_t startmoney = s.armies[army].money;
  const int startunits = UnitCount(s, army);
  const bool atwar = AtWar(s, s.turn);
  for (int c = 0; c < citycount && !Gone(s, army); ++c) {
    const TCity& city = s.cities[c];
    if (!ValidNation(city.nat) || !OnMap(city.crds) || SquareDistance(s.armies[army].crds, city.crds) > 4) continue;
    const bool own = city.nat == s.armies[army].nat;
    const bool enemy = Rel(s, s.turn, city.nat) == relWar;
    if (city.supply > 0 && (own || (!enemy && s.armies[army].money > 0))) ArmyVisitsCity(s, c, army);
    if (startmoney > 50 && atwar && !enemy && startunits < 19) {
      for (int band = 0; band < mercbandcount && UnitCount(s, army) < armyunitslots; ++band) {
        const TMercBand& b = s.MercBand(band);
        // Never past the most an army holds, as when a player hires a band.
        if (b.troops > 0 && b.crds == city.crds && TotalTroops(s, army) + b.troops <= maxArmyTroops)
          JoinBand(ctx, army, band);
      }
    }
  }
}

void FleetCityVisits(GameContext& ctx, int fleet) {
  GameState& s = ctx.state();
  const int32_t startmoney = s.fleets[fleet].money;
  for (int c = 0; c < citycount && s.fleets[fleet].nat == s.turn; ++c) {
    const TCity& city = s.cities[c];
    if (!ValidNation(city.nat) || !OnMap(city.crds) || SquareDistance(s.fleets[fleet].crds, city.crds) > 3) continue;
    const bool own = city.nat == s.fleets[fleet].nat;
    if (own || (Rel(s, s.turn, city.nat) != relWar && city.supply > 0 && startmoney > 0)) FleetVisitsCity(s, c, fleet);
  }
}

void SeekMercenaries(GameContext& ctx, int army) {
  GameState& s = ctx.state();
  int best = -1, bestdistance = 0;
  for (int band = 0; band < mercbandcount; ++band) {
    const TMercBand& b = s.MercBand(band);
    if (b.troops <= 0 || !OnMap(b.crds)) continue;
    int d = SquareDistance(s.armies[army].crds, b.crds);
    if (d > 19) continue;
    int city = CityAt(s, b.crds);
    if (city < 0 || !ValidNation(s.cities[city].nat) || Rel(s, s.turn, s.cities[city].nat) == relWar) continue;
    if (best < 0 || d < bestdistance) {
      best = band;
      bestdistance = d;
    }
  }
  if (best >= 0) MoveComputerArmy(ctx, army, s.MercBand(best).crds);
}

void Regroup(GameContext& ctx, int army) {
  GameState& s = ctx.state();
  const int capital = s.nations[s.turn].capital;
  if (!ValidCity(capital)) return;
  const TCoords cap = s.cities[capital].crds;
  bool covered = false;
  for (int a = 0; a < ArmiesInUse(s) && !covered; ++a)
    covered = s.armies[a].nat == s.turn && SquareDistance(s.armies[a].crds, cap) <= 9;
  if (!covered) {
    MoveComputerArmy(ctx, army, cap);
    return;
  }
  int nearest = -1, nearestdistance = 0;
  for (int c = 0; c < citycount; ++c) {
    const TCity& city = s.cities[c];
    if (!ValidNation(city.nat) || !OnMap(city.crds)) continue;
    int d = SquareDistance(s.armies[army].crds, city.crds);
    if (nearest < 0 || d < nearestdistance) {
      nearest = c;
      nearestdistance = d;
    }
  }
  if (nearest >= 0) MoveComputerArmy(ctx, army, s.cities[nearest].crds);
}

void DefendCapital(GameContext& ctx) {
  GameState& s = ctx.state();
  const int me = s.turn;
  const int capital = s.nations[me].capital;
  if (!ValidCity(capital)) return;
  const TCoords cap = s.cities[capital].crds;

  struct Threat {
    int army, nation;
    TCoords square;
    bool enemy;
  };
  std::vector<Threat> threats;
  for (int a = 0; a < ArmiesInUse(s) && threats.size() < 9; ++a) {
    const TArmy& army = s.armies[a];
    if (ThreatensCapital(s, me, a, cap)) threats.push_back({a, army.nat, army.crds, Rel(s, me, army.nat) == relWar});
  }
  if (threats.empty()) return;

  int sent = 0;
  const int tosend = static_cast<int>(threats.size()) + 2;
  for (int a = 0; a < ArmiesInUse(s) && sent < tosend && !s.battleon; ++a) {
    const TArmy& army = s.armies[a];
    if (army.nat != me || army.moves <= 0) continue;
    const int moves = army.moves;
    const int dcap = SquareDistance(army.crds, cap);
    TargetScore as = ScoreArmyTarget(s, a), cs = ScoreCityTarget(s, a);
    const bool business = (as.score > 100 && as.distance < moves) || (cs.score > 100 && cs.distance < moves);
    if (business && dcap > 3 * moves) continue;
    const Threat* nearest = nullptr;
    int nearestdistance = 0;
    for (const Threat& t : threats) {
      if (s.armies[t.army].nat != t.nation) continue;  // destroyed meanwhile
      if (!t.enemy && dcap < 20) continue;
      int d = SquareDistance(army.crds, t.square);
      if (!nearest || d < nearestdistance) {
        nearest = &t;
        nearestdistance = d;
      }
    }
    if (!nearest) continue;
    ++sent;
    const TArmy& threat = s.armies[nearest->army];
    const bool onland = threat.under != -1;
    MoveComputerArmy(ctx, a, onland && nearest->enemy ? threat.crds : cap);
  }
}

bool ThreatensCapital(const GameState& s, int nation, int army, TCoords cap) {
  const TArmy& a = s.armies[army];
  if (!ValidNation(a.nat) || a.nat == nation || DifferentZone(s, a.crds, cap)) return false;
  const int d = SquareDistance(a.crds, cap);
  return (Rel(s, nation, a.nat) == relWar && d <= 19) || d <= 9;
}

bool CapitalThreatened(const GameState& s, int nation, TCoords cap) {
  for (int a = 0; a < ArmiesInUse(s); ++a)
    if (ThreatensCapital(s, nation, a, cap)) return true;
  return false;
}

bool NeedsFleet(const GameState& s, TCoords from, TCoords goal) {
  if (DifferentZone(s, from, goal)) return true;
  return !PassablePath(s, from, goal) && !IsSquare(RoutePoint(s, RouteKind(s, from), from, goal));
}

bool EmptyFleetInService(const GameState& s, int fleet) {
  const TFleet& f = s.fleets[fleet];
  return f.nat == s.turn && f.army < 0 && f.weekno == -1;
}

bool FreeFleet(const GameState& s, int fleet) { return EmptyFleetInService(s, fleet) && s.fleets[fleet].moves > 0; }

int16_t NearestFreeFleet(const GameState& s, int army) {
  const TCoords from = s.armies[army].crds;
  int best = -1, bestdistance = 0;
  for (int f = 0; f < FleetsInUse(s); ++f) {
    if (!FreeFleet(s, f)) continue;
    int d = SquareDistance(from, s.fleets[f].crds);
    if (best < 0 || d < bestdistance) {
      best = f;
      bestdistance = d;
    }
  }
  return static_cast<int16_t>(best);
}

TCoords FleetForArmy(GameContext& ctx, int army, TCoords& target, int16_t fleet) {
  GameState& s = ctx.state();
  const TCoords from = s.armies[army].crds;
  const int best = fleet == nearestFreeFleet ? NearestFreeFleet(s, army) : fleet;
  if (best < 0 || !FreeFleet(s, best)) return none;
  if (SquareDistance(from, s.fleets[best].crds) == 1) {
    Embark(ctx, army, best);
    return none;
  }
  RayWalkResult walk = RayWalk(s, from, s.fleets[best].crds);
  // Mend: an army already on the shore is picked up where it stands. The ray toward a fleet
  // beyond a cape, an isthmus or a range of high peaks sent it over land to a beach it could
  // never walk to, and the fleet waited there for ever.
  if (!(walk.last == from)) {
    if (TCoords sea = ShoreWater(s, from, s.fleets[best].crds); IsSquare(sea)) {
      s.fleets[best].route = sea;
      target = from;
      return from;
    }
  }
  TCoords beach = walk.last;
  if (IsSquare(walk.first)) {
    s.fleets[best].route = walk.first;
    // Mend: the army must be able to stand on the beach. A city or an army there kept it a step
    // short of the water for ever, so it goes to free land beside the meeting point.
    if (!(beach == from) && !IsLandCode(s.Square(beach))) {
      TCoords free = walk.first;
      NearSquare(s, free, true);
      TCoords sea;
      if (IsSquare(free)) {
        beach = free;
      } else if (NearestShore(s, walk.first, from, free, sea)) {
        // Only cities and armies line the water there: the fleet meets the army at the
        // nearest free shore instead (a mend, as above).
        beach = free;
        s.fleets[best].route = sea;
      }
    }
  }
  target = beach;
  return beach;
}

TCoords RouteStep(GameContext& ctx, int army, TCoords& target, int16_t fleet) {
  const GameState& s = ctx.state();
  const TCoords from = s.armies[army].crds;
  if (!DifferentZone(s, from, target)) {
    TCoords wp = RoutePoint(s, RouteKind(s, from), from, target);
    if (IsSquare(wp)) return wp;
    // Mend: no waypoint leads there over land (an island the sea regions do not set apart, a
    // march the waypoints cannot lead): the army goes by sea, as it would to another zone,
    // instead of standing where it is for good.
  }
  return FleetForArmy(ctx, army, target, fleet);
}

void MoveComputerArmy(GameContext& ctx, int army, TCoords target, int16_t fleet) {
  GameState& s = ctx.state();
  if (!OnMap(target)) return;
  for (;;) {
    if (Gone(s, army) || s.battleon) return;
    TArmy& a = s.armies[army];
    // Mend: the moves at the start of this pass, not of the call, so that every pass that gets
    // nowhere costs a move and the call ends.
    const int m0 = a.moves;
    if (a.under == -1) {
      int fleet = FleetAt(s, a.crds);
      if (fleet >= 0) {
        // Mend: the beach is free land with the sea beside it. A fleet sent to a city square
        // visited it instead of landing, and one sent to land behind the city could never come
        // alongside: the army stayed aboard for ever.
        TCoords beach = RayWalk(s, target, a.crds).last;
        if (TCoords shore, sea; OnMap(beach) && !IsLandCode(s.Square(beach)))
          beach = NearestShore(s, beach, a.crds, shore, sea) ? shore : NearestSquare(s, beach, true);
        s.fleets[fleet].route = beach;
      }
      a.moves = static_cast<int16_t>(a.moves - 2);
      return;
    }
    TCoords wp = none;
    if (PassablePath(s, a.crds, target)) {
      MoveArmy(ctx, army, target);
    } else {
      wp = RouteStep(ctx, army, target, fleet);
      if (IsSquare(wp)) MoveArmy(ctx, army, wp);
    }
    if (Gone(s, army) || s.battleon || s.armies[army].under == -1) return;
    TArmy& moved = s.armies[army];
    if (moved.moves == m0 && moved.moves > 0 && IsSquare(wp)) {
      TCoords open = OpenDirection(s, moved.crds, false);
      if (IsSquare(open)) MoveArmy(ctx, army, open);
      if (Gone(s, army) || s.battleon) return;
      s.armies[army].moves = static_cast<int16_t>(s.armies[army].moves - 1);
    }
    const TArmy& now = s.armies[army];
    if (!(SquareDistance(now.crds, target) > 1 && now.moves > 0 && IsSquare(wp) && OnMap(target))) return;
  }
}

void MoveComputerFleet(GameContext& ctx, int fleet, TCoords target) {
  GameState& s = ctx.state();
  if (!OnMap(target) || s.fleets[fleet].crds == target) return;
  const int code = s.Square(target);
  // A fleet makes for the water beside a land target, directly when the way is clear, and does
  // not sail away from a target it is already next to (a mend: the waypoints alone never
  // brought it alongside a beach off its sea routes).
  const TCoords goal = code >= codeFirstLand && code <= codeLastArmy ? NearestSquare(s, target, false) : target;
  auto gone = [&] { return s.fleets[fleet].nat != s.turn; };
  while (SquareDistance(s.fleets[fleet].crds, target) > 1) {
    TFleet& f = s.fleets[fleet];
    const int m0 = f.moves;  // per pass, as for armies (a mend)
    TCoords wp = none;
    if (StraightPath(s, f.crds, goal)) {
      MoveFleet(ctx, fleet, goal);
    } else {
      wp = RoutePoint(s, 0, f.crds, goal);
      if (IsSquare(wp)) MoveFleet(ctx, fleet, wp);
    }
    if (gone()) return;
    if (s.fleets[fleet].moves == m0 && s.fleets[fleet].moves > 0 && IsSquare(wp)) {
      TCoords open = OpenDirection(s, s.fleets[fleet].crds, true);
      if (IsSquare(open)) MoveFleet(ctx, fleet, open);
      s.fleets[fleet].moves = static_cast<int16_t>(s.fleets[fleet].moves - 1);
    }
    if (!(s.fleets[fleet].moves > 0 && IsSquare(wp))) break;
  }

  TFleet& f = s.fleets[fleet];
  if (SquareDistance(f.crds, target) != 1 || f.moves <= 0) return;
  const int here = s.Square(target);
  if (IsWaterCode(here)) {
    if (s.terrains[here].cost < f.moves) MoveFleet(ctx, fleet, target);
  } else if (IsLandCode(here)) {
    if (f.army >= 0) Land(ctx, fleet, target);
  } else if (IsCityCode(here)) {
    int city = CityAt(s, target);
    if (city >= 0 && !AtWarWithTurn(s, s.cities[city].nat)) FleetVisitsCity(s, city, fleet);
  } else if (IsFleetCode(here)) {
    int other = FleetAt(s, target);
    if (other >= 0 && ValidNation(s.fleets[other].nat) && Rel(s, s.fleets[other].nat, f.nat) == relWar)
      FleetAttacksFleet(ctx, fleet, other);
  }
}

namespace {

// The army phase's loop; with unmovedonly, only the armies that have not used a move yet act.
void MoveArmiesOfTurn(GameContext& ctx, bool unmovedonly) {
  GameState& s = ctx.state();
  for (int a = 0; a < ArmiesInUse(s) && !s.battleon; ++a) {
    if (s.armies[a].nat != s.turn || (unmovedonly && ArmyMoved(s, a))) continue;
    ArmyCityVisits(ctx, a);
    if (Gone(s, a)) continue;
    const TArmy& army = s.armies[a];
    if (army.moves > 0) {
      const int16_t sc = ArmySupplyCity(s, a);
      const TargetScore cs = ScoreCityTarget(s, a);
      const TargetScore as = ScoreArmyTarget(s, a);
      const int moves = army.moves;
      auto armysquare = [&] { return s.armies[as.target].crds; };
      auto citysquare = [&] { return s.cities[cs.target].crds; };
      if (as.score > 100 && (army.supply > 0 || army.morale > 59 || as.distance < 9) &&
          (cs.score <= 100 || cs.distance >= moves || as.distance <= 2 * moves)) {
        MoveComputerArmy(ctx, a, armysquare());
      } else if (cs.score > 100 && (army.supply > 0 || cs.distance < 20)) {
        MoveComputerArmy(ctx, a, citysquare());
      } else if (TotalTroops(s, a) / 500 >= army.supply || cs.target < 0) {
        if (sc >= 0) MoveComputerArmy(ctx, a, s.cities[sc].crds);
      } else {
        SeekMercenaries(ctx, a);
        if (as.score > 70) {
          MoveComputerArmy(ctx, a, armysquare());
        } else if (cs.score > 85) {
          MoveComputerArmy(ctx, a, citysquare());
        }
      }
    }
    if (!Gone(s, a) && !s.battleon && !ArmyMoved(s, a)) Regroup(ctx, a);
  }
}

// The fleet phase's loop; with unmovedonly, only the fleets that have not used a move yet act.
void MoveFleetsOfTurn(GameContext& ctx, bool unmovedonly) {
  GameState& s = ctx.state();
  for (int f = 0; f < FleetsInUse(s); ++f) {
    if (s.fleets[f].nat != s.turn || s.fleets[f].weekno != -1 || (unmovedonly && FleetMoved(s, f))) continue;
    FleetCityVisits(ctx, f);
    if (s.fleets[f].nat != s.turn) continue;
    const int16_t port = FleetSupplyCity(s, f);
    if (IsSquare(s.fleets[f].route)) {
      MoveComputerFleet(ctx, f, s.fleets[f].route);
    } else if (s.fleets[f].moves > 0) {
      TargetScore fs = ScoreFleetTarget(ctx, f);
      if (fs.score <= 100) {
        if (port >= 0) MoveComputerFleet(ctx, f, s.cities[port].crds);
      } else {
        MoveComputerFleet(ctx, f, s.fleets[fs.target].crds);
      }
    }
  }
}

}  // namespace

void ComputerArmyMoves(GameContext& ctx) {
  DefendCapital(ctx);
  MoveArmiesOfTurn(ctx, false);
}

void ComputerFleetMoves(GameContext& ctx, bool unmovedonly) { MoveFleetsOfTurn(ctx, unmovedonly); }

void ResumeComputerMoves(GameContext& ctx) {
  MoveArmiesOfTurn(ctx, true);
  MoveFleetsOfTurn(ctx, true);
}

}  // namespace marevast
