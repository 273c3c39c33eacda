// Typed values: what reads as a quantity, and which field a check blames.
#include <gtest/gtest.h>
#include <lesson_input.h>
#include <set>
#include <string>
#include <vector>

namespace velmora {
namespace {

// Checks the reading of typed text at two levels. ParseQuantity gives a number or nothing, without
// a reason; CheckLessonInput takes the three fields together and gives each its own problem, with
// values only when there is none. Tables drive both, and the last test ties each problem to a
// distinct message.
struct GoodCase {
    const char* text;
    double value;
};

const GoodCase kGood[] = {
    {"2,5", 2.5},
    {"2.5", 2.5},
    {"  2,5\t", 2.5},
    {"10", 10},
    {"0", 0},
    {"007", 7},
    {",5", 0.5},
    {"5.", 5},
    {"0,1", 0.1}, // the double nearest to 1/10, as the literal
    {"3,14159", 3.14159},
    {"0,30000", 0.3},
    {"1000000", 1e6},
    // Sixteen digits: the sixteenth rounds the fifteenth up.
    {"1234567890123456", 1234567890123460.0},
};

TEST(LessonInputTest, ReadsDecimalNumbers) {
    for (const GoodCase& c : kGood) {
        SCOPED_TRACE(c.text);
        const std::optional<double> value = ParseQuantity(c.text);
        ASSERT_TRUE(value.has_value());
        // Exact equality is meant: the result must be the very double the literal gives, so
        // "0,30000" has to equal 0.3 to the last bit.
        EXPECT_EQ(*value, c.value);
    }
}

TEST(LessonInputTest, RefusesAllElse) {
    // ParseQuantity refuses these alike, but CheckLessonInput tells some apart: a minus sign
    // before a number is ipNegative there, and the 401-digit number is ipTooLarge, not
    // ipNotANumber.
    const std::vector<std::string> bad = {
        "",
        "   ",
        "abc",
        "2,5 m",
        "2,,5",
        "2.5.1",
        "2,5.1",
        "1e3",
        "inf",
        "nan",
        "-2",
        "−2",
        "+2",
        ",",
        "2 5",
        "0x10",
        "1" + std::string(400, '0'), // beyond a double
    };
    for (const std::string& text : bad) {
        EXPECT_FALSE(ParseQuantity(text).has_value()) << text;
    }
}

struct CheckCase {
    const char* name;
    TGraphKind graph;
    const char* t;
    // Ignored from rest, where even "junk" brings no problem.
    const char* v1;
    const char* v2;
    // The sign alone does not decide: "-3" is negative, "-x" is not a number and "-0" is zero.
    // Zero is a problem for t and v₂ but not for v₁.
    TInputProblem tProblem;
    // ipNotBelowFinal needs both velocities to read well, and compares numbers, not text: "5"
    // against "5,0" is equal and so refused. A bad t does not hide it, while an empty v₂ leaves v₁
    // without blame.
    TInputProblem v1Problem;
    TInputProblem v2Problem;
};

const CheckCase kChecks[] = {
    {"main, good; no v1 field", gkFromRest, "10", "junk", "20", ipNone, ipNone, ipNone},
    {"empty t", gkFromRest, " ", "", "5", ipEmpty, ipNone, ipNone},
    {"t not a number", gkFromRest, "abc", "", "5", ipNotANumber, ipNone, ipNone},
    {"negative t", gkFromRest, "-3", "", "5", ipNegative, ipNone, ipNone},
    {"negative t with U+2212", gkFromRest, "−3,5", "", "5", ipNegative, ipNone, ipNone},
    {"minus and junk", gkFromRest, "-x", "", "5", ipNotANumber, ipNone, ipNone},
    {"zero t", gkFromRest, "0", "", "5", ipZero, ipNone, ipNone},
    {"minus zero is zero", gkFromRest, "-0", "", "5", ipZero, ipNone, ipNone},
    {"zero v_max", gkFromRest, "10", "", "0,0", ipNone, ipNone, ipZero},
    {"t too large", gkFromRest, "1000000,5", "", "5", ipTooLarge, ipNone, ipNone},
    {"no exponents", gkFromRest, "1e3", "", "5", ipNotANumber, ipNone, ipNone},
    {"second, good", gkInitialVelocity, "10", "2", "5", ipNone, ipNone, ipNone},
    {"second, v1 zero is good", gkInitialVelocity, "10", "0", "5", ipNone, ipNone, ipNone},
    {"v1 equal to v2", gkInitialVelocity, "10", "5", "5,0", ipNone, ipNotBelowFinal, ipNone},
    {"v1 above v2", gkInitialVelocity, "10", "6", "5", ipNone, ipNotBelowFinal, ipNone},
    {"negative v1", gkInitialVelocity, "10", "- 1", "5", ipNone, ipNegative, ipNone},
    {"two bad fields", gkInitialVelocity, "10", "abc", "0", ipNone, ipNotANumber, ipZero},
    {"bad t, v1 above v2", gkInitialVelocity, "x", "7", "5", ipNotANumber, ipNotBelowFinal, ipNone},
    {"empty v2: nothing to compare v1 with", gkInitialVelocity, "10", "3", "", ipNone, ipNone,
     ipEmpty},
};

TEST(LessonInputTest, NamesTheBadField) {
    for (const CheckCase& c : kChecks) {
        // Names the row in a failure message; it is free text, so spaces and commas do no harm
        // here.
        SCOPED_TRACE(c.name);
        const TInputCheck check = CheckLessonInput(c.graph, c.t, c.v1, c.v2);
        EXPECT_EQ(check.t, c.tProblem);
        EXPECT_EQ(check.v1, c.v1Problem);
        EXPECT_EQ(check.v2, c.v2Problem);
        EXPECT_EQ(check.values.has_value(),
                  c.tProblem == ipNone && c.v1Problem == ipNone && c.v2Problem == ipNone);
    }
    // Too many digits for a double is still a number, a large one.
    EXPECT_EQ(CheckLessonInput(gkFromRest, "1" + std::string(400, '0'), "", "5").t, ipTooLarge);
    // The largest t, and the values of good fields.
    const TInputCheck main = CheckLessonInput(gkFromRest, "1000000", "9", "2,5");
    // Stops the test here if there are no values, as reading an empty optional is undefined.
    ASSERT_TRUE(main.values.has_value());
    // The limit itself is allowed; "1000000,5" in the table is already too large.
    EXPECT_EQ(main.values->t, 1e6);
    EXPECT_EQ(main.values->v1, 0); // from rest, whatever the v1 field holds
    EXPECT_EQ(main.values->v2, 2.5);
    const TInputCheck second = CheckLessonInput(gkInitialVelocity, "4", "1.5", "3");
    ASSERT_TRUE(second.values.has_value());
    EXPECT_EQ(second.values->t, 4);
    EXPECT_EQ(second.values->v1, 1.5);
    EXPECT_EQ(second.values->v2, 3);
}

TEST(LessonInputTest, EachProblemHasItsOwnSentence) {
    EXPECT_EQ(InputProblemText(ipNone), "");
    std::set<std::string> texts;
    // Listed by hand, so a new problem is covered only once it is added here.
    for (TInputProblem problem :
         {ipEmpty, ipNotANumber, ipNegative, ipZero, ipTooLarge, ipNotBelowFinal}) {
        const std::string text = InputProblemText(problem);
        EXPECT_FALSE(text.empty()) << problem;
        // insert reports false for a text already in the set, which is how two problems sharing a
        // sentence are caught.
        EXPECT_TRUE(texts.insert(text).second) << text;
    }
}

} // namespace
} // namespace velmora
