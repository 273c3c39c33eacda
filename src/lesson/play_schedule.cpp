#include "play_schedule.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

constexpr int kSlowSteps = 10;    // counts the eye follows one by one
constexpr int kSlowDelay = 450;   // milliseconds each of them stands
constexpr double kSpeedUp = 0.85; // each later count stands this share of the one before
constexpr int kFastDelay = 50;    // but never less: twenty counts a second
constexpr int kJumpDelay = 1000;  // a jump of its own, without motion

} // namespace

int PlayNext(int n, bool reducedMotion) {
    if (!reducedMotion) {
        return std::min(n + 1, kPlayLast);
    }
    int next = 1;
    while (next <= n) {
        next *= 2;
    }
    return std::min(next, kPlayLast);
}

int PlayDelay(int n, bool reducedMotion) {
    if (reducedMotion) {
        return kJumpDelay;
    }
    if (n <= kSlowSteps) {
        return kSlowDelay;
    }
    const double delay = kSlowDelay * std::pow(kSpeedUp, n - kSlowSteps);
    return std::max(kFastDelay, static_cast<int>(std::lround(delay)));
}

} // namespace velmora
