// Cells: the leading-number rule and the plain decimal text form.
#include "core/Cell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Spaces and tabs in front are skipped, and reading stops at the first character that cannot
// continue the number. An exponent with no digits is dropped, so "3e+" gives 3. "0x1A" stops at
// the x and gives 0, and "1e999", too large for a double, gives 0 and not infinity.
TEST(LeadingNumber, ReadsTheNumberAtTheFront)
{
    const struct
    {
        const char *text;
        double value;
    } rows[] = {
        {"", 0},    {"abc", 0},       {"3", 3},      {" 3", 3},     {"   42 rounds", 42},
        {"\t7", 7}, {"-5", -5},       {"+5", 5},     {"1.5", 1.5},  {".5", 0.5},
        {"5.", 5},  {"-.25x", -0.25}, {"12abc", 12}, {"1e3", 1000}, {"2E-2", 0.02},
        {"3e", 3},  {"3e+", 3},       {"-", 0},      {".", 0},      {"- 5", 0},
        {"1,5", 1}, {"0x1A", 0},      {"inf", 0},    {"nan", 0},    {"1e999", 0},
        {"007", 7}, {"*Dibo", 0},     {"3 4", 3},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string("\"") + row.text + "\"");
        EXPECT_EQ(core::leadingNumber(row.text), row.value);
    }
}

// Negative zero loses its sign, yet still passes the read-back check because 0 == -0.0.
TEST(NumberText, IsPlainDecimalAndReadsBack)
{
    const struct
    {
        double value;
        const char *text;
    } rows[] = {
        {16, "16"},   {0, "0"},     {-0.0, "0"},  {45, "45"},
        {-3, "-3"},   {2.5, "2.5"}, {100, "100"}, {1e21, "1000000000000000000000"},
        {0.1, "0.1"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(core::numberText(row.value), row.text);
        EXPECT_EQ(core::leadingNumber(core::numberText(row.value)), row.value);
    }
    // Infinity and NaN stand apart from the rows since they cannot read back: "0" gives 0, and NaN
    // does not even equal itself.
    EXPECT_EQ(core::numberText(std::numeric_limits<double>::infinity()), "0");
    EXPECT_EQ(core::numberText(std::nan("")), "0");
}

TEST(CellKinds, JoinAndReadByKind)
{
    const struct
    {
        const char *name;
        core::Cell cell;
        const char *text;
        double value;
    } rows[] = {
        {"empty", core::Cell(), "", 0},
        {"number", core::Cell::fromNumber(16), "16", 16},
        {"text with a number", core::Cell::fromText(" 3"), " 3", 3},
        {"text without one", core::Cell::fromText("Rookie"), "Rookie", 0},
        {"empty text", core::Cell::fromText(""), "", 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.cell.text(), row.text);
        EXPECT_EQ(row.cell.value(), row.value);
    }
    // Both sides have the text "" and the value 0, so the comparison has to look at the kind of
    // the cell as well.
    EXPECT_NE(core::Cell(), core::Cell::fromText("")) << "an empty cell is not an empty text";
}

} // namespace
