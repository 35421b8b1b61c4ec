/*
 * A single 64-bit state feeds the seeded generator, while an installed source can take over the
 * whole-number draws; saving that state and setting it again resumes the same stream.
 */
#include "state/random.h"

#include <utility>

#include "state/clock.h"

namespace random_detail {
uint64_t state = 0x5EA5011D2010ULL;
bool scripted = false;
bool clockReseed = false;

namespace {
std::function<int32_t(int32_t)> scriptedSource;
}  // namespace

int32_t ScriptedDraw(int32_t n) { return scriptedSource(n); }
void ReseedNow() { state = ClockTicks(); }

void InstallSource(std::function<int32_t(int32_t)> source);
void InstallSource(std::function<int32_t(int32_t)> source) {
    scriptedSource = std::move(source);
    // An empty function clears the flag, so draws return to the generator at its present state.
    scripted = static_cast<bool>(scriptedSource);
}
}  // namespace random_detail

using random_detail::state;

// The top 53 bits fill a double exactly, so the largest result is 1 - 2^-53.
double RandomReal() { return static_cast<double>(random_detail::NextRaw() >> 11) * (1.0 / 9007199254740992.0); }

void Randomize() { state = ClockTicks(); }
void SeedRandom(uint64_t seed) { state = seed; }
uint64_t RandomState() { return state; }
void SetRandomState(uint64_t newState) { state = newState; }

void SetClockReseedEnabled(bool enabled) { random_detail::clockReseed = enabled; }
bool ClockReseedEnabled() { return random_detail::clockReseed; }

void InstallRandomSource(std::function<int32_t(int32_t)> source) { random_detail::InstallSource(std::move(source)); }
