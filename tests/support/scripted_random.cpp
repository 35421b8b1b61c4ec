/*
 * Construction installs a global random source that captures this object, and destruction installs
 * an empty one, so scripts must not overlap in time.
 */
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <utility>

#include "state/random.h"

ScriptedRandom::ScriptedRandom(std::initializer_list<int32_t> values)
    : ScriptedRandom(std::vector<int32_t>(values)) {}

ScriptedRandom::ScriptedRandom(std::vector<int32_t> values) : values_(std::move(values)) {
    InstallRandomSource([this](int32_t n) { return Draw(n); });
}

ScriptedRandom::~ScriptedRandom() { InstallRandomSource({}); }

int32_t ScriptedRandom::Draw(int32_t n) {
    asked_.push_back(n);
    if (next_ < values_.size()) {
        const int32_t value = values_[next_++];
        EXPECT_TRUE(value >= 0 && value < n) << "scripted value " << value << " for Random(" << n << ")";
        return value;
    }
    // The shift leaves 31 bits, so the remainder is never negative; n must not be 0.
    fallback_ = fallback_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int32_t>((fallback_ >> 33) % static_cast<uint64_t>(n));
}
