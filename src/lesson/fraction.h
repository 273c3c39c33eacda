// Exact fractions of 64-bit integers, for the lesson's numbers and the
// distance graph's coordinates: the same on every machine.
#pragma once

#include <cassert>
#include <cstdint>
#include <numeric>

namespace velmora {

// Always reduced, with a positive denominator, so that equal values compare
// equal member by member.
struct TFraction {
    std::int64_t Num = 0;
    std::int64_t Den = 1;
    bool operator==(const TFraction&) const = default;
};

// num/den reduced. Precondition: den != 0.
constexpr TFraction Fraction(std::int64_t num, std::int64_t den = 1) {
    assert(den != 0);
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const std::int64_t g = std::gcd(num, den);
    return {num / g, den / g};
}

constexpr TFraction operator-(const TFraction& a) {
    return {-a.Num, a.Den};
}

constexpr TFraction operator+(const TFraction& a, const TFraction& b) {
    const std::int64_t g = std::gcd(a.Den, b.Den);
    return Fraction(a.Num * (b.Den / g) + b.Num * (a.Den / g), a.Den / g * b.Den);
}

constexpr TFraction operator-(const TFraction& a, const TFraction& b) {
    return a + -b;
}

// Crosswise reduced first, which keeps the products small.
constexpr TFraction operator*(const TFraction& a, const TFraction& b) {
    const std::int64_t g1 = std::gcd(a.Num, b.Den);
    const std::int64_t g2 = std::gcd(b.Num, a.Den);
    return Fraction((a.Num / g1) * (b.Num / g2), (a.Den / g2) * (b.Den / g1));
}

// Precondition: b is not zero.
constexpr TFraction operator/(const TFraction& a, const TFraction& b) {
    assert(b.Num != 0);
    return a * Fraction(b.Den, b.Num);
}

constexpr bool operator<(const TFraction& a, const TFraction& b) {
    return (a - b).Num < 0;
}

// The nearest double: both parts are whole numbers a double holds exactly.
constexpr double ToDouble(const TFraction& a) {
    return static_cast<double>(a.Num) / static_cast<double>(a.Den);
}

// Rounded towards minus infinity.
constexpr std::int64_t Floor(const TFraction& a) {
    const std::int64_t q = a.Num / a.Den;
    return a.Num % a.Den < 0 ? q - 1 : q;
}

} // namespace velmora
