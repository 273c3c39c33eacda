/*
 * Turns typed text into checked numbers. ParseDecimal does the reading for both public routes:
 * ParseQuantity refuses an infinite result, while CheckField reports it as too large.
 * CheckLessonInput runs CheckField on each field of the window, then compares the velocities and
 * fills in the values only when no problem is left.
 */
#include "lesson_input.h"

#include "lesson_translate.h"

#include <cmath>
#include <cstdint>

namespace velmora {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// 10^k for 0 <= k <= 22, each exact in a double.
double PowerOfTen(int k) {
    // The repeated product stays exact because 5^22 is below 2^53, so no step has to round.
    double power = 1;
    for (int i = 0; i < k; ++i) {
        power *= 10;
    }
    return power;
}

// A minus sign, ASCII or U+2212, in front of the rest of `text`, if any.
std::optional<std::string_view> AfterMinus(std::string_view text) {
    for (std::string_view minus : {"-", "\u2212"}) {
        if (text.starts_with(minus)) {
            // The Unicode minus takes three bytes in UTF-8, hence size(). One sign is removed, so
            // "--5" leaves "-5", which ParseDecimal refuses.
            return Trimmed(text.substr(minus.size()));
        }
    }
    return std::nullopt;
}

// A non-negative decimal as ParseQuantity reads it, infinite if too large
// for a double; nothing if it is not one.
std::optional<double> ParseDecimal(std::string_view text) {
    text = Trimmed(text);
    std::string digits;
    int decimals = 0; // digits after the separator
    bool separator = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
            decimals += separator ? 1 : 0;
        } else if ((c == ',' || c == '.') && !separator) {
            separator = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits.empty()) {
        return std::nullopt;
    }
    // "0,05" arrives as "005" with two decimals and becomes "5", still with two. If all digits are
    // zeros, the whole string is erased.
    digits.erase(0, digits.find_first_not_of('0'));
    // "2,50" becomes "25" with one decimal. The zeros of "100" stay, since they carry its size.
    while (decimals > 0 && !digits.empty() && digits.back() == '0') {
        digits.pop_back();
        --decimals;
    }
    if (digits.empty()) {
        return 0.0;
    }
    // Fifteen digits and a power of ten of at most 22 are both exact in a
    // double, so one division or multiplication rounds once, correctly.
    constexpr std::size_t kSignificant = 15;
    std::int64_t mantissa = 0;
    for (std::size_t k = 0; k < digits.size() && k < kSignificant; ++k) {
        mantissa = mantissa * 10 + (digits[k] - '0');
    }
    // The sixteenth digit decides the rounding. Each dropped digit moves the point by one, so a
    // whole number of 17 digits ends with decimals at -2 and is multiplied by 100 below.
    if (digits.size() > kSignificant) {
        mantissa += digits[kSignificant] >= '5' ? 1 : 0;
        decimals -= static_cast<int>(digits.size() - kSignificant);
    }
    double value = static_cast<double>(mantissa);
    // Steps of 22 keep each power exact. A 1 followed by 400 zeros grows to infinity here, which
    // callers must handle.
    for (; decimals > 22; decimals -= 22) {
        value /= PowerOfTen(22);
    }
    for (; decimals < -22; decimals += 22) {
        value *= PowerOfTen(22);
    }
    return decimals >= 0 ? value / PowerOfTen(decimals) : value * PowerOfTen(-decimals);
}

// One field's problem and, without one, its value.
TInputProblem CheckField(std::string_view text, bool positive, double& value) {
    text = Trimmed(text);
    if (text.empty()) {
        return ipEmpty;
    }
    // The sign is taken off first so that "-5" is told apart from "-x": the first is negative, the
    // second not a number.
    if (const auto rest = AfterMinus(text)) {
        const std::optional<double> magnitude = ParseDecimal(*rest);
        if (!magnitude) {
            return ipNotANumber;
        }
        if (*magnitude > 0) {
            return ipNegative;
        }
        text = *rest; // minus zero is zero
    }
    const std::optional<double> parsed = ParseDecimal(text);
    if (!parsed) {
        return ipNotANumber;
    }
    // Infinity also ends here; exactly a million passes.
    if (*parsed > kLargestQuantity) {
        return ipTooLarge;
    }
    if (positive && *parsed == 0) {
        return ipZero;
    }
    // Written only on success, so a field with a problem leaves the caller's value as it was.
    value = *parsed;
    return ipNone;
}

} // namespace

std::optional<double> ParseQuantity(std::string_view text) {
    const std::optional<double> value = ParseDecimal(text);
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

TInputCheck CheckLessonInput(TGraphKind graph, std::string_view t, std::string_view v1,
                             std::string_view v2) {
    TInputCheck check;
    TLessonValues values;
    check.t = CheckField(t, true, values.t);
    check.v2 = CheckField(v2, true, values.v2);
    if (graph == gkInitialVelocity) {
        check.v1 = CheckField(v1, false, values.v1);
        // Both must have read well, because a failed field still holds 0 and the comparison would
        // mean nothing.
        if (check.v1 == ipNone && check.v2 == ipNone && values.v1 >= values.v2) {
            check.v1 = ipNotBelowFinal;
        }
    }
    // Kept apart from the values so that a good t counts even while a velocity is blank.
    if (check.t == ipNone) {
        check.time = values.t;
    }
    if (check.t == ipNone && check.v1 == ipNone && check.v2 == ipNone) {
        check.values = values;
    }
    return check;
}

std::string InputProblemText(TInputProblem problem) {
    switch (problem) {
    case ipNone:
        return {};
    case ipEmpty:
        return lesson::Translate("LessonInput", "Zadejte číslo.");
    case ipNotANumber:
        return lesson::Translate("LessonInput", "To není číslo.");
    case ipNegative:
        return lesson::Translate("LessonInput", "Číslo nesmí být záporné.");
    case ipZero:
        return lesson::Translate("LessonInput", "Číslo musí být větší než 0.");
    case ipTooLarge:
        return lesson::Translate("LessonInput", "Číslo je příliš velké (nejvýše milion).");
    case ipNotBelowFinal:
        return lesson::Translate("LessonInput", "v₁ musí být menší než v₂.");
    }
    return {};
}

} // namespace velmora
