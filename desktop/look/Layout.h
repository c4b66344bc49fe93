// The main window's table: its elements, their places in twips and their drawing order.
#pragma once

#include <vector>

enum class ElementKind { Block, Line, Numb, Flap, Rail, Tally, Conceed, Die };

struct Element
{
    ElementKind kind;
    /// The index in its control array: Block(0..5), Line1(1), Numb(1..9), Flap(1..9),
    /// Die(1..2); 0 for the single labels.
    int index;
    double left;
    double top;
    double width;
    double height;
};

/// The client area under the menu bar, in twips.
constexpr double ClientWidth = 4935;
constexpr double ClientHeight = 2280;

/// The rail text: "+-%", 68 hyphens and "#-+".
const char *railText();

/// The visible elements from the back to the front. Flap tops, the dice's places and the
/// two rail numbers' widths come from the state; the rows hold their places at start.
const std::vector<Element> &tableLayout();
