// The coach's tables against a plain search over the dice: outlooks, choices, the finals
// they lead to and play for a Ravolo; its order of choices and its numbers as text.
#include "PlainSearch.h"

#include "core/Coach.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Table values are whole units of core::Scale, turned into doubles for these comparisons; the
// margin absorbs the rounding.
constexpr double Margin = 1e-12;

} // namespace

TEST(Coach, FullBoardMatchesAPlainSearchOverTheDice)
{
    PlainSearch search;
    const auto expected = search.beforeRoll("123456789");
    const core::Outlook outlook = core::Coach::tables().outlook(core::AllFlaps);
    EXPECT_NEAR(outlook.expectedScore(), expected.score, Margin);
    EXPECT_NEAR(outlook.ravoloChance(), expected.ravolo, Margin);
}

TEST(Coach, PlayForTheRavoloAloneShutsAllNineSevenPointOneFourPerCent)
{
    PlainSearch search;
    const double expected = search.mostRavolo("123456789");
    // Checks the search itself against a known figure before the tables are checked against the
    // search. The tolerance is half a unit of the sixth decimal.
    EXPECT_NEAR(expected, 0.071432, 5e-7) << "the known highest chance with both dice";
    const auto &coach = core::Coach::tables();
    EXPECT_NEAR(static_cast<double>(coach.bestRavoloChance(core::AllFlaps)) / core::Scale, expected,
                Margin);
    // The outlook's chance comes from play for the lowest score, so it can equal the chance of
    // play for the Ravolo alone but not exceed it.
    EXPECT_LE(coach.outlook(core::AllFlaps).ravolo, coach.bestRavoloChance(core::AllFlaps));
}

// Walks all 512 sets of flaps down with the totals 2 to 12, which makes 5632 pairs, and compares
// the choices in order, not just as a set.
TEST(Coach, EveryStateAndRollMatchesThePlainSearch)
{
    PlainSearch search;
    const auto &coach = core::Coach::tables();
    for (core::FlapSet down = core::NoFlaps; down <= core::AllFlaps; ++down) {
        std::string digits = digitsOf(down);
        // digitsOf writes a set from the highest flap down, while the search takes a board in
        // rising order, as in "123456789".
        std::reverse(digits.begin(), digits.end());
        SCOPED_TRACE("flaps down " + digits);
        const auto value = search.beforeRoll(digits);
        ASSERT_NEAR(coach.outlook(down).expectedScore(), value.score, Margin);
        ASSERT_NEAR(coach.outlook(down).ravoloChance(), value.ravolo, Margin);
        ASSERT_NEAR(static_cast<double>(coach.bestRavoloChance(down)) / core::Scale,
                    search.mostRavolo(digits), Margin);
        for (int total = 2; total <= 12; ++total) {
            const auto ways = search.ways(digits, total);
            const auto choices = coach.choices(down, total);
            ASSERT_EQ(choices.size(), ways.size()) << "roll " << total;
            for (std::size_t i = 0; i < ways.size(); ++i) {
                ASSERT_EQ(digitsOf(choices[i].flaps), ways[i].flaps) << "roll " << total;
                ASSERT_NEAR(choices[i].after.expectedScore(), ways[i].after.score, Margin);
            }
            // The search lists its ways best first, so the first must be the best choice; where
            // nothing fits, the table answers with the empty set.
            ASSERT_EQ(coach.bestChoice(down, total),
                      ways.empty() ? core::NoFlaps : setOfDigits(ways[0].flaps))
                << "roll " << total;
        }
    }
}

TEST(Coach, BestChoiceOnCraftedBoards)
{
    // '.' down, 'u' flipped up since the roll, 'L' locked.
    const struct
    {
        const char *name;
        const char *flaps;
        int total;
        // Highest flap first; an empty text means that nothing fits the roll.
        const char *best;
    } rows[] = {
        {"2 on a full board takes 2", ".........", 2, "2"},
        {"7 on a full board takes 7 itself", ".........", 7, "7"},
        {"10 on a full board takes 9+1", ".........", 10, "91"},
        {"12 on a full board takes 9+3", ".........", 12, "93"},
        {"10 with 9 locked takes 8+2", "........L", 10, "82"},
        {"flaps flipped up count as still down", "uuuu.....", 9, "9"},
        {"3+2+1, which the computer leaves out, shuts the box", "...LLLLLL", 6, "321"},
        {"5+4+2+1, which the computer leaves out, shuts the box", "..L..LLLL", 12, "5421"},
        {"12 with 9, 8, 7 locked takes 5+4+3, not the computer's 6+5+1", "......LLL", 12, "543"},
        {"9 with 1, 8, 9 down keeps 8+1 for later", ".LLLLLL..", 9, "9"},
        {"8 with 3 to 7 down takes the one match 5+3", "LL.....LL", 8, "53"},
        {"10 with 2, 4, 6, 8 down takes 8+2", "L.L.L.L.L", 10, "82"},
        {"the last flap, 9, on a roll of 9", "LLLLLLLL.", 9, "9"},
        {"nothing fits 3 with 8 and 9 down", "LLLLLLL..", 3, ""},
    };
    PlainSearch search;
    const auto &coach = core::Coach::tables();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string digits = digitsDown(row.flaps);
        const core::FlapSet down = setOfDigits(digits);
        const auto choices = coach.choices(down, row.total);
        const auto ways = search.ways(digits, row.total);
        // Has to come before the calls to front(), which need a choice on both sides.
        ASSERT_EQ(choices.empty(), std::string(row.best).empty());
        if (choices.empty())
            continue;
        // Tables and search are each held to the answer written in the row, so a mistake they
        // shared would still show.
        EXPECT_EQ(digitsOf(choices.front().flaps), row.best);
        EXPECT_EQ(ways.front().flaps, row.best);
        EXPECT_NEAR(choices.front().after.expectedScore(), ways.front().after.score, Margin);
    }
}

// Each row makes the earlier criteria equal so that the next one decides: lower score, higher
// Ravolo chance, fewer flaps, then the higher flap at the first difference. For 6+3+1 against
// 5+4+1 that is 6 over 5, although 4 is higher than 3.
TEST(Coach, TiesGoToTheRavoloThenTheFewerThenTheHigherFlaps)
{
    // The scores and chances are made up and need not suit the flaps, because isBetter is tested
    // on the numbers it is given.
    const auto choice = [](const core::Combination &flaps, std::int64_t score,
                           std::int64_t ravolo) {
        return core::Choice{core::flapSetOf(flaps), {score, ravolo}};
    };
    const struct
    {
        const char *name;
        core::Choice better;
        core::Choice worse;
    } rows[] = {
        {"the lower score wins over a higher Ravolo chance", choice({4, 3}, 10, 1),
         choice({7}, 11, 5)},
        {"equal scores: the higher Ravolo chance", choice({4, 2, 1}, 10, 5), choice({7}, 10, 4)},
        {"equal both: the fewer flaps", choice({7}, 10, 5), choice({4, 2, 1}, 10, 5)},
        {"equal both and as many flaps: the higher flaps", choice({9, 1}, 10, 5),
         choice({8, 2}, 10, 5)},
        {"the highest flap where they differ decides", choice({6, 3, 1}, 10, 5),
         choice({5, 4, 1}, 10, 5)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(core::isBetter(row.better, row.worse));
        // Asking both ways round shows that the order is strict: two choices cannot each be better
        // than the other.
        EXPECT_FALSE(core::isBetter(row.worse, row.better));
    }
    EXPECT_FALSE(core::isBetter(rows[0].better, rows[0].better)) << "nothing beats itself";
}

// A value is units / core::Scale times the factor, so a factor of 100 writes a share as a
// percentage. Halves go away from zero on both sides: an eighth is 0.125 and gives 0.13, minus an
// eighth gives -0.13, and one unit less than an eighth gives 0.12.
TEST(Coach, NumbersAreRoundedHalfUp)
{
    const struct
    {
        std::int64_t units;
        int factor;
        int decimals;
        const char *text;
    } rows[] = {
        {0, 1, 2, "0.00"},
        {45 * core::Scale, 1, 2, "45.00"},
        {core::Scale / 8, 1, 2, "0.13"}, // 0.125 exactly
        {core::Scale / 8 - 1, 1, 2, "0.12"},
        {core::Scale * 7 / 4, 1, 2, "1.75"},
        {core::Scale, 100, 1, "100.0"},
        {core::Scale / 16, 100, 1, "6.3"}, // 6.25 % exactly
        {core::Scale / 16 - 1, 100, 1, "6.2"},
        {core::Scale / 4, 100, 1, "25.0"},
        {-core::Scale / 8, 1, 2, "-0.13"},
        {-core::Scale * 7 / 4, 1, 2, "-1.75"},
        {-core::Scale / 1000, 1, 2, "0.00"}, // no minus before a zero
        {-core::Scale / 64, 1, 2, "-0.02"},  // -0.015625: away from zero
        {-core::Scale / 64, 100, 1, "-1.6"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(core::fixedText(row.units, row.factor, row.decimals), row.text);
    }
}

TEST(Coach, FinalsOfEveryStateMatchThePlainSearchToTheUnit)
{
    PlainSearch search;
    const auto &coach = core::Coach::tables();
    for (core::FlapSet down = core::NoFlaps; down <= core::AllFlaps; ++down) {
        std::string digits = digitsOf(down);
        std::reverse(digits.begin(), digits.end());
        SCOPED_TRACE("flaps down " + digits);
        const core::Finals &finals = coach.finals(down);
        // Finals are whole units on both sides, so they must be equal without a margin.
        ASSERT_EQ(finals, search.finals(digits));
        // The weights share out exactly one core::Scale, with none lost to rounding. The 64-bit
        // start value matters, as accumulate sums in the type of that argument.
        ASSERT_EQ(std::accumulate(finals.begin(), finals.end(), std::int64_t{0}), core::Scale);
        // No final score is above the sum of the flaps down.
        for (int s = 0; s <= core::HighestFinal; ++s) {
            if (s > core::sumOf(down)) {
                ASSERT_EQ(finals[static_cast<std::size_t>(s)], 0) << "score " << s;
            }
        }
        ASSERT_EQ(finals[0], coach.outlook(down).ravolo) << "a final 0 is a Ravolo";
        std::int64_t expected = 0;
        // Weights each final by its score, so the sum is in the same units as the outlook's score:
        // a certain 17 would give 17 * core::Scale.
        for (int s = 0; s <= core::HighestFinal; ++s)
            expected += s * finals[static_cast<std::size_t>(s)];
        ASSERT_EQ(expected, coach.outlook(down).score);
    }
    // Read after the loop, once the search has worked through every state. The comparisons without
    // a margin rest on these divisions leaving no remainder.
    EXPECT_TRUE(search.isExact) << "every sum of 36 throws divides by 36";
}

// Of the state and roll pairs with a choice to make, play for a Ravolo takes another choice
// than the best in 85; in 39 more another choice is as good for a Ravolo as the best, which
// is then the one named.
TEST(Coach, PlayForARavoloTakesAnotherChoiceIn85Of1774Decisions)
{
    PlainSearch search;
    const auto &coach = core::Coach::tables();
    int pairs = 0;
    int others = 0;
    for (core::FlapSet down = core::NoFlaps; down <= core::AllFlaps; ++down) {
        std::string digits = digitsOf(down);
        std::reverse(digits.begin(), digits.end());
        for (int total = 2; total <= 12; ++total) {
            SCOPED_TRACE("flaps down " + digits + ", roll " + std::to_string(total));
            const std::string way = search.ravoloWay(digits, total);
            const core::FlapSet chosen = coach.ravoloChoice(down, total);
            // Checked before the skip below, so rolls with one way or none are covered too,
            // although they do not count as decisions.
            ASSERT_EQ(chosen, way.empty() ? core::NoFlaps : setOfDigits(way));
            if (search.ways(digits, total).size() < 2)
                continue;
            ++pairs;
            if (chosen != coach.bestChoice(down, total))
                ++others;
        }
    }
    EXPECT_EQ(pairs, 1774);
    // This count also pins the tie rule: if ties went to the other choice, the 39 equal cases
    // would be added to the 85.
    EXPECT_EQ(others, 85);
}
