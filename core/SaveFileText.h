// The encodings a save file may come in, and UTF-16 text decoded to UTF-8 as it is read.
#pragma once

#include <cstddef>
#include <istream>
#include <streambuf>
#include <string>
#include <string_view>

namespace core {

/// NUL and Ctrl-Z: after the last line, the end of a text as old DOS editors and disks
/// padded with zeros leave it.
constexpr bool isTailByte(char c)
{
    return c == '\0' || c == '\x1A';
}

enum class ByteOrderMark { None, Utf8, Utf16Le, Utf16Be };

/// Takes a byte-order mark off the front of `in`: EF BB BF, FF FE (UTF-16 LE) or FE FF
/// (UTF-16 BE). Bytes that only begin like one are put back.
ByteOrderMark takeByteOrderMark(std::istream &in);

/// Whether a file's first line, read as bytes up to its first LF, shows UTF-16 without a
/// mark: its LF was the low byte of a code unit whose high byte is NUL. `raw` is the line as
/// it stood, without the LF, and `next` the byte after the LF (or EOF). An 8-bit save holds
/// no NUL, so the pattern never misreads one.
bool isUtf16LeLine(std::string_view raw, std::istream::int_type next);
bool isUtf16BeLine(std::string_view raw);

/// The text of a UTF-16 file, LE or BE, as UTF-8. A surrogate without its partner, and an odd
/// last byte that is not NUL or Ctrl-Z, read as U+FFFD; a NUL or Ctrl-Z there belongs to the
/// file's tail. A read error of `source` reaches the stream reading this buffer as an
/// exception, which makes it bad.
class Utf16Text : public std::streambuf
{
public:
    /// `taken` are bytes of the text already read from `source`, after any mark.
    Utf16Text(std::streambuf &source, bool isBigEndian, std::string taken = {});

protected:
    int_type underflow() override;

private:
    void put(char16_t unit);
    void finish();

    std::streambuf &m_source;
    bool m_isBigEndian;
    std::string m_taken;
    std::size_t m_takenUsed = 0;
    /// The first byte of a code unit whose second is still to come.
    char m_byte = 0;
    bool m_hasByte = false;
    /// A high surrogate waiting for its low one.
    char16_t m_high = 0;
    bool m_isAtEnd = false;
    /// The decoded text handed out.
    std::string m_text;
};

} // namespace core
