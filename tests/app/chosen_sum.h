// A window's kind of sum chosen for one test.
#pragma once

#include <staircase.h>

namespace velmora::testing {

// Sets `sum` to `kind`, and back to the default staircase after the test:
// the rows of a test share one process.
class SumFor {
public:
    SumFor(TSumKind& sum, TSumKind kind) : sum_(sum) { sum_ = kind; }
    ~SumFor() { sum_ = skRight; }
    SumFor(const SumFor&) = delete;
    SumFor& operator=(const SumFor&) = delete;

private:
    TSumKind& sum_;
};

} // namespace velmora::testing
