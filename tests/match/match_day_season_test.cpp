// A whole season of a three-country world with every competition on, played day by day at once:
// every fixture gets its result, every tie a winner, every group a table that matches its games,
// every tournament a champion, and no match ever names an empty place.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "flow/new_game_start.h"
#include "match/tie_decisions.h"
#include "state/codepage.h"
#include "state/fixed_tables.h"
#include "state/random.h"
#include "state/competition_registry.h"
#include "state/tables.h"
#include "support/generated_world.h"
#include "support/match_day_world.h"

namespace {
bool IsTeam(int team) { return team >= 0 && team < static_cast<int>(Teams.size()); }

// Games of each team in the played fixtures of a kind's group or league rounds.
std::map<int, int> GamesInFixtures(int kind) {
    std::map<int, int> games;
    for (const TFixture &f : Fixtures)
        if (f.Kind == kind && f.Played && (kind == 1 || f.Round <= 3)) {
            ++games[f.HomeTeam];
            ++games[f.AwayTeam];
        }
    return games;
}

bool HasPlacing(int kind, int country, int place) {
    const int competition = FindCompetition(kind, country, kind == 1 ? 1 : -1);
    for (const TPlacing &p : Placings)
        if (p.Competition == competition && p.Place == place && p.Season == GameState.Season) return true;
    return false;
}

int NationalKind(int season) { return season == 5 ? 7 : season == 6 ? 8 : 9; }

void ExpectNoEmptyPlaceSoFar(std::size_t &reports) {
    for (; reports < MatchReports.size(); ++reports) {
        const TMatchReport &r = MatchReports[reports];
        EXPECT_TRUE(IsTeam(r.HomeTeam) && IsTeam(r.AwayTeam)) << "report " << reports;
    }
    for (const TFixture &f : Fixtures)
        EXPECT_TRUE(!f.Played || (IsTeam(f.HomeTeam) && IsTeam(f.AwayTeam)));
}

void ExpectEveryFixturePlayed() {
    int unplayed = 0;
    for (const TFixture &f : Fixtures) {
        EXPECT_TRUE(IsTeam(f.HomeTeam) && IsTeam(f.AwayTeam)) << "kind " << f.Kind << " round " << f.Round;
        unplayed += f.Played ? 0 : 1;
    }
    EXPECT_EQ(unplayed, 0);
    EXPECT_TRUE(LeagueFinished);
}

void ExpectEveryTwoLeggedTieDecided() {
    // The two legs of a tie are consecutive entries of their stage, first leg first.
    std::map<std::tuple<int, int, int>, int> seen;
    int ties = 0;
    for (std::size_t i = 0; i + 1 < Fixtures.size(); ++i) {
        const TFixture &first = Fixtures[i];
        const bool knockout = first.Kind == 2 || ((first.Kind == 4 || first.Kind == 6) && first.Round >= 4);
        if (!knockout || seen[{first.Kind, first.Region, first.Round}]++ % 2 != 0) continue;
        const TFixture &second = Fixtures[i + 1];
        ++ties;
        EXPECT_EQ(second.HomeTeam, first.AwayTeam);
        const TieOutcome outcome = DecideTie(first.HomeGoals, first.AwayGoals, second.HomeGoals, second.AwayGoals);
        EXPECT_TRUE(outcome != TieOutcome::Level || first.HomeShootoutGoals != first.AwayShootoutGoals)
            << "tie at fixture " << i;
    }
    EXPECT_GT(ties, 0);
}

void ExpectGroupTablesMatchTheirFixtures(int season) {
    for (int kind : {1, 4, 6}) {
        const std::map<int, int> games = GamesInFixtures(kind);
        ASSERT_FALSE(games.empty()) << "kind " << kind;
        for (const auto &[team, played] : games)
            EXPECT_EQ(Teams[static_cast<std::size_t>(team)].Played[kind], played) << "kind " << kind << " team " << team;
    }
    const int kind = NationalKind(season);
    const int groups = kind == 7 ? 8 : kind == 8 ? 3 : 4;
    for (int g = 1; g <= groups; ++g)
        for (int32_t team : GameState.NationalGroups[g])
            EXPECT_EQ(Teams[static_cast<std::size_t>(team)].Played[kind], 3) << "group " << g;
}

// The league's champions are crowned by the results screen; the cups' by the round.
void ExpectEveryTournamentCrowned(int season) {
    for (const TLeague &league : Leagues) EXPECT_TRUE(HasPlacing(2, league.Country, 1)) << "cup of " << league.Country;
    // Both zones of both continental cups: country 29's zone and country 3's zone.
    for (int kind : {4, 6})
        for (int country : {29, 3}) EXPECT_TRUE(HasPlacing(kind, country, 1)) << "kind " << kind << " zone of " << country;
    EXPECT_EQ(GameState.ClubWorldCupPhase, 4);
    EXPECT_TRUE(IsTeam(ClubWorldCupTies[5].Winner));
    EXPECT_TRUE(HasPlacing(5, -1, 1));
    const int kind = NationalKind(season);
    EXPECT_TRUE(GameState.NationalTournamentOver);
    EXPECT_TRUE(HasPlacing(kind, -1, 1)) << "national-team tournament " << kind;
    const int finalTie = kind == 7 ? 15 : 7;
    EXPECT_TRUE(IsTeam(NationalKnockout[finalTie].Winner));
}

class SeasonOfMatchDays : public ::testing::TestWithParam<int> {};

TEST_P(SeasonOfMatchDays, PlaysEveryCompetitionToItsEnd) {
    const int season = GetParam();
    StartMatchDaySeason(2010 + season, season);
    std::size_t reports = 0;
    PlayRestOfSeason([&](int) { ExpectNoEmptyPlaceSoFar(reports); });
    ExpectEveryFixturePlayed();
    ExpectEveryTwoLeggedTieDecided();
    ExpectGroupTablesMatchTheirFixtures(season);
    ExpectEveryTournamentCrowned(season);
}

// A new game of three countries from the generated world, every competition on, one coach: its
// first season has no continental cups yet (their places come from a season's tables), so neither
// a club world tournament; the rest is played to its end.
TEST(SeasonOfMatchDays, ANewGamePlaysItsFirstSeasonToTheEnd) {
    GeneratedWorldRoot root;
    InitFixedTables();
    const std::vector<int32_t> every = OfferedCountries();
    ASSERT_GE(every.size(), 3u);
    const std::vector<int32_t> three{every[0], every[1], every[2]};
    SeedRandom(2010);
    const WorldBuildResult built =
        StartNewGameWithSettingsFile(SettingsFor(three, TwentyClubDivisions, ChoosableClubFiles(three, 1)));
    ASSERT_TRUE(built.Built) << Utf16ToUtf8(built.Error);
    std::size_t reports = 0;
    PlaySeasonDay(GameState.CurrentDay);
    PlayRestOfSeason([&](int) { ExpectNoEmptyPlaceSoFar(reports); });
    ExpectEveryFixturePlayed();
    ExpectEveryTwoLeggedTieDecided();
    const std::map<int, int> games = GamesInFixtures(1);
    for (const auto &[team, played] : games) EXPECT_EQ(Teams[static_cast<std::size_t>(team)].Played[1], played);
    for (const TLeague &league : Leagues) EXPECT_TRUE(HasPlacing(2, league.Country, 1)) << "cup of " << league.Country;
    EXPECT_TRUE(GameState.NationalTournamentOver);
    EXPECT_TRUE(HasPlacing(7, -1, 1));
}

// Season 5 has the world tournament, 6 the South American one, 7 the European one.
INSTANTIATE_TEST_SUITE_P(Seasons, SeasonOfMatchDays, ::testing::Values(5, 6, 7));
}  // namespace
