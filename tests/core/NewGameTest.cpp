// Tests of which players window boxes become the new game's players.
#include "core/NewGame.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace {

using core::PlayerBoxes;

// Hands filled-in player boxes to core::takeNames and compares the names it returns. Small builder
// functions make the boxes; those that change one setting take and return a copy, so they can be
// nested around each other. The rows pin three rules: a box with fewer than two characters is
// skipped, the rest keep their order, and vsPc puts a star before the last name taken.
struct NamesRow
{
    const char *name;
    PlayerBoxes boxes;
    std::vector<std::string> expected;
};

// Test names show the row's name, not its bytes.
void PrintTo(const NamesRow &row, std::ostream *out)
{
    *out << row.name;
}

PlayerBoxes boxes(std::string b1, std::string b2, std::string b3, std::string b4, bool vsPc = false)
{
    PlayerBoxes result;
    // Index 0 is the template box, so the four arguments land on indexes 1 to 4 and match their
    // box numbers.
    result.Pname = {"", std::move(b1), std::move(b2), std::move(b3), std::move(b4)};
    result.vsPc = vsPc;
    return result;
}

// Meant for boxes that keep their initial names; the boxes builder has its own argument for this
// flag.
PlayerBoxes vsPc(PlayerBoxes b)
{
    b.vsPc = true;
    return b;
}

// Fills index 0. The row uses "Ghost", which is long enough to count as a name, so an empty result
// shows that the box itself is ignored.
PlayerBoxes withTemplate(PlayerBoxes b, std::string text)
{
    b.Pname[0] = std::move(text);
    return b;
}

// takeNames pays no heed to this flag and still returns "Rookie" and "Dibo", so its caller has to
// check for a cancel.
PlayerBoxes cancelled(PlayerBoxes b)
{
    b.isCancelled = true;
    return b;
}

class TakeNamesTest : public testing::TestWithParam<NamesRow>
{
};

TEST_P(TakeNamesTest, TakesBoxesInOrder)
{
    EXPECT_EQ(core::takeNames(GetParam().boxes), GetParam().expected);
}

// The star goes to the last name taken, not to a fixed box: with "Rookie", "", "Kim", "" it marks
// Kim. It is added without looking at the name, so "*Dibo" becomes "**Dibo".
const NamesRow namesRows[] = {
    {"InitialBoxes", PlayerBoxes{}, {"Rookie", "Dibo"}},
    {"InitialBoxesVsPc", vsPc(PlayerBoxes{}), {"Rookie", "*Dibo"}},
    {"OnlyBoxTwo", boxes("", "Sam", "", ""), {"Sam"}},
    {"OneCharacterSkippedTwoTaken", boxes("A", "Al", "", ""), {"Al"}},
    {"VsPcMarksBoxThreeWhenBoxFourEmpty", boxes("Rookie", "", "Kim", "", true), {"Rookie", "*Kim"}},
    {"VsPcDoublesTypedStar", boxes("Rookie", "", "", "*Dibo", true), {"Rookie", "**Dibo"}},
    {"TypedStarKeptWithoutVsPc", boxes("*Ann", "", "", "*Bob"), {"*Ann", "*Bob"}},
    {"VsPcLeavesEarlierNamesAlone", boxes("*Ann", "Bob", "", "", true), {"*Ann", "*Bob"}},
    {"TwoBlanksAreAName", boxes("  ", " ", "", ""), {"  "}},
    {"NamesKeptUntrimmed", boxes(" Al ", "", "", ""), {" Al "}},
    // Length is counted in characters: "é", "Ö", "中" and "😀" are one each, not 2 to 4 bytes.
    {"OneAccentedLetterSkipped", boxes("\xc3\xa9", "\xc3\x96", "", ""), {}},
    {"OneCjkCharacterSkipped", boxes("\xe4\xb8\xad", "", "", ""), {}},
    {"OneEmojiSkipped", boxes("", "", "", "\xf0\x9f\x98\x80", true), {}},
    {"TwoMultiByteCharactersTaken",
     boxes("\xc3\x96z", "\xe4\xb8\xad\xe6\x96\x87", "", ""),
     {"\xc3\x96z", "\xe4\xb8\xad\xe6\x96\x87"}},
    {"NoNames", boxes("", "", "", ""), {}},
    {"NoNamesVsPcMarksNothing", boxes("A", " ", "", "x", true), {}},
    {"BoxesOneAndThree", boxes("Ann", "", "Bob", ""), {"Ann", "Bob"}},
    {"AllFourBoxes", boxes("Ann", "Bob", "Cy", "Di", true), {"Ann", "Bob", "Cy", "*Di"}},
    {"TemplateBoxIgnored", withTemplate(boxes("", "", "", ""), "Ghost"), {}},
    {"CancelDoesNotMatterHere", cancelled(PlayerBoxes{}), {"Rookie", "Dibo"}},
};

INSTANTIATE_TEST_SUITE_P(Boxes, TakeNamesTest, testing::ValuesIn(namesRows),
                         [](const testing::TestParamInfo<NamesRow> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
