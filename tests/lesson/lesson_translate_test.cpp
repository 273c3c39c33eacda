// The lesson's texts: their Czech sources until the program installs a
// translator, then whatever it gives, the decimal separator included.
#include <gtest/gtest.h>
#include <lesson_input.h>
#include <lesson_numbers.h>
#include <lesson_translate.h>
#include <string>
#include <string_view>

namespace velmora {
namespace {

// Two texts in English, as a translation would give them; the rest stays.
std::string SomeEnglish(const char* context, const char* source) {
    const std::string_view text = source;
    if (std::string_view(context) == "LessonNumbers" && text == ",") {
        return ".";
    }
    if (std::string_view(context) == "LessonInput" && text == "To není číslo.") {
        return "That is not a number.";
    }
    return source;
}

struct TranslatorCase {
    const char* name;
    lesson::TTranslator translator;
    const char* sum;     // the main window's S₁₂, right ends
    const char* problem; // ipNotANumber
};

// clang-format off
const TranslatorCase kTranslators[] = {
    {"none", nullptr, "S₁₂ = 13/24 · v_max·t ≈ 0,5417 · v_max·t", "To není číslo."},
    {"installed", SomeEnglish, "S₁₂ = 13/24 · v_max·t ≈ 0.5417 · v_max·t", "That is not a number."},
};
// clang-format on

// Leaves no translator behind for the other tests.
struct Installed {
    explicit Installed(lesson::TTranslator translator) { lesson::SetTranslator(translator); }
    ~Installed() { lesson::SetTranslator(nullptr); }
};

TEST(LessonTranslateTest, TextsComeFromTheInstalledTranslator) {
    for (const TranslatorCase& c : kTranslators) {
        SCOPED_TRACE(c.name);
        const Installed installed(c.translator);
        EXPECT_EQ(LessonLines(gkFromRest, 12, skRight).sum, c.sum);
        EXPECT_EQ(InputProblemText(ipNotANumber), c.problem);
    }
}

// A translation may put the numbers in its own order; a value's "%" and a
// "%" with no value stay as they are.
TEST(LessonTranslateTest, FillsTheNumbersInWhereTheTextPutsThem) {
    EXPECT_EQ(lesson::Filled("Správně %1 z %2", {"4", "5"}), "Správně 4 z 5");
    EXPECT_EQ(lesson::Filled("%2: %1 right", {"4", "5"}), "5: 4 right");
    EXPECT_EQ(lesson::Filled("%1 %2", {"%2", "x"}), "%2 x");
    EXPECT_EQ(lesson::Filled("10 % of %3%", {"a", "b"}), "10 % of %3%");
}

} // namespace
} // namespace velmora
