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
    const TFraction half = Fraction(1, 2 * std::int64_t{n});
    switch (sum) {
    case skRight:
        return {-half, half};
    case skLeft:
        return {half, -half};
    case skMidpoint:
    case skTrapezoid:
        break;
    }
    return {};
}

TDistance SumOfSlices(TSumKind sum, std::int32_t n) {
    const TDistance s = ExactDistance();
    const TDistance error = SumError(sum, n);
    return {s.v1 + error.v1, s.v2 + error.v2};
}

TFraction AsDrawn(TGraphKind graph, const TDistance& d) {
    return graph == gkFromRest ? d.v2 : d.v1 * Fraction(1, 4) + d.v2;
}

TFraction RelativeErrorPercent(TGraphKind graph, TSumKind sum, std::int32_t n) {
    return AsDrawn(graph, SumError(sum, n)) / AsDrawn(graph, ExactDistance()) * Fraction(100);
}

double Metres(const TDistance& d, const TLessonValues& values) {
    auto part = [](const TFraction& c, double v) {
        return static_cast<double>(c.Num) * v / static_cast<double>(c.Den);
    };
    return (part(d.v1, values.v1) + part(d.v2, values.v2)) * values.t;
}

namespace {

constexpr const char* kMinus = "\u2212";

// In the user's language: a decimal comma in Czech, a point in English.
template <typename Value> TDecimalText Decimal(const Value& value, int decimals) {
    return FormatDecimal(value, decimals, lesson::Translate("LessonNumbers", ","));
}

std::string Subscript(std::int32_t n) {
    static const char* const kDigits[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string text;
    for (char c : std::to_string(n)) {
        text += kDigits[c - '0'];
    }
    return text;
}

std::string FractionText(const TFraction& c) {
    const std::string magnitude = std::to_string(c.Num < 0 ? -c.Num : c.Num) +
                                  (c.Den == 1 ? "" : "/" + std::to_string(c.Den));
    return (c.Num < 0 ? kMinus : "") + magnitude;
}

// The factor in front of a symbol: none for 1, a bare minus for −1.
std::string Factor(const TFraction& c) {
    if (c == Fraction(1)) {
        return "";
    }
    if (c == Fraction(-1)) {
        return kMinus;
    }
    return FractionText(c) + " · ";
}

// `d` as the window's motion has it: from rest, v₁ plays no part.
TDistance InWindow(TGraphKind graph, const TDistance& d) {
    return graph == gkFromRest ? TDistance{{}, d.v2} : d;
}

bool IsZero(const TDistance& d) {
    return d.v1.Num == 0 && d.v2.Num == 0;
}

// `d` in the window's symbols. Precondition: d is not zero.
std::string Expression(TGraphKind graph, const TDistance& d) {
    if (graph == gkFromRest) {
        return Factor(d.v2) + "v_max·t";
    }
    if (d.v1.Num == 0) {
        return Factor(d.v2) + "v₂·t";
    }
    if (d.v2.Num == 0) {
        return Factor(d.v1) + "v₁·t";
    }
    if (d.v1 == d.v2) {
        return Factor(d.v1) + "(v₁ + v₂)·t";
    }
    if (d.v1 == -d.v2) {
        return Factor(d.v2) + "(v₂ − v₁)·t";
    }
    return "(" + Factor(d.v1) + "v₁ + " + Factor(d.v2) + "v₂)·t";
}

std::string Percent(const TDecimalText& value) {
    return " (" + value.Text + kNoBreakSpace + "%)";
}

// "label = expression ≈ value": the value as drawn, or in metres.
std::string DistanceLine(const std::string& label, TGraphKind graph, const TDistance& all,
                         const std::optional<TLessonValues>& values) {
    const TDistance d = InWindow(graph, all);
    if (IsZero(d)) {
        return label + " = 0" + (values ? std::string(kNoBreakSpace) + "m" : "");
    }
    std::string line = label + " = " + Expression(graph, d);
    TDecimalText value;
    if (values) {
        value = Decimal(Metres(d, *values), 2);
        value.Text += std::string(kNoBreakSpace) + "m";
    } else {
        // An integer multiple of one symbol already is its decimal.
        if (d.v2.Den == 1 && (graph == gkFromRest || d.v1.Num == 0)) {
            return line;
        }
        value = Decimal(AsDrawn(graph, d), 4);
        value.Text += graph == gkFromRest ? " · v_max·t" : " · v₂·t";
    }
    return line + (value.Exact ? " = " : " ≈ ") + value.Text;
}

std::string IdentityLine(TSumKind sum, std::int32_t n) {
    const std::int64_t m = sum == skRight ? n : (sum == skLeft ? n - 1 : 0);
    if (m == 0) {
        return {};
    }
    std::string terms = "1";
    if (m <= 4) {
        for (std::int64_t k = 2; k <= m; ++k) {
            terms += " + " + std::to_string(k);
        }
    } else {
        terms += " + 2 + … + " + std::to_string(m);
    }
    if (m > 1) { // a single term already is the total
        terms += " = " + Decimal(Fraction(m * (m + 1) / 2), 0).Text;
    }
    return terms + " = " + std::to_string(m) + "·" + std::to_string(m + 1) + "/2";
}

} // namespace

TLessonLines LessonLines(TGraphKind graph, std::int32_t n, TSumKind sum,
                         const std::optional<TLessonValues>& values) {
    assert(n >= 1);
    TLessonLines lines;
    lines.sliceWidth = n == 1 ? "Δt = t" : "Δt = t/" + std::to_string(n);
    if (values) {
        const TDecimalText width = Decimal(values->t / n, 4);
        lines.sliceWidth += (width.Exact ? " = " : " ≈ ") + width.Text + kNoBreakSpace + "s";
    }
    const std::string sn = "S" + Subscript(n);
    lines.sum = DistanceLine(sn, graph, SumOfSlices(sum, n), values);
    lines.distance = DistanceLine("s", graph, ExactDistance(), values);
    const TDistance error = SumError(sum, n);
    lines.error = DistanceLine(sn + " − s", graph, error, values);
    if (!IsZero(InWindow(graph, error))) {
        lines.error += Percent(
            values ? Decimal(Metres(error, *values) / Metres(ExactDistance(), *values) * 100, 2)
                   : Decimal(RelativeErrorPercent(graph, sum, n), 2));
    }
    lines.identity = IdentityLine(sum, n);
    if (graph == gkInitialVelocity && !values) {
        lines.note =
            lesson::Translate("LessonNumbers", "Desetinná čísla pro v₁ = v₂/4, jako v grafu.");
    }
    return lines;
}

} // namespace velmora
