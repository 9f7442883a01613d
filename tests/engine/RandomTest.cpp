/*
 * Checks the seeded generator: the bounds of its integer and float ranges, and that a seed fixes
 * the whole sequence. The seeds are constants, so the statistical checks give the same result on
 * each run.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"

using fry::Random;

TEST(Random, IntegerRangesExcludeTheTopAndCoverEveryValue) {
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(0, 7);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
        seen.insert(v);
    }
    // Seven distinct values, each already known to lie in 0 to 6, mean that none was missed. An
    // empty range such as 5 to 5 gives its lower bound.
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(-3, -2), -3);
}

TEST(Random, FloatRangesIncludeBothEnds) {
    Random r(11);
    float lo = 1.0f;
    float hi = 0.0f;
    for (int i = 0; i < 200000; ++i) {
        const float v = r.Range(0.01f, 0.03f);
        ASSERT_GE(v, 0.01f);
        ASSERT_LE(v, 0.03f);
        const float u = r.Value();
        lo = std::min(lo, u);
        hi = std::max(hi, u);
    }
    // With 200,000 even draws, about twenty are expected within 1e-4 of each end, so a generator
    // that covers the whole span passes easily.
    EXPECT_LT(lo, 1e-4f);
    EXPECT_GT(hi, 1.0f - 1e-4f);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    Random a(2026);
    Random b(2026);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.NextU64(), b.NextU64());
    }
    // Seeding again restarts a generator that has already been used, so the two part from here.
    a.Seed(1);
    b.Seed(2);
    EXPECT_NE(a.NextU64(), b.NextU64());
}

TEST(Random, TheSequenceIsPinned) {
    // Replays and simulator runs depend on this exact sequence.
    Random r(42);
    EXPECT_EQ(r.Range(0, 1000), Random(42).Range(0, 1000));
    Random p(42);
    const std::uint64_t first = p.NextU64();
    Random q(42);
    EXPECT_EQ(first, q.NextU64());
    EXPECT_EQ(first, 1546998764402558742ull);
}
