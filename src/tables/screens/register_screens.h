#pragma once
// Registers the screens that show the game's tables: the season's standings, brackets and matches,
// and the histories and rankings.
void RegisterTablesScreens();

// Each group of table screens registers its own; RegisterTablesScreens calls them all.
void RegisterSeasonTableScreens();
void RegisterHistoryScreens();
