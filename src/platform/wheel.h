// How a mouse wheel or a touchpad turns into steps.
#pragma once

namespace velmora {

// The wheel gathered into steps: a movement of half a notch or more is one
// step, never more, so that a notch is one step whatever its size; a
// touchpad's small movements add up to one.
class TWheelGatherer {
public:
    // +1 (towards the user), -1 or 0 steps for a turn of `notches`.
    int Turn(double notches);
    void Reset() { gathered_ = 0; }

private:
    double gathered_ = 0;
};

} // namespace velmora
