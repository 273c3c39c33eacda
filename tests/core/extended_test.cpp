#include "extended.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace velmora {
namespace {

// digits counts the bits of the significand including the leading one; it is 53 where long double
// is no wider than double.
constexpr bool kX87 = std::numeric_limits<long double>::digits == 64;

TEST(Extended, WholeNumbersAndDoublesAreExact) {
    EXPECT_EQ(ToDouble(Extended(std::int64_t{40})), 40.0);
    EXPECT_EQ(ToDouble(Extended(-12345.625)), -12345.625);
    EXPECT_EQ(ToDouble(Extended(0.1)), 0.1);
    EXPECT_EQ(ToDouble(Extended(std::int64_t{0})), 0.0);
}

struct FloorCase {
    const char* name;
    double value;
    std::int32_t floor;
};

void PrintTo(const FloorCase& c, std::ostream* os) {
    *os << c.name;
}

class ExtendedFloor : public ::testing::TestWithParam<FloorCase> {};

TEST_P(ExtendedFloor, RoundsTowardsMinusInfinity) {
    // Truncation would give 0 for -0.25 and for -1e-300, where the floor is -1. Values outside the
    // int32 range are expected to clamp, so 1e12 gives 2147483647.
    EXPECT_EQ(Floor(Extended(GetParam().value)), GetParam().floor);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtendedFloor,
    ::testing::Values(FloorCase{"zero", 0.0, 0}, FloorCase{"whole", 229.0, 229},
                      FloorCase{"just_below_whole", std::nextafter(230.0, 0.0), 229},
                      FloorCase{"negative_fraction", -0.25, -1},
                      FloorCase{"negative_whole", -7.0, -7}, FloorCase{"tiny_positive", 1e-300, 0},
                      FloorCase{"tiny_negative", -1e-300, -1},
                      FloorCase{"saturates_high", 1e12, std::numeric_limits<std::int32_t>::max()},
                      FloorCase{"saturates_low", -1e12, std::numeric_limits<std::int32_t>::min()}),
    [](const auto& info) { return std::string(info.param.name); });

// Subtracting big again leaves exactly what the rounding of the sum kept. Plain double has a
// spacing of 2048 at 2^63, so there all four results would be 0.
TEST(Extended, RoundsSumsToSixtyFourBitsWithTiesToEven) {
    const Extended big(std::ldexp(1.0, 63));              // 2^63: one ulp of the sum is 1
    EXPECT_EQ(ToDouble(big + Extended(0.25) - big), 0.0); // below half an ulp: dropped
    EXPECT_EQ(ToDouble(big + Extended(0.75) - big), 1.0); // above half an ulp: rounds up
    EXPECT_EQ(ToDouble(big + Extended(0.5) - big), 0.0);  // tie, even neighbour is 2^62
    EXPECT_EQ(ToDouble(big + Extended(1.5) - big), 2.0);  // tie between 1 and 2: 2 is even
}

TEST(Extended, QuotientOfStepSpansIsTheCorrectlyRoundedDouble) {
    for (int span : {890, 400, 300}) {
        for (int n = 1; n <= 200; ++n) {
            // The left side rounds twice, to 64 bits and then to 53, which in general can differ
            // from rounding once; for these spans and counts the two must agree.
            EXPECT_EQ(ToDouble(Extended(std::int64_t{span}) / n), static_cast<double>(span) / n)
                << span << " / " << n;
        }
    }
}

// Where long double is the 64-bit-significand format, it is an independent
// oracle for every operation.
Extended FromLongDouble(long double value) {
    // The two parts add up to a value that fits in 64 bits, so the Extended addition below has
    // nothing to round.
    const double high = static_cast<double>(value);
    const double low = static_cast<double>(value - high); // exact: 64 - 53 bits remain
    return Extended(high) + Extended(low);
}

TEST(Extended, AgreesWithHardwareExtendedPrecision) {
    if (!kX87) {
        GTEST_SKIP() << "long double is not the 64-bit-significand format here";
    }
    std::mt19937_64 random(20261215);
    std::uniform_int_distribution<int> exponent(-30, 10);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    auto draw = [&] { return std::ldexp(mantissa(random), exponent(random)); };
    for (int k = 0; k < 200000; ++k) {
        const double a = draw();
        const double b = draw();
        const long double la = a;
        const long double lb = b;
        const Extended ea(a);
        const Extended eb(b);
        ASSERT_EQ(ea * eb, FromLongDouble(la * lb)) << a << " * " << b;
        ASSERT_EQ(ea + eb, FromLongDouble(la + lb)) << a << " + " << b;
        ASSERT_EQ(ea - eb, FromLongDouble(la - lb)) << a << " - " << b;
        ASSERT_EQ(ea / eb, FromLongDouble(la / lb)) << a << " / " << b;
        // The product is rounded to 64 bits before the sum is formed, on both sides, so this
        // compares a chain of roundings and not one fused operation.
        ASSERT_EQ(ToDouble(ea * eb + ea), static_cast<double>(la * lb + la)) << a << ", " << b;
        // Operands are at most 1024 in size, so this is at most (1024 * 1024 + 1024) * 1024, about
        // 1.07e9. That stays inside int32, so Floor does not clamp and the cast of the expected
        // value is defined.
        const long double scaled = (la * lb + la) * 1024.0L;
        ASSERT_EQ(Floor((ea * eb + ea) * Extended(1024.0)),
                  static_cast<std::int32_t>(std::floor(scaled)))
            << a << ", " << b;
    }
}

} // namespace
} // namespace velmora
