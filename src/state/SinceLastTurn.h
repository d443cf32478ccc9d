// What the other nations did while a nation waited for its turn: the foreign armies and fleets
// that came within five squares of its cities or armies, the cities that changed hands and the
// battles fought. The record is kept from the typed news as it is written (AddNews) and from the
// map when the turn comes round; the windows show it, the headless tools print it. It is a plain
// record of the game in memory: saved games do not hold it, so a game just opened has none.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "state/NewsEvent.h"
#include "state/Tables.h"

namespace marevast {

struct GameContext;

// Foreign armies and fleets this close to a nation's cities or armies are named.
inline constexpr int sinceNearDistance = 5;

enum class SinceKind { ArmyNear, FleetNear, CityChanged, Battle };

struct SinceEntry {
  SinceKind kind = SinceKind::Battle;
  TCoords crds;  // where it happened, (-1, -1) when no square is known
  std::string text;
  friend bool operator==(const SinceEntry&, const SinceEntry&) = default;
};

// A foreign army or fleet near the nation when its turn ended. Army and fleet numbers change as
// the tables are packed, so one is known again by its nation and size: an army that only moved
// about near the nation's cities did not come near.
struct SinceSighting {
  int16_t nation = -1;
  bool fleet = false;
  int32_t size = 0;  // men, or ships
  TCoords crds;      // where it stood
  // The same army or fleet as far as can be told (wherever it stands).
  bool Same(const SinceSighting& other) const {
    return nation == other.nation && fleet == other.fleet && size == other.size;
  }
};

struct SinceLastTurn {
  // Kept for a nation that is not human-led too (the simulator watches one).
  bool watched = false;
  bool recording = false;              // between the end of the nation's turn and its next one
  std::vector<SinceEntry> entries;     // the complete record, from the start of its last turn
  std::vector<SinceEntry> news;        // the news kept while recording
  std::vector<SinceSighting> sighted;  // who stood near when its turn ended
};

using SinceLastTurnRecords = std::array<SinceLastTurn, nationcount>;

// The nation's turn ends: recording what the others do starts (for a human-led or watched nation).
void BeginSinceLastTurn(GameContext& ctx, int nation);
// A news line was written: battles and cities that changed hands go into every record being kept.
void NoteSinceLastTurn(GameContext& ctx, const NewsEvent& event, std::string_view text);
// The nation's turn begins: the record is completed with the foreign armies and fleets that came
// near (first, nearest city named) and becomes its entries. A record not being kept is emptied.
void EndSinceLastTurn(GameContext& ctx, int nation);

// Another game begins (a new one, one opened): nothing of the game before is news in it. Which
// nations are watched stays as it was.
void ForgetSinceLastTurn(GameContext& ctx);

// The record as lines of text, for the headless tools.
std::vector<std::string> SinceLastTurnLines(const SinceLastTurn& record);

}  // namespace marevast
