#pragma once
// What a saved game must hold for the game to run it, checked on the loaded temporaries before
// anything replaces the running game: every count within its table, every index within its table
// or -1 where the game uses -1 for none, the day within the calendar, the season within the years
// a date is computed for, every enumeration within its values, every text within its field, every
// date, sum of money and real a value the game can compute with. Values the game clamps or only
// counts with (strengths, goals, settings copies) are taken as stored.
#include "state/saved_game.h"

// The first check a loaded game fails, in words ("current day", "player's team" ...); nullptr
// when the game is sound.
const char *FindSaveFault(const SavedGame &game);
