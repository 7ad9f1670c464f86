#pragma once

// Time bounds of the tests that check that something stays fast. ThreadSanitizer makes instrumented code run several
// times slower (and a sanitized run is usually one of many on a busy machine), so a bound meant for a normal build is
// stretched in a ThreadSanitizer build; what the bound guards against (work that grows with the square of the input)
// is still caught there.

#if defined(__SANITIZE_THREAD__)
inline constexpr double kXATimeBoundFactor = 10;
#else
inline constexpr double kXATimeBoundFactor = 1;
#endif

// The bound for a step meant to take at most `seconds` in a normal build.
constexpr double XATimeBound(double seconds) { return seconds * kXATimeBoundFactor; }
