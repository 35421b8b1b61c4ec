#include "state/random.h"

#include <utility>

#include "state/clock.h"

namespace {
// splitmix64: small, fast, and the same stream on every machine.
uint64_t generatorState = 0x5EA5011D2010ULL;
bool clockReseed = false;
std::function<int32_t(int32_t)> scriptedSource;

uint64_t NextRaw() {
    uint64_t z = (generatorState += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
}  // namespace

int32_t Random(int32_t n) {
    if (n <= 0) return 0;
    if (scriptedSource) return scriptedSource(n);
    uint64_t high32 = NextRaw() >> 32;
    return static_cast<int32_t>((high32 * static_cast<uint64_t>(n)) >> 32);
}

double RandomReal() { return static_cast<double>(NextRaw() >> 11) * (1.0 / 9007199254740992.0); }

void Randomize() { generatorState = ClockTicks(); }
void SeedRandom(uint64_t seed) { generatorState = seed; }
uint64_t RandomState() { return generatorState; }
void SetRandomState(uint64_t state) { generatorState = state; }

void SetClockReseedEnabled(bool enabled) { clockReseed = enabled; }
bool ClockReseedEnabled() { return clockReseed; }
void ReseedFromClock() {
    if (clockReseed) generatorState = ClockTicks();
}

void InstallRandomSource(std::function<int32_t(int32_t)> source) { scriptedSource = std::move(source); }
