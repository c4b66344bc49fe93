// Any text read by the leading-number rule: the value read is finite, and its plain number
// text reads back to the same value, with blanks before it and anything after it.
#include "Check.h"

#include "core/Cell.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// Digits, with a '-' before them and a fraction allowed, in plain decimal: no exponent,
/// no leading zero but the one before a point, and no trailing zero after one.
bool isPlainNumber(std::string_view text)
{
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        return i > from;
    };
    if (i < text.size() && text[i] == '-')
        ++i;
    const std::size_t whole = i;
    if (!digits())
        return false;
    if (text[whole] == '0' && i - whole > 1)
        return false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!digits() || text.back() == '0')
            return false;
    }
    return i == text.size();
}

/// Checks the number text of a finite value, as a cell joins it into a text.
void checkNumberText(double value)
{
    const std::string text = core::numberText(value);
    require(isPlainNumber(text), "the number text is plain");
    if (value == 0.0) {
        require(text == "0", "zero, and negative zero, are written as 0");
        return;
    }
    require(core::leadingNumber(text) == value, "the number text reads back to its value");
    require(core::leadingNumber(" \t " + text + " x") == value,
            "blanks before the number and text after it change nothing");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const double value = core::leadingNumber(text);
    require(std::isfinite(value), "the rule reads a finite number");
    checkNumberText(value);

    // The same bytes as a double's bits reach values that no short text does.
    if (size >= sizeof(double)) {
        double bits = 0;
        std::memcpy(&bits, data, sizeof bits);
        if (std::isfinite(bits))
            checkNumberText(bits);
        else
            require(core::numberText(bits) == "0", "infinity and NaN are written as 0");
    }
    return 0;
}
