#pragma once
// The world national-team tournament: its host, its qualification by zone and its eight groups.

// Sets the host row from the edition counter and returns the host country.
int PickWorldTournamentHost();
// Qualifies the teams by zone, forms and orders the groups, marks the teams and fills the pots (or
// takes the fixed groups); a place left empty switches the tournament off.
void DrawWorldTournament();
// Takes the eight fixed groups once instead of a draw and clears the fixed-groups choice.
void SetFixedWorldGroups();
