// What a news line reports, for whoever listens besides the news list (the simulator counts
// events by it): the kind of event and the parties. The line's text is the news itself.
#pragma once

#include <cstdint>

#include "state/Tables.h"

namespace marevast {

enum class NewsKind {
  Calendar,         // the week, season and year heading a cycle's news
  Separator,        // a blank or ruled line between news
  WarDeclared,      // nation declares war on other (also when drawn in by an alliance)
  AllianceFormed,   // nation forms an alliance with other
  PeaceAgreed,      // nation and other agree to end their war
  PeaceSued,        // nation (the loser) sues other for peace; PeaceTerms lines follow
  PeaceTerms,       // one of the terms nation accepts from other
  CityCaptured,     // city of other falls to nation
  AssaultFailed,    // nation fails to capture city of other
  CityDefects,      // city defects from other to nation
  CapitalMoved,     // nation moves its capital to city
  NationConquered,  // nation conquers other
  ArmyDestroyed,    // an army of nation destroys one of other
  FleetSunk,        // a fleet of nation sinks one of other
  FleetLost,        // a fleet of nation is lost at sea
  FleetDamaged,     // a fleet of nation is damaged in a storm
  FleetBuilt,       // nation finishes a new fleet at city
  LeaderDeposed,    // nation deposes its (computer) leader
};

struct NewsEvent {
  NewsKind kind = NewsKind::Separator;
  int16_t nation = -1;
  int16_t other = -1;
  int16_t city = -1;
  TCoords where{-1, -1};  // where a battle was fought (the winner's square), (-1, -1) for other news
};

}  // namespace marevast
