// The computer player: its table of combinations, its turn, and chains of computer turns.
#include "core/Combinations.h"
#include "core/Game.h"
#include "core/Random.h"
#include "support/Builders.h"
#include "support/FakeHost.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <algorithm>

using core::Cell;
namespace Row = core::Row;

namespace {

// Entry n stands for flap n and entry 0 stays false. Only 'L' counts as locked, so a flap that is
// up is still free to be chosen.
std::array<bool, 10> lockedFrom(const std::string &flaps)
{
    std::array<bool, 10> locked{};
    for (int n = 1; n <= 9; ++n)
        locked[static_cast<std::size_t>(n)] = flaps[static_cast<std::size_t>(n - 1)] == 'L';
    return locked;
}

TEST(CombinationTable, FollowsItsRuleWithTwoSetsLeftOut)
{
    for (int total = 2; total <= 12; ++total) {
        SCOPED_TRACE(total);
        // Every set of distinct flaps adding up to the total, largest first, highest first.
        std::vector<core::Combination> expected;
        // Each mask from 1 to 511 is one non-empty set of flaps, with bit n - 1 for flap n.
        // Reading the bits from 9 down to 1 writes every set largest first, the order the table
        // uses.
        for (int mask = 1; mask < (1 << 9); ++mask) {
            core::Combination set;
            int sum = 0;
            for (int n = 9; n >= 1; --n) {
                if (mask & (1 << (n - 1))) {
                    set.push_back(n);
                    sum += n;
                }
            }
            if (sum == total)
                expected.push_back(set);
        }
        // Sorts the sets in descending order, element by element. For 6 that gives {6}, {5, 1},
        // {4, 2}, {3, 2, 1}.
        std::sort(expected.begin(), expected.end(), std::greater<>());
        const std::pair<int, core::Combination> omitted[] = {{6, {3, 2, 1}}, {12, {5, 4, 2, 1}}};
        for (const auto &[omittedTotal, set] : omitted) {
            if (omittedTotal == total) {
                // pop_back removes whatever stands last, so the check has to come first and stop
                // the test if that is another set.
                ASSERT_EQ(expected.back(), set) << "the left-out set stands last in its row";
                expected.pop_back();
            }
        }
        EXPECT_EQ(core::combinationsFor(total), expected);
    }
    // Totals on either side of the range of two dice give an empty row.
    EXPECT_TRUE(core::combinationsFor(0).empty());
    EXPECT_TRUE(core::combinationsFor(13).empty());
}

// The order of the table decides, not the number of flaps: with 9, 8 and 7 locked, a 12 takes
// 6+5+1 before 6+4+2 or 5+4+3. A set the table leaves out is not found even when its flaps are
// free, so 3, 2 and 1 do not answer a 6.
TEST(ComputerChoice, TakesTheFirstCombinationWithNoLockedFlap)
{
    const struct
    {
        const char *name;
        int total;
        std::string flaps;
        std::optional<core::Combination> chosen;
    } rows[] = {
        {"9 on a fresh board flips 9 alone", 9, ".........", core::Combination{9}},
        {"12 with 9, 8, 7 locked flips 6, 5, 1", 12, "......LLL", core::Combination{6, 5, 1}},
        {"11 with only 5, 3, 2 free finds nothing", 11, "L..L.LLLL", std::nullopt},
        {"6 with only 3, 2, 1 free finds nothing", 6, "...LLLLLL", std::nullopt},
        {"12 with only 5, 4, 2, 1 free finds nothing", 12, "..L..LLLL", std::nullopt},
        {"12 with 5, 4, 3 free flips 5, 4, 3", 12, "LL...LLLL", core::Combination{5, 4, 3}},
        {"all nine locked finds nothing", 7, "LLLLLLLLL", std::nullopt},
        {"up but free flaps count as free", 3, "uu.......", core::Combination{3}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(core::chooseCombination(row.total, lockedFrom(row.flaps)), row.chosen);
    }
}

class ComputerTurn : public ::testing::Test
{
protected:
    // state and host come before game because members are built in the order of declaration and
    // game is given both.
    core::State state;
    FakeHost host;
    core::Game game{state, host};

    // Queues two random values for each throw, first die first, in the order the turn will use
    // them up.
    void rolls(std::initializer_list<std::pair<int, int>> dice)
    {
        for (const auto &[a, b] : dice) {
            host.randoms.push_back(rollFor(a));
            host.randoms.push_back(rollFor(b));
        }
    }
    // Players are numbered from 1, so name i goes to player i + 1, and maxP must match the number
    // of names. In these tests a name starting with '*' belongs to a computer player.
    void players(std::vector<std::string> names)
    {
        for (std::size_t i = 0; i < names.size(); ++i)
            state.Players(static_cast<int>(i) + 1, Row::Name) = Cell::fromText(names[i]);
        state.maxP = Cell::fromNumber(static_cast<double>(names.size()));
    }
};

TEST_F(ComputerTurn, RollsFlipsCommitsAndConcedesWhenNothingFits)
{
    players({"*Dibo", "Me"});
    game.ResetBoard();
    // The throws make 9, 2, 3 and 2. The first three lock flaps 9, 2 and 3, and the last finds 2
    // locked and 1 too small, so the turn ends.
    rolls({{4, 5}, {1, 1}, {1, 2}, {1, 1}});
    game.PcPlay();
    // Cue 3 comes once for each flap flipped, cue 5 for each commit and cue 4 for the concession.
    // The flaps locked add up to 14 of 45, which is 31.1% and appears as 32.
    EXPECT_EQ(
        host.events({"cue", "box", "board"}),
        (std::vector<std::string>{"board disabled", "cue 3", "cue 5", "cue 3", "cue 5", "cue 3",
                                  "cue 5", "box Ravolo Pro: I can't find a match!", "cue 4",
                                  "box Ravolo Pro: *Dibo, concedes with 32%.", "board enabled"}));
    // The total holds the flaps left down: 45 - 14 = 31.
    EXPECT_EQ(state.Players(1, Row::Tot).text(), "31");
    EXPECT_EQ(state.Players(1, Row::Nogs).text(), "0");
    EXPECT_EQ(flapsOf(state), ".........") << "the concession reset the board";
    // What the turn did stays to be told, though the board is reset.
    const std::vector<core::ComputerRoll> told = game.computerRolls();
    // The roll that found nothing is listed too, with no flaps. The size is checked first because
    // the loop uses the same index for expected.
    ASSERT_EQ(told.size(), 4U);
    const core::ComputerRoll expected[] = {{4, 5, {9}}, {1, 1, {2}}, {1, 2, {3}}, {1, 1, {}}};
    for (std::size_t i = 0; i < told.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(told[i].die1, expected[i].die1);
        EXPECT_EQ(told[i].die2, expected[i].die2);
        EXPECT_EQ(told[i].flaps, expected[i].flaps);
    }
}

TEST_F(ComputerTurn, FlipsTheChosenFlapsInTheirOrder)
{
    players({"*Dibo", "Me"});
    // With 9, 8 and 7 locked, a 12 can still be made from 6, 5 and 1, the first such set in the
    // table.
    setFlaps(state, "......LLL");
    rolls({{6, 6}, {6, 6}});
    game.PcPlay();
    // 6, 5, 1 were locked by the commit; 12 then fits no set of 2, 3 and 4.
    EXPECT_EQ(host.events({"cue 5"}).size(), 1U);
    EXPECT_EQ(state.Players(1, Row::Tot).text(), "9"); // 45 - (24 + 12)
}

TEST_F(ComputerTurn, ATurnThatWouldWaitForEverEndsTheTestAtOnce)
{
    // A flap left up but not locked is flipped down by the turn's choice, so the running sum
    // never reaches the roll and the turn waits for it: the fake host stops at that wait.
    players({"*Dibo", "Me"});
    // Flap 9 is up but not locked, so it counts as free and a roll of 9 chooses it.
    setFlaps(state, "........u");
    rolls({{4, 5}});
    // The exception has to come out through PcPlay, which turns a wait without end into an
    // ordinary test result.
    EXPECT_THROW(game.PcPlay(), FakeHost::EndlessWait);
    EXPECT_EQ(host.events({"cue 3"}).size(), 1U) << "the turn went no further";
}

/// Notes the flaps at each cue and the readout line at each cue and box.
class WatchingHost : public FakeHost
{
public:
    // Holds a reference only, so the state must outlive this host and must be the same one the
    // game is given.
    explicit WatchingHost(const core::State &state) : m_state(state) {}
    void PlayCue(int n) override
    {
        // The snapshot is taken as the cue sounds, so it shows the flaps before whatever step the
        // game takes next.
        watched.push_back("cue " + std::to_string(n) + " " + flapsOf(m_state));
        readouts.emplace_back("cue " + std::to_string(n), m_state.AllStat.caption);
        FakeHost::PlayCue(n);
    }
    core::Button messageBox(const core::Message &message, core::Buttons buttonSet,
                            const std::string &title) override
    {
        // Keeps the message in English without its title, then leaves the answer to FakeHost so
        // that recording does not change the turn.
        readouts.emplace_back("box " + core::englishText(message), m_state.AllStat.caption);
        return FakeHost::messageBox(message, buttonSet, title);
    }
    // watched holds cues only, while readouts mixes cues and boxes in the order they came.
    std::vector<std::string> watched;
    std::vector<std::pair<std::string, std::string>> readouts;

private:
    const core::State &m_state;
};

TEST(ComputerFlips, ChosenFlapsLargestFirstOneAtEachCue)
{
    // Each flap cue sounds before its flip: the flaps as they stand at the first roll's
    // cues 3 and its cue 5. The rolls of 1 and 1 that follow end the turn.
    const struct
    {
        const char *name;
        std::string flaps;
        std::vector<int> dice;
        std::vector<std::string> watched;
    } rows[] = {
        {"12 with 9, 8, 7 locked: 6, 5, then 1",
         "......LLL",
         {6, 6, 1, 1},
         {"cue 3 ......LLL", "cue 3 .....uLLL", "cue 3 ....uuLLL", "cue 5 u...uuLLL"}},
        {"10 on a fresh board: 9, then 1",
         ".........",
         {4, 6, 1, 1, 1, 1},
         {"cue 3 .........", "cue 3 ........u", "cue 5 u.......u"}},
        {"12 with 5, 4, 3 free: 5, 4, then 3",
         "LL...LLLL",
         {6, 6, 1, 1},
         {"cue 3 LL...LLLL", "cue 3 LL..uLLLL", "cue 3 LL.uuLLLL", "cue 5 LLuuuLLLL"}},
    };
    // In the first row, cue 5 finds "u...uuLLL": the three flaps are up but not yet locked, so the
    // commit's cue sounds before it locks them. Moving the cue past the locking would change the
    // last string of each row.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        core::State state;
        WatchingHost host(state);
        core::Game game(state, host);
        state.Players(1, Row::Name) = Cell::fromText("*Dibo");
        state.maxP = Cell::fromNumber(1);
        setFlaps(state, row.flaps);
        for (int face : row.dice)
            host.randoms.push_back(rollFor(face));
        game.PcPlay();
        EXPECT_TRUE(host.randoms.empty()) << "the turn took every roll";
        // The rows list the cues of the first roll only and the rest is cut off. The size is
        // checked first because resize would fill a list that is too short with empty strings.
        ASSERT_GE(host.watched.size(), row.watched.size());
        host.watched.resize(row.watched.size());
        EXPECT_EQ(host.watched, row.watched);
    }
}

TEST(ComputerReadout, RefreshedAfterEachRollAndBeforeTheNoMatchMessage)
{
    core::State state;
    WatchingHost host(state);
    core::Game game(state, host);
    state.Players(1, Row::Name) = Cell::fromText("*Dibo");
    state.Players(2, Row::Name) = Cell::fromText("Me");
    state.maxP = Cell::fromNumber(2);
    game.ResetBoard();
    // 9 flips 9, 2 flips 2, 3 flips 3, and the second 2 finds flap 2 locked.
    host.randoms = {rollFor(4), rollFor(5), rollFor(1), rollFor(1),
                    rollFor(1), rollFor(2), rollFor(1), rollFor(1)};
    game.PcPlay();
    // Up stays 0 even at cue 5, when flaps are already up, because the line is refreshed after the
    // roll and not after each flip. The fields after Score are empty because this player has been
    // given a name and nothing else.
    auto readout = [](const char *die, const char *score) {
        return std::string("--Pass=1--maxP=2--Name=*Dibo--Die=") + die + "--Up=0--Score= " + score +
               "--Rnd=--Tot=--Avg=--Nogs=";
    };
    // Score grows by what each commit locked: 9, then 9 + 2 = 11, then 11 + 3 = 14. The last line
    // already shows the roll that found no match, so the refresh must come before the box.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"cue 3", readout("9", "0")},
        {"cue 5", readout("9", "0")},
        {"cue 3", readout("2", "9")},
        {"cue 5", readout("2", "9")},
        {"cue 3", readout("3", "11")},
        {"cue 5", readout("3", "11")},
        {"box I can't find a match!", readout("2", "14")},
    };
    ASSERT_GE(host.readouts.size(), expected.size());
    host.readouts.resize(expected.size());
    EXPECT_EQ(host.readouts, expected);
}

TEST_F(ComputerTurn, ARavoloIsCountedQuietlyAndTheNextRollEndsTheTurn)
{
    players({"*Dibo", "Me"});
    setFlaps(state, "LLLLLLLL.");
    // Locking the last flap does not end the turn. It takes a second throw, which finds nothing
    // free, to bring on the concession.
    rolls({{4, 5}, {3, 3}});
    game.PcPlay();
    // No congratulation box appears, unlike for a person's Ravolo. All 45 points are locked, hence
    // the 100%.
    EXPECT_EQ(host.events({"cue", "box"}),
              (std::vector<std::string>{"cue 3", "cue 5", "box Ravolo Pro: I can't find a match!",
                                        "cue 4", "box Ravolo Pro: *Dibo, concedes with 100%."}));
    EXPECT_EQ(state.Players(1, Row::Tot).text(), "0");
    EXPECT_EQ(state.Players(1, Row::Nogs).text(), "1");
}

TEST_F(ComputerTurn, InCheatModeEveryCommitCountsARavolo)
{
    players({"*Dibo", "Me"});
    game.ResetBoard();
    state.CheatMode = 1;
    // The 9 and the first 2 are committed and the second 2 finds its flap locked, so two commits
    // make two Ravolos.
    rolls({{4, 5}, {1, 1}, {1, 1}});
    game.PcPlay();
    EXPECT_EQ(host.events({"cue 6"}).size(), 0U);
    EXPECT_EQ(state.Players(1, Row::Nogs).text(), "2");
    // Without the cheat the flaps left would score 45 - 11 = 34.
    EXPECT_EQ(state.Players(1, Row::Tot).text(), "0");
}

TEST_F(ComputerTurn, AllNineLockedEndsTheTurnAtOnce)
{
    players({"*Dibo", "Me"});
    setFlaps(state, "LLLLLLLLL");
    // With no flap free the roll of 5 cannot match, so neither a flip nor a commit is heard, only
    // the concession.
    rolls({{2, 3}});
    game.PcPlay();
    EXPECT_EQ(host.events({"cue"}), (std::vector<std::string>{"cue 4"}));
}

TEST_F(ComputerTurn, MakesAtMostNineCommits)
{
    players({"*Dibo", "Me"});
    core::Random random(7);
    host.randomSource = [&] { return random.next(); };
    std::size_t most = 0;
    for (int turn = 0; turn < 2000; ++turn) {
        // The bound on calls holds for each turn, as for a test of one.
        host.log.clear();
        host.calls = 0;
        state.Pass = Cell::fromNumber(1);
        game.ResetBoard();
        game.PcPlay();
        const std::size_t commits = host.events({"cue 5"}).size();
        most = std::max(most, commits);
        ASSERT_LE(commits, 9U);
        ASSERT_TRUE(host.events({"box Ravolo Pro:      Oops?"}).empty());
    }
    EXPECT_GE(most, 3U) << "the turns did commit";
}

TEST_F(ComputerTurn, TwoComputerPlayersInARowThenAHuman)
{
    players({"*A", "*B", "Me"});
    state.Pass = Cell::fromNumber(3);
    // Four throws serve two turns of two: the first 2 locks flap 2, the second ends the turn. 2 of
    // 45 is 4.4%, shown as 5.
    rolls({{1, 1}, {1, 1}, {1, 1}, {1, 1}});
    // Each computer turn: 2 fits once, then 2 is locked and the next 2 finds nothing.
    game.Conceed();
    // The board is disabled at the start of each computer turn but enabled once, when play is back
    // with a person. Enabling it between the two turns would let the user act in the middle of the
    // chain.
    EXPECT_EQ(host.events({"box", "board"}),
              (std::vector<std::string>{"box Ravolo Pro: Me, concedes with 0%.", "board disabled",
                                        "box Ravolo Pro: I can't find a match!",
                                        "box Ravolo Pro: *A, concedes with 5%.", "board disabled",
                                        "box Ravolo Pro: I can't find a match!",
                                        "box Ravolo Pro: *B, concedes with 5%.", "board enabled"}));
    // Only the person's own concession box opens over an enabled board. The four boxes of the
    // computer turns find it disabled.
    EXPECT_EQ(host.enabledAtBox, (std::vector<bool>{true, false, false, false, false}));
    // Each turn tells its own rolls: *B's, not *A's as well.
    ASSERT_EQ(game.computerRolls().size(), 2U);
    EXPECT_EQ(game.computerRolls()[0].flaps, (std::vector<int>{2}));
    EXPECT_TRUE(game.computerRolls()[1].flaps.empty());
    EXPECT_EQ(state.Pass.value(), 3);
    EXPECT_TRUE(host.isEnabled);
}

TEST_F(ComputerTurn, AHumansRavoloCommitEndsAfterTheComputerTurnsItSetOff)
{
    players({"Me", "*A"});
    setFlaps(state, "LLLLLLLL.");
    // The total and the enabled flaps are set by hand in place of a roll, so that the random
    // values queued below are left for the computer's turn.
    state.DiceTotal = Cell::fromNumber(9);
    for (int n = 1; n <= 9; ++n)
        state.Flap[n].enabled = true;
    rolls({{1, 1}, {1, 1}});
    game.Flap(9);
    game.Tally();
    EXPECT_EQ(host.events({"box"}),
              (std::vector<std::string>{"box Ravolo Pro: Congratulations, You got a Ravolo!",
                                        "box Ravolo Pro: Me, concedes with 100%.",
                                        "box Ravolo Pro: I can't find a match!",
                                        "box Ravolo Pro: *A, concedes with 5%."}));
    // The commit's last steps ran after the computer's turn had left its roll behind.
    EXPECT_EQ(state.DiceTotal.value(), 0);
    // Play is back with the person, who has to roll first: a die can be used, but committing and
    // conceding cannot until then.
    EXPECT_FALSE(state.Tally.enabled || state.Conceed.enabled);
    EXPECT_TRUE(state.Die[1].enabled);
    EXPECT_EQ(state.Pass.value(), 1);
}

struct ChainRun
{
    core::State state;
    FakeHost host;
    core::Game game{state, host};
    core::Random random{11};
    int concessions = 0;
    bool finished = false;
    /// Why the chain stopped short, when it did.
    std::string failure;
};

void *playChain(void *argument)
{
    auto &run = *static_cast<ChainRun *>(argument);
    // An exception may not leave the thread: it is handed to the test instead.
    try {
        run.game.Conceed();
        run.finished = true;
    } catch (const std::exception &e) {
        run.failure = e.what();
    }
    return nullptr;
}

TEST(ComputerChain, ALongChainRunsInAFlatStack)
{
    ChainRun run;
    run.host.isLogging = false;
    // About 34 calls to the host a concession: a hundred is bound enough.
    run.host.maxCalls = 100 * 20000;
    run.host.randomSource = [&] { return run.random.next(); };
    run.state.Players(1, Row::Name) = Cell::fromText("*A");
    run.state.Players(2, Row::Name) = Cell::fromText("*B");
    run.state.maxP = Cell::fromNumber(2);
    run.state.Pass = Cell::fromNumber(2);
    // The 20,000th concession box is answered Cancel and the new game has people only.
    run.host.buttons.assign(19999, core::Button::Ok);
    run.host.buttons.push_back(core::Button::Cancel);
    run.host.players.Pname = {"", "Ann", "Bob", "", ""};

    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // Far too small for thousands of nested turns.
    pthread_attr_setstacksize(&attributes, 256 * 1024);
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attributes, playChain, &run), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);

    EXPECT_TRUE(run.finished) << run.failure;
    EXPECT_TRUE(run.host.buttons.empty()) << "every concession box was shown";
    EXPECT_EQ(run.state.Players(1, Row::Name).text(), "Ann");
    EXPECT_TRUE(run.host.isEnabled);
}

} // namespace
