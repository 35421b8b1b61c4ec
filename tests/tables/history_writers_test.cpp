/*
 * Checks the functions that write and look up the history tables: coach seasons, top scorers,
 * placings, title coaches, match reports, meetings of two clubs and competition finishes. The
 * tables, clubs and season are globals, so each test starts with BuildClubWorld and expects empty
 * tables after it. A test then calls a writer or pushes rows by hand, and reads the table directly
 * or through a lookup. Several expectations are row indexes that follow the order of the calls, so
 * moving a call changes the expected numbers.
 */
#include <gtest/gtest.h>

#include <array>

#include "state/competition_registry.h"
#include "state/tables.h"
#include "support/club_world.h"
#include "tables/history_writers.h"

namespace {
// Writes the tallies straight into the two tables. With games at 0 no games row exists at all,
// which is the case the cup test needs.
void AddScorer(int player, int team, int competition, int goals, int games) {
    CompetitionGoals.push_back({player, goals, competition, team});
    if (games > 0) CompetitionGames.push_back({player, games, competition, team});
}

// Flattens the struct so that one comparison covers all twelve fields; the expected literals
// depend on this order.
std::array<int32_t, 12> AllFields(const THeadToHead &h) {
    return {h.Games,        h.Draws,        h.WinsA,         h.WinsB,         h.GoalsA,         h.GoalsB,
            h.LastSeason,   h.LastKind,     h.LastHomeTeam,  h.LastAwayTeam,  h.LastHomeGoals,  h.LastAwayGoals};
}

void AddResult(int home, int away, int homeGoals, int awayGoals, int season, int kind) {
    PastResults.push_back({home, away, homeGoals, awayGoals, season, kind});
}
}  // namespace

TEST(UpdateCoachStats, FirstCallOnlyOpensTheRowThenPointsCount) {
    BuildClubWorld(2);
    // The opening call ignores both item and amount: "pr" with 25 leaves 0 points and counts one
    // game instead.
    UpdateCoachStats(1, 1, 25, "pr");
    ASSERT_EQ(CoachSeasons.size(), 1u);
    const TCoachSeason &row = CoachSeasons[0];
    EXPECT_EQ(row.Coach, 1);
    EXPECT_EQ(row.Team, 1);
    EXPECT_EQ(row.Season, WorldSeason);
    EXPECT_EQ(row.Games, 1);
    EXPECT_EQ(row.RankingPoints, 0);
    EXPECT_EQ(Coaches[1].Prestige, 0);

    UpdateCoachStats(1, 1, 25, "pr");
    ASSERT_EQ(CoachSeasons.size(), 1u);
    EXPECT_EQ(CoachSeasons[0].RankingPoints, 25);
    EXPECT_EQ(Coaches[1].Prestige, 25);
    EXPECT_EQ(Coaches[1].PrestigeNoState, 25);

    GameState.CurrentKind = 3;  // state-championship points stay out of the second total
    UpdateCoachStats(1, 1, 5, "pr");
    EXPECT_EQ(Coaches[1].Prestige, 30);
    EXPECT_EQ(Coaches[1].PrestigeNoState, 25);
}

TEST(UpdateCoachStats, EachItemCountsItsOwnColumn) {
    BuildClubWorld(1);
    UpdateCoachStats(0, 0, 0, "j");
    // The opened row already holds 1 game, so a single "j" makes 2. The amount 9 reaches no
    // column, because these items count by one, and the unknown "xx" changes nothing.
    for (const char *item : {"j", "v", "v", "d", "tit", "xx"}) UpdateCoachStats(0, 0, 9, item);
    // Coach -1 is dropped without opening a row, so the size below stays 1.
    UpdateCoachStats(-1, 0, 0, "j");
    ASSERT_EQ(CoachSeasons.size(), 1u);
    const TCoachSeason &row = CoachSeasons[0];
    EXPECT_EQ(row.Games, 2);
    EXPECT_EQ(row.Wins, 2);
    EXPECT_EQ(row.Defeats, 1);
    EXPECT_EQ(row.Titles, 1);
    EXPECT_EQ(row.RankingPoints, 0);

    // A new season or another club opens a row of its own.
    UpdateCoachStats(0, 1, 0, "v");
    // The reference `row` must not be read from here on: opening further rows can reallocate the
    // table.
    GameState.Season = WorldSeason + 1;
    UpdateCoachStats(0, 0, 0, "v");
    ASSERT_EQ(CoachSeasons.size(), 3u);
    EXPECT_EQ(CoachSeasons[2].Wins, 0);
    EXPECT_EQ(CoachSeasons[2].Games, 1);
}

TEST(AwardTopScorer, MostGoalsThenFewestGamesWinsAndIsPaid) {
    BuildClubWorld(3);
    const int league = FindCompetition(1, WorldCountry, 1);
    // All four players join club 0, yet the prize goes to the team in the scorer's tally.
    // Numbering starts at 1, since index 0 stands for no player.
    for (int age : {22, 23, 24, 25}) AddWorldPlayer(0, age);
    AddScorer(1, 0, league, 12, 20);
    // Level with player 1 on 12 goals, but in 18 games against 20, so player 2 wins. Player 3 has
    // far fewer games and still loses on 11 goals.
    AddScorer(2, 1, league, 12, 18);
    AddScorer(3, 2, league, 11, 5);
    AddScorer(4, 2, 0, 30, 3);  // friendly goals do not count
    AwardTopScorer(1, WorldCountry, 1);

    ASSERT_EQ(TopScorers.size(), 1u);
    const TTopScorer &top = TopScorers[0];
    EXPECT_EQ(top.Player, 2);
    EXPECT_EQ(top.Team, 1);
    EXPECT_EQ(top.Goals, 12);
    EXPECT_EQ(top.Competition, league);
    EXPECT_EQ(top.Season, WorldSeason);
    // Cash is held in ten-thousandths of the unit used by Prizes. The LL suffix matters, as
    // 15,000,000,000 does not fit in 32 bits.
    EXPECT_EQ(Club(1).Cash, 1'500'000LL * 10'000);
    EXPECT_EQ(Finances[1].Prizes, 1'500'000);
    EXPECT_EQ(Players[2].Star, 1);
    EXPECT_EQ(Club(0).Cash, 0);
    EXPECT_EQ(FindTopScorerRecord(league, WorldSeason), 0);
    EXPECT_EQ(FindTopScorerRecord(league, WorldSeason + 1), -1);
}

TEST(AwardTopScorer, PrizesByKindAndNothingWithoutGoals) {
    BuildClubWorld(2);
    GameState.NationalCupsOn = 1;
    // The registry is rebuilt after the switch is set, so that the cup can be found in it.
    BuildCompetitionRegistry();
    const int cup = FindCompetition(2, WorldCountry, -1);
    AddWorldPlayer(0, 22);
    AwardTopScorer(2, WorldCountry, -1);
    EXPECT_TRUE(TopScorers.empty());

    AddScorer(1, 0, cup, 4, 0);  // no games row: counts as 0 games
    // 2,147,000,000 plus the prize of 1,000,000 would pass 2,147,483,647, so Prizes stops there
    // while Cash still receives the full amount.
    Finances[0].Prizes = 2'147'000'000;
    AwardTopScorer(2, WorldCountry, -1);
    ASSERT_EQ(TopScorers.size(), 1u);
    EXPECT_EQ(Club(0).Cash, 1'000'000LL * 10'000);
    EXPECT_EQ(Finances[0].Prizes, 2'147'483'647);  // the 32-bit sum stops at its limit
    EXPECT_EQ(Players[1].Star, 0);
}

// Kinds 1, 5 and 7 store the club's coach, or -1 if it has none. Kind 8 stores 50000 plus the
// club's state, here 50004, which is no index into Coaches. Kind 10 stores -1 even though club 0
// has a coach.
TEST(AddPlacing, CoachOfThePlacingByKind) {
    BuildClubWorld(3);
    Club(1).Coach = -1;
    Club(1).State = 4;
    struct Case { int kind, team, coach; } cases[] = {
        {1, 0, 0}, {5, 1, -1}, {7, 0, 0}, {8, 1, 50004}, {10, 0, -1},
    };
    for (const Case &c : cases) {
        AddPlacing(c.kind, c.team, WorldCountry, 1, 2);
        EXPECT_EQ(Placings.back().Coach, c.coach) << "kind " << c.kind;
        EXPECT_EQ(Placings.back().Team, c.team);
    }
    EXPECT_EQ(Placings[0].Competition, FindCompetition(1, WorldCountry, 1));
    EXPECT_EQ(Placings[0].Season, WorldSeason);
    AddPlacing(1, -1, WorldCountry, 1, 3);  // an empty draw place is no placing
    EXPECT_EQ(Placings.size(), std::size(cases));
}

// Kinds 4 and 6 store RoundSection as the region and ignore the region passed in, so 7 becomes 2.
// A lookup must therefore ask by zone: the same title asked for by country gives -1.
TEST(AddTitleCoach, ContinentalTitlesBelongToTheZoneOfTheDay) {
    BuildClubWorld(1);
    RoundSection = 2;
    AddTitleCoach(1, 0, 0, 1, 1, WorldCountry);
    AddTitleCoach(4, 0, 0, -1, 2, WorldCountry);
    AddTitleCoach(6, 0, 0, -1, 1, 7);
    EXPECT_EQ(TitleCoaches[0].Region, WorldCountry);
    EXPECT_EQ(TitleCoaches[1].Region, 2);
    EXPECT_EQ(TitleCoaches[2].Region, 2);
    EXPECT_EQ(GetTitleCoach(2, 2, WorldSeason, 4, -1), 0);
    EXPECT_EQ(GetTitleCoach(WorldCountry, 2, WorldSeason, 4, -1), -1);
}

TEST(ChampionLookups, NewestFirstForChampionsFirstRowForPlaces) {
    BuildClubWorld(4);
    AddPlacing(1, 0, WorldCountry, 1, 1);
    AddPlacing(1, 1, WorldCountry, 1, 2);
    GameState.Season = WorldSeason + 1;
    AddPlacing(1, 2, WorldCountry, 1, 1);
    AddPlacing(1, 3, WorldCountry, 1, 2);
    AddPlacing(1, 1, WorldCountry, 1, 2);  // a second row for the same place: the first one holds

    EXPECT_EQ(GetLatestLeagueChampion(WorldCountry), 2);
    EXPECT_EQ(GetSeasonChampion(1, WorldCountry, WorldSeason), 0);
    EXPECT_EQ(GetSeasonChampion(1, WorldCountry, WorldSeason + 1), 2);
    EXPECT_EQ(GetSeasonChampion(1, WorldCountry, WorldSeason + 2), -1);
    // Teams 3 and 1 both hold second place this season; the row written first wins, so the answer
    // is 3.
    EXPECT_EQ(GetPlacingTeam(WorldCountry, 2, WorldSeason + 1, 1, 1), 3);
    EXPECT_EQ(GetPlacingTeam(WorldCountry, 3, WorldSeason + 1, 1, 1), -1);
    EXPECT_EQ(GetLatestLeagueChampion(3), -1);  // a country without a league
    EXPECT_EQ(GetSeasonChampion(2, WorldCountry, WorldSeason), -1);  // cups are off
}

TEST(MatchReportLookups, ByFixtureAndByRound) {
    BuildClubWorld(4);
    auto report = [](int home, int away, int kind, int round, DateValue date) {
        TMatchReport r{};
        r.HomeTeam = home;
        r.AwayTeam = away;
        r.Kind = kind;
        r.Round = round;
        r.Date = date;
        MatchReports.push_back(r);
    };
    report(0, 1, 1, 3, 40100);
    report(2, 3, 1, 3, 40100);
    report(3, 2, 1, 4, 40107);
    TFixture fixture{};
    fixture.HomeTeam = 2;
    fixture.Date = 40100;
    Fixtures.push_back(fixture);
    fixture.Date = 40101;
    Fixtures.push_back(fixture);

    // Fixture 0 matches on home team and date: team 2 on 40100 is report 1. Fixture 1 is a day
    // later and has no report, and indexes outside the table give -1 as well.
    EXPECT_EQ(FindFixtureReport(0), 1);
    EXPECT_EQ(FindFixtureReport(1), -1);
    EXPECT_EQ(FindFixtureReport(2), -1);
    EXPECT_EQ(FindFixtureReport(-1), -1);
    // The arguments are kind, round and team, and the team may be on either side: team 3 is away
    // in report 1 and at home in report 2.
    EXPECT_EQ(FindMatchReport(1, 3, 3), 1);
    EXPECT_EQ(FindMatchReport(1, 4, 3), 2);
    EXPECT_EQ(FindMatchReport(2, 3, 3), -1);
}

TEST(GetHeadToHead, TwoMeetingsSeenFromEitherSide) {
    BuildClubWorld(3);
    AddResult(0, 1, 2, 1, 2, 1);
    AddResult(0, 2, 5, 0, 2, 1);
    AddResult(1, 0, 0, 0, 3, 2);

    using Fields = std::array<int32_t, 12>;
    // Games, draws, wins of A and B, goals of A and B, then the last meeting as it was played.
    EXPECT_EQ(AllFields(GetHeadToHead(0, 1)), (Fields{2, 1, 1, 0, 2, 1, 3, 2, 1, 0, 0, 0}));
    EXPECT_EQ(AllFields(GetHeadToHead(1, 0)), (Fields{2, 1, 0, 1, 1, 2, 3, 2, 1, 0, 0, 0}));
    EXPECT_EQ(GetHeadToHead(1, 2).Games, 0);
}

TEST(CompetitionFinish, AppendsTheRowOfTheSeason) {
    BuildClubWorld(1);
    // The position comes before the kind in the call, the reverse of their order in the checks
    // below.
    AddCompetitionFinish(0, 3, 4, 2);
    ASSERT_EQ(CompetitionFinishes.size(), 1u);
    const TCompetitionFinish &f = CompetitionFinishes[0];
    EXPECT_EQ(f.Team, 0);
    EXPECT_EQ(f.Season, WorldSeason);
    EXPECT_EQ(f.CompetitionKind, 4);
    EXPECT_EQ(f.Position, 3);
    EXPECT_EQ(f.Group, 2);
}
