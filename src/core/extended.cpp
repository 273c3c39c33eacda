#include "extended.h"

#include <bit>
#include <cassert>
#include <cmath>
#include <limits>

namespace velmora {
namespace {

using U128 = unsigned __int128;

int BitLength(U128 v) {
    const auto high = static_cast<std::uint64_t>(v >> 64);
    if (high != 0) {
        return 128 - std::countl_zero(high);
    }
    return 64 - std::countl_zero(static_cast<std::uint64_t>(v));
}

// Drops `shift` low bits of v, rounding to nearest with ties to even.
// Precondition: 0 < shift < 128.
U128 ShiftRightRounded(U128 v, int shift) {
    const U128 dropped = v & ((U128{1} << shift) - 1);
    const U128 half = U128{1} << (shift - 1);
    U128 kept = v >> shift;
    if (dropped > half || (dropped == half && (kept & 1) != 0)) {
        ++kept;
    }
    return kept;
}

} // namespace

Extended::Extended(bool negative, U128 magnitude, int exponent) {
    if (magnitude == 0) {
        return;
    }
    int length = BitLength(magnitude);
    if (length > 64) {
        const int shift = length - 64;
        magnitude = ShiftRightRounded(magnitude, shift);
        exponent += shift;
        if (BitLength(magnitude) > 64) { // rounding carried into a new bit
            magnitude >>= 1;
            ++exponent;
        }
        length = 64;
    }
    magnitude <<= 64 - length;
    exponent -= 64 - length;
    negative_ = negative;
    significand_ = static_cast<std::uint64_t>(magnitude);
    exponent_ = exponent;
}

Extended::Extended(std::int64_t value)
    : Extended(value < 0,
               value < 0 ? U128{0} - static_cast<U128>(static_cast<__int128>(value))
                         : static_cast<U128>(value),
               0) {}

Extended::Extended(double value) {
    assert(std::isfinite(value));
    if (value == 0.0) {
        return;
    }
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    // fraction * 2^53 is a whole number below 2^53 for every finite double.
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    *this = Extended(value < 0, mantissa, exponent - 53);
}

Extended operator-(const Extended& a) {
    Extended result = a;
    if (!a.IsZero()) {
        result.negative_ = !a.negative_;
    }
    return result;
}

Extended operator+(const Extended& a, const Extended& b) {
    if (a.IsZero()) {
        return b;
    }
    if (b.IsZero()) {
        return a;
    }
    const bool aIsHigh = a.exponent_ >= b.exponent_;
    const Extended& high = aIsHigh ? a : b;
    const Extended& low = aIsHigh ? b : a;
    const int difference = high.exponent_ - low.exponent_;

    // Align both on a common exponent. Up to 62 bits the higher operand moves
    // left and the sum is exact; beyond that the lower one moves right and the
    // bits it loses are kept as one sticky bit, which lies well below the
    // rounding position because the sum then has at least 125 bits.
    const int up = difference < 62 ? difference : 62;
    const int down = difference - up;
    const U128 highBits = U128{high.significand_} << up;
    U128 lowBits = low.significand_;
    if (down > 0) {
        const bool sticky = down >= 64 || (lowBits & ((U128{1} << down) - 1)) != 0;
        lowBits = down >= 64 ? 0 : lowBits >> down;
        if (sticky) {
            lowBits |= 1;
        }
    }
    const int exponent = low.exponent_ + down;
    if (high.negative_ == low.negative_) {
        return Extended(high.negative_, highBits + lowBits, exponent);
    }
    if (highBits >= lowBits) {
        return Extended(high.negative_, highBits - lowBits, exponent);
    }
    return Extended(low.negative_, lowBits - highBits, exponent);
}

Extended operator-(const Extended& a, const Extended& b) {
    return a + (-b);
}

Extended operator*(const Extended& a, const Extended& b) {
    return Extended(a.negative_ != b.negative_, U128{a.significand_} * U128{b.significand_},
                    a.exponent_ + b.exponent_);
}

Extended operator/(const Extended& a, const Extended& b) {
    assert(!b.IsZero());
    if (a.IsZero()) {
        return a;
    }
    // Both significands lie in [2^63, 2^64): the first division gives 64 or
    // 65 quotient bits, a second gives two guard bits, and what remains
    // becomes a sticky low bit.
    const U128 divisor = b.significand_;
    const U128 dividend = U128{a.significand_} << 64;
    const U128 remainder = (dividend % divisor) << 2;
    U128 quotient = (dividend / divisor) << 2 | remainder / divisor;
    const bool sticky = remainder % divisor != 0;
    quotient = quotient << 1 | (sticky ? 1 : 0);
    return Extended(a.negative_ != b.negative_, quotient, a.exponent_ - b.exponent_ - 67);
}

double Extended::ToDouble() const {
    if (IsZero()) {
        return 0.0;
    }
    U128 mantissa = ShiftRightRounded(significand_, 11);
    int exponent = exponent_ + 11;
    if (BitLength(mantissa) > 53) {
        mantissa >>= 1;
        ++exponent;
    }
    const double magnitude =
        std::ldexp(static_cast<double>(static_cast<std::uint64_t>(mantissa)), exponent);
    return negative_ ? -magnitude : magnitude;
}

std::int32_t Extended::Floor() const {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    if (IsZero()) {
        return 0;
    }
    if (exponent_ >= 0) { // a whole number of at least 2^63
        return negative_ ? kMin : kMax;
    }
    const int shift = -exponent_;
    std::uint64_t whole = shift >= 64 ? 0 : significand_ >> shift;
    const bool fraction = shift >= 64 || (significand_ & ((std::uint64_t{1} << shift) - 1)) != 0;
    if (negative_) {
        if (fraction) {
            ++whole;
        }
        return whole > std::uint64_t{1} << 31
                   ? kMin
                   : static_cast<std::int32_t>(-static_cast<std::int64_t>(whole));
    }
    return whole > static_cast<std::uint64_t>(kMax) ? kMax : static_cast<std::int32_t>(whole);
}

double ToDouble(const Extended& value) {
    return value.ToDouble();
}
std::int32_t Floor(const Extended& value) {
    return value.Floor();
}

} // namespace velmora
