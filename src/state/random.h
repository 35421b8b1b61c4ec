#pragma once
// The one pseudo-random generator of the game. Every draw of every rule goes through Random(n), so a
// seeded run repeats exactly; the order and number of draws is behaviour.
#include <cstdint>
#include <functional>

namespace random_detail {
// The generator's state and the test hook, reached only through the functions below; the draw is
// inline because the match engine makes thousands of them per match.
extern uint64_t state;
extern bool scripted;
extern bool clockReseed;
int32_t ScriptedDraw(int32_t n);
void ReseedNow();

// splitmix64: small, fast, and the same stream on every machine.
inline uint64_t NextRaw() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
}  // namespace random_detail

// A whole number 0..n-1; n <= 0 gives 0 and draws nothing.
inline int32_t Random(int32_t n) {
    if (n <= 0) return 0;
    if (random_detail::scripted) [[unlikely]]
        return random_detail::ScriptedDraw(n);
    const uint64_t high32 = random_detail::NextRaw() >> 32;
    return static_cast<int32_t>((high32 * static_cast<uint64_t>(n)) >> 32);
}
// A real in [0, 1).
double RandomReal();
// Seeds from the clock (game start). Tests call SeedRandom instead.
void Randomize();
void SeedRandom(uint64_t seed);
uint64_t RandomState();
void SetRandomState(uint64_t state);

// The engine reseeds from the clock before some draws. The game turns that on; tests and benchmarks
// leave it off so that their seeded draws repeat.
void SetClockReseedEnabled(bool enabled);
bool ClockReseedEnabled();
// Reseeds from the high-resolution clock when clock reseeding is on; otherwise does nothing.
inline void ReseedFromClock() {
    if (random_detail::clockReseed) random_detail::ReseedNow();
}

// Tests that need one exact outcome feed the draws themselves: while a source is installed, every
// Random(n) with n > 0 returns source(n) (which must lie in 0..n-1) instead of drawing. An empty
// function restores the generator.
void InstallRandomSource(std::function<int32_t(int32_t)> source);
