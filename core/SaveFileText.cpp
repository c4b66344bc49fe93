// Byte-order marks, UTF-16 without one, and UTF-16 text decoded to UTF-8.
#include "core/SaveFileText.h"

#include "core/Cell.h"

#include <array>

namespace core {

// Recognises the encoding of a save's text and turns UTF-16 into UTF-8 as it is read. The decoder
// is a stream buffer: each refill pulls a block of raw bytes, pairs them into code units and hands
// out the UTF-8 they make. A half unit or a high surrogate at a block's end waits in members for
// the next block. A mark has to be taken off first, as the decoder would pass it on as text.
ByteOrderMark takeByteOrderMark(std::istream &in)
{
    const auto next = [&](unsigned char byte) {
        if (in.peek() != byte)
            return false;
        in.get();
        return true;
    };
    if (next(0xFF)) {
        if (next(0xFE))
            return ByteOrderMark::Utf16Le;
        // In a file of the single byte FF, the second peek has set eofbit; unget clears it, so FF
        // still reads as text.
        in.unget();
    } else if (next(0xFE)) {
        if (next(0xFF))
            return ByteOrderMark::Utf16Be;
        in.unget();
    } else if (next(0xEF)) {
        if (next(0xBB)) {
            if (next(0xBF))
                return ByteOrderMark::Utf8;
            in.unget();
        }
        in.unget();
    }
    return ByteOrderMark::None;
}

bool isUtf16LeLine(std::string_view raw, std::istream::int_type next)
{
    // "A" and LF in LE are 41 00 0A 00: two bytes before the LF, then NUL.
    return raw.size() % 2 == 0 && next == 0;
}

bool isUtf16BeLine(std::string_view raw)
{
    // In BE they are 00 41 00 0A: three bytes, the last NUL. An odd size also means back() has a
    // byte to return.
    return raw.size() % 2 == 1 && raw.back() == '\0';
}

Utf16Text::Utf16Text(std::streambuf &source, bool isBigEndian, std::string taken)
    : m_source(source), m_isBigEndian(isBigEndian), m_taken(std::move(taken))
{
}

Utf16Text::int_type Utf16Text::underflow()
{
    m_text.clear();
    std::array<char, 16 * 1024> raw{};
    // A block may yield no text, such as one byte or a lone high surrogate; returning then would
    // report the end too early.
    while (m_text.empty() && !m_isAtEnd) {
        std::size_t got = 0;
        if (m_takenUsed < m_taken.size()) {
            got = m_taken.copy(raw.data(), raw.size(), m_takenUsed);
            m_takenUsed += got;
        } else {
            got = static_cast<std::size_t>(
                m_source.sgetn(raw.data(), static_cast<std::streamsize>(raw.size())));
        }
        // Leftovers may still become text here, so the end is reported only if m_text stays empty.
        if (got == 0) {
            finish();
            m_isAtEnd = true;
        }
        for (std::size_t i = 0; i < got; ++i) {
            if (!m_hasByte) {
                m_byte = raw[i];
                m_hasByte = true;
                continue;
            }
            const auto first = static_cast<unsigned char>(m_byte);
            const auto second = static_cast<unsigned char>(raw[i]);
            m_hasByte = false;
            put(static_cast<char16_t>(m_isBigEndian ? first << 8 | second : second << 8 | first));
        }
    }
    if (m_text.empty())
        return traits_type::eof();
    setg(m_text.data(), m_text.data(), m_text.data() + m_text.size());
    return traits_type::to_int_type(m_text[0]);
}

void Utf16Text::put(char16_t unit)
{
    constexpr char32_t Replacement = 0xFFFD;
    const bool isHigh = unit >= 0xD800 && unit <= 0xDBFF;
    const bool isLow = unit >= 0xDC00 && unit <= 0xDFFF;
    if (m_high != 0) {
        if (isLow) {
            // D83D DE00 gives 10000 + (3D << 10) + 200 = 1F600, in hex.
            appendUtf8(m_text, 0x10000 + ((char32_t(m_high) - 0xD800) << 10) + (unit - 0xDC00));
            m_high = 0;
            return;
        }
        // Only the waiting surrogate is replaced; the current unit is still handled below and may
        // itself start a new pair.
        appendUtf8(m_text, Replacement);
        m_high = 0;
    }
    if (isHigh)
        m_high = unit;
    else
        appendUtf8(m_text, isLow ? Replacement : char32_t(unit));
}

void Utf16Text::finish()
{
    if (m_high != 0)
        appendUtf8(m_text, 0xFFFD);
    m_high = 0;
    if (m_hasByte && !isTailByte(m_byte))
        appendUtf8(m_text, 0xFFFD);
    m_hasByte = false;
}

} // namespace core
