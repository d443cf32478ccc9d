/*
 * Pins the random generator to known values from seed 0, checks the range of its draws, and shows
 * that equal seeds give equal sequences, on which repeatable games rest.
 */
#include <gtest/gtest.h>

#include "state/Random.h"

namespace marevast {
namespace {

TEST(RandomGenerator, ReproducesTheDocumentedSequenceFromSeedZero) {
  RandomGenerator rng(0);
  EXPECT_EQ(rng.Random(100), 0);
  EXPECT_EQ(rng.Random(100), 3);
  EXPECT_EQ(rng.Random(100), 86);
}

TEST(RandomGenerator, DrawsStayInRangeAndEmptyRangesGiveZero) {
  RandomGenerator rng(12345);
  for (int i = 0; i < 10000; ++i) {
    int v = rng.Random(7);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 7);
  }
  // The seed must move even when the result is fixed at 0, or later draws would depend on whether
  // a range was empty.
  uint32_t before = rng.seed();
  EXPECT_EQ(rng.Random(0), 0);
  EXPECT_NE(rng.seed(), before) << "an empty draw still advances the sequence";
  EXPECT_EQ(rng.Random(-5), 0);
}

TEST(RandomGenerator, SameSeedSameSequence) {
  RandomGenerator a(99), b(99);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Random(1000), b.Random(1000));
}

}  // namespace
}  // namespace marevast
