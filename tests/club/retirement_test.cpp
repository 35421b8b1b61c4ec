// The coach retires a player: the youth takes his place whatever the player was (listed, offered
// for loan, a starter, the set-piece taker), the squad, the wage bill and the takers follow, and a
// name the record cannot hold is refused.
#include <gtest/gtest.h>

#include <functional>

#include "club/retirement.h"
#include "state/codepage.h"
#include "state/money.h"
#include "state/tables.h"
#include "support/club_world.h"
#include "support/market_world.h"

namespace {
constexpr int Home = 0;
}  // namespace

TEST(Retirement, TheYouthReplacesAnyPlayerAndTheClubsSumsFollow) {
    // Each case puts the veteran into one special state before he retires. The youth must inherit
    // none of them, and neither taker role may still point at the veteran.
    struct Case {
        const char *what;
        std::function<void(int)> make;
    };
    const Case cases[] = {
        {"listed", [](int p) { PlayerAt(p).ForSale = 1; }},
        {"offered for loan", [](int p) { PlayerAt(p).LoanStatus = 1; }},
        {"starter", [](int p) { PlayerAt(p).LineupStatus = 1; }},
        {"set-piece taker", [](int p) { Club(Home).SetPieceTaker = p; Club(Home).DesignatedPlayer = p; }},
    };
    for (const Case &c : cases) {
        // The world is rebuilt for every case because a retirement changes the squad, the finances
        // and the player table.
        BuildMarketWorld(2);
        const int veteran = AddMarketPlayer(Home, 2, UnitsToCurrency(50'000), UnitsToCurrency(900'000));
        c.make(veteran);
        // Counted before the retirement: one player leaves and one arrives in the same group, so
        // both numbers must come out unchanged.
        const int squad = CountTeamPlayers(Home);
        const int centreBacks = CountTeamPlayers(Home, 2);
        const RetirementResult result = RetireWithReplacement(veteran, u"Zé Júnior", 2);
        ASSERT_TRUE(result.Done) << c.what;
        // The youth is appended as the last record and does not reuse the veteran's, who stays in
        // the table with team -1.
        ASSERT_EQ(result.Youth, static_cast<int>(Players.size() - 1)) << c.what;
        // Taken after the call, since adding a record may move the others and leave an earlier
        // reference dangling.
        const TPlayer &youth = PlayerAt(result.Youth);
        EXPECT_EQ(PlayerAt(veteran).Team, -1) << c.what;
        EXPECT_EQ(youth.Team, Home);
        EXPECT_EQ(Cp1252ToUtf16(youth.Name.view()), u"Zé Júnior");
        EXPECT_EQ(youth.Position, 2);
        EXPECT_EQ(youth.ForSale, 0) << c.what;
        EXPECT_EQ(youth.LoanStatus, 0) << c.what;
        EXPECT_EQ(youth.LineupStatus, 0) << c.what;
        EXPECT_EQ(youth.AskingPrice, 0) << c.what;
        // The stored size is checked here and a fresh count of the players below, so a total that
        // was not updated shows up even if the player records are right.
        EXPECT_EQ(Club(Home).SquadSize, squad) << c.what;
        EXPECT_EQ(CountTeamPlayers(Home), squad);
        EXPECT_EQ(Club(Home).PositionCounts[2], centreBacks) << c.what;
        // The stored wage bill must equal a new sum over the squad, with the veteran's salary gone
        // and the youth's included.
        EXPECT_EQ(Finances[Home].WageBill, SalarySum(Home)) << c.what;
        EXPECT_NE(Club(Home).SetPieceTaker, veteran) << c.what;
        EXPECT_NE(Club(Home).DesignatedPlayer, veteran) << c.what;
    }
}

TEST(Retirement, AnotherGroupMovesTheYouthThere) {
    BuildMarketWorld(1);
    const int veteran = AddMarketPlayer(Home, 1, UnitsToCurrency(50'000), UnitsToCurrency(900'000));
    const int fullBacks = CountTeamPlayers(Home, 1);
    const RetirementResult result = RetireWithReplacement(veteran, u"Novo", 4);
    ASSERT_TRUE(result.Done);
    EXPECT_EQ(PlayerAt(result.Youth).Position, 4);
    // The veteran was a full-back and the youth is a forward, so the stored count of group 1 drops
    // by one.
    EXPECT_EQ(Club(Home).PositionCounts[1], fullBacks - 1);
}

TEST(Retirement, ANameTheRecordCannotHoldIsRefused) {
    BuildMarketWorld(1);
    const int veteran = AddMarketPlayer(Home, 3, UnitsToCurrency(50'000), UnitsToCurrency(900'000));
    // One snapshot serves all five refusals below: had any of them changed a table before giving
    // up, the comparison after them would fail.
    const std::string before = MarketTablesBytes();
    // Empty and blank names are refused, and so is one with Ł, a letter that code page 1252 does
    // not have.
    for (const char16_t *name : {u"", u"   ", u"Łukasz"})
        EXPECT_FALSE(RetireWithReplacement(veteran, name, 3).Done) << Utf16ToUtf8(name);
    // Groups run from 0 to 4, so 5 is refused even with a valid name; in the next call it is
    // player 0 that is refused.
    EXPECT_FALSE(RetireWithReplacement(veteran, u"Novo", 5).Done);
    EXPECT_FALSE(RetireWithReplacement(0, u"Novo", 3).Done);
    EXPECT_EQ(MarketTablesBytes(), before);
    // A long name is cut to the record's 20 characters.
    const RetirementResult result = RetireWithReplacement(veteran, u"Abcdefghij Klmnopqrst Uvw", 3);
    // The veteran can still retire here because the refused calls left him in his club.
    ASSERT_TRUE(result.Done);
    // Of 25 characters the first 20 remain, the space included: 10 + 1 + 9.
    EXPECT_EQ(PlayerAt(result.Youth).Name.view(), "Abcdefghij Klmnopqrs");
}
