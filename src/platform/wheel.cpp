#include "wheel.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

struct Notch {
    double least; // the smallest turn that is a notch in one event
    double size;  // a notch's usual size, to count the notches of a big turn
};

// 50 pixels is below any browser's notch (53 the smallest) and above most
// of a touchpad's movements, which come a few pixels at a time.
Notch NotchOf(TWheelUnit unit) {
    switch (unit) {
    case TWheelUnit::Pixel:
        return {50, 120};
    case TWheelUnit::Line:
        return {1, 3};
    case TWheelUnit::Page:
        return {1, 1};
    case TWheelUnit::Eighth:
        break;
    }
    return {120, 120};
}

// No wheel turns more between two events; a bigger figure is no wheel's.
constexpr double kMostNotches = 100;

int Sign(double x) {
    return x > 0 ? 1 : -1;
}

} // namespace

int TWheelGatherer::Turn(double delta, TWheelUnit unit) {
    if (delta == 0 || !std::isfinite(delta)) {
        return 0;
    }
    const Notch notch = NotchOf(unit);
    if (std::abs(delta) >= notch.least) {
        gathered_ = 0;
        const double notches = std::min(std::abs(delta) / notch.size, kMostNotches);
        return Sign(delta) * std::max(static_cast<int>(std::lround(notches)), 1);
    }
    const bool fresh = unit != gatheredUnit_ || (gathered_ != 0 && Sign(gathered_) != Sign(delta));
    gathered_ = fresh ? delta : gathered_ + delta;
    gatheredUnit_ = unit;
    if (std::abs(gathered_) < notch.least) {
        return 0;
    }
    const int step = Sign(gathered_);
    gathered_ -= step * notch.least;
    return step;
}

} // namespace velmora
