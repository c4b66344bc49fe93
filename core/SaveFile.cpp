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

/// The line ends met so far: LFs, and CRs that end no line.
struct LineEnds
{
    std::ptrdiff_t lfs = 0;
    std::ptrdiff_t loneCrs = 0;
};

/// Reads one line into `line`, without its LF and a CR right before that. Holds at most one
/// byte over the limit (a CR that may still be followed by LF), however long the line is.
/// Counts the line's LF and the CRs kept inside it in `ends`.
LineRead readLine(std::istream &in, std::string &line, LineEnds &ends)
{
    using Traits = std::istream::traits_type;
    line.clear();
    bool anyByte = false;
    // Straight from the buffer: a byte at a time through the stream is too slow for lines of
    // a mebibyte. A read error comes as an exception from the buffer.
    std::streambuf &buffer = *in.rdbuf();
    try {
        for (int next = buffer.sbumpc(); !Traits::eq_int_type(next, Traits::eof());
             next = buffer.sbumpc()) {
            const char c = Traits::to_char_type(next);
            anyByte = true;
            if (c == '\n') {
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                ++ends.lfs;
                ends.loneCrs += std::count(line.begin(), line.end(), '\r');
                return LineRead::Line;
            }
            if (line.size() > MaxSaveLineLength ||
                (line.size() == MaxSaveLineLength && c != '\r')) {
                ends.loneCrs += std::count(line.begin(), line.end(), '\r');
                return LineRead::TooLong;
            }
            line.push_back(c);
        }
    } catch (...) {
        in.setstate(std::ios::badbit);
        return LineRead::Failed;
    }
    in.setstate(std::ios::eofbit);
    ends.loneCrs += std::count(line.begin(), line.end(), '\r');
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
    case LoadError::CrLineEnds:
        result.error = "is not a saved game (its lines end with a carriage return alone)";
        break;
    }
    return result;
}

} // namespace

LoadResult readSaveFile(std::istream &in)
{
    LoadResult result;
    std::string line;
    // Lines ended by a CR alone (an old Mac's text) read as one long line: a block's worth of
    // them in a file without any LF tells why the file is refused.
    LineEnds ends;
    const auto refused = [&](LoadError why) {
        return failure(ends.lfs == 0 && ends.loneCrs >= PlayerRows - 1 ? LoadError::CrLineEnds
                                                                       : why);
    };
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
            switch (readLine(in, line, ends)) {
            case LineRead::Line:
                result.players(player, row) = Cell::fromText(line);
                break;
            case LineRead::EndOfFile:
                return refused(LoadError::EndsInsideBlock);
            case LineRead::TooLong:
                return refused(LoadError::LineTooLong);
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
