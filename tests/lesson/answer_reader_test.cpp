// Answers as students write them, against exact values: what is right, what
// asks for more digits, what has a unit the question does not take, and
// what is no number.
#include <answer_reader.h>
#include <gtest/gtest.h>
#include <lesson_translate.h>
#include <string>
#include <string_view>

namespace velmora {
namespace {

// One row of the answer table: a typed text, the exact answer it is judged against, and the
// verdict and side CheckAnswer has to return. The name appears only in the failure trace. Members
// are filled by position, so a new one has to go at the end with a default, as side does, or the
// existing rows shift.
struct AnswerCase {
    const char* name;
    const char* text;
    TExactAnswer answer; // unit, value
    TVerdict verdict;
    // Rows that leave this out still assert it: a right, unreadable or too short answer has to
    // come back with cmEqual. Sides compare signed values, so 1/10 typed for -1/10 is larger.
    TComparison side = cmEqual; // for a wrong number: below or above
};

// Answers of this kind may also be typed in per cent: 58,3 % is read as 0,583 and is right for
// 7/12 = 0,58333…. The digits that count are significant ones, not decimal places, so 0,083 for
// 1/12 still asks for more while 0,0833 is right. A decimal that is exact needs no such length:
// -0,1 is right for -1/10.
constexpr TExactAnswer Part(std::int64_t num, std::int64_t den) {
    return {auPart, Fraction(num, den)};
}
// A bare number is taken as metres, and km and cm are converted before comparing: 0,048 km and
// 4800 cm both equal 48. Too short a rounding is noticed after conversion too: 0,05 km is 50 m,
// which is 48 m rounded to one digit, so it asks for more digits instead of being wrong.
constexpr TExactAnswer Metres(std::int64_t num, std::int64_t den = 1) {
    return {auMetres, Fraction(num, den)};
}
// A whole number without a unit. Both per cent and metres are refused with avUnitNotTaken, even
// when the number itself is right, but 101,0 and 202/2 pass, because the value is compared and not
// the spelling.
constexpr TExactAnswer Count(std::int64_t value) {
    return {auNone, Fraction(value)};
}

// 7/12 = 0,58333…; 1/12 = 0,08333…; 15/4 = 3,75.
// clang-format off
const AnswerCase kAnswers[] = {
    {"fraction", "7/12", Part(7, 12), avRight},
    {"fraction not in lowest terms", "14/24", Part(7, 12), avRight},
    {"fraction with spaces", "  7 / 12 ", Part(7, 12), avRight},
    {"three digits, comma", "0,583", Part(7, 12), avRight},
    {"three digits, point", "0.583", Part(7, 12), avRight},
    {"four digits", "0,5833", Part(7, 12), avRight},
    {"many digits", "0,58333333", Part(7, 12), avRight},
    {"no leading zero", ",583", Part(7, 12), avRight},
    {"per cent", "58,3 %", Part(7, 12), avRight},
    {"per cent without a space", "58,3%", Part(7, 12), avRight},
    {"per cent after a no-break space", "58,33\u00A0%", Part(7, 12), avRight},
    {"per cent as a fraction", "175/3 %", Part(7, 12), avRight},
    {"one digit, rounded right", "0,6", Part(7, 12), avMoreDigits},
    {"two digits, rounded right", "0,58", Part(7, 12), avMoreDigits},
    {"two digits of per cent", "58 %", Part(7, 12), avMoreDigits},
    {"cut, not rounded", "0,5834", Part(7, 12), avWrong, cmLarger},
    {"three digits, too small", "0,582", Part(7, 12), avWrong, cmSmaller},
    {"one digit, not the rounding", "0,5", Part(7, 12), avWrong, cmSmaller},
    {"per cent, not the rounding", "60 %", Part(7, 12), avWrong, cmLarger},
    {"another fraction", "1/2", Part(7, 12), avWrong, cmSmaller},
    {"a whole number, rounded right", "1", Part(7, 12), avMoreDigits},
    {"a whole number", "2", Part(7, 12), avWrong, cmLarger},
    {"a metre where a part is asked", "0,583 m", Part(7, 12), avUnitNotTaken},

    {"small part, per cent", "8,33 %", Part(1, 12), avRight},
    {"small part, three significant digits", "0,0833", Part(1, 12), avRight},
    {"small part, two significant digits", "0,083", Part(1, 12), avMoreDigits},
    {"small part, one digit of per cent", "8 %", Part(1, 12), avMoreDigits},
    // 1/12 to one place is 0,1.
    {"small part as zero", "0,0", Part(1, 12), avWrong, cmSmaller},

    {"negative fraction, U+2212", "−1/10", Part(-1, 10), avRight},
    {"negative fraction, hyphen", "-1/10", Part(-1, 10), avRight},
    {"negative decimal", "-0,1", Part(-1, 10), avRight},
    {"negative decimal with a zero more", "−0,100", Part(-1, 10), avRight},
    {"negative per cent", "−10 %", Part(-1, 10), avRight},
    {"sign apart", "- 10 %", Part(-1, 10), avRight},
    {"en dash", "–0,1", Part(-1, 10), avRight},
    {"the sign forgotten", "1/10", Part(-1, 10), avWrong, cmLarger},
    {"the sign forgotten, per cent", "10 %", Part(-1, 10), avWrong, cmLarger},
    {"a sign where there is none", "-1/10", Part(1, 10), avWrong, cmSmaller},
    {"a plus sign", "+1/10", Part(1, 10), avRight},
    {"a wrong sign, rounded", "−0,58", Part(7, 12), avWrong, cmSmaller},

    {"zero", "0", Part(0, 1), avRight},
    {"zero per cent", "0 %", Part(0, 1), avRight},
    {"minus zero", "−0", Part(0, 1), avRight},
    {"zero with decimals", "0,00", Part(0, 1), avRight},
    {"not zero", "0,001", Part(0, 1), avWrong, cmLarger},

    {"mixed number", "1 1/2", Part(3, 2), avRight},
    {"mixed number, negative", "−1 1/2", Part(-3, 2), avRight},
    {"improper fraction", "3/2", Part(3, 2), avRight},
    {"decimal of a mixed number", "1,5", Part(3, 2), avRight},
    {"another mixed number", "1 1/3", Part(3, 2), avWrong, cmSmaller},

    {"bare metres", "48", Metres(48), avRight},
    {"metres", "48 m", Metres(48), avRight},
    {"metres without a space", "48m", Metres(48), avRight},
    {"kilometres", "0,048 km", Metres(48), avRight},
    {"kilometres with a zero more", "0,0480 km", Metres(48), avRight},
    {"centimetres", "4800 cm", Metres(48), avRight},
    {"kilometres, too few digits", "0,05 km", Metres(48), avMoreDigits},
    {"a metre less", "47 m", Metres(48), avWrong, cmSmaller},
    {"per cent where metres are asked", "48 %", Metres(48), avUnitNotTaken},
    {"a unit that is no length", "48 s", Metres(48), avNotANumber},
    {"metres, decimal", "3,75", Metres(15, 4), avRight},
    {"metres as a mixed number", "3 3/4 m", Metres(15, 4), avRight},
    {"centimetres of a decimal", "375 cm", Metres(15, 4), avRight},
    {"half rounded away from zero", "3,8", Metres(15, 4), avMoreDigits},
    {"half rounded towards zero", "3,7", Metres(15, 4), avWrong, cmSmaller},
    {"grouped in threes", "12 345,5 m", Metres(24691, 2), avRight},
    {"grouped with no-break spaces", "12\u00A0345,5", Metres(24691, 2), avRight},
    {"ungrouped", "12345,5", Metres(24691, 2), avRight},
    {"a large distance", "500 000 000 000 m", Metres(500000000000), avRight},
    {"a large distance in centimetres", "50000000000000 cm", Metres(500000000000), avRight},
    {"fifteen digits", "0,58333333333333", Part(7, 12), avRight},

    {"count", "101", Count(101), avRight},
    {"count with a zero decimal", "101,0", Count(101), avRight},
    {"count as a fraction", "202/2", Count(101), avRight},
    {"count too small", "100", Count(101), avWrong, cmSmaller},
    {"count, a near guess", "80", Count(78), avWrong, cmLarger},
    {"count in per cent", "101 %", Count(101), avUnitNotTaken},
    {"count in metres", "101 m", Count(101), avUnitNotTaken},

    {"empty", "", Part(7, 12), avNotANumber},
    {"spaces", "   ", Part(7, 12), avNotANumber},
    {"words", "abc", Part(7, 12), avNotANumber},
    {"a zero denominator", "7/0", Part(7, 12), avNotANumber},
    {"two slashes", "1/2/3", Part(7, 12), avNotANumber},
    {"a slash alone", "/", Part(7, 12), avNotANumber},
    {"no numerator", "/12", Part(7, 12), avNotANumber},
    {"two separators", "0,5,3", Part(7, 12), avNotANumber},
    {"comma and point", "1.000,5", Metres(24691, 2), avNotANumber},
    {"an exponent", "1e3", Part(7, 12), avNotANumber},
    {"two signs", "--1", Part(7, 12), avNotANumber},
    {"a sign alone", "−", Part(7, 12), avNotANumber},
    {"a unit alone", "%", Part(7, 12), avNotANumber},
    {"metres alone", "m", Metres(48), avNotANumber},
    {"a symbol after", "7/12 v·t", Part(7, 12), avNotANumber},
    {"two numbers", "1 1", Part(7, 12), avNotANumber},
    {"groups not of three", "12 34,5", Metres(24691, 2), avNotANumber},
    {"a long first group", "1234 567", Metres(24691, 2), avNotANumber},
    {"a space before the separator", "12 ,5", Metres(25, 2), avNotANumber},
    {"a space after the separator", "12, 5", Metres(25, 2), avNotANumber},
    {"sixteen digits", "0,583333333333333", Part(7, 12), avNotANumber},
    {"a ten-digit denominator", "1/1000000000", Part(7, 12), avNotANumber},
    {"hexadecimal", "0x10", Part(7, 12), avNotANumber},
    {"a vulgar fraction sign", "½", Part(1, 2), avNotANumber},
};
// clang-format on

TEST(AnswerReaderTest, JudgesNumbersAsStudentsWriteThem) {
    for (const AnswerCase& c : kAnswers) {
        // The first operand has to be a std::string, since two character pointers cannot be added.
        // The quotes make blank and space-padded answers visible in a failure message.
        SCOPED_TRACE(std::string(c.name) + ": '" + c.text + "'");
        const TAnswerCheck check = CheckAnswer(c.text, c.answer);
        EXPECT_EQ(check.verdict, c.verdict);
        // Checked for each row, not just the wrong ones, so a side left over on any other verdict
        // fails here.
        EXPECT_EQ(check.side, c.side);
    }
}

// A typed choice and its verdict. No side is expected, because a choice is either the asked one or
// not.
struct ChoiceCase {
    const char* text;
    TVerdict verdict; // against cmLarger
};

// Case, outer spaces and a closing full stop do not matter, and a word, its first letter or its
// sign will do. The whole text has to match, though: "Větší než" begins with a right word and is
// still not read as an answer.
const ChoiceCase kCzechChoices[] = {
    {"Větší", avRight},       {"větší", avRight},  {"VĚTŠÍ", avRight},
    {" Větší. ", avRight},    {"V", avRight},      {"v", avRight},
    {">", avRight},           {"Menší", avWrong},  {"MENŠÍ", avWrong},
    {"m", avWrong},           {"Stejný", avWrong}, {"s", avWrong},
    {"=", avWrong},           {"<", avWrong},      {"", avNotANumber},
    {"Larger", avNotANumber}, {"x", avNotANumber}, {"Větší než", avNotANumber},
};

// Needs no translator to be installed: the "Larger" row expects the English word to be unknown.
TEST(AnswerReaderTest, ReadsTheCzechChoices) {
    // The value stays empty because a choice question is judged by its third member.
    const TExactAnswer larger{auChoice, {}, cmLarger};
    for (const ChoiceCase& c : kCzechChoices) {
        EXPECT_EQ(CheckAnswer(c.text, larger).verdict, c.verdict) << c.text;
    }
}

// The choices in English and in German, as a translation gives them.
std::string English(const char* context, const char* source) {
    // A string_view makes the comparisons below go by characters; comparing the two pointers would
    // only tell whether they are the same address.
    const std::string_view text = source;
    if (std::string_view(context) != "TaskQuestion") {
        return source;
    }
    // Any other text of this context comes back untranslated.
    return text == "Větší"    ? "Larger"
           : text == "Menší"  ? "Smaller"
           : text == "Stejný" ? "Equal"
                              : source;
}
std::string German(const char* context, const char* source) {
    const std::string_view text = source;
    if (std::string_view(context) != "TaskQuestion") {
        return source;
    }
    // Größer and Gleich begin alike on purpose, which gives the table below a letter that fits two
    // choices.
    return text == "Větší"    ? "Größer"
           : text == "Menší"  ? "Kleiner"
           : text == "Stejný" ? "Gleich"
                              : source;
}

// Sets the translator for a scope and clears it at the end, also when the scope is left early. It
// restores nullptr and not the previous translator, so two of these must not be nested: the inner
// one would switch off the outer one's language.
struct Installed {
    explicit Installed(lesson::TTranslator translator) { lesson::SetTranslator(translator); }
    ~Installed() { lesson::SetTranslator(nullptr); }
};

// A typed choice judged while the given translator is in force.
struct LanguageCase {
    const char* name;
    lesson::TTranslator translator;
    const char* text;
    TVerdict verdict; // against cmSmaller
};

// Translated words are added to the Czech ones, not put in their place: "Menší" stays right in
// English. Single letters follow the user's language alone, and one that cannot be assigned gives
// avNotANumber, which costs no try, instead of a guess.
const LanguageCase kLanguages[] = {
    {"English word", English, "smaller", avRight},
    {"English letter", English, "S", avRight},
    {"English other letter", English, "L", avWrong},
    {"English other word", English, "EQUAL", avWrong},
    {"Czech word in English", English, "Menší", avRight},
    // In English the letter is Smaller's, not Czech Stejný's.
    {"Czech letter in English", English, "M", avNotANumber},
    {"German word", German, "kleiner", avRight},
    {"German word, upper case", German, "GRÖßER", avWrong},
    {"German letter", German, "K", avRight},
    // Größer and Gleich share their letter; Kleiner's is its own.
    {"German shared letter", German, "G", avNotANumber},
};

TEST(AnswerReaderTest, ReadsTheChoicesOfTheUsersLanguage) {
    const TExactAnswer smaller{auChoice, {}, cmSmaller};
    for (const LanguageCase& c : kLanguages) {
        SCOPED_TRACE(c.name);
        // The object needs a name: an unnamed temporary would be destroyed at the end of this
        // statement, and CheckAnswer would run without the translator. As it lives for one pass of
        // the loop, each row starts from none.
        const Installed installed(c.translator);
        EXPECT_EQ(CheckAnswer(c.text, smaller).verdict, c.verdict);
    }
}

// Verdicts that ask for the answer to be written differently are free, so a student who types 0,58
// for 7/12 can go on to 0,583 without losing a try.
TEST(AnswerReaderTest, OnlyRightAndWrongCostATry) {
    EXPECT_TRUE(CostsATry(avRight));
    EXPECT_TRUE(CostsATry(avWrong));
    EXPECT_FALSE(CostsATry(avMoreDigits));
    EXPECT_FALSE(CostsATry(avNotANumber));
    EXPECT_FALSE(CostsATry(avUnitNotTaken));
}

// A check result, the unit of its question and the exact sentence shown to the student. The unit
// matters because the same verdict reads differently: avNotANumber offers per cent for a part,
// only a number or a fraction for metres, and lists the words for a choice. A wrong choice gets no
// hint about being larger or smaller.
struct LineCase {
    TAnswerCheck check;
    TAnswerUnit unit;
    const char* line;
};

// clang-format off
const LineCase kLines[] = {
    {{avRight}, auPart, "Správně."},
    {{avWrong, cmSmaller}, auPart, "Špatně: tvoje odpověď je menší, než má být."},
    {{avWrong, cmLarger}, auMetres, "Špatně: tvoje odpověď je větší, než má být."},
    {{avWrong}, auChoice, "Špatně."},
    {{avMoreDigits}, auPart, "Napiš více číslic."},
    {{avNotANumber}, auPart, "Napiš číslo, zlomek nebo procenta."},
    {{avNotANumber}, auMetres, "Napiš číslo nebo zlomek."},
    {{avNotANumber}, auChoice, "Napiš jednu z odpovědí: Větší, Menší, Stejný."},
    {{avUnitNotTaken}, auMetres, "Napiš dráhu v m, km nebo cm."},
    {{avUnitNotTaken}, auPart, "Napiš číslo bez jednotky, nebo v procentech."},
    {{avUnitNotTaken}, auNone, "Napiš číslo bez jednotky."},
};
// clang-format on

TEST(AnswerReaderTest, SaysOneLinePerVerdict) {
    // The expected lines are the Czech source texts, so this too relies on no translator being
    // left installed by an earlier test.
    for (const LineCase& c : kLines) {
        EXPECT_EQ(VerdictLine(c.check, c.unit), c.line) << c.line;
    }
}

} // namespace
} // namespace velmora
