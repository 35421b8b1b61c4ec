#pragma once
// The one pseudo-random generator of the game. Every draw of every rule goes through Random(n), so a
// seeded run repeats exactly; the order and number of draws is behaviour.
#include <cstdint>
#include <functional>

// A whole number 0..n-1; n <= 0 gives 0 and draws nothing.
int32_t Random(int32_t n);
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
void ReseedFromClock();

// Tests that need one exact outcome feed the draws themselves: while a source is installed, every
// Random(n) with n > 0 returns source(n) (which must lie in 0..n-1) instead of drawing. An empty
// function restores the generator.
void InstallRandomSource(std::function<int32_t(int32_t)> source);
