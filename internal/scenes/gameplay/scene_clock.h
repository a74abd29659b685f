// Windows measured on the scene clock. The clock adds up frame steps of
// 1/60 s, so three seconds of frames read a hair under three (180 frames from
// zero give 2.9999999999999942): a window compared exactly would stay open
// one frame longer than its length. A window counts as run out once it is
// within a billionth of a second of its length, so "three seconds" ends on
// the 180th frame however the clock got there.
#pragma once

namespace lq::gameplay {

inline constexpr double kClockSlack = 1e-9;

// Whether a window of `seconds` is still open `elapsed` seconds after it
// opened; a negative elapsed time (a clock set back) is not inside it.
inline bool windowOpen(double elapsed, double seconds) { return elapsed >= 0 && elapsed < seconds - kClockSlack; }

// Whether a count-down of the frame steps has run out.
inline bool countdownDone(double remaining) { return remaining <= kClockSlack; }

}  // namespace lq::gameplay
