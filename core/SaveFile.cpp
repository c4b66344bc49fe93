// Writing and reading the save file's blocks of eight lines per player.
#include "core/SaveFile.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace core {

void writeSaveFile(std::ostream &out, const Players &players, int count)
{
    count = std::clamp(count, 0, MaxPlayers);
    for (int player = 1; player <= count; ++player) {
        for (int row = 1; row <= PlayerRows; ++row)
            out << players(player, row).text() << "\r\n";
    }
}

std::string saveFileText(const Players &players, int count)
{
    std::ostringstream out;
    writeSaveFile(out, players, count);
    return out.str();
}

namespace {

enum class LineRead { Line, EndOfFile, TooLong, Failed };

/// Reads one line into `line`, without its LF and a CR right before that. Holds at most one
/// byte over the limit (a CR that may still be followed by LF), however long the line is.
LineRead readLine(std::istream &in, std::string &line)
{
    line.clear();
    bool anyByte = false;
    char c = 0;
    while (in.get(c)) {
        anyByte = true;
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return LineRead::Line;
        }
        if (line.size() > MaxSaveLineLength || (line.size() == MaxSaveLineLength && c != '\r'))
            return LineRead::TooLong;
        line.push_back(c);
    }
    if (in.bad())
        return LineRead::Failed;
    // The last line without its end: a CR there belongs to the line.
    if (line.size() > MaxSaveLineLength)
        return LineRead::TooLong;
    return anyByte ? LineRead::Line : LineRead::EndOfFile;
}

LoadResult failure(LoadError reason)
{
    LoadResult result;
    result.reason = reason;
    switch (reason) {
    case LoadError::None:
        break;
    case LoadError::Unreadable:
        result.error = "could not be read";
        break;
    case LoadError::EndsInsideBlock:
        result.error = "ends inside a player's block of eight lines";
        break;
    case LoadError::LineTooLong:
        result.error = "is not a saved game (a line is longer than 1 MiB)";
        break;
    }
    return result;
}

} // namespace

LoadResult readSaveFile(std::istream &in)
{
    LoadResult result;
    std::string line;
    // Whatever follows the fourth block is left unread.
    for (int player = 1; player <= MaxPlayers; ++player) {
        // A stream that failed before its end (one never opened, say) holds no saved game.
        if (in.fail() && !in.eof())
            return failure(LoadError::Unreadable);
        const bool atEnd = in.peek() == std::istream::traits_type::eof();
        if (in.bad())
            return failure(LoadError::Unreadable);
        if (atEnd)
            break;
        for (int row = 1; row <= PlayerRows; ++row) {
            switch (readLine(in, line)) {
            case LineRead::Line:
                result.players(player, row) = Cell::fromText(line);
                break;
            case LineRead::EndOfFile:
                return failure(LoadError::EndsInsideBlock);
            case LineRead::TooLong:
                return failure(LoadError::LineTooLong);
            case LineRead::Failed:
                return failure(LoadError::Unreadable);
            }
        }
        result.count = player;
    }
    result.isOk = true;
    return result;
}

} // namespace core
