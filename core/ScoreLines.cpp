// The score board's lines, built from the players table's cells.
#include "core/ScoreLines.h"

namespace core {

std::string scoreLine(const Players &players, int player)
{
    std::string line = players(player, Row::Name).shown();
    line += '\t';
    for (const int row : {Row::Rnd, Row::Tot, Row::Avg, Row::Nogs}) {
        line += players(player, row).shown();
        line += " - ";
    }
    return line;
}

std::vector<std::string> scoreLines(const Players &players, const Cell &maxP)
{
    // maxP is used as a number (empty reads as 0) and never reaches past the last column.
    const double count = maxP.value();
    std::vector<std::string> lines;
    for (int player = 1; player <= MaxPlayers && player <= count; ++player)
        lines.push_back(scoreLine(players, player));
    return lines;
}

} // namespace core
