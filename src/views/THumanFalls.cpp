/*
 * Composes the closing report of a fallen leader in one pass: the reason for the fall, the length
 * of the reign, and the nation's start figures beside its present ones. WhyLeaderFell picks the
 * reason and Reason turns it into a sentence.
 */
#include "views/THumanFalls.h"

#include "state/SharedOps.h"
#include "turns/TurnSequence.h"
#include "views/ShownNationName.h"

namespace marevast {

namespace {

std::string Reason(const GameState& s, const TNation& n, LeaderFall fall) {
  switch (fall) {
    case LeaderFall::MediterraneanConquered: return "You have conquerred the Mediterranean, a unique achievement.";
    case LeaderFall::YearsRunOut:
      // Years are BC and count down, so the earlier year is the larger number and the later one is
      // subtracted from it.
      return "You have reached the end of your allotted " + std::to_string(startyear - lastyear) + " years.";
    case LeaderFall::ArmyUnpaid: return "Your army have deposed you because they have not been paid.";
    case LeaderFall::Unpopular: return "Your unpopularity has forced the army to overthrow you.";
    // Conquest leaves the switch for the return below, which also gives any unlisted value a text.
    case LeaderFall::NationConquered: break;
  }
  return "Your nation has been conquerred by " + ShownNationName(s, n.conqueror) + ".";
}

}  // namespace

THumanFalls::THumanFalls(const GameState& s, int nation) {
  // An invalid nation number leaves every label empty and keeps the array from being read out of
  // range.
  if (!ValidNation(nation)) return;
  const TNation& n = s.nations[nation];
  const std::string name(Text(n.name));
  result1 = "The game is over for " + std::string(Text(n.leader)) + " the leader of " + name + ".";
  result2 = Reason(s, n, WhyLeaderFell(s, nation));
  // A reign of a year or less is a short time, not a count of years.
  changes = (s.year < startyear - 1 ? "Your " + std::to_string(startyear - s.year) + " years "
                                    : std::string("Your  short time ")) +
            "in power in " + name + " produced these changes.";
  nat1 = name + " in " + std::to_string(startyear) + " BC.";
  pop1 = "Population" + CommaNumberTrim(n.startpop);
  cities1 = "Cities   " + std::to_string(n.startcities);
  money1 = "Treasury " + CommaNumberTrim(n.startmoney) + " talents";
  nat2 = name + " in " + std::to_string(s.year) + " BC.";
  pop2 = "Population" + CommaNumber(n.population);
  cities2 = "Cities   " + std::to_string(n.citytot);
  money2 = "Treasury " + CommaNumberTrim(n.money) + " talents";
}

}  // namespace marevast
