/*
 * Formats numbers for display, looks up what stands on a square, and keeps the map's square codes
 * in step with the army and fleet tables. A record counts as free once its nat is negative:
 * removal only marks it, so the others keep their numbers until PackArmiesAndFleets closes the
 * gaps and renumbers. Unit changes end in SetArmySquare or RemoveArmy, and symbols reach the map
 * through WriteSquare. An army aboard a fleet has a negative under and no symbol, so its removal
 * unlinks it from the fleet instead of restoring a square.
 */
#include "state/SharedOps.h"

#include <algorithm>
#include <cstring>

#include "state/Geometry.h"

namespace marevast {

namespace {

// The digits of a magnitude with "," before every complete group of three from the right.
std::string GroupedDigits(int64_t magnitude) {
  std::string digits = std::to_string(magnitude);
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    // A comma goes in where the digits left, n - i, are a multiple of three: 1234567 gets them at
    // i = 1 and 4. The i > 0 test keeps 123456 from starting with one.
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

}  // namespace

void WriteSquare(GameContext& ctx, TCoords square, int16_t code) {
  if (!OnMap(square)) return;
  ctx.state().Square(square) = code;
  ctx.ui().RedrawSquare(square.xcrd, square.ycrd);
}

std::string CommaNumber(int32_t value) {
  // Widened before negating, because the magnitude of the lowest int32_t does not fit in 32 signed
  // bits.
  int64_t magnitude = value < 0 ? -static_cast<int64_t>(value) : value;
  std::string text = value < 0 ? " - " : "   ";
  std::string digits = GroupedDigits(magnitude);
  text += digits;
  // The digits field is 10 characters wide; an 11-character number widens it.
  if (digits.size() < 10) text.append(10 - digits.size(), ' ');
  return text;
}

std::string CommaNumberTrim(int32_t value) {
  std::string text = CommaNumber(value);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The sign part is three characters either way: a positive number loses all three, a negative one
// only its first blank, so " - 1,000" becomes "- 1,000".
std::string CommaNumberSigned(int32_t value) { return CommaNumberTrim(value).substr(value < 0 ? 1 : 3); }

std::string CommaNumberField(int32_t value) { return CommaNumber(value).substr(3); }

void Pause(GameContext& ctx, int tenths) { ctx.ui().Pause(tenths); }

bool GameInProgress(const GameState& s) {
  return std::any_of(s.nations.begin(), s.nations.end(), [](const TNation& n) { return n.human == 1; });
}

void AddNews(GameContext& ctx, const NewsEvent& event, std::string_view text) {
  GameState& s = ctx.state();
  // A newslast outside -1..39 (a damaged state) is taken as the nearest sound value.
  int last = std::clamp<int>(s.newslast, -1, newslines - 1);
  if (last == newslines - 1) std::memmove(s.news[0], s.news[1], sizeof(s.news[0]) * (newslines - 1));
  last = std::min(newslines - 1, last + 1);
  s.newslast = static_cast<int16_t>(last);
  SetText(s.news[last], text);
  ctx.ui().NewsAdded(event, std::string(Text(s.news[last])));
  NoteSinceLastTurn(ctx, event, Text(s.news[last]));
}

int16_t CityAt(const GameState& s, TCoords square) {
  for (int c = 0; c < citycount; ++c)
    if (s.cities[c].crds == square) return static_cast<int16_t>(c);
  return -1;
}

int16_t ArmyAt(const GameState& s, TCoords square) {
  for (int a = 0, n = ArmiesInUse(s); a < n; ++a)
    if (s.armies[a].nat >= 0 && s.armies[a].crds == square) return static_cast<int16_t>(a);
  return -1;
}

int16_t FleetAt(const GameState& s, TCoords square) {
  for (int f = 0, n = FleetsInUse(s); f < n; ++f)
    if (s.fleets[f].nat >= 0 && s.fleets[f].crds == square) return static_cast<int16_t>(f);
  return -1;
}

int16_t OwnCityNear(const GameState& s, int nation, TCoords square) {
  int16_t found = -1;
  VisitBlock(square, [&](TCoords sq) {
    int code = s.Square(sq);
    // Ownership is read from the map code; with several matching cities in the block, the last one
    // visited wins.
    if (IsCityCode(code) && CodeOwner(code) == nation) found = CityAt(s, sq);
  });
  return found;
}

bool IsCityCapital(const GameState& s, int city) {
  if (city < 0) return false;
  return std::any_of(s.nations.begin(), s.nations.end(), [city](const TNation& n) { return n.capital == city; });
}

int16_t Tribute(const GameState& s, int city) {
  if (city < 0 || city >= citycount) return 0;
  const TCity& c = s.cities[city];
  if (c.popcap <= 0) return 0;  // a damaged city record must not divide by zero
  // Multiplying first keeps small ratios: wealth 50, pop 30 and popcap 40 give 1500 / 40 = 37.
  return static_cast<int16_t>(c.wealth * c.pop / c.popcap);
}

int32_t TotalTroops(const GameState& s, int army) {
  if (!ValidArmy(army)) return 1;
  int32_t sum = 0;
  for (const TArmyUnit& u : s.armies[army].units) sum += u.troops;
  return sum == 0 ? 1 : sum;
}

int16_t UnitCount(const GameState& s, int army) {
  if (!ValidArmy(army)) return 0;
  // Searches down for the highest filled slot, so gaps below it count too: troops 500, 0, 300 give
  // 3.
  for (int slot = armyunitslots - 1; slot >= 0; --slot)
    if (s.armies[army].units[slot].troops >= 1) return static_cast<int16_t>(slot + 1);
  return 0;
}

void SetArmySquare(GameContext& ctx, int army) {
  GameState& s = ctx.state();
  if (!ValidArmy(army)) return;
  const TArmy& a = s.armies[army];
  if (a.under < 0 || a.nat < 0) return;  // aboard a fleet: the fleet's symbol stands for it
  // Each size class spans 16 codes with the nation as offset: class 2, nation 5 is codeArmyBase +
  // 37. The army's under must already hold the square's former code, because RemoveArmy writes it
  // back.
  WriteSquare(ctx, a.crds, static_cast<int16_t>(codeArmyBase + 16 * ArmySizeClass(TotalTroops(s, army)) + a.nat));
}

void SetFleetSquare(GameContext& ctx, int fleet) {
  GameState& s = ctx.state();
  if (!ValidFleet(fleet)) return;
  const TFleet& f = s.fleets[fleet];
  if (f.nat < 0 || f.weekno >= 0) return;  // a fleet still being built has no symbol yet
  WriteSquare(ctx, f.crds, static_cast<int16_t>(codeFleetBase + 16 * FleetSizeClass(f.ships) + f.nat));
}

void RemoveArmy(GameContext& ctx, int army) {
  GameState& s = ctx.state();
  if (!ValidArmy(army)) return;
  TArmy& a = s.armies[army];
  if (a.under < 0) {
    // Aboard: the carrying fleet stands on the army's square and names it.
    for (int f = 0, n = FleetsInUse(s); f < n; ++f) {
      TFleet& fl = s.fleets[f];
      if (fl.nat >= 0 && fl.crds == a.crds && fl.army == army) {
        fl.army = -1;
        break;
      }
    }
  } else if (a.nat >= 0) {
    WriteSquare(ctx, a.crds, a.under);
  }
  a.nat = -1;
}

void RemoveFleet(GameContext& ctx, int fleet) {
  GameState& s = ctx.state();
  if (!ValidFleet(fleet)) return;
  TFleet& f = s.fleets[fleet];
  if (f.weekno == -1 && f.nat >= 0) WriteSquare(ctx, f.crds, codeSea);
  // The carried army is lost with its fleet. It goes while the fleet's nat is still set, since
  // RemoveArmy looks for the carrier among fleets in use.
  if (f.army >= 0) RemoveArmy(ctx, f.army);
  f.army = -1;
  f.nat = -1;
}

void RemoveArmyUnit(GameContext& ctx, int army, int slot) {
  GameState& s = ctx.state();
  if (!ValidArmy(army)) return;
  TArmy& a = s.armies[army];
  int last = UnitCount(s, army) - 1;
  if (last >= 0) {
    if (slot < 0 || slot > last) return;  // not a unit of this army: nothing to remove
    // The last unit fills the hole, so the units stay contiguous but change order: removing slot 0
    // of A, B, C leaves C, B.
    a.units[slot] = a.units[last];
    a.units[last].troops = 0;
  }
  // An army without units is removed; otherwise its symbol is rewritten, as fewer troops can mean
  // a smaller size class.
  if (a.units[0].troops < 1)
    RemoveArmy(ctx, army);
  else
    SetArmySquare(ctx, army);
}

void MoveArmyUnit(GameContext& ctx, int from, int slot, int to) {
  GameState& s = ctx.state();
  if (!ValidArmy(from) || !ValidArmy(to)) return;
  int target = UnitCount(s, to);
  if (target >= armyunitslots || slot < 0 || slot >= UnitCount(s, from)) return;
  // Copied before RemoveArmyUnit overwrites the slot. The target index is the first one after the
  // receiving army's last unit.
  s.armies[to].units[target] = s.armies[from].units[slot];
  // A unit from an army with no moves left brings that state along, so joining a fresh army gains
  // it nothing.
  if (s.armies[from].moves == 0) s.armies[to].moves = 0;
  RemoveArmyUnit(ctx, from, slot);
  SetArmySquare(ctx, to);
}

void PackArmiesAndFleets(GameState& s) {
  s.armiestotal = static_cast<int16_t>(ArmiesInUse(s));
  s.fleetstotal = static_cast<int16_t>(FleetsInUse(s));
  // Going down, everything above a is already in use, so the record moved into a gap needs no
  // second look. With 1 and 3 free of 0..3, 3 is dropped, then 2 moves to 1 and two armies remain.
  for (int a = s.armiestotal - 1; a >= 0; --a) {
    if (s.armies[a].nat >= 0) continue;
    int last = s.armiestotal - 1;
    // The last army is about to take number a, so the fleet carrying it must follow or it would
    // name the wrong army.
    for (int f = 0; f < s.fleetstotal; ++f)
      if (s.fleets[f].army == last) s.fleets[f].army = static_cast<int16_t>(a);
    s.armies[a] = s.armies[last];
    --s.armiestotal;
  }
  for (int f = s.fleetstotal - 1; f >= 0; --f) {
    if (s.fleets[f].nat >= 0) continue;
    s.fleets[f] = s.fleets[s.fleetstotal - 1];
    --s.fleetstotal;
  }
}

}  // namespace marevast
