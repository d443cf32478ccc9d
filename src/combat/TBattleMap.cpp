#include "combat/TBattleMap.h"

#include <algorithm>
#include <optional>

#include "combat/BattleEnd.h"
#include "combat/BattleRules.h"
#include "combat/ComputerGeneral.h"
#include "state/FieldRanges.h"
#include "state/Geometry.h"
#include "state/SharedOps.h"

namespace marevast {

namespace {

// The rows a side deploys in, front row first (the attacker's front is row 2, the defender's row 9).
int FrontRow(int batside) { return batside == 0 ? 2 : battlerows - 3; }
int RowStep(int batside) { return batside == 0 ? -1 : 1; }  // away from the enemy

}  // namespace

TBattleMap::TBattleMap(GameContext& context) : ctx(context) { cgnotes.fill(-1); }

// ---------------------------------------------------------------------------------------------
// Queries

int TBattleMap::NationOfRecord(int unit) const {
  int army = unit < defenderFirst ? s().attarmy : s().defarmy;
  if (!ValidArmy(army)) return -1;
  int nat = s().armies[army].nat;
  return nat >= 0 && nat < nationcount ? nat : -1;
}

int TBattleMap::AttackingNation() const { return NationOfRecord(attackerFirst); }
int TBattleMap::DefendingNation() const { return NationOfRecord(defenderFirst); }

int TBattleMap::TypeIndex(int unit) const { return std::clamp<int>(Unit(unit).utype, 0, unittypecount - 1); }
const TUnitType& TBattleMap::TypeOf(int unit) const { return s().unittypes[TypeIndex(unit)]; }

int TBattleMap::Matchup(int a, int b) const {
  return s().matchups[std::clamp(a, 0, unittypecount - 1)][std::clamp(b, 0, unittypecount - 1)];
}

int16_t TBattleMap::UnitCode(int unit) const {
  const TBattleUnit& u = Unit(unit);
  int third = TypeOf(unit).maxsize / 3;
  // A type too small to have size classes shows the largest picture.
  int sizeclass = third > 0 ? std::min(2, u.troops / third) : 2;
  sizeclass = std::max(0, sizeclass);
  return static_cast<int16_t>(SideFirst(unit) + TypeIndex(unit) * 3 + sizeclass);
}

bool TBattleMap::AnyInBattle(int first) const {
  for (int r = first; r < first + battlesideunits; ++r)
    if (InBattle(r)) return true;
  return false;
}

int TBattleMap::UnitAt(TCoords square) const {
  for (int r = battleunitcount - 1; r >= 0; --r)
    if (InBattle(r) && Unit(r).crds == square) return r;
  return -1;
}

bool TBattleMap::IsOwnUnit(int unit) const {
  return unit >= 0 && unit < battleunitcount && SideFirst(unit) == (s().batside == 1 ? defenderFirst : attackerFirst);
}

bool TBattleMap::IsComputerSide() const {
  bool human = batnat >= 0 && batnat < nationcount && s().nations[batnat].human != 0;
  return !human || compgen[s().batside == 1 ? 1 : 0];
}

std::string TBattleMap::UnitTitle(int unit) const {
  std::string title(Text(Unit(unit).name));
  if (Unit(unit).merc != 0) title += " mercenaries";
  return title;
}

int TBattleMap::QualityIndex(int quality) const { return std::clamp(quality, 0, 9); }
int TBattleMap::MoraleIndex(int morale) const { return std::clamp((morale - 27) / 8, 0, 9); }

void TBattleMap::RedrawSquare(TCoords c) {
  if (OnField(c)) ctx.ui().RedrawBattleSquare(c.xcrd, c.ycrd);
}

void TBattleMap::SetBattleSquare(int unit) {
  const TBattleUnit& u = Unit(unit);
  if (!OnField(u.crds)) return;
  Square(u.crds) = UnitCode(unit);
  RedrawSquare(u.crds);
}

void TBattleMap::ShowInfo(const std::vector<std::string>& lines) {
  GameState& st = s();
  int n = std::min<int>(static_cast<int>(lines.size()), infolinecount);
  for (int i = 0; i < infolinecount; ++i) SetText(st.infolines[i], i < n ? lines[i] : std::string());
  st.infolast = static_cast<int16_t>(n - 1);
  ctx.ui().PrintInfo();
}

void TBattleMap::ActionDone() {
  if (afterAction) afterAction();
}

void TBattleMap::HighlightUnits(int a, int b) {
  TCoords ca = Unit(a).crds, cb = Unit(b).crds;
  ctx.ui().HighlightBattleSquares(ca.xcrd, ca.ycrd, cb.xcrd, cb.ycrd);
}

// ---------------------------------------------------------------------------------------------
// Start, set-up and deployment

void TBattleMap::StartBattle() {
  GameState& st = s();
  // The window state is reset first: the side turn below must not see a general left on from
  // an earlier battle.
  cursorsq = TCoords{-1, -1};
  selunit = -1;
  batover = false;
  cginterrupt = false;
  // A battle set up by the rules (or a saved one) opens at the start of the side's turn.
  if (!st.battleon) SetUpBattle();
  // The general leads the side of a player who is not at this desk (a game by mail) from the
  // first move to the last; every other side starts without it.
  compgen = {ctx.play.Away(AttackingNation()), ctx.play.Away(DefendingNation())};
  StartSideTurn();

  // The human side's information window stands beside the battlefield until the battle ends.
  int att = AttackingNation(), def = DefendingNation();
  infonation = static_cast<int16_t>(att >= 0 && st.nations[att].human != 0 ? att : def);
  if (infonation >= 0) {
    TNation& n = st.nations[infonation];
    std::copy(std::begin(n.infopos), std::end(n.infopos), savedinfopos);
    int top = ctx.ui().MainClientTop() + 29;
    n.infopos[0] = 458;
    n.infopos[1] = static_cast<int16_t>(top);
    n.infopos[2] = 414;
    n.infopos[3] = 330;
  }
  RunComputerTurns();
}

void TBattleMap::SetUpBattle() {
  GameState& st = s();
  const int armies[2] = {st.attarmy, st.defarmy};
  for (int side = 0; side < 2; ++side) {
    int army = armies[side], other = armies[1 - side];
    if (!ValidArmy(army) || !ValidArmy(other)) continue;
    int nat = st.armies[army].nat, othernat = st.armies[other].nat;
    if (nat < 0 || nat >= nationcount || st.nations[nat].human != 0) continue;
    // Kept within the morale an army can have (state/FieldRanges.h), however many battles it fights.
    st.armies[army].morale = static_cast<int16_t>(std::min<int64_t>(ranges::armyMorale.hi, st.armies[army].morale + 3));
    SortUnitsForBattle(army);
    if (othernat >= 0 && othernat < nationcount)
      std::copy(std::begin(st.nations[othernat].delays), std::end(st.nations[othernat].delays), st.nations[nat].delays);
  }

  for (auto& column : st.batmap) std::fill(std::begin(column), std::end(column), battleemptysquare);
  for (TBattleUnit& u : st.batunits) u.troops = 0;

  for (int side = 0; side < 2; ++side) {
    int army = armies[side];
    if (!ValidArmy(army)) continue;
    const TArmy& a = st.armies[army];
    for (int k = 0; k < armyunitslots; ++k) {
      const TArmyUnit& slot = a.units[k];
      if (slot.troops <= 0) continue;
      int r = side * defenderFirst + k;
      TBattleUnit& u = st.batunits[r];
      int row = k / 13;
      u.crds = TCoords{static_cast<int16_t>(k % 13), static_cast<int16_t>(side == 0 ? row : battlerows - 1 - row)};
      u.troops = slot.troops;
      std::copy(std::begin(slot.name), std::end(slot.name), u.name);
      u.merc = slot.merc;
      u.quality = slot.quality;
      u.utype = slot.utype;
      u.shots = TypeOf(r).batshots;
      u.morale = static_cast<int16_t>(std::min(90, std::max(60, a.morale + ctx.rng.Random(slot.quality * 4))));
      // A new record starts without moves or orders; its side's first turn gives it both.
      u.moves = 0;
      u.target = -1;
      SetBattleSquare(r);
    }
  }
  st.battleon = true;
  st.deployed = false;
  st.batside = 1;  // the defender deploys first
  st.batturn = 0;
}

bool BattleOfAbsentPlayers(const GameContext& ctx) {
  const GameState& st = ctx.state();
  if (!st.battleon) return false;
  for (int army : {st.attarmy, st.defarmy}) {
    if (!ValidArmy(army)) continue;
    const int nat = st.armies[army].nat;
    if (ValidNation(nat) && st.nations[nat].human != 0 && !ctx.play.Away(nat)) return false;
  }
  return true;
}

void FightAbsentBattle(GameContext& ctx) {
  TBattleMap field(ctx);
  // Two generals may circle each other for ever. After as many side turns as the battle balance
  // counts a battle undecided, the side with fewer men left in the field gives up (the side on
  // turn when both have as many).
  field.turnlimit = absentbattleturns;
  field.StartBattle();
  GameState& st = ctx.state();
  if (!st.battleon || field.batover) return;
  auto men = [&](int first) {
    int32_t total = 0;
    for (int r = first; r < first + battlesideunits; ++r)
      if (field.InBattle(r)) total += field.Unit(r).troops;
    return total;
  };
  const int32_t attackers = men(attackerFirst), defenders = men(defenderFirst);
  int loser = st.batside == 1 ? defenderFirst : attackerFirst;
  if (attackers != defenders) loser = attackers < defenders ? attackerFirst : defenderFirst;
  for (int r = loser; r < loser + battlesideunits; ++r)
    if (field.InBattle(r)) RemoveBattleUnit(field, r);
  field.batover = true;
  field.FinishBattle();
}

void SetUpBattle(GameContext& ctx) {
  TBattleMap field(ctx);  // for its queries over the battle tables; its window state stays unused
  field.SetUpBattle();
}

void TBattleMap::SortUnitsForBattle(int army) {
  if (!ValidArmy(army)) return;
  GameState& st = s();
  TArmy& a = st.armies[army];
  auto key = [&](const TArmyUnit& u) {
    int t = std::clamp<int>(u.utype, 0, unittypecount - 1);
    int divisor = st.matchups[0][t];
    if (divisor == 0) divisor = 1;  // a damaged matchups table must not divide by zero
    return Mul32(u.troops, st.matchups[t][0]) / divisor;
  };
  // Only the slots in use take part: with sound tables no key is negative and the empty slots
  // would stay behind anyway, but a negative key must not pull an empty slot into the run.
  const int used = UnitCount(st, army);
  for (int i = 0; i < used - 1; ++i) {
    int best = i;
    for (int j = i + 1; j < used; ++j)
      if (key(a.units[j]) > key(a.units[best])) best = j;
    std::swap(a.units[i], a.units[best]);
  }
}

void TBattleMap::AutoDeploy() {
  GameState& st = s();
  const int side = st.batside == 1 ? 1 : 0;
  const int first = ownfirst;
  for (int r = first; r < first + battlesideunits; ++r) {
    if (!InBattle(r) || !OnField(Unit(r).crds)) continue;
    Square(Unit(r).crds) = battleemptysquare;
    RedrawSquare(Unit(r).crds);
  }

  bool placed[battlesideunits] = {};
  auto put = [&](int r, TCoords c) {
    Unit(r).crds = c;
    ctx.ui().MakeSound(1);
    SetBattleSquare(r);
    placed[r - first] = true;
  };

  // Each block of the formation covers three columns of the side's three rows, nine squares. A
  // unit is placed once: a block whose type came earlier in the formation takes the units the
  // earlier block had no room for, and heavy infantry brings the archers into its block.
  const int formation = ctx.rng.Random(5);
  for (int block = 0; block < 4; ++block) {
    int type = st.battletypes[formation][block];
    int x0 = 3 * block + 1, n = 0;
    auto fill = [&](int t) {
      for (int r = first; r < first + battlesideunits && n < 9; ++r) {
        if (!InBattle(r) || placed[r - first] || Unit(r).utype != t) continue;
        TCoords c{static_cast<int16_t>(x0 + n % 3), static_cast<int16_t>(FrontRow(side) + RowStep(side) * (n / 3))};
        put(r, c);
        ++n;
      }
    };
    fill(type);
    if (type == 1) fill(2);
  }

  // Units beyond a block's nine squares and types the formation leaves out stand in reserve on
  // the free squares of the side's rows, rearmost row first, so the formation keeps its front.
  for (int r = first; r < first + battlesideunits; ++r) {
    if (!InBattle(r) || placed[r - first]) continue;
    bool done = false;
    for (int step = 2; step >= 0 && !done; --step)
      for (int x = 0; x < battlecols && !done; ++x) {
        TCoords c{static_cast<int16_t>(x), static_cast<int16_t>(FrontRow(side) + RowStep(side) * step)};
        if (Square(c) != battleemptysquare) continue;
        put(r, c);
        done = true;
      }
  }
  ActionDone();  // the side is whole again only once every unit is back on the field
}

// ---------------------------------------------------------------------------------------------
// Turns and phases

void TBattleMap::StartSideTurn() {
  GameState& st = s();
  if (st.batside == 1) {
    batnat = static_cast<int16_t>(DefendingNation());
    ownfirst = defenderFirst;
    enemyfirst = attackerFirst;
  } else {
    batnat = static_cast<int16_t>(AttackingNation());
    ownfirst = attackerFirst;
    enemyfirst = defenderFirst;
  }

  auto name = [&](int nat) { return nat >= 0 ? std::string(Text(st.nations[nat].name)) : std::string(); };
  caption = name(AttackingNation()) + "  v  " + name(DefendingNation()) + std::string(10, ' ') + name(batnat) +
            (st.deployed ? " to move units." : " to place units.");
  ctx.ui().SetBattleCaption(caption);

  int d = 100;
  for (int r = ownfirst; r < ownfirst + battlesideunits; ++r) {
    if (!InBattle(r)) continue;
    for (int e = enemyfirst; e < enemyfirst + battlesideunits; ++e)
      if (InBattle(e)) d = std::min(d, SquareDistance(Unit(r).crds, Unit(e).crds));
  }

  bool computer = IsComputerSide();
  for (int r = ownfirst; r < ownfirst + battlesideunits; ++r) {
    TBattleUnit& u = Unit(r);
    u.target = -1;
    u.moves = TypeOf(r).batmoves;
    // The cautious start: a computer side closes in one square at a time while the armies are apart.
    if (computer && TypeIndex(r) != 1 && d > 2 && st.batturn < 10) u.moves = 1;
  }
  cgnotes.fill(-1);
  st.batturn = static_cast<int16_t>(st.batturn + 1);
}

void TBattleMap::NextPhase() {
  GameState& st = s();
  if (!st.deployed) {
    if (st.batside == 1)
      st.batside = 0;
    else
      st.deployed = true;  // the attacker deployed last and moves first
  } else {
    st.batside = static_cast<int16_t>(1 - st.batside);
  }
  ClearSelection();
  MeleePhase(*this);
  ClearSelection();
  if (!batover) StartSideTurn();
}

void TBattleMap::RunComputerTurns() {
  GameState& st = s();
  for (;;) {
    // A side with no unit in the battle has lost, however it came about (a battle loaded with an
    // empty side would otherwise be played forever).
    if (!AnyInBattle(attackerFirst) || !AnyInBattle(defenderFirst)) batover = true;
    bool human =
        batnat >= 0 && batnat < nationcount && st.nations[batnat].human != 0 && !compgen[st.batside == 1 ? 1 : 0];
    if (turnlimit > 0 && st.batturn > turnlimit) return;
    if (!human && !batover) ComputerSideTurn();
    if (human || batover) break;
  }
  if (batover) FinishBattle();
}

void TBattleMap::ComputerSideTurn() {
  if (!s().deployed)
    AutoDeploy();
  else
    GeneralTurn(*this);
  if (!cginterrupt) NextPhase();
}

// ---------------------------------------------------------------------------------------------
// Clicks and the tool panel

void TBattleMap::OnMapClick(TCoords square, MouseButton button) {
  GameState& st = s();
  if (!st.battleon || batover || !OnField(square)) return;
  bool unit = Square(square) < battleemptysquare;
  if (button == MouseButton::Left) {
    if (unit)
      SelectUnit(square);
    else if (selunit >= 0)
      st.deployed ? MoveHumanUnit(square) : PlaceUnit(square);
    return;
  }
  if (button != MouseButton::Right || !unit) return;  // the field answers the left and right buttons only
  int u = UnitAt(square);
  if (u < 0) return;
  if (IsOwnUnit(u)) {
    Unit(u).target = -1;
    ShowBattleUnit(u);
    return;
  }
  if (!InBattle(selunit)) return;
  const TBattleUnit& a = Unit(selunit);
  if (a.shots > 0 && a.moves > 0 && SquareDistance(a.crds, square) <= TypeOf(selunit).batrange) {
    Shoot(*this, selunit, u);
    ActionDone();
    if (batover) EndTurn();
  }
}

void TBattleMap::SelectUnit(TCoords square) {
  int u = UnitAt(square);
  if (u < 0) return;
  ShowBattleUnit(u);
  TCoords old = cursorsq;
  cursorsq = square;
  RedrawSquare(old);
  RedrawSquare(square);
  if (IsOwnUnit(u)) {
    selunit = static_cast<int16_t>(u);
  } else if (InBattle(selunit) && Unit(selunit).moves > 0 && AdjacentSquares(Unit(selunit).crds, square)) {
    ctx.ui().MakeSound(5);
    int attacker = selunit;
    Unit(attacker).target = static_cast<int16_t>(u);
    ClearSelection();
    ShowBattleUnit(attacker);
  } else {
    selunit = -1;
  }
}

void TBattleMap::PlaceUnit(TCoords square) {
  GameState& st = s();
  if (!InBattle(selunit) || !OnField(square) || Square(square) != battleemptysquare) return;
  bool attacker = st.batside == 0;
  if (attacker ? square.ycrd > 2 : square.ycrd < battlerows - 3) return;
  ctx.ui().MakeSound(1);
  TBattleUnit& u = Unit(selunit);
  TCoords old = u.crds;
  if (OnField(old)) Square(old) = battleemptysquare;
  u.crds = square;
  Square(square) = UnitCode(selunit);
  RedrawSquare(old);
  RedrawSquare(square);
  cursorsq = TCoords{-1, -1};
  selunit = -1;
  ActionDone();
}

void TBattleMap::MoveHumanUnit(TCoords square) {
  if (!InBattle(selunit)) return;
  int u = selunit;
  cursorsq = TCoords{-1, -1};
  MoveUnit(*this, u, square);
  if (!(Unit(u).crds == square) && Unit(u).moves > 0) MoveUnit(*this, u, square);
  Unit(u).target = -1;  // moving cancels an attack order
  SelectUnit(Unit(u).crds);
  if (Unit(u).moves <= 0) ClearSelection();
}

void TBattleMap::ShowBattleUnit(int unit) {
  if (unit < 0 || unit >= battleunitcount) return;
  const GameState& st = s();
  const TBattleUnit& u = Unit(unit);
  int nat = NationOfRecord(unit);
  std::vector<std::string> lines;
  lines.push_back((nat >= 0 ? std::string(Text(st.nations[nat].name)) : std::string()) + "'s" + " army");
  lines.push_back(UnitTitle(unit));
  lines.push_back(std::string(Text(TypeOf(unit).name)));
  lines.push_back("Troops -" + CommaNumberField(u.troops));
  if (IsOwnUnit(unit)) {
    lines.push_back("Quality -" + std::string(Text(st.qualitynames[QualityIndex(u.quality)])));
    lines.push_back("Morale -" + std::string(Text(st.ratingnames[MoraleIndex(u.morale)])));
    lines.push_back("Moves -" + std::to_string(u.moves));
    lines.push_back("Shots -" + std::to_string(u.shots));
    if (u.target >= 0 && u.target < battleunitcount) {
      lines.push_back(" ");
      lines.push_back("Unit set to attack");
      lines.push_back(UnitTitle(u.target));
      lines.push_back(std::string(Text(TypeOf(u.target).name)));
      lines.push_back("Troops" + CommaNumber(Unit(u.target).troops));
    }
  }
  ShowInfo(lines);
}

void TBattleMap::MyUnitDetails() {
  const GameState& st = s();
  std::vector<std::string> lines;
  lines.push_back((batnat >= 0 ? std::string(Text(st.nations[batnat].name)) : std::string()) + "'s units");
  for (int r = ownfirst; r < ownfirst + battlesideunits; ++r) {
    if (!InBattle(r)) continue;
    const TBattleUnit& u = Unit(r);
    std::string line = std::string(Text(u.name)) + " ";
    line += u.merc != 0 ? std::string(Text(TypeOf(r).shortname)) + "    " : std::string("   ");
    line += CommaNumberSigned(u.troops);
    line += "    Q " + std::string(Text(st.qualitynames[QualityIndex(u.quality)]));
    line += "  M " + std::string(Text(st.ratingnames[MoraleIndex(u.morale)]));
    lines.push_back(line);
  }
  ShowInfo(lines);
}

void TBattleMap::EnemyUnitDetails() {
  const GameState& st = s();
  int nat = NationOfRecord(enemyfirst);
  std::vector<std::string> lines;
  lines.push_back((nat >= 0 ? std::string(Text(st.nations[nat].name)) : std::string()) + "'s units");
  for (int r = enemyfirst; r < enemyfirst + battlesideunits; ++r) {
    if (!InBattle(r)) continue;
    const TBattleUnit& u = Unit(r);
    std::string line = std::string(Text(u.name)) + "   ";
    if (u.merc != 0) line += "mercenaries   ";
    line += std::string(Text(TypeOf(r).name)) + CommaNumberTrim(u.troops);
    lines.push_back(line);
  }
  ShowInfo(lines);
}

void TBattleMap::UnitsSetMoves() { BattleUnitMoves(); }

void TBattleMap::BattleUnitMoves() {
  const GameState& st = s();
  int first = st.batside == 1 ? defenderFirst : attackerFirst;
  int nat = NationOfRecord(first);
  std::vector<std::string> lines;
  lines.push_back("Unit moves of " + (nat >= 0 ? std::string(Text(st.nations[nat].name)) : std::string()) + "'s army.");
  lines.push_back(std::string(28, ' ') + "mv  sh" + "unit set to attack");
  for (int r = first; r < first + battlesideunits; ++r) {
    if (!InBattle(r)) continue;
    const TBattleUnit& u = Unit(r);
    std::string name(Text(u.name));
    if (u.merc != 0) name = name.substr(0, 18);
    name += " ";
    if (u.merc != 0) name += std::string(Text(TypeOf(r).shortname));
    name.resize(26, ' ');
    std::string line = name + std::string(8, ' ');
    if (u.moves > 0) line[27] = static_cast<char>('0' + u.moves % 10);
    if (u.shots > 0) line[33] = static_cast<char>('0' + u.shots % 10);
    if (u.shots > 9) line[32] = static_cast<char>('0' + u.shots / 10 % 10);
    if (u.target >= 0 && u.target < battleunitcount) {
      line += std::string(Text(Unit(u.target).name)) + " ";
      if (Unit(u.target).merc != 0) line += std::string(Text(TypeOf(u.target).shortname));
    }
    lines.push_back(line);
  }
  ShowInfo(lines);
}

void TBattleMap::ClearSelection() {
  TCoords old = cursorsq;
  cursorsq = TCoords{-1, -1};
  selunit = -1;
  RedrawSquare(old);
  ShowInfo({});
}

void TBattleMap::CancelSelection() { ClearSelection(); }

void TBattleMap::EndTurn() {
  if (!s().battleon) return;
  NextPhase();
  RunComputerTurns();
}

void TBattleMap::ComputerGeneral() {
  if (!s().battleon || batover) return;
  compgen[s().batside == 1 ? 1 : 0] = true;
  RunComputerTurns();
}

void TBattleMap::Surrender() {
  if (!s().battleon || batover) return;
  if (ctx.ui().ConfirmYesNo("Are you sure you want to surrender ?") != Answer::Yes) return;
  for (int r = ownfirst; r < ownfirst + battlesideunits; ++r) {
    if (!InBattle(r)) continue;
    RemoveBattleUnit(*this, r);
    ActionDone();
    Pause(ctx, 1);
  }
  batover = true;
  EndTurn();
}

void TBattleMap::FinishBattle() {
  GameState& st = s();
  st.battleon = false;
  st.deployed = false;
  if (infonation >= 0) std::copy(std::begin(savedinfopos), std::end(savedinfopos), st.nations[infonation].infopos);
  infonation = -1;
  ctx.ui().CloseBattlefield();
  if (!concludeBattle) return;

  const BattleOutcome outcome = FindBattleOutcome(st);
  ctx.ui().ShowBattleOver(outcome);
  const PeaceDialog next = ConcludeBattle(ctx, outcome);
  if (next == PeaceDialog::ComputerOffer) {
    const OfferedPeaceTerms terms = OfferPeace(ctx, outcome.winnat, outcome.losenat);
    if (ctx.ui().OfferOfPeace(terms) == Answer::Yes) AcceptPeace(ctx, terms);
  } else if (next == PeaceDialog::BetweenHumans) {
    const HumanPeaceTerms terms = PeaceBetweenHumansTerms(ctx, outcome.winnat, outcome.losenat);
    if (const std::optional<int16_t> money = ctx.ui().PeaceBetweenHumans(terms)) PayPeaceMoney(st, terms, *money);
  }
  ctx.play.ResumeAfterBattle(ctx);
}

}  // namespace marevast
