// The lesson's numbers for a window, n slices and a kind of sum: the area
// S_n of the slices against the distance s, as exact fractions and as the
// lines of text that show them in the user's language.
#pragma once

#include "formula.h"
#include "fraction.h"
#include "graph_kind.h"
#include "lesson_input.h"

#include <cstdint>
#include <optional>
#include <staircase.h>
#include <string>

namespace velmora {

// A distance as v1·v₁·t + v2·v₂·t. The main window starts from rest: its v₁
// is 0 and its v_max is v₂.
struct TDistance {
    TFraction v1;
    TFraction v2;
    bool operator==(const TDistance&) const = default;
};

// S_n, the area of the n slices. Precondition for all taking n: n >= 1.
TDistance SumOfSlices(TSumKind sum, std::int32_t n);
// s = (v₁ + v₂)/2 · t, the area under the velocity line.
TDistance ExactDistance();
// S_n − s: (v₂ − v₁)·t/(2n) for right ends, its negative for left ends, 0
// for midpoints and trapezoids.
TDistance SumError(TSumKind sum, std::int32_t n);

// `d` in multiples of v₂·t (v_max·t) as the window draws it: the second
// window with v₁ = v₂/4.
TFraction AsDrawn(TGraphKind graph, const TDistance& d);
// (S_n − s)/s in per cent, as drawn: 100/n for the main window's right ends,
// 60/n for the second's.
TFraction RelativeErrorPercent(TGraphKind graph, TSumKind sum, std::int32_t n);

// `d` in metres for real values.
double Metres(const TDistance& d, const TLessonValues& values);

// The lines of the lesson as plain text, one label each; an empty line is
// not shown.
struct TLessonLines {
    std::string sliceWidth; // "Δt = t/12", with real values "… ≈ 0,8333 s"
    std::string sum;        // "S₁₂ = 13/24 · v_max·t ≈ 0,5417 · v_max·t"
    std::string distance;   // "s = 1/2 · v_max·t = 0,5 · v_max·t"
    std::string error;      // "S₁₂ − s = 1/24 · v_max·t ≈ 0,0417 · v_max·t (8,33 %)"
    // "1 + 2 + … + 12 = 78 = 12·13/2": the heights of the steps in units of
    // one step, for right ends (1 to n) and left ends (1 to n − 1, so none
    // for one slice); empty for midpoints and trapezoids.
    std::string identity;
    // The second window without real values: the decimals take v₁ = v₂/4,
    // as drawn.
    std::string note;
};

// The same lines as formulas: subscripts and built fractions, and the words
// a screen reader says for them. An empty line has no runs.
struct TLessonFormulas {
    TFormula sliceWidth;
    TFormula sum;
    TFormula distance;
    TFormula error;
    TFormula identity;
    TFormula note;
};

// With `values`, each line ends in seconds or metres instead of multiples of
// v_max·t (v₂·t), and there is no note.
TLessonFormulas LessonFormulas(TGraphKind graph, std::int32_t n, TSumKind sum,
                               const std::optional<TLessonValues>& values = std::nullopt);
// The lines for fields as checked: in metres when every field reads well,
// else in multiples of v_max·t (v₂·t), with the slices' width in seconds
// whenever t reads well.
TLessonFormulas LessonFormulas(TGraphKind graph, std::int32_t n, TSumKind sum,
                               const TInputCheck& check);
// LessonFormulas as plain text.
TLessonLines LessonLines(TGraphKind graph, std::int32_t n, TSumKind sum,
                         const std::optional<TLessonValues>& values = std::nullopt);

} // namespace velmora
