#pragma once
// The writers that append every lasting record of a game (placings, title coaches, top scorers,
// competition finishes, coach and player season totals) and the lookups that read them
// back. Writers only append; no row is ever reordered or removed here.
#include <cstdint>
#include <string_view>

#include "tables/statistics_index.h"

// The summary of every past meeting of two clubs, as the head-to-head panel shows it.
struct THeadToHead {
    int32_t Games = 0;
    int32_t Draws = 0;
    int32_t WinsA = 0;
    int32_t WinsB = 0;
    int32_t GoalsA = 0;
    int32_t GoalsB = 0;
    // The last meeting; meaningless while Games is 0.
    int32_t LastSeason = 0;
    int32_t LastKind = 0;
    int32_t LastHomeTeam = 0;
    int32_t LastAwayTeam = 0;
    int32_t LastHomeGoals = 0;
    int32_t LastAwayGoals = 0;
};

// Appends the placing of a team in the competition of (kind, country, division), with its coach.
void AddPlacing(int kind, int team, int country, int division, int place);
// Appends the coach of a champion (place 1) or runner-up (place 2); continental kinds store the zone
// of the day as region.
void AddTitleCoach(int kind, int team, int coach, int division, int place, int region);
// Appends the top scorer of a competition for this season.
void AddTopScorer(int competition, int team, int player, int goals);
// Appends how far a team got in a competition of this season.
void AddCompetitionFinish(int team, int position, int kind, int group);
// Counts item "j", "v", "d", "pr" (value points) or "tit" for a coach at a club this season; the
// first call for a season only creates the row with one game. Coach -1 does nothing.
void UpdateCoachStats(int coach, int team, int value, std::string_view item);
// Counts event "gol", "j", "ca", "cv" or "ct" for a player; red cards draw the suspension and
// injuries the weeks out, mailing a human club about long ones.
void RecordPlayerEvent(int player, int team, int competition, std::string_view event);
// Closes the top-scorer race of the competition of (kind, country, division) and pays its prize.
void AwardTopScorer(int kind, int country, int division);

// The team of the latest first-division league champion of a country; -1 when none.
int GetLatestLeagueChampion(int country);
// The champion of (kind, country, division 1) in a season; -1 when none.
int GetSeasonChampion(int kind, int country, int season);
// The team at a place of the competition of (kind, country, division) in a season; -1 when none.
int GetPlacingTeam(int country, int place, int season, int kind, int division);
// The coach of a title row (season, kind, region, place, division); -1 when none.
int GetTitleCoach(int region, int place, int season, int kind, int division);
// The index of the TopScorers row of a competition and season; -1 when none.
int FindTopScorerRecord(int competition, int season);
// The index of the MatchReports row of a fixture (same date and home team); -1 when none.
int FindFixtureReport(int fixture);
// The index of the MatchReports row of a kind and round in which the team played; -1 when none.
int FindMatchReport(int kind, int round, int team);
// Every past meeting of clubs A and B summed up from A's side.
THeadToHead GetHeadToHead(int teamA, int teamB);
