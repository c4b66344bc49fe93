// The coach: its tables against a plain search over the dice, its order of choices, and the
// hint it gives during a turn.
#include "core/Coach.h"
#include "core/Game.h"
#include "support/Builders.h"
#include "support/FakeHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

/// The flaps still down as digits, smallest first ("1389"); a plain search keys its memo by
/// them, apart from the coach's bit sets.
std::string digitsDown(const std::string &flaps)
{
    // Anything but 'L' counts as down, so a flap marked 'u' is included: "..L..LLLL" gives "1245".
    // The string must have at least nine characters, one per flap.
    std::string digits;
    for (int n = 1; n <= 9; ++n) {
        if (flaps[static_cast<std::size_t>(n - 1)] != 'L')
            digits += static_cast<char>('0' + n);
    }
    return digits;
}

// Digit d becomes bit d - 1, so "91" gives 256 + 1 = 257. The order of the digits does not matter,
// but each must lie between '1' and '9' or the shift goes wrong.
core::FlapSet setOfDigits(const std::string &digits)
{
    core::FlapSet set = core::NoFlaps;
    for (char digit : digits)
        set |= 1U << (digit - '1');
    return set;
}

/// Best play found by trying every throw of the two dice and every way to match it, with the
/// values in doubles.
class PlainSearch
{
public:
    // score is a final score, where lower is better, and ravolo is a probability from 0 to 1.
    struct Value
    {
        double score = 0;
        double ravolo = 0;
    };
    struct Way
    {
        /// The flaps taken, largest first.
        std::string flaps;
        Value after;
    };

    /// Expected final score and chance of a Ravolo from `down` before a roll.
    Value beforeRoll(const std::string &down)
    {
        // The recursion ends here: with no flap left the final score is 0 and the Ravolo is
        // certain.
        if (down.empty())
            return {0, 1};
        // The digit string is the key, so callers must pass the digits smallest first. The same
        // flaps in another order would be stored apart, and matches would no longer list its sets
        // largest first.
        if (const auto found = m_values.find(down); found != m_values.end())
            return found->second;
        Value value;
        // The throws are counted as 36 ordered pairs, so each total gets its proper weight: 7
        // comes up six times, 2 once.
        for (int die1 = 1; die1 <= 6; ++die1) {
            for (int die2 = 1; die2 <= 6; ++die2) {
                // ways calls back into beforeRoll for each set of flaps it could take. That ends
                // because a total of at least 2 takes at least one digit, so each call gets a
                // shorter string.
                const std::vector<Way> found = ways(down, die1 + die2);
                if (found.empty()) {
                    // A roll that fits nothing ends the turn with the digits still down as its
                    // score. With "89" down, a 3 adds 17 / 36 to the score and nothing to the
                    // Ravolo chance.
                    for (char digit : down)
                        value.score += (digit - '0') / 36.0;
                } else {
                    // ways puts the best play first, so the front entry is the one that would be
                    // played.
                    value.score += found.front().after.score / 36.0;
                    value.ravolo += found.front().after.ravolo / 36.0;
                }
            }
        }
        m_values[down] = value;
        return value;
    }

    /// The highest chance of a Ravolo from `down`, aiming at nothing else.
    double mostRavolo(const std::string &down)
    {
        // This has a memo of its own because it maximises something else: beforeRoll picks the
        // play with the lower expected score and reports whatever Ravolo chance comes with it,
        // which may be smaller.
        if (down.empty())
            return 1;
        if (const auto found = m_ravolos.find(down); found != m_ravolos.end())
            return found->second;
        double chance = 0;
        for (int die1 = 1; die1 <= 6; ++die1) {
            for (int die2 = 1; die2 <= 6; ++die2) {
                // best stays 0 when nothing matches, so such a throw adds no chance.
                double best = 0;
                for (const std::string &taken : matches(down, die1 + die2))
                    best = std::max(best, mostRavolo(without(down, taken)));
                chance += best / 36.0;
            }
        }
        m_ravolos[down] = chance;
        return chance;
    }

    /// Every way to match `total` from `down`, best first: the lower score, then the higher
    /// chance of a Ravolo, then the fewer flaps, then the higher flaps.
    std::vector<Way> ways(const std::string &down, int total)
    {
        std::vector<Way> found;
        for (const std::string &taken : matches(down, total))
            found.push_back({taken, beforeRoll(without(down, taken))});
        // Equal expectations reached by different sums can differ in their last bits. Without the
        // margin that noise would settle the order, and the later tie rules would not be reached.
        std::sort(found.begin(), found.end(), [](const Way &a, const Way &b) {
            constexpr double margin = 1e-12;
            if (std::abs(a.after.score - b.after.score) > margin)
                return a.after.score < b.after.score;
            if (std::abs(a.after.ravolo - b.after.ravolo) > margin)
                return a.after.ravolo > b.after.ravolo;
            if (a.flaps.size() != b.flaps.size())
                return a.flaps.size() < b.flaps.size();
            // Both strings have the same length here and are written largest first, so comparing
            // them as text compares the flaps: "91" goes before "82".
            return a.flaps > b.flaps;
        });
        return found;
    }

private:
    /// The sets of digits of `down` adding up to `total`, each written largest first.
    static std::vector<std::string> matches(const std::string &down, int total)
    {
        // Walks down from its highest digit, taking or skipping each. For "1389" and 9 it finds
        // "9" first, then takes 8, passes over 3 as more than the 1 left, and takes 1 for "81".
        // Starting with 3 leaves 6, which 1 cannot fill.
        std::vector<std::string> found;
        std::string taken;
        // The lambda receives itself as its first argument because it cannot refer to its own auto
        // variable while that is being initialised.
        const auto search = [&](auto &self, int from, int left) -> void {
            if (left == 0) {
                found.push_back(taken);
                return;
            }
            for (int i = from; i >= 0; --i) {
                const int flap = down[static_cast<std::size_t>(i)] - '0';
                if (flap > left)
                    continue;
                taken += down[static_cast<std::size_t>(i)];
                // Going on from i - 1 keeps a flap from being used twice in one set.
                self(self, i - 1, left - flap);
                // Puts taken back as it was, so the next candidate starts from the same prefix.
                taken.pop_back();
            }
        };
        search(search, static_cast<int>(down.size()) - 1, total);
        return found;
    }

    static std::string without(const std::string &down, const std::string &taken)
    {
        // Keeps the remaining digits in their order, which the memo keys and matches depend on.
        std::string left;
        for (char digit : down) {
            if (taken.find(digit) == std::string::npos)
                left += digit;
        }
        return left;
    }

    std::map<std::string, Value> m_values;
    std::map<std::string, double> m_ravolos;
};

// Keeps the order combinationOf gives. The tests compare the result with the strings of
// PlainSearch, so that order has to be largest first.
std::string digitsOf(core::FlapSet set)
{
    std::string digits;
    for (int flap : core::combinationOf(set))
        digits += static_cast<char>('0' + flap);
    return digits;
}

// An exact tie such as 0.125 is rounded by snprintf's own rule, while core::fixedText goes half
// up, so the two are sure to agree only away from ties. The buffer suits the scores up to 45 and
// percentages up to 100 used here.
std::string withDecimals(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The coach counts in whole units of 1 / core::Scale and the search sums doubles, so their results
// are compared within this margin and not for equality.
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

// The search's own result is checked against a literal first, so a mistake shared by the search
// and the coach would still show.
TEST(Coach, PlayForTheRavoloAloneShutsAllNineSevenPointOneFourPerCent)
{
    PlainSearch search;
    const double expected = search.mostRavolo("123456789");
    EXPECT_NEAR(expected, 0.071432, 5e-7) << "the known highest chance with both dice";
    const auto &coach = core::Coach::tables();
    EXPECT_NEAR(static_cast<double>(coach.bestRavoloChance(core::AllFlaps)) / core::Scale, expected,
                Margin);
    // The outlook follows the play for the lowest score, so its Ravolo chance cannot exceed the
    // best one. Both are whole units of the same scale, and no margin is needed.
    EXPECT_LE(coach.outlook(core::AllFlaps).ravolo, coach.bestRavoloChance(core::AllFlaps));
}

TEST(Coach, EveryStateAndRollMatchesThePlainSearch)
{
    PlainSearch search;
    const auto &coach = core::Coach::tables();
    // The sets are bit masks, so counting up from the empty set to the full one visits each
    // combination of flaps, the empty board included.
    for (core::FlapSet down = core::NoFlaps; down <= core::AllFlaps; ++down) {
        std::string digits = digitsOf(down);
        // digitsOf writes the largest flap first, while PlainSearch needs the smallest first.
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
            // The sizes must agree before the loop below indexes both lists by the same i.
            ASSERT_EQ(choices.size(), ways.size()) << "roll " << total;
            for (std::size_t i = 0; i < ways.size(); ++i) {
                ASSERT_EQ(digitsOf(choices[i].flaps), ways[i].flaps) << "roll " << total;
                ASSERT_NEAR(choices[i].after.expectedScore(), ways[i].after.score, Margin);
            }
            // With nothing to match, bestChoice has to return the empty set.
            ASSERT_EQ(coach.bestChoice(down, total),
                      ways.empty() ? core::NoFlaps : setOfDigits(ways[0].flaps))
                << "roll " << total;
        }
    }
}

// The row with 1, 8 and 9 down shows how a choice is weighed. Taking 9 leaves 1 and 8: a later 9
// (4 throws) scores 0, an 8 (5 throws) leaves 1, and the other 27 leave 9, so the expected score
// is (5 + 243) / 36, about 6.89. Taking 8+1 leaves 9, which scores 9 x 32 / 36 = 8, so 9 alone is
// better.
TEST(Coach, BestChoiceOnCraftedBoards)
{
    // '.' down, 'u' flipped up since the roll, 'L' locked.
    const struct
    {
        const char *name;
        const char *flaps;
        int total;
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
        // Stops the test if only one side is empty. Past the check below, front() has an element
        // to return.
        ASSERT_EQ(choices.empty(), std::string(row.best).empty());
        if (choices.empty())
            continue;
        EXPECT_EQ(digitsOf(choices.front().flaps), row.best);
        // The search is held to the written answer too, so a wrong row fails here instead of being
        // blamed on the coach.
        EXPECT_EQ(ways.front().flaps, row.best);
        EXPECT_NEAR(choices.front().after.expectedScore(), ways.front().after.score, Margin);
    }
}

TEST(Coach, TiesGoToTheRavoloThenTheFewerThenTheHigherFlaps)
{
    // Builds choices straight from whole units, with no board behind them, so that scores and
    // chances can be made exactly equal and each tie rule reached in turn.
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
        // Each pair is tried both ways round, so a rule that answered true for both orders would
        // be caught.
        EXPECT_TRUE(core::isBetter(row.better, row.worse));
        EXPECT_FALSE(core::isBetter(row.worse, row.better));
    }
    EXPECT_FALSE(core::isBetter(rows[0].better, rows[0].better)) << "nothing beats itself";
}

// A value stands for units x factor / core::Scale, and a factor of 100 makes it a percentage. The
// rows come in pairs around a tie: an eighth is 0.125 and goes up to 0.13, while a single unit
// less gives 0.12.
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
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(core::fixedText(row.units, row.factor, row.decimals), row.text);
    }
}

class Hint : public ::testing::Test
{
protected:
    // Members are built in the order they are declared, so state and host must stand before game,
    // whose constructor takes both.
    core::State state;
    FakeHost host;
    core::Game game{state, host};

    /// Rolls the two dice through the game's own roll.
    void roll(int die1, int die2)
    {
        // The first value queued is for the first die, so the two pushes must come before the roll
        // and in this order.
        host.randoms.push_back(rollFor(die1));
        host.randoms.push_back(rollFor(die2));
        game.DieTotal();
    }
    std::vector<std::string> boxes() const { return host.events({"box"}); }
};

TEST_F(Hint, BeforeTheFirstRollGivesTheOutlookOfTheFullBoard)
{
    // The numbers in the expected text come from the search, not from the coach, so a wrong figure
    // fails as surely as a wrong wording.
    PlainSearch search;
    const auto value = search.beforeRoll("123456789");
    core::showHint(state, host);
    EXPECT_EQ(boxes(), std::vector<std::string>{
                           "box Ravolo Pro: Before the roll, from the flaps still down: expected "
                           "final score " +
                           withDecimals(value.score, 2) + ", chance of a Ravolo " +
                           withDecimals(value.ravolo * 100, 1) + "%."});
}

TEST_F(Hint, AfterARollNamesEveryChoiceBestFirstCountingFlippedFlapsAsDown)
{
    // Flaps 5 and 1 are flipped up after the roll but not committed, so the choices are still
    // those of the full board: 7, 6+1, 5+2, 4+3 and 4+2+1.
    roll(3, 4);
    game.Flap(5);
    game.Flap(1);
    PlainSearch search;
    const auto ways = search.ways("123456789", 7);
    std::string lines;
    for (const auto &way : ways) {
        std::string flaps;
        // The plus goes before each digit except the first, so "421" becomes "4+2+1".
        for (char digit : way.flaps)
            flaps += (flaps.empty() ? "" : "+") + std::string(1, digit);
        lines += "\n" + flaps + ": " + withDecimals(way.after.score, 2);
    }
    core::showHint(state, host);
    // After a roll the chance shown is the one left once the best choice is taken, not the chance
    // before the roll.
    const std::string ravolo = withDecimals(ways.front().after.ravolo * 100, 1);
    EXPECT_EQ(boxes(), std::vector<std::string>{
                           "box Ravolo Pro: Best for the roll of 7: flip 7.\n\nExpected final "
                           "score of each choice, best first:" +
                           lines + "\n\nChance of a Ravolo from here: " + ravolo + "%."});
    EXPECT_EQ(flapsOf(state), "u...u....") << "the hint changes nothing";
    EXPECT_EQ(state.Up.value(), 6);
}

TEST_F(Hint, TheLastFlapsWorkOutByHand)
{
    // 8 and 9 down: an 8 leaves the 9, which a later 9 (four throws in 36) shuts.
    setFlaps(state, "LLLLLLL..");
    // Only the 8 fits. The 9 then stays down in 32 throws of 36, so the expected score is 9 x 32 /
    // 36 = 8.00, and the Ravolo chance is 4 / 36 = 11.1%.
    roll(5, 3);
    core::showHint(state, host);
    EXPECT_EQ(boxes(), std::vector<std::string>{
                           "box Ravolo Pro: Best for the roll of 8: flip 8.\n\nExpected final "
                           "score of each choice, best first:\n8: 8.00\n\nChance of a Ravolo "
                           "from here: 11.1%."});
}

TEST_F(Hint, SaysSoWhereNothingFitsTheRoll)
{
    // The roll of 3 is below both flaps left, and the score named in the message is 8 + 9 = 17.
    setFlaps(state, "LLLLLLL..");
    roll(1, 2);
    core::showHint(state, host);
    EXPECT_EQ(boxes(), std::vector<std::string>{"box Ravolo Pro: Nothing fits the roll of 3. "
                                                "Concede: the flaps still down score 17."});
}

TEST_F(Hint, GivesNothingWhileTheBoardIsDisabledOrADieIsDragged)
{
    host.isEnabled = false;
    core::showHint(state, host);
    // The board is enabled again before the die is pressed, so the second silence can come only
    // from the drag.
    host.isEnabled = true;
    game.diePress();
    core::showHint(state, host);
    EXPECT_TRUE(boxes().empty());
}
