// Tests of the shape of the Help menu's texts and the oddities they keep on purpose.
#include "core/HelpTexts.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using core::HelpTopic;

// Describes help texts as rows of data and checks them with one parameterised test. The test
// fetches a topic's text from core::helpText, looks at its opening and its line-end bytes, then
// removes a closing separator if the row expects one. That removal has to come before the split,
// which would otherwise yield an extra empty last piece and upset the piece count. The pieces are
// then checked one by one for blanks and indents.
struct HelpRow
{
    const char *name;
    HelpTopic topic;
    /// How the text begins.
    std::string opening;
    /// "\r\r" between paragraphs, "\r" between the About box's lines.
    std::string separator;
    std::size_t pieces;
    /// The text ends in a separator after its last piece.
    bool endsWithSeparator;
    /// How the last piece ends.
    std::string lastEnding;
    /// Pieces (numbered from 1) that end in a blank; no other piece does.
    std::vector<std::size_t> endingInBlank;
    /// Leading blanks of each piece; none when left empty.
    std::vector<std::size_t> indents;
    // Exact, case-sensitive substrings, misspellings included. They are looked up after a closing
    // separator has been removed, so an entry cannot rely on that final break.
    std::vector<std::string> oddities;
};

// Test names show the row's name, not its bytes.
void PrintTo(const HelpRow &row, std::ostream *out)
{
    *out << row.name;
}

// Keeps empty pieces: "a\r\rb" gives "a" and "b", and an empty text gives one empty piece. A run
// that is too long leaves its surplus behind, so "a\r\r\rb" gives "a" and "\rb", which the test's
// search for '\r' in a piece then finds. The separator must not be empty, or start would not
// advance and the loop would not end.
std::vector<std::string> split(const std::string &text, const std::string &separator)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

bool endsWith(const std::string &text, const std::string &ending)
{
    // The sizes are compared first because the subtraction is unsigned: with an ending longer than
    // the text it would wrap, and compare would throw.
    return text.size() >= ending.size() &&
           text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

class HelpTextsTest : public testing::TestWithParam<HelpRow>
{
};

TEST_P(HelpTextsTest, HasItsShape)
{
    const HelpRow &row = GetParam();
    std::string text = core::helpText(row.topic);

    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(text.rfind(row.opening, 0), 0u) << text;
    EXPECT_EQ(text.find('\n'), std::string::npos);
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.front(), '\r');

    if (row.endsWithSeparator) {
        // Must stop the test on failure, since the next line cuts off that many characters
        // whatever they are.
        ASSERT_TRUE(endsWith(text, row.separator));
        text.resize(text.size() - row.separator.size());
    }
    EXPECT_FALSE(endsWith(text, "\r"));

    const std::vector<std::string> pieces = split(text, row.separator);
    // Stops here on a wrong count, because row.indents.at below throws for a piece that has no
    // entry.
    ASSERT_EQ(pieces.size(), row.pieces);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE("piece " + std::to_string(i + 1));
        const std::string &piece = pieces[i];
        ASSERT_FALSE(piece.empty());
        // Every carriage return belongs to a break of exactly the separator's length.
        EXPECT_EQ(piece.find('\r'), std::string::npos);
        // The row numbers pieces from 1 while i counts from 0.
        const bool blankWanted = std::find(row.endingInBlank.begin(), row.endingInBlank.end(),
                                           i + 1) != row.endingInBlank.end();
        EXPECT_EQ(piece.back() == ' ', blankWanted);
        if (blankWanted) {
            // Together with the check above this allows exactly one closing blank, not two.
            EXPECT_NE(piece[piece.size() - 2], ' ');
        }
        const std::size_t indent = row.indents.empty() ? 0 : row.indents.at(i);
        // A piece made of blanks alone gives npos and so fails here too.
        EXPECT_EQ(piece.find_first_not_of(' '), indent);
    }
    EXPECT_TRUE(endsWith(pieces.back(), row.lastEnding)) << pieces.back();

    for (const std::string &oddity : row.oddities)
        EXPECT_NE(text.find(oddity), std::string::npos) << oddity;
}

const HelpRow helpRows[] = {
    {"Rules",
     HelpTopic::Rules,
     "Try to match rolls of the dice",
     "\r\r",
     8,
     false,
     "(your average).",
     {},
     {},
     {"Concede (%)", "pound (#) sign", "flip up or down\r\r"}},
    {"MatchPlay",
     HelpTopic::MatchPlay,
     "To play against an opponent",
     "\r\r",
     3,
     false,
     "competition!",
     {},
     {},
     {"Match Play", "against the computer,\r\r", "asterisk (*)"}},
    {"SavingAndLoading",
     HelpTopic::SavingAndLoading,
     "To save the current game",
     "\r\r",
     3,
     false,
     "all scores.",
     {},
     {},
     {"Save Game", "Load Game", "*.SAV\r\r"}},
    {"ScoreBoard",
     HelpTopic::ScoreBoard,
     "To view the scores",
     "\r\r",
     1,
     false,
     "Options menu.",
     {},
     {},
     {"Score Board"}},
    {"Dice",
     HelpTopic::Dice,
     "Selecting Tumble",
     "\r\r",
     1,
     false,
     "random directions.",
     {},
     {},
     {"Tumble"}},
    {"Sounds",
     HelpTopic::Sounds,
     "Ravolo has the ability",
     "\r\r",
     3,
     true,
     "custom WAV files. ",
     {2, 3},
     {},
     {"a sound effects", "overwiting", "search %1 and", "(RAVOLOx.WAV)"}},
    {"Keys",
     HelpTopic::Keys,
     "Space or Return rolls the dice",
     "\r\r",
     6,
     false,
     "concede with \"%\".",
     {},
     {},
     {}},
    {"About",
     HelpTopic::About,
     "   Ravolo Pro v1.2002.\r",
     "\r",
     3,
     false,
     "the Ravolo team",
     {},
     {3, 5, 6},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Topics, HelpTextsTest, testing::ValuesIn(helpRows),
                         [](const testing::TestParamInfo<HelpRow> &info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // the names must be unique within the suite.
                             return std::string(info.param.name);
                         });

} // namespace
