/*
 * Refills the pool of mercenary bands by random draws and finds the city of a band next to an
 * army. Both go by BandInUse, which tells a waiting band from an empty slot.
 */
#include "state/MercenaryMarket.h"

#include <algorithm>

#include "state/Geometry.h"
#include "state/SharedOps.h"

namespace marevast {

bool BandInUse(const TMercBand& band) { return band.troops >= 0; }

void RefreshMercenaryBands(GameContext& ctx) {
  GameState& s = ctx.state();
  RandomGenerator& rng = ctx.rng;
  for (int b = 0; b < mercbandcount; ++b) {
    TMercBand& band = s.MercBand(b);
    // The second draw is made only when the first part did not already decide.
    bool renew = (!BandInUse(band) && rng.Random(6) < 5) || rng.Random(9) > 7;
    if (!renew) continue;
    const TMercBand& tmpl = s.MercTemplate(rng.Random(merctemplatecount));
    band = tmpl;
    int base = tmpl.troops;
    // A base of 100 draws 0 to 149 and adds 150, giving 150 to 299 before the cap at maxsize.
    int troops = rng.Random(base * 3 / 2) + base * 3 / 2;
    if (tmpl.utype >= 0 && tmpl.utype < unittypecount) troops = std::min(troops, int{s.unittypes[tmpl.utype].maxsize});
    band.troops = static_cast<int16_t>(troops);
    // A template quality of 9 gives 10 or 9, and the clamp makes both 9.
    band.quality = static_cast<int16_t>(std::clamp(tmpl.quality + 1 - rng.Random(2), 5, 9));
  }
}

int16_t BandCityNear(const GameState& s, int army) {
  if (army < 0 || army >= maxarmies) return -1;
  for (int b = 0; b < mercbandcount; ++b) {
    const TMercBand& band = s.MercBand(b);
    if (BandInUse(band) && AdjacentSquares(band.crds, s.armies[army].crds)) return CityAt(s, band.crds);
  }
  return -1;
}

}  // namespace marevast
