// The coach's advice during a turn played by the game's own commands: the outlook before a
// roll, the steps from the flaps flipped so far to the best choice, the choices with play
// for a Ravolo marked, and the finals each leads to.
#include "PlainSearch.h"

#include "core/CoachAdvice.h"
#include "core/Game.h"
#include "support/Builders.h"
#include "support/FakeHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The advice counts in whole units of core::Scale, so its scores and chances are compared with the
// search's within this margin; finals are compared exactly.
constexpr double Margin = 1e-12;

// googletest builds the fixture anew for each test, but rows and loops inside one test share its
// state. The game is built from state and host, so both must stay declared before it.
class Advice : public ::testing::Test
{
protected:
    core::State state;
    FakeHost host;
    core::Game game{state, host};
    PlainSearch search;

    // Queues a random for each die, the first die first, before the command runs, so that the game
    // rolls these two dice.
    void roll(int die1, int die2)
    {
        host.randoms.push_back(rollFor(die1));
        host.randoms.push_back(rollFor(die2));
        game.DieTotal();
    }
};

// Keeps the order of the combination, so a comparison also checks the order of the steps: {9, 1}
// gives "91", not "19".
std::string digitsOf(const core::Combination &flaps)
{
    std::string digits;
    for (int flap : flaps)
        digits += static_cast<char>('0' + flap);
    return digits;
}

} // namespace

// No command has run yet, so the advice has no choices, and its finals are those of the board as
// it stands.
TEST_F(Advice, BeforeTheFirstRollGivesTheOutlookAndFinalsOfTheFullBoard)
{
    const core::CoachAdvice advice = core::adviceFor(state);
    EXPECT_EQ(advice.moment, core::CoachAdvice::Moment::BeforeRoll);
    EXPECT_EQ(advice.down, core::AllFlaps);
    EXPECT_TRUE(advice.choices.empty());
    const auto value = search.beforeRoll("123456789");
    EXPECT_NEAR(advice.outlook.expectedScore(), value.score, Margin);
    EXPECT_NEAR(advice.outlook.ravoloChance(), value.ravolo, Margin);
    EXPECT_EQ(advice.finals(), search.finals("123456789"));
    EXPECT_EQ(advice.expected(), advice.outlook.score);
}

TEST_F(Advice, StepsLeadFromTheFlapsFlippedSoFarToTheBest)
{
    // '.' down, 'L' locked; the flips go through the game's command, in their order.
    const struct
    {
        const char *name;
        const char *board;
        int die1, die2;
        // Flipped in this order; a flap named twice goes up and then down again.
        std::vector<int> flips;
        const char *putDown;
        const char *flip;
    } rows[] = {
        {"nothing flipped: flip 9, then 1", ".........", 4, 6, {}, "", "91"},
        {"7 and 9 up on a 10: put 7 down, then flip 1", ".........", 4, 6, {7, 9}, "7", "1"},
        {"the best already up: nothing to do but commit", ".........", 4, 6, {1, 9}, "", ""},
        {"flipped and put back counts as never flipped", ".........", 4, 6, {7, 7}, "", "91"},
        {"all wrong: every flap up goes down first", ".........", 4, 6, {2, 3, 5}, "532", "91"},
        {"locked 9 on a 10: 8+2", "........L", 4, 6, {8, 1}, "1", "2"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        setFlaps(state, row.board);
        // The state carries over from the row before, so the board and this flag are set afresh
        // ahead of each roll.
        state.Flap[1].enabled = false;
        roll(row.die1, row.die2);
        for (int flap : row.flips)
            game.Flap(flap);
        const core::CoachAdvice advice = core::adviceFor(state);
        ASSERT_EQ(advice.moment, core::CoachAdvice::Moment::Rolled);
        // The steps are the difference between the flaps flipped up and the best choice. With 8
        // and 1 up and 8+2 best, 8 stays up, 1 goes down and 2 goes up.
        EXPECT_EQ(digitsOf(advice.steps.putDown), row.putDown);
        EXPECT_EQ(digitsOf(advice.steps.flip), row.flip);
        EXPECT_EQ(advice.steps.isDone(),
                  std::string(row.putDown).empty() && std::string(row.flip).empty());
        // Flaps flipped up are still down: the choices are those of the board at the roll.
        const auto ways = search.ways(digitsDown(row.board), row.die1 + row.die2);
        ASSERT_EQ(advice.choices.size(), ways.size());
        for (std::size_t i = 0; i < ways.size(); ++i) {
            EXPECT_EQ(digitsOf(advice.choices[i].flaps), ways[i].flaps);
            EXPECT_NEAR(advice.choices[i].after.ravoloChance(), ways[i].after.ravolo, Margin);
        }
    }
}

TEST_F(Advice, EveryBoardAndRollMarksPlayForARavoloAndDrawsEachChoicesFinals)
{
    int marked = 0;
    // Bit n - 1 stands for flap n, so 7 (binary 111) locks flaps 1, 2 and 3. Steps of 7 take a
    // sample of the boards, from none locked to all nine locked.
    for (core::FlapSet locked = core::NoFlaps; locked <= core::AllFlaps; locked += 7) {
        std::string board(9, '.');
        for (int n = 1; n <= 9; ++n) {
            if ((locked >> (n - 1) & 1U) != 0)
                board[static_cast<std::size_t>(n - 1)] = 'L';
        }
        const std::string digits = digitsDown(board);
        for (int die1 = 1; die1 <= 6; ++die1) {
            // Gives the totals 3, 5, 7, 9 and 11, and 12 from a double six.
            const int die2 = die1 == 6 ? 6 : die1 + 1;
            SCOPED_TRACE(board + " roll " + std::to_string(die1 + die2));
            setFlaps(state, board);
            state.Flap[1].enabled = false;
            roll(die1, die2);
            const core::CoachAdvice advice = core::adviceFor(state);
            const auto ways = search.ways(digits, die1 + die2);
            if (ways.empty()) {
                ASSERT_EQ(advice.moment, core::CoachAdvice::Moment::NothingFits);
                core::Finals sure{};
                // With nothing to flip the final is certain, so the whole weight sits on the sum
                // of the flaps down, which is 0 when all nine are locked.
                sure[static_cast<std::size_t>(PlainSearch::digitSum(digits))] = core::Scale;
                ASSERT_EQ(advice.finals(), sure);
                ASSERT_EQ(advice.expected(), PlainSearch::digitSum(digits) * core::Scale);
                continue;
            }
            ASSERT_EQ(advice.moment, core::CoachAdvice::Moment::Rolled);
            const std::string way = search.ravoloWay(digits, die1 + die2);
            ASSERT_EQ(digitsOf(core::combinationOf(advice.choices[advice.ravoloIndex].flaps)), way);
            ASSERT_NEAR(static_cast<double>(advice.ravoloChance) / core::Scale,
                        search.mostRavolo(PlainSearch::without(digits, way)), Margin);
            // Index 0 is the best choice, so this counts the decisions where play for a Ravolo
            // departs from it. The check after the loops makes sure that the sample holds some.
            marked += advice.ravoloIndex != 0 ? 1 : 0;
            for (std::size_t i = 0; i < ways.size(); ++i) {
                ASSERT_EQ(advice.finals(i),
                          search.finals(PlainSearch::without(digits, ways[i].flaps)));
                ASSERT_EQ(core::expectedOf(advice.finals(i)), advice.expected(i));
            }
        }
    }
    EXPECT_GT(marked, 0) << "some of these boards play otherwise for a Ravolo";
}

TEST_F(Advice, NothingFitsLeavesTheFlapsDownAsTheScore)
{
    // Only 8 and 9 are down and the roll is 3, so the turn ends on 8 + 9 = 17.
    setFlaps(state, "LLLLLLL..");
    roll(1, 2);
    const core::CoachAdvice advice = core::adviceFor(state);
    EXPECT_EQ(advice.moment, core::CoachAdvice::Moment::NothingFits);
    EXPECT_EQ(advice.total, 3);
    EXPECT_EQ(core::sumOf(advice.down), 17);
    EXPECT_EQ(advice.finals()[17], core::Scale);
}
