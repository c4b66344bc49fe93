// Save game and Load game through the file window, with the checks that keep a game safe.
#include "core/Game.h"
#include "support/Builders.h"
#include "support/FakeHost.h"

#include <gtest/gtest.h>

using core::Cell;
namespace Row = core::Row;

namespace {

// Eight lines a player, each ended by CR LF: the name, three empty lines, then the four figures in
// the order SetUp stores them. The text is written out by hand, so a change of layout fails here
// even when saving and loading still agree with each other.
const std::string Example = "Rookie\r\n\r\n\r\n\r\n3\r\n41\r\n13\r\n0\r\n"
                            "*Dibo\r\n\r\n\r\n\r\n3\r\n30\r\n10\r\n1\r\n";

// The state starts with two players, and the tests change it and the fake host directly. The order
// of the members matters: the game is built from the other two, so they must be declared, and thus
// constructed, before it.
class SaveLoad : public ::testing::Test
{
protected:
    core::State state;
    FakeHost host;
    core::Game game{state, host};

    // Also called by hand inside one test to refill the players between rows, so it must stay safe
    // to run again on a used state.
    void SetUp() override
    {
        state.Players(1, Row::Name) = Cell::fromText("Rookie");
        state.Players(2, Row::Name) = Cell::fromText("*Dibo");
        // One row a player, stored in consecutive rows from Row::Rnd on. For player 1 that puts 3
        // in Row::Rnd and 41 in Row::Tot, which the tests below read back.
        const double figures[2][4] = {{3, 41, 13, 0}, {3, 30, 10, 1}};
        for (int p = 1; p <= 2; ++p)
            for (int i = 0; i < 4; ++i)
                state.Players(p, Row::Rnd + i) = Cell::fromNumber(figures[p - 1][i]);
        state.maxP = Cell::fromNumber(2);
    }
};

TEST_F(SaveLoad, SaveWritesEightLinesAPlayer)
{
    // The answer, the name and the folder the file window gives. With an empty folder the name is
    // used as it stands.
    host.file = {"OK", "/games/match.sav", ""};
    game.GameSave();
    // The order is part of the check: the board is disabled while the window is open and enabled
    // again before anything is written.
    EXPECT_EQ(host.log, (std::vector<std::string>{"board disabled", "file window Save game as?",
                                                  "board enabled", "write /games/match.sav"}));
    EXPECT_EQ(host.files.at("/games/match.sav"), Example);
}

TEST_F(SaveLoad, SaveAndLoadRoundTrip)
{
    game.GameSave();
    // From here on the state differs from what was saved, so values that match the saved game can
    // only have come from the file, and values that keep these settings were not touched by the
    // load.
    state.Players.clear();
    state.maxP = Cell::fromNumber(4);
    state.Pass = Cell::fromNumber(3);
    setFlaps(state, "L.u......");
    state.DiceTotal = Cell::fromNumber(5);
    host.log.clear();
    game.GameLoad();
    EXPECT_EQ(host.log,
              (std::vector<std::string>{"board disabled", "file window Load a saved game?",
                                        "board enabled", "open game.sav", "score lines 2"}));
    EXPECT_EQ(state.maxP.value(), 2);
    EXPECT_EQ(state.Players(2, Row::Name).text(), "*Dibo");
    EXPECT_TRUE(state.Players(1, Row::Tot).isText()) << "figures come back as texts";
    EXPECT_EQ(state.Players(1, Row::Tot).text(), "41");
    // A tab parts the name from the figures, and each figure is followed by " - ", the last one
    // too.
    EXPECT_EQ(host.scoreLines[1], "*Dibo\t3 - 30 - 10 - 1 - ");
    // The board, the round and the turn are left alone, and no computer turn starts.
    EXPECT_EQ(state.Pass.value(), 3);
    EXPECT_EQ(flapsOf(state), "L.u......");
    EXPECT_EQ(state.DiceTotal.value(), 5);
    EXPECT_TRUE(host.events({"cue"}).empty());
}

// Loaded figures are texts, here even one with a leading blank, and conceding has to reckon with
// them. The round goes from " 3" to the number 4, and the total from 41 to 86, which is 45 more,
// the sum of 1 to 9.
TEST_F(SaveLoad, ALoadedFigureCountsInTheNextConcession)
{
    host.files["game.sav"] = "Rookie\r\n\r\n\r\n\r\n 3\r\n41\r\n13\r\n0\r\n";
    game.GameLoad();
    // Loading leaves the turn alone, so the test itself says that player 1 concedes.
    state.Pass = Cell::fromNumber(1);
    game.Conceed();
    EXPECT_EQ(state.Players(1, Row::Rnd).text(), "4");
    EXPECT_TRUE(state.Players(1, Row::Rnd).isNumber());
    EXPECT_EQ(state.Players(1, Row::Tot).text(), "86");
}

// The folder is put before a name only when the name has no folder of its own. The root folder is
// the edge case, where joining with another slash would give "//h1.sav".
TEST_F(SaveLoad, ABareNameLiesInTheFolderTheWindowShows)
{
    const struct
    {
        const char *name;
        std::string folder, typed, path;
    } rows[] = {
        {"bare name", "/home/ann/games", "h1.sav", "/home/ann/games/h1.sav"},
        {"bare name in the root folder", "/", "h1.sav", "/h1.sav"},
        {"no extension is added", "/home/ann/games", "h1", "/home/ann/games/h1"},
        {"a full path stays as typed", "/home/ann/games", "/tmp/h1.sav", "/tmp/h1.sav"},
        {"a relative folder stays as typed", "/home/ann/games", "old/h1.sav", "old/h1.sav"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        host.files.clear();
        host.file = {"OK", row.typed, row.folder};
        game.GameSave();
        // The log is not cleared between rows, so the last event of the kind is the one that
        // belongs to this row.
        EXPECT_EQ(host.events({"write"}).back(), "write " + row.path);
        EXPECT_EQ(host.files.count(row.path), 1U);
        // Emptied so that the name below can only come from the file. The load also refills the
        // players for the next row's save.
        state.Players.clear();
        game.GameLoad();
        EXPECT_EQ(host.events({"open"}).back(), "open " + row.path);
        EXPECT_EQ(state.Players(2, Row::Name).text(), "*Dibo");
    }
}

TEST_F(SaveLoad, CancelChangesNothing)
{
    host.file = {"Cancel", "game.sav", ""};
    // A complete block of eight lines, so a load that ignored Cancel would succeed and show up as
    // changed players.
    host.files["game.sav"] = "Other\n\n\n\n\n\n\n\n";
    const core::Players before = state.Players;
    game.GameSave();
    game.GameLoad();
    EXPECT_TRUE(host.events({"write", "open", "box"}).empty());
    EXPECT_EQ(host.files.at("game.sav"), "Other\n\n\n\n\n\n\n\n");
    EXPECT_EQ(state.Players, before);
}

TEST_F(SaveLoad, FailuresAreReportedAndChangeNothing)
{
    const struct
    {
        const char *name;
        bool isSave;
        std::string fileName;
        std::string contents; // of the file on "disk"; "-" for none
        // The reasons the host gives for a failed open or write; empty means that the step works.
        // The message must quote them.
        std::string openError;
        std::string writeError;
        std::string message;
    } rows[] = {
        {"save under the initial wildcard name", true, "*.SAV", "-", "", "",
         "\"*.SAV\" is not a file name. Type or pick a name without \"*\" or \"?\" to save "
         "the game; nothing was saved."},
        {"save under an empty name", true, "", "-", "", "",
         "\"\" is not a file name. Type or pick a name without \"*\" or \"?\" to save the "
         "game; nothing was saved."},
        {"save that cannot be written", true, "/nope/game.sav", "-", "",
         "No such file or directory",
         "The game could not be saved to \"/nope/game.sav\": No such file or directory. "
         "Nothing was saved."},
        {"load under a wildcard name", false, "*.s?v", "-", "", "",
         "\"*.s?v\" is not a file name. Pick the saved game to load; nothing was loaded."},
        {"load of a missing file", false, "gone.sav", "-", "", "",
         "The file \"gone.sav\" could not be opened: No such file or directory. Nothing was "
         "loaded."},
        {"load of an unreadable file", false, "locked.sav", "x", "Permission denied", "",
         "The file \"locked.sav\" could not be opened: Permission denied. Nothing was "
         "loaded."},
        {"load of a file that ends inside a block", false, "cut.sav", "Ann\r\n\r\n\r\n", "", "",
         "The file \"cut.sav\" ends inside a player's block of eight lines. Nothing was "
         "loaded."},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        host.log.clear();
        host.files.clear();
        // "-" leaves the file out altogether. An empty text would not do for that, since an empty
        // file loads without an error.
        if (row.contents != "-")
            host.files[row.fileName] = row.contents;
        host.file = {"OK", row.fileName, ""};
        host.openError = row.openError;
        host.writeError = row.writeError;
        const core::Players before = state.Players;
        const Cell maxP = state.maxP;
        if (row.isSave)
            game.GameSave();
        else
            game.GameLoad();
        // Compares the whole list, so a second box for the same failure would fail the test too.
        EXPECT_EQ(host.events({"box"}),
                  (std::vector<std::string>{"box Ravolo Pro: " + row.message}));
        EXPECT_EQ(state.Players, before);
        EXPECT_EQ(state.maxP, maxP);
        EXPECT_TRUE(host.isEnabled);
        EXPECT_TRUE(host.events({"score"}).empty());
        // The row with a write error does get as far as writing. The other saves are refused for
        // their names, before the host is asked to write.
        if (row.isSave && row.writeError.empty()) {
            EXPECT_TRUE(host.events({"write"}).empty()) << "nothing is written";
        }
    }
}

TEST_F(SaveLoad, ARefusedLoadIsNotTheNextSavesTarget)
{
    // A save right after a refused load used to replace the refused file with the game.
    const struct
    {
        const char *name;
        std::string contents;
        std::string openError;
    } rows[] = {
        {"a file that ends inside a block", "Ann\r\n\r\n\r\n", ""},
        {"a file that cannot be opened", "x", "Permission denied"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        host.log.clear();
        host.files = {{"/games/bad.sav", row.contents}};
        // The last value marks the name as picked from the list rather than typed.
        host.file = {"OK", "/games/bad.sav", "/games", true};
        host.openError = row.openError;
        game.GameLoad();
        // The save must be stopped by the cleared name alone, not by an error left over from the
        // load.
        host.openError.clear();
        game.GameSave();
        // The first of these events, so the name is cleared before the box about the refused load
        // appears.
        EXPECT_EQ(host.events({"file name", "write", "box"}).front(), "file name cleared");
        EXPECT_TRUE(host.events({"write"}).empty());
        EXPECT_EQ(host.files.at("/games/bad.sav"), row.contents);
    }
}

TEST_F(SaveLoad, APickedNameIsTakenAsItIsButATypedPatternIsNot)
{
    const struct
    {
        const char *name;
        std::string path;
        // Decides alone whether "*" and "?" are allowed: the same two paths come once as picked
        // and once as typed.
        bool isPicked;
        bool isTaken;
    } rows[] = {
        {"picked, with a question mark", "/games/Who won?.sav", true, true},
        {"picked, with stars", "/games/*best*.sav", true, true},
        {"typed, with a question mark", "/games/Who won?.sav", false, false},
        {"typed, with stars", "/games/*best*.sav", false, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        host.log.clear();
        host.files.clear();
        host.file = {"OK", row.path, "/games", row.isPicked};
        game.GameSave();
        EXPECT_EQ(host.files.count(row.path), row.isTaken ? 1U : 0U);
        state.Players.clear();
        // Put there whether or not the save wrote it, so that a load which fails does so because
        // of the name and not for want of a file.
        host.files[row.path] = Example;
        game.GameLoad();
        EXPECT_EQ(state.Players(2, Row::Name).text(), row.isTaken ? "*Dibo" : "");
        // A refused name gives two boxes, one from the save and one from the load.
        EXPECT_EQ(host.events({"box"}).size(), row.isTaken ? 0U : 2U);
        // After a refused load the players are still empty, and the next row needs them to save.
        SetUp();
    }
}

// Two blocks replace four players: maxP falls to 2 and the fourth column is emptied, not left
// behind. Bob's empty figure lines stay empty texts and do not become 0.
TEST_F(SaveLoad, LoadingFewerPlayersEmptiesTheOthers)
{
    state.Players(4, Row::Name) = Cell::fromText("Fourth");
    state.maxP = Cell::fromNumber(4);
    host.files["game.sav"] = "Ann\n\n\n\n1\n2\n2\n0\nBob\n\n\n\n\n\n\n\n";
    game.GameLoad();
    EXPECT_EQ(state.maxP.value(), 2);
    EXPECT_TRUE(state.Players(4, Row::Name).isEmpty());
    EXPECT_TRUE(state.Players(2, Row::Rnd).text().empty());
}

// No lines at all is a whole number of blocks, namely none. It therefore counts as a saved game
// and removes the two players from SetUp, without a box.
TEST_F(SaveLoad, AnEmptyFileLoadsNoPlayers)
{
    host.files["game.sav"] = "";
    game.GameLoad();
    EXPECT_EQ(state.maxP.value(), 0);
    EXPECT_TRUE(state.Players(1, Row::Name).isEmpty());
    EXPECT_TRUE(host.scoreLines.empty());
    EXPECT_TRUE(host.events({"box"}).empty());
}

} // namespace
