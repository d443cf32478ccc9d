// The information window's texts: the status of a nation, the details of a city, army or fleet,
// the mercenaries at a city and the units of an army. Each composes infolines/infolast (lines of
// at most 60 characters) and has the frontend print them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "state/GameContext.h"

namespace marevast {

void ShowNationStatus(GameContext& ctx, int nation);
void ShowCityDetails(GameContext& ctx, TCoords square);
void ShowArmyDetails(GameContext& ctx, TCoords square);
void ShowFleetDetails(GameContext& ctx, TCoords square);
void ShowCityUnits(GameContext& ctx, TCoords square);
void ShowArmyUnits(GameContext& ctx, TCoords square);
void ShowFleetUnits(GameContext& ctx, TCoords square);

// How the window draws one line of the information text: split at its first "-" (the label at the
// margin, the rest 100 pixels further right, the "-" not drawn), red when it begins with "   (".
struct InfoLineLayout {
  std::string label;
  std::string value;
  bool split = false;
  bool red = false;
};
InfoLineLayout LayOutInfoLine(std::string_view line);
// What the abbreviation a piece of a battle's unit list begins with means, for its tool tip ("Q"
// quality, "M" morale, the "mv  sh" heading); empty for any other piece.
std::string AbbreviationTip(std::string_view piece);
// The text is a battle unit-moves table (line 0 begins with "Unit move"), drawn in columns.
bool IsUnitMovesText(const GameState& s);
// The three columns of a unit-moves line after the first: characters 0..26, 27..33 and 34 on.
std::array<std::string, 3> UnitMovesColumns(std::string_view line);

}  // namespace marevast
