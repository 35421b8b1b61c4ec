#pragma once
// Stand-ins for the season steps that are being written elsewhere: the continental and national
// groups' move into their knock-out rounds, the computer's national-team call-ups and the season
// rollover. The day cycle calls them by their final names; this file goes when the real ones land.

// After a continental day (kind 4 or 6): the groups' move into the knock-out rounds.
void UpdateContinentalGroups(int kind);
// After a national-team day (kind 8 or 9): the groups' move into the knock-out rounds.
void UpdateNationalGroups(int kind);
// The first day of a national-team tournament: the computer's call-ups; marks the tournament started.
void CallUpComputerSquads(int kind);
// The season rollover: the next season's counters, calendar and competitions.
void StartNewSeason();
