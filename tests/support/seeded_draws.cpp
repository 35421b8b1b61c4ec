/*
 * Tries seeds upward from 1 and reseeds on success, because the trial run has already used up the
 * draws.
 */
#include "support/seeded_draws.h"

#include <gtest/gtest.h>

#include "state/random.h"

uint64_t SeedWhere(const std::function<bool()> &draws) {
    for (uint64_t seed = 1; seed <= 1'000'000; ++seed) {
        SeedRandom(seed);
        if (draws()) {
            SeedRandom(seed);
            return seed;
        }
    }
    ADD_FAILURE() << "no seed gives the wanted draws";
    return 0;
}
