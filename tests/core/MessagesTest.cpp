// Tests of how a message's values are filled into its text.
#include "core/Messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs core::fillIn over a table of patterns and values inside a single test. The row name is only
// a trace label, so it may hold blanks and percent signs.
struct FillRow
{
    const char *name;
    std::string pattern;
    std::vector<std::string> values;
    std::string expected;
};

// Filling is one pass over the pattern, and inserted values are not searched again: "%1 and %2"
// with "%2" and "x" gives "%2 and x", where replacing one number after the other would give "x and
// x". The row with a NUL byte passes its length, as a C string would stop there.
const FillRow fillRows[] = {
    {"values go in order",
     "%1, concedes with %2%.",
     {"Rookie", "47"},
     "Rookie, concedes with 47%."},
    {"a placeholder may come twice and out of order", "%2%1%2", {"a", "b"}, "bab"},
    {"a value holding a placeholder is taken as it is", "%1 and %2", {"%2", "x"}, "%2 and x"},
    {"a value holding a percent is taken as it is", "\"%1\"", {"50%1"}, "\"50%1\""},
    {"a percent before anything but a digit stays", "100%. 5%% %a", {"x"}, "100%. 5%% %a"},
    {"a percent at the very end stays", "at %1%", {"9"}, "at 9%"},
    {"%0 is no placeholder", "%0%1", {"x"}, "%0x"},
    {"a placeholder without a value stays", "%1 %2", {"a"}, "a %2"},
    {"no values leave the text alone", "Cheat mode=%1", {}, "Cheat mode=%1"},
    {"an empty value leaves nothing", "[%1]", {""}, "[]"},
    {"bytes of any value pass through",
     "%1",
     {std::string("\xe4\r\0", 3)},
     std::string("\xe4\r\0", 3)},
};

TEST(Messages, FillsInValues)
{
    for (const FillRow &row : fillRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(core::fillIn(row.pattern, row.values), row.expected);
    }
}

} // namespace
