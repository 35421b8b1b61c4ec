/*
 * Adds up one player's goals over his competition rows; ids below 1 give 0.
 */
#include "club/squad_goals.h"

#include "state/tables.h"

int32_t CountPlayerGoals(int32_t player) {
    if (player <= 0) return 0;
    int32_t goals = 0;
    for (const TCompetitionCount &row : CompetitionGoals)
        if (row.Player == player) goals += row.Count;
    return goals;
}
