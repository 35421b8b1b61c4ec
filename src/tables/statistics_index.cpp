/*
 * Finds and appends statistics rows by key, with one index for each of four tables. Every Find and
 * Append goes through a getter whose static index ties a table to the function that makes a row's
 * key, so lookups and appends of a table share one index. A key passed to Find has to list its
 * numbers in the order of that KeyOf function.
 */
#include "tables/statistics_index.h"

#include "state/tables.h"
#include "tables/first_row_index.h"

namespace {
using PlayerSeasonKey = std::array<int32_t, 3>;
using CompetitionKey = std::array<int32_t, 2>;
using CoachSeasonKey = std::array<int32_t, 3>;

PlayerSeasonKey KeyOfPlayerSeason(const TPlayerSeason &row) { return {row.Player, row.Season, row.Team}; }
CompetitionKey KeyOfCompetitionCount(const TCompetitionCount &row) { return {row.Player, row.Competition}; }
// Team comes before season here, the reverse of KeyOfPlayerSeason. The parts are plain integers,
// so swapping two would still compile and look for the wrong key.
CoachSeasonKey KeyOfCoachSeason(const TCoachSeason &row) { return {row.Coach, row.Team, row.Season}; }

// Built on first use, after the tables they follow exist.
FirstRowIndex<TPlayerSeason, 3> &PlayerSeasonIndex() {
    static FirstRowIndex<TPlayerSeason, 3> index(PlayerSeasons, KeyOfPlayerSeason);
    return index;
}
FirstRowIndex<TCompetitionCount, 2> &CompetitionGoalsIndex() {
    static FirstRowIndex<TCompetitionCount, 2> index(CompetitionGoals, KeyOfCompetitionCount);
    return index;
}
// Goals and games share a row type and a key function; only the table given to the constructor
// tells them apart.
FirstRowIndex<TCompetitionCount, 2> &CompetitionGamesIndex() {
    static FirstRowIndex<TCompetitionCount, 2> index(CompetitionGames, KeyOfCompetitionCount);
    return index;
}
FirstRowIndex<TCoachSeason, 3> &CoachSeasonIndex() {
    static FirstRowIndex<TCoachSeason, 3> index(CoachSeasons, KeyOfCoachSeason);
    return index;
}
}  // namespace

int FindPlayerSeason(int player, int season, int team) { return PlayerSeasonIndex().Find({player, season, team}); }
int FindCompetitionGoals(int player, int competition) { return CompetitionGoalsIndex().Find({player, competition}); }
int FindCompetitionGames(int player, int competition) { return CompetitionGamesIndex().Find({player, competition}); }
int FindCoachSeason(int coach, int team, int season) { return CoachSeasonIndex().Find({coach, team, season}); }

int AppendPlayerSeason(const TPlayerSeason &row) { return PlayerSeasonIndex().Append(row); }
int AppendCompetitionGoals(const TCompetitionCount &row) { return CompetitionGoalsIndex().Append(row); }
int AppendCompetitionGames(const TCompetitionCount &row) { return CompetitionGamesIndex().Append(row); }
int AppendCoachSeason(const TCoachSeason &row) { return CoachSeasonIndex().Append(row); }

// An index not used before this call is constructed by its getter first.
void InvalidateStatisticsIndex() {
    PlayerSeasonIndex().Invalidate();
    CompetitionGoalsIndex().Invalidate();
    CompetitionGamesIndex().Invalidate();
    CoachSeasonIndex().Invalidate();
}
