/*
 * Turns game records into file bytes and back. Each Fields overload lists one record's fields in
 * file order and is compiled twice, for ByteWriter and for ByteReader, so the two directions
 * cannot drift apart. Records that hold other records call the overloads of those, and the macro
 * at the end wraps each list in the EncodeRecord and DecodeRecord pair the header declares. The
 * order of the lines is the file format: moving, adding or dropping one shifts what follows and
 * makes existing files unreadable.
 */
#include "state/RecordCodec.h"

namespace marevast {

namespace {

// Each record's fields are listed once, in file order; writing walks the list with a ByteWriter
// over a const record, reading with a ByteReader over a record to fill.
template <typename S>
void Fields(S& io, Ref<S, TCoords> r) {
  io.Field(r.xcrd);
  io.Field(r.ycrd);
}

template <typename S>
void Fields(S& io, Ref<S, TRecruit> r) {
  io.Field(r.ready);
  io.Field(r.utype);
  io.Field(r.troops);
  io.Field(r.city);
}

// The numbers beside the fields are byte offsets within the record. They let a change be checked:
// the recruits run from 740 to 1060, which is 40 slots of 8 bytes.
template <typename S>
void Fields(S& io, Ref<S, TNation> r) {
  io.Field(r.name);                 // 0
  io.Field(r.leader);               // 11
  io.Field(r.relations);            // 38
  io.Field(r.enemies);              // 70
  io.Field(r.citylist);             // 72
  // auto& follows the constness of r, so the same loop reads from a const record when writing and
  // fills a changeable one when reading.
  for (auto& recruit : r.recruits)  // 740
    Fields<S>(io, recruit);
  io.Field(r.colours);     // 1060
  io.Field(r.population);  // 1072
  io.Field(r.startpop);
  io.Field(r.money);
  io.Field(r.startmoney);
  io.Field(r.unity);  // 1088
  io.Field(r.mobrate);
  io.Field(r.capital);
  io.Field(r.citytot);
  io.Field(r.startcities);
  io.Field(r.taxrate);
  io.Field(r.tribute);
  io.Field(r.conqueror);
  io.Field(r.reserved);  // 1104
  io.Field(r.hints);     // 1131
  io.Field(r.mapmode);
  // The gap byte brings areamappos to the even offset 1134. It is carried like a field, so that
  // reading and writing a record gives back the same bytes.
  io.Field(r.gap1133);
  io.Field(r.areamappos);  // 1134
  io.Field(r.unitmappos);
  io.Field(r.infopos);
  io.Field(r.viewy);  // 1158
  io.Field(r.viewx);
  io.Field(r.shownat);
  io.Field(r.delays);  // 1164
  io.Field(r.human);   // 1168
  io.Field(r.padding);
}

template <typename S>
void Fields(S& io, Ref<S, TCity> r) {
  io.Field(r.name);
  Fields<S>(io, r.crds);
  io.Field(r.nat);
  io.Field(r.allegiance);
  io.Field(r.loyalty);
  io.Field(r.supply);
  io.Field(r.fort);
  io.Field(r.pop);
  io.Field(r.popcap);
  io.Field(r.wealth);
}

// This overload must stand above the one for TArmy, as TCoords and TRecruit stand above their
// users: a call in a template finds functions of an unnamed namespace only if they are declared
// before it.
template <typename S>
void Fields(S& io, Ref<S, TArmyUnit> r) {
  io.Field(r.merc);
  io.Field(r.utype);
  io.Field(r.troops);
  io.Field(r.quality);
  io.Field(r.name);
}

template <typename S>
void Fields(S& io, Ref<S, TArmy> r) {
  Fields<S>(io, r.crds);
  io.Field(r.nat);
  io.Field(r.moves);
  io.Field(r.under);
  io.Field(r.supply);
  io.Field(r.money);
  io.Field(r.morale);
  // The units fill the record to its end: 16 bytes of fields before them and 20 units of 32 bytes
  // make armyRecordSize, 656. All slots are written, used or not.
  for (auto& unit : r.units) Fields<S>(io, unit);
}

template <typename S>
void Fields(S& io, Ref<S, TFleet> r) {
  Fields<S>(io, r.crds);
  Fields<S>(io, r.route);
  io.Field(r.nat);
  io.Field(r.weekno);
  io.Field(r.moves);
  io.Field(r.supply);
  io.Field(r.money);
  io.Field(r.ships);
  io.Field(r.cond);
  io.Field(r.army);
  io.Field(r.under);
}

template <typename S>
void Fields(S& io, Ref<S, TUnitType> r) {
  io.Field(r.name);
  io.Field(r.shortname);
  io.Field(r.batmoves);
  io.Field(r.maxsize);
  io.Field(r.batshots);
  io.Field(r.batrange);
  io.Field(r.batvuln);
  io.Field(r.initcost);
  io.Field(r.runcost);
  io.Field(r.strength);
}

template <typename S>
void Fields(S& io, Ref<S, TMercBand> r) {
  Fields<S>(io, r.crds);
  io.Field(r.mname);
  io.Field(r.utype);
  io.Field(r.troops);
  io.Field(r.quality);
}

template <typename S>
void Fields(S& io, Ref<S, TBattleUnit> r) {
  Fields<S>(io, r.crds);
  io.Field(r.merc);
  io.Field(r.utype);
  io.Field(r.troops);
  io.Field(r.quality);
  io.Field(r.morale);
  io.Field(r.moves);
  io.Field(r.shots);
  io.Field(r.target);
  io.Field(r.name);
}

template <typename S>
void Fields(S& io, Ref<S, TTerrain> r) {
  io.Field(r.name);
  io.Field(r.cost);
}

template <typename S>
void Fields(S& io, Ref<S, TSeason> r) {
  io.Field(r.name);
  io.Field(r.forage);
}

}  // namespace

// Naming the stream type picks the direction: with ByteWriter, Ref makes the record const, with
// ByteReader it can be filled. A record declared in the header but not listed below fails at link
// time once it is used.
#define MAREVAST_RECORD_CODEC(Record)                                             \
  void EncodeRecord(ByteWriter& w, const Record& r) { Fields<ByteWriter>(w, r); } \
  void DecodeRecord(ByteReader& r, Record& v) { Fields<ByteReader>(r, v); }

MAREVAST_RECORD_CODEC(TCoords)
MAREVAST_RECORD_CODEC(TRecruit)
MAREVAST_RECORD_CODEC(TNation)
MAREVAST_RECORD_CODEC(TCity)
MAREVAST_RECORD_CODEC(TArmyUnit)
MAREVAST_RECORD_CODEC(TArmy)
MAREVAST_RECORD_CODEC(TFleet)
MAREVAST_RECORD_CODEC(TUnitType)
MAREVAST_RECORD_CODEC(TMercBand)
MAREVAST_RECORD_CODEC(TBattleUnit)
MAREVAST_RECORD_CODEC(TTerrain)
MAREVAST_RECORD_CODEC(TSeason)
#undef MAREVAST_RECORD_CODEC

}  // namespace marevast
