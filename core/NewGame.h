// The name rules of a new game: which of the players window's boxes become players.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace core {

/// What the players window holds when it closes.
struct PlayerBoxes
{
    /// Pname(1) .. Pname(4); index 0 is the window's unused template.
    std::array<std::string, 5> Pname{"", "Rookie", "", "", "Dibo"};
    /// The "vs PC" check box.
    bool vsPc = false;
    /// The window was closed by Cancel or its close box: the new game is abandoned.
    bool isCancelled = false;
};

/// The names of the new game's players 1 to maxP: every box whose UTF-8 text is longer than
/// one character (code point), in box order, stored as typed (box 4 is read even while disabled).
/// With "vs PC" ticked, the last name taken gets a "*" in front, even when it has one already; with
/// no name taken, no "*" is put anywhere.
std::vector<std::string> takeNames(const PlayerBoxes &boxes);

} // namespace core
