// Every decision graded against a plain search: commits and concessions on crafted boards,
// and whole rounds of a human and a computer player through the game's own commands, with
// each round's review and the running totals.
#include "PlainSearch.h"

#include "core/Game.h"
#include "core/GradingHost.h"
#include "support/Builders.h"
#include "support/FakeHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

using core::Cell;
namespace Row = core::Row;

namespace {

constexpr double Margin = 1e-9;

double inPoints(std::int64_t units)
{
    return static_cast<double>(units) / core::Scale;
}

/// The game on a fake host behind the grading host, every grade and review kept as it comes.
class Graded : public ::testing::Test
{
protected:
    core::State state;
    FakeHost fake;
    core::Grades grades;
    core::GradingHost host{fake, state, grades};
    core::Game game{state, host};
    PlainSearch search;
    std::vector<core::Grade> seen;
    std::vector<core::RoundReview> reviews;

    Graded()
    {
        host.setObserver([this] {
            if (grades.gradedCount() > static_cast<int>(seen.size()))
                seen.push_back(*grades.lastGrade());
            if (grades.reviewedCount() > static_cast<int>(reviews.size()))
                reviews.push_back(*grades.lastReview());
        });
    }

    void roll(int die1, int die2)
    {
        fake.randoms.push_back(rollFor(die1));
        fake.randoms.push_back(rollFor(die2));
        game.DieTotal();
    }

    /// The search's error of taking `made` from `down` on `total`, in points.
    double errorOf(const std::string &down, int total, const std::string &made)
    {
        const auto ways = search.ways(down, total);
        for (const auto &way : ways) {
            if (way.flaps == made)
                return way.after.score - ways.front().after.score;
        }
        ADD_FAILURE() << made << " does not match " << total << " from " << down;
        return 0;
    }
};

} // namespace

TEST_F(Graded, CommitsOnCraftedBoards)
{
    const struct
    {
        const char *name;
        const char *board;
        int die1, die2;
        std::vector<int> flips;
        /// The flaps the commit locks, largest first; empty when it is refused.
        const char *made;
    } rows[] = {
        {"the best for a 10 costs nothing", ".........", 4, 6, {9, 1}, "91"},
        {"8+2 for a 10 costs what the search says", ".........", 4, 6, {8, 2}, "82"},
        {"4+3+2+1 for a 10", ".........", 4, 6, {1, 2, 3, 4}, "4321"},
        {"a flap flipped and put back is not part of it", ".........", 4, 6, {7, 9, 7, 1}, "91"},
        {"locked flaps are not there to choose", "..L..LLLL", 6, 6, {5, 4, 2, 1}, "5421"},
        {"the computer's 6+5+1 where 5+4+3 is best", "......LLL", 6, 6, {6, 5, 1}, "651"},
        {"flaps up that miss the total: no commit, no grade", ".........", 4, 6, {9}, ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        setFlaps(state, row.board);
        roll(row.die1, row.die2);
        for (int flap : row.flips)
            game.Flap(flap);
        const std::size_t before = seen.size();
        game.Tally();
        if (std::string(row.made).empty()) {
            EXPECT_EQ(seen.size(), before);
            continue;
        }
        ASSERT_EQ(seen.size(), before + 1);
        const core::Grade &grade = seen.back();
        EXPECT_FALSE(grade.isConcession);
        EXPECT_EQ(digitsOf(grade.made), row.made);
        const std::string down = digitsDown(row.board);
        const int total = row.die1 + row.die2;
        EXPECT_EQ(digitsOf(grade.best), search.ways(down, total).front().flaps);
        EXPECT_NEAR(inPoints(grade.error()), errorOf(down, total, row.made), Margin);
        EXPECT_GE(grade.error(), 0);
        EXPECT_EQ(grade.error() == 0, digitsOf(grade.best) == row.made);
    }
}

TEST_F(Graded, AConcessionCostsWhatTheBestChoiceWouldHaveSaved)
{
    const struct
    {
        const char *name;
        const char *board;
        int die1, die2;
        std::vector<int> flips;
    } rows[] = {
        {"giving up a 10 on the full board", ".........", 4, 6, {}},
        {"giving up with 9 flipped: it still counts as down", ".........", 4, 6, {9}},
        {"giving up on 8 and 9 down when an 8 fits", "LLLLLLL..", 5, 3, {}},
        {"nothing fits a 3 with 8 and 9 down: no cost", "LLLLLLL..", 1, 2, {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        setFlaps(state, row.board);
        roll(row.die1, row.die2);
        for (int flap : row.flips)
            game.Flap(flap);
        const std::size_t before = seen.size();
        game.Conceed();
        ASSERT_EQ(seen.size(), before + 1);
        const core::Grade &grade = seen.back();
        EXPECT_TRUE(grade.isConcession);
        const std::string down = digitsDown(row.board);
        const auto ways = search.ways(down, row.die1 + row.die2);
        const double given = PlainSearch::digitSum(down);
        EXPECT_NEAR(inPoints(grade.error()), ways.empty() ? 0 : given - ways.front().after.score,
                    Margin);
        ASSERT_FALSE(reviews.empty());
        EXPECT_EQ(reviews.back().finalScore, PlainSearch::digitSum(down));
        EXPECT_EQ(reviews.back().decisions, 1);
    }
}

TEST_F(Graded, WholeRoundsOfAHumanAndTheComputerAgreeWithThePlainSearch)
{
    state.Players(1, Row::Name) = Cell::fromText("Ann");
    state.Players(2, Row::Name) = Cell::fromText("*Dibo");
    state.maxP = Cell::fromNumber(2);
    std::mt19937 dice(31);
    std::mt19937 player(7);
    fake.isLogging = false;
    fake.randomSource = [&dice] { return std::uniform_real_distribution<double>(0, 1)(dice); };

    const std::string full = "123456789";
    const double start = search.beforeRoll(full).score;
    struct Expected
    {
        std::string player;
        double error;
    };
    std::vector<Expected> expected;
    std::vector<double> finals;
    std::map<std::string, double> errors;
    std::map<std::string, double> lucks;
    std::map<std::string, int> rounds;
    const auto reviewRound = [&](const std::string &name, double roundErrors, int finalScore) {
        errors[name] += roundErrors;
        lucks[name] += finalScore - start - roundErrors;
        ++rounds[name];
        finals.push_back(finalScore);
    };

    constexpr int AnnRounds = 40;
    for (int round = 0; round < AnnRounds; ++round) {
        ASSERT_EQ(state.currentName(), "Ann");
        std::string down = full;
        double roundErrors = 0;
        const double totBefore = state.Players(1, Row::Tot).value();
        for (;;) {
            game.DieTotal();
            const int total = static_cast<int>(state.DiceTotal.value());
            const auto ways = search.ways(down, total);
            // Now and then Ann gives up with a match in hand.
            if (ways.empty() || player() % 12 == 0) {
                const double cost =
                    ways.empty() ? 0 : PlainSearch::digitSum(down) - ways.front().after.score;
                expected.push_back({"Ann", cost});
                roundErrors += cost;
                game.Conceed();
                break;
            }
            // Half the time the best; otherwise any way, after a wrong flap put back.
            const std::size_t pick = player() % 2 == 0 ? 0 : player() % ways.size();
            const std::string made = ways[pick].flaps;
            game.Flap(down.front() - '0');
            game.Flap(down.front() - '0');
            for (char digit : made)
                game.Flap(digit - '0');
            const double cost = ways[pick].after.score - ways.front().after.score;
            expected.push_back({"Ann", cost});
            roundErrors += cost;
            down = PlainSearch::without(down, made);
            const double roundsBefore = state.Players(1, Row::Rnd).value();
            game.Tally();
            if (state.Players(1, Row::Rnd).value() != roundsBefore)
                break; // a Ravolo: the round was conceded inside the commit
        }
        reviewRound("Ann", roundErrors,
                    static_cast<int>(state.Players(1, Row::Tot).value() - totBefore));

        // The computer's turn ran inside the concession: its rolls tell its choices.
        std::string pcDown = full;
        double pcErrors = 0;
        for (const core::ComputerRoll &pcRoll : game.computerRolls()) {
            if (pcDown.empty())
                break; // its Ravolo: nothing left to concede
            const int total = pcRoll.die1 + pcRoll.die2;
            const auto ways = search.ways(pcDown, total);
            std::string made;
            for (int flap : pcRoll.flaps)
                made += static_cast<char>('0' + flap);
            std::sort(made.rbegin(), made.rend());
            const double cost = made.empty() ? 0 : errorOf(pcDown, total, made);
            ASSERT_EQ(made.empty(), ways.empty());
            expected.push_back({"*Dibo", cost});
            pcErrors += cost;
            pcDown = PlainSearch::without(pcDown, made);
        }
        reviewRound("*Dibo", pcErrors, PlainSearch::digitSum(pcDown));
    }

    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE("decision " + std::to_string(i));
        EXPECT_EQ(seen[i].player, expected[i].player);
        EXPECT_NEAR(inPoints(seen[i].error()), expected[i].error, Margin);
    }
    ASSERT_EQ(reviews.size(), finals.size());
    for (std::size_t i = 0; i < reviews.size(); ++i) {
        SCOPED_TRACE("round " + std::to_string(i));
        EXPECT_EQ(reviews[i].finalScore, finals[i]);
        EXPECT_NEAR(inPoints(reviews[i].expected), start, Margin);
        EXPECT_EQ(reviews[i].errors + reviews[i].luck(), reviews[i].difference());
    }
    ASSERT_EQ(grades.totals().size(), 2U);
    for (const core::PlayerTotals &totals : grades.totals()) {
        SCOPED_TRACE(totals.player);
        EXPECT_EQ(totals.rounds, AnnRounds);
        EXPECT_NEAR(inPoints(totals.errors), errors[totals.player], 1e-6);
        EXPECT_NEAR(inPoints(totals.luck), lucks[totals.player], 1e-6);
    }
    EXPECT_GT(errors["*Dibo"], 0) << "the computer's fixed table costs points";
    EXPECT_GT(errors["Ann"], errors["*Dibo"]);
}
