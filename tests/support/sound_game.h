#pragma once
// A game that a load accepts, with every byte it may hold at random: each table has rows, every
// index, enumeration, text length, date and sum the load checks is a valid one drawn at random,
// and every other byte (padding, reserved words, counters, string tails) is random too, so that a
// round trip through a save shows every byte of the format.
#include <cstdint>

// Replaces the running game by such a game of `rows` rows a table (rows >= 1; CompetitionGames has
// one more): its last team is a national team, the one before a foreign club, the others clubs of
// the chosen countries. The same seed gives the same game.
void BuildSoundGame(int rows, uint64_t seed = 2010);
