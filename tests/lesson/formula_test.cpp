// The lesson's formulas: what is set as subscript or built fraction, and
// what a screen reader says, written out by hand; then the words in another
// language.
#include <formula.h>
#include <gtest/gtest.h>
#include <lesson_numbers.h>
#include <lesson_translate.h>
#include <ostream>
#include <string>
#include <string_view>

namespace velmora {
namespace {

// Checks both forms of a formula side by side: Shown, a list of typed runs, and Spoken, one plain
// string. Short helpers build the expected runs so that a table row reads like the line as set.
// The first tests join pieces by hand; the parameterised one asks LessonFormulas for a lesson's
// lines and picks one of them. The last test installs a translator, which is shared state, and
// removes it again, since the other tests expect Czech words.
TTextRun N(const char* text) {
    return {TRunKind::Normal, text, ""};
}
TTextRun Sub(const char* text) {
    return {TRunKind::Subscript, text, ""};
}
// Only a fraction fills the third member, the denominator; the second then holds the numerator.
TTextRun Frac(const char* numerator, const char* denominator) {
    return {TRunKind::Fraction, numerator, denominator};
}

TEST(FormulaTest, JoiningMergesPlainRunsAndSpacesTheWords) {
    const TFormula joined = Plain("(") + Subscripted("v", "1") + PlusSign() + Plain("x") +
                            Plain(")") + Times() + Over(Plain("t"), "3");
    // Plain text on either side of a join becomes one run, and only a subscript or a fraction
    // breaks it: "(" and "v" give "(v", while the plus sign, "x", ")" and the dot give " + x)·".
    EXPECT_EQ(joined.Shown, (TFormattedText{N("(v"), Sub("1"), N(" + x)·"), Frac("t", "3")}));
    // Spoken pieces are parted by a space, but none follows "(" or precedes ")".
    EXPECT_EQ(joined.Spoken, "(v 1 plus x) krát t lomeno 3");
    // Nothing joined to nothing, and an empty piece adds no space.
    EXPECT_EQ(TFormula{} + TFormula{}, TFormula{});
    EXPECT_EQ((Plain("a") + TFormula{} + Plain("b")).Spoken, "a b");
}

TEST(FormulaTest, OneHalfIsSaidAsAWord) {
    EXPECT_EQ(Over(Plain("1"), "2").Spoken, "jedna polovina");
    // The word is for exactly 1 over 2. These two share a beginning or an end with it, so matching
    // on part of the text would fail here.
    EXPECT_EQ(Over(Plain("1"), "20").Spoken, "1 lomeno 20");
    EXPECT_EQ(Over(Plain("11"), "2").Spoken, "11 lomeno 2");
}

struct FormulaCase {
    const char* name;
    TGraphKind graph;
    std::int32_t n;
    TSumKind sum;
    // In the order t, v₁, v₂. With nullopt the line stays symbolic, with decimals as multiples of
    // v·t; with values it ends in seconds or metres.
    std::optional<TLessonValues> values;
    // A pointer to member, so one test body can check whichever line the row names.
    TFormula TLessonFormulas::*line;
    // The runs, then the spoken text; {} expects both empty. For MainErrorBelow, S₃ = (3 − 1)/6 =
    // 1/3, less 1/2 is −1/6, and that against 1/2 is −33,33 %. The minus before a fraction is
    // spoken as a word, but a decimal keeps its U+2212.
    TFormula expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FormulaCase.
void PrintTo(const FormulaCase& c, std::ostream* out) {
    *out << c.name;
}

// clang-format off
const FormulaCase kFormulas[] = {
    {"SliceWidth", gkFromRest, 12, skRight, std::nullopt, &TLessonFormulas::sliceWidth,
     {{N("Δt = "), Frac("t", "12")}, "delta t rovná se t lomeno 12"}},
    {"OneSliceWidthInSeconds", gkFromRest, 1, skRight, TLessonValues{2, 0, 1},
     &TLessonFormulas::sliceWidth, {{N("Δt = t = 2\u00A0s")}, "delta t rovná se t rovná se 2 s"}},
    {"MainSum", gkFromRest, 12, skRight, std::nullopt, &TLessonFormulas::sum,
     {{N("S"), Sub("12"), N(" = "), Frac("13", "24"), N(" · v"), Sub("max"), N("·t ≈ 0,5417 · v"),
       Sub("max"), N("·t")},
      "S 12 rovná se 13 lomeno 24 krát v max krát t přibližně 0,5417 krát v max krát t"}},
    {"MainDistance", gkFromRest, 3, skLeft, std::nullopt, &TLessonFormulas::distance,
     {{N("s = "), Frac("1", "2"), N(" · v"), Sub("max"), N("·t = 0,5 · v"), Sub("max"), N("·t")},
      "s rovná se jedna polovina krát v max krát t rovná se 0,5 krát v max krát t"}},
    {"MainErrorBelow", gkFromRest, 3, skLeft, std::nullopt, &TLessonFormulas::error,
     {{N("S"), Sub("3"), N(" − s = −"), Frac("1", "6"), N(" · v"), Sub("max"),
       N("·t ≈ −0,1667 · v"), Sub("max"), N("·t (−33,33\u00A0%)")},
      "S 3 minus s rovná se minus 1 lomeno 6 krát v max krát t přibližně −0,1667 krát v max "
      "krát t (−33,33\u00A0%)"}},
    {"SecondSum", gkInitialVelocity, 12, skRight, std::nullopt, &TLessonFormulas::sum,
     {{N("S"), Sub("12"), N(" = ("), Frac("11", "24"), N(" · v"), Sub("1"), N(" + "),
       Frac("13", "24"), N(" · v"), Sub("2"), N(")·t ≈ 0,6563 · v"), Sub("2"), N("·t")},
      "S 12 rovná se (11 lomeno 24 krát v 1 plus 13 lomeno 24 krát v 2) krát t přibližně "
      "0,6563 krát v 2 krát t"}},
    {"SecondErrorInMetres", gkInitialVelocity, 4, skLeft, TLessonValues{2, 3, 7},
     &TLessonFormulas::error,
     {{N("S"), Sub("4"), N(" − s = −"), Frac("1", "8"), N(" · (v"), Sub("2"), N(" − v"), Sub("1"),
       N(")·t = −1\u00A0m (−10\u00A0%)")},
      "S 4 minus s rovná se minus 1 lomeno 8 krát (v 2 minus v 1) krát t rovná se −1 m "
      "(−10\u00A0%)"}},
    {"LongIdentity", gkFromRest, 12, skRight, std::nullopt, &TLessonFormulas::identity,
     {{N("1 + 2 + … + 12 = 78 = "), Frac("12·13", "2")},
      "1 plus 2 plus a tak dále plus 12 rovná se 78 rovná se 12 krát 13 lomeno 2"}},
    {"NoIdentityForMidpoints", gkFromRest, 12, skMidpoint, std::nullopt,
     &TLessonFormulas::identity, {}},
};
// clang-format on

class LessonFormulasTest : public testing::TestWithParam<FormulaCase> {};

TEST_P(LessonFormulasTest, SetsAndSaysTheLine) {
    const FormulaCase& c = GetParam();
    const TFormula line = LessonFormulas(c.graph, c.n, c.sum, c.values).*c.line;
    EXPECT_EQ(line.Shown, c.expected.Shown);
    EXPECT_EQ(line.Spoken, c.expected.Spoken);
}

// The row's name becomes part of the test's name, so names must be unique and made of letters and
// digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Lines, LessonFormulasTest, testing::ValuesIn(kFormulas),
                         [](const testing::TestParamInfo<FormulaCase>& info) {
                             return std::string(info.param.name);
                         });

// The words, as an English translation gives them; numbers stay.
std::string SomeWords(const char* context, const char* source) {
    // A view makes the comparisons below compare characters; two const char pointers would compare
    // addresses.
    const std::string_view text = source;
    if (std::string_view(context) != "LessonNumbers") {
        return source;
    }
    // The decimal separator is looked up like a word, which is how 0,5 becomes 0.5. Only a whole
    // source text matches, so a comma inside a longer one is left alone.
    for (const auto& [czech, english] :
         {std::pair{"rovná se", "equals"}, std::pair{"krát", "times"},
          std::pair{"jedna polovina", "one half"}, std::pair{",", "."}}) {
        if (text == czech) {
            return english;
        }
    }
    return source;
}

TEST(FormulaTest, WordsComeFromTheInstalledTranslator) {
    lesson::SetTranslator(SomeWords);
    const TFormula distance = LessonFormulas(gkFromRest, 2, skRight).distance;
    // Removed before the check: the formula already holds its translated text, and a translator
    // left installed would reach the tests that run later.
    lesson::SetTranslator(nullptr);
    EXPECT_EQ(distance.Spoken,
              "s equals one half times v max times t equals 0.5 times v max times t");
}

} // namespace
} // namespace velmora
