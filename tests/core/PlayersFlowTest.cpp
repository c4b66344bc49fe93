// New game through the players window, and the score board's refills and toggles.
#include "core/Game.h"
#include "support/Builders.h"
#include "support/FakeHost.h"

#include <gtest/gtest.h>

using core::Cell;
namespace Row = core::Row;

namespace {

// Runs whole game commands on a real State, with a FakeHost that records what the game asks of its
// surroundings. The tests compare both sides: the state afterwards and the host's log, where the
// order of entries matters. A new game disables the board, opens the players window and enables
// the board again; unless it was cancelled, it then replaces the players and refills the score
// lines. GoogleTest builds a new fixture for each test, so nothing is carried over.
class PlayersFlow : public ::testing::Test
{
protected:
    core::State state;
    FakeHost host;
    // Must stay declared after state and host, since members are initialised in that order and the
    // game is given both.
    core::Game game{state, host};

    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        // Reads all columns rather than stopping at maxP, so a name left over from the former game
        // would show.
        for (int p = 1; p <= core::MaxPlayers; ++p)
            found.push_back(state.Players(p, Row::Name).text());
        return found;
    }
};

TEST_F(PlayersFlow, NewGameWaitsForThePlayersWindowThenFillsTheTable)
{
    // Starts from a game in progress, so that anything not reset is noticed below.
    state.Players = playersFrom({"Old", "", "", "", "4", "80", "20", "1"});
    state.maxP = Cell::fromNumber(1);
    state.Pass = Cell::fromNumber(2);
    setFlaps(state, "LL.u.....");
    // Plays the user's part in the window: only vsPc is switched on, so the initial names stay and
    // Dibo gets the star.
    host.onPlayersWindow = [](core::PlayerBoxes &boxes) { boxes.vsPc = true; };
    game.GameNew();
    EXPECT_EQ(host.log, (std::vector<std::string>{"board disabled", "players window",
                                                  "board enabled", "score lines 2"}));
    EXPECT_EQ(names(), (std::vector<std::string>{"Rookie", "*Dibo", "", ""}));
    EXPECT_TRUE(state.Players(1, Row::Rnd).isEmpty()) << "the old statistics are gone";
    EXPECT_EQ(state.maxP.value(), 2);
    EXPECT_EQ(state.Pass.value(), 2) << "the current player number stays";
    EXPECT_EQ(flapsOf(state), ".........");
    EXPECT_EQ(host.scoreLines,
              (std::vector<std::string>{"Rookie\t -  -  -  - ", "*Dibo\t -  -  -  - "}));
}

TEST_F(PlayersFlow, NewGameStartsNoComputerTurn)
{
    // Makes the computer player current, the case in which a turn could start. No cue, no message
    // box and an enabled board show that none did.
    state.Pass = Cell::fromNumber(1);
    host.players.Pname = {"", "*Ann", "", "", ""};
    game.GameNew();
    EXPECT_EQ(state.currentName(), "*Ann");
    EXPECT_TRUE(host.events({"cue", "box"}).empty());
    EXPECT_TRUE(host.isEnabled);
}

TEST_F(PlayersFlow, CancelAbandonsTheNewGame)
{
    state.Players = playersFrom({"Old", "", "", "", "4", "80", "20", "1"});
    state.maxP = Cell::fromNumber(1);
    setFlaps(state, "LL.......");
    // Copied after the setup, so the comparisons below detect a change made by GameNew alone.
    const core::State before = state;
    host.onPlayersWindow = [](core::PlayerBoxes &boxes) { boxes.isCancelled = true; };
    game.GameNew();
    EXPECT_EQ(host.log,
              (std::vector<std::string>{"board disabled", "players window", "board enabled"}));
    EXPECT_EQ(state.Players, before.Players);
    EXPECT_EQ(state.maxP, before.maxP);
    EXPECT_EQ(flapsOf(state), "LL.......");
}

TEST_F(PlayersFlow, NoNameGivesAnEmptyGame)
{
    // One character is too short for a name, so both boxes are skipped and vsPc has nobody to
    // mark.
    host.players.Pname = {"", "A", "", "B", ""};
    host.players.vsPc = true;
    game.GameNew();
    EXPECT_EQ(state.maxP.value(), 0);
    EXPECT_EQ(names(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_TRUE(host.scoreLines.empty());
    // Every concession then goes to column 1 and the turn stays there.
    game.Conceed();
    EXPECT_EQ(state.Pass.value(), 1);
    EXPECT_EQ(state.Players(1, Row::Rnd).text(), "1");
    // The round was counted in column 1, but with maxP at 0 there is no player to list.
    EXPECT_TRUE(host.scoreLines.empty());
}

TEST_F(PlayersFlow, ChalkBoardTogglesAndRefillsBothTimes)
{
    state.Players = playersFrom({"Rookie", "", "", "", "3", "41", "13", "0"});
    state.maxP = Cell::fromNumber(1);
    game.GameScoreOn();
    EXPECT_TRUE(state.GameScoreOn);
    EXPECT_EQ(host.scoreLines, (std::vector<std::string>{"Rookie\t3 - 41 - 13 - 0 - "}));
    // Changes a figure between the two calls, so the 4 below proves that hiding the board refills
    // it as well.
    state.Players(1, Row::Rnd) = Cell::fromNumber(4);
    game.GameScoreOn();
    EXPECT_FALSE(state.GameScoreOn);
    EXPECT_EQ(host.scoreLines, (std::vector<std::string>{"Rookie\t4 - 41 - 13 - 0 - "}));
    // Both times the lines are refilled before the board is shown or hidden.
    EXPECT_EQ(host.log, (std::vector<std::string>{"score lines 1", "score board shown",
                                                  "score lines 1", "score board hidden"}));
}

TEST_F(PlayersFlow, EveryConcessionRefillsTheHiddenScoreBoard)
{
    // A player takes eight values, so the ninth, "Dibo", is player 2's name.
    state.Players = playersFrom({"Rookie", "", "", "", "", "", "", "", "Dibo"});
    state.maxP = Cell::fromNumber(2);
    game.Conceed();
    EXPECT_FALSE(host.isScoreBoardVisible);
    // With an empty Score the concession costs 45: one round, total 45, average 45 / 1 = 45.
    // Dibo's figures stay empty until his own turn ends.
    EXPECT_EQ(host.scoreLines,
              (std::vector<std::string>{"Rookie\t1 - 45 - 45 - 0 - ", "Dibo\t -  -  -  - "}));
}

} // namespace
