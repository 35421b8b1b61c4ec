/*
 * Converts between a speed choice and its clock interval by position in one of two tables of equal
 * length.
 */
#include "match/match_speeds.h"

#include <array>

namespace {
constexpr std::array<int32_t, SpeedChoiceCount> HumanSpeeds = {3000, 2000, 1500, 600, 300, 100, 50};
constexpr std::array<int32_t, SpeedChoiceCount> OtherSpeeds = {3000, 2000, 1500, 600, 300, 50, 5};
constexpr int32_t OutOfTableSpeed = 600;

const std::array<int32_t, SpeedChoiceCount> &Speeds(SpeedTable table) {
    return table == SpeedTable::HumanMatches ? HumanSpeeds : OtherSpeeds;
}
}  // namespace

int32_t SpeedFromIndex(SpeedTable table, int32_t index) {
    // The range is tested first because the array access below is unchecked: 6 is the last entry,
    // 7 falls back.
    if (index < 0 || index >= SpeedChoiceCount) return OutOfTableSpeed;
    return Speeds(table)[index];
}

int SpeedIndex(SpeedTable table, int32_t milliseconds) {
    const auto &speeds = Speeds(table);
    for (int i = 0; i < SpeedChoiceCount; ++i)
        if (speeds[i] == milliseconds) return i;
    return -1;
}
