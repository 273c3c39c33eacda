/*
 * Flattens formatted runs into one string, in order, choosing the plain spelling by each run's
 * kind.
 */
#include "formatted_text.h"

#include <algorithm>

namespace velmora {

namespace {

// Empty text gives false, so an empty subscript comes out as a bare "_" rather than vanishing.
bool AllDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string SubscriptDigits(const std::string& digits) {
    static const char* const kDigits[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string text;
    for (char c : digits) {
        // The index stays within 0 to 9 because the caller has checked the text with AllDigits
        // first.
        text += kDigits[c - '0'];
    }
    return text;
}

} // namespace

std::string PlainText(const TFormattedText& text) {
    std::string plain;
    for (const TTextRun& run : text) {
        switch (run.Kind) {
        case TRunKind::Normal:
            plain += run.Text;
            break;
        case TRunKind::Subscript:
            plain += AllDigits(run.Text) ? SubscriptDigits(run.Text) : "_" + run.Text;
            break;
        case TRunKind::Fraction:
            plain += run.Text + "/" + run.Below;
            break;
        }
    }
    return plain;
}

} // namespace velmora
