// New games built whole from the generated world, and what must hold in every one of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "season/calendar.h"
#include "flow/new_game_start.h"
#include "state/codepage.h"
#include "state/fixed_tables.h"
#include "state/competition_registry.h"
#include "state/random.h"
#include "state/rounding.h"
#include "state/save_file.h"
#include "state/tables.h"
#include "support/generated_world.h"
#include "support/temp_folder.h"

namespace {
// Teams holds the league clubs first, then the foreign clubs, then any national teams, so a number
// below this total is a club.
int ClubTotal() { return GameState.ClubCount + GameState.ForeignClubCount; }

// Counts the world anew from its players and fixtures and compares the result with the totals
// stored in teams and finances. Problems come back as text, so one run shows several of them, and
// stopping at 20 keeps a badly broken world from flooding the output.
std::vector<std::string> WorldProblems() {
    std::vector<std::string> problems;
    auto fault = [&problems](const std::string &text) {
        if (problems.size() < 20) problems.push_back(text);
    };
    const int teams = static_cast<int>(Teams.size());
    for (int club = 0; club < ClubTotal(); ++club) {
        const int coach = Teams[static_cast<std::size_t>(club)].Coach;
        // The link must hold in both directions: a coach shared by two clubs is caught because his
        // Team can name only one of them. The range is tested first, as the number is then used as
        // an index.
        if (coach < 0 || coach >= static_cast<int>(Coaches.size()) ||
            Coaches[static_cast<std::size_t>(coach)].Team != club)
            fault("club " + std::to_string(club) + " has no coach of its own");
    }
    std::vector<int> squad(Teams.size(), 0);
    std::vector<std::array<int, 5>> groups(Teams.size(), std::array<int, 5>{});
    std::vector<int64_t> wages(Teams.size(), 0);
    // Slot 0 holds no player that counts, so the walk starts at 1. Team -1 marks a player without
    // a team, and any other number outside the table is a fault that must not reach the tallies
    // below.
    for (std::size_t p = 1; p < Players.size(); ++p) {
        const TPlayer &player = Players[p];
        if (player.Team == -1) continue;
        if (player.Team < 0 || player.Team >= teams) {
            fault("player " + std::to_string(p) + " in team " + std::to_string(player.Team));
            continue;
        }
        ++squad[static_cast<std::size_t>(player.Team)];
        ++groups[static_cast<std::size_t>(player.Team)][static_cast<std::size_t>(player.Position)];
        // Each salary is brought to the wage bill's unit and rounded on its own before it is
        // added. Rounding the sum once instead could give a different total.
        wages[static_cast<std::size_t>(player.Team)] += RoundRatio(player.Salary, 10000);
    }
    for (int t = 0; t < teams; ++t) {
        const TTeam &team = Teams[static_cast<std::size_t>(t)];
        int counted = 0;
        for (int g = 0; g < 5; ++g) {
            counted += team.PositionCounts[g];
            if (team.PositionCounts[g] != groups[static_cast<std::size_t>(t)][static_cast<std::size_t>(g)])
                fault("team " + std::to_string(t) + " miscounts group " + std::to_string(g));
        }
        // Two separate errors are caught here: a size that differs from the players found, and
        // position groups that do not add up to that size.
        if (team.SquadSize != squad[static_cast<std::size_t>(t)] || counted != team.SquadSize)
            fault("team " + std::to_string(t) + " squad size " + std::to_string(team.SquadSize) + " of " +
                  std::to_string(squad[static_cast<std::size_t>(t)]) + " players");
        // Wage bills are compared for clubs only, and the test on t comes first so that a national
        // team's number is never used to index Finances.
        if (t < ClubTotal() && Finances[static_cast<std::size_t>(t)].WageBill != wages[static_cast<std::size_t>(t)])
            fault("club " + std::to_string(t) + " wage bill is not the sum of its salaries");
    }
    // The ties of a cup's later rounds wait undrawn (both sides -1) for the round before them.
    std::map<int, int> firstCupRound;
    // Finds the lowest cup round of each region, whatever the order of the fixtures: rounds 2, 1,
    // 3 give 1. The count test is needed because reading a missing entry would create it as 0, and
    // no real round would ever be lower.
    for (const TFixture &f : Fixtures)
        if (f.Kind == 2 && (!firstCupRound.count(f.Region) || f.Round < firstCupRound[f.Region]))
            firstCupRound[f.Region] = f.Round;
    for (const TFixture &f : Fixtures) {
        // Both sides must be -1 for a tie to count as undrawn. A tie with one side known, or an
        // empty one in the first round, is still reported.
        const bool undrawn = f.Kind == 2 && f.Round > firstCupRound[f.Region] && f.HomeTeam == -1 && f.AwayTeam == -1;
        if (!undrawn && (f.HomeTeam < 0 || f.AwayTeam < 0 || f.HomeTeam >= teams || f.AwayTeam >= teams))
            fault("a fixture of kind " + std::to_string(f.Kind) + " round " + std::to_string(f.Round) + " names team " +
                  std::to_string(f.HomeTeam < 0 || f.HomeTeam >= teams ? f.HomeTeam : f.AwayTeam));
    }
    for (const TNationalTeam &nation : NationalTeams) {
        const auto &g = groups[static_cast<std::size_t>(nation.Team)];
        // A national squad needs at least 2 goalkeepers (group 0) and 16 others. Eighteen players
        // with 3 goalkeepers leave only 15 others and fail.
        if (g[0] < 2 || squad[static_cast<std::size_t>(nation.Team)] - g[0] < 16)
            fault("national team of country " + std::to_string(nation.Country) + " without its squad");
    }
    return problems;
}

// Checks that the coaches in the settings ended up at their clubs. HumanTeams keeps the order of
// the settings, counted from 1, while HumanCoaches holds the same numbers in ascending order.
void ExpectHumanCoaches(const NewGameSettings &settings) {
    ASSERT_EQ(GameState.HumanCount, static_cast<int>(settings.Coaches.size()));
    std::vector<int> clubs;
    for (int k = 1; k <= GameState.HumanCount; ++k) {
        const int club = GameState.HumanTeams[k];
        clubs.push_back(club);
        // In a new game a club's coach has the same number as the club, so the club number serves
        // as the index here and in the comparison with HumanCoaches.
        const TCoach &coach = Coaches[static_cast<std::size_t>(club)];
        EXPECT_EQ(Cp1252ToUtf16(coach.Name.view()), settings.Coaches[static_cast<std::size_t>(k - 1)].Name);
        EXPECT_EQ(coach.Human, 1);
        EXPECT_EQ(Teams[static_cast<std::size_t>(club)].Human, 1);
    }
    std::sort(clubs.begin(), clubs.end());
    for (int i = 1; i <= GameState.HumanCount; ++i) EXPECT_EQ(GameState.HumanCoaches[i], clubs[static_cast<std::size_t>(i - 1)]);
    EXPECT_EQ(static_cast<int>(Mails.size()), GameState.HumanCount) << "one welcome message per coach";
}

// Only the teams drawn into the world tournament carry its mark.
void ExpectTournamentMarks() {
    // With the world tournament off the set stays empty, and the loop below then demands that no
    // team carries the mark.
    std::set<int> drawn;
    if (GameState.WorldCupOn)
        for (int g = 1; g <= 8; ++g)
            for (int32_t team : GameState.NationalGroups[g]) drawn.insert(team);
    for (int t = 0; t < static_cast<int>(Teams.size()); ++t)
        EXPECT_EQ(Teams[static_cast<std::size_t>(t)].InNationalTeamTournament != 0, drawn.count(t) == 1) << "team " << t;
}
}  // namespace

TEST(NewGameBuild, EveryWorldSizeFormatAndCoachCountHoldsTogether) {
    GeneratedWorldRoot root;
    InitFixedTables();  // the referees, as the game's start-up fills them
    const std::vector<int32_t> every = OfferedCountries();
    ASSERT_GE(every.size(), 3u);
    const std::vector<int32_t> one{every[0]}, three{every[0], every[1], every[2]};
    struct Case {
        const std::vector<int32_t> *countries;
        int32_t format;
        int coaches;
    };
    // Each choice of countries is built in both formats, and the coach counts of 1 and 6 change
    // places between rows. The cases only point to the country lists, which must therefore outlive
    // the loop.
    for (const Case c : {Case{&one, TenClubDivisions, 1}, Case{&one, TwentyClubDivisions, 6},
                         Case{&three, TenClubDivisions, 6}, Case{&three, TwentyClubDivisions, 1},
                         Case{&every, TenClubDivisions, 6}, Case{&every, TwentyClubDivisions, 1}}) {
        SCOPED_TRACE(std::to_string(c.countries->size()) + " countries, format " + std::to_string(c.format) + ", " +
                     std::to_string(c.coaches) + " coaches");
        // Seeding inside the loop gives each case the same random start, whatever the cases before
        // it used up.
        SeedRandom(11);
        const NewGameSettings settings = SettingsFor(*c.countries, c.format, ChoosableClubFiles(*c.countries, c.coaches));
        const WorldBuildResult result = StartNewGameWithSettingsFile(settings);
        // A world that was not built has nothing worth checking, so the test stops here and shows
        // the build's own error.
        ASSERT_TRUE(result.Built) << Utf16ToUtf8(result.Error);
        EXPECT_EQ(static_cast<int>(Leagues.size()), static_cast<int>(c.countries->size()));
        EXPECT_EQ(GameState.LeagueFormat, c.format);
        for (const std::string &problem : WorldProblems()) ADD_FAILURE() << problem;
        ExpectHumanCoaches(settings);
        ExpectTournamentMarks();
        EXPECT_TRUE(GameState.WorldCupOn) << "the world's national teams fill the fixed groups";
        EXPECT_FALSE(NationalTeams.empty());
        EXPECT_GT(GameState.ForeignClubCount, 0);
        EXPECT_EQ(GameState.Season, 1);
        EXPECT_GE(Calendar[GameState.CurrentDay].Kind, 1) << "the game starts on a day with a competition";
        // Which screen comes first depends on whether a human club plays on the first day.
        EXPECT_TRUE(result.First.Screen == ScreenId::MainWindow || result.First.Screen == ScreenId::RoundScreen);
        // On the round screen no coach has passed through the line-up, so the line-ups must
        // already be there.
        if (result.First.Screen == ScreenId::RoundScreen) {
            EXPECT_FALSE(Lineups.empty()) << "the computer has picked the day's line-ups";
        }
        for (int r = 1; r <= 12; ++r) EXPECT_GE(GameState.DayReferees[r], 1) << "the first day's referees";
        // A new game's first turn has no turn-start events, and this flag is what tells the main
        // window so.
        EXPECT_TRUE(SkipTurnEvents);
    }
}

TEST(NewGameBuild, ForeignClubsComeOnlyFromCountriesWithoutALeague) {
    GeneratedWorldRoot root;
    const std::vector<int32_t> chosen{OfferedCountries().front()};
    SeedRandom(3);
    ASSERT_TRUE(StartNewGameWithSettingsFile(SettingsFor(chosen, TwentyClubDivisions, ChoosableClubFiles(chosen, 1))).Built);
    std::map<int, int> foreignPerCountry;
    for (int t = GameState.ClubCount; t < GameState.ClubCount + GameState.ForeignClubCount; ++t) {
        const TTeam &club = Teams[static_cast<std::size_t>(t)];
        EXPECT_NE(club.Country, chosen[0]);
        EXPECT_EQ(FindLeagueOfCountry(club.Country), -1);
        ++foreignPerCountry[club.Country];
        // Only neighbours of the same country are compared: levels 80, 75, 75 pass and 75, 80
        // fails. The first foreign club is left out because a league club stands before it.
        if (t > GameState.ClubCount && Teams[static_cast<std::size_t>(t - 1)].Country == club.Country) {
            EXPECT_LE(club.Level, Teams[static_cast<std::size_t>(t - 1)].Level) << "strongest first within a country";
        }
    }
    // If 29 is the chosen country it has a league and so supplies no foreign clubs. Otherwise both
    // the clubs counted above and the stored count must be 14.
    if (chosen[0] != 29) {
        EXPECT_EQ(foreignPerCountry[29], 14);
        EXPECT_EQ(GameState.ForeignClubCounts[1], 14);
    }
}

TEST(NewGameBuild, NoNationalTeamIsReadWhenEveryTournamentIsOff) {
    GeneratedWorldRoot root;
    const std::vector<int32_t> chosen{OfferedCountries().front()};
    NewGameSettings settings = SettingsFor(chosen, TenClubDivisions, ChoosableClubFiles(chosen, 1));
    // All three have to be off, since this test is about a world in which no tournament needs
    // national teams. Then Teams ends with the last foreign club, and the calendar has no day of
    // kind 7.
    settings.WorldCup = settings.EuropeanNationsCup = settings.AmericasNationsCup = false;
    ASSERT_TRUE(StartNewGameWithSettingsFile(settings).Built);
    EXPECT_TRUE(NationalTeams.empty());
    EXPECT_EQ(static_cast<int>(Teams.size()), GameState.ClubCount + GameState.ForeignClubCount);
    for (int day = 1; day <= CalendarDays; ++day) EXPECT_NE(Calendar[day].Kind, 7);
}

TEST(NewGameBuild, SavedAndLoadedTheGameIsTheSameGame) {
    GeneratedWorldRoot root;
    const std::vector<int32_t> every = OfferedCountries();
    const std::vector<int32_t> chosen{every[0], every[1]};
    SeedRandom(5);
    ASSERT_TRUE(StartNewGameWithSettingsFile(SettingsFor(chosen, TenClubDivisions, ChoosableClubFiles(chosen, 2))).Built);
    // The copies are taken before ResetGame, because the load fills the same global tables again.
    const std::vector<TTeam> teams = Teams;
    const auto calendar = Calendar;
    TGameState state = GameState;
    TempFolder folder;
    ASSERT_TRUE(WriteSaveFile(folder / "game.s10"));
    ResetGame();
    ASSERT_EQ(ReadSaveFile(folder / "game.s10"), LoadOutcome::Loaded);
    // The calendar is built again from the loaded state, so the comparison below shows that this
    // state is enough to give the same days.
    BuildSeasonCalendar();
    ASSERT_EQ(Teams.size(), teams.size());
    // Comparing raw bytes covers every field, including those no test names. The sizes are
    // asserted first because memcmp reads as many teams as the copy holds.
    EXPECT_EQ(std::memcmp(Teams.data(), teams.data(), teams.size() * sizeof(TTeam)), 0);
    EXPECT_EQ(std::memcmp(&GameState, &state, sizeof(TGameState)), 0);
    for (int day = 1; day <= CalendarDays; ++day) {
        EXPECT_EQ(Calendar[day].Kind, calendar[day].Kind) << "day " << day;
        EXPECT_EQ(Calendar[day].Date, calendar[day].Date) << "day " << day;
    }
    ExpectTournamentMarks();
}
