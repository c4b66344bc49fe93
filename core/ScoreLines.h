// The score board's header and its lines, one per player, built from the players table.
#pragma once

#include "core/Cell.h"
#include "core/Messages.h"
#include "core/Players.h"

#include <string>
#include <vector>

namespace core {

/// The caption above the list.
inline constexpr const char *ScoreHeader =
    GAME_TEXT("Scores", "    Player     Rounds    Score    Average    Ravolos");

/// Player p's line: the name, a tab, then Rnd, Tot, Avg and Nogs in their text forms, each
/// followed by " - ".
std::string scoreLine(const Players &players, int player);

/// The lines of players 1 to maxP; none while maxP is empty or 0.
std::vector<std::string> scoreLines(const Players &players, const Cell &maxP);

} // namespace core
