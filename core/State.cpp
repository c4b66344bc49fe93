// Helpers of the main window's state.
#include "core/State.h"

#include <algorithm>

namespace core {

int State::current() const
{
    // Pass only ever holds 1 to 4; the clamp keeps a stray value from reaching outside
    // the table.
    return std::clamp(static_cast<int>(Pass.value()), 1, MaxPlayers);
}

std::string State::currentName() const
{
    return Players(current(), Row::Name).text();
}

} // namespace core
