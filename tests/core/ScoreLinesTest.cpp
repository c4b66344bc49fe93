// Tests of the score board's lines.
#include "core/ScoreLines.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace {

using core::Cell;
using core::Players;
namespace Row = core::Row;

Cell number(double value)
{
    return Cell::fromNumber(value);
}

Cell text(std::string value)
{
    return Cell::fromText(std::move(value));
}

// Fills the name and the four figures only. Rows 2 to 4 stay as they were, so a test can set them
// separately to show that they are ignored.
void setPlayer(Players &players, int p, Cell name, Cell rnd, Cell tot, Cell avg, Cell nogs)
{
    players(p, Row::Name) = std::move(name);
    players(p, Row::Rnd) = std::move(rnd);
    players(p, Row::Tot) = std::move(tot);
    players(p, Row::Avg) = std::move(avg);
    players(p, Row::Nogs) = std::move(nogs);
}

// One case for a single line. A cell given as {} is empty, which differs from a number cell
// holding 0: the first prints nothing, the second prints "0".
struct LineRow
{
    const char *name;
    Cell playerName, rnd, tot, avg, nogs;
    std::string expected;
};

// Test names show the row's name, not its bytes.
void PrintTo(const LineRow &row, std::ostream *out)
{
    *out << row.name;
}

class ScoreLineTest : public testing::TestWithParam<LineRow>
{
};

TEST_P(ScoreLineTest, JoinsNameAndFigures)
{
    const LineRow &row = GetParam();
    Players players;
    // Player 2 so that the line is known to read the column it is asked for.
    setPlayer(players, 1, text("Other"), number(9), number(9), number(9), number(9));
    setPlayer(players, 2, row.playerName, row.rnd, row.tot, row.avg, row.nogs);
    // Rows 2 to 4 stay out of the line.
    players(2, 2) = text("x");
    players(2, 3) = text("y");
    players(2, 4) = number(4);
    EXPECT_EQ(core::scoreLine(players, 2), row.expected);
}

// The name is followed by a tab, then each figure by " - ", the last one included. An empty figure
// leaves its separator standing, so four empty cells give " -  -  -  - ". Text cells are printed
// as they are, leading blank included.
const LineRow lineRows[] = {
    {"BeforeAnyConcession", text("Rookie"), {}, {}, {}, {}, "Rookie\t -  -  -  - "},
    {"NumberCells", text("Rookie"), number(3), number(41), number(13), number(0),
     "Rookie\t3 - 41 - 13 - 0 - "},
    {"FractionalAverage", text("Rookie"), number(2), number(27), number(13.5), number(0),
     "Rookie\t2 - 27 - 13.5 - 0 - "},
    {"TextCellsAsRead", text("Rookie"), text(" 3"), text("41"), text("13"), text(""),
     "Rookie\t 3 - 41 - 13 -  - "},
    {"ComputerPlayer", text("*Dibo"), number(3), number(30), number(10), number(1),
     "*Dibo\t3 - 30 - 10 - 1 - "},
    {"EmptyName", {}, number(1), number(5), number(5), number(0), "\t1 - 5 - 5 - 0 - "},
};

// The name becomes part of the test's name, so it must be unique within the table and consist of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cells, ScoreLineTest, testing::ValuesIn(lineRows),
                         [](const testing::TestParamInfo<LineRow> &info) {
                             return std::string(info.param.name);
                         });

// maxP is a cell and not an int because it can be empty, a number or a text read from a file, and
// each form has its own row.
struct LinesRow
{
    const char *name;
    Cell maxP;
    std::vector<std::string> expected;
};

// Test names show the row's name, not its bytes.
void PrintTo(const LinesRow &row, std::ostream *out)
{
    *out << row.name;
}

class ScoreLinesTest : public testing::TestWithParam<LinesRow>
{
protected:
    // The fourth player has a name and no figures, so a full list also covers a line without
    // numbers. Every call returns a new object.
    static Players fourPlayers()
    {
        Players players;
        setPlayer(players, 1, text("Ann"), number(1), number(2), number(2), number(0));
        setPlayer(players, 2, text("Bob"), number(1), number(0), number(0), number(1));
        setPlayer(players, 3, text("Cy"), number(2), number(7), number(3.5), number(0));
        setPlayer(players, 4, text("*Di"), {}, {}, {}, {});
        return players;
    }
};

TEST_P(ScoreLinesTest, ListsPlayersUpToMaxP)
{
    EXPECT_EQ(core::scoreLines(fourPlayers(), GetParam().maxP), GetParam().expected);
}

// These lines are written out by hand from the figures in fourPlayers; change both together. Cy's
// Avg of 3.5 is simply given there, since scoreLines prints the cell and does not calculate it.
const char *const annLine = "Ann\t1 - 2 - 2 - 0 - ";
const char *const bobLine = "Bob\t1 - 0 - 0 - 1 - ";
const char *const cyLine = "Cy\t2 - 7 - 3.5 - 0 - ";
const char *const diLine = "*Di\t -  -  -  - ";

// An empty, zero or negative maxP gives no lines. The text "2" counts like the number 2, and 7
// stops at the four players there are, so the list never reads a fifth column.
const LinesRow linesRows[] = {
    {"EmptyMaxP", {}, {}},
    {"ZeroMaxP", number(0), {}},
    {"EmptyTextMaxP", text(""), {}},
    {"NegativeMaxP", number(-1), {}},
    {"OnePlayer", number(1), {annLine}},
    {"TwoOfFour", number(2), {annLine, bobLine}},
    {"MaxPAsReadFromFile", text("2"), {annLine, bobLine}},
    {"AllFour", number(4), {annLine, bobLine, cyLine, diLine}},
    {"ClampedAtFour", number(7), {annLine, bobLine, cyLine, diLine}},
};

INSTANTIATE_TEST_SUITE_P(MaxP, ScoreLinesTest, testing::ValuesIn(linesRows),
                         [](const testing::TestParamInfo<LinesRow> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
