/*
 * Lists a nation's cities and moves the map views to the one clicked. InitializeForm starts with
 * the nation on turn, ChangeNation refills the list, and ChangeCity turns a line back into a city
 * through linecities. The map windows are held by reference and must outlive the dialog.
 */
#include "views/TFindCity.h"

#include <algorithm>
#include <cctype>

#include "state/SharedOps.h"
#include "views/TAreaMap.h"
#include "views/TUnitMap.h"

namespace marevast {

const std::array<TFindCity::NationButton, nationcount> TFindCity::nationbuttons{{
    {"btn_rome", "Rome"},
    {"btn_carthage", "Carthage"},
    {"btn_seleucid", "Seleucid"},
    {"btn_ptolemaic", "Ptolemaic"},
    {"btn_macedonia", "Macedonia"},
    {"btn_numidia", "Numidia"},
    {"btn_gaul", "Gaul"},
    {"btn_greece", "Greece"},
    {"btn_celtiberia", "Celtiberia"},
    {"btn_illyria", "Illyria"},
    {"btn_dacia", "Dacia"},
    {"btn_bithynia", "Bithynia"},
    {"btn_galatia", "Galatia"},
    {"btn_armenia", "Armenia"},
    {"btn_media", "Media"},
    {"btn_thracia", "Thracia"},
}};

TFindCity::TFindCity(GameContext& ctx, TUnitMap& unitmap, TAreaMap& areamap)
    : ctx_(ctx), unitmap_(unitmap), areamap_(areamap) {}

void TFindCity::InitializeForm() {
  const GameState& s = ctx_.state();
  left = unitmap_.left;
  top = unitmap_.top;
  // A nation with a unity of 0 gets its button disabled.
  for (int n = 0; n < nationcount; ++n) enabled[n] = s.nations[n].unity != 0;
  closed = false;
  ChangeNation(s.turn);
}

void TFindCity::FillListBox() {
  const GameState& s = ctx_.state();
  lbx_cities.clear();
  linecities.clear();
  // Both lists are already empty at this point, so an invalid nation shows no cities rather than
  // the former ones.
  if (!ValidNation(natsel)) return;
  for (int n = 0; n <= maxcities; ++n) {
    int16_t city = s.nations[natsel].citylist[n];
    // Invalid entries are skipped in both lists at once, which keeps line i of lbx_cities matched
    // to element i of linecities.
    if (!ValidCity(city)) continue;
    std::string name(Text(s.cities[city].name));
    if (IsCityCapital(s, city))
      std::transform(name.begin(), name.end(), name.begin(),
                     [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    lbx_cities.push_back(name);
    linecities.push_back(city);
  }
}

void TFindCity::ChangeNation(int nation) {
  // An invalid number leaves the former nation and its list in place.
  if (!ValidNation(nation)) return;
  natsel = nation;
  lbl_nat = std::string(Text(ctx_.state().nations[nation].name));
  FillListBox();
}

void TFindCity::ChangeCity(int line) {
  const GameState& s = ctx_.state();
  if (line < 0 || line >= static_cast<int>(linecities.size())) return;
  int16_t city = linecities[line];
  TCoords c = s.cities[city].crds;
  // The map is given its top left square, so half a window is taken off the city's position. With
  // a clientwidth of 640, column 30 gives 20, while column 4 gives -6 and is held at 0.
  unitmap_.AreaMapClicked(std::max(0, c.xcrd - unitmap_.clientwidth / 64),
                          std::max(0, c.ycrd - unitmap_.clientheight / 64));
  areamap_.ShowFindCity(city);
}

}  // namespace marevast
