// Every game record encoded field by field at its file offsets, reserved and padding bytes
// included (both game files hold these layouts byte for byte).
#pragma once

#include <cstddef>
#include <type_traits>

#include "state/ByteStream.h"
#include "state/Tables.h"

namespace marevast {

inline constexpr std::size_t coordsRecordSize = 4;
inline constexpr std::size_t nationRecordSize = 1172;
inline constexpr std::size_t cityRecordSize = 34;
inline constexpr std::size_t armyRecordSize = 656;
inline constexpr std::size_t armyUnitRecordSize = 32;
inline constexpr std::size_t fleetRecordSize = 26;
inline constexpr std::size_t unitTypeRecordSize = 40;
inline constexpr std::size_t recruitRecordSize = 8;
inline constexpr std::size_t mercBandRecordSize = 12;
inline constexpr std::size_t battleUnitRecordSize = 44;
inline constexpr std::size_t terrainRecordSize = 14;
inline constexpr std::size_t seasonRecordSize = 10;

void EncodeRecord(ByteWriter& w, const TCoords& r);
void EncodeRecord(ByteWriter& w, const TNation& r);
void EncodeRecord(ByteWriter& w, const TCity& r);
void EncodeRecord(ByteWriter& w, const TArmy& r);
void EncodeRecord(ByteWriter& w, const TArmyUnit& r);
void EncodeRecord(ByteWriter& w, const TFleet& r);
void EncodeRecord(ByteWriter& w, const TUnitType& r);
void EncodeRecord(ByteWriter& w, const TRecruit& r);
void EncodeRecord(ByteWriter& w, const TMercBand& r);
void EncodeRecord(ByteWriter& w, const TBattleUnit& r);
void EncodeRecord(ByteWriter& w, const TTerrain& r);
void EncodeRecord(ByteWriter& w, const TSeason& r);

void DecodeRecord(ByteReader& r, TCoords& v);
void DecodeRecord(ByteReader& r, TNation& v);
void DecodeRecord(ByteReader& r, TCity& v);
void DecodeRecord(ByteReader& r, TArmy& v);
void DecodeRecord(ByteReader& r, TArmyUnit& v);
void DecodeRecord(ByteReader& r, TFleet& v);
void DecodeRecord(ByteReader& r, TUnitType& v);
void DecodeRecord(ByteReader& r, TRecruit& v);
void DecodeRecord(ByteReader& r, TMercBand& v);
void DecodeRecord(ByteReader& r, TBattleUnit& v);
void DecodeRecord(ByteReader& r, TTerrain& v);
void DecodeRecord(ByteReader& r, TSeason& v);

// A block list written once for both directions: Ref<Stream, T> is const T& for the writer and
// T& for the reader, and Record/Records encode or decode whole records as the stream goes.
template <typename Stream, typename T>
using Ref = std::conditional_t<std::is_same_v<Stream, ByteWriter>, const T&, T&>;

template <typename T>
void Record(ByteWriter& w, const T& record) {
  EncodeRecord(w, record);
}
template <typename T>
void Record(ByteReader& r, T& record) {
  DecodeRecord(r, record);
}
template <typename Stream, typename Table>
void Records(Stream& io, Table& table) {
  for (auto& record : table) Record(io, record);
}

}  // namespace marevast
