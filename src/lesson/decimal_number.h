// Decimal numbers for the lesson's texts: the decimal separator the caller
// passes (a comma in Czech, a point in English), the minus sign U+2212, and
// digit groups of three split by a no-break space from 10 000 on.
#pragma once

#include "fraction.h"

#include <string>
#include <string_view>

namespace velmora {

// U+00A0, between a number and its unit or per cent sign, and between digit
// groups.
inline constexpr const char* kNoBreakSpace = "\u00A0";

struct TDecimalText {
    std::string Text;
    bool Exact = false; // the text is the value itself, nothing rounded away
};

// `value` rounded half away from zero to at most `decimals` places, trailing
// zeros dropped, `separator` before the decimals; a value that rounds to
// zero has no sign.
TDecimalText FormatDecimal(const TFraction& value, int decimals, std::string_view separator);

// The same for a computed value, first taken to 12 significant digits: that
// drops the binary noise of arithmetic on decimal inputs (0.1 + 0.2 is 0.3),
// which the lesson's values never have digits enough to need.
// Precondition: `value` is finite.
TDecimalText FormatDecimal(double value, int decimals, std::string_view separator);

} // namespace velmora
