/*
 * Pins the byte layout of the records kept in the game's files. Encoded turns a record into bytes,
 * which the tests measure, read at fixed offsets and decode again for comparison. The last test
 * covers a reader that runs out of data.
 */
#include <gtest/gtest.h>

#include "state/RecordCodec.h"

namespace marevast {
namespace {

template <typename Record>
std::vector<uint8_t> Encoded(const Record& r) {
  ByteWriter w;
  EncodeRecord(w, r);
  return w.Take();
}

int16_t I16At(const std::vector<uint8_t>& b, std::size_t at) { return static_cast<int16_t>(b[at] | (b[at + 1] << 8)); }
// The top byte is widened to unsigned before the shift, as moving a set high bit into the sign of
// an int is best avoided.
int32_t I32At(const std::vector<uint8_t>& b, std::size_t at) {
  return static_cast<int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24));
}

// Saved games and their offsets build on these sizes: 16 nations of 1172 bytes make the 18752 used
// in the saved game tests.
TEST(RecordCodec, RecordsHaveTheirFileSizes) {
  EXPECT_EQ(Encoded(TNation{}).size(), 1172u);
  EXPECT_EQ(Encoded(TCity{}).size(), 34u);
  EXPECT_EQ(Encoded(TArmy{}).size(), 656u);
  EXPECT_EQ(Encoded(TFleet{}).size(), 26u);
  EXPECT_EQ(Encoded(TUnitType{}).size(), 40u);
  EXPECT_EQ(Encoded(TRecruit{}).size(), 8u);
  EXPECT_EQ(Encoded(TArmyUnit{}).size(), 32u);
  EXPECT_EQ(Encoded(TMercBand{}).size(), 12u);
  EXPECT_EQ(Encoded(TBattleUnit{}).size(), 44u);
  EXPECT_EQ(Encoded(TTerrain{}).size(), 14u);
  EXPECT_EQ(Encoded(TSeason{}).size(), 10u);
  EXPECT_EQ(Encoded(TCoords{}).size(), 4u);
}

TEST(RecordCodec, NationFieldsSitAtTheirOffsetsLittleEndian) {
  TNation n;
  SetText(n.name, "Rome");
  n.relations[15] = -7;
  n.enemies = 0x8001;
  n.citylist[333] = 321;
  n.recruits[39] = TRecruit{3, 4, 700, 12};
  n.colours[2] = 0x00FF0080;
  n.startmoney = -123456;
  n.conqueror = 9;
  n.reserved[26] = 0xAB;
  n.hints = 1;
  n.gap1133 = 0xCD;
  n.areamappos[0] = 2;
  n.delays[1] = 20;
  n.human = 1;
  n.padding[2] = 0xEF;
  std::vector<uint8_t> b = Encoded(n);
  EXPECT_EQ(b[0], 'R');
  // Sixteen relations of two bytes start at 38, so the last is at 68 and enemies follows at 70.
  EXPECT_EQ(I16At(b, 38 + 30), -7);
  EXPECT_EQ(b[70], 0x01);
  EXPECT_EQ(b[71], 0x80);
  EXPECT_EQ(I16At(b, 72 + 666), 321);
  // Recruits are 8 bytes long with the troops 4 bytes in: 740 + 312 + 4 = 1056.
  EXPECT_EQ(I16At(b, 740 + 39 * 8 + 4), 700);
  EXPECT_EQ(I32At(b, 1060 + 8), 0x00FF0080);
  EXPECT_EQ(I32At(b, 1084), -123456);
  EXPECT_EQ(I16At(b, 1102), 9);
  EXPECT_EQ(b[1130], 0xAB);
  EXPECT_EQ(b[1131], 1);
  EXPECT_EQ(b[1133], 0xCD);
  EXPECT_EQ(I16At(b, 1134), 2);
  EXPECT_EQ(I16At(b, 1166), 20);
  EXPECT_EQ(b[1168], 1);
  // The last byte of the 1172.
  EXPECT_EQ(b[1171], 0xEF);

  ByteReader r(b);
  TNation back;
  DecodeRecord(r, back);
  EXPECT_TRUE(r.ok());
  // Nothing left over shows that decoding takes exactly as many bytes as encoding wrote.
  EXPECT_EQ(r.remaining(), 0u);
  EXPECT_TRUE(back == n);
}

TEST(RecordCodec, EveryByteOfATextFieldTravels) {
  // Bytes after a text's NUL are kept, so a file read and written again is identical.
  TArmyUnit u;
  SetText(u.name, "Cohors");
  // The text ends at index 6, so this byte lies well behind its NUL.
  u.name[20] = 'x';
  u.troops = 480;
  std::vector<uint8_t> b = Encoded(u);
  EXPECT_EQ(I16At(b, 4), 480);
  EXPECT_EQ(b[8 + 20], 'x');
  ByteReader r(b);
  TArmyUnit back;
  DecodeRecord(r, back);
  EXPECT_TRUE(back == u);
}

TEST(RecordCodec, ReadingPastTheEndGivesZerosAndReportsIt) {
  std::vector<uint8_t> b = {0x34, 0x12, 0x01};
  ByteReader r(b);
  EXPECT_EQ(r.I16(), 0x1234);
  EXPECT_TRUE(r.ok());
  // One byte is left, too few for an int16. The failure then sticks, so a caller can read a whole
  // record and check ok once at the end.
  EXPECT_EQ(r.I16(), 0);
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.U8(), 0) << "a failed reader stays failed";
  char text[5];
  r.Chars(text);
  EXPECT_EQ(text[0], '\0');
}

}  // namespace
}  // namespace marevast
