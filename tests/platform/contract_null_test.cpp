// The framework's contract (contract_cases.h) on the backend without windows.
#include "contract_cases.h"

#include <gtest/gtest.h>
#include <string>

namespace velmora::contract {
namespace {

class Contract : public testing::TestWithParam<Case> {};

TEST_P(Contract, Holds) {
    Findings findings;
    GetParam().run(findings);
    EXPECT_TRUE(findings.Held()) << findings.Text();
}

// Copies out the rows whose backends mask holds the kNull bit; a row may name several backends,
// hence & and not ==.
std::vector<Case> NullCases() {
    std::vector<Case> cases;
    for (const Case& c : kCases) {
        if (c.backends & kNull) {
            cases.push_back(c);
        }
    }
    return cases;
}

// gtest's names take letters, digits and underscores only.
std::string RowName(const testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* c = info.param.name; *c != '\0'; ++c) {
        const bool plain =
            (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9');
        // Anything else becomes an underscore, so "a b-c" turns into a_b_c. Two rows whose names
        // differ in such characters alone would clash, and gtest wants each name in a suite once.
        name += plain ? *c : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Null, Contract, testing::ValuesIn(NullCases()), RowName);

} // namespace
} // namespace velmora::contract

int main(int argc, char** argv) {
    // Comes first, so that gtest's own flags are out of argv when the application gets it.
    testing::InitGoogleTest(&argc, argv);
    velmora::TApplication application(argc, argv);
    application.Initialize();
    return RUN_ALL_TESTS();
}
