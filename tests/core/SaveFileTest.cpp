// Tests of writing and reading the save file.
#include "core/SaveFile.h"

#include <gtest/gtest.h>

#include <ostream>

#include <array>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using core::Cell;
using core::MaxSaveLineLength;
using core::Players;
namespace Row = core::Row;

// These messages are compared with LoadResult::error as whole strings, so a change of wording in
// the reader has to be made here too.
constexpr const char *endsInsideBlock = "ends inside a player's block of eight lines";
constexpr const char *lineTooLong = "is not a saved game (a line is longer than 1 MiB)";
constexpr const char *couldNotBeRead = "could not be read";
constexpr const char *crLineEnds =
    "is not a saved game (its lines end with a carriage return alone)";
constexpr const char *nulBytes =
    "is not a saved game (it holds NUL bytes, as UTF-16 text without a byte-order mark does)";

// Short names keep the tables below readable: this one makes a text cell, and n() a number cell.
// The difference matters because the writer gets both kinds, while the reader gives back texts.
Cell t(std::string text)
{
    return Cell::fromText(std::move(text));
}

Cell n(double value)
{
    return Cell::fromNumber(value);
}

// Sets five of the eight rows. The three between the name and Rnd stay untouched and are saved as
// empty lines.
void setPlayer(Players &players, int p, const std::string &name, Cell rnd, Cell tot, Cell avg,
               Cell nogs)
{
    players(p, Row::Name) = Cell::fromText(name);
    players(p, Row::Rnd) = rnd;
    players(p, Row::Tot) = tot;
    players(p, Row::Avg) = avg;
    players(p, Row::Nogs) = nogs;
}

// Must stay in step with exampleText, which is the same two players written out as bytes.
Players examplePlayers()
{
    Players players;
    setPlayer(players, 1, "Rookie", n(3), n(41), n(13), n(0));
    setPlayer(players, 2, "*Dibo", n(3), n(30), n(10), n(1));
    return players;
}

// Sixteen lines, eight for each player: the name, three empty lines, then Rnd, Tot, Avg and Nogs.
// The last line has its line end too.
const std::string exampleText = "Rookie\r\n\r\n\r\n\r\n3\r\n41\r\n13\r\n0\r\n"
                                "*Dibo\r\n\r\n\r\n\r\n3\r\n30\r\n10\r\n1\r\n";

// The string's length goes into the stream with it, so NUL bytes in a test file reach the reader.
core::LoadResult read(const std::string &bytes)
{
    std::istringstream in(bytes);
    return core::readSaveFile(in);
}

TEST(SaveFileWriteTest, WritesTheExampleByteForByte)
{
    EXPECT_EQ(core::saveFileText(examplePlayers(), 2), exampleText);

    std::ostringstream out;
    // A string stream does no line-end translation, so the carriage returns seen here come from
    // the writer itself. Both ways of writing must give the same bytes.
    core::writeSaveFile(out, examplePlayers(), 2);
    EXPECT_EQ(out.str(), exampleText);
}

TEST(SaveFileWriteTest, PlayerWithoutRoundsWritesEightLines)
{
    Players players;
    players(1, Row::Name) = Cell::fromText("Rookie");
    // Cells never set are written as empty lines, neither as "0" nor left out: the reader finds
    // blocks by counting eight lines, so a shorter block would shift the players after it.
    EXPECT_EQ(core::saveFileText(players, 1), "Rookie\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

TEST(SaveFileWriteTest, WritesOnlyTheFirstCountPlayers)
{
    EXPECT_EQ(core::saveFileText(examplePlayers(), 0), "");
    // The only star in the example starts the second player's name, so the text before it is
    // exactly the first block.
    EXPECT_EQ(core::saveFileText(examplePlayers(), 1),
              exampleText.substr(0, exampleText.find('*')));
}

TEST(SaveFileWriteTest, WritesEveryRowIncludingTheUnusedOnes)
{
    Players players;
    // Each row gets a letter of its own, 'a' for row 1 up to 'h' for row 8, so that a row dropped
    // or written out of order would show.
    for (int row = 1; row <= core::PlayerRows; ++row)
        players(1, row) = Cell::fromText(std::string(1, char('a' + row - 1)));
    EXPECT_EQ(core::saveFileText(players, 1), "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\n");
}

struct RoundTripRow
{
    // Becomes part of the test's name, for which GoogleTest wants unique names of letters and
    // digits, without blanks.
    const char *name;
    Players players;
    int count;
};

// Test names show the row's name, not its bytes.
void PrintTo(const RoundTripRow &row, std::ostream *out)
{
    *out << row.name;
}

// Takes each player's cells in the order Name, Rnd, Tot, Avg, Nogs. A {} in the tables is an empty
// cell, and players are numbered from 1 in the order listed.
Players roundTripPlayers(std::vector<std::array<Cell, 5>> rows)
{
    Players players;
    int p = 1;
    for (const auto &r : rows) {
        players(p, Row::Name) = r[0];
        players(p, Row::Rnd) = r[1];
        players(p, Row::Tot) = r[2];
        players(p, Row::Avg) = r[3];
        players(p, Row::Nogs) = r[4];
        ++p;
    }
    return players;
}

class SaveFileRoundTripTest : public testing::TestWithParam<RoundTripRow>
{
};

TEST_P(SaveFileRoundTripTest, ReadsBackWhatWasWritten)
{
    const RoundTripRow &row = GetParam();
    const std::string bytes = core::saveFileText(row.players, row.count);

    const core::LoadResult loaded = read(bytes);
    // Stops here on a refused file, as the cells below would then have nothing to compare with.
    ASSERT_TRUE(loaded.isOk) << loaded.error;
    ASSERT_EQ(loaded.count, row.count);
    // Runs past the count on purpose: slots that were not saved must come back empty, not as the
    // empty texts that blank lines give.
    for (int p = 1; p <= core::MaxPlayers; ++p) {
        for (int r = 1; r <= core::PlayerRows; ++r) {
            SCOPED_TRACE("player " + std::to_string(p) + " row " + std::to_string(r));
            const Cell &cell = loaded.players(p, r);
            if (p > row.count) {
                EXPECT_TRUE(cell.isEmpty());
                continue;
            }
            // Figures come back as texts with the same text form.
            EXPECT_TRUE(cell.isText());
            // Compared by text form, since a cell saved as the number 3 comes back as the text "3"
            // and the cells themselves differ in kind.
            EXPECT_EQ(cell.text(), row.players(p, r).text());
        }
    }
    // Saving what was loaded must give the same bytes again, so repeated loads and saves do not
    // slowly change a file.
    EXPECT_EQ(core::saveFileText(loaded.players, loaded.count), bytes);
}

// Values that a careless writer or reader would alter. Blanks around a name and figures such as "
// 3" or "41x" must not be tidied, and 41.0 / 3 needs a text that survives a second save. A first
// name starting with the bytes of a mark must come back whole, although the reader skips a mark at
// the start of a file, so its plain bytes alone would not do.
const RoundTripRow roundTripRows[] = {
    {"Example", examplePlayers(), 2},
    {"BlanksAndLeadingStar",
     roundTripPlayers(
         {{t(" Big Al "), n(1), n(4), n(4), n(0)}, {t("**Deep Blue"), n(2), n(0), n(0), n(2)}}),
     2},
    {"Utf8Names",
     roundTripPlayers({{t("Ren\xc3\xa9"), n(1), n(9), n(9), n(0)},
                       {t("\xe5\xa4\xaa\xe9\x83\x8e"), n(1), n(3), n(3), n(0)},
                       {t("\xf0\x9f\x8e\xb2 Dice"), {}, {}, {}, {}}}),
     3},
    {"EmptyStatistics", roundTripPlayers({{t("Rookie"), {}, {}, {}, {}}}), 1},
    {"EmptyName", roundTripPlayers({{Cell(), n(1), n(2), n(2), n(0)}}), 1},
    {"FractionsAndLargeFigures",
     roundTripPlayers({{t("Ann"), n(3), n(41), n(41.0 / 3), n(0)},
                       {t("Bob"), n(1e6), n(123456789), n(0.5), n(-2)}}),
     2},
    {"FiguresAlreadyTexts", roundTripPlayers({{t("Cy"), t(" 3"), t("41x"), t("1e3"), t("")}}), 1},
    // A first name that began like a byte-order mark lost it, or made the file UTF-16.
    {"FirstNameLikeAUtf8Mark", roundTripPlayers({{t("\xEF\xBB\xBFx"), {}, {}, {}, {}}}), 1},
    {"FirstNameLikeAUtf16LeMark", roundTripPlayers({{t("\xFF\xFEx"), {}, {}, {}, {}}}), 1},
    {"FirstNameLikeAUtf16BeMark", roundTripPlayers({{t("\xFE\xFF"), {}, {}, {}, {}}}), 1},
    {"FourPlayers",
     roundTripPlayers({{t("Ann"), n(1), n(1), n(1), n(0)},
                       {t("Bob"), n(2), n(2), n(1), n(1)},
                       {t("Cy"), n(3), n(3), n(1), n(2)},
                       {t("*Di"), n(4), n(4), n(1), n(3)}}),
     4},
};

INSTANTIATE_TEST_SUITE_P(Players, SaveFileRoundTripTest, testing::ValuesIn(roundTripRows),
                         [](const testing::TestParamInfo<RoundTripRow> &info) {
                             return std::string(info.param.name);
                         });

struct ReadRow
{
    std::string name;
    // A std::string, not a char pointer, because a row may hold NUL bytes.
    std::string bytes;
    int count;
    /// Empty when the file is a saved game.
    std::string error;
    /// Expected rows 1 to 8 of player 1 when it was read.
    std::vector<std::string> firstPlayer;
    /// Expected names of the players read.
    std::vector<std::string> names;
};

// Test names show the row's name, not its bytes.
void PrintTo(const ReadRow &row, std::ostream *out)
{
    *out << row.name;
}

// The lines of rookieRows with a name and line end of choice, so that one expectation serves files
// with different line ends.
std::string block(const std::string &name, const char *end = "\r\n")
{
    std::string text = name + end;
    // The seven lines after the name: three empty ones and four figures. The last one gets a line
    // end as well.
    for (const char *line : {"", "", "", "3", "41", "13", "0"})
        text += std::string(line) + end;
    return text;
}

std::string repeated(const std::string &text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

const std::vector<std::string> rookieRows = {"Rookie", "", "", "", "3", "41", "13", "0"};

// A row expects either players or an error, and with an error the count is 0 even if a whole block
// came first. An empty firstPlayer or names list means that part is not checked.
std::vector<ReadRow> readRows()
{
    // Exactly at the limit, so one more byte decides. A following CR LF, a bare LF or a mark in
    // front does not count towards the length, but a CR without its LF does, which is why longLine
    // + "\r" is refused.
    const std::string longLine(MaxSaveLineLength, 'x');
    // The length is given because a plain literal would end at the NUL and leave just "Ro".
    const std::string nul("Ro\0kie", 6);
    // The seven lines that complete a block whose name line is longLine.
    const std::string longBlockEnd = "\r\n\r\n\r\n3\r\n41\r\n13\r\n0\r\n";
    // A CR is dropped only right before an LF: "a\rb\r\n\r\r\n" reads as "a\rb" and "\r". Lone CRs
    // count as line ends once there are seven, as many as part the eight lines of a block; with
    // six the file is just too short. After four whole blocks nothing more is judged, not even a
    // line over the limit.
    return {
        {"EmptyFile", "", 0, "", {}, {}},
        {"OneBlock", block("Rookie"), 1, "", rookieRows, {"Rookie"}},
        {"TwoBlocks", exampleText, 2, "", {}, {"Rookie", "*Dibo"}},
        {"FiveBlocksReadsFour",
         block("Ann") + block("Bob") + block("Cy") + block("Di") + block("Ed"),
         4,
         "",
         {},
         {"Ann", "Bob", "Cy", "Di"}},
        {"RestAfterFourBlocksIgnored",
         block("Ann") + block("Bob") + block("Cy") + block("Di") + "partial\r\n" + longLine + "y",
         4,
         "",
         {},
         {"Ann", "Bob", "Cy", "Di"}},
        {"LfLineEnds", block("Rookie", "\n"), 1, "", rookieRows, {"Rookie"}},
        {"MixedLineEnds", "Rookie\n\r\n\n\r\n3\n41\r\n13\n0\r\n", 1, "", rookieRows, {"Rookie"}},
        {"LastLineWithoutEnd",
         "Rookie\r\n\r\n\r\n\r\n3\r\n41\r\n13\r\n0",
         1,
         "",
         rookieRows,
         {"Rookie"}},
        {"OnlyTheCrBeforeLfDropped",
         "a\rb\r\n\r\r\n\r\n\r\n\r\n\r\n\r\n\r",
         1,
         "",
         {"a\rb", "\r", "", "", "", "", "", "\r"},
         {}},
        // NULs used to be kept: text written as UTF-16 without a mark loaded as its bytes.
        {"NulByteInALine", block(nul), 0, nulBytes, {}, {}},
        {"InvalidUtf8Kept", block("x\xff\xfe\xc3("), 1, "", {}, {"x\xff\xfe\xc3("}},
        {"LineAtTheLimit", longLine + "\r\n" + longBlockEnd, 1, "", {}, {longLine}},
        {"LineAtTheLimitWithLfOnly", longLine + "\n" + longBlockEnd, 1, "", {}, {longLine}},
        {"EndsInsideFirstBlock",
         "Rookie\r\n\r\n\r\n\r\n3\r\n41\r\n13\r\n",
         0,
         endsInsideBlock,
         {},
         {}},
        {"EndsInsideSecondBlock", block("Ann") + "Bob\r\n\r\n", 0, endsInsideBlock, {}, {}},
        {"SingleLineOnly", "Rookie", 0, endsInsideBlock, {}, {}},
        {"LineOverTheLimit", longLine + "x\r\n" + longBlockEnd, 0, lineTooLong, {}, {}},
        {"LineOverTheLimitWithLfOnly", longLine + "x\n" + longBlockEnd, 0, lineTooLong, {}, {}},
        {"LineOverTheLimitByItsCr", longLine + "\r", 0, lineTooLong, {}, {}},
        {"LineOverTheLimitByALoneCr", longLine + "\rx\r\n" + longBlockEnd, 0, lineTooLong, {}, {}},
        // Used to be refused as ending inside a block, or as a line over the limit.
        {"CrOnlyLineEnds", block("Rookie", "\r"), 0, crLineEnds, {}, {}},
        {"CrOnlyLineEndsOverTheLimit",
         repeated(block("Rookie", "\r"), 40000),
         0,
         crLineEnds,
         {},
         {}},
        {"FewLoneCrsAreNoLineEnds", "a\rb\rc\rd\r", 0, endsInsideBlock, {}, {}},
        {"SixLoneCrsAreNoLineEnds", "a\rb\rc\rd\re\rf\r", 0, endsInsideBlock, {}, {}},
        {"SevenLoneCrsAreCrLineEnds", "a\rb\rc\rd\re\rf\rg\r", 0, crLineEnds, {}, {}},
        {"LastLineAtTheLimitWithoutEnd",
         "Ann\r\n\r\n\r\n\r\n3\r\n41\r\n13\r\n" + longLine,
         1,
         "",
         {"Ann", "", "", "", "3", "41", "13", longLine},
         {"Ann"}},
        {"ByteOrderMarkSkipped", "\xEF\xBB\xBF" + block("*Rookie"), 1, "", {}, {"*Rookie"}},
        {"ByteOrderMarkAloneIsAnEmptyFile", "\xEF\xBB\xBF", 0, "", {}, {}},
        {"ByteOrderMarkBeforeALineAtTheLimit",
         "\xEF\xBB\xBF" + longLine + "\r\n" + longBlockEnd,
         1,
         "",
         {},
         {longLine}},
        {"ByteOrderMarkOnlyAtTheStart",
         block("Ann") + "\xEF\xBB\xBF" + block("Bob"),
         2,
         "",
         {},
         {"Ann", "\xEF\xBB\xBF"
                 "Bob"}},
        {"StartOfAByteOrderMarkKept", block("\xEF\xBBx"), 1, "", {}, {"\xEF\xBBx"}},
        {"LastLineOverTheLimit",
         "Ann\r\n\r\n\r\n\r\n3\r\n41\r\n13\r\n" + longLine + "x",
         0,
         lineTooLong,
         {},
         {}},
    };
}

class SaveFileReadTest : public testing::TestWithParam<ReadRow>
{
};

TEST_P(SaveFileReadTest, ReadsBlocks)
{
    const ReadRow &row = GetParam();
    const core::LoadResult loaded = read(row.bytes);
    EXPECT_EQ(loaded.isOk, row.error.empty());
    EXPECT_EQ(loaded.error, row.error);
    // Stops on a wrong count, because the loops below use it and the expected names to choose
    // players.
    ASSERT_EQ(loaded.count, row.count);
    if (!row.error.empty()) {
        // A refused file yields no players at all: in EndsInsideSecondBlock, Ann's complete block
        // is not handed over either.
        EXPECT_EQ(loaded.players, Players{});
        return;
    }
    // The second condition skips the loop for rows that give no expected lines. at() throws if a
    // row lists fewer than eight.
    for (int r = 1; r <= core::PlayerRows && !row.firstPlayer.empty(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        // Compares whole cells, so figures must come back as texts and not as numbers.
        EXPECT_EQ(loaded.players(1, r), Cell::fromText(row.firstPlayer.at(r - 1)));
    }
    // The names are counted from 0 and the players from 1, hence the + 1.
    for (std::size_t p = 0; p < row.names.size(); ++p)
        EXPECT_EQ(loaded.players(int(p) + 1, Row::Name).text(), row.names[p]);
    for (int p = row.count + 1; p <= core::MaxPlayers; ++p)
        EXPECT_TRUE(loaded.players(p, Row::Name).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Files, SaveFileReadTest, testing::ValuesIn(readRows()),
                         [](const testing::TestParamInfo<ReadRow> &info) {
                             return info.param.name;
                         });

TEST(SaveFileReaderTest, EmptyLineReadsAsEmptyTextWorthZero)
{
    const core::LoadResult loaded = read(exampleText);
    // Row 2 is the first of the three empty lines after the name.
    const Cell &cell = loaded.players(1, 2);
    EXPECT_TRUE(cell.isText());
    EXPECT_EQ(cell.text(), "");
    EXPECT_EQ(cell.value(), 0.0);
}

TEST(SaveFileReaderTest, StopsAtTheLimitOfALongLine)
{
    // Far more than the limit on one line: the reader gives up at the limit and leaves the
    // rest of it in the stream.
    const std::size_t extra = 4096;
    std::istringstream in(std::string(MaxSaveLineLength + extra, 'x'));
    const core::LoadResult loaded = core::readSaveFile(in);
    EXPECT_EQ(loaded.error, lineTooLong);
    // tellg() gives -1 on a failed stream, which the cast below would turn into a huge number, so
    // the state is cleared first.
    in.clear();
    const auto consumed = static_cast<std::size_t>(in.tellg());
    // Two bytes beyond the limit are allowed, enough for the CR LF that may follow a line of full
    // length. The 4096 extra bytes make reading the whole line fail this check.
    EXPECT_LE(consumed, MaxSaveLineLength + 2);
}

TEST(SaveFileReaderTest, LeavesWhatFollowsTheFourthBlockUnread)
{
    const std::string four = block("Ann") + block("Bob") + block("Cy") + block("Di");
    std::istringstream in(four + "rest");
    EXPECT_TRUE(core::readSaveFile(in).isOk);
    in.clear();
    // Checks the exact position: a reader that looked ahead for a fifth block would have taken
    // part of "rest".
    EXPECT_EQ(static_cast<std::size_t>(in.tellg()), four.size());
}

/// A string buffer whose bytes run out in a read error rather than an end of file.
class FailingBuffer : public std::stringbuf
{
public:
    using std::stringbuf::stringbuf;

protected:
    // Called when the buffered bytes are used up. The input functions of std::istream catch the
    // exception and set badbit, so the stream looks broken rather than finished.
    int_type underflow() override
    {
        // The base class goes first, so the bytes given are still delivered and the error comes
        // only after them.
        const int_type next = std::stringbuf::underflow();
        if (traits_type::eq_int_type(next, traits_type::eof()))
            throw std::runtime_error("device error");
        return next;
    }
};

// Each row breaks off at a different stage of reading. The first and fourth matter most: with a
// normal end of file, "" is a valid save without players and one whole block is a valid save with
// one, so a reader that took the error for the end would report success.
TEST(SaveFileReaderTest, ReportsReadErrors)
{
    const struct
    {
        const char *name;
        // The UTF-16 rows give their length of 6 because they hold NUL bytes.
        std::string bytes;
    } rows[] = {
        {"BeforeAnyBlock", ""},
        {"InsideABlock", "Rookie\r\n\r\n"},
        {"InsideALine", "Rook"},
        {"BeforeTheSecondBlock", block("Rookie")},
        {"InsideAByteOrderMark", "\xFF"},
        {"InsideUtf16", std::string("\xFF\xFER\0o\0", 6)},
        {"InsideUtf16WithoutAMark", std::string("R\0\n\0o\0", 6)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Declared before the stream, which only points to it and does not own it.
        FailingBuffer buffer(row.bytes);
        std::istream in(&buffer);
        const core::LoadResult loaded = core::readSaveFile(in);
        EXPECT_FALSE(loaded.isOk);
        // The read error must win over messages about the content, such as a file ending inside a
        // block.
        EXPECT_EQ(loaded.error, couldNotBeRead);
        EXPECT_EQ(loaded.count, 0);
        EXPECT_EQ(loaded.players, Players{});
    }
}

TEST(SaveFileReaderTest, StreamAlreadyFailedIsNotRead)
{
    // The text itself would load as two players, so the refusal can come only from the state set
    // beforehand. Either bit must be enough.
    for (const auto state : {std::ios::badbit, std::ios::failbit}) {
        std::istringstream in(exampleText);
        in.setstate(state);
        const core::LoadResult loaded = core::readSaveFile(in);
        EXPECT_FALSE(loaded.isOk);
        EXPECT_EQ(loaded.error, couldNotBeRead);
    }
}

} // namespace
