/*
 * Reads lesson questions from short texts such as "area:6:right", writes them back, and produces
 * their wording, answer and explanation. ReadTask splits a list into questions through
 * ReadQuestion; WrittenTask is the way back through WrittenQuestion. QuestionAnswer works the
 * answer out in exact fractions, and AnswerText and ExplanationText round only when they turn it
 * into text. DrawQuestions makes a random list from a generator the caller owns. What the texts
 * and answers need, such as a reachable step count or v1 below v2, is checked while reading, so a
 * question built by other means has to keep the same rules.
 */
#include "task_question.h"

#include "decimal_number.h"
#include "formula.h"
#include "lesson_input.h"
#include "lesson_numbers.h"
#include "lesson_translate.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <utility>

namespace velmora {
namespace {

// The rows must stand in the order of TQuestionKind's values: ReadQuestion searches them by name,
// but WrittenQuestion uses the kind as an index.
constexpr std::array<std::pair<const char*, TQuestionKind>, 6> kKinds{{{"area", qkArea},
                                                                       {"error", qkError},
                                                                       {"steps", qkSteps},
                                                                       {"exercise", qkExercise},
                                                                       {"predict", qkPredict},
                                                                       {"sum", qkSum}}};

// A typed value's decimals: three keep every product of the exercise's
// values, and its distance in centimetres, within 64-bit fractions.
constexpr std::int64_t kDecimalScale = 1000;

// Empty parts are kept, and an empty text gives one empty part, so parts[0] exists for every
// input. The parts are views into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t end = text.find(separator);
        parts.push_back(text.substr(0, end));
        if (end == text.npos) {
            return parts;
        }
        text.remove_prefix(end + 1);
    }
}

// A decimal with a point or a comma, exactly as typed, at most three
// decimals (past trailing zeros) and at most kLargestQuantity, as
// ParseQuantity reads it.
bool ReadExact(std::string_view text, TFraction& value) {
    // ParseQuantity decides whether the text is a number and the character check then rules out
    // signs and exponents, so the loops below meet nothing but digits around one separator.
    const std::optional<double> quantity = ParseQuantity(text);
    if (!quantity || *quantity > kLargestQuantity ||
        text.find_first_not_of("0123456789.,") != text.npos) {
        return false;
    }
    const std::size_t separator = text.find_first_of(".,");
    std::string_view decimals =
        separator == text.npos ? std::string_view() : text.substr(separator + 1);
    // Trailing zeros go before the count, so "2,5000" has one decimal and is taken, while "2,5001"
    // is refused.
    while (!decimals.empty() && decimals.back() == '0') {
        decimals.remove_suffix(1);
    }
    if (decimals.size() > 3) {
        return false;
    }
    // The whole part is at most a million, so it and its thousandths fit.
    std::int64_t scaled = 0;
    for (const char c : text.substr(0, separator)) {
        scaled = scaled * 10 + (c - '0');
    }
    scaled *= kDecimalScale;
    // `place` is the worth of the next decimal in thousandths. For "2,05" the whole part gives
    // 2000, the 0 adds nothing at 100 and the 5 adds 50, which makes 2050/1000.
    std::int64_t place = kDecimalScale;
    for (const char c : decimals) {
        place /= 10;
        scaled += (c - '0') * place;
    }
    value = Fraction(scaled, kDecimalScale);
    return true;
}

// A value ReadExact took, written back with a point and no trailing zeros.
std::string WrittenDecimal(const TFraction& value) {
    // Needs a denominator that divides 1000, as ReadExact's values have: 5/2 becomes 5 · 500 =
    // 2500 thousandths.
    const std::int64_t scaled = value.Num * (kDecimalScale / value.Den);
    std::string text = std::to_string(scaled / kDecimalScale);
    // Adding 1000 and dropping the first digit keeps the leading zeros: for 2050 the remainder 50
    // becomes "1050", then "050", and the result is "2.05".
    std::string decimals = std::to_string(scaled % kDecimalScale + kDecimalScale).substr(1);
    while (!decimals.empty() && decimals.back() == '0') {
        decimals.pop_back();
    }
    return decimals.empty() ? text : text + "." + decimals;
}

// N, SUM and an optional "second" after a kind's name.
bool ReadPicture(const std::vector<std::string_view>& parts, bool withSum, TQuestion& q) {
    // The kind's name counts as a part, so "area:6:right" has three and "sum:6" two. One more part
    // may only be "second"; without it the window stays as it was in `q`.
    const std::size_t fixed = withSum ? 3 : 2;
    if (parts.size() == fixed + 1) {
        if (parts.back() != "second") {
            return false;
        }
        q.window = gkInitialVelocity;
    } else if (parts.size() != fixed) {
        return false;
    }
    return !withSum || ReadSumName(parts[2], q.sum);
}

bool ReadExercise(const std::vector<std::string_view>& parts, TQuestion& q) {
    // The number of values chooses the window: T:V starts from rest, T:V1:V2 from v1. In the short
    // form v1 is not touched, yet QuestionAnswer adds it in both cases, so it has to be zero from
    // the start.
    if (parts.size() == 3) {
        q.window = gkFromRest;
        return ReadExact(parts[1], q.t) && ReadExact(parts[2], q.v2) && q.t.Num > 0 && q.v2.Num > 0;
    }
    if (parts.size() == 4) {
        q.window = gkInitialVelocity;
        // v1 may not reach v2, since the question speaks of a body that speeds up. As ReadExact
        // takes no sign, this also keeps v2 above zero.
        return ReadExact(parts[1], q.t) && ReadExact(parts[2], q.v1) && ReadExact(parts[3], q.v2) &&
               q.t.Num > 0 && q.v1 < q.v2;
    }
    return false;
}

std::string Separator() {
    // The separator for shown numbers is a translated text of its own. WrittenDecimal does not use
    // it, as a written question must read the same in every language.
    return lesson::Translate("LessonNumbers", ",");
}

std::string Decimal(const TFraction& value, int decimals) {
    return FormatDecimal(value, decimals, Separator()).Text;
}

// "7/12", "−1/10", "3".
std::string FractionText(const TFraction& value) {
    // The sign is a true minus, not a hyphen, so the digits are made from the magnitude.
    const std::string sign = value.Num < 0 ? "\u2212" : "";
    const std::string magnitude = std::to_string(value.Num < 0 ? -value.Num : value.Num);
    return sign + (value.Den == 1 ? magnitude : magnitude + "/" + std::to_string(value.Den));
}

// The fraction, and its decimal to `decimals` places where it differs:
// "7/12 ≈ 0,5833", "1/4 = 0,25".
std::string FractionAndDecimal(const TFraction& value, int decimals, const std::string& unit) {
    const std::string fraction = FractionText(value) + unit;
    if (value.Den == 1) {
        return fraction;
    }
    const TDecimalText decimal = FormatDecimal(value, decimals, Separator());
    return fraction + (decimal.Exact ? " = " : " ≈ ") + decimal.Text + unit;
}

std::string Percent(const TFraction& part) {
    // `part` is a share of one: 1/5 gives 20 %. A value already in percent, like q.percent, must
    // be divided by 100 first.
    const TDecimalText decimal = FormatDecimal(part * Fraction(100), 2, Separator());
    return decimal.Text + kNoBreakSpace + "%";
}

// "v·t" from rest, "v₂·t" in the second window.
std::string Unit(TGraphKind window) {
    return window == gkFromRest ? "v·t" : "v₂·t";
}

// `c` times the window's unit: "7/12 · v·t", "v·t", "0".
std::string Multiple(const TFraction& c, TGraphKind window) {
    if (c.Num == 0) {
        return "0";
    }
    if (c == Fraction(1)) {
        return Unit(window);
    }
    return FractionText(c) + " · " + Unit(window);
}

std::string Sn(std::int32_t n) {
    return PlainText(Subscripted("S", std::to_string(n)).Shown);
}

// A distance, always a decimal: (v₁ + v₂)/2 · t of values in thousandths
// has at most seven places.
std::string Metres(const TFraction& value) {
    return Decimal(value, 7) + kNoBreakSpace + "m";
}

std::string Quantity(const TFraction& value, const char* unit) {
    return Decimal(value, 3) + kNoBreakSpace + unit;
}

std::string SumName(TSumKind sum) {
    return lesson::Translated(SumKindRow(sum).words);
}

// Why the sum's area is what it is, as a clause.
std::string Reason(TSumKind sum) {
    return lesson::Translated(SumKindRow(sum).reason);
}

// S_n compared with s: the same for every n of a kind, as the velocity line
// is straight.
TComparison Against(TSumKind sum, std::int32_t n) {
    // The sign of the v2 part alone decides: zero is equal, above zero larger, below zero smaller.
    const TFraction error = SumError(sum, n).v2;
    return error == Fraction(0) ? cmEqual : Fraction(0) < error ? cmLarger : cmSmaller;
}

bool IsExact(TSumKind sum) {
    // One n is enough, because the comparison does not change with n.
    return Against(sum, 1) == cmEqual;
}

TFraction SumOfCounts(std::int32_t n) {
    // Widened before multiplying. One of n and n + 1 is even, so the halving leaves no remainder:
    // 100 · 101 / 2 = 5050.
    return Fraction(std::int64_t{n} * (n + 1) / 2);
}

// The generator's next number below `count`: the remainder, which every
// library computes alike.
std::int32_t Below(std::mt19937& generator, std::uint32_t count) {
    return static_cast<std::int32_t>(generator() % count);
}

std::int32_t Between(std::mt19937& generator, std::int32_t low, std::int32_t high) {
    // Both ends can come out: for 2 to 12, Below gets 11 and returns 0 to 10. `high` must not be
    // less than `low`.
    return low + Below(generator, static_cast<std::uint32_t>(high - low + 1));
}

} // namespace

bool ReadQuestion(std::string_view text, TQuestion& question) {
    const std::vector<std::string_view> parts = Split(text, ':');
    // Filled apart from `question`, which is written only when the whole text was taken.
    TQuestion q;
    bool known = false;
    for (const auto& [name, kind] : kKinds) {
        if (parts[0] == name) {
            q.kind = kind;
            known = true;
        }
    }
    // This has to come before the switch, whose cases read parts[1] without asking.
    if (!known || parts.size() < 2) {
        return false;
    }
    bool read = false;
    switch (q.kind) {
    case qkArea:
    case qkError:
    case qkPredict:
        read = ReadSteps(parts[1], q.n) && ReadPicture(parts, true, q);
        break;
    case qkSum:
        read = ReadSteps(parts[1], q.n) && ReadPicture(parts, false, q);
        break;
    case qkSteps:
        // The order matters: ReadPicture must set the window and the sum before LeastSteps uses
        // them. A limit above 100 percent is refused, and so is one that no count up to 200 meets,
        // so a question that was read has an answer.
        read = ReadExact(parts[1], q.percent) && q.percent.Num > 0 &&
               !(Fraction(100) < q.percent) && ReadPicture(parts, true, q) &&
               LeastSteps(q.window, q.sum, q.percent) > 0;
        break;
    case qkExercise:
        read = ReadExercise(parts, q);
        break;
    }
    if (read) {
        question = q;
    }
    return read;
}

std::string WrittenQuestion(const TQuestion& q) {
    std::string text = kKinds[q.kind].first;
    text += ":";
    switch (q.kind) {
    case qkArea:
    case qkError:
    case qkPredict:
        text += std::to_string(q.n) + ":" + SumOptionName(q.sum);
        break;
    case qkSum:
        text += std::to_string(q.n);
        break;
    case qkSteps:
        text += WrittenDecimal(q.percent) + ":" + SumOptionName(q.sum);
        break;
    // An exercise returns early, without ":second": its window shows in the number of its values.
    case qkExercise:
        text += WrittenDecimal(q.t) + ":";
        if (q.window == gkInitialVelocity) {
            text += WrittenDecimal(q.v1) + ":";
        }
        return text + WrittenDecimal(q.v2);
    }
    return q.window == gkInitialVelocity ? text + ":second" : text;
}

TTask ReadTask(std::string_view text) {
    TTask task;
    // Commas are split off first, so in a list a decimal needs a point: "exercise:2,5:8" falls
    // into "exercise:2" and "5:8", and both end up in `ignored`. WrittenDecimal writes a point for
    // this reason.
    for (const std::string_view part : Split(text, ',')) {
        TQuestion question;
        // Empty parts are passed over without a report, so a comma at the end or a doubled one
        // does no harm.
        if (part.empty()) {
            continue;
        }
        if (ReadQuestion(part, question)) {
            task.questions.push_back(question);
        } else {
            task.ignored.emplace_back(part);
        }
    }
    return task;
}

std::string WrittenTask(const std::vector<TQuestion>& questions) {
    std::string text;
    for (const TQuestion& question : questions) {
        text += (text.empty() ? "" : ",") + WrittenQuestion(question);
    }
    return text;
}

std::string TaskOptionError(const TTask& task) {
    // Unreadable parts are reported even if other questions were read. The second message is thus
    // left for a list with nothing in it, such as "" or ",".
    if (!task.ignored.empty()) {
        std::string parts;
        for (const std::string& part : task.ignored) {
            parts += (parts.empty() ? "'" : ", '") + part + "'";
        }
        return "--task takes area:N:SUM, error:N:SUM, steps:P:SUM, exercise:T:V, "
               "exercise:T:V1:V2, predict:N:SUM or sum:N, each maybe with :second, not " +
               parts;
    }
    return task.questions.empty() ? "--task needs at least one question" : "";
}

PictureState QuestionPicture(const TQuestion& q) {
    // What a case below does not set keeps PictureState's defaults.
    PictureState picture;
    picture.window = q.window;
    switch (q.kind) {
    case qkArea:
    case qkError:
    case qkPredict:
        picture.n = q.n;
        picture.sum = q.sum;
        break;
    case qkSum:
        picture.n = q.n;
        break;
    // n stays 1, since the count is what is being asked.
    case qkSteps:
        picture.sum = q.sum;
        break;
    case qkExercise:
        // With n at 1 this is a single slice as high as the middle of the line, and for a straight
        // line its area is exactly the distance.
        picture.sum = skMidpoint;
        break;
    }
    return picture;
}

// The smallest count whose error, its sign aside, is strictly below `percent`, or 0 if there is
// none up to 200. Where the error is 100/n percent, a limit of 5 gives 21, because n = 20 has
// exactly 5. Fractions keep such a tie exact, where rounding could tip it.
std::int32_t LeastSteps(TGraphKind window, TSumKind sum, const TFraction& percent) {
    for (std::int32_t n = 1; n <= 200; ++n) {
        TFraction error = RelativeErrorPercent(window, sum, n);
        if (error < TFraction{}) {
            error = -error;
        }
        if (error < percent) {
            return n;
        }
    }
    return 0;
}

TExactAnswer QuestionAnswer(const TQuestion& q) {
    switch (q.kind) {
    case qkArea:
        return {auPart, AsDrawn(q.window, SumOfSlices(q.sum, q.n))};
    case qkError:
        // Turned from percent into a share, the form that Percent and FractionText expect.
        return {auPart, RelativeErrorPercent(q.window, q.sum, q.n) / Fraction(100)};
    case qkSteps:
        return {auNone, Fraction(LeastSteps(q.window, q.sum, q.percent))};
    case qkExercise:
        // The mean velocity times the time. "exercise:5:2:8" has t = 5, v1 = 2 and v2 = 8, so (2 +
        // 8)/2 · 5 = 25 metres.
        return {auMetres, (q.v1 + q.v2) * Fraction(1, 2) * q.t};
    case qkPredict:
        return {auChoice, {}, Against(q.sum, q.n)};
    case qkSum:
        return {auNone, SumOfCounts(q.n)};
    }
    return {};
}

std::string ChoiceWord(TComparison choice) {
    switch (choice) {
    case cmLarger:
        return lesson::Translate("TaskQuestion", "Větší");
    case cmSmaller:
        return lesson::Translate("TaskQuestion", "Menší");
    case cmEqual:
        return lesson::Translate("TaskQuestion", "Stejný");
    }
    return {};
}

std::string QuestionText(const TQuestion& q) {
    const std::string n = std::to_string(q.n);
    std::string text;
    switch (q.kind) {
    case qkArea:
        text = lesson::Filled(
            lesson::Translate("TaskQuestion", "Jaký je obsah %1 (%2, n = %3) jako násobek %4?"),
            {Sn(q.n), SumName(q.sum), n, Unit(q.window)});
        break;
    case qkError:
        text = lesson::Filled(lesson::Translate("TaskQuestion",
                                                "Jaká je relativní chyba (%1 − s)/s (%2, n = %3)? "
                                                "Napiš ji se znaménkem."),
                              {Sn(q.n), SumName(q.sum), n});
        break;
    case qkSteps:
        text = lesson::Filled(lesson::Translate("TaskQuestion",
                                                "Kolik nejméně dílků (%1) je třeba, aby "
                                                "se obsah lišil od s o méně než %2?"),
                              {SumName(q.sum), Percent(q.percent / Fraction(100))});
        break;
    case qkExercise:
        // Returned at once, as the exercise names its own velocities and must not get the sentence
        // about v₁ = v₂/4 below. The second wording takes v1, v2 and then t, not the order in
        // which they are typed.
        return q.window == gkFromRest
                   ? lesson::Filled(
                         lesson::Translate("TaskQuestion",
                                           "Těleso se rozjíždí z klidu rovnoměrně zrychleně a "
                                           "za %1 dosáhne rychlosti %2. Jakou dráhu urazí?"),
                         {Quantity(q.t, "s"), Quantity(q.v2, "m/s")})
                   : lesson::Filled(
                         lesson::Translate("TaskQuestion",
                                           "Těleso zrychluje rovnoměrně z %1 na %2 za %3. "
                                           "Jakou dráhu urazí?"),
                         {Quantity(q.v1, "m/s"), Quantity(q.v2, "m/s"), Quantity(q.t, "s")});
    case qkPredict:
        return lesson::Filled(
            lesson::Translate("TaskQuestion", "Bude obsah %1 (%2, n = %3) větší než s, menší, nebo "
                                              "stejný?"),
            {Sn(q.n), SumName(q.sum), n});
    case qkSum:
        return lesson::Filled(lesson::Translate("TaskQuestion", "Kolik je 1 + 2 + … + %1?"), {n});
    }
    // Reached by the area, error and steps questions. In the second window their answers depend on
    // the ratio of v₁ to v₂, so the text has to state it.
    if (q.window == gkInitialVelocity) {
        text += " " + lesson::Translate("TaskQuestion", "Počítej s v₁ = v₂/4, jako v obrázku.");
    }
    return text;
}

std::string AnswerText(const TQuestion& q) {
    const TExactAnswer answer = QuestionAnswer(q);
    switch (q.kind) {
    case qkArea:
        return FractionAndDecimal(answer.value, 4, "");
    case qkError:
        return answer.value.Num == 0 ? "0"
                                     : FractionText(answer.value) + " = " + Percent(answer.value);
    case qkSteps:
    case qkSum:
        // Both answers are counts, so no decimals are asked for.
        return Decimal(answer.value, 0);
    case qkExercise:
        return Metres(answer.value);
    case qkPredict:
        return ChoiceWord(answer.choice);
    }
    return {};
}

std::string ExplanationText(const TQuestion& q) {
    const TFraction s = AsDrawn(q.window, ExactDistance());
    // Worked out before the kind is looked at, so for steps and exercise questions it uses
    // whatever n the question holds; its value is used by the area and error cases.
    const TFraction difference = AsDrawn(q.window, SumError(q.sum, q.n));
    switch (q.kind) {
    case qkArea: {
        std::string line = Sn(q.n) + " = " +
                           Multiple(AsDrawn(q.window, SumOfSlices(q.sum, q.n)), q.window) + ": " +
                           Reason(q.sum);
        // For an exact kind S_n is s itself and the comparison would say nothing. Otherwise, for
        // the right sum from rest with n = 6, it adds s = 1/2 · v·t and the difference 7/12 − 1/2
        // = 1/12 · v·t.
        if (!IsExact(q.sum)) {
            line += " (s = " + Multiple(s, q.window) + ", " + Sn(q.n) +
                    " − s = " + Multiple(difference, q.window) + ")";
        }
        return line + ".";
    }
    case qkError: {
        // Both sides of the division carry the same unit, which cancels. The right sum from rest
        // with n = 5 has (1/10 · v·t) : (1/2 · v·t) = 1/5 = 20 %.
        const TFraction part = QuestionAnswer(q).value;
        if (part.Num == 0) {
            return "(" + Sn(q.n) + " − s)/s = 0: " + Reason(q.sum) + ".";
        }
        return "(" + Sn(q.n) + " − s)/s = (" + Multiple(difference, q.window) + ") : (" +
               Multiple(s, q.window) + ") = " + FractionText(part) + " = " + Percent(part) + ": " +
               Reason(q.sum) + ".";
    }
    case qkSteps: {
        const std::int32_t least = LeastSteps(q.window, q.sum, q.percent);
        // Gives the size of the error without its sign, as the limit in the question is a size
        // too.
        auto error = [&](std::int32_t n) {
            TFraction e = RelativeErrorPercent(q.window, q.sum, n) / Fraction(100);
            return Percent(e < TFraction{} ? -e : e);
        };
        // With 1 as the answer there is no smaller count to set beside it, so the text gives just
        // this error and the reason.
        if (least == 1) {
            return lesson::Filled(lesson::Translate("TaskQuestion", "Pro n = 1 je chyba %1: %2."),
                                  {error(1), Reason(q.sum)});
        }
        // Shows the last count that fails next to the first that passes. For 5 percent and an
        // error of 100/n percent these are 20 with 5 % and 21 with 4,76 %.
        return lesson::Filled(
            lesson::Translate("TaskQuestion",
                              "Pro n = %1 je chyba %2, ale pro n = %3 jen %4: chyba "
                              "se s dvojnásobným n zmenší na polovinu."),
            {std::to_string(least - 1), error(least - 1), std::to_string(least), error(least)});
    }
    case qkExercise: {
        const std::string metres = Metres(QuestionAnswer(q).value);
        if (q.window == gkFromRest) {
            return "s = 1/2 · v · t = 1/2 · " + Quantity(q.v2, "m/s") + " · " + Quantity(q.t, "s") +
                   " = " + metres;
        }
        return "s = (v₁ + v₂)/2 · t = (" + Quantity(q.v1, "m/s") + " + " + Quantity(q.v2, "m/s") +
               ")/2 · " + Quantity(q.t, "s") + " = " + metres;
    }
    case qkPredict:
        return ChoiceWord(QuestionAnswer(q).choice) + ": " + Reason(q.sum) + ".";
    case qkSum: {
        const std::int64_t n = q.n;
        std::string terms = "1";
        // Up to three terms are written out, and the dots stand only where they replace something:
        // n = 4 gives "1 + 2 + 3 + 4", n = 5 "1 + 2 + 3 + … + 5".
        for (std::int64_t k = 2; k <= std::min<std::int64_t>(n, 3); ++k) {
            terms += " + " + std::to_string(k);
        }
        if (n > 3) {
            terms += (n > 4 ? " + … + " : " + ") + std::to_string(n);
        }
        return lesson::Filled(
            lesson::Translate("TaskQuestion", "%1 = %2·%3/2 = %4: první a poslední číslo dávají "
                                              "dohromady %3, stejně jako druhé a předposlední."),
            {terms, std::to_string(n), std::to_string(n + 1), Decimal(SumOfCounts(q.n), 0)});
    }
    }
    return {};
}

// Draws five questions of different kinds. The same generator state gives the same list, so
// adding, dropping or moving a draw changes what comes after it for a given seed.
std::vector<TQuestion> DrawQuestions(std::mt19937& generator) {
    std::array<TQuestionKind, 6> kinds{qkArea, qkError, qkSteps, qkExercise, qkPredict, qkSum};
    // Shuffled by hand from the end: place k is swapped with one from 0 to k. std::shuffle may use
    // the generator differently in each library, which would break the repeatable order.
    for (std::uint32_t k = kinds.size() - 1; k > 0; --k) {
        std::swap(kinds[k], kinds[Below(generator, k + 1)]);
    }
    // These counts divide 100, so an error of 1/n comes out in whole percent, as 1/20 = 5 %.
    constexpr std::array<std::int32_t, 6> kErrorSteps{2, 4, 5, 10, 20, 25};
    // Even 1 percent lies within the 200 counts of LeastSteps: an error of 100/n percent first
    // falls below it at n = 101.
    constexpr std::array<std::int64_t, 4> kPercents{1, 2, 5, 10};
    std::vector<TQuestion> questions;
    // The kind left in the sixth place is not asked.
    for (std::size_t k = 0; k < 5; ++k) {
        TQuestion q;
        q.kind = kinds[k];
        q.window = Below(generator, 2) == 0 ? gkFromRest : gkInitialVelocity;
        // Drawn for each kind, also where it goes unused. The cast needs TSumKind's four kinds to
        // have the values 0 to 3.
        const auto sum = static_cast<TSumKind>(Below(generator, 4));
        switch (q.kind) {
        case qkArea:
            q.sum = sum;
            q.n = Between(generator, 2, 12);
            break;
        case qkError:
            q.sum = sum;
            q.n = kErrorSteps[Below(generator, kErrorSteps.size())];
            break;
        case qkSteps:
            // Only the staircases above and below the line need more than one.
            q.sum = Below(generator, 2) == 0 ? skRight : skLeft;
            q.percent = Fraction(kPercents[Below(generator, kPercents.size())]);
            break;
        case qkExercise:
            q.t = Fraction(Between(generator, 2, 20));
            if (q.window == gkInitialVelocity) {
                q.v1 = Fraction(Between(generator, 1, 10));
            }
            // Added to v1, so v2 is at least 2 m/s higher and the question passes ReadExercise
            // when it is written and read again.
            q.v2 = q.v1 + Fraction(Between(generator, 2, 20));
            break;
        case qkPredict:
            q.sum = sum;
            q.n = Between(generator, 2, 50);
            break;
        case qkSum:
            q.n = Between(generator, 5, 100);
            break;
        }
        questions.push_back(q);
    }
    return questions;
}

} // namespace velmora
