// Small readable fixtures: boards from strings, players tables from save-file lines, dice.
#include "support/Builders.h"

#include <stdexcept>

// Character n - 1 sets flap n: "L.u......" locks flap 1, raises flap 3 and gives Score 1 and Up 3.
// An unknown character throws with the flaps before it already set and both sums unwritten.
void setFlaps(core::State &state, const std::string &flaps)
{
    if (flaps.size() != 9)
        throw std::invalid_argument("nine flaps expected: " + flaps);
    double up = 0;
    double locked = 0;
    for (int n = 1; n <= 9; ++n) {
        core::FlapState &flap = state.Flap[n];
        switch (flaps[static_cast<std::size_t>(n - 1)]) {
        case '.':
            flap.top = core::FlapDown;
            flap.tag = "0";
            break;
        case 'u':
            flap.top = core::FlapUp;
            flap.tag = "0";
            up += n;
            break;
        case 'L':
            flap.top = core::FlapUp;
            flap.tag = core::Locked;
            locked += n;
            break;
        default:
            throw std::invalid_argument("unknown flap state in " + flaps);
        }
    }
    state.Up = core::Cell::fromNumber(up);
    state.Score = core::Cell::fromNumber(locked);
}

std::string flapsOf(const core::State &state)
{
    std::string flaps;
    for (int n = 1; n <= 9; ++n) {
        const core::FlapState &flap = state.Flap[n];
        // Locked is tested first because setFlaps puts a locked flap in the up position too.
        flaps += flap.isLocked() ? 'L' : (flap.isUp() ? 'u' : '.');
    }
    return flaps;
}

core::Players playersFrom(const std::vector<std::string> &lines)
{
    core::Players players;
    for (std::size_t i = 0; i < lines.size() && i < core::MaxPlayers * core::PlayerRows; ++i) {
        // An empty line leaves its cell as constructed but still takes up its place.
        if (lines[i].empty())
            continue;
        // Each run of PlayerRows lines fills one player, so i == PlayerRows is player 2, row 1.
        const int player = static_cast<int>(i) / core::PlayerRows + 1;
        const int row = static_cast<int>(i) % core::PlayerRows + 1;
        players(player, row) = core::Cell::fromText(lines[i]);
    }
    return players;
}

double rollFor(int face)
{
    // The middle of the face's sixth of 0 to 1, clear of rounding at the edges: face 3 gives 2.5 /
    // 6, about 0.417.
    return (face - 1 + 0.5) / 6.0;
}
