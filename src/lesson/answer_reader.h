// A student's answer, as typed, against a question's exact answer: a whole
// number, a fraction "7/12", a mixed number "1 1/2", a decimal with a comma
// or a point "0,583", each maybe signed ("−1/10", "-0,1") and followed by a
// unit, and for a prediction one of its choice words.
#pragma once

#include "task_question.h"

#include <string>
#include <string_view>

namespace velmora {

enum TVerdict {
    avRight,
    avWrong,
    // A decimal that is the value rounded to the digits typed, but with fewer
    // than three significant digits ("0,6" for 7/12).
    avMoreDigits,
    // No number (for a choice: none of the choices); costs no try.
    avNotANumber,
    // A number with a unit the question does not take: "%" where it asks
    // for metres or a count, "m" where it asks for a part; costs no try.
    avUnitNotTaken
};

struct TAnswerCheck {
    TVerdict verdict = avNotANumber;
    // For a wrong number: the answer is below the right one (cmSmaller) or
    // above it (cmLarger); cmEqual otherwise.
    TComparison side = cmEqual;
};

// Reads `text` against `answer`.
//
// A part (auPart) is a bare number or the same in per cent: for 1/10,
// "1/10", "0,1" and "10 %" are all right. A length (auMetres) is a bare
// number of metres or one in m, km or cm. A count (auNone) is a bare number.
// Spaces (also no-break ones) may stand around the sign, the number and the
// unit; a decimal's whole part may be grouped in threes ("12 345,6").
//
// A fraction or a mixed number is right when it is the value. A decimal is
// right when it is the value, or the value rounded half away from zero to
// the decimals typed with at least three significant digits ("0,583" and
// "58,3 %" for 7/12, not "0,58"). At most 15 digits in a decimal and 9 in
// each whole number of a fraction are read; longer is not a number.
//
// A choice is its word in the user's language or in Czech ("Větší"), in
// any case, or the first letter of its word in the user's language where no
// other choice's word starts with it, or ">", "<" or "=".
TAnswerCheck CheckAnswer(std::string_view text, const TExactAnswer& answer);

// Whether the verdict uses up one of the question's tries.
bool CostsATry(TVerdict verdict);

// The line shown under the field for the verdict, in the user's language:
// "Správně.", "Napiš více číslic.", "Napiš číslo, zlomek nebo procenta.", …
std::string VerdictLine(const TAnswerCheck& check, TAnswerUnit unit);

} // namespace velmora
