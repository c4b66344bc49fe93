// Taking the new game's player names from the players window's boxes.
#include "core/NewGame.h"

namespace core {

namespace {

/// Characters (code points) of UTF-8 text: every byte but the continuation bytes 10xxxxxx.
std::size_t characterCount(const std::string &text)
{
    std::size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

} // namespace

std::vector<std::string> takeNames(const PlayerBoxes &boxes)
{
    std::vector<std::string> names;
    for (int box = 1; box <= 4; ++box) {
        // Counted in characters, blanks included: a single character is no name.
        const std::string &text = boxes.Pname.at(box);
        if (characterCount(text) > 1)
            names.push_back(text);
    }
    // The computer plays as the last player taken; a typed "*" does not stop a second one.
    if (boxes.vsPc && !names.empty())
        names.back().insert(0, 1, '*');
    return names;
}

} // namespace core
