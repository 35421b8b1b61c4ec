/*
 * Checks constant lookup tables by spot values, by whole-table properties and by the errors of two
 * lookup functions. The fixture fills the shared global tables before each test body, so a test
 * can read them at once and none depends on what ran before it. Most tests walk a small array of
 * cases and print the case's own label on failure, which is how a failing element is found. One
 * test fills the tables a second time to show that the fill can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "state/fixed_tables.h"

namespace {
class FixedTables : public ::testing::Test {
protected:
    // The test framework calls this before each test body, so by the time a body runs the tables
    // have been filled at least once in this process.
    void SetUp() override { InitFixedTables(); }
};
}  // namespace

// Expected names are Windows-1252 bytes, written as escapes.
TEST_F(FixedTables, NamesAreTheGamesWindows1252Bytes) {
    // Both members are std::string, so the comparison is byte by byte on the contents. Literals
    // such as "L\xED" "bero" are split because a hex escape takes in each hex digit that follows
    // it: unsplit, the b and e of "bero" would become part of the escape. "S\xE3o" needs no split,
    // since o is not a hex digit.
    struct Case { const char *where; std::string actual, expected; } cases[] = {
        {"HostCities[3][4]", HostCities[3][4], "Notthingam"},
        {"HostCities[2][2]", HostCities[2][2], "S\xE3o Paulo"},
        {"HostCities[6][1]", HostCities[6][1], "Cid. M\xE9xico"},
        {"HostCities[10][7]", HostCities[10][7], "Bourdeaux"},
        {"HostCities[11][8]", HostCities[11][8], "Nuremberg"},
        {"RoleNames[2][1]", RoleNames[2][1], "L\xED" "bero"},
        {"RoleNames[4][2]", RoleNames[4][2], "Pela ponta"},
        {"RoleNames[0][4]", RoleNames[0][4], ""},
        {"StateCodes[25]", std::string(StateCodes[25]), "SP"},
        {"StateAdjectives[22]", StateAdjectives[22], "Ga\xFA" "cho"},
        {"StateAdjectives[26]", StateAdjectives[26], "Tocantinense"},
        {"SouthAmericanHostCities[0]", SouthAmericanHostCities[0], "Buenos Aires"},
        {"SouthAmericanHostCities[27]", SouthAmericanHostCities[27], "Barranquilla"},
        {"EuropeanHostCities[1]", EuropeanHostCities[1], "Pozn\xE1n"},
        {"VenueCity(7, 3, 4)", VenueCity(7, 3, 4), "Notthingam"},
        {"VenueCity(8, 3, 2)", VenueCity(8, 3, 2), "Vin\xE3 del Mar"},
        {"VenueCity(8, 6, 1)", VenueCity(8, 6, 1), "S\xE3o Paulo"},
        {"VenueCity(9, 1, 4)", VenueCity(9, 1, 4), "Chorz\xF3w"},
        {"VenueCity(9, 7, 4)", VenueCity(9, 7, 4), "Nantes"},
    };
    for (const auto &c : cases) EXPECT_EQ(c.actual, c.expected) << c.where;
}

TEST_F(FixedTables, NumberTablesHoldTheGivenValues) {
    // The position codes index their table from 1, and the values are positions in the display
    // order: code 2 is shown ninth and code 9 second. Case labels are plain text, so keep them in
    // step with the expression beside them.
    struct Case { const char *where; int actual, expected; } cases[] = {
        {"PositionDisplayOrder[1]", PositionDisplayOrder[1], 1},
        {"PositionDisplayOrder[2]", PositionDisplayOrder[2], 9},
        {"PositionDisplayOrder[9]", PositionDisplayOrder[9], 2},
        {"PositionDisplayOrder[17]", PositionDisplayOrder[17], 10},
        {"PositionDisplayOrder[25]", PositionDisplayOrder[25], 18},
        {"HostCountries[1]", HostCountries[1], 1},
        {"HostCountries[9]", HostCountries[9], 107},
        {"HostCountries[11]", HostCountries[11], 3},
        {"HostCountry(8, 1)", HostCountry(8, 1), 11},
        {"HostCountry(8, 7)", HostCountry(8, 7), 46},
        {"HostCountry(9, 1)", HostCountry(9, 1), 152},
        {"HostCountry(9, 7)", HostCountry(9, 7), 72},
        {"ZoneColors[1]", ZoneColors[1], 0xFFFFFF},
        {"ZoneColors[4]", ZoneColors[4], 0xC0DCC0},
        {"ZoneColors[5]", ZoneColors[5], 0x6F6FFF},
        {"RatingPositionCodes[0]", RatingPositionCodes[0], 1},
        {"RatingPositionCodes[4]", RatingPositionCodes[4], 23},
        {"DesignWidth", DesignWidth, 800},
    };
    for (const auto &c : cases) EXPECT_EQ(c.actual, c.expected) << c.where;

    // Sorting a copy and comparing it with 1 to 25 shows that the table is a permutation. If 9
    // stood there twice and 2 were missing, the sorted copy would begin 1, 3 and the check for
    // code 2 would fail.
    std::vector<int> order(PositionDisplayOrder.begin(), PositionDisplayOrder.end());
    std::sort(order.begin(), order.end());
    for (int code = 1; code <= 25; ++code) EXPECT_EQ(order[code - 1], code) << "each code once";

    // Vector equality covers length and sequence, so adding, dropping or moving a language id
    // fails here even when the same ids remain.
    const std::vector<int> probeOrder = {57, 31, 3, 97, 65, 11, 72, 104, 152, 154, 160, 192};
    EXPECT_EQ(std::vector<int>(LanguageIds.begin(), LanguageIds.end()), probeOrder);
}

// The saved copy is five rows of four sectors, division 0 first, with no gap.
TEST_F(FixedTables, DivisionTicketPricesAreTheSavedRows) {
    // The comparison covers 5 x 4 x 4 = 80 raw bytes from the start of the table object, so a
    // header, padding between rows or a wider element type would break it.
    const int32_t expected[5][4] = {
        {3, 12, 15, 25}, {10, 15, 25, 80}, {7, 13, 20, 70}, {5, 12, 17, 40}, {3, 12, 15, 30}};
    EXPECT_EQ(std::memcmp(&DivisionTicketPrices, expected, sizeof expected), 0);
    // Divisions count from 0 and sectors from 1: [1][4] is the last price of the second row, 80,
    // and [4][1] the first price of the fifth row, 3.
    EXPECT_EQ(DivisionTicketPrices[1][4], 80);
    EXPECT_EQ(DivisionTicketPrices[4][1], 3);
}

TEST_F(FixedTables, RefereesSplitIntoHomeAndInternational) {
    std::set<std::string> names;
    // Referee numbers run from 1 while the array starts at 0, hence r - 1. Numbers 1 to 25 carry
    // country 29 and 26 to 42 carry country 1.
    for (int r = 1; r <= 42; ++r) {
        const arbitro_ &referee = Referees[r - 1];
        EXPECT_EQ(referee.Country, r <= 25 ? 29 : 1) << "referee " << r;
        EXPECT_TRUE(referee.Rating >= 3 && referee.Rating <= 5) << "referee " << r;
        EXPECT_TRUE(referee.SecondRating >= 2 && referee.SecondRating <= 5) << "referee " << r;
        EXPECT_FALSE(referee.Name.empty()) << "referee " << r;
        names.insert(referee.Name);
    }
    // A set drops duplicates, so a repeated name would leave fewer than 42 entries.
    EXPECT_EQ(names.size(), 42u) << "every referee has a name of his own";
    // Cases 25 and 26 stand on both sides of the country split, and 1 and 42 are the two ends of
    // the table.
    struct Case { int number, rating, second; } cases[] = {
        {1, 3, 3}, {6, 5, 2}, {15, 3, 2}, {25, 4, 4}, {26, 5, 4}, {27, 4, 2}, {31, 5, 5}, {42, 4, 2}};
    for (auto c : cases) {
        EXPECT_EQ(Referees[c.number - 1].Rating, c.rating) << "referee " << c.number;
        EXPECT_EQ(Referees[c.number - 1].SecondRating, c.second) << "referee " << c.number;
    }
}

TEST_F(FixedTables, FillingAgainChangesNothing) {
    // The copies are taken after the fixture's fill and before the second one. A fill that
    // appended to existing strings, rather than assigning them, would show up as a difference.
    auto referees = Referees;
    auto cities = SouthAmericanHostCities;
    auto roles = RoleNames;
    InitFixedTables();
    for (int i = 0; i < 42; ++i) EXPECT_EQ(Referees[i].Name, referees[i].Name);
    EXPECT_TRUE(std::equal(cities.begin(), cities.end(), SouthAmericanHostCities.begin()));
    for (int g = 0; g < 5; ++g)
        EXPECT_TRUE(std::equal(roles[g].begin(), roles[g].end(), RoleNames[g].begin()));
}

TEST_F(FixedTables, HostLookupsRefuseRowsAndVenuesOutsideTheirRange) {
    // A bounds check on the flat city list alone would miss this: with four cities per host, host
    // 1 venue 5 is still a valid index. The venue has to be checked against its own range before
    // the index is formed.
    EXPECT_THROW(VenueCity(8, 1, 5), std::out_of_range);  // would be host 2's first city
    EXPECT_THROW(VenueCity(9, 1, 0), std::out_of_range);
    EXPECT_THROW(VenueCity(8, 8, 1), std::out_of_range);
    EXPECT_THROW(VenueCity(7, 12, 1), std::out_of_range);
    EXPECT_THROW(VenueCity(7, 1, 9), std::out_of_range);
    // The first argument is checked too: 4 here and 2 below select no host table, and that is
    // reported with the same exception as a bad row or venue.
    EXPECT_THROW(VenueCity(4, 1, 1), std::out_of_range);
    EXPECT_THROW(HostCountry(7, 0), std::out_of_range);
    EXPECT_THROW(HostCountry(9, 8), std::out_of_range);
    EXPECT_THROW(HostCountry(2, 1), std::out_of_range);
}
