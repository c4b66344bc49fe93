// The main window's table: its elements, their places in twips and their drawing order.
#include "desktop/look/Layout.h"

#include <string>

const char *railText()
{
    // Static, so the returned pointer outlives the call; the text has 3 + 68 + 3 = 74 characters.
    static const std::string text = "+-%" + std::string(68, '-') + "#-+";
    return text.c_str();
}

const std::vector<Element> &tableLayout()
{
    static const std::vector<Element> elements = [] {
        // Row order, not index, decides what covers what: Block 3 starts at 2040 while Blocks 1, 2
        // and 4 end at 2052, so it follows them.
        std::vector<Element> rows{
            {ElementKind::Block, 0, 0, 0, 4932, 852},
            {ElementKind::Block, 1, 0, 840, 252, 1212},
            {ElementKind::Block, 2, 4680, 840, 252, 1212},
            {ElementKind::Block, 4, 240, 960, 132, 1092},
            {ElementKind::Block, 5, 240, 840, 4452, 132},
            {ElementKind::Block, 3, 0, 2040, 4932, 252},
            {ElementKind::Line, 1, 240, 600, 4440, 0},
        };
        for (int n = 1; n <= 9; ++n)
            rows.push_back({ElementKind::Numb, n, 360.0 + 480.0 * (n - 1), 120, 372, 492});
        // Same columns as the Numbs, whose bottoms at 612 reach 12 twips under these tops.
        for (int n = 1; n <= 9; ++n)
            rows.push_back({ElementKind::Flap, n, 360.0 + 480.0 * (n - 1), 600, 372, 492});
        rows.push_back({ElementKind::Rail, 0, 120, 2040, 4692, 252});
        rows.push_back({ElementKind::Tally, 0, 4344, 2040, 0, 252});
        rows.push_back({ElementKind::Conceed, 0, 480, 2040, 0, 252});
        // At these places the dice overlap by 150 x 30 twips, with die 2 in front.
        rows.push_back({ElementKind::Die, 1, 2280, 1200, 270, 270});
        rows.push_back({ElementKind::Die, 2, 2400, 1440, 270, 270});
        return rows;
    }();
    return elements;
}
