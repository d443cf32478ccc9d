/*
 * Sets up a battle for the tests on top of a strategic world: the constructor puts two armies at
 * war, and the other methods work on the battle records and map in that same GameState. Tests that
 * place units by hand call Field first, since it wipes what Put writes, and then Turn; tests of
 * whole battles go from the constructor straight to StartBattle.
 */
#include "combat/BattleTestWorld.h"

#include "combat/BattleChecks.h"
#include "state/Invariants.h"

namespace marevast {

BattleWorld::BattleWorld(const std::vector<UnitSpec>& attacker, const std::vector<UnitSpec>& defender,
                         bool attackerHuman, bool defenderHuman, uint32_t seed)
    : w(seed), b(w.ctx) {
  att = w.AddArmy(testAttackerNation, {50, 50}, attacker);
  def = w.AddArmy(testDefenderNation, {51, 50}, defender);
  w.SetRelation(testAttackerNation, testDefenderNation, relWar);
  s().nations[testAttackerNation].human = attackerHuman ? 1 : 0;
  s().nations[testDefenderNation].human = defenderHuman ? 1 : 0;
  for (TNation& n : s().nations) {
    n.delays[0] = 30;
    n.delays[1] = 20;
  }
  s().attarmy = static_cast<int16_t>(att);
  s().defarmy = static_cast<int16_t>(def);
}

void BattleWorld::Field() {
  GameState& st = s();
  st.battleon = true;
  st.deployed = true;
  st.batturn = 10;
  // Map and records are cleared together because Sound checks them against each other.
  for (auto& column : st.batmap)
    for (int16_t& code : column) code = battleemptysquare;
  for (TBattleUnit& u : st.batunits) u = TBattleUnit{};
}

void BattleWorld::Put(int r, TCoords square, int morale) {
  GameState& st = s();
  // Records 0 to 19 belong to the attacker and 20 to 39 to the defender, so r = 23 reads slot 3 of
  // the defending army.
  const TArmyUnit& slot = st.armies[r < 20 ? att : def].units[r % 20];
  TBattleUnit& u = st.batunits[r];
  u.crds = square;
  u.merc = slot.merc;
  u.utype = slot.utype;
  u.troops = slot.troops;
  u.quality = slot.quality;
  u.morale = static_cast<int16_t>(morale);
  u.moves = st.unittypes[slot.utype].batmoves;
  u.shots = st.unittypes[slot.utype].batshots;
  u.target = -1;
  std::copy(std::begin(slot.name), std::end(slot.name), u.name);
  // Only the index is passed, so the record has to be filled in by now.
  b.SetBattleSquare(r);
}

void BattleWorld::Turn(int side) {
  s().batside = static_cast<int16_t>(side);
  b.StartSideTurn();
}

::testing::AssertionResult BattleWorld::Sound() const {
  std::vector<std::string> found = CheckBattleState(w.s());
  for (const std::string& v : CheckInvariants(w.s())) found.push_back(v);
  if (found.empty()) return ::testing::AssertionSuccess();
  ::testing::AssertionResult result = ::testing::AssertionFailure();
  for (const std::string& v : found) result << v << "\n";
  return result;
}

void BattleWorld::CheckEveryAction() {
  // The callback holds this pointer, so the BattleWorld must stay where it is while b can still
  // act.
  b.afterAction = [this] {
    ::testing::AssertionResult sound = Sound();
    if (!sound) {
      // Every failure is counted but only the first four are printed, so a broken battle does not
      // flood the log; tests compare the count with 0.
      ++failures;
      if (failures < 5) ADD_FAILURE() << sound.message();
    }
  };
}

}  // namespace marevast
