#pragma once
// Clubs with squads, salaries and money for tests of the transfer market, on the club world
// (support/club_world.h), and a byte copy of every table a market operation may touch.
#include <cstdint>
#include <string>

#include "state/record_types.h"

// The club world with clubs 0..clubs-1, each with a squad of `squad` players whose position groups
// cycle 0..4, salaries of 1,000.5 units plus the player index, values of 100,000 units; wage bills
// and squads counted; cash 5,000,000 units each.
void BuildMarketWorld(int clubs, int squad = 10);
// Appends a player of a club with a position group, a salary and a market value (fixed point).
int AddMarketPlayer(int club, int group, Currency salary, Currency value);
// The team's salaries in whole units, each rounded, counted from the Players table.
int64_t SalarySum(int team);
// Players of the team counted from the Players table, in total or of one group.
int CountTeamPlayers(int team, int group = -1);

// Every table a transfer, loan or youth replacement writes, as bytes.
std::string MarketTablesBytes();
