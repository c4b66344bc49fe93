// A cell of the players table or a round counter: empty, text or number.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace core {

/// Reads the number at the front of a text: leading blanks are skipped, then the longest
/// number is taken (optional sign, digits, optional fraction and exponent). A text without
/// one reads as 0, and so does a number too large for a double.
double leadingNumber(std::string_view text);

/// The plain decimal form of a number: 16, never 16.0, and 100000, never 1e+05; the
/// shortest such form that reads back to the same value by leadingNumber(). Negative zero is
/// written as 0.
std::string numberText(double value);

/// A text as the player sees it, in UTF-8: valid UTF-8 stays as it is; anything else is read
/// as Windows-1252, the 8-bit text of save files from older versions of the game.
std::string shownText(std::string_view bytes);

/// Appends the UTF-8 form of `c`, a code point from U+0000 to U+10FFFF that is no surrogate.
void appendUtf8(std::string &out, char32_t c);

class Cell
{
public:
    Cell() = default;
    static Cell fromText(std::string text);
    static Cell fromNumber(double value);

    bool isEmpty() const { return std::holds_alternative<std::monostate>(m_value); }
    bool isText() const { return std::holds_alternative<std::string>(m_value); }
    bool isNumber() const { return std::holds_alternative<double>(m_value); }

    /// The cell used as a number: a number as it is, a text by the leading-number rule,
    /// an empty cell as 0.
    double value() const;

    /// The cell joined into a text: a number in its plain decimal form, a text unchanged,
    /// an empty cell as nothing.
    std::string text() const;

    /// text() as the player sees it (see shownText()); the cell keeps its bytes.
    std::string shown() const { return shownText(text()); }

    friend bool operator==(const Cell &, const Cell &) = default;

private:
    std::variant<std::monostate, std::string, double> m_value;
};

} // namespace core
