// Writing and reading the save file's blocks of eight lines per player.
#include "core/SaveFile.h"

#include "core/SaveFileText.h"

#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

namespace core {

void writeSaveFile(std::ostream &out, const Players &players, int count)
{
    count = std::clamp(count, 0, MaxPlayers);
    // A first name that begins like a byte-order mark would lose those bytes on reading, or
    // turn the file into UTF-16: a UTF-8 mark of its own in front keeps it as it is.
    if (count > 0) {
        const std::string first = players(1, 1).text();
        if (first.starts_with("\xEF\xBB\xBF") || first.starts_with("\xFF\xFE") ||
            first.starts_with("\xFE\xFF"))
            out << "\xEF\xBB\xBF";
    }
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

/// The line ends met so far.
struct LineEnds
{
    std::ptrdiff_t crLfs = 0;
    std::ptrdiff_t lfs = 0;
    /// CRs that end no line (read as part of one).
    std::ptrdiff_t loneCrs = 0;
};

/// Reads the lines of one text. Each line stays in a room of MaxSaveLineLength + 2 bytes, as
/// it stood, until the next is read.
class LineReader
{
public:
    explicit LineReader(std::istream &in) : m_in(in), m_room(MaxSaveLineLength + 2) {}

    LineRead next(std::string &line);
    const LineEnds &ends() const { return m_ends; }
    /// The last line read as it stood, with any CR before its LF but not the LF; at the end of
    /// the text, with its tail.
    std::string_view raw() const { return {m_room.data(), m_rawLength}; }
    /// Whether an LF ended the last line read.
    bool isEndedByLf() const { return m_isEndedByLf; }

private:
    std::istream &m_in;
    std::vector<char> m_room;
    std::size_t m_rawLength = 0;
    bool m_isEndedByLf = false;
    LineEnds m_ends;
};

/// Reads one line into `line`, without its LF and a CR right before that. Takes at most one
/// byte over the limit (a CR that may still be followed by LF), however long the line is. At
/// the end of the text, a tail of NULs and Ctrl-Zs is no part of the last line.
LineRead LineReader::next(std::string &line)
{
    // The stream's own getline copies whole runs out of its buffer: a byte at a time is too
    // slow for lines of a mebibyte. It stores at most the limit and one byte more.
    std::istream &in = m_in;
    std::vector<char> &room = m_room;
    in.getline(room.data(), static_cast<std::streamsize>(room.size()), '\n');
    if (in.bad())
        return LineRead::Failed;
    const auto got = static_cast<std::size_t>(in.gcount());
    LineRead read = LineRead::Line;
    std::size_t length = got;
    m_rawLength = got;
    m_isEndedByLf = false;
    if (in.eof()) {
        // The end of the file, before any LF: a CR there belongs to the line.
        while (length > 0 && isTailByte(room[length - 1]))
            --length;
        if (length == 0)
            return LineRead::EndOfFile;
        in.clear(std::ios::eofbit);
        if (length > MaxSaveLineLength)
            read = LineRead::TooLong;
    } else if (!in.fail()) {
        // Ended by LF, which was taken too (also right after the limit and one byte more).
        length = got - 1;
        m_rawLength = length;
        m_isEndedByLf = true;
        if (length > 0 && room[length - 1] == '\r') {
            --length;
            ++m_ends.crLfs;
        } else {
            ++m_ends.lfs;
        }
        if (length > MaxSaveLineLength)
            read = LineRead::TooLong;
    } else {
        // The limit and one byte more were stored: a line of the limit only if they end in
        // CR and an LF follows.
        in.clear();
        read = LineRead::TooLong;
        if (room[got - 1] == '\r' && std::istream::traits_type::eq_int_type(in.peek(), '\n')) {
            in.get();
            ++m_ends.crLfs;
            length = got - 1;
            m_isEndedByLf = true;
            read = LineRead::Line;
        } else if (in.bad()) {
            return LineRead::Failed;
        }
    }
    m_ends.loneCrs +=
        std::count(room.begin(), room.begin() + static_cast<std::ptrdiff_t>(length), '\r');
    if (read == LineRead::Line)
        line.assign(room.data(), length);
    return read;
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
    case LoadError::CrAmongCrLfs:
        result.error = "is not a saved game (its lines end partly with a carriage return and a "
                       "line feed, partly with a carriage return alone)";
        break;
    case LoadError::CrAmongLfs:
        result.error = "is not a saved game (its lines end partly with a line feed alone, partly "
                       "with a carriage return alone)";
        break;
    case LoadError::CrAmongCrLfsAndLfs:
        result.error = "is not a saved game (its lines end partly with a carriage return and a "
                       "line feed, partly with a line feed alone and partly with a carriage "
                       "return alone)";
        break;
    case LoadError::NulBytes:
        result.error = "is not a saved game (it holds NUL bytes, as UTF-16 text without a "
                       "byte-order mark does)";
        break;
    }
    return result;
}

/// Why a text with these line ends is no saved game, if they tell: a block's worth of lone
/// CRs are line ends, alone or among others. Fewer may be part of a line.
LoadError lineEndsError(const LineEnds &ends)
{
    if (ends.loneCrs < PlayerRows - 1)
        return LoadError::None;
    if (ends.crLfs > 0 && ends.lfs > 0)
        return LoadError::CrAmongCrLfsAndLfs;
    if (ends.crLfs > 0)
        return LoadError::CrAmongCrLfs;
    if (ends.lfs > 0)
        return LoadError::CrAmongLfs;
    return LoadError::CrLineEnds;
}

/// The blocks read, unless lone CRs inside their lines were a block's line ends all the same.
LoadResult accepted(LoadResult result, const LineEnds &ends)
{
    if (const LoadError error = lineEndsError(ends); error != LoadError::None)
        return failure(error);
    result.isOk = true;
    return result;
}

/// Whether the first line, read as bytes, shows UTF-16 without a mark, and in which order.
bool isUtf16WithoutMark(std::istream &in, const LineReader &lines, bool &isBigEndian)
{
    if (!lines.isEndedByLf())
        return false;
    const bool isLe = isUtf16LeLine(lines.raw(), in.peek());
    isBigEndian = !isLe && isUtf16BeLine(lines.raw());
    return isLe || isBigEndian;
}

LoadResult readBlocks(std::istream &in, bool mayBeUtf16);

/// Reads the blocks of a text after its first line has shown it to be UTF-16.
LoadResult readUtf16Again(std::istream &in, const LineReader &lines, bool isBigEndian)
{
    Utf16Text decoded(*in.rdbuf(), isBigEndian, std::string(lines.raw()) + '\n');
    std::istream text(&decoded);
    return readBlocks(text, false);
}

/// Reads the blocks of `in`. `mayBeUtf16`: the text is bytes without a mark, so its first
/// line may still show UTF-16.
LoadResult readBlocks(std::istream &in, bool mayBeUtf16)
{
    LoadResult result;
    std::string line;
    LineReader lines(in);
    const auto refused = [&](LoadError why) {
        const LoadError ends = lineEndsError(lines.ends());
        return failure(ends == LoadError::None ? why : ends);
    };
    // Whatever follows the fourth block is left unread.
    for (int player = 1; player <= MaxPlayers; ++player) {
        // A stream that failed before its end (one never opened, say) holds no saved game.
        if (in.fail() && !in.eof())
            return failure(LoadError::Unreadable);
        for (int row = 1; row <= PlayerRows; ++row) {
            switch (lines.next(line)) {
            case LineRead::Line:
                break;
            case LineRead::EndOfFile:
                // The end of the file is looked for only before a block.
                if (row > 1)
                    return refused(LoadError::EndsInsideBlock);
                // NULs end a text, but do not make one.
                if (player == 1 && lines.raw().find('\0') != std::string_view::npos)
                    return failure(LoadError::NulBytes);
                return accepted(std::move(result), lines.ends());
            case LineRead::TooLong:
                return refused(LoadError::LineTooLong);
            case LineRead::Failed:
                return failure(LoadError::Unreadable);
            }
            bool isBigEndian = false;
            if (mayBeUtf16 && player == 1 && row == 1 && isUtf16WithoutMark(in, lines, isBigEndian))
                return readUtf16Again(in, lines, isBigEndian);
            if (in.bad())
                return failure(LoadError::Unreadable);
            if (line.find('\0') != std::string::npos)
                return failure(LoadError::NulBytes);
            result.players(player, row) = Cell::fromText(line);
            if (row == PlayerRows)
                result.count = player;
        }
    }
    return accepted(std::move(result), lines.ends());
}

} // namespace

LoadResult readSaveFile(std::istream &in)
{
    if (in.fail())
        return failure(LoadError::Unreadable);
    const ByteOrderMark mark = takeByteOrderMark(in);
    if (in.bad())
        return failure(LoadError::Unreadable);
    if (mark == ByteOrderMark::Utf16Le || mark == ByteOrderMark::Utf16Be) {
        Utf16Text decoded(*in.rdbuf(), mark == ByteOrderMark::Utf16Be);
        std::istream text(&decoded);
        return readBlocks(text, false);
    }
    return readBlocks(in, mark == ByteOrderMark::None);
}

} // namespace core
