#pragma once
// What the standings show: each row's place text, name, numbers and zone colour, for the league
// tables of a country (in the order the season keeps them) and for any list of teams already in
// table order (the groups). Nothing here changes the tables.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The columns of every table: points, games, wins, draws, defeats, goals for, goals against, goal
// difference.
constexpr int TableColumns = 8;

struct TableRow {
    int32_t Team = -1;
    int32_t Position = 0;  // the row's place in the order given, from 1
    std::u16string Place;  // the table place, empty when the row is level with the row above
    std::u16string Name;   // a blank, then the team's name
    std::array<int32_t, TableColumns> Numbers{};
    int32_t Zone = 1;      // a TableZone
};

// The rows of teams given in table order, on their counters of a competition kind. A row is level
// with the one above when points, goal difference, goals for and wins are all equal; places that
// hold no team (-1) are left out and the place numbers after them run on.
std::vector<TableRow> TableRowsInOrder(std::span<const int32_t> teams, int kind);

// Places in a division: 20 with divisions of 20 clubs, else 10.
int32_t DivisionPlaces();

// The zone of each place 1..DivisionPlaces() of each division 1..DivisionCount (element [d-1][p-1])
// of a league: promotion and relegation, then the continental places of a country of either zone,
// with the finished national cup's winner's place of his own and the places he frees.
std::vector<std::vector<int32_t>> LeagueZones(int league);

// The tables of every division of a league (element d-1), rows in the order of TLeague.Standings,
// each row in its zone colour; no table for a league index that does not exist.
std::vector<std::vector<TableRow>> LeagueTables(int league);
