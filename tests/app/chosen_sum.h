// A window's kind of sum chosen for one test.
#pragma once

#include <Unit2.h>
#include <Unit3.h>
#include <graph_kind.h>
#include <picture_window.h>
#include <staircase.h>

namespace velmora::testing {

// Chooses `kind` in the window of `graph`, and the default staircase again
// after the test: the rows of a test share one process.
class SumFor {
public:
    SumFor(TGraphKind graph, TSumKind kind)
        : window_(graph == gkFromRest ? PictureWindow(*Unit2::Form2)
                                      : PictureWindow(*Unit3::Form3)) {
        window_.SetSum(kind);
    }
    ~SumFor() { window_.SetSum(skRight); }
    SumFor(const SumFor&) = delete;
    SumFor& operator=(const SumFor&) = delete;

private:
    PictureWindow window_;
};

} // namespace velmora::testing
