/*
 * Answers tick and date requests from the pinned functions when they are set, otherwise from the
 * system's clocks; each reading can be pinned separately.
 */
#include "state/clock.h"

#include <chrono>

namespace {
std::function<uint64_t()> pinnedTicks;
std::function<double()> pinnedToday;
}  // namespace

uint64_t ClockTicks() {
    if (pinnedTicks) return pinnedTicks();
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

double ClockToday() {
    if (pinnedToday) return pinnedToday();
    using namespace std::chrono;
    // Whole days are counted in UTC, so the date changes at midnight UTC, not at local midnight.
    auto days = floor<std::chrono::days>(system_clock::now()).time_since_epoch().count();
    return static_cast<double>(days) + 25569.0;  // 1970-01-01 is day 25569 of the game's epoch
}

void PinClock(std::function<uint64_t()> ticks, std::function<double()> today) {
    pinnedTicks = std::move(ticks);
    pinnedToday = std::move(today);
}
