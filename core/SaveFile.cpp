// Writing and reading the save file's blocks of eight lines per player.
#include "core/SaveFile.h"

#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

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

/// Reads one line into `line`, without its LF and a CR right before that, through `room`
/// (MaxSaveLineLength + 2 bytes). Takes at most one byte over the limit (a CR that may still
/// be followed by LF), however long the line is. Counts the line's LF and the CRs kept
/// inside it in `ends`.
LineRead readLine(std::istream &in, std::string &line, std::vector<char> &room, LineEnds &ends)
{
    // The stream's own getline copies whole runs out of its buffer: a byte at a time is too
    // slow for lines of a mebibyte. It stores at most the limit and one byte more.
    in.getline(room.data(), static_cast<std::streamsize>(room.size()), '\n');
    if (in.bad())
        return LineRead::Failed;
    const auto got = static_cast<std::size_t>(in.gcount());
    LineRead read = LineRead::Line;
    std::size_t length = got;
    if (in.eof()) {
        // The end of the file, before any LF: a CR there belongs to the line.
        if (got == 0)
            return LineRead::EndOfFile;
        in.clear(std::ios::eofbit);
        if (length > MaxSaveLineLength)
            read = LineRead::TooLong;
    } else if (!in.fail()) {
        // Ended by LF, which was taken too (also right after the limit and one byte more).
        length = got - 1;
        ++ends.lfs;
        if (length > 0 && room[length - 1] == '\r')
            --length;
        if (length > MaxSaveLineLength)
            read = LineRead::TooLong;
    } else {
        // The limit and one byte more were stored: a line of the limit only if they end in
        // CR and an LF follows.
        in.clear();
        read = LineRead::TooLong;
        if (room[got - 1] == '\r' && std::istream::traits_type::eq_int_type(in.peek(), '\n')) {
            in.get();
            ++ends.lfs;
            length = got - 1;
            read = LineRead::Line;
        } else if (in.bad()) {
            return LineRead::Failed;
        }
    }
    // Only a file without any LF before can be one of lone CRs.
    if (ends.lfs <= 1)
        ends.loneCrs +=
            std::count(room.begin(), room.begin() + static_cast<std::ptrdiff_t>(length), '\r');
    if (read == LineRead::Line)
        line.assign(room.data(), length);
    return read;
}

/// Skips a UTF-8 byte-order mark at the very start, as a text editor may write one. Bytes
/// that only begin like one are put back.
void skipByteOrderMark(std::istream &in)
{
    static constexpr unsigned char Mark[] = {0xEF, 0xBB, 0xBF};
    int taken = 0;
    while (taken < 3 && in.peek() == Mark[taken]) {
        in.get();
        ++taken;
    }
    if (taken == 3)
        return;
    while (taken-- > 0)
        in.unget();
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
    std::vector<char> room(MaxSaveLineLength + 2);
    // Lines ended by a CR alone (an old Mac's text) read as one long line: a block's worth of
    // them in a file without any LF tells why the file is refused.
    LineEnds ends;
    const auto refused = [&](LoadError why) {
        return failure(ends.lfs == 0 && ends.loneCrs >= PlayerRows - 1 ? LoadError::CrLineEnds
                                                                       : why);
    };
    skipByteOrderMark(in);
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
            switch (readLine(in, line, room, ends)) {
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
