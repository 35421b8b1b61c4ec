#pragma once
// Builds the season's fixtures of one competition from the pairing tables and the calendar.

// Appends the fixtures of kind 1 (league, instance = league row), 2 (national cup, instance = league
// row), 4 or 6 (a continental cup, both zones; instance unused), dated from the calendar days of
// that kind in order. Other kinds append nothing.
void ScheduleCompetition(int kind, int instance);
