// Floating-point values with a 64-bit significand, rounded to nearest with
// ties to even after every operation, computed with integers so that every
// compiler and processor gives the same bits.
#pragma once

#include <cstdint>

namespace velmora {

class Extended {
public:
    constexpr Extended() = default;
    Extended(int value) : Extended(std::int64_t{value}) {} // NOLINT: exact, like a literal
    Extended(std::int64_t value); // NOLINT: exact, so implicit like a literal
    Extended(double value);       // NOLINT: exact; precondition: finite

    friend Extended operator+(const Extended& a, const Extended& b);
    friend Extended operator-(const Extended& a, const Extended& b);
    friend Extended operator*(const Extended& a, const Extended& b);
    // Precondition: b is not zero.
    friend Extended operator/(const Extended& a, const Extended& b);
    friend Extended operator-(const Extended& a);

    // Rounded to the nearest double, ties to even.
    double ToDouble() const;
    // Rounded towards minus infinity; values beyond the 32-bit range saturate.
    std::int32_t Floor() const;

    bool IsZero() const { return significand_ == 0; }
    bool operator==(const Extended&) const = default;

private:
    Extended(bool negative, unsigned __int128 magnitude, int exponent);

    // value = (negative ? -1 : 1) * significand * 2^exponent, with the
    // significand either 0 or in [2^63, 2^64).
    bool negative_ = false;
    std::uint64_t significand_ = 0;
    int exponent_ = 0;
};

inline Extended operator+(const Extended& a, int b) {
    return a + Extended(std::int64_t{b});
}
inline Extended operator-(int a, const Extended& b) {
    return Extended(std::int64_t{a}) - b;
}
inline Extended operator/(const Extended& a, int b) {
    return a / Extended(std::int64_t{b});
}

double ToDouble(const Extended& value);
std::int32_t Floor(const Extended& value);

} // namespace velmora
