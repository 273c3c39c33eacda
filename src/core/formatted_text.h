// A line of text as a textbook sets a formula: plain runs, subscripts (v with
// "max", S with "12") and built fractions (numerator over denominator). The
// lesson writes it; each backend shows it in its own way.
#pragma once

#include <string>
#include <vector>

namespace velmora {

enum class TRunKind { Normal, Subscript, Fraction };

struct TTextRun {
    TRunKind Kind = TRunKind::Normal;
    std::string Text;  // the text, the subscript, or a fraction's numerator
    std::string Below; // a fraction's denominator; empty for the others
    bool operator==(const TTextRun&) const = default;
};

using TFormattedText = std::vector<TTextRun>;

// The line as plain text, where no formatting can be shown: a subscript of
// digits in subscript digits ("S₁₂"), any other after "_" ("v_max"), a
// fraction as "11/20".
std::string PlainText(const TFormattedText& text);

} // namespace velmora
