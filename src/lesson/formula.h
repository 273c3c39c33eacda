// A formula of the lesson as it is shown (formatted text) and as a screen
// reader says it in the user's language ("s rovná se jedna polovina krát
// v max krát t"), built from pieces that carry both.
#pragma once

#include <formatted_text.h>
#include <string>

namespace velmora {

struct TFormula {
    TFormattedText Shown;
    std::string Spoken;
    bool operator==(const TFormula&) const = default;
};

// Joins the shown runs (adjacent plain runs merge) and the spoken words,
// a space between words but none inside brackets' edges.
TFormula operator+(TFormula a, const TFormula& b);
TFormula& operator+=(TFormula& a, const TFormula& b);

// Text said as it is shown: a number, a letter, a sentence.
TFormula Plain(const std::string& text);
// A sign said in words: Sign(" = ", "rovná se").
TFormula Sign(const std::string& shown, const std::string& spoken);
// `base` with a subscript: "v" and "max", said "v max".
TFormula Subscripted(const std::string& base, const std::string& subscript);
// A built fraction of the numerator's text over `denominator`: 1/2 is said
// "jedna polovina", any other "11 lomeno 20".
TFormula Over(const TFormula& numerator, const std::string& denominator);

// The signs of the lesson's lines, said in the user's language.
TFormula Equals();      // " = "
TFormula About();       // " ≈ "
TFormula Times();       // "·", between symbols
TFormula SpacedTimes(); // " · ", after a factor
TFormula PlusSign();    // " + "
TFormula MinusSign();   // " − "
TFormula Negative();    // "−" before a number
TFormula AndSoOn();     // "…" in a long sum

} // namespace velmora
