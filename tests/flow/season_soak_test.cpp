// A long headless game: a new game of three countries with every competition on and two human
// clubs that take the computer's line-up (a coach who loses his club takes the next job offered),
// played season after season through the match day, the
// results screen's settling, Continue, the rollover and the new season's first day. After every day
// the world must still hold together, every season must crown every competition it played, and at
// every season's end a saved and loaded game must play its next day exactly as the running one.
//
// QUORVANEL_SOAK_SEASONS shortens the run (the sanitizer pass sets it); 20 seasons by default.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "club/career_prompts.h"
#include "flow/day_cycle.h"
#include "flow/new_game_start.h"
#include "flow/new_season_first_day.h"
#include "flow/results_view.h"
#include "flow/save_game.h"
#include "match/match_day.h"
#include "season/season_rollover.h"
#include "state/codepage.h"
#include "state/competition_registry.h"
#include "state/fixed_tables.h"
#include "state/random.h"
#include "state/tables.h"
#include "support/game_snapshot.h"
#include "support/generated_world.h"
#include "support/temp_data_root.h"

namespace {
constexpr int DefaultSeasons = 20;
// Far beyond any club's money in a long game, far below the 64-bit limit of fixed-point cash.
constexpr Currency CashBound = Currency{1'000'000'000'000} * 10'000;

int SoakSeasons() {
    const char *text = std::getenv("QUORVANEL_SOAK_SEASONS");
    const int seasons = text ? std::atoi(text) : DefaultSeasons;
    return seasons > 0 ? seasons : DefaultSeasons;
}

bool IsTeam(int team) { return team >= 0 && team < static_cast<int>(Teams.size()); }
int Clubs() { return GameState.ClubCount + GameState.ForeignClubCount; }
int DivisionSize() { return GameState.LeagueFormat == 2 ? 20 : 10; }

// Every player in one team at most, counted in that team's squad and position groups; a player is
// in the return list of a call-up at most once.
void ExpectSquadsCounted() {
    std::vector<int> squad(Teams.size()), groups(Teams.size() * 5);
    for (std::size_t p = 1; p < Players.size(); ++p) {
        const TPlayer &player = Players[p];
        if (player.Team == -1) continue;
        ASSERT_TRUE(IsTeam(player.Team)) << "player " << p << " of team " << player.Team;
        ++squad[static_cast<std::size_t>(player.Team)];
        if (player.Position >= 0 && player.Position <= 4)
            ++groups[static_cast<std::size_t>(player.Team) * 5 + static_cast<std::size_t>(player.Position)];
    }
    for (std::size_t t = 0; t < Teams.size(); ++t) {
        ASSERT_EQ(Teams[t].SquadSize, squad[t]) << "team " << t << " on day " << GameState.CurrentDay;
        for (int g = 0; g < 5; ++g) ASSERT_EQ(Teams[t].PositionCounts[g], groups[t * 5 + static_cast<std::size_t>(g)]) << "team " << t << " group " << g;
    }
    std::set<int> away;
    for (const TCallUpReturn &row : CallUpReturns) {
        ASSERT_TRUE(away.insert(row.Player).second) << "player " << row.Player << " returns twice";
        ASSERT_TRUE(row.Team == -1 || IsTeam(row.Team));
    }
}

// No match played and no fixture due by today names an empty place.
void ExpectNoEmptyPlaces(std::size_t &reports) {
    for (; reports < MatchReports.size(); ++reports) {
        const TMatchReport &r = MatchReports[reports];
        ASSERT_TRUE(IsTeam(r.HomeTeam) && IsTeam(r.AwayTeam)) << "report " << reports << " kind " << r.Kind;
    }
    const DateValue today = Calendar[GameState.CurrentDay].Date;
    for (std::size_t f = 0; f < Fixtures.size(); ++f) {
        const TFixture &fixture = Fixtures[f];
        if (!fixture.Played && fixture.Date > today) continue;
        ASSERT_TRUE(IsTeam(fixture.HomeTeam) && IsTeam(fixture.AwayTeam))
            << "fixture " << f << " kind " << fixture.Kind << " round " << fixture.Round;
    }
}

// Each club's league row is the sum of its played league fixtures.
void ExpectLeagueTablesMatchTheirFixtures() {
    struct Row {
        int Played = 0, Won = 0, Lost = 0, Points = 0, GoalsFor = 0, GoalsAgainst = 0;
    };
    std::map<int, Row> rows;
    const auto add = [&](int team, int scored, int conceded) {
        Row &row = rows[team];
        ++row.Played;
        row.GoalsFor += scored;
        row.GoalsAgainst += conceded;
        if (scored > conceded) ++row.Won;
        if (scored < conceded) ++row.Lost;
        row.Points += scored > conceded ? 3 : scored == conceded ? 1 : 0;
    };
    for (const TFixture &f : Fixtures)
        if (f.Kind == 1 && f.Played) {
            add(f.HomeTeam, f.HomeGoals, f.AwayGoals);
            add(f.AwayTeam, f.AwayGoals, f.HomeGoals);
        }
    for (int t = 0; t < GameState.ClubCount; ++t) {
        const TTeam &team = Teams[static_cast<std::size_t>(t)];
        const Row row = rows.count(t) ? rows[t] : Row{};
        ASSERT_EQ(team.Played[1], row.Played) << "club " << t;
        ASSERT_EQ(team.Won[1], row.Won) << "club " << t;
        ASSERT_EQ(team.Lost[1], row.Lost) << "club " << t;
        ASSERT_EQ(team.Points[1], row.Points) << "club " << t;
        ASSERT_EQ(team.GoalsFor[1], row.GoalsFor) << "club " << t;
        ASSERT_EQ(team.GoalsAgainst[1], row.GoalsAgainst) << "club " << t;
    }
}

// Cash far from any limit, and no 32-bit sum of a statement, fixture or report turned negative.
void ExpectMoneyWithinItsLimits() {
    for (int t = 0; t < Clubs(); ++t) {
        const Currency cash = Teams[static_cast<std::size_t>(t)].Cash;
        ASSERT_TRUE(cash < CashBound && cash > -CashBound) << "club " << t;
    }
    for (std::size_t t = 0; t < Finances.size(); ++t) {
        const TFinance &f = Finances[t];
        for (int32_t income : {f.TicketIncome, f.TransferIncome, f.Prizes, f.DivisionMoney, f.WageBill, f.WagesPaid})
            ASSERT_GE(income, 0) << "statement of club " << t;
    }
    for (const TFixture &f : Fixtures) ASSERT_GE(f.Income, 0);
    for (const TMatchReport &r : MatchReports) ASSERT_GE(r.Income, 0);
}

void ExpectWorldHoldsTogether(std::size_t &reports) {
    ASSERT_NO_FATAL_FAILURE(ExpectSquadsCounted());
    ASSERT_NO_FATAL_FAILURE(ExpectNoEmptyPlaces(reports));
    ASSERT_NO_FATAL_FAILURE(ExpectLeagueTablesMatchTheirFixtures());
    ASSERT_NO_FATAL_FAILURE(ExpectMoneyWithinItsLimits());
}

bool HasChampion(int competition) {
    for (const TPlacing &p : Placings)
        if (p.Competition == competition && p.Place == 1 && p.Season == GameState.Season) return IsTeam(p.Team);
    return false;
}

bool Played(int kind, int region) {
    for (const TMatchReport &r : MatchReports)
        if (r.Kind == kind && (region < 0 || r.Region == region)) return true;
    return false;
}

// Before the rollover: every division, every cup and tournament that had a match this season has
// its champion in the placings.
void ExpectEveryCompetitionCrowned() {
    for (std::size_t l = 0; l < Leagues.size(); ++l) {
        const TLeague &league = Leagues[l];
        for (int d = 1; d <= league.DivisionCount; ++d)
            EXPECT_TRUE(HasChampion(FindCompetition(1, league.Country, d))) << "league " << league.Country << " division " << d;
        if (Played(2, static_cast<int>(l))) { EXPECT_TRUE(HasChampion(FindCompetition(2, league.Country, -1))) << "cup of " << league.Country; }
    }
    // The zones by a country of each: 29 the South American zone (1), 3 the European zone (2).
    for (int kind : {4, 6})
        for (const auto &[zone, country] : {std::pair{1, 29}, std::pair{2, 3}})
            if (Played(kind, zone)) { EXPECT_TRUE(HasChampion(FindCompetition(kind, country, -1))) << "kind " << kind << " zone " << zone; }
    for (int kind : {5, 7, 8, 9})
        if (Played(kind, -1)) { EXPECT_TRUE(HasChampion(FindCompetition(kind, -1, -1))) << "kind " << kind; }
    if (GameState.Season >= 2 && GameState.ContinentalCup1On) { EXPECT_TRUE(Played(4, 1) && Played(4, 2) && Played(5, -1)); }
}

// After the rollover: every division full, each club of it once and marked with it.
void ExpectDivisionsKeepTheirSize() {
    for (const TLeague &league : Leagues) {
        std::set<int> seen;
        for (int d = 1; d <= league.DivisionCount; ++d) {
            int members = 0;
            for (int t = 0; t < GameState.ClubCount; ++t)
                members += Teams[static_cast<std::size_t>(t)].Country == league.Country && Teams[static_cast<std::size_t>(t)].Division == d;
            EXPECT_EQ(members, DivisionSize()) << "country " << league.Country << " division " << d;
            for (int s = 1; s <= DivisionSize(); ++s) {
                const int club = league.Composition(d, s);
                ASSERT_TRUE(IsTeam(club)) << "country " << league.Country << " division " << d << " slot " << s;
                EXPECT_TRUE(seen.insert(club).second) << "club " << club << " twice";
                EXPECT_EQ(Teams[static_cast<std::size_t>(club)].Division, d);
            }
        }
    }
}

// The headless stand-in for the screens between two results screens: the human sides take the
// computer's line-up; on the round screen the computer's are built already.
void PlayDay(const ScreenRequest &next) {
    if (next.Screen != ScreenId::RoundScreen) BuildTodaysComputerLineups();
    PlayMatchDayAtOnce();
    SettleTablesOfTheDay();
}

// The summary's creation: its rollover.
void RollOver() {
    GameState.NationalTournamentOver = 0;
    GameState.CurrentNationalTeam = 0;
    StartNewSeason();
}

std::string FileBytes(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The season's first day from the summary's Continue to the next Continue; its answer.
ScreenRequest PlayFirstDay() {
    const ScreenRequest first = OpenFirstDayOfNewSeason();
    PlayDay(first);
    return ContinueAfterDay();
}

// The game saved on the summary of a season just rolled over: its first day played on by the
// running game and by the same game loaded from that save give the same saved bytes and the same
// tables. The game goes on from the loaded one.
ScreenRequest ExpectSaveAndLoadChangeNothing() {
    RememberSaveName("summary.s10");
    SaveGame();
    const GameSnapshot saved = GameSnapshot::Take();
    const ScreenRequest running = PlayFirstDay();
    EXPECT_TRUE(WriteSaveFile(SaveFilePath("running.s10")));
    const GameSnapshot played = GameSnapshot::Take();

    saved.Restore();
    const uint64_t random = RandomState();
    ResetGame();
    EXPECT_EQ(LoadSavedGame("summary.s10"), LoadOutcome::Loaded);
    // The generator is not part of a save: the loaded game goes on with the same one.
    SetRandomState(random);
    const ScreenRequest loaded = PlayFirstDay();
    EXPECT_TRUE(WriteSaveFile(SaveFilePath("loaded.s10")));
    EXPECT_EQ(loaded.Screen, running.Screen);
    EXPECT_TRUE(FileBytes(SaveFilePath("running.s10")) == FileBytes(SaveFilePath("loaded.s10")))
        << "season " << GameState.Season;
    std::string differences;
    for (const std::string &name : played.Differences(GameSnapshot::Take())) differences += name + " ";
    EXPECT_EQ(differences, "") << "season " << GameState.Season;
    return loaded;
}

// Coaches who stay in the game: a coach who lost his club takes the first club that offers him a
// job, so two human clubs play on season after season; the rest as the automatic side answers.
class CoachesWhoStay : public AutomaticCareerPrompts {
public:
    int ChooseJobOffer(const JobOfferPrompt &prompt) override {
        const bool employed = prompt.Coach >= 0 && prompt.Coach < static_cast<int>(Coaches.size()) &&
                              Coaches[static_cast<std::size_t>(prompt.Coach)].Team >= 0;
        return !employed && prompt.Clubs[0] >= 0 ? 0 : -1;
    }
};

// A new game of the first three offered countries, every competition on, two coaches of clubs of
// different countries.
void StartSoakGame(ScreenRequest &first) {
    InitFixedTables();
    GeneratedWorldRoot root;
    const std::vector<int32_t> every = OfferedCountries();
    ASSERT_GE(every.size(), 3u);
    const std::vector<int32_t> three{every[0], every[1], every[2]};
    SeedRandom(2010);
    const WorldBuildResult built =
        StartNewGameWithSettingsFile(SettingsFor(three, TwentyClubDivisions, ChoosableClubFiles(three, 2)));
    ASSERT_TRUE(built.Built) << Utf16ToUtf8(built.Error);
    ASSERT_EQ(GameState.HumanCount, 2);
    first = built.First;
}

TEST(SeasonSoak, ManySeasonsHoldTogetherDayAfterDay) {
    ScreenRequest next;
    ASSERT_NO_FATAL_FAILURE(StartSoakGame(next));
    TempDataRoot saves;
    const auto previousPort = InstallCareerPort(std::make_shared<CoachesWhoStay>());
    std::filesystem::create_directories(saves.Path() / "sav");
    const int seasons = SoakSeasons();
    const int firstSeason = GameState.Season;
    std::size_t reports = 0;
    for (int s = 0; s < seasons; ++s) {
        SCOPED_TRACE("season " + std::to_string(GameState.Season));
        int days = 0;
        while (next.Screen != ScreenId::SeasonSummary) {
            ASSERT_LE(++days, CalendarDays) << "the season does not end";
            const int day = GameState.CurrentDay;
            const DateValue date = Calendar[day].Date;
            ASSERT_NO_FATAL_FAILURE(ExpectWorldHoldsTogether(reports));
            PlayDay(next);
            next = ContinueAfterDay();
            if (next.Screen == ScreenId::SeasonSummary) break;
            ASSERT_GT(GameState.CurrentDay, day) << "the calendar goes forward";
            ASSERT_GT(Calendar[GameState.CurrentDay].Date, date);
        }
        ASSERT_NO_FATAL_FAILURE(ExpectWorldHoldsTogether(reports));
        ExpectEveryCompetitionCrowned();
        const int season = GameState.Season;
        const DateValue lastDate = Calendar[CalendarDays].Date;
        RollOver();
        ASSERT_EQ(GameState.Season, season + 1);
        ASSERT_GT(Calendar[1].Date, lastDate) << "the new season comes after the old one";
        ExpectDivisionsKeepTheirSize();
        reports = 0;
        next = ExpectSaveAndLoadChangeNothing();
        ASSERT_FALSE(HasFailure()) << "season " << GameState.Season;
    }
    EXPECT_EQ(GameState.Season, firstSeason + seasons);
    InstallCareerPort(previousPort);
}
}  // namespace
