// The usage texts' option lines, from a program's option table: each named
// case written out by hand.
#include <gtest/gtest.h>
#include <option_table.h>

namespace velmora {
namespace {

// Feeds small option tables to OptionLines and compares the result with the full expected text, so
// padding, wrapping, row order and the final newline all count. A row's four strings are the
// option's name, its alias, its argument and its help, and an empty string leaves that part out.
struct LinesCase {
    const char* name;
    std::vector<TOption> options;
    const char* lines;
};

// Must stay in the namespace of LinesCase, where GoogleTest finds it by argument-dependent lookup.
void PrintTo(const LinesCase& row, std::ostream* os) {
    *os << row.name;
}

class OptionLinesTest : public ::testing::TestWithParam<LinesCase> {};

// Help starts after 24 characters. "  --window main|second" takes 22, so two spaces lead to the
// help; "  --window main|secondary" takes 25, so its help moves to a line of its own.
TEST_P(OptionLinesTest, AreWrittenAsTheUsageListsThem) {
    EXPECT_EQ(OptionLines(GetParam().options), GetParam().lines);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(, OptionLinesTest, ::testing::Values(
    LinesCase{"flag", {{"--formula", "", "", "write the formula"}},
              "  --formula             write the formula\n"},
    LinesCase{"argument_and_alias", {{"-o", "--output", "FILE", "the file"}},
              "  -o, --output FILE     the file\n"},
    LinesCase{"option_that_reaches_the_help_column",
              {{"--window", "", "main|secondary", "the window"}},
              "  --window main|secondary\n"
              "                        the window\n"},
    LinesCase{"option_one_short_of_it", {{"--window", "", "main|second", "the window"}},
              "  --window main|second  the window\n"},
    LinesCase{"help_wrapped_at_79_columns",
              {{"--scale", "", "K",
                "the picture K times as large, 0.25 to 8 (default 1): at a whole K each "
                "pixel a K x K square"}},
              "  --scale K             the picture K times as large, 0.25 to 8 (default 1): at\n"
              "                        a whole K each pixel a K x K square\n"},
    LinesCase{"two_rows_in_order",
              {{"--help", "-h", "", "print this"}, {"--version", "", "", "print that"}},
              "  --help, -h            print this\n"
              "  --version             print that\n"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(FindOption, FindsARowByItsNameOrItsAliasOnly) {
    const std::vector<TOption> options{{"--help", "-h", "", ""}, {"--sum", "", "KIND", ""}};
    // Compares addresses: the result must point into the caller's vector, not at a copy of the
    // row.
    EXPECT_EQ(FindOption(options, "--help"), &options[0]);
    EXPECT_EQ(FindOption(options, "-h"), &options[0]);
    EXPECT_EQ(FindOption(options, "--sum"), &options[1]);
    EXPECT_EQ(FindOption(options, ""), nullptr); // an empty alias names nothing
    // A prefix of "--sum" does not match; names are compared whole.
    EXPECT_EQ(FindOption(options, "--su"), nullptr);
    EXPECT_EQ(FindOption(options, "KIND"), nullptr);
}

} // namespace
} // namespace velmora
