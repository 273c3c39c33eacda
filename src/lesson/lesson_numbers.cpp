#include "lesson_numbers.h"

#include "decimal_number.h"
#include "lesson_translate.h"

#include <cassert>

namespace velmora {

TDistance ExactDistance() {
    return {Fraction(1, 2), Fraction(1, 2)};
}

TDistance SumError(TSumKind sum, std::int32_t n) {
    assert(n >= 1);
    // A slice of height h, as a fraction of the slice from its left end,
    // holds (h - 1/2)(v2 - v1)/n more than the area under the line; a
    // trapezoid's height is the mean of its ends, 1/2.
    const TSumKindRow& row = SumKindRow(sum);
    const TFraction height =
        row.shape == ssTrapezoid ? Fraction(1, 2) : Fraction(row.at.num, row.at.den);
    const TFraction share = (height - Fraction(1, 2)) * Fraction(1, n);
    return {-share, share};
}

TDistance SumOfSlices(TSumKind sum, std::int32_t n) {
    const TDistance s = ExactDistance();
    const TDistance error = SumError(sum, n);
    // Right ends with n = 12 give 11/24 and 13/24.
    return {s.v1 + error.v1, s.v2 + error.v2};
}

TFraction AsDrawn(TGraphKind graph, const TDistance& d) {
    // In the second window the pair 11/24 and 13/24 becomes 11/96 + 52/96 = 21/32.
    return graph == gkFromRest ? d.v2 : d.v1 * Fraction(1, 4) + d.v2;
}

TFraction RelativeErrorPercent(TGraphKind graph, TSumKind sum, std::int32_t n) {
    // The divisor is 1/2 from rest and 5/8 in the second window, so it is never zero.
    return AsDrawn(graph, SumError(sum, n)) / AsDrawn(graph, ExactDistance()) * Fraction(100);
}

double Metres(const TDistance& d, const TLessonValues& values) {
    auto part = [](const TFraction& c, double v) {
        // Multiplying before dividing avoids rounding the fraction first: 1/3 of 3 comes out as
        // exactly 1.
        return static_cast<double>(c.Num) * v / static_cast<double>(c.Den);
    };
    return (part(d.v1, values.v1) + part(d.v2, values.v2)) * values.t;
}

namespace {

// In the user's language: a decimal comma in Czech, a point in English.
template <typename Value> TDecimalText Decimal(const Value& value, int decimals) {
    // The separator is itself a translated text, looked up like the words.
    return FormatDecimal(value, decimals, lesson::Translate("LessonNumbers", ","));
}

// The value `c` as the line shows it: an integer, or a built fraction.
TFormula FractionFormula(const TFraction& c) {
    // The sign is split off so that it stands before the built fraction instead of inside its
    // numerator.
    const std::string magnitude = std::to_string(c.Num < 0 ? -c.Num : c.Num);
    const TFormula shown =
        c.Den == 1 ? Plain(magnitude) : Over(Plain(magnitude), std::to_string(c.Den));
    return c.Num < 0 ? Negative() + shown : shown;
}

// The factor in front of a symbol: none for 1, a bare minus for −1.
TFormula Factor(const TFraction& c) {
    if (c == Fraction(1)) {
        return {};
    }
    if (c == Fraction(-1)) {
        return Negative();
    }
    return FractionFormula(c) + SpacedTimes();
}

// `d` as the window's motion has it: from rest, v₁ plays no part.
TDistance InWindow(TGraphKind graph, const TDistance& d) {
    return graph == gkFromRest ? TDistance{{}, d.v2} : d;
}

bool IsZero(const TDistance& d) {
    return d.v1.Num == 0 && d.v2.Num == 0;
}

// "v_max·t", "v₂·t" and the like.
TFormula TimesT(const TFormula& velocity) {
    return velocity + Times() + Plain("t");
}

TFormula VMax() {
    return Subscripted("v", "max");
}

TFormula V1() {
    return Subscripted("v", "1");
}

TFormula V2() {
    return Subscripted("v", "2");
}

TFormula Bracketed(const TFormula& inside) {
    return Plain("(") + inside + Plain(")");
}

// A value with its unit: the unit said as its symbol.
TFormula WithUnit(const std::string& value, const std::string& unit) {
    return Plain(value) + Sign(kNoBreakSpace + unit, unit);
}

// `d` in the window's symbols. Precondition: d is not zero.
TFormula Expression(TGraphKind graph, const TDistance& d) {
    // Picks the shortest form. With n = 12 and right ends in the second window, the distance has
    // equal coefficients and becomes 1/2 · (v₁ + v₂)·t, the error has opposite ones and becomes
    // 1/24 · (v₂ − v₁)·t, and the sum keeps both factors. One slice leaves a single velocity.
    if (graph == gkFromRest) {
        return Factor(d.v2) + TimesT(VMax());
    }
    if (d.v1.Num == 0) {
        return Factor(d.v2) + TimesT(V2());
    }
    if (d.v2.Num == 0) {
        return Factor(d.v1) + TimesT(V1());
    }
    if (d.v1 == d.v2) {
        return Factor(d.v1) + TimesT(Bracketed(V1() + PlusSign() + V2()));
    }
    if (d.v1 == -d.v2) {
        return Factor(d.v2) + TimesT(Bracketed(V2() + MinusSign() + V1()));
    }
    return TimesT(Bracketed(Factor(d.v1) + V1() + PlusSign() + Factor(d.v2) + V2()));
}

TFormula Percent(const TDecimalText& value) {
    const std::string percent = value.Text + kNoBreakSpace + "%";
    // The spoken text has no leading space because += adds one.
    return Sign(" (" + percent + ")", "(" + percent + ")");
}

// "label = expression ≈ value": the value as drawn, or in metres.
TFormula DistanceLine(const TFormula& label, TGraphKind graph, const TDistance& all,
                      const std::optional<TLessonValues>& values) {
    // Must come before the zero test: left ends with one slice give 1 and 0, which from rest is no
    // distance at all. Expression would otherwise write a factor of 0.
    const TDistance d = InWindow(graph, all);
    if (IsZero(d)) {
        return label + Equals() + (values ? WithUnit("0", "m") : Plain("0"));
    }
    const TFormula line = label + Equals() + Expression(graph, d);
    TDecimalText value;
    TFormula shown;
    if (values) {
        value = Decimal(Metres(d, *values), 2);
        shown = WithUnit(value.Text, "m");
    } else {
        // An integer multiple of one symbol already is its decimal.
        if (d.v2.Den == 1 && (graph == gkFromRest || d.v1.Num == 0)) {
            return line;
        }
        // 1/2 fits four decimals and gets "=", as 0,5; 13/24 does not and gets "≈", as 0,5417.
        value = Decimal(AsDrawn(graph, d), 4);
        shown = Plain(value.Text) + SpacedTimes() + TimesT(graph == gkFromRest ? VMax() : V2());
    }
    return line + (value.Exact ? Equals() : About()) + shown;
}

TFormula IdentityLine(TSumKind sum, std::int32_t n) {
    // Steps at a slice's end are 1 to n, or 0 to n - 1, rises of v/n high.
    const TSumKindRow& row = SumKindRow(sum);
    const bool atAnEnd = row.shape == ssStep && row.at.den == 1;
    const std::int64_t m = atAnEnd ? n - 1 + row.at.num : 0;
    if (m == 0) {
        return {};
    }
    TFormula terms = Plain("1");
    if (m <= 4) {
        for (std::int64_t k = 2; k <= m; ++k) {
            terms += PlusSign() + Plain(std::to_string(k));
        }
    } else {
        terms += PlusSign() + Plain("2") + PlusSign() + AndSoOn() + PlusSign() +
                 Plain(std::to_string(m));
    }
    if (m > 1) { // a single term already is the total
        terms += Equals() + Plain(Decimal(Fraction(m * (m + 1) / 2), 0).Text);
    }
    return terms + Equals() +
           Over(Plain(std::to_string(m)) + Times() + Plain(std::to_string(m + 1)), "2");
}

// "Δt = t/n", and its seconds for a real t.
TFormula SliceWidthLine(std::int32_t n, const std::optional<double>& t) {
    // One slice is as wide as t itself, which avoids writing t/1.
    TFormula line = Sign("Δt", "delta t") + Equals() +
                    (n == 1 ? Plain("t") : Over(Plain("t"), std::to_string(n)));
    if (t) {
        const TDecimalText width = Decimal(*t / n, 4);
        line += (width.Exact ? Equals() : About()) + WithUnit(width.Text, "s");
    }
    return line;
}

} // namespace

TLessonFormulas LessonFormulas(TGraphKind graph, std::int32_t n, TSumKind sum,
                               const TInputCheck& check) {
    TLessonFormulas lines = LessonFormulas(graph, n, sum, check.values);
    // The call above had no values and so wrote the width without seconds. It is rebuilt here from
    // the time alone, which may be present when a velocity is not.
    if (!check.values) {
        lines.sliceWidth = SliceWidthLine(n, check.time);
    }
    return lines;
}

TLessonFormulas LessonFormulas(TGraphKind graph, std::int32_t n, TSumKind sum,
                               const std::optional<TLessonValues>& values) {
    assert(n >= 1);
    TLessonFormulas lines;
    lines.sliceWidth = SliceWidthLine(n, values ? std::optional(values->t) : std::nullopt);
    const TFormula sn = Subscripted("S", std::to_string(n));
    lines.sum = DistanceLine(sn, graph, SumOfSlices(sum, n), values);
    lines.distance = DistanceLine(Plain("s"), graph, ExactDistance(), values);
    const TDistance error = SumError(sum, n);
    lines.error = DistanceLine(sn + MinusSign() + Plain("s"), graph, error, values);
    // Tested as the window shows it, so a line that reads 0 gets no percentage after it.
    if (!IsZero(InWindow(graph, error))) {
        lines.error += Percent(
            values ? Decimal(Metres(error, *values) / Metres(ExactDistance(), *values) * 100, 2)
                   : Decimal(RelativeErrorPercent(graph, sum, n), 2));
    }
    lines.identity = IdentityLine(sum, n);
    if (graph == gkInitialVelocity && !values) {
        lines.note = Plain(
            lesson::Translate("LessonNumbers", "Desetinná čísla pro v₁ = v₂/4, jako v grafu."));
    }
    return lines;
}

TLessonLines LessonLines(TGraphKind graph, std::int32_t n, TSumKind sum,
                         const std::optional<TLessonValues>& values) {
    const TLessonFormulas formulas = LessonFormulas(graph, n, sum, values);
    // The order must follow the members of TLessonLines: all are strings, so a swap would still
    // compile.
    return {PlainText(formulas.sliceWidth.Shown), PlainText(formulas.sum.Shown),
            PlainText(formulas.distance.Shown),   PlainText(formulas.error.Shown),
            PlainText(formulas.identity.Shown),   PlainText(formulas.note.Shown)};
}

} // namespace velmora
