#pragma once
// Every saved table by value: what a load reads a file into, and what the checks look at, before
// anything replaces the running game.
#include <vector>

#include "state/saved_tables.h"
#include "state/tables.h"

struct SavedGame {
    TGameState State;
#define SAVED_GAME_TABLE(type, name) std::vector<type> name;
#define SAVED_GAME_FIXED(type, name, word) type name;
    QUORVANEL_SAVED_TABLES(SAVED_GAME_TABLE, SAVED_GAME_FIXED)
#undef SAVED_GAME_TABLE
#undef SAVED_GAME_FIXED
};
