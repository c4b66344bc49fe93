// The save file: eight lines per player, rows 1 to 8 in order, CR LF line ends, no header.
#pragma once

#include "core/Cell.h"
#include "core/Players.h"

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>

namespace core {

/// A line longer than this marks a file as not a saved game.
constexpr std::size_t MaxSaveLineLength = 1024 * 1024;

/// Writes players 1 to `count` (0 to 4), each cell in its text form and a CR LF after it,
/// after a UTF-8 byte-order mark only where the first name begins like one.
void writeSaveFile(std::ostream &out, const Players &players, int count);
std::string saveFileText(const Players &players, int count);

/// Why a file was refused.
enum class LoadError {
    None,
    Unreadable,
    EndsInsideBlock,
    LineTooLong,
    CrLineEnds,
    /// Lines ended by a CR alone among others ended by CR LF, by LF alone, or by both.
    CrAmongCrLfs,
    CrAmongLfs,
    CrAmongCrLfsAndLfs,
    NulBytes,
};

struct LoadResult
{
    bool isOk = false;
    /// The players read; every cell that was read holds the line's text.
    core::Players players;
    /// Number of blocks read, 0 to 4.
    int count = 0;
    LoadError reason = LoadError::None;
    /// What is wrong with the file when !isOk, as a phrase: "ends inside a player's block".
    std::string error;
};

/// Reads at most four blocks of eight lines. The text is 8-bit, after a UTF-8 byte-order mark
/// if the file begins with one; UTF-16, LE or BE, after its mark or where the first line end
/// shows it, is read as UTF-8. Lines end with CR LF or LF alone; the last line may lack its
/// end, and NULs and Ctrl-Zs after it end the text. The end of the file is tested only before
/// a block: a file that ends inside one, a line over MaxSaveLineLength, a NUL byte in a line
/// or a stream error is reported and no players are returned. A block's worth of lines ended
/// by a CR alone, alone or among other line ends, is refused with that reason.
LoadResult readSaveFile(std::istream &in);

} // namespace core
