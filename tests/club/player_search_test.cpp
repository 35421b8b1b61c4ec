// The player search: value bands that exclude their bounds, the name prefix with folded case, the
// filters, and no player of a national team or without a club.
#include <gtest/gtest.h>

#include <algorithm>

#include "club/name_filter.h"
#include "club/player_search.h"
#include "state/money.h"
#include "state/tables.h"
#include "support/club_world.h"
#include "support/market_world.h"

namespace {
// Looks for one player in the result, so other players in the world do not disturb the check.
bool Lists(const PlayerSearchFilter &filter, int player) {
    const std::vector<int32_t> found = SearchPlayers(filter);
    return std::find(found.begin(), found.end(), player) != found.end();
}

// Adds a player at position 3 of club 0 who is worth the given whole units, and returns his index.
int PlayerWorth(int64_t units) {
    return AddMarketPlayer(0, 3, 0, UnitsToCurrency(units));
}
}  // namespace

// Both bounds of a band are exclusive, and a band's lower bound can lie above the upper bound of
// the one before. Band 0 holds 1,001 to 99,999 and band 1 starts at 101,001, so 100,500 falls
// between them and is found only without a band. Likewise 3,000,001 is the lower bound of band 4,
// which begins at 3,000,002.
TEST(PlayerSearch, AValueOnABandsBoundIsInNoBandOnlyUnderAny) {
    BuildMarketWorld(2, 0);
    struct Case {
        int64_t value;
        int band;  // the one band that lists him, -1 none
    };
    const Case cases[] = {{1'000, -1},        {1'001, 0},          {99'999, 0},         {100'000, -1},
                          {100'500, -1},      {101'000, -1},       {101'001, 1},        {500'000, -1},
                          {1'000'000, -1},    {2'999'999, 3},      {3'000'000, -1},     {3'000'001, -1},
                          {3'000'002, 4},     {10'000'001, -1},    {10'000'002, 6},     {999'999'999, -1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        BuildMarketWorld(2, 0);
        const int player = PlayerWorth(c.value);
        // Every band is tried for each value, so a player listed in a second band fails as well as
        // one missing from his own.
        for (int band = 0; band < static_cast<int>(MarketValueBands.size()); ++band)
            EXPECT_EQ(Lists({.ValueBand = band}, player), band == c.band) << "band " << band;
        // "Any" is itself a band above 1,000 and below 999,999,999.
        EXPECT_EQ(Lists({}, player), c.value > 1'000 && c.value < 999'999'999);
    }
    // A fraction of a unit above the bound is inside the band.
    BuildMarketWorld(2, 0);
    // One Currency step less than 100,000 units is still under the upper bound of band 0. The
    // comparison must use the full amount: rounded to whole units he would sit on the bound and
    // drop out.
    const int above = AddMarketPlayer(0, 3, 0, UnitsToCurrency(100'000) - 1);
    EXPECT_TRUE(Lists({.ValueBand = 0}, above));
}

TEST(PlayerSearch, TheNamePrefixFoldsCaseAndKeepsAccents) {
    BuildMarketWorld(2, 0);
    // 50,000 lies inside the default value range, so only the name decides who is listed.
    const int silva = PlayerWorth(50'000), basil = PlayerWorth(50'000), edson = PlayerWorth(50'000);
    PlayerAt(silva).Name = "SILVA";
    PlayerAt(basil).Name = "Basil";
    // The literal is split because d is a hexadecimal digit and would otherwise be read as part of
    // the escape.
    PlayerAt(edson).Name = "\xC9" "dson";  // Édson
    struct Case {
        const char *prefix;
        bool silva, basil, edson;
    };
    // A prefix longer than the name, such as "silvas" against SILVA, does not match, and an empty
    // prefix lets everyone through.
    const Case cases[] = {{"sil", true, false, false}, {"SIL", true, false, false}, {"silvas", false, false, false},
                          {"\xE9" "d", false, false, true},  // éd
                          {"\xC9" "D", false, false, true},  // ÉD
                          {"ed", false, false, false},       // the accent stands
                          {"", true, true, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.prefix);
        const PlayerSearchFilter filter{.NamePrefix = c.prefix};
        EXPECT_EQ(Lists(filter, silva), c.silva);
        EXPECT_EQ(Lists(filter, basil), c.basil);
        EXPECT_EQ(Lists(filter, edson), c.edson);
    }
    EXPECT_EQ(FoldCp1252Case('\x8A'), '\x9A');  // Š
    // 0xD7 stands among the accented capitals of code page 1252, so folding that whole range by
    // adding 0x20 would turn it into the division sign, 0xF7.
    EXPECT_EQ(FoldCp1252Case('\xD7'), '\xD7');  // the multiplication sign is no letter
}

TEST(PlayerSearch, OnlyClubPlayersWhoPassEveryFilter) {
    BuildMarketWorld(2, 0);
    // With one home and one foreign club, the clubs are teams 0 and 1, and the team appended below
    // gets index 2, the first one past them.
    GameState.ClubCount = 1;  // club 1 is a foreign club: still a club
    GameState.ForeignClubCount = 1;
    Club(1).Country = 3;
    const int home = PlayerWorth(50'000), foreign = AddMarketPlayer(1, 0, 0, UnitsToCurrency(50'000));
    // These three have the same value as the listed home player, so they are left out for their
    // team or their missing name and not for the value range.
    const int national = PlayerWorth(50'000), free = PlayerWorth(50'000), nameless = PlayerWorth(50'000);
    Teams.push_back(TTeam{});  // a national team after the clubs
    PlayerAt(national).Team = 2;
    PlayerAt(free).Team = -1;
    PlayerAt(nameless).Name = "";
    const std::vector<int32_t> everyone = SearchPlayers({});
    // The comparison is of whole vectors, so it also fixes the order, ascending by player index,
    // and rules out anyone the world builder might have added.
    EXPECT_EQ(everyone, (std::vector<int32_t>{home, foreign}));

    PlayerAt(home).ForSale = 1;
    PlayerAt(foreign).LoanStatus = 1;
    PlayerAt(foreign).Star = 1;
    // Strength 10 is the top of the first strength band and age 37 the bottom of the last age
    // band, so both edges are shown to be inclusive, unlike the value bounds.
    PlayerAt(home).Strength = 10;
    PlayerAt(home).Age = 37;
    PlayerAt(home).Nationality = 12;
    PlayerAt(home).Characteristic1 = 4;
    PlayerAt(home).Characteristic2 = 6;
    struct Case {
        const char *name;
        PlayerSearchFilter filter;
        std::vector<int32_t> found;
    };
    // Each filter is set alone and the others keep their defaults. Trait 4 is the home player's
    // first characteristic, so asking for it as the second trait finds nobody: the two slots are
    // compared separately.
    const Case cases[] = {
        {"club country", {.ClubCountry = WorldCountry}, {home}},
        {"listed", {.OnlyForSale = true}, {home}},
        {"offered for loan", {.OnlyOfferedForLoan = true}, {foreign}},
        {"stars", {.OnlyStars = true}, {foreign}},
        {"goalkeepers", {.Group = 0}, {foreign}},
        {"strength 1..10", {.StrengthBand = 0}, {home}},
        {"strength 51..101", {.StrengthBand = 3}, {}},
        {"age 37 and up", {.AgeBand = 2}, {home}},
        {"age up to 25", {.AgeBand = 0}, {foreign}},
        {"nationality", {.Nationality = 12}, {home}},
        {"first trait", {.Trait1 = 4}, {home}},
        {"second trait against the first", {.Trait2 = 4}, {}},
        {"second trait", {.Trait2 = 6}, {home}},
    };
    for (const Case &c : cases) EXPECT_EQ(SearchPlayers(c.filter), c.found) << c.name;
}
