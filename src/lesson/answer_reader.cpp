/*
 * Judges one typed answer against the exact value without any floating point. CheckAnswer first
 * turns all spaces it knows into ASCII ones, then sends the text either to CheckChoice, which
 * compares case-folded words, letters and signs, or to CheckNumber. The numeric path takes the
 * unit off the end, reads sign and digits into a Typed, scales the exact value to the written unit
 * and compares by cross-multiplication. Only a decimal that is not equal gets a second chance,
 * against the exact value rounded to as many places as were typed. VerdictLine and CostsATry then
 * turn the verdict into a message and into whether a try is used.
 */
#include "answer_reader.h"

#include "lesson_translate.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace velmora {
namespace {

// Wide enough for the typed digits times any exact value's parts: 15 digits
// of a decimal times an exercise's centimetres stay below 2^127.
using Wide = __int128;

// Not reduced to lowest terms: 5/10 and 1/2 compare equal through cross-multiplication, never
// through their parts.
struct WideFraction {
    Wide num = 0;
    Wide den = 1;
};

// What was typed, its sign apart.
struct Typed {
    bool negative = false;
    bool decimal = false;
    // A decimal: its whole part and its `decimals` digits after the
    // separator as a whole number, and its significant digits.
    Wide whole = 0;
    // Leading zeros are lost here, so `decimals` has to go with it: "0,05" is 5 with 2 decimals,
    // "0,5" is 5 with 1.
    Wide fraction = 0;
    int decimals = 0;
    int significant = 0;
    // A fraction or a mixed number, as one improper fraction.
    WideFraction value;
};

// The unit written in the answer, as opposed to the TAnswerUnit the question asks for; Taken
// decides which pairs fit.
enum TUnit { unBare, unPercent, unMetre, unKilometre, unCentimetre };

Wide PowerOfTen(int k) {
    Wide power = 1;
    for (int i = 0; i < k; ++i) {
        power *= 10;
    }
    return power;
}

// Spaces as students and keyboards type them, each one ASCII space.
std::string WithPlainSpaces(std::string_view text) {
    std::string plain;
    for (std::size_t k = 0; k < text.size(); ++k) {
        bool space = text[k] == ' ' || text[k] == '\t';
        for (std::string_view wide : {"\u00A0", "\u202F", "\u2009"}) {
            if (text.substr(k).starts_with(wide)) {
                // Moves to the last byte of the wide space, and the loop's ++k steps past it. That
                // last byte cannot start another of the three, so the remaining comparisons fail.
                space = true;
                k += wide.size() - 1;
            }
        }
        plain += space ? ' ' : text[k];
    }
    return plain;
}

// Returns a view into the caller's characters, empty when there is nothing but spaces. It looks
// for ASCII spaces alone, so WithPlainSpaces has to run first.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == text.npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

// Empty text gives 0, which ReadDecimal needs for the missing side of "5" or ",5". There is no
// overflow check: callers cap the length at 9 or 15 digits first.
Wide Digits(std::string_view text) {
    Wide value = 0;
    for (const char c : text) {
        value = value * 10 + (c - '0');
    }
    return value;
}

// A whole number of at most nine digits, for a fraction's parts.
std::optional<Wide> ShortWhole(std::string_view text) {
    text = Trimmed(text);
    if (!IsDigits(text) || text.size() > 9) {
        return std::nullopt;
    }
    return Digits(text);
}

// "7/12" or "1 1/2", spaces around the slash allowed.
bool ReadFraction(std::string_view text, Typed& typed) {
    // ReadNumber calls this only when there is a slash. A second slash stays in the denominator's
    // text and fails there as a non-digit.
    const std::size_t slash = text.find('/');
    const std::optional<Wide> den = ShortWhole(text.substr(slash + 1));
    std::string_view upper = Trimmed(text.substr(0, slash));
    // The last space parts the whole number from the numerator. `upper` is already trimmed, so the
    // space in "1 /2" does not make it a mixed number.
    const std::size_t space = upper.rfind(' ');
    const std::optional<Wide> whole =
        space == upper.npos ? Wide{0} : ShortWhole(upper.substr(0, space));
    const std::optional<Wide> num =
        ShortWhole(space == upper.npos ? upper : upper.substr(space + 1));
    if (!den || !whole || !num || *den == 0) {
        return false;
    }
    // "1 1/2" becomes 1 * 2 + 1 = 3 over 2; a plain fraction has whole 0.
    typed.value = {*whole * *den + *num, *den};
    return true;
}

// "0,583", "12 345.5", "5", ",5".
bool ReadDecimal(std::string_view text, Typed& typed) {
    // Splits at the first separator; a second one, as in "1.234,5", lands in `after` and is
    // refused as a non-digit.
    const std::size_t separator = text.find_first_of(",.");
    const std::string_view after =
        separator == text.npos ? std::string_view() : text.substr(separator + 1);
    const std::string_view whole = text.substr(0, separator);
    // Groups of three after the first, apart by single spaces.
    std::string wholeDigits;
    for (std::size_t k = 0, groups = 0; k < whole.size(); ++groups) {
        const std::size_t space = std::min(whole.find(' ', k), whole.size());
        const std::string_view group = whole.substr(k, space - k);
        const bool grouped = groups > 0 || space < whole.size();
        // "12 345" passes as groups "12" and "345", and "12345" as one ungrouped run. "1234 567"
        // fails on its first group, two spaces in a row give an empty group, and the last test
        // refuses a space right before the separator.
        if (!IsDigits(group) || (groups > 0 && group.size() != 3) ||
            (grouped && group.size() > 3) || space + 1 == whole.size()) {
            return false;
        }
        wholeDigits += group;
        k = space + 1;
    }
    if ((!after.empty() && !IsDigits(after)) || wholeDigits.size() + after.size() == 0 ||
        wholeDigits.size() + after.size() > 15) {
        return false;
    }
    typed.decimal = true;
    typed.whole = Digits(wholeDigits);
    typed.fraction = Digits(after);
    typed.decimals = static_cast<int>(after.size());
    const std::string all = wholeDigits + std::string(after);
    const std::size_t first = all.find_first_not_of('0');
    // Counts from the first non-zero digit and keeps trailing zeros: "0,583" and "0,580" both have
    // 3, "0,05" has 1, and a typed zero has 0.
    typed.significant = first == all.npos ? 0 : static_cast<int>(all.size() - first);
    typed.value = {typed.whole * PowerOfTen(typed.decimals) + typed.fraction,
                   PowerOfTen(typed.decimals)};
    return true;
}

// The unit at the end of `text`, taken off it.
TUnit TakeUnit(std::string_view& text) {
    // "km" and "cm" must come before "m", which is the end of both; otherwise "5 km" would leave
    // "5 k" as the number.
    constexpr std::array<std::pair<const char*, TUnit>, 4> kUnits{
        {{"%", unPercent}, {"km", unKilometre}, {"cm", unCentimetre}, {"m", unMetre}}};
    for (const auto& [name, unit] : kUnits) {
        if (text.ends_with(name)) {
            text = Trimmed(text.substr(0, text.size() - std::string_view(name).size()));
            return unit;
        }
    }
    return unBare;
}

std::optional<Typed> ReadNumber(std::string_view text) {
    Typed typed;
    // At most one sign is taken, so a second one reaches the digit checks and fails. Besides the
    // hyphen, U+2212 and the en dash U+2013 count as minus.
    for (std::string_view sign : {"-", "\u2212", "\u2013", "+"}) {
        if (text.starts_with(sign)) {
            typed.negative = sign != "+";
            text = Trimmed(text.substr(sign.size()));
            break;
        }
    }
    const bool read =
        text.find('/') != text.npos ? ReadFraction(text, typed) : ReadDecimal(text, typed);
    if (!read) {
        return std::nullopt;
    }
    if (typed.value.num == 0) {
        typed.negative = false;
    }
    return typed;
}

bool Taken(TUnit unit, TAnswerUnit asked) {
    switch (unit) {
    case unBare:
        return true;
    case unPercent:
        return asked == auPart;
    case unMetre:
    case unKilometre:
    case unCentimetre:
        return asked == auMetres;
    }
    return false;
}

// The exact value in the unit written: 1/10 is 10 (per cent), 48 m is
// 48/1000 (km).
WideFraction InUnit(const TFraction& value, TUnit unit) {
    // The exact value is scaled, not the typed one, so that the decimals typed are the places to
    // round to: 7/12 in per cent is 700/12, which "58,3" matches at one decimal.
    switch (unit) {
    case unPercent:
    case unCentimetre:
        return {Wide{value.Num} * 100, value.Den};
    case unKilometre:
        return {value.Num, Wide{value.Den} * 1000};
    case unBare:
    case unMetre:
        break;
    }
    return {value.Num, value.Den};
}

int Compare(Wide a, Wide b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

// The sign of typed − exact.
int CompareValues(const Typed& typed, const WideFraction& exact) {
    // Cross-multiplying keeps the order only while both denominators are positive. "0,6" against
    // 7/12 compares 6 * 12 = 72 with 7 * 10 = 70, so the answer is larger.
    const Wide left = (typed.negative ? -typed.value.num : typed.value.num) * exact.den;
    return Compare(left, exact.num * typed.value.den);
}

// |exact| to `decimals` places, half away from zero, as its whole part and
// its decimals as a whole number.
struct Rounded {
    Wide whole = 0;
    Wide fraction = 0;
};
Rounded RoundedMagnitude(const WideFraction& exact, int decimals) {
    const Wide magnitude = exact.num < 0 ? -exact.num : exact.num;
    Rounded r{magnitude / exact.den, 0};
    Wide rest = magnitude % exact.den;
    // Long division, one decimal per turn: 7/12 to three places gives 5, 8, 3 and leaves 4, whose
    // next digit 3 does not round up.
    for (int k = 0; k < decimals; ++k) {
        rest *= 10;
        r.fraction = r.fraction * 10 + rest / exact.den;
        rest %= exact.den;
    }
    if (rest * 10 / exact.den >= 5) {
        r.fraction += 1;
        // The carry out of the decimals: 999/1000 to two places gives 99, rounds up to 100 and
        // becomes 1 and 0. With no decimals the power is 1, so rounding up always goes to the
        // whole part.
        if (r.fraction == PowerOfTen(decimals)) {
            r.fraction = 0;
            r.whole += 1;
        }
    }
    return r;
}

TAnswerCheck CheckNumber(std::string_view text, const TExactAnswer& answer) {
    // Shortens `text` in place, so it has to run before ReadNumber, which accepts no letters.
    // Unreadable text is reported before an unsuitable unit.
    TUnit unit = TakeUnit(text);
    const std::optional<Typed> typed = ReadNumber(text);
    if (!typed) {
        return {avNotANumber};
    }
    if (!Taken(unit, answer.unit)) {
        return {avUnitNotTaken};
    }
    const WideFraction exact = InUnit(answer.value, unit);
    const int side = CompareValues(*typed, exact);
    if (side == 0) {
        return {avRight};
    }
    if (typed->decimal) {
        const Rounded rounded = RoundedMagnitude(exact, typed->decimals);
        const bool zero = rounded.whole == 0 && rounded.fraction == 0;
        // The rounded parts are magnitudes, so the sign is checked apart. A value that rounds to
        // zero matches either way: for −1/1000, "0,00" asks for more digits instead of being
        // wrong.
        const bool sameSign = zero || typed->negative == (exact.num < 0);
        if (sameSign && rounded.whole == typed->whole && rounded.fraction == typed->fraction) {
            return {typed->significant >= 3 ? avRight : avMoreDigits};
        }
    }
    return {avWrong, side < 0 ? cmSmaller : cmLarger};
}

// Lower case for the letters of the program's languages: ASCII, Latin-1 and
// Latin Extended-A (Č, Ł, Ž, …), the two-byte UTF-8 letters.
char32_t Lower(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return c + 0x20;
    }
    // In these ranges capitals and small letters alternate, the capital first: even in one set (Č
    // is U+010C, č U+010D), odd in the other (Ž is U+017D, ž U+017E).
    const bool evenUpper = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((evenUpper && c % 2 == 0) || (oddUpper && c % 2 == 1)) {
        return c + 1;
    }
    return c == 0x178 ? char32_t{0xFF} : c;
}

std::string Folded(std::string_view text) {
    std::string folded;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto b0 = static_cast<unsigned char>(text[k]);
        if (b0 < 0x80) {
            folded += static_cast<char>(Lower(b0));
        } else if ((b0 & 0xE0) == 0xC0 && k + 1 < text.size() &&
                   (static_cast<unsigned char>(text[k + 1]) & 0xC0) == 0x80) {
            // Č, the bytes C4 8C, decodes to U+010C, lowers to U+010D and is written back as C4
            // 8D. Other multi-byte characters and broken sequences are copied byte by byte.
            const char32_t c = Lower(((b0 & 0x1Fu) << 6) | (text[k + 1] & 0x3Fu));
            folded += static_cast<char>(0xC0 | (c >> 6));
            folded += static_cast<char>(0x80 | (c & 0x3F));
            ++k;
        } else {
            folded += text[k];
        }
    }
    return folded;
}

// The first character of a UTF-8 word.
std::string_view FirstCharacter(std::string_view word) {
    std::size_t size = 1;
    while (size < word.size() && (static_cast<unsigned char>(word[size]) & 0xC0) == 0x80) {
        ++size;
    }
    return word.substr(0, size);
}

TAnswerCheck CheckChoice(std::string_view text, const TExactAnswer& answer) {
    while (!text.empty() && (text.back() == '.' || text.back() == '!')) {
        text = Trimmed(text.substr(0, text.size() - 1));
    }
    const std::string typed = Folded(text);
    // The three arrays and `words` share one index per choice. kCzech is compared with folded
    // text, so its words must stay in lower case.
    constexpr std::array<TComparison, 3> kChoices{cmLarger, cmSmaller, cmEqual};
    constexpr std::array<const char*, 3> kCzech{"větší", "menší", "stejný"};
    constexpr std::array<const char*, 3> kSigns{">", "<", "="};
    std::array<std::string, 3> words;
    for (std::size_t k = 0; k < kChoices.size(); ++k) {
        words[k] = Folded(ChoiceWord(kChoices[k]));
    }
    auto ownLetter = [&words](std::size_t k) {
        const std::string_view letter = FirstCharacter(words[k]);
        for (std::size_t other = 0; other < words.size(); ++other) {
            // When two words begin alike, the letter names neither choice and the result is empty.
            if (other != k && FirstCharacter(words[other]) == letter) {
                return std::string_view();
            }
        }
        return letter;
    };
    for (std::size_t k = 0; k < kChoices.size(); ++k) {
        // The check for empty text matters because ownLetter returns an empty view for a shared
        // letter, which blank input would otherwise equal.
        if (typed == words[k] || typed == kCzech[k] || typed == kSigns[k] ||
            (!typed.empty() && typed == ownLetter(k))) {
            return {kChoices[k] == answer.choice ? avRight : avWrong};
        }
    }
    return {avNotANumber};
}

} // namespace

TAnswerCheck CheckAnswer(std::string_view text, const TExactAnswer& answer) {
    // Must stay a named local: the views handed on from here point into it.
    const std::string plain = WithPlainSpaces(text);
    const std::string_view trimmed = Trimmed(plain);
    return answer.unit == auChoice ? CheckChoice(trimmed, answer) : CheckNumber(trimmed, answer);
}

bool CostsATry(TVerdict verdict) {
    return verdict == avRight || verdict == avWrong;
}

std::string VerdictLine(const TAnswerCheck& check, TAnswerUnit unit) {
    switch (check.verdict) {
    case avRight:
        return lesson::Translate("AnswerReader", "Správně.");
    case avWrong:
        if (check.side == cmSmaller) {
            return lesson::Translate("AnswerReader", "Špatně: tvoje odpověď je menší, než má být.");
        }
        if (check.side == cmLarger) {
            return lesson::Translate("AnswerReader", "Špatně: tvoje odpověď je větší, než má být.");
        }
        // Reached for a wrong choice, whose `side` keeps its default cmEqual.
        return lesson::Translate("AnswerReader", "Špatně.");
    case avMoreDigits:
        return lesson::Translate("AnswerReader", "Napiš více číslic.");
    case avNotANumber:
        if (unit == auChoice) {
            return lesson::Translate("AnswerReader", "Napiš jednu z odpovědí:") + " " +
                   ChoiceWord(cmLarger) + ", " + ChoiceWord(cmSmaller) + ", " +
                   ChoiceWord(cmEqual) + ".";
        }
        return unit == auPart
                   ? lesson::Translate("AnswerReader", "Napiš číslo, zlomek nebo procenta.")
                   : lesson::Translate("AnswerReader", "Napiš číslo nebo zlomek.");
    case avUnitNotTaken:
        if (unit == auMetres) {
            return lesson::Translate("AnswerReader", "Napiš dráhu v m, km nebo cm.");
        }
        return unit == auPart ? lesson::Translate("AnswerReader", "Napiš číslo bez jednotky, "
                                                                  "nebo v procentech.")
                              : lesson::Translate("AnswerReader", "Napiš číslo bez jednotky.");
    }
    return {};
}

} // namespace velmora
