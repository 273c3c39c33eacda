// The clock of the backend without windows: it stands still until moved on,
// so that what a timer does is checked at given times, never by waiting.
#pragma once

namespace velmora::null_backend {

// Moves the clock on by `milliseconds`, running each timer as it comes due
// on the way, in the order of their times.
void AdvanceClock(int milliseconds);

} // namespace velmora::null_backend
