// The steps of the world build on clubs and files made in the test: details, players, strengths.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "season/new_game.h"
#include "season/world_build_steps.h"
#include "state/paths.h"
#include "state/player_slot.h"
#include "state/random.h"
#include "state/tables.h"
#include "support/club_files.h"
#include "support/temp_data_root.h"

namespace {
// Every draw answers 0, so a strength is its base and its bonuses' smallest values.
class LowestDraws {
public:
    // The source is global, so it holds for every draw while the object lives, and the destructor
    // must take it out before another test runs.
    LowestDraws() { InstallRandomSource([](int32_t) { return 0; }); }
    ~LowestDraws() { InstallRandomSource({}); }
};

// Returns the index rather than a reference, because a later push_back may move the whole vector.
int AddClub(int level, int division, int country = 97) {
    TTeam club{};
    club.Level = level;
    club.Division = division;
    club.Country = country;
    Teams.push_back(club);
    return static_cast<int>(Teams.size()) - 1;
}

// Position and age are fixed, so two players made here differ only in club, starter mark and star
// mark.
int AddPlayerOf(int team, bool starter, bool star) {
    TPlayer p{};
    p.Team = team;
    p.Position = 3;
    p.Age = 25;
    p.LineupStatus = starter ? 1 : 0;
    p.Star = star ? 1 : 0;
    Players.push_back(p);
    return static_cast<int>(Players.size()) - 1;
}

// Sets just the level, country and short name; the rest of the file stays zero.
ClubFile FileOfLevel(int level) {
    ClubFile file{};
    file.Header.Level = static_cast<uint8_t>(level);
    file.Header.Country = 11;
    file.Header.ShortName.assign("Foreigners");
    return file;
}
}  // namespace

TEST(RateClubPlayers, BaseByFormatDivisionAndLevelThenStarterAndStarBonuses) {
    // The division 1 rows that aren't foreign fit 20 plus the level: 15 gives 35, and 25 gives 45,
    // or 60 with the starter's 8 and the star's 7. Level 30 plays as 9, hence 29.
    struct Case {
        int32_t format;
        int division, level;
        bool foreign, starter, star;
        int32_t strength;
    };
    const Case cases[] = {
        {TwentyClubDivisions, 1, 15, false, false, false, 35},
        {TwentyClubDivisions, 2, 15, false, false, false, 30},
        {TwentyClubDivisions, 3, 15, false, false, false, 20},
        {TwentyClubDivisions, 0, 15, false, false, false, 16},
        {TenClubDivisions, 3, 15, false, false, false, 25},
        {TenClubDivisions, 4, 15, false, false, false, 15},
        {TenClubDivisions, 1, 15, false, true, true, 35 + 8 + 7},
        {TwentyClubDivisions, 1, 15, true, false, false, 25},
        {TwentyClubDivisions, 1, 25, true, false, false, 65},
        {TwentyClubDivisions, 1, 0, true, false, false, 0},
        // A level above the top is dealt as read, then plays as level 9.
        {TenClubDivisions, 1, 30, false, false, false, 29},
        {TenClubDivisions, 1, 30, true, false, false, 12},
        {TwentyClubDivisions, 1, 25, false, true, true, 60},
    };
    // Stands outside the loop, so the lowest draws hold for all cases.
    LowestDraws draws;
    for (const Case &c : cases) {
        ResetGame();
        GameState.LeagueFormat = c.format;
        // Takes up index 0, so the player under test gets index 1, as in a loaded game where
        // player 0 is no real player.
        Players.emplace_back();
        const int club = AddClub(c.level, c.division);
        // The two counts decide how team 0 is seen: with ClubCount 0 and one foreign club it is
        // rated by the foreign rules, otherwise as a club of the chosen leagues.
        GameState.ClubCount = c.foreign ? 0 : 1;
        GameState.ForeignClubCount = c.foreign ? 1 : 0;
        const int player = AddPlayerOf(club, c.starter, c.star);
        RateClubPlayers(club);
        const TPlayer &p = Players[static_cast<std::size_t>(player)];
        EXPECT_EQ(p.Strength, c.strength) << "division " << c.division << " level " << c.level;
        // The replaced level is stored in the team itself: 30 becomes 9, while 25 is still kept.
        EXPECT_EQ(Teams[0].Level, c.level > 25 ? 9 : c.level);
        // Money is held in ten-thousandths of a unit, so this asks for a salary of at least 500
        // units.
        EXPECT_GE(p.Salary, 500 * 10000);
        EXPECT_EQ(p.MarketValue % 10000, 0) << "whole units";
    }
}

TEST(FillClubDetails, AForeignClubsDivisionFollowsItsLevelAndSetsItsStadiumPricesAndCash) {
    struct Case {
        int level, division, firstSector, lastPrice;
        // Needs 64 bits, because the checks multiply it by 10000: 12000000 becomes 120000000000,
        // far beyond 32 bits.
        int64_t cash;
    };
    // The levels stand on both sides of each border: 11 and 12, 16 and 17, 18 and 19, 25 and 26.
    // Past 25 a club drops to division 0 and gets the small stadium and cash again.
    const Case cases[] = {
        {11, 4, 2000, 30, 2000000}, {12, 3, 6000, 40, 7000000},  {16, 3, 6000, 40, 7000000},
        {17, 2, 7000, 70, 10000000}, {18, 2, 7000, 70, 10000000}, {19, 1, 10000, 80, 12000000},
        {25, 1, 10000, 80, 12000000}, {26, 0, 2000, 25, 2000000},
    };
    for (const Case &c : cases) {
        ResetGame();
        // Starts with level 0, division 0 and the default country 97, so the country 11 checked
        // below can only come from the file.
        AddClub(0, 0);
        // The one club is counted as foreign, which makes its division follow from the level.
        GameState.ForeignClubCount = 1;
        FillClubDetails({FileOfLevel(c.level)});
        const TTeam &club = Teams[0];
        EXPECT_EQ(club.Division, c.division) << "level " << c.level;
        EXPECT_EQ(club.Capacity[1], c.firstSector) << "level " << c.level;
        EXPECT_EQ(club.TicketPrice[4], c.lastPrice) << "level " << c.level;
        // The start cash and a few hundredths, so that two clubs rarely hold the same.
        EXPECT_GT(club.Cash, c.cash * 10000);
        // The extra stays under one whole unit: a start cash of 2000000 must lie strictly between
        // 20000000000 and 20000010000.
        EXPECT_LT(club.Cash, c.cash * 10000 + 10000);
        EXPECT_EQ(club.Name.str(), "Foreigners");
        EXPECT_EQ(club.Country, 11);
        EXPECT_EQ(club.BoardConfidence, 100);
        EXPECT_EQ(club.FansConfidence, 100);
    }
}

TEST(LoadPlayers, FreeSlotsAreSkippedAndOpenOutfieldTraitsAreDrawn) {
    ResetGame();
    AddClub(10, 1);
    GameState.ClubCount = 1;
    ClubFile file{};
    TSquadBlock &q = file.Squad;
    // Marks every slot free first, so only the slots named below can give a player. Slots count
    // from 1.
    for (int s = 1; s <= ClubSlotCount; ++s) q.Names[s].assign(EmptySlotName);
    q.Names[1].assign("Keeper");  // a goalkeeper keeps trait 0
    q.Names[2].assign("");        // free
    q.Names[3].assign("nome");    // a player of that name
    // Characteristic1 of this slot is left at 0, which for an outfield player means it is still to
    // be drawn; Characteristic2 is set and must come through as 9.
    q.Position[3] = 4;
    q.Characteristic2[3] = 9;
    // Any starter mark but 0 should load as 1, so a 7 is used to show it.
    q.Starter[3] = 7;
    q.Side[3] = 1;
    q.Spare[3] = 42;
    // Each draw gives its highest answer, so a range of eight gives 7 and the trait becomes 4 + 7
    // = 11.
    InstallRandomSource([](int32_t n) { return n - 1; });
    LoadPlayers({file});
    // Taken out before the first ASSERT, which leaves the test at once when it fails and would
    // keep this source in place for later tests.
    InstallRandomSource({});
    ASSERT_EQ(Players.size(), 3u) << "player 0 and two players";
    // The free slot 2 leaves no gap: slot 1 becomes player 1 and slot 3 becomes player 2.
    const TPlayer &keeper = Players[1], &forward = Players[2];
    EXPECT_EQ(keeper.Characteristic1, 0);
    EXPECT_EQ(forward.Name.str(), "nome");
    EXPECT_EQ(forward.Characteristic1, 11) << "4 + the highest of eight draws";
    EXPECT_EQ(forward.Characteristic2, 9);
    EXPECT_EQ(forward.LineupStatus, 1);
    EXPECT_EQ(forward.Side, 1);
    EXPECT_EQ(forward.SpareAttribute, 42);
    EXPECT_EQ(forward.Team, 0);
    EXPECT_EQ(forward.Energy, 100);
    EXPECT_EQ(forward.Morale, 3);
}

TEST(LoadNationalTeams, EveryFileGivesATeamWithItsOwnCountedSquad) {
    // Must come before the files are written, since they and DataPath belong to this temporary
    // root.
    TempDataRoot root;
    ResetGame();
    Players.emplace_back();
    WriteTestNationalTeamFile(131, 20, 2);  // a starter mark other than 1 still means a regular starter
    WriteTestNationalTeamFile(97, 5);
    root.WriteFile("teams/selecoes/3.s10", "damaged");
    // A second file of country 97, after "97.s10" by name: one country, one national team.
    std::filesystem::copy_file(DataPath("teams/selecoes/97.s10"), DataPath("teams/selecoes/97b.s10"));
    LoadNationalTeams();
    // Four files give two teams: the damaged one and the second file of country 97 add nothing.
    // Names sort as text, so 131 comes before 97.
    ASSERT_EQ(NationalTeams.size(), 2u);
    const TNationalTeam &first = NationalTeams[0];
    EXPECT_EQ(first.Country, 131);
    EXPECT_EQ(first.Confederation, 4) << "country 131 plays its national tournaments in zone 4";
    EXPECT_EQ(NationalTeams[1].Confederation, 0);
    // A national team also has a row in Teams, and first.Team is its index there.
    const TTeam &team = Teams[static_cast<std::size_t>(first.Team)];
    EXPECT_EQ(team.Coach, -1);
    EXPECT_EQ(team.State, 0);
    EXPECT_EQ(team.SquadSize, 20);
    EXPECT_EQ(team.PositionCounts[0], 2);
    for (std::size_t p = 1; p < Players.size(); ++p) {
        const TPlayer &player = Players[p];
        // The players of both countries share one table, so the other squad has to be passed over.
        if (player.Team != first.Team) continue;
        EXPECT_EQ(player.Nationality, 131);
        EXPECT_TRUE(player.LineupStatus == 0 || player.LineupStatus == 1);
        // Level 20: base 40 and a draw 0..5, a regular starter 3 more.
        EXPECT_GE(player.Strength, 40 + (player.LineupStatus == 1 ? 3 : 0));
        // A regular starter therefore ends up between 43 and 48 and the others between 40 and 45.
        EXPECT_LE(player.Strength, 45 + (player.LineupStatus == 1 ? 3 : 0));
    }
    // The file held the mark 2 for him, and the loader must turn it into 1.
    EXPECT_EQ(Players[1].LineupStatus, 1);
}
