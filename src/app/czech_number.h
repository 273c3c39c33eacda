// Numbers as Czech text writes them: a decimal comma, the minus sign U+2212,
// and digit groups of three split by a no-break space from 10 000 on.
#pragma once

#include "fraction.h"

#include <string>

namespace velmora {

// U+00A0, between a number and its unit or per cent sign, and between digit
// groups.
inline constexpr const char* kNoBreakSpace = "\u00A0";

struct TCzechNumber {
    std::string Text;
    bool Exact = false; // the text is the value itself, nothing rounded away
};

// `value` rounded half away from zero to at most `decimals` places, trailing
// zeros dropped; a value that rounds to zero has no sign.
TCzechNumber FormatCzech(const TFraction& value, int decimals);

// The same for a computed value, first taken to 12 significant digits: that
// drops the binary noise of arithmetic on decimal inputs (0.1 + 0.2 is 0.3),
// which the lesson's values never have digits enough to need.
// Precondition: `value` is finite.
TCzechNumber FormatCzech(double value, int decimals);

} // namespace velmora
