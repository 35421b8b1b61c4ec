#pragma once
// Season worlds whose matches can be played: every club and national team gets a squad, every club
// a coach, a money statement and a stadium; and the least day loop that walks a season's calendar,
// playing each day with play at once and moving the group stages on as the results screen would.
#include <cstdint>
#include <functional>

#include "state/competition_records.h"

// Squads, coaches, money statements, stadiums and the clock speeds for the teams of the world.
void EquipSeasonWorld();
// The three-country world of season_world.h (every competition on) in that season, equipped.
void StartMatchDaySeason(uint64_t seed, int season = 5);
// Plays calendar day `day` at once: its kind, the referees, the computer's line-ups, the day, then
// the group stage's move into the knock-out rounds when its last group day is over.
void PlaySeasonDay(int day);
// Plays the days of PlaySeasonDay with `player` instead of at once (nullptr: at once again).
void SetRoundDayPlayer(void (*player)());
// Plays every day with play from the current day on to the end of the season; `afterDay` runs
// after each one.
void PlayRestOfSeason(const std::function<void(int day)> &afterDay = {});

// A knock-out tie of two teams, nothing played.
TKnockoutTie KnockoutTie(int32_t teamA, int32_t teamB);
