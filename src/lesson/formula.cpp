/*
 * Builds formulas from small pieces, each holding the shown runs and the words a screen reader
 * says. Joining goes through +=, which extends both sides together. The words of the signs are
 * looked up when a piece is built, so a finished formula stays in the language of that moment.
 */
#include "formula.h"

#include "lesson_translate.h"

namespace velmora {

TFormula& operator+=(TFormula& a, const TFormula& b) {
    for (const TTextRun& run : b.Shown) {
        // A subscript or fraction keeps its own run, so the "t" after "v" with "max" starts a new
        // plain one.
        if (run.Kind == TRunKind::Normal && !a.Shown.empty() &&
            a.Shown.back().Kind == TRunKind::Normal) {
            a.Shown.back().Text += run.Text;
        } else {
            a.Shown.push_back(run);
        }
    }
    // "(" and "v 1" join as "(v 1", while an empty side adds no space at all.
    if (!a.Spoken.empty() && !b.Spoken.empty() && a.Spoken.back() != '(' &&
        b.Spoken.front() != ')') {
        a.Spoken += ' ';
    }
    a.Spoken += b.Spoken;
    return a;
}

TFormula operator+(TFormula a, const TFormula& b) {
    return a += b;
}

TFormula Plain(const std::string& text) {
    return Sign(text, text);
}

TFormula Sign(const std::string& shown, const std::string& spoken) {
    return {{{TRunKind::Normal, shown, {}}}, spoken};
}

TFormula Subscripted(const std::string& base, const std::string& subscript) {
    return {{{TRunKind::Normal, base, {}}, {TRunKind::Subscript, subscript, {}}},
            base + " " + subscript};
}

TFormula Over(const TFormula& numerator, const std::string& denominator) {
    // The fraction run holds plain text, but the speech keeps the numerator's own words: 12·13
    // over 2 is said "12 krát 13 lomeno 2".
    const std::string shown = PlainText(numerator.Shown);
    const std::string spoken = shown == "1" && denominator == "2"
                                   ? lesson::Translate("LessonNumbers", "jedna polovina")
                                   : numerator.Spoken + " " +
                                         lesson::Translate("LessonNumbers", "lomeno") + " " +
                                         denominator;
    return {{{TRunKind::Fraction, shown, denominator}}, spoken};
}

TFormula Equals() {
    return Sign(" = ", lesson::Translate("LessonNumbers", "rovná se"));
}

TFormula About() {
    return Sign(" ≈ ", lesson::Translate("LessonNumbers", "přibližně"));
}

TFormula Times() {
    return Sign("·", lesson::Translate("LessonNumbers", "krát"));
}

TFormula SpacedTimes() {
    return Sign(" · ", lesson::Translate("LessonNumbers", "krát"));
}

TFormula PlusSign() {
    return Sign(" + ", lesson::Translate("LessonNumbers", "plus"));
}

TFormula MinusSign() {
    return Sign(" \u2212 ", lesson::Translate("LessonNumbers", "minus"));
}

TFormula Negative() {
    return Sign("\u2212", lesson::Translate("LessonNumbers", "minus"));
}

TFormula AndSoOn() {
    return Sign("…", lesson::Translate("LessonNumbers", "a tak dále"));
}

} // namespace velmora
