#pragma once
// Questions the calendar asks about the arranged friendlies. A friendly and a calendar day meet when
// their stored dates are equal: the planner copies the date from the calendar day it offers.

// Some open friendly is arranged on that day (1..148).
bool HasFriendliesOn(int day);
// Open friendlies arranged on the current day.
int CountFriendliesToday();
// Some open friendly on that day has a human-managed home or away side.
bool HasHumanFriendlyOn(int day);
// Some open friendly on that day has the team as home or away side.
bool HasTeamFriendlyOn(int day, int team);
