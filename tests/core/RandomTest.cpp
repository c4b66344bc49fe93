// The random source: its range, and reseeds that never tie one roll to another.
#include "core/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

std::vector<double> draws(core::Random &random, int count)
{
    std::vector<double> numbers;
    for (int i = 0; i < count; ++i)
        numbers.push_back(random.next());
    return numbers;
}

TEST(Random, StaysInTheHalfOpenUnitRange)
{
    core::Random random(1);
    for (int i = 0; i < 100000; ++i) {
        const double r = random.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

TEST(Random, ReseedsWithinTheSameSecondDoNotRepeatARoll)
{
    // A reseed from whole seconds alone gave the same dice to every roll of that second.
    core::Random random(42);
    const std::uint64_t sameSecond = 45296ULL * 1000000000ULL;
    std::set<std::vector<double>> rolls;
    for (int roll = 0; roll < 50; ++roll) {
        random.reseed(sameSecond);
        rolls.insert(draws(random, 2));
    }
    EXPECT_EQ(rolls.size(), 50U);
}

TEST(Random, TheTimeOfDayChangesTheSequence)
{
    core::Random a(7);
    core::Random b(7);
    a.reseed(1000);
    b.reseed(1001);
    EXPECT_NE(draws(a, 4), draws(b, 4));
}

} // namespace
