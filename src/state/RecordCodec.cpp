#include "state/RecordCodec.h"

namespace marevast {

void EncodeRecord(ByteWriter& w, const TCoords& r) {
  w.I16(r.xcrd);
  w.I16(r.ycrd);
}
void DecodeRecord(ByteReader& r, TCoords& v) {
  v.xcrd = r.I16();
  v.ycrd = r.I16();
}

void EncodeRecord(ByteWriter& w, const TRecruit& r) {
  w.I16(r.ready);
  w.I16(r.utype);
  w.I16(r.troops);
  w.I16(r.city);
}
void DecodeRecord(ByteReader& r, TRecruit& v) {
  v.ready = r.I16();
  v.utype = r.I16();
  v.troops = r.I16();
  v.city = r.I16();
}

void EncodeRecord(ByteWriter& w, const TNation& r) {
  w.Chars(r.name);                        // 0
  w.Chars(r.leader);                      // 11
  w.I16s(r.relations);                    // 38
  w.U16(r.enemies);                       // 70
  w.I16s(r.citylist);                     // 72
  for (const TRecruit& rec : r.recruits)  // 740
    EncodeRecord(w, rec);
  for (int32_t c : r.colours) w.I32(c);   // 1060
  w.I32(r.population);                    // 1072
  w.I32(r.startpop);
  w.I32(r.money);
  w.I32(r.startmoney);
  w.I16(r.unity);                         // 1088
  w.I16(r.mobrate);
  w.I16(r.capital);
  w.I16(r.citytot);
  w.I16(r.startcities);
  w.I16(r.taxrate);
  w.I16(r.tribute);
  w.I16(r.conqueror);
  w.Raw(r.reserved, sizeof r.reserved);   // 1104
  w.U8(r.hints);                          // 1131
  w.U8(r.mapmode);
  w.U8(r.gap1133);
  w.I16s(r.areamappos);                   // 1134
  w.I16s(r.unitmappos);
  w.I16s(r.infopos);
  w.I16(r.viewy);                         // 1158
  w.I16(r.viewx);
  w.I16(r.shownat);
  w.I16s(r.delays);                       // 1164
  w.U8(r.human);                          // 1168
  w.Raw(r.padding, sizeof r.padding);
}
void DecodeRecord(ByteReader& r, TNation& v) {
  r.Chars(v.name);
  r.Chars(v.leader);
  r.I16s(v.relations);
  v.enemies = r.U16();
  r.I16s(v.citylist);
  for (TRecruit& rec : v.recruits) DecodeRecord(r, rec);
  for (int32_t& c : v.colours) c = r.I32();
  v.population = r.I32();
  v.startpop = r.I32();
  v.money = r.I32();
  v.startmoney = r.I32();
  v.unity = r.I16();
  v.mobrate = r.I16();
  v.capital = r.I16();
  v.citytot = r.I16();
  v.startcities = r.I16();
  v.taxrate = r.I16();
  v.tribute = r.I16();
  v.conqueror = r.I16();
  r.Raw(v.reserved, sizeof v.reserved);
  v.hints = r.U8();
  v.mapmode = r.U8();
  v.gap1133 = r.U8();
  r.I16s(v.areamappos);
  r.I16s(v.unitmappos);
  r.I16s(v.infopos);
  v.viewy = r.I16();
  v.viewx = r.I16();
  v.shownat = r.I16();
  r.I16s(v.delays);
  v.human = r.U8();
  r.Raw(v.padding, sizeof v.padding);
}

void EncodeRecord(ByteWriter& w, const TCity& r) {
  w.Chars(r.name);
  EncodeRecord(w, r.crds);
  w.I16(r.nat);
  w.I16(r.allegiance);
  w.I16(r.loyalty);
  w.I16(r.supply);
  w.I16(r.fort);
  w.I16(r.pop);
  w.I16(r.popcap);
  w.I16(r.wealth);
}
void DecodeRecord(ByteReader& r, TCity& v) {
  r.Chars(v.name);
  DecodeRecord(r, v.crds);
  v.nat = r.I16();
  v.allegiance = r.I16();
  v.loyalty = r.I16();
  v.supply = r.I16();
  v.fort = r.I16();
  v.pop = r.I16();
  v.popcap = r.I16();
  v.wealth = r.I16();
}

void EncodeRecord(ByteWriter& w, const TArmyUnit& r) {
  w.I16(r.merc);
  w.I16(r.utype);
  w.I16(r.troops);
  w.I16(r.quality);
  w.Chars(r.name);
}
void DecodeRecord(ByteReader& r, TArmyUnit& v) {
  v.merc = r.I16();
  v.utype = r.I16();
  v.troops = r.I16();
  v.quality = r.I16();
  r.Chars(v.name);
}

void EncodeRecord(ByteWriter& w, const TArmy& r) {
  EncodeRecord(w, r.crds);
  w.I16(r.nat);
  w.I16(r.moves);
  w.I16(r.under);
  w.I16(r.supply);
  w.I16(r.money);
  w.I16(r.morale);
  for (const TArmyUnit& u : r.units) EncodeRecord(w, u);
}
void DecodeRecord(ByteReader& r, TArmy& v) {
  DecodeRecord(r, v.crds);
  v.nat = r.I16();
  v.moves = r.I16();
  v.under = r.I16();
  v.supply = r.I16();
  v.money = r.I16();
  v.morale = r.I16();
  for (TArmyUnit& u : v.units) DecodeRecord(r, u);
}

void EncodeRecord(ByteWriter& w, const TFleet& r) {
  EncodeRecord(w, r.crds);
  EncodeRecord(w, r.route);
  w.I16(r.nat);
  w.I16(r.weekno);
  w.I16(r.moves);
  w.I16(r.supply);
  w.I16(r.money);
  w.I16(r.ships);
  w.I16(r.cond);
  w.I16(r.army);
  w.I16(r.under);
}
void DecodeRecord(ByteReader& r, TFleet& v) {
  DecodeRecord(r, v.crds);
  DecodeRecord(r, v.route);
  v.nat = r.I16();
  v.weekno = r.I16();
  v.moves = r.I16();
  v.supply = r.I16();
  v.money = r.I16();
  v.ships = r.I16();
  v.cond = r.I16();
  v.army = r.I16();
  v.under = r.I16();
}

void EncodeRecord(ByteWriter& w, const TUnitType& r) {
  w.Chars(r.name);
  w.Chars(r.shortname);
  w.I16(r.batmoves);
  w.I16(r.maxsize);
  w.I16(r.batshots);
  w.I16(r.batrange);
  w.I16(r.batvuln);
  w.I16(r.initcost);
  w.I16(r.runcost);
  w.I16(r.strength);
}
void DecodeRecord(ByteReader& r, TUnitType& v) {
  r.Chars(v.name);
  r.Chars(v.shortname);
  v.batmoves = r.I16();
  v.maxsize = r.I16();
  v.batshots = r.I16();
  v.batrange = r.I16();
  v.batvuln = r.I16();
  v.initcost = r.I16();
  v.runcost = r.I16();
  v.strength = r.I16();
}

void EncodeRecord(ByteWriter& w, const TMercBand& r) {
  EncodeRecord(w, r.crds);
  w.I16(r.mname);
  w.I16(r.utype);
  w.I16(r.troops);
  w.I16(r.quality);
}
void DecodeRecord(ByteReader& r, TMercBand& v) {
  DecodeRecord(r, v.crds);
  v.mname = r.I16();
  v.utype = r.I16();
  v.troops = r.I16();
  v.quality = r.I16();
}

void EncodeRecord(ByteWriter& w, const TBattleUnit& r) {
  EncodeRecord(w, r.crds);
  w.I16(r.merc);
  w.I16(r.utype);
  w.I16(r.troops);
  w.I16(r.quality);
  w.I16(r.morale);
  w.I16(r.moves);
  w.I16(r.shots);
  w.I16(r.target);
  w.Chars(r.name);
}
void DecodeRecord(ByteReader& r, TBattleUnit& v) {
  DecodeRecord(r, v.crds);
  v.merc = r.I16();
  v.utype = r.I16();
  v.troops = r.I16();
  v.quality = r.I16();
  v.morale = r.I16();
  v.moves = r.I16();
  v.shots = r.I16();
  v.target = r.I16();
  r.Chars(v.name);
}

void EncodeRecord(ByteWriter& w, const TTerrain& r) {
  w.Chars(r.name);
  w.I16(r.cost);
}
void DecodeRecord(ByteReader& r, TTerrain& v) {
  r.Chars(v.name);
  v.cost = r.I16();
}

void EncodeRecord(ByteWriter& w, const TSeason& r) {
  w.Chars(r.name);
  w.I16(r.forage);
}
void DecodeRecord(ByteReader& r, TSeason& v) {
  r.Chars(v.name);
  v.forage = r.I16();
}

void EncodeMap(ByteWriter& w, const GameState& s) {
  for (const auto& column : s.mapdata)
    for (int16_t code : column) w.I16(code);
}
void DecodeMap(ByteReader& r, GameState& s) {
  for (auto& column : s.mapdata)
    for (int16_t& code : column) code = r.I16();
}

}  // namespace marevast
