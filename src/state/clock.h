#pragma once
// The only place the core reads the clock. Tests pin it so that nothing depends on the time of day.
#include <cstdint>
#include <functional>

// A high-resolution tick count (nanoseconds of a steady clock unless pinned).
uint64_t ClockTicks();
// Today's date as a day count since 30 December 1899 (unless pinned).
double ClockToday();
// Replaces both readings; an empty function restores the real clock.
void PinClock(std::function<uint64_t()> ticks, std::function<double()> today);
