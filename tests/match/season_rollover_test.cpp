/*
 * Plays a whole season in a prepared world, rolls it over with StartNewSeason and compares the
 * shared global tables with copies taken just before. A second test goes one step further and runs
 * StartFirstDayOfNewSeason with counting hooks, to see which of them fire and which screen comes
 * next. The order matters in both: the world is built, a human club is chosen, the season is
 * played out and the standings are updated before the rollover. A last, separate test checks the
 * retirement thresholds against a table without any world.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "club/player_value.h"
#include "match/stage_transitions.h"
#include "season/calendar.h"
#include "season/new_season_start.h"
#include "season/season_rollover.h"
#include "state/money.h"
#include "state/tables.h"
#include "support/match_day_world.h"
#include "support/season_world.h"

namespace {
// Maps each club to its number of players. Index 0 is left out and a negative Team counts as no
// club. A club without players gets no entry at all, so comparing two of these maps also catches a
// squad that vanished or appeared.
std::map<int, int> SquadCounts() {
    std::map<int, int> counts;
    for (std::size_t p = 1; p < Players.size(); ++p)
        if (Players[p].Team >= 0) ++counts[Players[p].Team];
    return counts;
}

class SeasonRollover : public ::testing::TestWithParam<int> {};

TEST_P(SeasonRollover, KeepsEveryDivisionFullAndEverySquadCountedAndStartsTheNewYear) {
    StartMatchDaySeason(11, GetParam());
    const int human = Leagues[0].Composition(1, 20);
    MakeHumanClub(human);
    PlayRestOfSeason();
    ASSERT_TRUE(LeagueFinished);
    UpdateLeagueStandings();
    // Must be read before the rollover, which refills Standings in the order of Composition.
    const int champion = Leagues[0].Standings(1, 1);
    const std::map<int, int> squadsBefore = SquadCounts();
    std::vector<int> agesBefore;
    for (const TPlayer &p : Players) agesBefore.push_back(p.Age);
    const std::size_t playersBefore = Players.size();
    const Currency humanCash = Teams[static_cast<std::size_t>(human)].Cash;

    StartNewSeason();

    EXPECT_EQ(GameState.Season, GetParam() + 1);
    EXPECT_FALSE(LeagueFinished);
    for (const TLeague &l : Leagues) {
        // Shared by all divisions of one league, so a club listed twice fails even when its two
        // slots are in different divisions.
        std::set<int> seen;
        for (int d = 1; d <= l.DivisionCount; ++d)
            for (int s = 1; s <= 20; ++s) {
                const int club = l.Composition(d, s);
                ASSERT_GE(club, 0) << "country " << l.Country << " division " << d << " slot " << s;
                EXPECT_TRUE(seen.insert(club).second);
                EXPECT_EQ(Teams[static_cast<std::size_t>(club)].Division, d);
                EXPECT_EQ(l.Standings(d, s), club);
            }
    }
    EXPECT_EQ(Teams[static_cast<std::size_t>(champion)].Division, 1) << "the champion stays up";
    // Every squad keeps its size: a veteran who retires leaves a youth in his place.
    EXPECT_EQ(SquadCounts(), squadsBefore);
    // Stops at the old size because agesBefore has no entry for a player appended by the rollover.
    for (std::size_t p = 1; p < playersBefore; ++p) {
        if (Players[p].Team < 0) continue;
        EXPECT_EQ(Players[p].Age, agesBefore[p] + 1) << "player " << p;
    }
    // The new values and wages are money (fixed point, whole units), a wage never below the lowest.
    for (std::size_t p = 1; p < Players.size(); ++p) {
        const TPlayer &player = Players[p];
        // Only players of the clubs numbered below ClubCount are held to the money rules.
        if (player.Team < 0 || player.Team >= GameState.ClubCount) continue;
        EXPECT_EQ(player.MarketValue % CurrencyScale, 0) << "player " << p;
        EXPECT_GE(player.Salary, UnitsToCurrency(LowestSalaryDemand)) << "player " << p;
    }
    for (const TTeam &t : Teams) EXPECT_EQ(t.TablePosition[1], 0);
    // The new season's league fixtures name every club of a division.
    std::set<int> scheduled;
    for (const TFixture &f : Fixtures)
        if (f.Kind == 1) scheduled.insert(f.HomeTeam), scheduled.insert(f.AwayTeam);
    for (const TLeague &l : Leagues)
        for (int d = 1; d <= l.DivisionCount; ++d)
            for (int s = 1; s <= 20; ++s) EXPECT_TRUE(scheduled.contains(l.Composition(d, s)));
    // The pots are expected to hold nothing but -1 only when none of the three tournaments falls
    // in the new year; otherwise they are not checked.
    if (!IsWorldTournamentYear() && !IsSouthAmericanTournamentYear() && !IsEuropeanTournamentYear()) {
        for (const auto &pot : GameState.NationalPots)
            for (int32_t team : pot) EXPECT_EQ(team, -1);
    }
    const int division = Teams[static_cast<std::size_t>(human)].Division;
    // Indexed by the division the club is in after the rollover, with entry 0 as filler for
    // divisions that count from 1. A club now in division 2 must have its old cash plus 1,500,000
    // units.
    const int64_t money[] = {0, 3'000'000, 1'500'000, 1'000'000, 800'000};
    EXPECT_EQ(Teams[static_cast<std::size_t>(human)].Cash, humanCash + UnitsToCurrency(money[division]));
}

TEST_P(SeasonRollover, TheSummarysContinueDismissesCoachesOutsideTheLeagueAndOpensTheFirstDay) {
    StartMatchDaySeason(12, GetParam());
    const int leagueClub = Leagues[0].Composition(1, 1);
    MakeHumanClub(leagueClub);
    PlayRestOfSeason();
    UpdateLeagueStandings();
    StartNewSeason();
    // A human club that ends up outside the divisions loses its coach.
    int outsider = -1;
    // Division 0 marks a club outside the divisions; the loop keeps the last one found.
    for (int team = 0; team < GameState.ClubCount; ++team)
        if (Teams[static_cast<std::size_t>(team)].Division == 0) outsider = team;
    ASSERT_GE(outsider, 0);
    MakeHumanClub(outsider);
    // Kept from before the call, so that the club can be shown to have a different coach
    // afterwards.
    const int outsiderCoach = Teams[static_cast<std::size_t>(outsider)].Coach;
    Coaches[static_cast<std::size_t>(outsiderCoach)].Human = 1;
    // Puts one entry in the list, so that finding it empty later proves it was cleared.
    Friendlies.push_back(TFriendly{});
    int offered = 0, referees = 0, lineups = 0;
    NewSeasonStartHooks hooks;
    hooks.OfferFriendlies = [&] { ++offered; };
    hooks.DrawDayReferees = [&] { ++referees; };
    hooks.SelectComputerLineups = [&] { ++lineups; };

    const ScreenRequest next = StartFirstDayOfNewSeason(hooks);

    EXPECT_EQ(Teams[static_cast<std::size_t>(outsider)].Human, 0);
    EXPECT_NE(Teams[static_cast<std::size_t>(outsider)].Coach, outsiderCoach);
    EXPECT_TRUE(Teams[static_cast<std::size_t>(leagueClub)].Human);
    EXPECT_TRUE(Friendlies.empty());
    EXPECT_EQ(offered, 1);
    EXPECT_EQ(referees, 1);
    EXPECT_GT(GameState.CurrentDay, 1);
    EXPECT_EQ(GameState.CurrentKind, Calendar[GameState.CurrentDay].Kind);
    // Two outcomes are accepted: the main window, with turn events skipped and no computer
    // line-ups picked, or the round screen, with the line-ups picked exactly once.
    if (next.Screen == ScreenId::MainWindow) {
        EXPECT_TRUE(SkipTurnEvents);
        EXPECT_EQ(lineups, 0);
    } else {
        EXPECT_EQ(next.Screen, ScreenId::RoundScreen);
        EXPECT_EQ(lineups, 1);
    }
}

// Runs each parameterised test twice, with starting seasons 5 and 6, so the rollover must arrive
// at 6 and 7.
INSTANTIATE_TEST_SUITE_P(Seasons, SeasonRollover, ::testing::Values(5, 6));

TEST(SeasonRollover, RetirementThresholdsByAgeAndPosition) {
    // Goalkeepers keep a higher threshold at the same age: at 36 it is 70 against 50 for others.
    // The value falls with age until it reaches -1, as for an outfield player of 49.
    struct Case {
        int age;
        bool goalkeeper;
        int threshold;
    } cases[] = {{35, false, 100}, {36, false, 50}, {36, true, 70}, {38, false, 30}, {40, true, 50},
                 {41, false, 10}, {44, true, 20}, {46, false, 4}, {48, true, 1}, {49, false, -1}, {60, true, -1}};
    for (const Case &c : cases)
        EXPECT_EQ(RetirementThreshold(c.age, c.goalkeeper), c.threshold) << c.age << (c.goalkeeper ? " keeper" : "");
}
}  // namespace
