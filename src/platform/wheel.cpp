#include "wheel.h"

#include <cmath>

namespace velmora {

int TWheelGatherer::Turn(double notches) {
    gathered_ += notches;
    if (std::abs(gathered_) < 0.5) {
        return 0;
    }
    const int step = gathered_ > 0 ? 1 : -1;
    gathered_ = 0;
    return step;
}

} // namespace velmora
