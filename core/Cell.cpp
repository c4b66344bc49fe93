// The leading-number rule and the plain decimal text form of a cell.
#include "core/Cell.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace core {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

double leadingNumber(std::string_view text)
{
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
    if (value == 0.0 || !std::isfinite(value))
        return "0";
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error != std::errc())
        return "0";
    return std::string(buffer.data(), end);
}

Cell Cell::fromText(std::string text)
{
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
    if (const auto *number = std::get_if<double>(&m_value))
        return numberText(*number);
    if (const auto *text = std::get_if<std::string>(&m_value))
        return *text;
    return {};
}

} // namespace core
