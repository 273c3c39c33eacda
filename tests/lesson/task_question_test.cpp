// A task's questions: what each written form asks, its exact answer worked
// out by hand, the picture it shows, its texts, and the forms that are no
// question.
#include <gtest/gtest.h>
#include <lesson_translate.h>
#include <random>
#include <set>
#include <string>
#include <task_question.h>
#include <vector>

namespace velmora {
namespace {

// Follows a question written as text, such as area:6:right, through reading, its exact answer, the
// picture it shows, its wording and writing it back. Expected answers are exact fractions worked
// by hand, so they are compared without a tolerance. Further tests cover forms that must be
// refused, whole tasks split at commas, and questions drawn from a seeded generator. The wording
// passes through an installable translator and is Czech when none is installed, so a test that
// installs one has to take it away again.
struct AnswerCase {
    const char* written;
    // Decides which of the two fields below counts: auChoice rows are judged by choice, the others
    // by value. Areas and relative errors are auPart, distances auMetres, and step counts and sums
    // of numbers auNone.
    TAnswerUnit unit;
    TFraction value; // for auChoice unused
    // Set by the predict rows alone; in the others it keeps cmEqual and isn't compared.
    TComparison choice = cmEqual;
};

// Worked by hand. From rest the velocity at time τ of t is v·τ/t, and s =
// v·t/2; in the second window, with v₁ = v₂/4 as drawn, it is v₂/4 + (3/4)
// v₂·τ/t, and s = (v₂/4 + v₂)/2 · t = 5/8 v₂·t. A slice is t/n wide.
// clang-format off
const AnswerCase kAnswers[] = {
    // Heights k/6 for k = 1..6: (1+…+6)/36 = 21/36.
    {"area:6:right", auPart, {7, 12}},
    // One step of the whole height.
    {"area:1:right", auPart, {1, 1}},
    // Heights k/4 for k = 0..3: 6/16.
    {"area:4:left", auPart, {3, 8}},
    // Heights (k − 1/2)/10 for k = 1..10: (55 − 5)/100.
    {"area:10:midpoint", auPart, {1, 2}},
    // Each trapezoid is the area under the line over its slice.
    {"area:3:trapezoid", auPart, {1, 2}},
    // Heights 1/4 + (3/4)(k/6): 1/4 + (3/4)(21/36) = 1/4 + 7/16.
    {"area:6:right:second", auPart, {11, 16}},
    // Heights 1/4 and 1/4 + 3/8, half as wide: (2/8 + 5/8)/2.
    {"area:2:left:second", auPart, {7, 16}},

    // S₁₀ = 11/20 against s = 1/2: (1/20)/(1/2).
    {"error:10:right", auPart, {1, 10}},
    // S₁₀ = 9/20 (heights 0..9 tenths): (−1/20)/(1/2).
    {"error:10:left", auPart, {-1, 10}},
    {"error:7:midpoint", auPart, {0, 1}},
    // S₄ − s = (3/4)/(2·4) = 3/32 of v₂·t, over 5/8: 3/20.
    {"error:4:right:second", auPart, {3, 20}},
    // −(3/4)/(2·5) = −3/40, over 5/8: −3/25.
    {"error:5:left:second", auPart, {-3, 25}},
    {"error:200:trapezoid:second", auPart, {0, 1}},

    // From rest the error is (1/(2n))/(1/2) = 1/n: below 1/100 from 101.
    {"steps:1:right", auNone, {101, 1}},
    // 1/n < 1/20 from 21.
    {"steps:5:left", auNone, {21, 1}},
    // 1/n < 1/40 from 41.
    {"steps:2.5:right", auNone, {41, 1}},
    // 1/n < 1 from 2.
    {"steps:100:right", auNone, {2, 1}},
    // In the second window the error is (3/(8n))/(5/8) = 3/(5n): below
    // 1/10 from 7.
    {"steps:10:right:second", auNone, {7, 1}},
    // 3/(5n) < 1/250 from 151.
    {"steps:0.4:left:second", auNone, {151, 1}},
    // Exact at once.
    {"steps:0.5:midpoint", auNone, {1, 1}},

    // s = v·t/2 = 8·12/2.
    {"exercise:12:8", auMetres, {48, 1}},
    // 3·2,5/2 = 3,75.
    {"exercise:2.5:3", auMetres, {15, 4}},
    // 0,3·0,1/2 = 0,015.
    {"exercise:0.1:0.3", auMetres, {3, 200}},
    // s = (v₁ + v₂)/2 · t = (2 + 8)/2 · 5.
    {"exercise:5:2:8", auMetres, {25, 1}},
    // (0 + 7)/2 · 3 = 10,5.
    {"exercise:3:0:7", auMetres, {21, 2}},
    // (1,5 + 2)/2 · 0,4 = 0,7.
    {"exercise:0.4:1.5:2", auMetres, {7, 10}},

    {"predict:20:right", auChoice, {}, cmLarger},
    {"predict:1:left", auChoice, {}, cmSmaller},
    {"predict:20:midpoint", auChoice, {}, cmEqual},
    {"predict:7:trapezoid:second", auChoice, {}, cmEqual},
    {"predict:3:right:second", auChoice, {}, cmLarger},

    // 12·13/2.
    {"sum:12", auNone, {78, 1}},
    {"sum:1", auNone, {1, 1}},
    // 100·101/2.
    {"sum:100", auNone, {5050, 1}},
    // 200·201/2.
    {"sum:200:second", auNone, {20100, 1}},
};
// clang-format on

TEST(TaskQuestionTest, EachKindHasItsExactAnswer) {
    for (const AnswerCase& c : kAnswers) {
        SCOPED_TRACE(c.written);
        TQuestion question;
        // A form that can't be read ends the whole test, not just this row, as the answer to an
        // unread question would mean nothing.
        ASSERT_TRUE(ReadQuestion(c.written, question));
        const TExactAnswer answer = QuestionAnswer(question);
        EXPECT_EQ(answer.unit, c.unit);
        if (c.unit == auChoice) {
            EXPECT_EQ(answer.choice, c.choice);
        } else {
            EXPECT_EQ(answer.value, c.value);
        }
        // Each reads back from what it writes.
        EXPECT_EQ(WrittenQuestion(question), c.written);
    }
}

// Every kind appears at least three times above.
TEST(TaskQuestionTest, TheTableCoversEveryKind) {
    // One counter for each kind, indexed by the kind's own number. Indexing a vector isn't
    // checked, so the size has to grow along with the kinds.
    std::vector<int> count(6);
    for (const AnswerCase& c : kAnswers) {
        TQuestion question;
        // Has to come before the counting: an unread question would be counted under whatever kind
        // it started with.
        ASSERT_TRUE(ReadQuestion(c.written, question)) << c.written;
        ++count[question.kind];
    }
    for (std::size_t kind = 0; kind < count.size(); ++kind) {
        // The rows per kind may differ, as long as none falls below three; sum, for example, has
        // four.
        EXPECT_GE(count[kind], 3) << "kind " << kind;
    }
}

struct ReadCase {
    // As a teacher might type it: 006 for 6, a decimal comma, or a number with nothing before or
    // after its point, such as .5 and 5.
    const char* text;
    // Fields a kind doesn't use must keep their defaults, or the comparison fails: an exercise has
    // n 1 and skRight, and a steps question has n 1. The number of velocities picks the window of
    // an exercise: 12:8 starts from rest, while 5:2:8 has an initial velocity and so belongs to
    // the second window.
    TQuestion question; // kind, window, n, sum, percent, t, v1, v2
    // The one spelling the writer gives for this question. 2,5 and 2.50 both become the fraction
    // 5/2 and are written as 2.5, and 5/8 as 0.625.
    const char* written;
};

// clang-format off
const ReadCase kReads[] = {
    {"area:6:right", {qkArea, gkFromRest, 6, skRight}, "area:6:right"},
    {"area:006:left:second", {qkArea, gkInitialVelocity, 6, skLeft}, "area:6:left:second"},
    {"sum:12", {qkSum, gkFromRest, 12}, "sum:12"},
    {"steps:2,5:right", {qkSteps, gkFromRest, 1, skRight, {5, 2}}, "steps:2.5:right"},
    {"steps:2.50:right", {qkSteps, gkFromRest, 1, skRight, {5, 2}}, "steps:2.5:right"},
    {"steps:0.625:left:second", {qkSteps, gkInitialVelocity, 1, skLeft, {5, 8}},
     "steps:0.625:left:second"},
    {"exercise:5.0:2:8", {qkExercise, gkInitialVelocity, 1, skRight, {}, {5, 1}, {2, 1}, {8, 1}},
     "exercise:5:2:8"},
    {"exercise:012:8", {qkExercise, gkFromRest, 1, skRight, {}, {12, 1}, {}, {8, 1}},
     "exercise:12:8"},
    {"exercise:1000000:0.001", {qkExercise, gkFromRest, 1, skRight, {}, {1000000, 1}, {}, {1, 1000}},
     "exercise:1000000:0.001"},
    {"exercise:.5:5.", {qkExercise, gkFromRest, 1, skRight, {}, {1, 2}, {}, {5, 1}},
     "exercise:0.5:5"},
};
// clang-format on

TEST(TaskQuestionTest, ReadsAndWritesBack) {
    for (const ReadCase& c : kReads) {
        SCOPED_TRACE(c.text);
        TQuestion question;
        ASSERT_TRUE(ReadQuestion(c.text, question));
        EXPECT_EQ(question, c.question);
        EXPECT_EQ(WrittenQuestion(question), c.written);
        TQuestion again;
        // Reading the written form once more shows that writing loses nothing, even where the text
        // itself has changed.
        ASSERT_TRUE(ReadQuestion(WrittenQuestion(question), again));
        EXPECT_EQ(again, question);
    }
}

TEST(TaskQuestionTest, RefusesWhatIsNoQuestion) {
    // Most rows stand just outside a limit. A step count is a plain whole number from 1 to 200,
    // without a sign, a point or spaces. Words are matched exactly, and the main window is shown
    // by leaving the last part off, so :main is refused. A percentage lies above 0 and at most
    // 100, and 200 steps must be enough to get below it. An exercise needs a positive time, a
    // final velocity above the initial one, at most three decimals and no number over 1000000; its
    // window follows from its form, so it takes no :second.
    const char* const kBad[] = {
        "",
        "area",
        "area:",
        "area:6",
        "area:0:right",
        "area:201:right",
        "area:-6:right",
        "area:+6:right",
        "area:6.0:right",
        "area:6:upper",
        "area:6:Right",
        "Area:6:right",
        "area: 6:right",
        "area:6:right:third",
        "area:6:right:main",
        "area:6:right:second:second",
        "area:6:right:",
        "error:10",
        "predict:20",
        "sum",
        "sum:0",
        "sum:12:right",
        "sum:12:",
        "steps:0:right",
        "steps:-1:right",
        "steps:100.001:right",
        "steps:101:right",
        // From rest the error 1/n stays at or above 1/200 up to 200 steps.
        "steps:0.5:right",
        // In the second window 3/(5n) stays at or above 3/1000.
        "steps:0.3:left:second",
        "steps:1:right:main",
        "steps:1",
        "exercise:12",
        "exercise:0:8",
        "exercise:12:0",
        "exercise:5:8:8",
        "exercise:5:9:8",
        "exercise:5:2:8:second",
        "exercise:12:8:second",
        "exercise:1.2345:8",
        "exercise:1000001:8",
        "exercise:1000000.5:8",
        "exercise:-5:8",
        "exercise:1e3:8",
        "exercise:5:2:8:1",
        "exercise:12:8 ",
        "exercise:5:,:8",
        "bogus:1",
    };
    for (const char* text : kBad) {
        // Filled with a step count other than the default 1, so that a reader that cleared or half
        // filled it before refusing would be noticed.
        TQuestion question{qkSum, gkFromRest, 9};
        EXPECT_FALSE(ReadQuestion(text, question)) << text;
        // On refusal the caller's question must stay as it was, not just the return value be
        // false.
        EXPECT_EQ(question, (TQuestion{qkSum, gkFromRest, 9})) << text;
    }
}

TEST(TaskQuestionTest, ReadsATaskInOrderAndNamesWhatItLeavesOut) {
    const TTask task = ReadTask("area:6:right,exercise:5:2:8,predict:20:midpoint");
    // Has to stop the test on a wrong count, as the lines below index the questions.
    ASSERT_EQ(task.questions.size(), 3u);
    EXPECT_EQ(task.questions[0], (TQuestion{qkArea, gkFromRest, 6, skRight}));
    EXPECT_EQ(task.questions[1],
              (TQuestion{qkExercise, gkInitialVelocity, 1, skRight, {}, {5, 1}, {2, 1}, {8, 1}}));
    EXPECT_EQ(task.questions[2], (TQuestion{qkPredict, gkFromRest, 20, skMidpoint}));
    EXPECT_TRUE(task.ignored.empty());
    EXPECT_EQ(WrittenTask(task.questions), "area:6:right,exercise:5:2:8,predict:20:midpoint");
    // An empty message means that the task can be used as it stands.
    EXPECT_EQ(TaskOptionError(task), "");

    // Seven parts between the commas: three are empty and skipped without a word, two are
    // unreadable and listed, and the two sum:12 are both kept.
    const TTask mixed = ReadTask(",area:0:right,,sum:12,bogus,sum:12,");
    ASSERT_EQ(mixed.questions.size(), 2u);
    EXPECT_EQ(mixed.questions[0], (TQuestion{qkSum, gkFromRest, 12}));
    // A repeated question isn't dropped, unlike a repeated key in a link.
    EXPECT_EQ(mixed.questions[1], mixed.questions[0]);
    EXPECT_EQ(mixed.ignored, (std::vector<std::string>{"area:0:right", "bogus"}));
    // The message names all refused parts in order, each in quotes, though two questions could be
    // read: on the command line a partly readable task is still an error.
    EXPECT_EQ(TaskOptionError(mixed),
              "--task takes area:N:SUM, error:N:SUM, steps:P:SUM, exercise:T:V, "
              "exercise:T:V1:V2, predict:N:SUM or sum:N, each maybe with :second, not "
              "'area:0:right', 'bogus'");

    // Nothing is refused here and yet there is an error, so the message can't depend on the
    // ignored parts alone; it also has to look at whether any question was read.
    const TTask none = ReadTask(",,");
    EXPECT_TRUE(none.questions.empty());
    EXPECT_TRUE(none.ignored.empty());
    EXPECT_EQ(TaskOptionError(none), "--task needs at least one question");
}

struct PictureCase {
    const char* written;
    // Fields after the sum are left at their defaults, so a picture that turned on the formula or
    // other colours would fail too. For exercise:5:2:8 the single midpoint step is (2 + 8)/2 = 5
    // high and 5 wide, which gives the 25 metres of the answer.
    PictureState picture; // window, n, sum
};

const PictureCase kPictures[] = {
    {"area:6:right", {gkFromRest, 6, skRight}},
    {"error:10:left:second", {gkInitialVelocity, 10, skLeft}},
    {"predict:20:midpoint", {gkFromRest, 20, skMidpoint}},
    {"sum:12:second", {gkInitialVelocity, 12, skRight}},
    // The steps are the student's to find: the picture starts at one.
    {"steps:1:left", {gkFromRest, 1, skLeft}},
    // One midpoint step, whose area is the distance.
    {"exercise:5:2:8", {gkInitialVelocity, 1, skMidpoint}},
    {"exercise:12:8", {gkFromRest, 1, skMidpoint}},
};

TEST(TaskQuestionTest, ShowsThePictureItAsksAbout) {
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.written);
        TQuestion question;
        ASSERT_TRUE(ReadQuestion(c.written, question));
        EXPECT_EQ(QuestionPicture(question), c.picture);
    }
}

struct TextCase {
    const char* written;
    const char* question;
    // An equals sign stands before a decimal that is exact, as in 5/8 = 0,625, and ≈ before a
    // rounded one, as in 7/12 ≈ 0,5833. An error is also given in percent, but an error of zero is
    // a bare 0.
    const char* answer;
    // For a steps question it sets the last count that fails beside the first that passes: 1/100
    // is 1 %, not less, while 1/101 is about 0,99 %. When one step is already enough there is no
    // count before it, and the reason is given instead.
    const char* explanation;
};

// clang-format off
const TextCase kTexts[] = {
    {"area:6:right",
     "Jaký je obsah S₆ (horní součet, n = 6) jako násobek v·t?",
     "7/12 ≈ 0,5833",
     "S₆ = 7/12 · v·t: každý schod sahá k rychlosti na konci svého dílku, takže schody jsou větší "
     "než s (s = 1/2 · v·t, S₆ − s = 1/12 · v·t)."},
    {"area:10:midpoint:second",
     "Jaký je obsah S₁₀ (středy intervalů, n = 10) jako násobek v₂·t? Počítej s v₁ = v₂/4, jako v obrázku.",
     "5/8 = 0,625",
     "S₁₀ = 5/8 · v₂·t: každý schod získá nad přímkou rychlosti, co ztratí pod ní, takže obsah je "
     "přesně s."},
    {"error:10:left",
     "Jaká je relativní chyba (S₁₀ − s)/s (dolní součet, n = 10)? Napiš ji se znaménkem.",
     "−1/10 = −10\u00A0%",
     "(S₁₀ − s)/s = (−1/20 · v·t) : (1/2 · v·t) = −1/10 = −10\u00A0%: každý schod sahá k "
     "rychlosti na začátku svého dílku, takže schody jsou menší než s."},
    {"error:3:trapezoid",
     "Jaká je relativní chyba (S₃ − s)/s (lichoběžníky, n = 3)? Napiš ji se znaménkem.",
     "0",
     "(S₃ − s)/s = 0: lichoběžníky sahají k přímce rychlosti na obou koncích, takže obsah je "
     "přesně s."},
    {"steps:1:right",
     "Kolik nejméně dílků (horní součet) je třeba, aby se obsah lišil od s o méně než 1\u00A0%?",
     "101",
     "Pro n = 100 je chyba 1\u00A0%, ale pro n = 101 jen 0,99\u00A0%: chyba se s dvojnásobným n "
     "zmenší na polovinu."},
    {"steps:2.5:midpoint",
     "Kolik nejméně dílků (středy intervalů) je třeba, aby se obsah lišil od s o méně než 2,5\u00A0%?",
     "1",
     "Pro n = 1 je chyba 0\u00A0%: každý schod získá nad přímkou rychlosti, co ztratí pod ní, "
     "takže obsah je přesně s."},
    {"exercise:12:8",
     "Těleso se rozjíždí z klidu rovnoměrně zrychleně a za 12\u00A0s dosáhne rychlosti "
     "8\u00A0m/s. Jakou dráhu urazí?",
     "48\u00A0m",
     "s = 1/2 · v · t = 1/2 · 8\u00A0m/s · 12\u00A0s = 48\u00A0m"},
    {"exercise:0.4:1.5:2",
     "Těleso zrychluje rovnoměrně z 1,5\u00A0m/s na 2\u00A0m/s za 0,4\u00A0s. Jakou dráhu urazí?",
     "0,7\u00A0m",
     "s = (v₁ + v₂)/2 · t = (1,5\u00A0m/s + 2\u00A0m/s)/2 · 0,4\u00A0s = 0,7\u00A0m"},
    {"exercise:1:1",
     "Těleso se rozjíždí z klidu rovnoměrně zrychleně a za 1\u00A0s dosáhne rychlosti "
     "1\u00A0m/s. Jakou dráhu urazí?",
     "0,5\u00A0m",
     "s = 1/2 · v · t = 1/2 · 1\u00A0m/s · 1\u00A0s = 0,5\u00A0m"},
    {"exercise:1:0:0.001",
     "Těleso zrychluje rovnoměrně z 0\u00A0m/s na 0,001\u00A0m/s za 1\u00A0s. Jakou dráhu "
     "urazí?",
     "0,0005\u00A0m",
     "s = (v₁ + v₂)/2 · t = (0\u00A0m/s + 0,001\u00A0m/s)/2 · 1\u00A0s = 0,0005\u00A0m"},
    {"exercise:1:0.001:0.002",
     "Těleso zrychluje rovnoměrně z 0,001\u00A0m/s na 0,002\u00A0m/s za 1\u00A0s. Jakou dráhu "
     "urazí?",
     "0,0015\u00A0m",
     "s = (v₁ + v₂)/2 · t = (0,001\u00A0m/s + 0,002\u00A0m/s)/2 · 1\u00A0s = 0,0015\u00A0m"},
    {"predict:20:left:second",
     "Bude obsah S₂₀ (dolní součet, n = 20) větší než s, menší, nebo stejný?",
     "Menší",
     "Menší: každý schod sahá k rychlosti na začátku svého dílku, takže schody jsou menší než s."},
    {"sum:12",
     "Kolik je 1 + 2 + … + 12?",
     "78",
     "1 + 2 + 3 + … + 12 = 12·13/2 = 78: první a poslední číslo dávají dohromady 13, stejně jako "
     "druhé a předposlední."},
    {"sum:4",
     "Kolik je 1 + 2 + … + 4?",
     "10",
     "1 + 2 + 3 + 4 = 4·5/2 = 10: první a poslední číslo dávají dohromady 5, stejně jako druhé a "
     "předposlední."},
};
// clang-format on

TEST(TaskQuestionTest, PosesAndExplainsInCzech) {
    for (const TextCase& c : kTexts) {
        SCOPED_TRACE(c.written);
        TQuestion question;
        ASSERT_TRUE(ReadQuestion(c.written, question));
        // No translator is installed here, so the Czech source texts must come out unchanged.
        EXPECT_EQ(QuestionText(question), c.question);
        EXPECT_EQ(AnswerText(question), c.answer);
        EXPECT_EQ(ExplanationText(question), c.explanation);
    }
}

// A few texts in English, as a translation would give them; the rest stays.
std::string SomeEnglish(const char* context, const char* source) {
    // Comparing two char pointers with == would compare addresses; a string_view compares the
    // characters.
    const std::string_view text = source;
    // The decimal mark is itself a text to translate. Its context is checked too, because a lone
    // comma could mean something else elsewhere.
    if (std::string_view(context) == "LessonNumbers" && text == ",") {
        return ".";
    }
    if (std::string_view(context) == "TaskQuestion" && text == "Větší") {
        return "Larger";
    }
    // The text is looked up with %1 still in it and the number is put in afterwards, so a
    // translation has to keep the placeholder.
    if (std::string_view(context) == "TaskQuestion" && text == "Kolik je 1 + 2 + … + %1?") {
        return "What is 1 + 2 + … + %1?";
    }
    // A text without a translation comes back as it is, so both languages can appear side by side.
    return source;
}

// Holds the translator in place for one scope. The destructor also runs when a failed ASSERT
// leaves the test early, so the tests that expect Czech aren't affected.
struct Installed {
    explicit Installed(lesson::TTranslator translator) { lesson::SetTranslator(translator); }
    ~Installed() { lesson::SetTranslator(nullptr); }
};

TEST(TaskQuestionTest, SpeaksTheInstalledLanguage) {
    // Needs a name: an unnamed object would be destroyed at the end of this statement, before any
    // text is asked for.
    const Installed installed(SomeEnglish);
    TQuestion question;
    ASSERT_TRUE(ReadQuestion("area:6:right", question));
    // Only the decimal mark changes; the fraction and the sign between them don't depend on the
    // language.
    EXPECT_EQ(AnswerText(question), "7/12 ≈ 0.5833");
    ASSERT_TRUE(ReadQuestion("predict:6:right", question));
    EXPECT_EQ(AnswerText(question), "Larger");
    ASSERT_TRUE(ReadQuestion("sum:12", question));
    EXPECT_EQ(QuestionText(question), "What is 1 + 2 + … + 12?");
}

// Both tests of the draw start from this seed. Changing it calls for a new expected task in the
// last test.
constexpr std::uint32_t kDefaultSeed = 20240917;

TEST(TaskQuestionTest, DrawsFiveQuestionsOfFiveKinds) {
    // Fifty seeds in a row, each with a generator of its own, so that a failure can be repeated
    // from the seed in its trace.
    for (std::uint32_t seed = kDefaultSeed; seed < kDefaultSeed + 50; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 generator(seed);
        const std::vector<TQuestion> questions = DrawQuestions(generator);
        ASSERT_EQ(questions.size(), 5u);
        std::set<TQuestionKind> kinds;
        for (const TQuestion& question : questions) {
            kinds.insert(question.kind);
            // Each is a question a teacher could have written.
            TQuestion read;
            // Reading back shows that the drawn numbers keep the limits for written questions,
            // such as a percentage that can be reached within 200 steps.
            ASSERT_TRUE(ReadQuestion(WrittenQuestion(question), read)) << WrittenQuestion(question);
            EXPECT_EQ(read, question);
        }
        // A set drops repeats, so five entries for five questions mean that no kind came twice;
        // one of the six is left out of each draw.
        EXPECT_EQ(kinds.size(), 5u);
        // The first generator has moved on by now, so the repeat needs a fresh one with the same
        // seed.
        std::mt19937 again(seed);
        EXPECT_EQ(DrawQuestions(again), questions);
    }
}

// The draw is the generator's alone: this seed gives these five on every
// machine, so that a shared seed poses the same task everywhere.
TEST(TaskQuestionTest, DrawsTheSameForTheSameSeedEverywhere) {
    // The C++ standard fixes the numbers mt19937 gives for a seed, but not how distributions such
    // as uniform_int_distribution use them. The draw therefore has to turn the raw numbers into
    // questions by its own arithmetic to stay the same with every library.
    std::mt19937 generator(kDefaultSeed);
    const std::string drawn = WrittenTask(DrawQuestions(generator));
    std::mt19937 other(kDefaultSeed + 1);
    // Rules out a draw that ignores the generator and gives the same task each time.
    EXPECT_NE(WrittenTask(DrawQuestions(other)), drawn);
    // Fixes kinds, order and numbers together. Taking one more number from the generator, or
    // taking them in another order, would change what a shared seed poses and can be expected to
    // fail here.
    EXPECT_EQ(drawn, "exercise:6:19,predict:38:right,sum:60,area:10:trapezoid:second,error:2:left");
}

} // namespace
} // namespace velmora
