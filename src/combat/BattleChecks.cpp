/*
 * Tests a battle's records, map and armies against each other and describes each mismatch in a
 * line of text. CheckBattleState goes from the records to the map, noting in holder who stands
 * where, and then from the map back to the records, so a gap on either side shows.
 * CheckBattleInProgress starts from that list and adds what concerns the two nations and the
 * survivors. Both only read the state, and return an empty list when battleon is false.
 */
#include "combat/BattleChecks.h"

#include <algorithm>

#include "state/Geometry.h"

namespace marevast {

namespace {

std::string Record(int r) { return "battle record " + std::to_string(r) + ": "; }

// Collects at most `limit` lines.
class Lines {
 public:
  explicit Lines(std::size_t limit) : limit(limit) {}
  // Takes a function instead of a text, so the message is built only while there is room for it.
  template <typename Make>
  void Add(const Make& make) {
    if (!Full()) out.push_back(make());
  }
  bool Full() const { return out.size() >= limit; }
  std::vector<std::string> out;

 private:
  std::size_t limit;
};

// An army in the table's used part with a nation (a damaged file may name any number).
bool BattleArmy(const GameState& s, int a) {
  // The index tests come first, as the array may be read only after they pass.
  return a >= 0 && a < maxarmies && a < s.armiestotal && ValidNation(s.armies[a].nat);
}

}  // namespace

std::vector<std::string> CheckBattleState(const GameState& s, std::size_t limit) {
  Lines out(limit);
  if (!s.battleon) return out.out;

  const int armies[2] = {s.attarmy, s.defarmy};
  // Stays true only if both army numbers can be used as indexes; the comparison with the unit
  // slots further down depends on it.
  bool armiesok = true;
  for (int side = 0; side < 2; ++side) {
    int a = armies[side];
    const char* role = side == 0 ? "attarmy " : "defarmy ";
    if (a < 0 || a >= maxarmies || a >= s.armiestotal) {
      out.Add([&] { return role + std::to_string(a) + " is not an army in the table"; });
      armiesok = false;
    } else if (!BattleArmy(s, a)) {
      out.Add([&] { return role + std::to_string(a) + " is not in use"; });
      armiesok = false;
    }
  }
  if (armiesok && s.attarmy == s.defarmy) out.Add([] { return std::string("attarmy and defarmy are the same army"); });
  if (s.batside != 0 && s.batside != 1)
    out.Add([&] { return "batside " + std::to_string(s.batside) + " is not 0 or 1"; });

  // Which record each square's code belongs to.
  int holder[battlecols][battlerows];
  for (auto& column : holder) std::fill(std::begin(column), std::end(column), -1);

  for (int r = 0; r < battleunitcount; ++r) {
    const TBattleUnit& u = s.batunits[r];
    if (u.troops <= 0) continue;
    // Records 0..19 belong to the attacker and those from 20 on to the defender; the same offset
    // starts the side's map codes.
    const int first = r < 20 ? 0 : 20;
    // A record off the field is left at once, since its coordinates index holder and batmap below.
    // The type test does the same for unittypes.
    if (u.crds.xcrd < 0 || u.crds.xcrd >= battlecols || u.crds.ycrd < 0 || u.crds.ycrd >= battlerows) {
      out.Add([&] { return Record(r) + "stands off the field"; });
      continue;
    }
    if (u.utype < 0 || u.utype >= unittypecount) {
      out.Add([&] { return Record(r) + "unit type " + std::to_string(u.utype) + " out of range"; });
      continue;
    }
    if (u.quality < 0 || u.quality > 9)
      out.Add([&] { return Record(r) + "quality " + std::to_string(u.quality) + " out of range"; });
    if (u.moves < 0) out.Add([&] { return Record(r) + "negative moves"; });
    if (u.shots < 0) out.Add([&] { return Record(r) + "negative shots"; });
    // A target must lie on the other side of record 20: for record 3, target 7 is reported and 25
    // is accepted.
    if (u.target != -1 && (u.target < 0 || u.target >= battleunitcount || (u.target < 20) == (r < 20)))
      out.Add([&] { return Record(r) + "target " + std::to_string(u.target) + " is not a record of the other side"; });

    int& h = holder[u.crds.xcrd][u.crds.ycrd];
    if (h >= 0) out.Add([&] { return Record(r) + "shares its square with record " + std::to_string(h); });
    // The later record takes the square over, so a third one there is reported against the second.
    h = r;
    int third = s.unittypes[u.utype].maxsize / 3;
    // Thirds of maxsize: at 3000, 900 troops are class 0, 1500 class 1 and a full 3000 would be 3,
    // cut to 2. A maxsize below 3 makes third 0, and class 2 is used without dividing. Record 23
    // of type 2 and class 1 then needs code 20 + 6 + 1 = 27.
    int sizeclass = third > 0 ? std::max(0, std::min(2, u.troops / third)) : 2;
    int code = first + u.utype * 3 + sizeclass;
    int onmap = s.batmap[u.crds.xcrd][u.crds.ycrd];
    if (onmap != code)
      out.Add([&] {
        return Record(r) + "its square holds code " + std::to_string(onmap) + ", not " + std::to_string(code);
      });

    if (armiesok) {
      // The record was made from this slot and only loses troops in the battle; the survivors go
      // back into the army as they stand.
      const TArmyUnit& slot = s.armies[armies[first / 20]].units[r - first];
      if (slot.troops < u.troops || slot.utype != u.utype || slot.quality != u.quality || slot.merc != u.merc ||
          !std::equal(std::begin(slot.name), std::end(slot.name), std::begin(u.name)))
        out.Add([&] { return Record(r) + "does not match unit slot " + std::to_string(r - first) + " of its army"; });
    }
  }

  // The way back finds codes left behind by a unit that moved or fell. A record passed over above
  // for a bad type has no holder entry, so a unit code on its square is reported here as well.
  for (int x = 0; x < battlecols; ++x)
    for (int y = 0; y < battlerows; ++y) {
      int code = s.batmap[x][y];
      if (code == battleemptysquare) continue;
      auto where = [&] { return "batmap (" + std::to_string(x) + ", " + std::to_string(y) + "): "; };
      if (!IsBattleUnitCode(code))
        out.Add([&] { return where() + "code " + std::to_string(code) + " is neither a unit nor the empty field"; });
      else if (holder[x][y] < 0)
        out.Add([&] { return where() + "unit code " + std::to_string(code) + " with no unit in the battle there"; });
    }
  return out.out;
}

std::vector<std::string> CheckBattleInProgress(const GameState& s, std::size_t limit) {
  Lines out(limit);
  if (!s.battleon) return out.out;
  // The lines already found count against the limit, as Full looks at the size of the list.
  out.out = CheckBattleState(s, limit);
  // Only two distinct armies with valid nations are compared; otherwise the nation numbers could
  // not index the relations, and CheckBattleState has already named the trouble.
  if (BattleArmy(s, s.attarmy) && BattleArmy(s, s.defarmy) && s.attarmy != s.defarmy) {
    const TArmy& att = s.armies[s.attarmy];
    const TArmy& def = s.armies[s.defarmy];
    if (att.nat == def.nat)
      out.Add([&] { return "the battle is fought between two armies of nation " + std::to_string(att.nat); });
    else if (s.nations[att.nat].relations[def.nat] != relWar)
      out.Add([&] {
        return "the battle is fought between nations " + std::to_string(att.nat) + " and " + std::to_string(def.nat) +
               ", which are not at war";
      });
    if (SquareDistance(att.crds, def.crds) != 1)
      out.Add([&] {
        return "the battle's armies " + std::to_string(s.attarmy) + " and " + std::to_string(s.defarmy) + " stand " +
               std::to_string(SquareDistance(att.crds, def.crds)) + " squares apart, not beside each other";
      });
  }
  for (int first : {0, 20}) {
    bool any = false;
    for (int r = first; r < first + armyunitslots; ++r) any = any || s.batunits[r].troops > 0;
    if (!any)
      out.Add([&] {
        return std::string(first == 0 ? "the attacking" : "the defending") + " side of the battle has no unit left";
      });
  }
  return out.out;
}

}  // namespace marevast
