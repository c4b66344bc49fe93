// Taking the new game's player names from the players window's boxes.
#include "core/NewGame.h"

namespace core {

std::vector<std::string> takeNames(const PlayerBoxes &boxes)
{
    std::vector<std::string> names;
    for (int box = 1; box <= 4; ++box) {
        // Byte length, blanks included: a single character is no name.
        const std::string &text = boxes.Pname.at(box);
        if (text.size() > 1)
            names.push_back(text);
    }
    // The computer plays as the last player taken; a typed "*" does not stop a second one.
    if (boxes.vsPc && !names.empty())
        names.back().insert(0, 1, '*');
    return names;
}

} // namespace core
