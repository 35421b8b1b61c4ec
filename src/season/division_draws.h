#pragma once
// A new game's clubs of each chosen country, created from the scanned club files and dealt into
// divisions by strength.
#include <cstdint>
#include <vector>

// One club of the country being created; the deal orders these rows.
struct TNewClubRow {
    int32_t Country = 0;
    int32_t Level = 0;
    int32_t Key = 0;  // random tie-break 0..49 among clubs of one level
    int32_t Team = -1;
};

// The clubs created for the country now being dealt; emptied by the deal.
extern std::vector<TNewClubRow> NewClubRows;

// Appends the country's usable scanned clubs to Teams and deals them into the league's divisions.
void CreateCountryClubs(int league, int country);
// Deals the clubs of NewClubRows into divisions of the league, strongest first; the clubs left over
// belong to the country but play in no division.
void DealClubsIntoDivisions(int league);
