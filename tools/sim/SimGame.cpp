#include "SimGame.h"

#include <chrono>
#include <cstdio>

#include "computer/ComputerMovement.h"
#include "computer/ComputerTurn.h"
#include "policy/Relations.h"
#include "session/GameSession.h"
#include "state/GameContext.h"
#include "state/Geometry.h"
#include "state/Invariants.h"
#include "state/SharedOps.h"
#include "state/UnattendedFrontend.h"
#include "turns/TurnSequence.h"
#include "views/DialogRunner.h"

namespace marevast::sim {

// Sums each counter by name, so a counter added to Summary has to be added here as well or it
// stays out of the totals.
void Summary::Add(const Summary& o) {
  citiescaptured += o.citiescaptured;
  assaultsfailed += o.assaultsfailed;
  defections += o.defections;
  nationsfallen += o.nationsfallen;
  nationsrevived += o.nationsrevived;
  warsdeclared += o.warsdeclared;
  alliances += o.alliances;
  peaces += o.peaces;
  battles += o.battles;
  fleetssunk += o.fleetssunk;
  fleetslost += o.fleetslost;
  fleetsbuilt += o.fleetsbuilt;
  depositions += o.depositions;
  mercshired += o.mercshired;
  embarkations += o.embarkations;
  landings += o.landings;
  armyturnsatwar += o.armyturnsatwar;
  idleturnsatwar += o.idleturnsatwar;
  idlewithtarget += o.idlewithtarget;
  idleforfleet += o.idleforfleet;
  idleguarding += o.idleguarding;
  idlelandward += o.idlelandward;
  fallenearly += o.fallenearly;
  stuckseasons += o.stuckseasons;
  stuckwithtarget += o.stuckwithtarget;
  stuckforfleet += o.stuckforfleet;
  stuckguarding += o.stuckguarding;
  seasonsaboard += o.seasonsaboard;
  hoverseasons += o.hoverseasons;
  for (int n = 0; n < nationcount; ++n) assaults[n] += o.assaults[n];
  // Years are BC and count down, so the larger one is the earlier: 265 merged with 268 gives 268.
  // A 0 means no nation fell and must not replace a real year.
  if (o.firstfall != 0 && (firstfall == 0 || o.firstfall > firstfall)) firstfall = o.firstfall;
}

namespace {

using Clock = std::chrono::steady_clock;

// The simulator shows nothing and never waits; it keeps the news events of the turn being played.
// Its computer nations are asked nothing a player would answer, and what the rules do ask goes on
// without peace, as a game nobody watches must not end a war by a dialog.
class SilentFrontend : public UnattendedFrontend {
 public:
  SilentFrontend() : UnattendedFrontend(goOnWithoutPeace) {}
  void NewsAdded(const NewsEvent& event, const std::string&) override { events.push_back(event); }
  std::vector<NewsEvent> events;
};

constexpr int turnsPerSeason = 6;
constexpr int hoverReach = 2;  // squares an army may wander and still count as getting nowhere

// What a turn is compared against afterwards.
struct TurnStart {
  struct Army {
    // under is -1 while the army is aboard a fleet and 0 or more while it stands on land.
    int16_t nat, under, moves;
    TCoords crds;
    int32_t troops;
    bool atwarreach;  // its nation is at war and can reach an enemy city
    bool target;      // it has a city or army target scoring above 100
    bool overwater;   // and it needs a fleet to get there (another zone, or no land route)
    bool guarding;    // it stands by its capital while armies threaten the capital
    bool landward;    // an enemy city lies in its own route zone
    bool nextenemy;   // an enemy city or army stands next to it
  };
  std::array<Army, maxarmies> armies{};
  int armiestotal = 0;
  std::array<int16_t, mercbandcount> bandtroops{};
  std::array<int16_t, nationcount> unity{};
  int nation = 0;
};

// Whether an enemy city is Reachable for the army; landward: whether one lies in its own zone.
bool EnemyCityReachable(const GameState& s, int army, bool& landward) {
  const int nation = s.armies[army].nat;
  bool reachable = false;
  landward = false;
  for (int c = 0; c < citycount && !landward; ++c) {
    const TCity& city = s.cities[c];
    // The range test has to come first, since a city's nat may be no nation at all and would index
    // relations out of bounds.
    if (city.nat < 0 || city.nat >= nationcount || s.nations[nation].relations[city.nat] != relWar) continue;
    // Once one city is reachable, Reachable is not asked again, but the loop goes on because a
    // later city may still settle landward.
    reachable = reachable || Reachable(s, army, city.crds);
    landward = !DifferentZone(s, s.armies[army].crds, city.crds);
  }
  return reachable;
}

// An enemy city or army stands next to the army (an assault or battle spends its moves there).
bool NextToEnemy(const GameState& s, int army) {
  const int nation = s.armies[army].nat;
  bool enemy = false;
  VisitBlock(s.armies[army].crds, [&](TCoords c) {
    const int owner = CodeOwner(s.Square(c));
    const int code = s.Square(c);
    if ((IsCityCode(code) || IsArmyCode(code)) && owner >= 0 && owner != nation &&
        s.nations[nation].relations[owner] == relWar)
      enemy = true;
  });
  return enemy;
}

void TakeTurnStart(const GameState& s, TurnStart& t) {
  t.nation = s.turn;
  t.armiestotal = s.armiestotal;
  const bool atwar = AtWar(s, s.turn);
  const int capital = s.nations[s.turn].capital;
  const TCoords cap = capital >= 0 && capital < citycount ? s.cities[capital].crds : TCoords{};
  const bool threatened = atwar && OnMap(cap) && CapitalThreatened(s, s.turn, cap);
  for (int a = 0; a < s.armiestotal; ++a) {
    const TArmy& army = s.armies[a];
    bool mine = army.nat == s.turn;
    bool landward = false;
    const bool watched = mine && atwar && army.under != -1 && EnemyCityReachable(s, a, landward);
    bool target = false, overwater = false;
    if (watched) {
      const TargetScore as = ScoreArmyTarget(s, a), cs = ScoreCityTarget(s, a);
      target = as.score > 100 || cs.score > 100;
      // The target it goes for first (an army before a city, as the army phase chooses).
      const TCoords goal =
          as.score > 100 ? s.armies[as.target].crds : (cs.score > 100 ? s.cities[cs.target].crds : TCoords{});
      overwater = target && NeedsFleet(s, army.crds, goal);
    }
    const bool guarding = watched && threatened && SquareDistance(army.crds, cap) <= 1;
    t.armies[a] = {army.nat, army.under, army.moves, army.crds,           mine ? TotalTroops(s, a) : 0, watched,
                   target,   overwater,  guarding,   watched && landward, watched && NextToEnemy(s, a)};
  }
  for (int b = 0; b < mercbandcount; ++b) t.bandtroops[b] = s.MercBand(b).troops;
  for (int n = 0; n < nationcount; ++n) t.unity[n] = s.nations[n].unity;
}

class GameRun {
 public:
  GameRun(const GameOptions& options, uint32_t seed) : options_(options), session_(ui_, dialogs_) {
    result_.seed = seed;
    if (ValidNation(options.since)) ctx_.since[options.since].watched = true;
  }

  GameResult Play(std::atomic<int64_t>* progress);

 private:
  bool SetUp();
  void PlayTurn(double& millis);
  void PrintSinceLastTurn(int nation) const;
  void CountTurn(const TurnStart& before);
  void CountNews(const NewsEvent& event);
  void PackIds();
  void RecordYear();

  const GameOptions& options_;
  SilentFrontend ui_;
  DialogRunner dialogs_;  // no unit-map dialog opens in a game without human players
  GameSession session_;
  GameContext& ctx_ = session_.Context();
  GameResult result_;
  TurnStart start_;
  // Army identities across the packing of the army table, and their idle turns in a row.
  std::array<int, maxarmies> ids_{};
  std::vector<int> idlerun_;
  std::vector<int> aboardrun_;  // turns in a row the army ended aboard a fleet
  // Where an army with a target has stayed within two squares of, and for how many turns.
  std::vector<TCoords> anchor_;
  std::vector<int> hoverrun_;
};

bool GameRun::SetUp() {
  GameState& s = ctx_.state();
  session_.UseGameFiles(options_.scenario);
  FileResult read = options_.load.empty() ? session_.StartNewGame(result_.seed) : session_.ReadScenario();
  if (!read) {
    result_.failure = read.message;
    return false;
  }
  if (!options_.load.empty()) {
    FileResult loaded = session_.Open(options_.load, true);
    if (!loaded) {
      result_.failure = loaded.message;
      return false;
    }
    ctx_.rng.Seed(result_.seed);
  }
  for (TNation& n : s.nations) n.human = 0;
  ctx_.challenging = options_.challenging;
  for (int n = 0; n < nationcount; ++n) result_.names[n] = std::string(Text(s.nations[n].name));
  for (int a = 0; a < maxarmies; ++a) ids_[a] = a;
  idlerun_.assign(maxarmies, 0);
  aboardrun_.assign(maxarmies, 0);
  anchor_.assign(maxarmies, TCoords{-1, -1});
  hoverrun_.assign(maxarmies, 0);
  return true;
}

void GameRun::CountNews(const NewsEvent& event) {
  Summary& m = result_.summary;
  // event.nation may be no nation; the event still counts in the totals but must not index
  // assaults.
  const bool attacker = ValidNation(event.nation);
  switch (event.kind) {
    case NewsKind::CityCaptured:
      ++m.citiescaptured;
      if (attacker) ++m.assaults[event.nation];
      break;
    case NewsKind::AssaultFailed:
      ++m.assaultsfailed;
      if (attacker) ++m.assaults[event.nation];
      break;
    case NewsKind::CityDefects: ++m.defections; break;
    case NewsKind::WarDeclared: ++m.warsdeclared; break;
    case NewsKind::AllianceFormed: ++m.alliances; break;
    case NewsKind::PeaceAgreed:
    case NewsKind::PeaceSued: ++m.peaces; break;
    case NewsKind::ArmyDestroyed: ++m.battles; break;
    case NewsKind::FleetSunk: ++m.fleetssunk; break;
    case NewsKind::FleetLost: ++m.fleetslost; break;
    case NewsKind::FleetBuilt: ++m.fleetsbuilt; break;
    case NewsKind::LeaderDeposed: ++m.depositions; break;
    default: break;
  }
}

// The same moves PackArmiesAndFleets makes, applied to the identities.
void GameRun::PackIds() {
  const GameState& s = ctx_.state();
  int total = s.armiestotal;
  // Each empty row takes the identity of the last row, going down from the end. With five rows and
  // rows 1 and 3 empty, row 3 takes identity 4 from row 4, then row 1 takes it from row 3, leaving
  // 0, 4, 2. This reads the empty rows, so it must run before the table itself is packed.
  for (int a = total - 1; a >= 0; --a) {
    if (s.armies[a].nat >= 0) continue;
    ids_[a] = ids_[total - 1];
    --total;
  }
}

void GameRun::CountTurn(const TurnStart& before) {
  const GameState& s = ctx_.state();
  Summary& m = result_.summary;

  for (const NewsEvent& event : ui_.events) CountNews(event);
  ui_.events.clear();

  for (int n = 0; n < nationcount; ++n) {
    if (before.unity[n] > 0 && s.nations[n].unity <= 0) {
      ++m.nationsfallen;
      if (m.firstfall == 0) m.firstfall = s.year;
      if (s.year > startyear - 3) ++m.fallenearly;
    }
    if (before.unity[n] <= 0 && s.nations[n].unity > 0) ++m.nationsrevived;
  }
  for (int b = 0; b < mercbandcount; ++b)
    if (before.bandtroops[b] > 0 && s.MercBand(b).troops == -1) ++m.mercshired;

  for (int a = 0; a < before.armiestotal; ++a) {
    const TurnStart::Army& was = before.armies[a];
    const TArmy& army = s.armies[a];
    if (was.nat < 0 || army.nat != was.nat) continue;
    if (was.under >= 0 && army.under == -1) ++m.embarkations;
    if (was.under == -1 && army.under >= 0) ++m.landings;
    if (was.nat != before.nation) continue;
    int& aboard = aboardrun_[ids_[a]];
    aboard = army.under == -1 ? aboard + 1 : 0;
    if (aboard > 0 && aboard % turnsPerSeason == 0) ++m.seasonsaboard;
    int& run = idlerun_[ids_[a]];
    TCoords& anchor = anchor_[ids_[a]];
    int& hover = hoverrun_[ids_[a]];
    if (!was.atwarreach) {
      run = hover = 0;
      anchor = army.crds;
      continue;
    }
    ++m.armyturnsatwar;
    const bool fought =
        TotalTroops(s, a) < was.troops || (army.moves < was.moves && (was.nextenemy || NextToEnemy(s, a)));
    if (was.target && !fought && army.under != -1 && SquareDistance(army.crds, anchor) <= hoverReach) {
      if (++hover % turnsPerSeason == 0) ++m.hoverseasons;
    } else {
      hover = 0;
      anchor = army.crds;
    }
    const bool acted = !(army.crds == was.crds) || army.under == -1 || fought;
    if (acted) {
      run = 0;
      continue;
    }
    ++m.idleturnsatwar;
    if (was.target) ++m.idlewithtarget;
    if (was.overwater) ++m.idleforfleet;
    if (was.guarding) ++m.idleguarding;
    if (was.landward) ++m.idlelandward;
    if (++run % turnsPerSeason == 0) {
      // The season is put down to what held the army back in the turn that completed it.
      ++m.stuckseasons;
      if (was.target) ++m.stuckwithtarget;
      if (was.overwater) ++m.stuckforfleet;
      if (was.guarding) ++m.stuckguarding;
    }
  }
  // Armies formed during the turn take new identities.
  for (int a = before.armiestotal; a < s.armiestotal; ++a) {
    ids_[a] = static_cast<int>(idlerun_.size());
    idlerun_.push_back(0);
    aboardrun_.push_back(0);
    anchor_.push_back(s.armies[a].crds);
    hoverrun_.push_back(0);
  }
}

void GameRun::PlayTurn(double& millis) {
  GameState& s = ctx_.state();
  PackIds();
  auto t0 = Clock::now();
  PackArmiesAndFleets(s);
  auto t1 = Clock::now();
  TakeTurnStart(s, start_);
  ui_.events.clear();  // the news of setting up, or of the last turn, is not this turn's
  auto t2 = Clock::now();
  const int playing = s.turn;
  if (options_.idle) {
    AdvanceTurn(ctx_);
  } else {
    ComputerTurn(ctx_);
  }
  auto t3 = Clock::now();
  if (playing == options_.since && !options_.idle) PrintSinceLastTurn(playing);
  millis += std::chrono::duration<double, std::milli>((t1 - t0) + (t3 - t2)).count();
  CountTurn(start_);
}

// What the watched nation was told at the start of the turn it just played.
void GameRun::PrintSinceLastTurn(int nation) const {
  const GameState& s = ctx_.state();
  std::printf("Since %s's last turn (week %d, season %d, %d BC):\n", std::string(Text(s.nations[nation].name)).c_str(),
              s.week, s.season, s.year);
  const std::vector<std::string> lines = SinceLastTurnLines(ctx_.since[nation]);
  if (lines.empty()) std::printf("  nothing\n");
  for (const std::string& line : lines) std::printf("  %s\n", line.c_str());
}

void GameRun::RecordYear() {
  const GameState& s = ctx_.state();
  YearRow row;
  row.year = s.year;
  for (int n = 0; n < nationcount; ++n) {
    NationFigures& f = row.nations[n];
    const TNation& nation = s.nations[n];
    f.cities = nation.citytot;
    f.population = nation.population;
    f.money = nation.money;
    f.unity = nation.unity;
  }
  for (int a = 0; a < s.armiestotal; ++a) {
    int n = s.armies[a].nat;
    if (n < 0 || n >= nationcount) continue;
    ++row.nations[n].armies;
    row.nations[n].troops += TotalTroops(s, a);
  }
  for (int f = 0; f < s.fleetstotal; ++f) {
    int n = s.fleets[f].nat;
    // A fleet with any other weekno is left out of the count.
    if (n >= 0 && n < nationcount && s.fleets[f].weekno == -1) ++row.nations[n].fleets;
  }
  result_.years.push_back(row);
}

GameResult GameRun::Play(std::atomic<int64_t>* progress) {
  if (!SetUp()) {
    result_.ok = false;
    return result_;
  }
  GameState& s = ctx_.state();
  RecordYear();
  auto describe = [&](const std::string& nation) {
    return "seed " + std::to_string(result_.seed) + ", " + std::to_string(s.year) + " BC season " +
           std::to_string(s.season) + " week " + std::to_string(s.week) + ", after the turn of " + nation;
  };
  for (int cycle = 0; cycle < options_.cycles && result_.ok; ++cycle) {
    double millis = 0;
    do {
      const int nation = s.turn;
      PlayTurn(millis);
      if (s.battleon) {
        result_.ok = false;
        result_.failure = describe(result_.names[nation]) +
                          ": a tactical battle is in progress, which no computer side can fight here";
      } else if (options_.check) {
        std::vector<std::string> broken = CheckInvariants(s);
        if (!broken.empty()) {
          result_.ok = false;
          result_.failure = describe(result_.names[nation]) + ": invariant broken:";
          for (std::size_t i = 0; i < broken.size() && i < 10; ++i) result_.failure += "\n    " + broken[i];
          if (broken.size() > 10) result_.failure += "\n    (" + std::to_string(broken.size() - 10) + " more)";
        }
      }
    } while (result_.ok && s.playpos != 0);
    result_.cyclemillis.push_back(millis);
    result_.millis += millis;
    ++result_.cycles;
    if (progress) ++*progress;
    if (s.week == 1 && s.season == 0) RecordYear();
    bool conquered = false;
    for (const TNation& n : s.nations) conquered = conquered || n.citytot > maxcities;
    if (conquered) break;
  }
  if (result_.years.back().year != s.year || !(s.week == 1 && s.season == 0)) RecordYear();
  result_.finalyear = s.year;
  result_.finalseason = s.season;
  result_.finalweek = s.week;
  for (int a = 0; a < nationcount; ++a)
    for (int b = a + 1; b < nationcount; ++b)
      if (s.nations[a].relations[b] == relWar) ++result_.warsatend;
  if (!options_.save.empty()) {
    FileResult saved = session_.SaveAs(options_.save);
    if (!saved && result_.ok) {
      result_.ok = false;
      result_.failure = saved.message;
    }
  }
  return result_;
}

}  // namespace

GameResult PlayGame(const GameOptions& options, uint32_t seed, std::atomic<int64_t>* progress) {
  GameRun run(options, seed);
  return run.Play(progress);
}

}  // namespace marevast::sim
