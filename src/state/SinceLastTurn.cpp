/*
 * Builds, for each nation being followed, a list of what happened between the end of its turn and
 * the start of its next. BeginSinceLastTurn stores the foreign units then near it,
 * NoteSinceLastTurn adds battles and captured cities to every record that is recording, and
 * EndSinceLastTurn compares the units near now with the stored ones and puts the newcomers and the
 * news into entries. All of them share ctx.since, indexed by nation. The finished entries stay
 * readable until the nation's next EndSinceLastTurn or a call of ForgetSinceLastTurn.
 */
#include "state/SinceLastTurn.h"

#include <algorithm>
#include <utility>

#include "state/GameContext.h"
#include "state/Geometry.h"
#include "state/SharedOps.h"

namespace marevast {

namespace {

// The news line with single blanks: its fields are padded to their widths ("Antiochia   (Seleucid)
// falls to Rome."), which a list of sentences shows as holes.
std::string SingleSpaced(std::string_view text) {
  std::string out;
  // A blank is kept only after a non-blank, so leading ones vanish and runs shrink to one; at most
  // one trailing blank is then left to remove.
  for (char c : text)
    if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

bool Kept(const GameState& s, const SinceLastTurn& record, int nation) {
  return record.watched || s.nations[nation].human != 0;
}

// The distance from the square to the nearest city or army of the nation, and that city when it
// is the nearest of them.
struct Nearest {
  // Stands for nothing found, as the scans accept only smaller distances. It must exceed
  // sinceNearDistance, or a nation without cities and armies would have sightings.
  int distance = maplength;
  int city = -1;
};

Nearest NearestOwn(const GameState& s, int nation, TCoords c) {
  Nearest best;
  for (int n = 0; n < citycount; ++n)
    if (s.cities[n].nat == nation && OnMap(s.cities[n].crds) && SquareDistance(s.cities[n].crds, c) < best.distance)
      best = {SquareDistance(s.cities[n].crds, c), n};
  // Armies come second and must be strictly nearer, so at equal distance the city is kept and can
  // be named. With a city at 3 and an army at 2, city becomes -1.
  for (int a = 0, total = ArmiesInUse(s); a < total; ++a)
    if (s.armies[a].nat == nation && OnMap(s.armies[a].crds) && SquareDistance(s.armies[a].crds, c) < best.distance)
      best = {SquareDistance(s.armies[a].crds, c), -1};
  return best;
}

std::string Near(const GameState& s, const Nearest& nearest) {
  return ValidCity(nearest.city) ? " near " + std::string(Text(s.cities[nearest.city].name)) + "."
                                 : " near one of your armies.";
}

std::string NationName(const GameState& s, int nation) {
  return ValidNation(nation) ? std::string(Text(s.nations[nation].name)) : std::string("?");
}

// Calls seen(sighting, text) for every foreign army and fleet near the nation's cities or
// armies; an army aboard a fleet is seen with its fleet.
template <typename Seen>
void ForeignUnitsNear(const GameState& s, int nation, Seen seen) {
  for (int a = 0, total = ArmiesInUse(s); a < total; ++a) {
    const TArmy& army = s.armies[a];
    if (!ValidNation(army.nat) || army.nat == nation || army.under < 0 || !OnMap(army.crds)) continue;
    const Nearest nearest = NearestOwn(s, nation, army.crds);
    if (nearest.distance > sinceNearDistance) continue;
    seen(SinceSighting{army.nat, false, TotalTroops(s, a), army.crds}, "Army of " + NationName(s, army.nat) + ", " +
                                                                           CommaNumberSigned(TotalTroops(s, a)) +
                                                                           " men," + Near(s, nearest));
  }
  for (int f = 0, total = FleetsInUse(s); f < total; ++f) {
    const TFleet& fleet = s.fleets[f];
    // Only a weekno of -1 marks a finished fleet; one still being built is not on the map and is
    // not sighted.
    if (!ValidNation(fleet.nat) || fleet.nat == nation || fleet.weekno != -1 || !OnMap(fleet.crds)) continue;
    const Nearest nearest = NearestOwn(s, nation, fleet.crds);
    if (nearest.distance > sinceNearDistance) continue;
    std::string text = "Fleet of " + NationName(s, fleet.nat) + ", " + std::to_string(fleet.ships) + " ships";
    if (ArmyInUse(s, fleet.army)) text += " carrying " + CommaNumberSigned(TotalTroops(s, fleet.army)) + " men";
    // The size is the ship count alone, so a fleet that takes on or lands an army is still
    // recognised as the same fleet.
    seen(SinceSighting{fleet.nat, true, fleet.ships, fleet.crds}, text + "," + Near(s, nearest));
  }
}

}  // namespace

void BeginSinceLastTurn(GameContext& ctx, int nation) {
  const GameState& s = ctx.state();
  if (!ValidNation(nation)) return;
  SinceLastTurn& record = ctx.since[nation];
  record.recording = Kept(s, record, nation);
  // The entries are left alone here, so the last completed record can still be read while a new
  // one is being gathered.
  record.news.clear();
  record.sighted.clear();
  if (!record.recording) return;
  ForeignUnitsNear(s, nation, [&](const SinceSighting& seen, const std::string&) { record.sighted.push_back(seen); });
}

void NoteSinceLastTurn(GameContext& ctx, const NewsEvent& event, std::string_view text) {
  const GameState& s = ctx.state();
  SinceEntry entry;
  switch (event.kind) {
    case NewsKind::CityCaptured:
    case NewsKind::CityDefects: entry.kind = SinceKind::CityChanged; break;
    case NewsKind::AssaultFailed:
    case NewsKind::ArmyDestroyed:
    case NewsKind::FleetSunk: entry.kind = SinceKind::Battle; break;
    default: return;
  }
  // A valid city fixes the square; otherwise the event's own square is used.
  entry.crds = ValidCity(event.city) ? s.cities[event.city].crds : event.where;
  entry.text = SingleSpaced(text);
  // A nation's recording is off during its own turn, so what happens then does not enter its
  // record.
  for (SinceLastTurn& record : ctx.since)
    if (record.recording) record.news.push_back(entry);
}

void EndSinceLastTurn(GameContext& ctx, int nation) {
  const GameState& s = ctx.state();
  if (!ValidNation(nation)) return;
  SinceLastTurn& record = ctx.since[nation];
  record.entries.clear();
  if (record.recording) {
    // Those who stood near when the turn ended have not come near: each sighting is matched once,
    // first by the same one on the same square, then wherever it stands now.
    std::vector<std::pair<SinceSighting, std::string>> near;
    ForeignUnitsNear(s, nation,
                     [&](const SinceSighting& seen, const std::string& text) { near.emplace_back(seen, text); });
    std::vector<bool> known(near.size(), false);
    // The same-square pass must come first. Say one army of 5,000 was sighted, and now an equal
    // one has arrived and comes earlier in the list: a single pass would give it the sighting and
    // report the army that never moved.
    for (bool sameSquare : {true, false})
      for (std::size_t i = 0; i < near.size(); ++i) {
        if (known[i]) continue;
        const auto match = std::find_if(record.sighted.begin(), record.sighted.end(), [&](const SinceSighting& then) {
          // Size is part of the match, so an army of 5,000 that has lost 200 men counts as a
          // newcomer, unless another sighting fits it.
          return then.Same(near[i].first) && (!sameSquare || then.crds == near[i].first.crds);
        });
        if (match == record.sighted.end()) continue;
        // A used sighting is taken out, so it accounts for one unit only: one sighted before and
        // two alike now leave one to report.
        record.sighted.erase(match);
        known[i] = true;
      }
    for (std::size_t i = 0; i < near.size(); ++i)
      if (!known[i])
        record.entries.push_back(
            {near[i].first.fleet ? SinceKind::FleetNear : SinceKind::ArmyNear, near[i].first.crds, near[i].second});
    // News follows the newcomers in the order it was written.
    record.entries.insert(record.entries.end(), record.news.begin(), record.news.end());
  }
  record.recording = false;
  record.news.clear();
  record.sighted.clear();
}

void ForgetSinceLastTurn(GameContext& ctx) {
  for (SinceLastTurn& record : ctx.since) {
    const bool watched = record.watched;
    // Resetting the whole record also stops a recording under way, so sightings from the former
    // game cannot be matched against the new map.
    record = SinceLastTurn{};
    record.watched = watched;
  }
}

std::vector<std::string> SinceLastTurnLines(const SinceLastTurn& record) {
  std::vector<std::string> lines;
  for (const SinceEntry& entry : record.entries) lines.push_back(entry.text);
  return lines;
}

}  // namespace marevast
