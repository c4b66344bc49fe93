// Tests of save files as other programs leave them: UTF-16 with and without a byte-order
// mark, NULs and Ctrl-Zs after the last line, and line ends of several kinds in one file.
#include "core/SaveFile.h"

#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace Row = core::Row;

constexpr const char *endsInsideBlock = "ends inside a player's block of eight lines";
constexpr const char *nulBytes =
    "is not a saved game (it holds NUL bytes, as UTF-16 text without a byte-order mark does)";
constexpr const char *crAmongCrLfs = "is not a saved game (its lines end partly with a carriage "
                                     "return and a line feed, partly with a carriage return "
                                     "alone)";
constexpr const char *crAmongLfs = "is not a saved game (its lines end partly with a line feed "
                                   "alone, partly with a carriage return alone)";
constexpr const char *crAmongBoth = "is not a saved game (its lines end partly with a carriage "
                                    "return and a line feed, partly with a line feed alone and "
                                    "partly with a carriage return alone)";

const std::string LeMark = "\xFF\xFE";
const std::string BeMark = "\xFE\xFF";

/// A player's eight lines: the name, three empty lines, then 3, 41, 13 and 0.
std::string block(const std::string &name, const std::string &end = "\r\n")
{
    std::string text = name + end;
    for (const char *line : {"", "", "", "3", "41", "13", "0"})
        text += line + end;
    return text;
}

/// `text` without its last line end.
std::string unended(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

/// The UTF-16 bytes of a text given in code units.
std::string utf16(const std::u16string &units, bool isBigEndian)
{
    std::string bytes;
    for (const char16_t unit : units) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += isBigEndian ? high : low;
        bytes += isBigEndian ? low : high;
    }
    return bytes;
}

/// The code units of an ASCII text.
std::u16string units(const std::string &ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

std::string le(const std::string &ascii)
{
    return utf16(units(ascii), false);
}

std::string be(const std::string &ascii)
{
    return utf16(units(ascii), true);
}

/// A block in UTF-16 whose name is given in code units.
std::string block16(const std::u16string &name, bool isBigEndian, const char *end = "\r\n")
{
    return utf16(name, isBigEndian) + utf16(units(block("", end)), isBigEndian);
}

const std::u16string Jose = u"Jos\u00e9";
const std::u16string Aero = u"*\u00c6r\u00f8";
const std::string JoseUtf8 = "Jos\xC3\xA9";
const std::string AeroUtf8 = "*\xC3\x86r\xC3\xB8";

struct TextRow
{
    const char *name;
    std::string bytes;
    /// Empty when the file is a saved game.
    std::string error;
    /// The names read, in UTF-8; every block holds 3, 41, 13, 0 as its figures.
    std::vector<std::string> names = {};
    /// The last line of the last block, where it is not "0".
    std::string lastLine = "0";
};

// Test names show the row's name, not its bytes.
void PrintTo(const TextRow &row, std::ostream *out)
{
    *out << row.name;
}

std::vector<TextRow> textRows()
{
    const std::string twoLe = block16(Jose, false) + block16(Aero, false);
    const std::string twoBe = block16(Jose, true) + block16(Aero, true);
    const std::vector<std::string> two = {JoseUtf8, AeroUtf8};
    const std::string nuls(512, '\0');
    const char16_t lone[] = {u'a', 0xD800, u'b', 0xDC00, 0xD800, 0xD800, 0xDC00};
    const std::u16string loneSurrogates(lone, std::size(lone));
    // Without the last line's CR LF, two code units of two bytes.
    const auto unended16 = [](const std::string &bytes) {
        return bytes.substr(0, bytes.size() - 4);
    };
    return {
        {"Utf16LeWithMark", LeMark + twoLe, "", two},
        {"Utf16LeWithMarkWithoutFinalLineEnd", LeMark + unended16(twoLe), "", two},
        {"Utf16BeWithMark", BeMark + twoBe, "", two},
        {"Utf16BeWithMarkWithoutFinalLineEnd", BeMark + unended16(twoBe), "", two},
        {"Utf16LeWithoutMark", twoLe, "", two},
        {"Utf16BeWithoutMark", twoBe, "", two},
        {"Utf16LeWithoutMarkLfOnly", block16(Jose, false, "\n"), "", {JoseUtf8}},
        {"Utf16BeWithoutMarkLfOnly", block16(Jose, true, "\n"), "", {JoseUtf8}},
        // U+4E00 has a NUL for its low byte: the line end alone tells the order.
        {"Utf16LeWithoutMarkNulLowByte",
         block16(u"\u4e00\u90ce", false),
         "",
         {"\xE4\xB8\x80\xE9\x83\x8E"}},
        // U+4E0A's low byte is an LF: the first line end is no line end, and the NULs tell.
        {"Utf16WithoutMarkLfLowByte", block16(u"\u4e0a\u7530", false), nulBytes},
        {"Utf16SurrogatePair",
         LeMark + block16(u"\U0001F3B2 Dice", false),
         "",
         {"\xF0\x9F\x8E\xB2 Dice"}},
        {"Utf16LoneSurrogates",
         LeMark + block16(loneSurrogates, false),
         "",
         {"a\xEF\xBF\xBD"
          "b\xEF\xBF\xBD\xEF\xBF\xBD\xF0\x90\x80\x80"}},
        {"Utf16OddLastByte", BeMark + unended16(twoBe) + "x", "", two, "0\xEF\xBF\xBD"},
        {"Utf16OddLastNul", LeMark + unended16(twoLe) + std::string(1, '\0'), "", two},
        {"Utf16NulsAfterTheLastLine", LeMark + twoLe + nuls, "", two},
        {"Utf16CtrlZAtTheEnd", BeMark + twoBe + be("\x1A"), "", two},
        {"Utf16NulCharacter", LeMark + block16(std::u16string(u"Ro\0kie", 6), false), nulBytes},
        {"Utf16MarkAlone", LeMark, ""},
        {"Utf16MixedLineEnds", LeMark + twoLe + le(block("Cy", "\r")), crAmongCrLfs},
        {"StartOfAUtf16LeMarkKept", block("\xFFx"), "", {"\xFFx"}},
        {"StartOfAUtf16BeMarkKept", block("\xFEx"), "", {"\xFEx"}},
        {"Utf16MarkAfterAUtf8MarkIsText", "\xEF\xBB\xBF" + BeMark + block("x"), "", {"\xFE\xFFx"}},

        {"CtrlZAfterTheLastLine", block("Ann") + "\x1A", "", {"Ann"}},
        {"CtrlZEndingTheLastLine", unended(block("Ann")) + "\x1A", "", {"Ann"}},
        {"CtrlZAlone", "\x1A", ""},
        {"NulsAfterTheLastLine", block("Ann") + nuls, "", {"Ann"}},
        {"NulsAndCtrlZsAfterTheLastLine", block("Ann") + "\x1A" + nuls + "\x1A", "", {"Ann"}},
        {"NulsEndingTheLastLine", unended(block("Ann")) + nuls, "", {"Ann"}},
        {"NulsAlone", nuls, nulBytes},
        {"NulsInsideABlock", "Ann\r\n\r\n" + nuls, endsInsideBlock},
        {"NulsBeforeMoreText", block("Ann") + nuls + block("Bob"), nulBytes},
        {"CtrlZInsideALineKept", block("A\x1Az"), "", {"A\x1Az"}},

        {"CrBlockAmongCrLfBlocks", block("Ann") + block("Bob", "\r"), crAmongCrLfs},
        {"CrBlockBeforeACrLfBlock", block("Ann", "\r") + block("Bob"), crAmongCrLfs},
        {"CrBlockAmongLfBlocks", block("Ann", "\n") + block("Bob", "\r"), crAmongLfs},
        {"CrLfLfAndCrBlocks", block("Ann") + block("Bob", "\n") + block("Cy", "\r"), crAmongBoth},
        // Used to load as four players, the second one's name a whole block.
        {"CrBlockAmongFourCrLfBlocks",
         block("Ann") + block("Bob", "\r") + block("Cy") + block("Di") + block("Ed"), crAmongCrLfs},
        {"CrLfAndLfBlocksRead", block("Ann") + block("Bob", "\n"), "", {"Ann", "Bob"}},
        {"SixLoneCrsAreText", block("a\rb\rc\rd\re\rf\rg"), "", {"a\rb\rc\rd\re\rf\rg"}},
        {"SevenLoneCrsAreLineEnds", block("a\rb\rc\rd\re\rf\rg\rh"), crAmongCrLfs},
    };
}

class SaveFileTextTest : public testing::TestWithParam<TextRow>
{
};

TEST_P(SaveFileTextTest, ReadsTheTextItHolds)
{
    const TextRow &row = GetParam();
    std::istringstream in(row.bytes);
    const core::LoadResult loaded = core::readSaveFile(in);
    EXPECT_EQ(loaded.error, row.error);
    EXPECT_EQ(loaded.isOk, row.error.empty());
    if (!loaded.isOk) {
        EXPECT_EQ(loaded.count, 0);
        EXPECT_EQ(loaded.players, core::Players{});
        return;
    }
    ASSERT_EQ(loaded.count, static_cast<int>(row.names.size()));
    const std::vector<std::string> figures = {"", "", "", "3", "41", "13", "0"};
    for (int p = 1; p <= loaded.count; ++p) {
        SCOPED_TRACE("player " + std::to_string(p));
        EXPECT_EQ(loaded.players(p, Row::Name).text(), row.names.at(p - 1));
        for (int r = 2; r <= core::PlayerRows; ++r) {
            const bool isLast = p == loaded.count && r == core::PlayerRows;
            EXPECT_EQ(loaded.players(p, r).text(), isLast ? row.lastLine : figures.at(r - 2))
                << "row " << r;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SaveFileTextTest, testing::ValuesIn(textRows()),
                         [](const testing::TestParamInfo<TextRow> &info) {
                             return std::string(info.param.name);
                         });

TEST(SaveFileTextTest, AUtf16FileIsWrittenBackInUtf8)
{
    std::istringstream in(LeMark + block16(Aero, false));
    const core::LoadResult loaded = core::readSaveFile(in);
    ASSERT_TRUE(loaded.isOk) << loaded.error;
    EXPECT_EQ(core::saveFileText(loaded.players, loaded.count), block(AeroUtf8));
}

} // namespace
