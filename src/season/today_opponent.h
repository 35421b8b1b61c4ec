#pragma once
// Who a team meets today in the rounds that are not kept in Fixtures: friendlies, the club world
// tournament and the national-team tournaments.

// The team's opponent in today's round of kind 0, 5, 7, 8 or 9; -1 on other kinds or without a match.
int GetTodayOpponent(int team);
