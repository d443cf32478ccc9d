/*
 * Composes the information text line by line in the game state's infolines, sets infolast to the
 * last line in use and then has the frontend print it. Values of a foreign nation's forces and
 * cities are partly blanked or put into words, judged by whether the owner is the nation whose
 * turn it is. The army composers do not print, so that the fleet text can build on the army's
 * lines first. The functions at the end work the other way: they take finished lines apart for
 * drawing, relying on the "-" and the leading "   (" written here.
 */
#include "views/Information.h"

#include <algorithm>

#include "forces/ForceLimits.h"
#include "state/Geometry.h"
#include "state/SharedOps.h"
#include "views/ShownNationName.h"

namespace marevast {

namespace {

std::string Num(int32_t value) { return std::to_string(value); }

std::string CityName(const GameState& s, int c) {
  return c >= 0 && c < citycount ? std::string(Text(s.cities[c].name)) : "";
}

// The ten-word tables are indexed by values that a damaged record could push outside 0..9.
std::string Rating(const GameState& s, int index) { return std::string(Text(s.ratingnames[std::clamp(index, 0, 9)])); }
std::string Quality(const GameState& s, int index) {
  return std::string(Text(s.qualitynames[std::clamp(index, 0, 9)]));
}
std::string TypeName(const GameState& s, int t) { return ValidType(t) ? std::string(Text(s.unittypes[t].name)) : ""; }

// A line number outside the text is dropped silently, so callers can count on without checking
// each one.
void SetLine(GameState& s, int line, const std::string& text) {
  if (line >= 0 && line < infolinecount) SetText(s.infolines[line], text);
}

// Composes the army details (without printing); false when no army stands on the square.
bool ComposeArmyDetails(GameState& s, TCoords square) {
  int a = ArmyAt(s, square);
  if (a < 0) return false;
  const TArmy& army = s.armies[a];
  bool own = army.nat == s.turn;
  int32_t total = TotalTroops(s, a);
  // For a foreign army the label stays and its value is left empty, which keeps the line numbers
  // the same for both.
  auto value = [own](const std::string& text) { return own ? text : std::string(); };
  SetLine(s, 0, "Army of " + ShownNationName(s, army.nat));
  SetLine(s, 1, "Moves -" + value(Num(army.moves)));
  // 100% is one ton for every 100 troops: 60 tons for 12,000 troops give 600000 / 12000 = 50%.
  SetLine(s, 2, "Supply -" + value(Num(army.supply) + " tons  (" + Num(army.supply * 10000 / total) + "%)"));
  // Morale 51 is the middle word, 4, and each 4 points move one word: 71 gives 9, while 31 gives
  // -1, which Rating clamps to 0. The division rounds toward zero, so 48 to 54 all give 4.
  SetLine(s, 3, "Morale -" + value(Rating(s, (army.morale - 51) / 4 + 4)));
  SetLine(s, 4, "Money -" + value(Num(army.money) + " talents"));
  bool onland = army.under != -1;
  if (onland) {
    int terrain = std::clamp<int>(army.under, 0, terraincount - 1);
    SetLine(s, 5, "Terrain -" + std::string(Text(s.terrains[terrain].name)));
  }
  // Without a terrain line everything below moves up by one, so the rest is counted from b.
  int b = onland ? 6 : 5;
  SetLine(s, b, "  ");
  for (int t = 0; t < unittypecount; ++t) {
    int32_t troops = 0;
    for (const TArmyUnit& u : army.units)
      if (u.troops >= 1 && u.utype == t) troops += u.troops;
    SetLine(s, b + 1 + t, TypeName(s, t) + "-" + CommaNumberField(troops));
  }
  // The total has a fixed place, which leaves lines b + 1 to b + 5 for the unit types.
  SetLine(s, b + 6, "Total troops -" + CommaNumberField(total));
  s.infolast = static_cast<int16_t>(b + 6);
  // The costs follow for an own army only; a foreign one ends at the total, as infolast already
  // says.
  if (own) {
    int32_t regulars = 0, mercenaries = 0;
    for (const TArmyUnit& u : army.units) {
      if (u.troops < 1) continue;
      int runcost = ValidType(u.utype) ? s.unittypes[u.utype].runcost : 0;
      // Only full 200s of troops count: 1,150 troops at a runcost of 3 cost 5 * 3 = 15.
      int16_t cost = static_cast<int16_t>(u.troops / 200 * runcost);  // a 16-bit product
      // A mercenary's pay is scaled by quality, with 5 costing as much as a regular: a cost of 20
      // at quality 7 becomes 28.
      if (u.merc == 0)
        regulars += cost;
      else
        mercenaries += cost * u.quality / 5;
    }
    SetLine(s, b + 7, "No. of units-" + Num(UnitCount(s, a)));
    SetLine(s, b + 8, "  ");
    SetLine(s, b + 9, "Regulars cost-" + Num(regulars) + "  talents per quarter");
    SetLine(s, b + 10, "Mercenary pay-" + Num(mercenaries) + "  talents per quarter");
    s.infolast = static_cast<int16_t>(b + 10);
  }
  return true;
}

// Composes the units of an own army (without printing); false when nothing is composed.
bool ComposeArmyUnits(GameState& s, TCoords square) {
  int a = ArmyAt(s, square);
  // Returning before the first SetLine leaves the previous text untouched.
  if (a < 0 || s.armies[a].nat != s.turn) return false;
  const TArmy& army = s.armies[a];
  SetLine(s, 0, "Army of " + ShownNationName(s, army.nat));
  int count = UnitCount(s, a);
  for (int k = 0; k < count; ++k) {
    const TArmyUnit& u = army.units[k];
    SetLine(s, k + 1,
            std::string(Text(u.name)) + "   " + TypeName(s, u.utype) + CommaNumberTrim(u.troops) + "   " +
                Quality(s, u.quality));
  }
  s.infolast = static_cast<int16_t>(count);
  return true;
}

}  // namespace

void ShowNationStatus(GameContext& ctx, int nation) {
  GameState& s = ctx.state();
  if (!ValidNation(nation)) return;
  const TNation& n = s.nations[nation];
  bool own = nation == s.turn;
  SetLine(s, 0, "Nation -" + std::string(Text(n.name)));
  SetLine(s, 1, "Leader -" + std::string(Text(n.leader)));
  SetLine(s, 2, "Capital -" + CityName(s, n.capital));
  SetLine(s, 3, "Cities -" + Num(n.citytot));
  SetLine(s, 4, "Population -" + CommaNumberField(n.population));
  // Unity is kept in hundredths of a rating step: 750 shows word 7.
  SetLine(s, 5, "Unity -" + Rating(s, n.unity / 100));
  SetLine(s, 6, "Tax rate -" + Num(n.taxrate) + "%");
  SetLine(s, 7, own ? "Mobilized -" + Num(n.mobrate) + "%" : "  ");
  SetLine(s, 8, own ? "Treasury -" + CommaNumberSigned(n.money) + " talents" : "  ");
  SetLine(s, 9, " ");
  SetLine(s, 10, "      INTERNATIONAL RELATIONS");
  for (int k = 0; k < nationcount; ++k) {
    const TNation& other = s.nations[k];
    std::string line;
    // Unity 0 marks a conquered nation. This is tested before k == nation, so a fallen nation is
    // also shown this way in its own list, and the leading "   (" makes LayOutInfoLine mark the
    // line red.
    if (other.unity == 0) {
      line = "   ( " + std::string(Text(other.name)) + " conquerred by " + ShownNationName(s, other.conqueror) + " )";
    } else if (k == nation) {
      line = "  ";
    } else {
      line = std::string(Text(other.name)) + "  -";
      int relation = n.relations[k];
      // Only relations 1 to 4 have a word here; with any other value the line ends after the "-".
      if (relation > 0 && relation < 5) line += Text(s.relationnames[relation]);
    }
    SetLine(s, 11 + k, line);
  }
  s.infolast = 26;
  ctx.ui().PrintInfo();
}

void ShowCityDetails(GameContext& ctx, TCoords square) {
  GameState& s = ctx.state();
  int c = CityAt(s, square);
  if (c < 0) return;
  const TCity& city = s.cities[c];
  int owner = city.nat;
  bool own = owner == s.turn;
  std::string name = "City -" + std::string(Text(city.name));
  if (IsCityCapital(s, c)) name += "  (capital of " + ShownNationName(s, owner) + ")";
  SetLine(s, 0, name);
  SetLine(s, 1, "Controlled by -" + ShownNationName(s, owner));
  SetLine(s, 2, "Allegiance to -" + ShownNationName(s, city.allegiance));
  // The share is in percent of the city's cap: a pop of 45 with a popcap of 60 gives 75. The next
  // line multiplies pop by 1000 for display.
  int32_t share = city.popcap > 0 ? city.pop * 100 / city.popcap : 0;  // popcap 0 would divide by 0
  SetLine(s, 3, "Population -" + CommaNumberField(city.pop * 1000) + "(" + Num(share) + "%)");
  SetLine(s, 4, "Loyalty -" + Rating(s, city.loyalty / 10));
  std::string fort = "Fortification -";
  // Values above 100 carry the building state as well: 140 is shown as 40% under construction.
  if (city.fort <= 100)
    fort += Num(city.fort) + "%";
  else
    fort += Num(city.fort % 100) + "%" + "  (under construction)";
  // The owner indexes the nations, so it is checked first. The number in brackets is the sum of
  // the troops its recruits entries hold for this city, left out when there are none.
  if (ValidNation(owner)) {
    int32_t training = 0;
    for (const TRecruit& r : s.nations[owner].recruits)
      if (r.troops > 0 && r.city == c) training += r.troops;
    if (training > 0) fort += "   (" + CommaNumberSigned(training) + ")";
  }
  SetLine(s, 5, fort);
  if (own) {
    SetLine(s, 6, "Tribute -" + Num(Tribute(s, c)) + "  talents");
    SetLine(s, 7, "Supply -" + Num(city.supply) + "  tons");
  } else {
    // A foreign city's tribute is only hinted at through its wealth: 10 is poor, 30 moderate, 100
    // rich and 101 very rich.
    const char* wealth = city.wealth < 11     ? "poor"
                         : city.wealth <= 30  ? "moderate"
                         : city.wealth <= 100 ? "rich"
                                              : "very rich";
    SetLine(s, 6, std::string("Tribute -") + wealth);
    SetLine(s, 7, " ");
  }
  s.infolast = 7;
  ctx.ui().PrintInfo();
}

void ShowArmyDetails(GameContext& ctx, TCoords square) {
  if (ComposeArmyDetails(ctx.state(), square)) ctx.ui().PrintInfo();
}

void ShowFleetDetails(GameContext& ctx, TCoords square) {
  GameState& s = ctx.state();
  int f = FleetAt(s, square);
  if (f < 0) return;
  const TFleet& fleet = s.fleets[f];
  if (fleet.army >= 0 && ComposeArmyDetails(s, square)) {
    // The army's lines from "Supply -" on move down below the fleet's own eight lines.
    int last = std::min<int>(s.infolast, infolinecount - 1 - 8);
    for (int line = last; line >= 2; --line)
      std::copy(std::begin(s.infolines[line]), std::end(s.infolines[line]), s.infolines[line + 8]);
    SetLine(s, 8, "  ");
    SetLine(s, 9, "Army");
    s.infolast = static_cast<int16_t>(last + 8);
  } else {
    s.infolast = 7;
  }
  bool own = fleet.nat == s.turn;
  auto value = [own](const std::string& text) { return own ? text : std::string(); };
  // An empty fleet has no capacity to measure its supply against.
  int32_t share = fleet.ships > 0 ? fleet.supply * 100 / FleetSupplyCapacity(fleet.ships) : 0;
  SetLine(s, 0, "Fleet of " + ShownNationName(s, fleet.nat));
  SetLine(s, 1, "Moves -" + value(Num(fleet.moves)));
  SetLine(s, 2, "Ships -" + Num(fleet.ships));
  SetLine(s, 3, "Repair -" + value(Num(fleet.cond) + "%"));
  SetLine(s, 4, "Supply -" + value(Num(fleet.supply) + " tons  (" + Num(share) + "%)"));
  SetLine(s, 5, "Money -" + value(Num(fleet.money) + " talents"));
  SetLine(s, 6, "Capacity -" + CommaNumberSigned(fleet.ships * shipRoom) + " troops");
  SetLine(s, 7, std::string("Sea-") + (fleet.under == 0 ? "calm" : "rough"));
  ctx.ui().PrintInfo();
}

void ShowCityUnits(GameContext& ctx, TCoords square) {
  GameState& s = ctx.state();
  int c = CityAt(s, square);
  if (c < 0) return;
  s.infolast = 0;
  // The text holds 40 lines; bands beyond the 39th at one city are not listed.
  for (int band = 0; band < mercbandcount && s.infolast < infolinecount - 1; ++band) {
    const TMercBand& b = s.MercBand(band);
    if (!(b.crds == square) || b.troops < 0) continue;
    std::string name = b.mname >= 0 && b.mname < mercnamecount ? std::string(Text(s.mercnames[b.mname])) : "";
    s.infolast = static_cast<int16_t>(s.infolast + 1);
    SetLine(s, s.infolast, name + "    " + TypeName(s, b.utype) + CommaNumber(b.troops) + Quality(s, b.quality));
  }
  std::string city = CityName(s, c);
  SetLine(s, 0, s.infolast > 0 ? "Mercenaries at " + city : "There are no mercenaries at " + city);
  ctx.ui().PrintInfo();
}

void ShowArmyUnits(GameContext& ctx, TCoords square) {
  // The result is not looked at: for a foreign army nothing is composed and the lines already
  // there are printed again.
  ComposeArmyUnits(ctx.state(), square);
  ctx.ui().PrintInfo();
}

void ShowFleetUnits(GameContext& ctx, TCoords square) {
  const GameState& s = ctx.state();
  int f = FleetAt(s, square);
  if (f >= 0 && s.fleets[f].army >= 0) ShowArmyUnits(ctx, square);
}

InfoLineLayout LayOutInfoLine(std::string_view line) {
  InfoLineLayout layout;
  layout.red = line.substr(0, 4) == "   (";
  // Only the first dash splits, so a negative value keeps its sign: "Treasury --500 talents" gives
  // the value "-500 talents".
  std::size_t dash = line.find('-');
  if (dash == std::string_view::npos) {
    layout.label = std::string(line);
  } else {
    layout.split = true;
    layout.label = std::string(line.substr(0, dash));
    layout.value = std::string(line.substr(dash + 1));
  }
  return layout;
}

std::string AbbreviationTip(std::string_view piece) {
  while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
  // The blank after the letter belongs to the match, so a word merely beginning with Q or M gets
  // no tip.
  if (piece.substr(0, 2) == "Q ") return "Q: the unit's quality, how well it fights";
  if (piece.substr(0, 2) == "M ")
    return "M: the unit's morale; a unit whose morale sinks may break and leave the field";
  if (piece.substr(0, 6) == "mv  sh") return "mv: moves left this turn; sh: shots left for the battle";
  return {};
}

bool IsUnitMovesText(const GameState& s) { return Text(s.infolines[0]).substr(0, 9) == "Unit move"; }

std::array<std::string, 3> UnitMovesColumns(std::string_view line) {
  // substr throws when it starts past the end, hence the check. A line of 30 characters gives
  // columns of 27, 3 and 0 characters.
  auto piece = [line](std::size_t from, std::size_t count) {
    return from < line.size() ? std::string(line.substr(from, count)) : std::string();
  };
  return {piece(0, 27), piece(27, 7), piece(34, std::string_view::npos)};
}

}  // namespace marevast
