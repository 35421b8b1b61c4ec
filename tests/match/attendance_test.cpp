// The crowd in each stadium sector and what it pays, with every draw pinned to its lowest or
// highest value.
#include <gtest/gtest.h>

#include <functional>

#include "match/attendance.h"
#include "state/random.h"
#include "state/tables.h"
#include "support/club_world.h"

namespace {
enum class Draws { Lowest, Highest };

// One row of the table: prepare changes the standard world and may be empty, crowd lists sectors 1
// to 4, and zone matters only to the rows that set it.
struct CrowdCase {
    const char *what;
    int kind;
    std::function<void(TTeam &home, TTeam &away)> prepare;
    Draws draws;
    std::array<int32_t, 4> crowd;
    int zone = 1;
};

// Two clubs of country 29 in division 1, level 10, fans at 50, a stadium of 20,000 / 40,000 /
// 5,000 / 1,000 seats at the reference prices, in the second league round.
void BuildStadiumWorld() {
    BuildClubWorld(2);
    // Round 2 keeps the cases clear of the first-round rule; a case that wants that rule sets the
    // round back to 1 itself.
    GameState.LeagueRound = 2;
    GameState.LeagueTurn = 1;
    GameState.CupPhase = 1;
    GameState.Cup1Round = 1;
    GameState.Cup2Round = 1;
    const std::array<int32_t, 4> seats{20000, 40000, 5000, 1000};
    const std::array<int32_t, 4> prices{10, 15, 25, 80};
    // The clubs below charge exactly these prices, so the price rule changes nothing until a case
    // alters a ticket.
    for (int d = 0; d <= 4; ++d)
        for (int i = 1; i <= 4; ++i) ReferenceTicketPrices[d][i] = prices[static_cast<std::size_t>(i - 1)];
    for (int t = 0; t < 2; ++t) {
        TTeam &club = Club(t);
        // Different states, so that no case is a derby unless it makes them equal.
        club.State = t + 1;
        for (int i = 1; i <= 4; ++i) {
            club.Capacity[i] = seats[static_cast<std::size_t>(i - 1)];
            club.TicketPrice[i] = prices[static_cast<std::size_t>(i - 1)];
        }
    }
}

// Sectors are numbered from 1 and arrays from 0; this and Crowd convert between the two so that
// the expected values can be written as plain lists.
std::array<int32_t, 4> Values(const SectorCrowd &crowd) { return {crowd[1], crowd[2], crowd[3], crowd[4]}; }

SectorCrowd Crowd(std::array<int32_t, 4> values) {
    SectorCrowd crowd;
    for (int i = 1; i <= 4; ++i) crowd[i] = values[static_cast<std::size_t>(i - 1)];
    return crowd;
}

TEST(Attendance, WorkedExamplesOfEveryRule) {
    const auto firstRound = [](TTeam &, TTeam &) { GameState.LeagueRound = 1; };
    // The fans' 40 % would bring 8,000 and 16,000 to the first two sectors. Division 4 cuts them
    // to a drawn cap: 2,000 and 13,000 at the lowest draw, 2,999 and 14,999 at the highest.
    const auto division4 = [](TTeam &h, TTeam &) { h.Division = 4; };
    // Starting from 8,000 / 16,000 / 2,000 / 400, the derby gives 8,000 x 1.25 = 10,000, 16,000 x
    // 1.35 = 21,600 and 2,000 x 1.10 = 2,200; sector 4 stays at 400.
    const auto derby = [](TTeam &h, TTeam &a) { h.State = a.State = 3; };
    const auto editorClubs = [](TTeam &h, TTeam &a) { h.State = a.State = 255; };
    // Most league rows start from fans at 50 x 0.8 = 40 % of the seats. Each unit of price moves a
    // human club's sector by 12 %: a ticket at 8 instead of 10 gives 8,000 x 1.24 = 9,920, and 17
    // instead of 15 gives 16,000 x 0.76 = 12,160. At 5 instead of 10, 15,800 x 1.6 would be 25,280
    // and is cut to the 20,000 seats.
    const CrowdCase cases[] = {
        {"league, first round of the season: 50 %", 1, firstRound, Draws::Lowest, {10000, 20000, 2500, 500}},
        {"league, first round of the season: 79 %", 1, firstRound, Draws::Highest, {15800, 31600, 3950, 790}},
        {"league: 0.8 x fans' confidence", 1, {}, Draws::Lowest, {8000, 16000, 2000, 400}},
        {"league division 4: the lowest caps", 1, division4, Draws::Lowest, {2000, 13000, 900, 100}},
        {"league division 4: the highest caps", 1, division4, Draws::Highest, {2999, 14999, 999, 149}},
        {"derby of one state: +25 %, +35 %, +10 %", 1, derby, Draws::Lowest, {10000, 21600, 2200, 400}},
        {"clubs made in the editor have no state", 1, editorClubs, Draws::Lowest, {8000, 16000, 2000, 400}},
        {"a stronger visitor: +15 % in sectors 1 and 2", 1, [](TTeam &, TTeam &a) { a.Level = 15; }, Draws::Lowest,
         {9200, 18400, 2000, 400}},
        {"human club two units under the reference: +24 %", 1,
         [](TTeam &h, TTeam &) { h.Human = 1, h.TicketPrice[1] = 8; }, Draws::Lowest, {9920, 16000, 2000, 400}},
        {"a computer club's prices count for nothing", 1, [](TTeam &h, TTeam &) { h.TicketPrice[1] = 8; },
         Draws::Lowest, {8000, 16000, 2000, 400}},
        {"cheap tickets never fill more than the seats", 1,
         [](TTeam &h, TTeam &) { GameState.LeagueRound = 1, h.Human = 1, h.TicketPrice[1] = 5; }, Draws::Highest,
         {20000, 31600, 3950, 790}},
        {"dearer tickets keep fans away", 1, [](TTeam &h, TTeam &) { h.Human = 1, h.TicketPrice[2] = 17; },
         Draws::Lowest, {8000, 12160, 2000, 400}},
        {"a stadium without seats still gets the minimum crowds", 1,
         [](TTeam &h, TTeam &) { h.Capacity = {}; }, Draws::Lowest, {50, 50, 50, 0}},
        {"cup phase 1, division 4 against division 1: by the fans", 2,
         [](TTeam &h, TTeam &a) { h.Division = 4, a.Division = 1; }, Draws::Lowest, {5000, 10000, 1250, 250}},
        {"cup phase 1, a division-2 club against division 1: the middle", 2,
         [](TTeam &h, TTeam &a) { h.Division = 2, a.Division = 1; }, Draws::Lowest, {13000, 26000, 3250, 650}},
        {"cup phase 3, two division-1 clubs: the level", 2, [](TTeam &, TTeam &) { GameState.CupPhase = 3; },
         Draws::Highest, {18800, 37600, 4700, 940}},
        {"friendly abroad, level 10 against 18: from 70 %", 0,
         [](TTeam &h, TTeam &a) { a.Country = 30, a.Level = 18, a.Division = 0, h.Level = 10; }, Draws::Lowest,
         {14000, 28000, 3500, 700}},
        {"friendly abroad, level 10 against 18: 104 %, cut to the seats", 0,
         [](TTeam &h, TTeam &a) { a.Country = 30, a.Level = 18, a.Division = 0, h.Level = 10; }, Draws::Highest,
         {20000, 40000, 5000, 1000}},
        {"friendly at home against a second-division club", 0, [](TTeam &, TTeam &a) { a.Division = 2; },
         Draws::Lowest, {1000, 2000, 250, 50}},
        {"continental cup 1, round 5, fans at 90, foreign visitor, zone 1", 4,
         [](TTeam &h, TTeam &a) { GameState.Cup1Round = 5, h.FansConfidence = 90, a.Country = 30; }, Draws::Lowest,
         {14000, 28000, 3500, 700}},
        {"continental cup 2, group round, own country, zone 2: +5", 6, {}, Draws::Lowest, {4000, 8000, 1000, 200}, 2},
    };
    for (const CrowdCase &c : cases) {
        // Rebuilt for each case because prepare also changes the global rounds and phases, which
        // would leak into the next row.
        BuildStadiumWorld();
        // Calling an empty std::function throws, so rows without changes skip it.
        if (c.prepare) c.prepare(Club(0), Club(1));
        const bool highest = c.draws == Draws::Highest;
        // A draw among n values gives 0 to n - 1; fixing it at either end makes each expected
        // crowd an exact number.
        InstallRandomSource([highest](int32_t n) { return highest ? n - 1 : 0; });
        const SectorCrowd crowd = AttendanceOfKind(c.kind, 0, 1, c.zone);
        // Taken out again before the check, so that the fixed draws do not reach later tests.
        InstallRandomSource({});
        EXPECT_EQ(Values(crowd), c.crowd) << c.what;
    }
}

TEST(Attendance, GateIncomeIsTheCrowdTimesThePricesInSixtyFourBits) {
    BuildStadiumWorld();
    // 1,000 x 10 + 2,000 x 15 + 300 x 25 + 20 x 80 = 10,000 + 30,000 + 7,500 + 1,600.
    EXPECT_EQ(GateIncome(0, Crowd({1000, 2000, 300, 20})), 49100);
    Club(0).TicketPrice[2] = 2'000'000;
    // 40,000 x 2,000,000 is far above the 32-bit limit, so the product itself must be formed in 64
    // bits; widening only the sum would come too late.
    EXPECT_EQ(GateIncome(0, Crowd({0, 40000, 0, 0})), 80'000'000'000LL);
    EXPECT_EQ(TotalAttendance(Crowd({1000, 2000, 300, 20})), 3320);
}

TEST(Attendance, NationalTeamsTheClubWorldAndMissingClubsHaveNoCrowd) {
    BuildStadiumWorld();
    for (int kind : {5, 7, 8, 9}) EXPECT_EQ(Values(AttendanceOfKind(kind, 0, 1, 1)), (std::array<int32_t, 4>{})) << kind;
    // A league match would draw a crowd here; the visitor -1 alone brings it to zero, and it must
    // not be used as an index into the teams.
    EXPECT_EQ(Values(AttendanceOfKind(1, 0, -1, 1)), (std::array<int32_t, 4>{}));
}
}  // namespace
