#pragma once
// Lookups of the per-player and per-coach statistics rows by their keys. These tables grow for the
// whole game and are searched on every match event, so each keeps a hash index beside it that gives
// exactly what a search from the first row gives: the first row with the key. The index follows the
// appends made through it, notices a table that was emptied, shortened or swapped for another, and
// is rebuilt from the table then.
#include "state/history_records.h"

// The first PlayerSeasons row of (player, season, team); -1 when none.
int FindPlayerSeason(int player, int season, int team);
// The first CompetitionGoals row of (player, competition); -1 when none.
int FindCompetitionGoals(int player, int competition);
// The first CompetitionGames row of (player, competition); -1 when none.
int FindCompetitionGames(int player, int competition);
// The first CoachSeasons row of (coach, team, season); -1 when none.
int FindCoachSeason(int coach, int team, int season);

// Append a row at the end of its table, keeping the index in step; each returns the new row's index.
int AppendPlayerSeason(const TPlayerSeason &row);
int AppendCompetitionGoals(const TCompetitionCount &row);
int AppendCompetitionGames(const TCompetitionCount &row);
int AppendCoachSeason(const TCoachSeason &row);

// Forgets every statistics index; the next lookup rebuilds it. A reset or a load is noticed through
// TablesGeneration, an emptied or swapped table by itself; whoever else rewrites rows in place calls it.
void InvalidateStatisticsIndex();
