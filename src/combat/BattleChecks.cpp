/*
 * Walks the battle state in two passes and returns one line of text for each inconsistency it
 * meets. The first pass goes through the unit records and notes in a grid which record stands on
 * each square; the second goes through the squares of batmap and uses that grid to find unit codes
 * with nobody behind them. The state itself is not changed.
 */
#include "combat/BattleChecks.h"

#include <algorithm>

namespace marevast {

namespace {

std::string Record(int r) { return "battle record " + std::to_string(r) + ": "; }

}  // namespace

std::vector<std::string> CheckBattleState(const GameState& s) {
  std::vector<std::string> out;
  if (!s.battleon) return out;

  const int armies[2] = {s.attarmy, s.defarmy};
  bool armiesok = true;
  for (int side = 0; side < 2; ++side) {
    int a = armies[side];
    const char* role = side == 0 ? "attarmy " : "defarmy ";
    if (a < 0 || a >= maxarmies || a >= s.armiestotal) {
      out.push_back(role + std::to_string(a) + " is not an army in the table");
      armiesok = false;
    } else if (s.armies[a].nat < 0 || s.armies[a].nat >= nationcount) {
      out.push_back(role + std::to_string(a) + " is not in use");
      armiesok = false;
    }
  }
  if (armiesok && s.attarmy == s.defarmy) out.push_back("attarmy and defarmy are the same army");
  if (s.batside != 0 && s.batside != 1) out.push_back("batside " + std::to_string(s.batside) + " is not 0 or 1");

  // Which record each square's code belongs to.
  int holder[battlecols][battlerows];
  for (auto& column : holder) std::fill(std::begin(column), std::end(column), -1);

  for (int r = 0; r < battleunitcount; ++r) {
    const TBattleUnit& u = s.batunits[r];
    if (u.troops <= 0) continue;
    // Records below 20 belong to attarmy, the others to defarmy; first is also the base of the
    // side's unit codes.
    const int first = r < 20 ? 0 : 20;
    if (u.crds.xcrd < 0 || u.crds.xcrd >= battlecols || u.crds.ycrd < 0 || u.crds.ycrd >= battlerows) {
      out.push_back(Record(r) + "stands off the field");
      continue;
    }
    if (u.utype < 0 || u.utype >= unittypecount) {
      out.push_back(Record(r) + "unit type " + std::to_string(u.utype) + " out of range");
      continue;
    }
    if (u.quality < 0 || u.quality > 9) out.push_back(Record(r) + "quality " + std::to_string(u.quality) + " out of range");
    if (u.moves < 0) out.push_back(Record(r) + "negative moves");
    if (u.shots < 0) out.push_back(Record(r) + "negative shots");
    if (u.target != -1 && (u.target < 0 || u.target >= battleunitcount || (u.target < 20) == (r < 20)))
      out.push_back(Record(r) + "target " + std::to_string(u.target) + " is not a record of the other side");

    int& h = holder[u.crds.xcrd][u.crds.ycrd];
    if (h >= 0) out.push_back(Record(r) + "shares its square with record " + std::to_string(h));
    h = r;
    // With maxsize 3000 a third is 1000: 999 troops are class 0, 1500 class 1, 2000 or more class
    // 2. A defender of type 1 with 1500 troops so has code 20 + 3 + 1 = 24. A maxsize below 3
    // would make the divisor 0 and is read as class 2.
    int third = s.unittypes[u.utype].maxsize / 3;
    int sizeclass = third > 0 ? std::max(0, std::min(2, u.troops / third)) : 2;
    int code = first + u.utype * 3 + sizeclass;
    int onmap = s.batmap[u.crds.xcrd][u.crds.ycrd];
    if (onmap != code)
      out.push_back(Record(r) + "its square holds code " + std::to_string(onmap) + ", not " + std::to_string(code));

    // Skipped if an army index failed above, as it would be used to index armies here. A slot may
    // hold more troops than its record, because losses stay in the record until the battle is
    // settled.
    if (armiesok) {
      const TArmyUnit& slot = s.armies[armies[first / 20]].units[r - first];
      if (slot.troops < u.troops || slot.utype != u.utype || slot.merc != u.merc ||
          !std::equal(std::begin(slot.name), std::end(slot.name), std::begin(u.name)))
        out.push_back(Record(r) + "does not match unit slot " + std::to_string(r - first) + " of its army");
    }
  }

  for (int x = 0; x < battlecols; ++x)
    for (int y = 0; y < battlerows; ++y) {
      // A record skipped above never entered the grid, so a unit code left on its square is
      // reported here as well.
      int code = s.batmap[x][y];
      if (code == battleemptysquare) continue;
      std::string where = "batmap (" + std::to_string(x) + ", " + std::to_string(y) + "): ";
      if (!IsBattleUnitCode(code))
        out.push_back(where + "code " + std::to_string(code) + " is neither a unit nor the empty field");
      else if (holder[x][y] < 0)
        out.push_back(where + "unit code " + std::to_string(code) + " with no unit in the battle there");
    }
  return out;
}

}  // namespace marevast
