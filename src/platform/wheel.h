// How a mouse wheel or a touchpad turns into steps, one rule for every
// backend: a notch is one step whatever its size or unit, and a touchpad's
// small movements gather until they make one.
#pragma once

namespace velmora {

// What a turn is measured in. A browser reports pixels (about 53 a notch on
// one system, 100 or 120 on others), lines (usually 3 a notch, sometimes 1)
// or pages; the desktop reports eighths of a degree, 120 a notch, and a
// finer wheel a part of that at a time.
enum class TWheelUnit { Pixel, Line, Page, Eighth };

// A turn of at least a unit's least (50 pixels, a line, a page, 120
// eighths) in one event is a notch, and a bigger one, which a browser makes
// of two or more coalesced notches, is as many notches as it holds a
// notch's size (120 pixels, 3 lines, a page, 120 eighths), rounded, but at
// least one. Smaller turns gather, in the direction they go, until they
// make the least; a turn the other way, in another unit (another device),
// or a notch drops what was gathered.
class TWheelGatherer {
public:
    // The steps for a turn of `delta`: positive towards the user (down, or
    // right), negative away, 0 while gathering.
    int Turn(double delta, TWheelUnit unit);

private:
    // What was gathered, below a notch's least in size, in its unit.
    double gathered_ = 0;
    TWheelUnit gatheredUnit_ = TWheelUnit::Pixel;
};

} // namespace velmora
