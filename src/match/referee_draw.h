#pragma once
// The twelve referees of a match day, drawn from the built-in referee table.

// Fills `TGameState.DayReferees`: 1..6 the best-rated home-country referees, 7..12 the best-rated
// international ones, equal ratings in a fresh random order at every draw.
void DrawReferees();
