// One player's turn: the roll gesture, flipping, committing, the Ravolo and the concession.
#include "core/Game.h"
#include "support/Builders.h"
#include "support/FakeHost.h"

#include <gtest/gtest.h>

#include <ostream>

using core::Button;
using core::Cell;
namespace Row = core::Row;

namespace {

// Tests set the state directly where playing up to it would take many steps, then call the game's
// methods as the window would. The tumble stays off, so a roll takes just two draws.
class Turn : public ::testing::Test
{
protected:
    core::State state;
    FakeHost host;
    core::Game game{state, host};

    /// Presses a die and drops it on the cloth, the dice showing a and b.
    void roll(int a, int b)
    {
        // Assigning replaces the whole queue, so draws left over from an earlier roll cannot reach
        // this one. The press must come before the drop, because a drop without a drag under way
        // rolls nothing.
        host.randoms = {rollFor(a), rollFor(b)};
        game.diePress();
        game.drop(2000, 1500);
    }
    // Flap toggles, so naming a flap twice turns it down again.
    void flip(std::initializer_list<int> flaps)
    {
        for (int n : flaps)
            game.Flap(n);
    }
    // With a single player the turn comes back to player 1 after a concession, so a test can go on
    // with the same name.
    void nameFirstPlayer(const std::string &name)
    {
        state.Players(1, Row::Name) = Cell::fromText(name);
        state.maxP = Cell::fromNumber(1);
    }
};

TEST_F(Turn, StartsWithDiceAtHomeAndEverythingElseDisabled)
{
    EXPECT_EQ(flapsOf(state), ".........");
    for (int n = 1; n <= 9; ++n)
        EXPECT_FALSE(state.Flap[n].enabled);
    EXPECT_EQ(state.Die[1].picture, (core::DiePicture{core::DieBank::S, 3}));
    EXPECT_EQ(state.Die[2].picture, (core::DiePicture{core::DieBank::S, 4}));
    EXPECT_EQ(state.Die[1].left, 2280);
    EXPECT_EQ(state.Die[2].top, 1440);
    EXPECT_EQ(state.Tally.caption, "0");
    EXPECT_FALSE(state.Tally.enabled);
    EXPECT_FALSE(state.Conceed.enabled);
    EXPECT_EQ(state.Pass.text(), "1");
    EXPECT_EQ(state.Score.text(), "0");
    // Empty is not the same as zero here: Score starts as 0, while maxP has no value until players
    // are entered or loaded.
    EXPECT_TRUE(state.maxP.isEmpty());
    EXPECT_FALSE(state.GameScoreOn);
    EXPECT_FALSE(state.GameDieOn);
}

TEST_F(Turn, PressHidesTheDiceAndDropRolls)
{
    host.randoms = {rollFor(5), rollFor(2)};
    game.diePress();
    EXPECT_FALSE(state.Die[1].visible);
    EXPECT_FALSE(state.Die[2].visible);
    EXPECT_TRUE(state.isDragging);
    game.drop(1234, 1567);

    // Cue 1 belongs to the press and cue 2 to the drop. No frame is logged because the tumble is
    // off.
    EXPECT_EQ(host.log, (std::vector<std::string>{"cue 1", "cue 2", "reseed"}));
    EXPECT_EQ(state.Mous[0].caption, "1234");
    EXPECT_EQ(state.Mous[1].caption, "1567");
    EXPECT_EQ(state.DiceTotal.text(), "7");
    EXPECT_EQ(state.DieTotal.caption, "7");
    EXPECT_EQ(state.Die[1].picture, (core::DiePicture{core::DieBank::S, 5}));
    EXPECT_EQ(state.Die[2].picture, (core::DiePicture{core::DieBank::S, 2}));
    for (int d = 1; d <= 2; ++d) {
        EXPECT_TRUE(state.Die[d].visible);
        EXPECT_FALSE(state.Die[d].enabled) << "no second roll before the commit";
    }
    // With the tumble off the dice lie where they lay before the press.
    EXPECT_EQ(state.Die[1].left, 2280);
    for (int n = 1; n <= 9; ++n)
        EXPECT_TRUE(state.Flap[n].enabled);
    EXPECT_TRUE(state.Tally.enabled);
    EXPECT_TRUE(state.Conceed.enabled);
}

TEST_F(Turn, DiceFacesCoverOneToSix)
{
    // The draw, from 0 up to but not including 1, is cut into six equal parts: the face is 1 +
    // int(6 r). 0.1666 gives 1 + int(0.9996) = 1 and 0.1667 gives 1 + int(1.0002) = 2, so the pair
    // straddles the first border.
    const struct
    {
        double r;
        int face;
    } rows[] = {{0.0, 1}, {0.1666, 1}, {0.1667, 2}, {0.5, 4}, {0.8334, 6}, {0.9999999, 6}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.r);
        // Both dice get the same draw, which is why the total must be twice the face.
        host.randoms = {row.r, row.r};
        game.DieTotal();
        EXPECT_EQ(state.Die1Value.value(), row.face);
        EXPECT_EQ(state.DiceTotal.value(), 2 * row.face);
    }
}

// A point the drag passes over, and whether the drag survives it. The dice are hidden exactly as
// long as it does, so one flag serves for all the checks.
struct ZoneRow
{
    const char *name;
    double x;
    double y;
    bool keepsDrag;
};

// Test names show the row's name, not its bytes.
void PrintTo(const ZoneRow &row, std::ostream *out)
{
    *out << row.name;
}

// Turn already derives from testing::Test, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class DropZone : public Turn, public ::testing::WithParamInterface<ZoneRow>
{
};

TEST_P(DropZone, DragOverOutsideTheZoneBringsTheDiceHome)
{
    const ZoneRow &row = GetParam();
    state.Die[1].left = 3000; // as a tumble might have left it
    game.diePress();
    game.dragOver(row.x, row.y);
    EXPECT_EQ(state.isDragging, row.keepsDrag);
    EXPECT_EQ(state.Die[1].visible, !row.keepsDrag);
    EXPECT_EQ(state.Die[2].visible, !row.keepsDrag);
    if (!row.keepsDrag) {
        // A cancelled drag goes back to the home place and not to the 3000 where the die lay
        // before the press.
        EXPECT_EQ(state.Die[1].left, 2280);
        EXPECT_TRUE(state.Die[1].enabled && state.Die[2].enabled);
        // The button may still be released after the drag was cancelled. That late drop must find
        // no drag under way and be ignored.
        game.drop(row.x, row.y);
        EXPECT_TRUE(host.events({"reseed"}).empty()) << "a cancelled drag rolls nothing";
    }
}

// Each bound is tried on the limit and one beyond it: the limits themselves, 500 to 4300 and 1200
// to 1900, belong to the zone. The lower limit is wider than the tumble's 1800, so a drop at 1900
// is valid and the tumble has to bring the die back.
INSTANTIATE_TEST_SUITE_P(Bounds, DropZone,
                         ::testing::Values(ZoneRow{"x500keeps", 500, 1500, true},
                                           ZoneRow{"x4300keeps", 4300, 1500, true},
                                           ZoneRow{"y1200keeps", 2000, 1200, true},
                                           ZoneRow{"y1900keeps", 2000, 1900, true},
                                           ZoneRow{"x499cancels", 499, 1500, false},
                                           ZoneRow{"x4301cancels", 4301, 1500, false},
                                           ZoneRow{"y1199cancels", 2000, 1199, false},
                                           ZoneRow{"y1901cancels", 2000, 1901, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Turn, ReleaseAwayFromTheSurfaceBringsTheDiceHomeWithoutARoll)
{
    // Left as it was, this release would leave both dice hidden and the game stuck.
    game.diePress();
    game.dragAbandoned();
    EXPECT_FALSE(state.isDragging);
    EXPECT_TRUE(state.Die[1].visible && state.Die[2].visible);
    EXPECT_TRUE(state.Die[1].enabled && state.Die[2].enabled);
    // Only the press is heard: cue 2 and the reseed belong to a drop that rolls.
    EXPECT_EQ(host.log, (std::vector<std::string>{"cue 1"}));
}

TEST_F(Turn, FlapClicks)
{
    // Up is the sum of the flaps turned up but not yet locked, so 3 and 5 give 8, and a locked
    // flap adds nothing. In the last row turning 3 down brings the sum to 0 although flap 1 stays
    // locked.
    const struct
    {
        const char *name;
        std::string before;
        std::vector<int> clicks;
        std::string after;
        double up;
    } rows[] = {
        {"one flip up", ".........", {4}, "...u.....", 4},
        {"up and down again", ".........", {4, 4}, ".........", 0},
        {"two flips", ".........", {3, 5}, "..u.u....", 8},
        {"a locked flap stays", "L........", {1}, "L........", 0},
        {"down again beside a lock", "L.u......", {3}, "L........", 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        host.log.clear();
        setFlaps(state, row.before);
        // A row may start with a flap already up. The number on the rail is brought in line with
        // Up first, as it would be in play.
        state.Tally.caption = state.Up.text();
        for (int n : row.clicks)
            game.Flap(n);
        EXPECT_EQ(flapsOf(state), row.after);
        EXPECT_EQ(state.Up.value(), row.up);
        EXPECT_EQ(state.Tally.caption, core::numberText(row.up));
        // Each click sounds cue 3, also one on a locked flap that changes nothing.
        EXPECT_EQ(host.log, std::vector<std::string>(row.clicks.size(), "cue 3"));
    }
}

// The dice show 3 + 4 = 7 and the flaps 3 + 5 = 8, so the commit is refused. The flaps stay up and
// both rail numbers stay enabled, which lets the player correct the choice without a new roll.
TEST_F(Turn, RefusedCommitChangesNothing)
{
    roll(3, 4);
    flip({3, 5});
    host.log.clear();
    game.Tally();
    EXPECT_EQ(host.log, (std::vector<std::string>{"cue 5", "box Ravolo Pro:      Oops?"}));
    EXPECT_EQ(flapsOf(state), "..u.u....");
    EXPECT_EQ(state.Up.value(), 8);
    EXPECT_TRUE(state.Tally.enabled && state.Conceed.enabled);
    EXPECT_EQ(state.Score.value(), 0);
}

// The sum of no flaps is 0, which can never equal a roll of at least 2.
TEST_F(Turn, CommitWithNoFlapUpIsRefused)
{
    roll(1, 1);
    game.Tally();
    EXPECT_EQ(host.events({"box"}), (std::vector<std::string>{"box Ravolo Pro:      Oops?"}));
}

// An accepted commit moves the sum into Score and clears both Up and DiceTotal. The percentage is
// 1 + int(2.2222222 x 7) = 1 + 15 = 16. Flaps and rail numbers are then disabled and the dice
// enabled, so the next step has to be a roll.
TEST_F(Turn, CommitLocksTheFlippedFlaps)
{
    roll(3, 4);
    flip({7});
    game.Tally();
    EXPECT_EQ(flapsOf(state), "......L..");
    EXPECT_EQ(state.Score.value(), 7);
    EXPECT_EQ(state.Conceed.caption, "16");
    EXPECT_EQ(state.Tally.caption, "0");
    EXPECT_EQ(state.Up.value(), 0);
    EXPECT_EQ(state.DiceTotal.value(), 0);
    for (int n = 1; n <= 9; ++n)
        EXPECT_FALSE(state.Flap[n].enabled);
    EXPECT_FALSE(state.Tally.enabled || state.Conceed.enabled);
    EXPECT_TRUE(state.Die[1].enabled && state.Die[2].enabled);
}

TEST_F(Turn, PercentageBesideTheRail)
{
    // 1 + int(2.2222222 Score): Score x 100 / 45 rounded up, so 9 shows 20, not 21.
    const struct
    {
        double scoreBefore;
        int flap;
        const char *percent;
    } commits[] = {{7, 2, "20"}, {8, 2, "23"}, {43, 2, "100"}, {0, 1, "3"}, {0, 5, "12"}};
    for (const auto &commit : commits) {
        SCOPED_TRACE(commit.percent);
        // Unlocks what the previous row committed; flap 2 is used in three rows and a locked flap
        // would ignore the click.
        game.ResetBoard();
        state.Score = Cell::fromNumber(commit.scoreBefore);
        state.Players(1, Row::Name) = Cell::fromText("*pc"); // keeps a Ravolo quiet
        state.Up = Cell::fromNumber(0);
        // Stands in for a roll: the total is made equal to the flap and the flap is enabled, so
        // the commit is accepted. This also allows a total of 1, which two dice cannot show.
        state.DiceTotal = Cell::fromNumber(commit.flap);
        state.Flap[commit.flap].enabled = true;
        game.Flap(commit.flap);
        game.Tally();
        // The first row scores 7 + 2 = 9, and 2.2222222 x 9 is just below 20, so int gives 19 and
        // the caption 20. The full board of 45 stays just below 100 in the same way and shows 100,
        // not 101.
        EXPECT_EQ(state.Conceed.caption, commit.percent);
    }
}

TEST_F(Turn, HumanRavoloRunsTheWholeConcessionBeforeTheCommitEnds)
{
    nameFirstPlayer("Rookie");
    // The eight locked flaps are worth 36. Rolling 9 and turning up the last flap makes 45, the
    // whole board, which is the Ravolo.
    setFlaps(state, "LLLLLLLL.");
    roll(4, 5);
    host.log.clear();
    flip({9});
    game.Tally();
    // The order shows the nesting: the commit's cue 5 is followed by the Ravolo's cue 6 and box,
    // then by the concession with its own cue, box and score lines, all before Tally returns.
    EXPECT_EQ(host.events({"cue", "box", "score"}),
              (std::vector<std::string>{
                  "cue 3", "cue 5", "cue 6", "box Ravolo Pro: Congratulations, You got a Ravolo!",
                  "cue 4", "box Ravolo Pro: Rookie, concedes with 100%.", "score lines 1"}));
    EXPECT_EQ(state.Players(1, Row::Rnd).text(), "1");
    // Nothing was left open, so 45 - 45 = 0 points are added, and the Ravolo itself is counted in
    // Nogs.
    EXPECT_EQ(state.Players(1, Row::Tot).text(), "0");
    EXPECT_EQ(state.Players(1, Row::Nogs).text(), "1");
    // The commit's last steps find the board reset: nothing locked, rail numbers off.
    EXPECT_EQ(flapsOf(state), ".........");
    EXPECT_FALSE(state.Tally.enabled || state.Conceed.enabled);
    EXPECT_EQ(state.Conceed.caption, "0");
    EXPECT_EQ(state.DiceTotal.value(), 0);
}

TEST_F(Turn, CheatModeTurnsTheFirstCommitIntoARavolo)
{
    nameFirstPlayer("Rookie");
    // The key shows a box of its own, which is why the log is cleared again before the commit.
    game.keyPress(U'^');
    roll(3, 4);
    flip({7});
    host.log.clear();
    game.Tally();
    // Only flap 7 is locked, so the box still says 16%. The round is nevertheless booked like a
    // real Ravolo: no points and one Nogs, instead of the 45 - 7 = 38 an ordinary concession would
    // add.
    EXPECT_EQ(host.events({"cue", "box"}),
              (std::vector<std::string>{"cue 5", "cue 6",
                                        "box Ravolo Pro: Congratulations, You got a Ravolo!",
                                        "cue 4", "box Ravolo Pro: Rookie, concedes with 16%."}));
    EXPECT_EQ(state.Players(1, Row::Tot).text(), "0");
    EXPECT_EQ(state.Players(1, Row::Nogs).text(), "1");
}

TEST_F(Turn, CheatKeyTogglesAndEveryOtherKeyIsIgnored)
{
    // The character decides, not the key: on a US keyboard '6' and '^' share one key, yet '6' does
    // nothing.
    for (char32_t key : {U'a', U'1', U' ', U'6'})
        game.keyPress(key);
    EXPECT_TRUE(host.log.empty());
    game.keyPress(U'^');
    game.keyPress(U'^');
    game.keyPress(U'^');
    EXPECT_EQ(host.log,
              (std::vector<std::string>{"box Ravolo: Cheat mode=1", "box Ravolo: Cheat mode=0",
                                        "box Ravolo: Cheat mode=1"}));
    EXPECT_EQ(state.CheatMode, 1);
}

TEST_F(Turn, ConcessionStatisticsReadEveryKindOfCell)
{
    // A concession adds 1 to Rnd, 45 - Score to Tot and RoundNogs to Nogs, then sets Avg to the
    // whole part of Tot / Rnd. In the third row 50 + 45 - 12 = 83 and 83 / 4 = 20.75, stored as
    // 20. Empty cells and texts without a number count as 0, and fractions are kept: 10.5 / 2.5 =
    // 4.2 gives 4.
    const struct
    {
        const char *name;
        std::vector<std::string> before; // Rnd, Tot, Avg, Nogs as text; "" empty
        double score;
        double roundNogs;
        std::vector<std::string> after;
    } rows[] = {
        {"empty cells", {"", "", "", ""}, 0, 0, {"1", "45", "45", "0"}},
        {"numbers", {"#3", "#50", "#16", "#0"}, 45, 1, {"4", "50", "12", "1"}},
        {"texts read from a file", {" 3", "50", "16", "2"}, 12, 0, {"4", "83", "20", "2"}},
        {"texts without numbers", {"abc", "x", "y", "z"}, 10, 0, {"1", "35", "35", "0"}},
        {"fractional texts", {"1.5", "10.5", "", ""}, 45, 0, {"2.5", "10.5", "4", "0"}},
        // A loaded Rnd of -1 made the average a division by zero: it is left empty now.
        {"rounds of minus one", {"-1", "10", "5", "0"}, 40, 0, {"0", "15", "", "0"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        core::State fresh;
        // Assigned into the fixture's state instead of building a new game, because the game keeps
        // working on that object.
        state = fresh;
        nameFirstPlayer("Rookie");
        // A leading "#" asks for a number cell, other texts are stored as text cells: "#3" and "
        // 3" mean the same figure in two kinds of cell.
        for (int i = 0; i < 4; ++i) {
            const std::string &text = row.before[static_cast<std::size_t>(i)];
            Cell &cell = state.Players(1, Row::Rnd + i);
            if (text.empty())
                cell = Cell();
            else if (text[0] == '#')
                cell = Cell::fromNumber(core::leadingNumber(text.substr(1)));
            else
                cell = Cell::fromText(text);
        }
        state.Score = Cell::fromNumber(row.score);
        state.RoundNogs = Cell::fromNumber(row.roundNogs);
        game.Conceed();
        for (int i = 0; i < 4; ++i) {
            const Cell &cell = state.Players(1, Row::Rnd + i);
            EXPECT_EQ(cell.text(), row.after[static_cast<std::size_t>(i)]) << "row " << i;
            // Whatever kind of cell went in, a number comes out. The exception is an average that
            // cannot be calculated, which stays empty.
            EXPECT_TRUE(cell.isNumber() || row.after[static_cast<std::size_t>(i)].empty());
        }
    }
}

// With no commit the score is 0, so all 45 points are added. The box says 0%, not the 1% that the
// commit's formula would give for a score of 0. The roll is needed because it enables the rail
// numbers checked at the end.
TEST_F(Turn, ConcessionBeforeAnyCommitScoresTheWholeBoard)
{
    nameFirstPlayer("Rookie");
    roll(2, 2);
    game.Conceed();
    EXPECT_EQ(host.events({"box"}),
              (std::vector<std::string>{"box Ravolo Pro: Rookie, concedes with 0%."}));
    EXPECT_EQ(state.Players(1, Row::Tot).text(), "45");
    // After an ordinary concession both rail numbers stay enabled.
    EXPECT_TRUE(state.Tally.enabled && state.Conceed.enabled);
    EXPECT_TRUE(state.Die[1].enabled);
}

TEST_F(Turn, PassWrapsAtTheNumberOfPlayers)
{
    // The turn moves on by one while Pass is below maxP and otherwise returns to 1. That also
    // covers a Pass beyond maxP, as after loading a game with fewer players, and a maxP that is
    // empty or 0.
    const struct
    {
        const char *name;
        double pass;
        Cell maxP;
        double next;
    } rows[] = {
        {"1 of 2 goes to 2", 1, Cell::fromNumber(2), 2},
        {"2 of 2 wraps", 2, Cell::fromNumber(2), 1},
        {"3 of 4 goes to 4", 3, Cell::fromNumber(4), 4},
        {"empty maxP keeps 1", 1, Cell(), 1},
        {"maxP 0 keeps 1", 1, Cell::fromNumber(0), 1},
        {"3 after loading 2 wraps", 3, Cell::fromNumber(2), 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        state.Pass = Cell::fromNumber(row.pass);
        state.maxP = row.maxP;
        game.Conceed();
        EXPECT_EQ(state.Pass.value(), row.next);
    }
}

TEST_F(Turn, ConcessionCreditsTheCurrentPlayer)
{
    // playersFrom takes eight entries for each player, so the ninth is the name of player 2.
    state.Players = playersFrom({"Rookie", "", "", "", "", "", "", "", "Dibo"});
    state.maxP = Cell::fromNumber(2);
    state.Pass = Cell::fromNumber(2);
    game.Conceed();
    EXPECT_EQ(host.events({"box"}),
              (std::vector<std::string>{"box Ravolo Pro: Dibo, concedes with 0%."}));
    EXPECT_TRUE(state.Players(1, Row::Rnd).isEmpty());
    EXPECT_EQ(state.Players(2, Row::Rnd).text(), "1");
}

TEST_F(Turn, CancelAtTheConcessionStartsANewGameThenGoesOn)
{
    state.Players = playersFrom({"Rookie", "", "", "", "", "", "", "", "Dibo"});
    state.maxP = Cell::fromNumber(2);
    state.Pass = Cell::fromNumber(2);
    // Cancel answers the concession's box. The new game then asks for names in the players window.
    host.buttons = {Button::Cancel};
    // The names count from 1, so the first entry is not used and Bob becomes player 2.
    host.players.Pname = {"", "Ann", "Bob", "Cy", "Dee"};
    game.Conceed();
    EXPECT_EQ(host.events({"cue", "box", "players", "board", "score"}),
              (std::vector<std::string>{"cue 4", "box Ravolo Pro: Dibo, concedes with 0%.",
                                        "board disabled", "players window", "board enabled",
                                        "score lines 4", "score lines 4"}));
    // The new game emptied the statistics just stored; the turn still advances from 2.
    EXPECT_TRUE(state.Players(2, Row::Rnd).isEmpty());
    EXPECT_EQ(state.Players(2, Row::Name).text(), "Bob");
    // The turn is advanced with the new game's four players. With the old maxP of 2 it would have
    // wrapped to 1.
    EXPECT_EQ(state.Pass.value(), 3);
}

TEST_F(Turn, ReadyAfterAConcessionTheRailNumbersStillAnswer)
{
    nameFirstPlayer("Rookie");
    roll(3, 3);
    game.Conceed();
    host.log.clear();
    // No roll has been made since the concession, so the commit is refused like any other that
    // does not match. The second concession must work too, although no dice were thrown in
    // between.
    game.Tally();
    EXPECT_EQ(host.events({"box"}), (std::vector<std::string>{"box Ravolo Pro:      Oops?"}));
    game.Conceed();
    EXPECT_EQ(host.events({"box"}).back(), "box Ravolo Pro: Rookie, concedes with 0%.");
}

// RoundNogs marks a Ravolo in the current round and is added to a player's Nogs at the concession.
// It must be cleared by then, or the next player's ordinary concession would count it again.
TEST(RoundNogs, ARavoloIsNotCreditedToTheNextPlayer)
{
    const struct
    {
        const char *name;
        std::string first;
        int cheatMode;
    } rows[] = {
        {"after a human's Ravolo", "Me", 0},
        {"after a human's Ravolo in cheat mode", "Me", 1},
        {"after a computer's Ravolo", "*Pc", 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        core::State state;
        FakeHost host;
        core::Game game(state, host);
        state.Players(1, Row::Name) = Cell::fromText(row.first);
        state.Players(2, Row::Name) = Cell::fromText("Next");
        state.maxP = Cell::fromNumber(2);
        state.CheatMode = row.cheatMode;
        setFlaps(state, "LLLLLLLL.");
        // A name with a star is played by PcPlay, which rolls and flips by itself. A human's
        // Ravolo needs each step of the gesture and the commit.
        if (core::isComputerName(row.first)) {
            host.randoms = {rollFor(4), rollFor(5), rollFor(3), rollFor(3)};
            game.PcPlay();
        } else {
            host.randoms = {rollFor(4), rollFor(5)};
            game.diePress();
            game.drop(2000, 1500);
            game.Flap(9);
            game.Tally();
        }
        // The last check means something only if the Ravolo was booked for player 1 and the turn
        // has moved to player 2, so the test stops here otherwise.
        ASSERT_EQ(state.Players(1, Row::Nogs).text(), "1");
        ASSERT_EQ(state.Pass.value(), 2);
        game.Conceed();
        EXPECT_EQ(state.Players(2, Row::Nogs).text(), "0");
    }
}

/// Logs each draw of the random source and each reseed, in order.
class DrawLog : public FakeHost
{
public:
    std::vector<std::string> order;
    // Still calls the base, so that draws come from the fake host as usual and only their order is
    // noted in addition.
    double random() override
    {
        order.push_back("draw");
        return FakeHost::random();
    }
    void reseed() override
    {
        order.push_back("reseed");
        FakeHost::reseed();
    }
};

TEST(Roll, ReseedsBeforeItDrawsTheTwoDice)
{
    const std::vector<std::string> tumble(4, "draw");
    // Joins two sequences. The first is taken by value, so the lists it is called with stay
    // unchanged and can be used again.
    auto then = [](std::vector<std::string> a, const std::vector<std::string> &b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The reseed must come directly before the two dice. With the tumble on, the whole order is
    // eight draws for the frames, the reseed, then two draws.
    const std::vector<std::string> dice{"reseed", "draw", "draw"};
    const struct
    {
        const char *name;
        bool isComputer;
        bool tumbles;
        std::vector<std::string> order;
    } rows[] = {
        {"a drop, tumble off", false, false, dice},
        {"a drop, tumble on: two tumbles draw first", false, true,
         then(then(tumble, tumble), dice)},
        {"a computer roll, tumble on", true, true, then(then(tumble, tumble), dice)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        core::State state;
        DrawLog host;
        core::Game game(state, host);
        state.GameDieOn = row.tumbles;
        // A computer roll has no drop to set the starting place, so the drop point is given here.
        // A human's drop overwrites it with the same values.
        state.Mous[0].caption = "2000";
        state.Mous[1].caption = "1500";
        if (row.isComputer) {
            state.Players(1, Row::Name) = Cell::fromText("*Pc");
            // No flap is left to turn, so the computer's turn stops after one roll and the order
            // holds a single reseed.
            setFlaps(state, "LLLLLLLLL");
            game.PcPlay();
        } else {
            game.diePress();
            game.drop(2000, 1500);
        }
        EXPECT_EQ(host.order, row.order);
    }
}

// The reset clears the flaps and what depends on them, Up and its number on the rail. Here 9 + 3 =
// 12 goes back to 0, while the dice total of 12 and the moved die stay.
TEST_F(Turn, ResetBoardLeavesDiceAndPlayersAlone)
{
    roll(6, 6);
    flip({9, 3});
    state.Die[1].left = 3333;
    game.ResetBoard();
    EXPECT_EQ(flapsOf(state), ".........");
    for (int n = 1; n <= 9; ++n) {
        EXPECT_EQ(state.Flap[n].tag, "0");
        EXPECT_FALSE(state.Flap[n].enabled);
    }
    EXPECT_EQ(state.Die[1].left, 3333);
    EXPECT_EQ(state.DiceTotal.value(), 12);
    EXPECT_TRUE(state.Tally.enabled) << "the rail numbers keep their state";
    EXPECT_EQ(state.Up.value(), 0);
    EXPECT_EQ(state.Tally.caption, "0");
}

// Name and figures come from the player that Pass points to, the counters from the state. Score
// alone has a blank before its number. The second player's block starts at the ninth entry, and
// empty figures leave nothing after their equals sign.
TEST(Readout, JoinsTheCurrentPlayersValues)
{
    const struct
    {
        const char *name;
        std::vector<std::string> players;
        double pass;
        double maxP;
        double dice;
        double up;
        double score;
        const char *line;
    } rows[] = {
        {"the example line",
         {"Rookie", "", "", "", "", "", "", "", "*Dibo", "", "", "", "3", "50", "16", "0"},
         2,
         2,
         7,
         0,
         12,
         "--Pass=2--maxP=2--Name=*Dibo--Die=7--Up=0--Score= 12--Rnd=3--Tot=50--Avg=16--Nogs=0"},
        {"a computer's first roll",
         {"Rookie", "", "", "", "", "", "", "", "*Dibo"},
         2,
         2,
         9,
         0,
         0,
         "--Pass=2--maxP=2--Name=*Dibo--Die=9--Up=0--Score= 0--Rnd=--Tot=--Avg=--Nogs="},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        core::State state;
        FakeHost host;
        core::Game game(state, host);
        state.Players = playersFrom(row.players);
        state.Pass = Cell::fromNumber(row.pass);
        state.maxP = Cell::fromNumber(row.maxP);
        state.DiceTotal = Cell::fromNumber(row.dice);
        state.Up = Cell::fromNumber(row.up);
        state.Score = Cell::fromNumber(row.score);
        game.AllStat();
        EXPECT_EQ(state.AllStat.caption, row.line);
    }
}

// At the start only Pass and Score hold a value. The other counters are empty and are shown as
// nothing, not as 0.
TEST(Readout, EmptyCountersShowNothing)
{
    core::State state;
    FakeHost host;
    core::Game game(state, host);
    game.AllStat();
    EXPECT_EQ(state.AllStat.caption,
              "--Pass=1--maxP=--Name=--Die=--Up=--Score= 0--Rnd=--Tot=--Avg=--Nogs=");
}

// The star must be the very first character; a leading blank already makes it a human's name. The
// game relies on this when it decides whether a player's turn is played by itself.
TEST(ComputerName, OnlyALeadingStarCounts)
{
    EXPECT_TRUE(core::isComputerName("*Dibo"));
    EXPECT_TRUE(core::isComputerName("**"));
    EXPECT_FALSE(core::isComputerName(""));
    EXPECT_FALSE(core::isComputerName(" *Dibo"));
    EXPECT_FALSE(core::isComputerName("Di*bo"));
}

} // namespace
