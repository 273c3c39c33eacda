#include "decimal_number.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace velmora {
namespace {

// A decimal to round: its digits before and after the point as far as known,
// and whether any non-zero digit follows those.
struct Digits {
    bool negative = false;
    std::string whole;
    std::string fraction;
    bool more = false;
};

// Groups of three from 10 000 on; a four-digit number stays whole, as Czech
// and SI typography allow.
std::string Grouped(const std::string& whole) {
    if (whole.size() < 5) {
        return whole;
    }
    std::string text;
    for (std::size_t k = 0; k < whole.size(); ++k) {
        if (k > 0 && (whole.size() - k) % 3 == 0) {
            text += kNoBreakSpace;
        }
        text += whole[k];
    }
    return text;
}

TDecimalText Rounded(Digits d, int decimals, std::string_view separator) {
    const auto cut = static_cast<std::size_t>(decimals);
    const bool exact = !d.more && (d.fraction.size() <= cut ||
                                   std::all_of(d.fraction.begin() + decimals, d.fraction.end(),
                                               [](char c) { return c == '0'; }));
    // Half away from zero: the first digit cut off decides alone.
    const bool up = d.fraction.size() > cut && d.fraction[cut] >= '5';
    d.fraction.resize(cut, '0');
    if (up) {
        std::string all = d.whole + d.fraction;
        auto k = all.size();
        while (k > 0 && all[k - 1] == '9') {
            all[--k] = '0';
        }
        if (k == 0) {
            all.insert(all.begin(), '1');
        } else {
            ++all[k - 1];
        }
        d.whole = all.substr(0, all.size() - cut);
        d.fraction = all.substr(all.size() - cut);
    }
    while (!d.fraction.empty() && d.fraction.back() == '0') {
        d.fraction.pop_back();
    }
    d.whole.erase(0, std::min(d.whole.find_first_not_of('0'), d.whole.size() - 1));
    const bool zero = d.whole == "0" && d.fraction.empty();
    std::string text = (d.negative && !zero ? "\u2212" : "") + Grouped(d.whole);
    if (!d.fraction.empty()) {
        text.append(separator).append(d.fraction);
    }
    return {text, exact};
}

} // namespace

TDecimalText FormatDecimal(const TFraction& value, int decimals, std::string_view separator) {
    Digits d;
    d.negative = value.Num < 0;
    // |Num| by long division; the remainder stays below Den, so 10 times it
    // cannot overflow for any denominator the lesson has.
    const std::int64_t magnitude = value.Num < 0 ? -value.Num : value.Num;
    d.whole = std::to_string(magnitude / value.Den);
    std::int64_t rest = magnitude % value.Den;
    for (int k = 0; k <= decimals; ++k) {
        rest *= 10;
        d.fraction += static_cast<char>('0' + rest / value.Den);
        rest %= value.Den;
    }
    d.more = rest != 0;
    return Rounded(d, decimals, separator);
}

TDecimalText FormatDecimal(double value, int decimals, std::string_view separator) {
    assert(std::isfinite(value));
    // printf writes the locale's decimal point after the first digit, which
    // the program's locale may make a comma or more bytes: only the digits
    // and the exponent are read.
    char text[40];
    std::snprintf(text, sizeof text, "%.11e", value);
    Digits d;
    d.negative = text[0] == '-';
    std::string significant;
    const char* p = text;
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            significant += *p;
        }
    }
    const int exponent = std::atoi(p + 1);
    if (exponent >= 0) {
        const auto point = static_cast<std::size_t>(exponent) + 1;
        if (significant.size() < point) {
            significant.resize(point, '0');
        }
        d.whole = significant.substr(0, point);
        d.fraction = significant.substr(point);
    } else {
        d.whole = "0";
        d.fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + significant;
    }
    return Rounded(d, decimals, separator);
}

} // namespace velmora
