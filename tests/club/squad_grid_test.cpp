// The main window's squad grid: the order of its rows, their marks and colours, and the contract
// remark at the day thresholds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/squad_grid.h"
#include "state/codepage.h"
#include "state/language.h"
#include "state/money.h"
#include "state/tables.h"
#include "support/club_world.h"

namespace {
// Every text of the language is "T" and its number, so a row names the texts it shows.
void NumberedTexts() {
    // The list starts empty, so each number from 0 to 699 occurs once. The tables are applied
    // last, once all the texts are in the list.
    LanguageTexts.clear();
    for (int n = 0; n < 700; ++n) LanguageTexts.push_back({n, u"T" + Cp1252ToUtf16(std::to_string(n))});
    ApplyLanguageTables();
}

// Adds a player to club 0, aged 25, and returns his number. The contract end is counted from the
// world's date, so a negative daysLeft is a contract that has already run out and 0 is one that
// ends today.
int AddSquadPlayer(int group, int role, int strength, int energy, int daysLeft) {
    const int p = AddWorldPlayer(0, 25, strength);
    TPlayer &player = PlayerAt(p);
    player.Position = group;
    player.Role = role;
    player.Energy = energy;
    player.ContractEnd = WorldDate + daysLeft;
    player.Characteristic1 = 2;
    player.Characteristic2 = 2;
    return p;
}
}  // namespace

// One squad checks the whole row at once: its place, contract hint, salary colour and background.
// The squad is entered in an order unlike the expected one, so leaving the players in order of
// entry would not pass.
TEST(SquadGrid, RowsRunByPositionKeyThenStrengthThenEnergyWithTheirMarksColoursAndContractRemarks) {
    BuildClubWorld(2);
    NumberedTexts();
    struct Row {
        const char *what;
        int group, role, strength, energy, daysLeft;
        int place;            // in the grid, from 0
        int remark;           // contract text of the salary hint, 0 none
        Colour salaryColour;  // unselected
    };
    // The key is compared first, then strength, then energy, all with the lowest first. The
    // goalkeepers have key 0 and come out as 60 before 70. The centre-backs tie on key 4 and
    // strength 50, so energy 40 goes before 95. Key 6 holds 50 before 55. The forward is the
    // weakest of all at 40, yet key 11 puts him last.
    const std::vector<Row> rows = {
        {"forward, role 2 (key 11): last", 4, 2, 40, 90, 30, 6, 0, NoColour},
        {"goalkeeper, stronger", 0, 0, 70, 90, 21, 1, 0, NoColour},
        {"goalkeeper, weaker: first", 0, 0, 60, 90, 20, 0, 140, ContractWarningColour},
        {"full-back of role 2 shares key 6 with the midfielder: the stronger later", 1, 2, 55, 90, 8, 5, 140,
         ContractWarningColour},
        {"midfielder of role 2 (key 6)", 3, 2, 50, 90, 7, 4, 139, WindowsRed},
        {"centre-back of role 0 (key 4), tired: first of the equally strong", 2, 0, 50, 40, 0, 2, 139, WindowsRed},
        {"centre-back of role 2 (key 4), fresher", 2, 2, 50, 95, -1, 3, 56, WindowsRed},
    };
    std::vector<int> players;
    // players[i] is the player made from rows[i]; the checks below rely on the two lists running
    // side by side.
    for (const Row &r : rows) players.push_back(AddSquadPlayer(r.group, r.role, r.strength, r.energy, r.daysLeft));
    const std::vector<SquadGridRow> grid = FillSquadGrid(0);
    // This has to stop the test on failure, because the loop below indexes the grid by the
    // expected places 0 to 6.
    ASSERT_EQ(grid.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(grid[static_cast<std::size_t>(rows[i].place)].Player, players[i]) << rows[i].what;
    // The order can be asked for without building the rows, and must cover the same seven players.
    EXPECT_EQ(SquadGridOrder(0).size(), rows.size());
    // The row is looked up by player and not by expected place, so a wrong order does not also
    // show up as wrong hints and colours.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SquadGridRow *row = nullptr;
        for (const SquadGridRow &r : grid)
            if (r.Player == players[i]) row = &r;
        // A player missing from the grid leaves the pointer null, and the checks below read
        // through it.
        ASSERT_NE(row, nullptr);
        // The remark is checked twice: from the plain number of days here, and below as the row
        // works it out from the player's contract end.
        EXPECT_EQ(ContractRemarkText(rows[i].daysLeft), rows[i].remark) << rows[i].what;
        // With numbered texts, remark 140 must appear as "T140", while remark 0 stands for an
        // empty hint and not for text 0.
        EXPECT_EQ(row->SalaryHint, rows[i].remark ? u"T" + Cp1252ToUtf16(std::to_string(rows[i].remark)) : u"")
            << rows[i].what;
        EXPECT_EQ(row->SalaryColour, rows[i].salaryColour) << rows[i].what;
    }
    // Rows alternate white and the light tint, counted from 0.
    for (std::size_t i = 0; i < grid.size(); ++i)
        EXPECT_EQ(grid[i].Background, i % 2 ? SquadGridOddRowColour : WindowsWhite) << i;
    // The total is the number of players followed by language text 73, both inside the shadow
    // tags.
    EXPECT_EQ(SquadTotalText(7), u"<shad>7 T73</shad>");
}

// Both functions take the days left as a plain number, so the thresholds can be tried without a
// world or a player.
TEST(SquadGrid, ContractRemarksAndSalaryColoursAtTheDayThresholds) {
    struct Case {
        int64_t daysLeft;
        bool forSale;
        int remark;
        Colour colour;
    };
    // Each limit is tried on both sides. Below 0 days gives text 56, 0 to 7 gives 139, 8 to 20
    // gives 140, and from 21 there is no remark. Being for sale changes the colour only: at 7 days
    // the remark is still 139, and at 21 days the salary is maroon although there is no remark.
    const Case cases[] = {
        {-30, false, 56, WindowsRed},  {-1, false, 56, WindowsRed},
        {0, false, 139, WindowsRed},   {7, false, 139, WindowsRed},
        {8, false, 140, ContractWarningColour}, {20, false, 140, ContractWarningColour},
        {21, false, 0, NoColour},      {400, false, 0, NoColour},
        {7, true, 139, WindowsMaroon}, {21, true, 0, WindowsMaroon},  // for sale: maroon wins
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ContractRemarkText(c.daysLeft), c.remark) << c.daysLeft;
        EXPECT_EQ(ContractSalaryColour(c.daysLeft, c.forSale), c.colour) << c.daysLeft << (c.forSale ? " for sale" : "");
    }
}

TEST(SquadGrid, MarksLoanAndSaleColoursAndThePositionColours) {
    BuildClubWorld(2);
    NumberedTexts();
    struct Case {
        const char *what;
        int yellow, suspension, injuredDays, star, loanStatus, forSale, age, newArrival;
        int mark, status;
        Colour name, price, ageColour;
    };
    // Three cards come before injury and suspension, and a star has marks of his own: 8 with three
    // cards, 5 when suspended. Age turns red at 32, with 31 still blue. A loan here colours both
    // name and price green, even for a listed player; an offer for loan colours only the name, and
    // a sale only the price.
    const Case cases[] = {
        {"available", 0, 0, 0, 0, 0, 0, 25, 0, NoMark, RowAvailable, NoColour, NoColour, WindowsBlue},
        {"three cards win over an injury", 3, 0, 10, 0, 0, 0, 25, 0, TooManyCardsMark, RowUnavailable, NoColour,
         NoColour, WindowsBlue},
        {"a star with three cards", 3, 1, 0, 1, 0, 0, 25, 0, 8, RowUnavailable, NoColour, NoColour, WindowsBlue},
        {"suspended star", 0, 2, 0, 1, 0, 0, 25, 0, 5, RowUnavailable, NoColour, NoColour, WindowsBlue},
        {"injured", 0, 0, 3, 0, 0, 0, 32, 0, InjuredMark, RowUnavailable, NoColour, NoColour, WindowsRed},
        {"an available star", 0, 0, 0, 1, 0, 0, 31, 0, AvailableStarMark, RowAvailable, NoColour, NoColour,
         WindowsBlue},
        {"new from a human club", 0, 0, 0, 0, 0, 0, 25, 1, NoMark, RowNewFromHumanClub, NoColour, NoColour,
         WindowsBlue},
        {"on loan here, listed: green wins", 0, 0, 0, 0, 2, 1, 25, 0, NoMark, RowAvailable, WindowsGreen,
         WindowsGreen, WindowsBlue},
        {"offered for loan", 0, 0, 0, 0, 1, 0, 25, 0, NoMark, RowAvailable, WindowsNavy, NoColour, WindowsBlue},
        {"for sale", 0, 0, 0, 0, 0, 1, 25, 0, NoMark, RowAvailable, NoColour, WindowsMaroon, WindowsBlue},
    };
    for (const Case &c : cases) {
        const int p = AddSquadPlayer(3, 0, 50, 90, 100);
        TPlayer &player = PlayerAt(p);
        // Cards and suspensions are kept per kind of match; entry 1 is the one that counts on the
        // day this world is set to.
        player.YellowCards[1] = c.yellow;
        player.SuspensionGames[1] = c.suspension;
        // A date of 0 means no injury, so the case's days are added to today only when there are
        // some.
        player.InjuredUntil = c.injuredDays ? WorldDate + c.injuredDays : 0;
        player.Star = static_cast<uint8_t>(c.star);
        player.LoanStatus = c.loanStatus;
        player.ForSale = static_cast<uint8_t>(c.forSale);
        player.Age = c.age;
        player.NewArrival = static_cast<uint8_t>(c.newArrival);
        // The two amounts differ so that the row shows which one it took: the asking price for a
        // listed player, 2 000 k, and otherwise the market value, 1 500 k.
        player.MarketValue = UnitsToCurrency(1'500'000);
        player.AskingPrice = UnitsToCurrency(2'000'000);
        // The row is built directly for this player, so those added by earlier cases need no
        // sorting out.
        const SquadGridRow row = BuildSquadGridRow(p, 0);
        EXPECT_EQ(row.Availability, c.mark) << c.what;
        EXPECT_EQ(row.Status, c.status) << c.what;
        EXPECT_EQ(row.NameColour, c.name) << c.what;
        EXPECT_EQ(row.PriceColour, c.price) << c.what;
        EXPECT_EQ(row.AgeColour, c.ageColour) << c.what;
        EXPECT_EQ(row.PriceUnits, c.forSale ? 2'000'000 : 1'500'000) << c.what;
        EXPECT_EQ(row.Price, c.forSale ? u"2 000 k" : u"1 500 k") << c.what;
    }
    // Coloured by position, every row takes its group's colour whatever its place.
    GameState.ColourByPosition = 1;
    GameState.PositionColours[3] = 0x123456;
    // By place alone, row 1 would have the tint and row 2 would be white; with the setting on,
    // both take the colour of group 3.
    EXPECT_EQ(SquadRowBackground(1, 3), 0x123456);
    EXPECT_EQ(SquadRowBackground(2, 3), 0x123456);
}

// Filling the grid writes to the player records: a trait code outside the table is replaced in the
// player himself, not just in the row.
TEST(SquadGrid, TraitCodesOutsideTheTableAreRepairedAsTheyAreShown) {
    BuildClubWorld(2);
    NumberedTexts();
    const int keeper = AddSquadPlayer(0, 0, 50, 90, 100);
    const int forward = AddSquadPlayer(4, 0, 50, 90, 100);
    // The two traits are repaired differently here: 40 as the first becomes 0, and -2 as the
    // second becomes 1.
    PlayerAt(keeper).Characteristic1 = 40;
    PlayerAt(keeper).Characteristic2 = -2;
    // The forward's 14 is one past the end and drops to 13, while his 3 is valid and must be left
    // as it is.
    PlayerAt(forward).Characteristic1 = 14;
    PlayerAt(forward).Characteristic2 = 3;
    // The returned rows are not needed; the call is made for its effect on the players.
    FillSquadGrid(0);
    EXPECT_EQ(PlayerAt(keeper).Characteristic1, 0);
    EXPECT_EQ(PlayerAt(keeper).Characteristic2, 1);
    EXPECT_EQ(PlayerAt(forward).Characteristic1, 13);
    EXPECT_EQ(PlayerAt(forward).Characteristic2, 3);
}
