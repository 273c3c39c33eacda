// The table of the kinds of sum against the kinds as written out by hand
// (tests/shared/sum_kinds.tsv): the words and texts of each row, where its
// slices take their height, and what a user needs of the menu's items.
#include "../shared/sum_kind_oracles.h"

#include <cctype>
#include <extended.h>
#include <graph_geometry.h>
#include <gtest/gtest.h>
#include <set>
#include <staircase.h>
#include <string>

namespace velmora {
namespace {

using testing::SumKindOracle;
using testing::SumKindOracles;

TEST(SumKinds, AreTheKindsWrittenOutByHand) {
    ASSERT_EQ(kSumKinds.size(), SumKindOracles().size());
    for (const SumKindOracle& oracle : SumKindOracles()) {
        SCOPED_TRACE(oracle.word);
        const TSumKindRow& row = SumKindRow(oracle.kind);
        EXPECT_EQ(row.word, oracle.word);
        EXPECT_STREQ(row.caption.context, "PictureMenu");
        EXPECT_EQ(row.caption.source, oracle.menuItem);
        EXPECT_STREQ(row.words.context, "PictureMenu");
        EXPECT_EQ(row.words.source, oracle.printed);
        if (oracle.described.empty()) {
            EXPECT_EQ(row.described.source, nullptr);
        } else {
            EXPECT_STREQ(row.described.context, "Graph");
            EXPECT_EQ(row.described.source, oracle.described);
        }
        const bool step = oracle.left.num * oracle.right.den == oracle.right.num * oracle.left.den;
        EXPECT_EQ(row.shape, step ? ssStep : ssTrapezoid);
        // A step's height, or a trapezoid's right side, which is its y1.
        EXPECT_EQ(std::int64_t{row.at.num} * oracle.right.den,
                  oracle.right.num * std::int64_t{row.at.den});
        if (!step) {
            EXPECT_EQ(oracle.left.num, 0) << "a trapezoid reaches the line at its left end";
        }
    }
}

// Each slice's top y1 is the velocity line's row, floored, at the point of
// the slice the kind names; a last right end stands on the top guide.
TEST(SumKinds, SlicesTakeTheirTopWhereTheKindSays) {
    for (const SumKindOracle& oracle : SumKindOracles()) {
        for (const int base : {430, 330}) {
            for (const std::int32_t n : {1, 2, 3, 7, 12, 199, 200}) {
                const double dx = ToDouble(Extended(std::int64_t{890}) / n);
                const double dy = ToDouble(Extended(std::int64_t{base - 30}) / n);
                for (std::int32_t i = 1; i <= n; ++i) {
                    std::int32_t x1 = 0;
                    std::int32_t y1 = 0;
                    std::int32_t x2 = 0;
                    StepCorners(oracle.kind, i, n, dx, dy, base, x1, y1, x2);
                    const Extended rises = Extended(std::int64_t{i - 1}) +
                                           Extended(oracle.right.num) / Extended(oracle.right.den);
                    const bool pinned = i == n && oracle.right.num == oracle.right.den;
                    ASSERT_EQ(y1, pinned ? 30 : Floor(base - rises * dy))
                        << oracle.word << ", base " << base << ", slice " << i << " of " << n;
                }
            }
        }
    }
}

// The menu's items are told apart by their access keys and the command line
// by the words.
TEST(SumKinds, HaveDistinctAccessKeysAndWords) {
    std::set<std::string> keys;
    std::set<std::string> words;
    for (const TSumKindRow& row : kSumKinds) {
        const std::string caption = row.caption.source;
        const std::size_t amp = caption.find('&');
        ASSERT_NE(amp, std::string::npos) << caption;
        EXPECT_EQ(caption.find('&', amp + 1), std::string::npos) << caption;
        // The key is an ASCII letter, in either case.
        ASSERT_LT(amp + 1, caption.size()) << caption;
        const unsigned char letter = static_cast<unsigned char>(caption[amp + 1]);
        ASSERT_TRUE(std::isalpha(letter)) << caption;
        const std::string key(1, static_cast<char>(std::tolower(letter)));
        EXPECT_TRUE(keys.insert(key).second) << "access key of " << caption;
        EXPECT_TRUE(words.insert(row.word).second) << row.word;
    }
}

} // namespace
} // namespace velmora
