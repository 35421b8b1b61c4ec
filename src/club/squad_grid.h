#pragma once
// The main window's squad grid as rows a screen lays out: the club's players in the grid's order
// (position key, then strength, then energy, weakest first), each row with its texts, hints,
// pictures, hidden sort keys and colours; the count under the grid; and the lists of this season's
// goals and games of the players now at the club, rebuilt at each turn start.
#include <cstdint>
#include <string>
#include <vector>

#include "state/record_types.h"

// Picture numbers of the availability column: a star adds StarMark to the unavailable marks.
enum SquadAvailabilityMark : int32_t {
    NoMark = 0,
    SuspendedMark = 1,
    InjuredMark = 3,
    TooManyCardsMark = 4,
    StarMark = 4,
    AvailableStarMark = 12,
};

// Values of the hidden status column.
enum SquadRowStatus : int32_t { RowAvailable = 0, RowUnavailable = 3, RowNewFromHumanClub = 4 };

// Windows colour values ($00BBGGRR). NoColour: the grid's own font colour.
constexpr Colour NoColour = -1;
constexpr Colour WindowsRed = 0x0000FF;
constexpr Colour WindowsBlue = 0xFF0000;
constexpr Colour WindowsMaroon = 0x000080;
constexpr Colour WindowsGreen = 0x008000;
constexpr Colour WindowsNavy = 0x800000;
constexpr Colour WindowsWhite = 0xFFFFFF;
constexpr Colour ContractWarningColour = 0x00D2D2;
constexpr Colour SquadGridOddRowColour = 0xECFFFF;  // the odd rows when not coloured by position

struct SquadGridRow {
    int32_t Player = -1;             // column id
    int32_t ShirtPicture = 0;        // status: picture number = shirt number, 0 none
    int32_t PositionGroup = 0;
    std::u16string Position;         // posicaojog
    std::u16string PositionHint;     // empty for the languages without hints
    int32_t Availability = NoMark;   // condicao picture
    std::u16string Name;             // nome
    std::u16string Side;             // funcaojog
    int32_t Strength = 0;            // forca
    int32_t Energy = 0;              // energia, 0..100
    std::u16string Salary;           // salario, FormatNumber of the whole units
    std::u16string SalaryHint;       // the contract remark
    int64_t SalaryUnits = 0;         // salariot, the sort key of salario
    std::u16string Price;            // passe, FormatInThousands
    std::u16string PriceHint;        // FormatNumberWide
    int64_t PriceUnits = 0;          // passet, the sort key of passe
    int32_t Goals = 0;               // gols
    std::u16string Traits;           // habilidades
    std::u16string TraitsHint;
    int32_t Age = 0;                 // idade
    int32_t MoralePicture = 0;       // moral: player morale + 7
    int32_t Status = RowAvailable;   // nxstatus
    // Font colours; NoColour leaves the grid's own. Age and salary apply to unselected rows only.
    Colour AgeColour = NoColour;
    Colour NameColour = NoColour;
    Colour PriceColour = NoColour;
    Colour SalaryColour = NoColour;
    // The background of the unselected row at its place in the default order (SquadRowBackground).
    Colour Background = WindowsWhite;
};

// The club's players in the grid's default order (CompareSquadRows through SortRecords).
std::vector<int32_t> SquadGridOrder(int32_t club);
// The grid's rows in the default order. A characteristic code outside 0..13 is repaired in the
// player record as it is shown.
std::vector<SquadGridRow> FillSquadGrid(int32_t club);
// One row (what the grid shows of the player now), with the background of row index `rowIndex`.
SquadGridRow BuildSquadGridRow(int32_t player, int32_t rowIndex);
// The count under the grid: "<shad>" + rows + " " + text 73 + "</shad>".
std::u16string SquadTotalText(int32_t rows);

// The contract remark of the salary hint by whole days left: below 0 text 56, 0..7 text 139,
// 8..20 text 140, 21 or more none (0).
int32_t ContractRemarkText(int64_t daysLeft);
// The salary's font colour by days left: red below 8, $00D2D2 for 8..20, else none; maroon for a
// player for sale wins.
Colour ContractSalaryColour(int64_t daysLeft, bool forSale);
// The background of an unselected row: the position group's colour when the game colours rows by
// position, else white for even rows (0, 2 ...) and $ECFFFF for odd rows.
Colour SquadRowBackground(int32_t rowIndex, int32_t positionGroup);

// Rebuilds the lists of this season's goals and games (CompetitionGoals, CompetitionGames rows) of
// the players who now belong to the club.
void BuildGoalAndGameLists(int32_t club);
// The player's sums over those lists; 0 when he has no row.
int32_t CountListedGoals(int32_t player);
int32_t CountListedGames(int32_t player);
