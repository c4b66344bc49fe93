// The leading-number rule and the plain decimal text form of a cell.
#include "core/Cell.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace core {

namespace {

// Turns what a cell holds into a number or a text on demand. The cell keeps what it was given, so
// value() parses a text with leadingNumber() at each call and text() spells a number with
// numberText(), whose digits leadingNumber() reads back to the same value. shownText() works on
// bytes alone: it checks them as UTF-8 and, if the check fails, rebuilds the whole text through
// appendUtf8(). Nothing mutable is shared between calls, so their order does not matter.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

double leadingNumber(std::string_view text)
{
    // The scan fixes the end of the number before from_chars sees it, so words such as "inf" or
    // "nan" have no digits and read as 0. In " -12.5e3x" it stops at the x, and the result is
    // -12500.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        // The point counts when a digit stands on either side of it: "5." and ".5" are numbers,
        // "." alone is not.
        std::size_t fraction = i + 1;
        std::size_t fractionDigits = 0;
        while (fraction < text.size() && isDigit(text[fraction])) {
            ++fraction;
            ++fractionDigits;
        }
        if (digits + fractionDigits > 0) {
            i = fraction;
            digits += fractionDigits;
        }
    }
    if (digits == 0)
        return 0.0;
    // An exponent counts only when digits follow it: "3e" is the number 3.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t exponent = i + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        if (exponent < text.size() && isDigit(text[exponent])) {
            while (exponent < text.size() && isDigit(text[exponent]))
                ++exponent;
            i = exponent;
        }
    }
    // from_chars takes no leading '+'.
    std::size_t from = start;
    bool negative = false;
    // At least one digit was found, so start lies inside the text and this index is valid.
    if (text[from] == '+' || text[from] == '-') {
        negative = text[from] == '-';
        ++from;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data() + from, text.data() + i, value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Underflow reads as 0 as well; only magnitudes a double can hold count.
        return 0.0;
    }
    if (error != std::errc() || !std::isfinite(value))
        return 0.0;
    return negative ? -value : value;
}

std::string numberText(double value)
{
    // Infinity and NaN must leave here: their written form has no 'e' for the search below to
    // find.
    if (value == 0.0 || !std::isfinite(value))
        return "0";
    // The shortest digits that read back to the value, as "d.ddde±x", then spelt out in
    // plain decimal: 1e300 is a 1 and 300 zeros, not the double's exact expansion.
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::scientific);
    if (error != std::errc())
        return "0";
    const std::string_view form(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::size_t e = form.find('e');
    std::string digits;
    for (const char c : form.substr(0, e)) {
        if (isDigit(c))
            digits += c;
    }
    // atoi needs a terminator, which to_chars does not write; the zero-filled buffer supplies it.
    const int exponent = std::atoi(form.data() + e + 1);
    // The point stands after this many digits (before the first when it is 0 or less).
    const int point = exponent + 1;
    const auto count = static_cast<int>(digits.size());
    std::string text = value < 0 ? "-" : "";
    // 0.05 is "5e-02": the point is -1, so one zero goes between "0." and the 5.
    if (point <= 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-point), '0');
        text += digits;
    } else if (point >= count) {
        // 100000 is "1e+05": the point is 6 with one digit, so five zeros follow.
        text += digits;
        text.append(static_cast<std::size_t>(point - count), '0');
    } else {
        // 1234.5 is "1.2345e+03": the point is 4 of five digits, which splits them into 1234 and
        // 5.
        text += digits.substr(0, static_cast<std::size_t>(point));
        text += '.';
        text += digits.substr(static_cast<std::size_t>(point));
    }
    return text;
}

namespace {

/// Length of the valid UTF-8 sequence at the front of `bytes`, or 0: no overlong forms, no
/// surrogates, nothing past U+10FFFF.
std::size_t utf8Sequence(std::string_view bytes)
{
    // Without the cast, bytes from 0x80 up would compare as negative where char is signed. The
    // caller must pass at least one byte.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The second byte's range rules out overlong forms after 0xE0 and surrogates after 0xED:
        // ED A0 80 would be U+D800.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length is tested first, so a sequence cut off at the end of the text is refused without
    // reading past it.
    if (bytes.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
}

bool isUtf8(std::string_view bytes)
{
    while (!bytes.empty()) {
        const std::size_t length = utf8Sequence(bytes);
        if (length == 0)
            return false;
        // The length is at least 1 here, so the loop ends; an empty text counts as valid.
        bytes.remove_prefix(length);
    }
    return true;
}

/// Windows-1252 at 0x80 to 0x9F; the five codes it leaves unused show as U+FFFD.
constexpr char16_t Windows1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

} // namespace

void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC becomes E2 82 AC: the top four bits, then two groups of six.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string shownText(std::string_view bytes)
{
    if (isUtf8(bytes))
        return std::string(bytes);
    // One bad byte changes the reading of the whole text: C3 A9 alone is one letter, but with a
    // stray FF after it each of the three bytes becomes a character of its own.
    std::string shown;
    shown.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto code = static_cast<unsigned char>(c);
        // Outside 0x80 to 0x9F the Windows-1252 code equals the code point, so it needs no table.
        if (code >= 0x80 && code < 0xA0)
            appendUtf8(shown, Windows1252High[code - 0x80]);
        else
            appendUtf8(shown, code);
    }
    return shown;
}

Cell Cell::fromText(std::string text)
{
    // The text stays a text even when it looks like a number, so a cell made from "16" does not
    // equal one made from 16.
    Cell cell;
    cell.m_value = std::move(text);
    return cell;
}

Cell Cell::fromNumber(double value)
{
    Cell cell;
    cell.m_value = value;
    return cell;
}

double Cell::value() const
{
    if (const auto *number = std::get_if<double>(&m_value))
        return *number;
    if (const auto *text = std::get_if<std::string>(&m_value))
        return leadingNumber(*text);
    return 0.0;
}

std::string Cell::text() const
{
    // A NaN or infinite number joins as "0" here, although value() returns it unchanged.
    if (const auto *number = std::get_if<double>(&m_value))
        return numberText(*number);
    if (const auto *text = std::get_if<std::string>(&m_value))
        return *text;
    return {};
}

} // namespace core
