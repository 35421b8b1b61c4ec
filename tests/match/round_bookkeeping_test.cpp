// The end of a section: results into the records, ranking points, heavy defeats, money, the
// statistics kept in the archive, and the rows a section leaves behind.
#include <gtest/gtest.h>

#include "match/round_bookkeeping.h"
#include "season/fixtures.h"
#include "state/dates.h"
#include "state/tables.h"
#include "support/club_world.h"

namespace {
// One match and the ranking points it should bring each club's coach. The kind is the number used
// throughout for the sort of match: 0 friendlies, 1 league, 2 national cup, 4 and 6 the
// continental cups, 5 the club world tournament, 7 to 9 national teams.
struct PointsCase {
    const char *what;
    int kind, homeDivision, awayDivision, homeGoals, awayGoals;
    int homePoints, awayPoints;
};

TEST(RoundBookkeeping, RankingPointsOfEveryKindOfMatch) {
    // The league cases fit a win worth 6 less the division, 5 in division 1 and 3 in division 3. A
    // draw fits 4 less the division at home and one point more away: 3 and 4 in division 1, 0 and
    // 1 in division 4.
    const PointsCase cases[] = {
        {"league win in division 1", 1, 1, 1, 2, 0, 5, 0},
        {"league away win in division 3", 1, 3, 3, 0, 1, 0, 3},
        {"league 0-0 in division 4: nothing at home, 1 away", 1, 4, 4, 0, 0, 0, 1},
        {"league draw in division 1", 1, 1, 1, 1, 1, 3, 4},
        {"cup win against a club of a division", 2, 1, 2, 3, 1, 5, 0},
        {"cup win against a club of no division", 2, 1, 0, 3, 1, 0, 0},
        {"cup draw: 2 each", 2, 1, 1, 0, 0, 2, 2},
        {"continental cup 1 draw", 4, 1, 1, 2, 2, 3, 4},
        {"continental cup 2 draw", 6, 1, 1, 2, 2, 3, 2},
        {"continental cup 2 win", 6, 1, 1, 0, 3, 0, 4},
        {"national teams, a win", 7, 0, 0, 1, 0, 5, 0},
        {"national teams, a draw", 8, 0, 0, 1, 1, 2, 2},
        {"club world tournament: games only", 5, 1, 1, 3, 0, 0, 0},
    };
    for (const PointsCase &c : cases) {
        // The world is built anew for each case, so Prestige starts from 0 and holds the points of
        // this one match.
        BuildClubWorld(2);
        Club(0).Division = c.homeDivision;
        Club(1).Division = c.awayDivision;
        RecordMatchResult(c.kind, 0, 1, c.homeGoals, c.awayGoals);
        EXPECT_EQ(Coaches[0].Prestige, c.homePoints) << c.what;
        EXPECT_EQ(Coaches[1].Prestige, c.awayPoints) << c.what;
        // Both coaches get a season record even when the match brings no points.
        EXPECT_EQ(CoachSeasons.size(), 2u) << c.what;
    }
}

TEST(RoundBookkeeping, TheGroupTablesCountOnlyGroupMatches) {
    struct Case {
        const char *what;
        int kind;
        int stage;
        bool counted;
        int lastResult;  // the continental cups note every result
    } cases[] = {
        {"league", 1, 1, true, 1},
        {"national cup", 2, 1, false, 0},
        {"continental group round", 4, 3, true, 1},
        {"continental knock-out round", 6, 4, false, 1},
        {"national-team group", 9, 2, true, 1},
        {"national-team knock-out", 7, 5, false, 0},
    };
    for (const Case &c : cases) {
        BuildClubWorld(2);
        // Each kind goes by its own counter, so the stage is put into all three at once.
        GameState.Cup1Round = GameState.Cup2Round = GameState.NationalPhase = c.stage;
        RecordMatchResult(c.kind, 0, 1, 2, 1);
        // The tables are indexed by kind. The match ends 2-1, so a counted one gives the home club
        // 3 points and the away club one game and one goal.
        EXPECT_EQ(Club(0).Points[c.kind], c.counted ? 3 : 0) << c.what;
        EXPECT_EQ(Club(1).Played[c.kind], c.counted ? 1 : 0) << c.what;
        EXPECT_EQ(Club(1).GoalsFor[c.kind], c.counted ? 1 : 0) << c.what;
        EXPECT_EQ(Club(0).LastResult, c.lastResult) << c.what;
    }
}

TEST(RoundBookkeeping, HeavyDefeatsOfHumanClubs) {
    // The level follows the margin, and the home side is judged one goal sooner: 0-4 is level 1
    // for a home club, while an away club reaches 1 only at 5-0. So 0-5 gives 2, 8-1 gives the
    // away club 3 (a margin of 7 less 4), and 0-9 gives 4, not the 6 that 9 less 3 would make.
    struct Case {
        int homeGoals, awayGoals;
        int homeLevel, awayLevel, mails;
    } cases[] = {{0, 4, 1, 0, 1}, {0, 5, 2, 0, 1}, {0, 9, 4, 0, 1}, {4, 0, 0, 0, 0}, {5, 0, 0, 1, 1},
                 {8, 1, 0, 3, 1}, {0, 3, 0, 0, 0}};
    for (const Case &c : cases) {
        BuildClubWorld(2);
        MakeHuman(0);
        MakeHuman(1);
        RecordMatchResult(1, 0, 1, c.homeGoals, c.awayGoals);
        EXPECT_EQ(Club(0).HeavyDefeat, c.homeLevel) << c.homeGoals << "-" << c.awayGoals;
        EXPECT_EQ(Club(1).HeavyDefeat, c.awayLevel) << c.homeGoals << "-" << c.awayGoals;
        EXPECT_EQ(static_cast<int>(Mails.size()), c.mails) << c.homeGoals << "-" << c.awayGoals;
    }
    BuildClubWorld(2);
    // By the margins above, a human home club would be at level 3 with this score.
    RecordMatchResult(1, 0, 1, 0, 6);
    EXPECT_EQ(Club(0).HeavyDefeat, 0) << "a computer club gets no notice";
}

// Clubs 0 and 1 have played slot 1 of today, 3-1, from fixture 1 of the list.
void BuildPlayedSlot(int kind, int day, DateValue date) {
    BuildClubWorld(2);
    GameState.CurrentKind = kind;
    GameState.CurrentDay = day;
    Calendar[day].Date = date;
    GameState.LeagueRound = GameState.LeagueTurn = 1;
    // Row 0 is a league fixture between the same clubs that is not played here. The slot points to
    // row 1, so a result written to the wrong row shows at once.
    AddFixture(0, 1, 1, 1, 0, 1, -1, date);
    AddFixture(0, 1, 1, kind, 0, 1, -1, date);
    ResetSectionTables();
    RoundMatchCount = 1;
    jogos &m = RoundMatches[1];
    m.HomeTeam = 0;
    m.AwayTeam = 1;
    m.HomeGoals = 3;
    m.AwayGoals = 1;
    m.FixtureIndex = 1;
    // An odd amount, so that sharing the gate shows the rounding: 1001 / 2 gives 500 for each
    // club.
    m.Income = 1001;
    m.SectorAttendance[1] = 700;
    m.SectorAttendance[2] = 300;
    m.Attendance = 1000;
    m.Possession[HomeSide] = 100;
    m.Possession[AwaySide] = 85;
    m.Shots[HomeSide] = 6;
    Finances[0].WageBill = 500;
    // A negative wage bill tells a payment by size from one by sign: by size the club loses 200,
    // by sign it gains 200.
    Finances[1].WageBill = -200;
    Finances[1].Loan = 10'000;
}

TEST(RoundBookkeeping, MoneyOfTheDayByKind) {
    const DateValue sunday = EncodeDate(2012, 3, 4);
    // Stops the test if the date is not a Sunday, since wages and interest in the cases hang on
    // the weekday; the next day's number is the Monday.
    ASSERT_EQ(DayOfWeek(sunday), 1);
    struct Case {
        const char *what;
        int kind, day;
        DateValue date;
        int64_t homeCash, awayCash;
        int32_t homeTickets, loanInterest;
    } cases[] = {
        {"league on a Sunday: wages by their size, the gate, loan interest", 1, 50, sunday, 1001 - 500, -200 - 300,
         1001, 300},
        {"league on a Monday: the gate only", 1, 50, sunday + 1, 1001, 0, 1001, 0},
        {"national cup: the gate shared", 2, 50, sunday, 500, 500, 500, 0},
        {"pre-season friendly: wages as they stand", 0, 9, sunday + 1, 1001 - 500, 200, 1001, 0},
        {"friendly on day 10: no wages", 0, 10, sunday + 1, 1001, 0, 1001, 0},
        {"national teams: nobody is paid", 7, 50, sunday, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        BuildPlayedSlot(c.kind, c.day, c.date);
        GameState.NationalPhase = 5;
        BookSection(c.kind, 0, false, nullptr);
        // Cash is 10,000 times the amounts of the table and of Finances. For the Sunday league
        // match the home club has 1001 - 500 = 501, stored as 5,010,000; the away club pays 200 in
        // wages and 300 in interest on its loan of 10,000, stored as -5,000,000.
        EXPECT_EQ(Club(0).Cash, c.homeCash * 10'000) << c.what;
        EXPECT_EQ(Club(1).Cash, c.awayCash * 10'000) << c.what;
        EXPECT_EQ(Finances[0].TicketIncome, c.homeTickets) << c.what;
        EXPECT_EQ(Finances[1].LoanInterest, c.loanInterest) << c.what;
    }
}

TEST(RoundBookkeeping, ResultsAndStatisticsGoIntoTheFixtureAndTheArchive) {
    BuildPlayedSlot(1, 50, 40300);
    Club(1).PlayStyle = 2;
    DayEvents.push_back({EventGoal, 0, 0, NoEventValue, 10, 1});
    BookSection(1, 0, false, nullptr);
    const TFixture &f = Fixtures[1];
    EXPECT_EQ(f.HomeGoals, 3);
    EXPECT_EQ(f.AwayGoals, 1);
    EXPECT_EQ(f.Attendance, 1000);
    EXPECT_EQ(f.Income, 1001);
    EXPECT_EQ(f.Played, 1);
    EXPECT_EQ(Fixtures[0].Played, 0);
    ASSERT_EQ(MatchReports.size(), 1u);
    const TMatchReport &r = MatchReports[0];
    // The away side lost (85 x 0.9 = 76.5, to 76) and plays defensively (76 x 0.7 = 53.2, to 53);
    // a side without a shot is given one.
    EXPECT_EQ(r.HomeStats[StatPossession], 100);
    EXPECT_EQ(r.AwayStats[StatPossession], 53);
    EXPECT_EQ(r.AwayStats[StatShots], 1);
    EXPECT_EQ(r.Round, 1);
    ASSERT_EQ(ArchivedEvents.size(), 1u);
    // The event came from slot 1; in the archive it refers to its match report by index, 0.
    EXPECT_EQ(ArchivedEvents[0].Match, 0);
    ASSERT_EQ(PastResults.size(), 1u);
    EXPECT_EQ(PastResults[0].HomeGoals, 3);
    EXPECT_EQ(Club(0).AllTime[1].Points, 3);
    EXPECT_EQ(Club(1).AllTime[1].GoalsAgainst, 3);
}

// A match of a national-team or club world day comes from a tie, not from Fixtures: it must never
// write its score into whatever fixture row 0 is.
TEST(RoundBookkeeping, TieMatchesLeaveTheFixturesAlone) {
    for (int kind : {5, 7}) {
        BuildPlayedSlot(kind, 50, 40300);
        RoundMatches[1].FixtureIndex = -1;
        BookSection(kind, 0, false, nullptr);
        EXPECT_EQ(Fixtures[0].Played, 0) << kind;
        EXPECT_EQ(Fixtures[0].HomeGoals, 0) << kind;
        // A club world match still enters PastResults without a fixture; one of national teams
        // does not.
        EXPECT_EQ(PastResults.size(), kind == 5 ? 1u : 0u) << kind;
    }
}

TEST(RoundBookkeeping, TheArchivedRoundOfEachKind) {
    // A second turn is numbered on from the first: 20 clubs play 19 rounds a turn, so 7 + 19 = 26;
    // 10 clubs play 9, so 7 + 9 = 16; a continental group of four plays 3, so 2 + 3 = 5. Knock-out
    // round 5 keeps its number although the turn is 2.
    struct Case {
        const char *what;
        int kind;
        int round, turn, format;
        int archived;
    } cases[] = {
        {"league, first turn", 1, 7, 1, 2, 7},
        {"league, second turn of 20-club divisions", 1, 7, 2, 2, 26},
        {"league, second turn of 10-club divisions", 1, 7, 2, 4, 16},
        {"continental group, second turn", 4, 2, 2, 2, 5},
        {"continental knock-out", 6, 5, 2, 2, 5},
        {"club world", 5, 3, 1, 2, 1},
        {"national teams: the phase", 8, 5, 1, 2, 5},
        {"friendly", 0, 5, 1, 2, 0},
    };
    for (const Case &c : cases) {
        GameState.LeagueRound = GameState.Cup1Round = GameState.Cup2Round = GameState.NationalPhase = c.round;
        GameState.LeagueTurn = GameState.Cup1Turn = GameState.Cup2Turn = c.turn;
        GameState.LeagueFormat = c.format;
        EXPECT_EQ(ArchivedRoundNumber(c.kind), c.archived) << c.what;
    }
}
}  // namespace
