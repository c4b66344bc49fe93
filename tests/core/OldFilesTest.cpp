// Save files from older versions and from text editors: what the score board shows, what is
// played, and the bytes saved back.
#include "core/Cell.h"
#include "core/Game.h"
#include "support/FakeHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using core::Cell;
namespace Row = core::Row;

namespace {

/// One player's block: the name, three empty lines, then Rnd, Tot, Avg and Nogs.
std::string block(const std::string &name, const std::string &rnd = "", const std::string &tot = "",
                  const std::string &avg = "", const std::string &nogs = "")
{
    // The four line ends after the name close the name line and the three empty ones, so a block
    // has eight lines. A figure left out still gives an empty line, since the lines are told apart
    // by position alone.
    return name + "\r\n\r\n\r\n\r\n" + rnd + "\r\n" + tot + "\r\n" + avg + "\r\n" + nogs + "\r\n";
}

const std::string Bom = "\xEF\xBB\xBF";
// Put after a "1", this spells 1e300 in 301 digits, as the board and the saved file must show it.
const std::string Zeros300(300, '0');

/// A Latin-1 text in UTF-16, as a Windows editor saves "Unicode": LE after its mark, or BE.
std::string utf16(const std::string &latin1, bool isBigEndian = false)
{
    // Big-endian text gets no mark, so the reader has to recognise it by its NUL bytes.
    std::string bytes = isBigEndian ? "" : "\xFF\xFE";
    for (const char c : latin1) {
        // Latin-1 codes equal the first 256 Unicode code points, so each byte becomes one unit
        // whose other half is NUL: 'J' gives 4A 00 in little-endian order and 00 4A in big-endian
        // order.
        bytes += isBigEndian ? std::string(1, '\0') + c : std::string(1, c) + '\0';
    }
    return bytes;
}

const std::string Aero = "*\xC6r\xF8";
// The same name in UTF-8: C6 becomes C3 86 and F8 becomes C3 B8.
const std::string AeroUtf8 = "*\xC3\x86r\xC3\xB8";

// Windows-1252 names are turned into UTF-8 for the board but saved with their own bytes, while
// UTF-16 files are saved back as UTF-8 and a leading UTF-8 mark is dropped. Bytes that are not
// valid UTF-8, such as overlong forms and surrogates, count as Windows-1252: C0 AF is shown as two
// letters, not as a slash.
TEST(OldFiles, ReadShownAndWrittenBack)
{
    const struct
    {
        const char *name;
        std::string file;
        /// Player 1 concedes a Ravolo (round score 0) after the load.
        bool concedes;
        // Name, tab, then Rnd, Tot, Avg and Nogs, each followed by " - ", in UTF-8 whatever the
        // file's encoding.
        std::string scoreLine;
        std::string saved;
    } rows[] = {
        {"Windows-1252 names", block("Jos\xE9", "3", "41") + block("M\xFCller \x80\x9F\x81"), false,
         "Jos\xC3\xA9\t3 - 41 -  -  - ",
         block("Jos\xE9", "3", "41") + block("M\xFCller \x80\x9F\x81")},
        {"UTF-8 name", block("Jos\xC3\xA9"), false, "Jos\xC3\xA9\t -  -  -  - ",
         block("Jos\xC3\xA9")},
        {"Windows-1252 euro and Y diaeresis", block("\x80uro \x9F"), false,
         "\xE2\x82\xACuro \xC5\xB8\t -  -  -  - ", block("\x80uro \x9F")},
        {"overlong UTF-8 of a slash (C0)", block("\xC0\xAF"), false,
         "\xC3\x80\xC2\xAF\t -  -  -  - ", block("\xC0\xAF")},
        {"overlong UTF-8 of DEL (C1)", block("\xC1\xBF"), false, "\xC3\x81\xC2\xBF\t -  -  -  - ",
         block("\xC1\xBF")},
        {"first encoded surrogate", block("\xED\xA0\x80"), false,
         "\xC3\xAD\xC2\xA0\xE2\x82\xAC\t -  -  -  - ", block("\xED\xA0\x80")},
        {"last encoded surrogate", block("\xED\xBF\xBF"), false,
         "\xC3\xAD\xC2\xBF\xC2\xBF\t -  -  -  - ", block("\xED\xBF\xBF")},
        {"the code point before the surrogates is UTF-8", block("\xED\x9F\xBF"), false,
         "\xED\x9F\xBF\t -  -  -  - ", block("\xED\x9F\xBF")},
        {"UTF-16 LE", utf16(block(Aero, "3", "41")), false, AeroUtf8 + "\t3 - 41 -  -  - ",
         block(AeroUtf8, "3", "41")},
        {"UTF-16 BE without a mark", utf16(block("Jos\xE9"), true), false,
         "Jos\xC3\xA9\t -  -  -  - ", block("Jos\xC3\xA9")},
        {"a Ctrl-Z and NULs after the last line", block("Bob", "1") + "\x1A" + std::string(9, '\0'),
         false, "Bob\t1 -  -  -  - ", block("Bob", "1")},
        {"UTF-8 looking like Windows-1252", block("\xC3\xA9"), false, "\xC3\xA9\t -  -  -  - ",
         block("\xC3\xA9")},
        {"a BOM", Bom + block("Bob", "1"), false, "Bob\t1 -  -  -  - ", block("Bob", "1")},
        {"only the start of a BOM", "\xEF\xBB" + block("x"), false,
         "\xC3\xAF\xC2\xBBx\t -  -  -  - ", "\xEF\xBB" + block("x")},
        {"1e5", block("Ann", "0", "1e5"), true, "Ann\t1 - 100000 - 100000 - 0 - ",
         block("Ann", "1", "100000", "100000", "0")},
        {"1e300", block("Ann", "0", "1e300"), true,
         "Ann\t1 - 1" + Zeros300 + " - 1" + Zeros300 + " - 0 - ",
         block("Ann", "1", "1" + Zeros300, "1" + Zeros300, "0")},
        {"-0", block("Ann", "-0", "-0", "-0", "-0"), true, "Ann\t1 - 0 - 0 - 0 - ",
         block("Ann", "1", "0", "0", "0")},
        {"1e-7", block("Ann", "0", "1e-7", "", "1e-7"), true,
         "Ann\t1 - 0.0000001 - 0 - 0.0000001 - ", block("Ann", "1", "0.0000001", "0", "0.0000001")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        core::State state;
        FakeHost host;
        core::Game game{state, host};
        host.files["game.sav"] = row.file;
        game.GameLoad();
        // A refused file would show up as a box. The box's text is streamed only when the check
        // fails, so taking entry 0 of an empty list never happens.
        ASSERT_TRUE(host.events({"box"}).empty()) << host.events({"box"})[0];
        if (row.concedes) {
            // Loaded figures stay texts until a round is counted, so these rows need a finished
            // round to show how numbers are written. With 45, the sum of flaps 1 to 9, the round
            // adds 0: "1e5" stays the total, Rnd goes from 0 to 1, and the average is 100000 / 1.
            state.Pass = Cell::fromNumber(1);
            state.Score = Cell::fromNumber(45);
            game.Conceed();
        }
        ASSERT_FALSE(host.scoreLines.empty());
        // Entry 0 is player 1's current line, not the oldest one: the conceding rows load with
        // round 0 and expect round 1 here.
        EXPECT_EQ(host.scoreLines[0], row.scoreLine);
        // The save goes over the file just loaded, so what is compared next is the rewritten
        // "game.sav".
        game.GameSave();
        EXPECT_EQ(host.files.at("game.sav"), row.saved);
    }
}

TEST(OldFiles, AStarAfterAMarkOrInUtf16StillMakesAComputerPlayer)
{
    const struct
    {
        const char *name;
        std::string file;
        std::string text;
    } rows[] = {
        {"after a UTF-8 mark", Bom + block("*Bob") + block("Ann"), "*Bob"},
        // Used to be played as a human: the star was the second byte of the text.
        {"UTF-16 LE", utf16(block(Aero) + block("Ann")), AeroUtf8},
        {"UTF-16 BE without a mark", utf16(block(Aero) + block("Ann"), true), AeroUtf8},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        core::State state;
        FakeHost host;
        core::Game game{state, host};
        host.files["game.sav"] = row.file;
        game.GameLoad();
        // The cell holds UTF-8 here because UTF-16 is converted on loading, unlike a Windows-1252
        // name, which keeps its bytes in the cell.
        EXPECT_EQ(state.Players(1, Row::Name).text(), row.text);
        EXPECT_TRUE(core::isComputerName(state.Players(1, Row::Name).text()));
        // The second block has no star, so this also shows that the first block's mark or encoding
        // does not shift the lines after it.
        EXPECT_FALSE(core::isComputerName(state.Players(2, Row::Name).text()));
        ASSERT_FALSE(host.scoreLines.empty());
        EXPECT_EQ(host.scoreLines[0], row.text + "\t -  -  -  - ");
    }
}

TEST(OldFiles, AWindows1252NameIsShownInTheBoxAndTheReadout)
{
    core::State state;
    FakeHost host;
    core::Game game{state, host};
    host.files["game.sav"] = block("M\xFCller");
    game.GameLoad();
    // Both the readout and the concession below take their player from Pass, so it is set after
    // the load and before either call.
    state.Pass = Cell::fromNumber(1);
    game.AllStat();
    EXPECT_NE(state.AllStat.caption.find("--Name=M\xC3\xBCller--"), std::string::npos)
        << state.AllStat.caption;
    game.Conceed();
    const auto boxes = host.events({"box"});
    // Exactly one box: neither the load nor the readout may add one of its own.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("M\xC3\xBCller"), std::string::npos) << boxes[0];
    EXPECT_EQ(state.Players(1, Row::Name).text(), "M\xFCller") << "the cell keeps its bytes";
}

// Covers both ends of the range, values with no exact binary form such as 0.1, and the smallest
// denormal, where digits are most easily lost.
TEST(NumberText, TheWholeRangeOfADoubleIsPlainAndReadsBack)
{
    const double rows[] = {
        1e5,
        1e15,
        1e16,
        1e22,
        1e300,
        -1e300,
        std::numeric_limits<double>::max(),
        -std::numeric_limits<double>::max(),
        1e-7,
        -1e-7,
        std::numeric_limits<double>::min(),
        std::numeric_limits<double>::denorm_min(),
        0.1,
        123456.789,
    };
    for (const double value : rows) {
        SCOPED_TRACE(value);
        const std::string text = core::numberText(value);
        // Rules out an exponent, a plus sign and words such as "inf".
        EXPECT_EQ(text.find_first_not_of("-0123456789."), std::string::npos) << text;
        // Compared exactly, not within a margin: the text must carry enough digits to give back
        // the very same double.
        EXPECT_EQ(core::leadingNumber(text), value) << text;
        EXPECT_EQ(core::leadingNumber("  " + text + "  "), value);
    }
    EXPECT_EQ(core::numberText(-0.0), "0");
    EXPECT_EQ(core::numberText(1e5), "100000");
    EXPECT_EQ(core::numberText(-1e-7), "-0.0000001");
    // Texts beyond a double's range read as 0, as a text without a number does.
    EXPECT_EQ(core::leadingNumber("1e309"), 0);
    // The smallest positive double is about 4.9e-324, so this text lies below the range just as
    // 1e309 lies above it.
    EXPECT_EQ(core::leadingNumber("1e-400"), 0);
    // -0.0 == 0 is true, so an equality check could not see the sign. Reading keeps it, and the
    // text form drops it.
    EXPECT_TRUE(std::signbit(core::leadingNumber("-0")));
    EXPECT_EQ(Cell::fromNumber(core::leadingNumber("-0")).text(), "0");
}

} // namespace
