// The real values of a textbook exercise, as typed: the duration t in
// seconds and the velocities in metres per second (the main window's v_max,
// the second window's v₁ and v₂), read and checked field by field.
#pragma once

#include "graph_kind.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// A non-negative decimal number with a comma or a point ("2,5", "2.5", "10",
// ".5"), spaces around it allowed; nothing else, so no sign, exponent,
// infinity or NaN. Digits past the fifteenth significant one are rounded
// away.
std::optional<double> ParseQuantity(std::string_view text);

// What is wrong with one field.
enum TInputProblem {
    ipNone,
    ipEmpty,
    ipNotANumber,
    ipNegative,
    ipZero,         // t and v₂ (v_max) must be positive
    ipTooLarge,     // above kLargestQuantity
    ipNotBelowFinal // v₁ must be less than v₂
};

// The largest value a field takes: a million seconds or metres per second
// is beyond any exercise, and keeps every result a plain decimal number.
inline constexpr double kLargestQuantity = 1e6;

// In seconds and metres per second; the main window's v₁ is 0 and its v_max
// is v2.
struct TLessonValues {
    double t = 0;
    double v1 = 0;
    double v2 = 0;
};

struct TInputCheck {
    TInputProblem t = ipNone;
    TInputProblem v1 = ipNone;
    TInputProblem v2 = ipNone;
    std::optional<TLessonValues> values; // set when no field has a problem
    std::optional<double> time;          // set when t has none, whatever the others
};

// Checks the fields of `graph`'s window; the main window has no v₁ field, so
// `v1` is not read for gkFromRest. v₁ may be 0; a v₁ not below v₂ is v₁'s
// problem, and only said when both read well.
TInputCheck CheckLessonInput(TGraphKind graph, std::string_view t, std::string_view v1,
                             std::string_view v2);

// A short sentence for beside the field, in the user's language; empty for
// ipNone.
std::string InputProblemText(TInputProblem problem);

} // namespace velmora
