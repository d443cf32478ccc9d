// The game tables: every record and scalar of one game, as plain data.
//
// The records are typed structs with fixed-width fields named as the game names them. Their
// byte layouts are file formats (the scenario file and the saved game); those bytes are written
// and read field by field by the codec in RecordCodec.h, never by dumping these structs, so the
// in-memory layout (alignment, padding) is free. Reserved and padding bytes of the file records
// are kept as fields so that a file read and written again is byte-identical.
//
// GameState is copyable: a test builds a small world in a few lines, a load is decoded into a
// copy first, and the simulator keeps many games in one process.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace marevast {

inline constexpr int maplength = 320;  // columns, x = 0..319, west to east
inline constexpr int mapheight = 140;  // rows, y = 0..139, north to south
inline constexpr int nationcount = 16;
inline constexpr int citycount = 334;
inline constexpr int maxcities = 333;  // last index of a citylist
inline constexpr int maxarmies = 200;
inline constexpr int maxfleets = 100;
inline constexpr int armyunitslots = 20;
inline constexpr int recruitslots = 40;
inline constexpr int newslines = 40;
inline constexpr int newswidth = 60;  // characters of a news or information line
inline constexpr int infolinecount = 40;
inline constexpr int unittypecount = 5;
inline constexpr int terraincount = 12;  // square codes 0..11
inline constexpr int seasoncount = 4;
inline constexpr int harshseason = 3;
inline constexpr int routepointcount = 58;
inline constexpr int stormzonecount = 20;
inline constexpr int mercnamecount = 52;
inline constexpr int merctemplatecount = 200;
inline constexpr int mercbandcount = 50;
inline constexpr int mercrecordcount = 251;  // 200 templates, one spare, 50 current bands
inline constexpr int firstmercband = 201;    // record number of current band 0
inline constexpr int leadernamecount = 12;
inline constexpr int openingnewslast = 26;  // the scenario's news lines 0..26 open a game
inline constexpr int battlecols = 14;
inline constexpr int battlerows = 12;
inline constexpr int battleunitcount = 40;  // 0..19 attacker, 20..39 defender
inline constexpr int battleemptysquare = 50;
inline constexpr int startyear = 270;
inline constexpr int32_t shipRoom = 500;  // troops a ship carries
// Table limits of the orders (a little short of the tables' sizes): no army is formed once this
// many are in use, no fleet made by a split, and no fleet ordered.
inline constexpr int16_t armyLimitForNew = 198;
inline constexpr int16_t fleetLimitForSplit = 98;
inline constexpr int16_t fleetLimitForOrder = 99;
// The most troops an army may hold and the most ships a fleet may have.
inline constexpr int32_t maxArmyTroops = 100000;
inline constexpr int16_t maxFleetShips = 100;
// Unit codes of the battlefield: a side's base (attacker 0, defender 20) + type x 3 + size class.
inline constexpr int battleAttackerCodes = 0;
inline constexpr int battleDefenderCodes = 20;
inline constexpr int battleSideCodeCount = unittypecount * 3;
inline bool IsBattleUnitCode(int code) {
  return (code >= battleAttackerCodes && code < battleAttackerCodes + battleSideCodeCount) ||
         (code >= battleDefenderCodes && code < battleDefenderCodes + battleSideCodeCount);
}
inline constexpr int neverEntered = 10;  // a terrain step cost of 10 or more is never paid
inline constexpr int lastyear = 250;

// Relation values between two nations; below 0 is a cooling-off count after a treaty ended.
enum Relation : int16_t { relPeace = 0, relTrade = 1, relAlliance = 2, relWar = 3 };

struct TCoords {
  int16_t xcrd = -1;
  int16_t ycrd = -1;
  friend bool operator==(const TCoords&, const TCoords&) = default;
};

// A unit being raised in a city; slots in use form an unbroken run from slot 0.
struct TRecruit {
  int16_t ready = 0;  // weeks of training, 0..24
  int16_t utype = 0;
  int16_t troops = 0;  // 0 = free slot
  int16_t city = 0;
  friend bool operator==(const TRecruit&, const TRecruit&) = default;
};

struct TNation {
  char name[11] = {};
  char leader[27] = {};
  int16_t relations[nationcount] = {};
  uint16_t enemies = 0;              // bit k = nation k is in this nation's set
  int16_t citylist[citycount] = {};  // sparse; an entry below 0 is empty
  TRecruit recruits[recruitslots] = {};
  int32_t colours[3] = {};  // 0x00BBGGRR
  int32_t population = 0;
  int32_t startpop = 0;
  int32_t money = 0;
  int32_t startmoney = 0;
  int16_t unity = 0;  // 0 = the nation has fallen
  int16_t mobrate = 0;
  int16_t capital = -1;
  int16_t citytot = 0;
  int16_t startcities = 0;
  int16_t taxrate = 0;
  int16_t tribute = 0;
  int16_t conqueror = -1;
  uint8_t reserved[27] = {};  // never used, kept for the file
  uint8_t hints = 0;
  uint8_t mapmode = 0;
  uint8_t gap1133 = 0;         // the byte between mapmode and areamappos
  int16_t areamappos[4] = {};  // left, top, client height, client width
  int16_t unitmappos[4] = {};
  int16_t infopos[4] = {};
  int16_t viewy = 0;
  int16_t viewx = 0;
  int16_t shownat = 0;
  int16_t delays[2] = {};  // attack pause, shot pause (tenths of a second)
  uint8_t human = 0;
  uint8_t padding[3] = {};

  bool InEnemies(int nation) const { return nation >= 0 && nation < nationcount && (enemies >> nation) & 1u; }
  friend bool operator==(const TNation&, const TNation&) = default;
};

struct TCity {
  char name[14] = {};
  TCoords crds;
  int16_t nat = -1;
  int16_t allegiance = -1;
  int16_t loyalty = 0;
  int16_t supply = 0;
  int16_t fort = 0;    // 0..100 current; above 100: current + 100 x points still to build
  int16_t pop = 0;     // thousands
  int16_t popcap = 1;  // must stay above 0 (Tribute divides by it)
  int16_t wealth = 0;
  friend bool operator==(const TCity&, const TCity&) = default;
};

struct TArmyUnit {
  int16_t merc = 0;  // 0 regular, else the band's name number
  int16_t utype = 0;
  int16_t troops = 0;   // below 1 ends the run of used slots
  int16_t quality = 0;  // 0..9
  char name[24] = {};
  friend bool operator==(const TArmyUnit&, const TArmyUnit&) = default;
};

struct TArmy {
  TCoords crds;
  int16_t nat = -1;  // -1 = removed, packed away at the start of the next turn
  int16_t moves = 0;
  int16_t under = 0;  // square code the symbol covers; -1 while aboard a fleet
  int16_t supply = 0;
  int16_t money = 0;
  int16_t morale = 0;
  TArmyUnit units[armyunitslots] = {};
  friend bool operator==(const TArmy&, const TArmy&) = default;
};

struct TFleet {
  TCoords crds;
  TCoords route;  // next waypoint of a computer fleet; xcrd -1 every cycle
  int16_t nat = -1;
  int16_t weekno = -1;  // weeks until launched while being built; -1 in service
  int16_t moves = 0;
  int16_t supply = 0;
  int16_t money = 0;
  int16_t ships = 0;
  int16_t cond = 0;  // building city while being built, condition in percent in service
  int16_t army = -1;
  int16_t under = 0;  // sea code covered: 0 open, 1 storm
  friend bool operator==(const TFleet&, const TFleet&) = default;
};

struct TUnitType {
  char name[16] = {};
  char shortname[8] = {};
  int16_t batmoves = 0;
  int16_t maxsize = 0;
  int16_t batshots = 0;
  int16_t batrange = 0;
  int16_t batvuln = 0;
  int16_t initcost = 0;  // per 200 men
  int16_t runcost = 0;   // per 200 men per quarter
  int16_t strength = 0;  // per 100 men
  friend bool operator==(const TUnitType&, const TUnitType&) = default;
};

// A mercenary band: the 200 templates and the 50 current bands share this record.
struct TMercBand {
  TCoords crds;
  int16_t mname = 0;  // index into mercnames
  int16_t utype = 0;
  int16_t troops = -1;  // -1 = empty slot (templates: the base size)
  int16_t quality = 0;
  friend bool operator==(const TMercBand&, const TMercBand&) = default;
};

struct TTerrain {
  char name[12] = {};
  int16_t cost = 0;  // a step costing 10 or more can never be taken
  friend bool operator==(const TTerrain&, const TTerrain&) = default;
};

struct TSeason {
  char name[8] = {};
  int16_t forage = 0;
  friend bool operator==(const TSeason&, const TSeason&) = default;
};

struct TBattleUnit {
  TCoords crds;  // column 0..13, row 0..11
  int16_t merc = 0;
  int16_t utype = 0;
  int16_t troops = 0;  // 0 = out of the battle
  int16_t quality = 0;
  int16_t morale = 0;
  int16_t moves = 0;
  int16_t shots = 0;
  int16_t target = -1;
  char name[24] = {};
  friend bool operator==(const TBattleUnit&, const TBattleUnit&) = default;
};

struct TProposal {
  int16_t nation = -1;  // computer nation making an offer to the nation on turn
  int16_t kind = 0;     // 1 trade, 2 alliance
  friend bool operator==(const TProposal&, const TProposal&) = default;
};

// Every table and scalar of one game.
struct GameState {
  // mapdata[x][y]: stored column by column, exactly as the files hold it.
  std::array<std::array<int16_t, mapheight>, maplength> mapdata{};
  std::array<TNation, nationcount> nations{};
  std::array<TCity, citycount> cities{};
  std::array<TArmy, maxarmies> armies{};
  std::array<TFleet, maxfleets> fleets{};
  int16_t armiestotal = 0;
  int16_t fleetstotal = 0;

  // Scenario tables: read from the scenario file, never changed in play.
  std::array<TUnitType, unittypecount> unittypes{};
  int16_t battletypes[5][4] = {};
  int16_t battleparams[5] = {};
  std::array<TCoords, routepointcount> routepoints{};
  int16_t routelinks[3][7][8] = {};  // kinds 0..2, seven chains of eight waypoint numbers
  std::array<TTerrain, terraincount> terrains{};
  char qualitynames[10][11] = {};
  char ratingnames[10][11] = {};
  int16_t matchups[unittypecount][unittypecount] = {};
  std::array<TSeason, seasoncount> seasons{};
  char relationnames[5][6] = {};
  int16_t searegions[8][4] = {};  // x from, x to, y from, y to
  int16_t sealimits[6][2] = {};   // x, y
  std::array<TCoords, stormzonecount> stormzones{};
  char mercnames[mercnamecount][20] = {};
  // Records 0..199 templates, 200 spare, 201..250 the current bands (saved with a game).
  std::array<TMercBand, mercrecordcount> mercrecords{};
  char leadernames[nationcount][leadernamecount][26] = {};

  // The news list: lines 0..newslast are in use, -1 = empty.
  char news[newslines][newswidth + 1] = {};
  int16_t newslast = -1;

  // Order of play and calendar.
  int16_t turn = 0;
  std::array<int16_t, nationcount> playorder{};
  int16_t playpos = 0;
  int16_t week = 1;    // 1, 3, 5, 7, 9, 11
  int16_t season = 0;  // 0..3, 3 the harsh one
  int16_t year = startyear;
  TProposal proposal;
  int16_t nationfallno = -1;
  int16_t selarmy = -1;
  int16_t selfleet = -1;
  bool hasfile = false;
  int16_t mainpos[4] = {};  // main window left, top, client height, client width
  std::string datapath, savepath, helppath;

  // The information window's text (not saved).
  char infolines[infolinecount][newswidth + 1] = {};
  int16_t infolast = -1;

  // Battle state, saved with a game while battleon is set.
  bool battleon = false;
  int16_t attarmy = -1;
  int16_t defarmy = -1;
  int16_t batside = 0;  // 0 attacker, 1 defender
  bool deployed = false;
  int16_t batturn = 0;
  std::array<TBattleUnit, battleunitcount> batunits{};
  int16_t batmap[battlecols][battlerows] = {};  // batmap[x][y], stored column by column

  int16_t& Square(int x, int y) { return mapdata[x][y]; }
  int16_t Square(int x, int y) const { return mapdata[x][y]; }
  int16_t& Square(TCoords c) { return mapdata[c.xcrd][c.ycrd]; }
  int16_t Square(TCoords c) const { return mapdata[c.xcrd][c.ycrd]; }
  TMercBand& MercBand(int band) { return mercrecords[firstmercband + band]; }
  const TMercBand& MercBand(int band) const { return mercrecords[firstmercband + band]; }
  TMercBand& MercTemplate(int t) { return mercrecords[t]; }
  const TMercBand& MercTemplate(int t) const { return mercrecords[t]; }

  friend bool operator==(const GameState&, const GameState&) = default;
};

// Text fields are NUL-terminated 8-bit texts in fixed char arrays.
template <std::size_t N>
std::string_view Text(const char (&field)[N]) {
  std::size_t len = 0;
  while (len < N && field[len] != '\0') ++len;
  return {field, len};
}

// Copies text into a field, cut to N-1 characters, and clears the rest of the field.
template <std::size_t N>
void SetText(char (&field)[N], std::string_view text) {
  std::size_t len = text.size() < N - 1 ? text.size() : N - 1;
  for (std::size_t i = 0; i < N; ++i) field[i] = i < len ? text[i] : '\0';
}

// Record numbers and counts as a damaged file or a bad caller could hold them, checked before a
// table is indexed.
inline bool ValidNation(int n) { return n >= 0 && n < nationcount; }
inline bool ValidCity(int c) { return c >= 0 && c < citycount; }
inline bool ValidArmy(int a) { return a >= 0 && a < maxarmies; }
inline bool ValidFleet(int f) { return f >= 0 && f < maxfleets; }
inline bool ValidType(int t) { return t >= 0 && t < unittypecount; }
inline int ArmiesInUse(const GameState& s) { return std::clamp<int>(s.armiestotal, 0, maxarmies); }
inline int FleetsInUse(const GameState& s) { return std::clamp<int>(s.fleetstotal, 0, maxfleets); }
// An army or fleet record that is within the table and not removed.
inline bool ArmyInUse(const GameState& s, int a) { return ValidArmy(a) && s.armies[a].nat >= 0; }
inline bool FleetInUse(const GameState& s, int f) { return ValidFleet(f) && s.fleets[f].nat >= 0; }

inline bool OnMap(int x, int y) { return x >= 0 && x < maplength && y >= 0 && y < mapheight; }
inline bool OnMap(TCoords c) { return OnMap(c.xcrd, c.ycrd); }

}  // namespace marevast
