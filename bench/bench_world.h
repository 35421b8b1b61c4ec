#pragma once
// Worlds the benchmarks play in, built in a few lines.
#include <cstdint>

#include "state/tables.h"

namespace bench {

// A squad of 22 for a club: 3 keepers, 4 full-backs, 5 centre-backs, 6 midfielders and 4 forwards
// of mixed age and strength, fresh and ready to play.
inline void AddSquad(int32_t club) {
    const int32_t groupSizes[] = {3, 4, 5, 6, 4};
    const int32_t firstTraits[] = {0, 6, 7, 4, 9};
    for (int32_t group = 0; group < 5; ++group)
        for (int32_t k = 0; k < groupSizes[group]; ++k) {
            TPlayer p{};
            p.Team = club;
            p.Position = group;
            p.Side = k % 2;
            p.Age = 19 + 2 * k + club % 5;
            p.Strength = 45 + 6 * k + club % 30;
            p.Energy = 100;
            p.Morale = 2;
            p.Characteristic1 = firstTraits[group];
            Players.push_back(p);
        }
}

// Earlier seasons of the same players and coaches in the four statistics tables, `rows` each, every
// row a key of its own, as they stand deep into a long game.
inline void FillStatisticsHistory(int rows, int players, int clubs, int squadSize) {
    PlayerSeasons.resize(static_cast<std::size_t>(rows));
    CompetitionGoals.resize(static_cast<std::size_t>(rows));
    CompetitionGames.resize(static_cast<std::size_t>(rows));
    CoachSeasons.resize(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        const auto at = static_cast<std::size_t>(i);
        PlayerSeasons[at] = {1 + i % players, 1, 0, 0, 5, 0, 1 + i / players, (i % players) / squadSize};
        CompetitionGoals[at] = {1 + i % players, 2, 1000 + i / players, 0};
        CompetitionGames[at] = {1 + i % players, 9, 1000 + i / players, 0};
        CoachSeasons[at] = {i % clubs, 30, 10, 10, 0, 0, (i / clubs) % clubs, 1 + i / clubs};
    }
}

}  // namespace bench
