#pragma once
// A player's goals this season as the squad lists show them: the sum of his rows in
// CompetitionGoals (one per competition he scored in), which the new season empties.
#include <cstdint>

int32_t CountPlayerGoals(int32_t player);
