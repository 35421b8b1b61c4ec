#pragma once
// Seeded tests of rules whose draws decide the outcome: find a generator seed under which the draws
// come out as a case needs, then let the rule make those same draws.
#include <cstdint>
#include <functional>

// Seeds the generator with the first seed for which draws() answers true when run from that seed,
// and returns it; the next draws of the generator are then the ones draws() saw. Fails the test when
// no seed up to a million fits.
uint64_t SeedWhere(const std::function<bool()> &draws);
