// The companion's number fields: the parts of the input as typed t, v1 and
// v2, read, checked in both windows, and written back as decimals.
#include "fuzz_fields.h"

#include <algorithm>
#include <cmath>
#include <decimal_number.h>
#include <lesson_input.h>
#include <string_view>

namespace {

using velmora::fuzz::Require;

// The decimal text without its group separators, as a field would take it.
std::string Ungrouped(std::string text) {
    const std::string_view space = velmora::kNoBreakSpace;
    for (auto at = text.find(space); at != std::string::npos; at = text.find(space, at)) {
        text.erase(at, space.size());
    }
    return text;
}

void ReadOneField(const std::string& text) {
    const std::optional<double> value = velmora::ParseQuantity(text);
    if (!value) {
        return;
    }
    Require(std::isfinite(*value) && *value >= 0);
    // Written to six places and read again, the value moves by no more than
    // the rounding to six places and to twelve significant digits.
    for (const char* separator : {",", "."}) {
        const velmora::TDecimalText written = velmora::FormatDecimal(*value, 6, separator);
        const std::optional<double> back = velmora::ParseQuantity(Ungrouped(written.Text));
        Require(back.has_value());
        Require(std::fabs(*back - *value) <= 0.5e-6 + *value * 1e-11);
    }
}

void CheckWindow(velmora::TGraphKind graph, const std::string& t, const std::string& v1,
                 const std::string& v2) {
    const velmora::TInputCheck check = velmora::CheckLessonInput(graph, t, v1, v2);
    const bool clean =
        check.t == velmora::ipNone && check.v1 == velmora::ipNone && check.v2 == velmora::ipNone;
    Require(clean == check.values.has_value());
    if (graph == velmora::gkFromRest) {
        Require(check.v1 == velmora::ipNone);
    }
    if (check.values) {
        const velmora::TLessonValues& v = *check.values;
        Require(v.t > 0 && v.t <= velmora::kLargestQuantity);
        Require(v.v2 > 0 && v.v2 <= velmora::kLargestQuantity);
        Require(v.v1 >= 0 && v.v1 < v.v2);
    }
    for (const velmora::TInputProblem problem : {check.t, check.v1, check.v2}) {
        Require(velmora::InputProblemText(problem).empty() == (problem == velmora::ipNone));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> fields = velmora::fuzz::SplitOnNul(data, size);
    fields.resize(std::max<std::size_t>(fields.size(), 3));
    for (const std::string& field : fields) {
        ReadOneField(field);
    }
    CheckWindow(velmora::gkFromRest, fields[0], fields[1], fields[2]);
    CheckWindow(velmora::gkInitialVelocity, fields[0], fields[1], fields[2]);
    return 0;
}
