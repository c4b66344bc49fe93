// The players table: four player columns by eight rows of cells, both numbered from 1.
#pragma once

#include "core/Cell.h"

#include <array>
#include <string>

namespace core {

constexpr int MaxPlayers = 4;
constexpr int PlayerRows = 8;

/// Row numbers of the players table. Rows 2 to 4 hold nothing the game uses.
namespace Row {
constexpr int Name = 1;
constexpr int Rnd = 5;
constexpr int Tot = 6;
constexpr int Avg = 7;
constexpr int Nogs = 8;
} // namespace Row

struct Players
{
    /// Index 0 of both arrays is unused, so cells are addressed as the game numbers them.
    std::array<std::array<Cell, PlayerRows + 1>, MaxPlayers + 1> cells{};

    /// The cell of `player` (1 to 4) in `row` (1 to 8).
    Cell &operator()(int player, int row) { return cells.at(player).at(row); }
    const Cell &operator()(int player, int row) const { return cells.at(player).at(row); }

    /// Empties every cell of the table.
    void clear() { cells = {}; }

    friend bool operator==(const Players &, const Players &) = default;
};

/// A computer player's name begins with "*"; an empty name is no computer player.
inline bool isComputerName(const std::string &name)
{
    return !name.empty() && name.front() == '*';
}

} // namespace core
