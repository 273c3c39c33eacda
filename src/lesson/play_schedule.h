// The pace at which the staircase grows while a class watches: how long
// each step count stands before the next, and which count comes next.
#pragma once

namespace velmora {

inline constexpr int kPlayLast = 200; // a run ends at the scroll bar's end

// The count after `n` in a run; in a few jumps (1, 2, 4, ..., 128, 200)
// where the user asks for reduced motion.
int PlayNext(int n, bool reducedMotion);

// How many milliseconds count `n` stands before the next: the first ten
// slowly enough to follow, then faster, so that a run from 1 reaches 200
// in about a quarter of a minute.
int PlayDelay(int n, bool reducedMotion);

} // namespace velmora
