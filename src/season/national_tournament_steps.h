#pragma once
// The steps every national-team set-up shares.
#include <cstdint>

// Tournament not started, call-up unchecked, no human national coach, phase 1, group leg 1.
void ResetNationalTournamentState();
// With every place of groups 1..groupCount filled: marks the participants and ranks them into the
// pots. With a place left empty (a country without a national team, a zone short of teams) the
// tournament is switched off for the game instead, as the world draw has always done, and the
// calendar is built again without its days.
void CompleteNationalSetUp(int groupCount, uint8_t &tournamentSwitch);
