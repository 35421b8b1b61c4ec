#pragma once
// The competition steps of a season start, in the order the rollover runs them.

// For the season just begun (Season already raised): the national-team tournament of the year, the
// calendar, every league and cup fixture, the continental groups from last season's tables (from
// season 2) and the national-cup draws. Fixtures is emptied first.
void StartSeasonCompetitions();
