/*
 * Checks how the world, South American and European national tournaments are drawn, how their
 * hosts are chosen and how a national player's strength is rolled. NationalWorld fills the global
 * tables; a set-up call then writes groups, pots and team marks, which the helpers read back and
 * compare with each other. Groups, slots and pots count from 1. Draws that depend on luck are
 * repeated over several seeds, so the tests check rules that hold for each outcome. A tournament
 * with a place it cannot fill is switched off as a whole, and its days leave the calendar.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "season/calendar.h"
#include "season/country_lists.h"
#include "season/national_tournaments.h"
#include "season/world_tournament_draw.h"
#include "state/fixed_tables.h"
#include "state/random.h"
#include "state/tables.h"
#include "support/season_world.h"

namespace {
void NationalWorld(int season, uint64_t seed = 1, int withoutTeam = -1) {
    StartSeasonWorld(2, season, seed);
    SwitchAllCompetitionsOn();
    AddLeagueCountry(97, 1);
    // Multiples of 7 modulo 21 are 0, 7 or 14, so the second argument is 5, 12 or 19: country 1
    // gets 12, country 2 gets 19 and country 3 gets 5. Many countries therefore share a value, and
    // the checks must allow for ties.
    for (int country = 0; country < 202; ++country)
        if (country != withoutTeam) AddNationalTeam(country, 5 + (country * 7) % 21);
    BuildSeasonCalendar();
}

std::vector<int> GroupTeams(int groups) {
    std::vector<int> teams;
    for (int g = 1; g <= groups; ++g)
        for (int32_t team : GameState.NationalGroups[g]) teams.push_back(team);
    return teams;
}

// Works for national teams, where State is the row in NationalTeams; it must not be called with a
// club.
const TNationalTeam &NationOf(int team) {
    return NationalTeams[static_cast<std::size_t>(Teams[static_cast<std::size_t>(team)].State)];
}

// A zone without teams has no entry, but reading it with [] in a test adds one with 0, so sums and
// comparisons still work.
std::map<int, int> TeamsPerZone(const std::vector<int> &teams) {
    std::map<int, int> zones;
    for (int team : teams) ++zones[NationOf(team).Confederation];
    return zones;
}

// Adding the flags counts teams because a marked team holds 1 and an unmarked one 0.
int MarkedTeams() {
    int marked = 0;
    for (const TTeam &team : Teams) marked += team.InNationalTeamTournament;
    return marked;
}

// Needs a finished draw with the first `groups` groups full. The marks, each team's own group and
// slot, and the pots must tell the same story as the groups; marks left over from an earlier
// tournament would make the count too high.
void ExpectMarkedAndPotted(int groups) {
    const std::vector<int> teams = GroupTeams(groups);
    EXPECT_EQ(std::set<int>(teams.begin(), teams.end()).size(), teams.size()) << "a team drawn twice";
    EXPECT_EQ(MarkedTeams(), static_cast<int>(teams.size()));
    for (int g = 1; g <= groups; ++g)
        for (int s = 1; s <= 4; ++s) {
            const TTeam &team = Teams[static_cast<std::size_t>(GameState.NationalGroups[g][s])];
            EXPECT_EQ(team.TournamentGroup, g);
            EXPECT_EQ(team.TournamentSlot, s);
        }
    std::multiset<int> potted;
    int previousLevel = 99;
    for (int k = 0; k < static_cast<int>(teams.size()); ++k) {
        // Pots hold eight teams: k = 0 is pot 1 place 1, and k = 11 is pot 2 place 4. Twelve teams
        // thus fill pot 1 and half of pot 2.
        const int team = GameState.NationalPots[k / 8 + 1][k % 8 + 1];
        potted.insert(team);
        // Equal levels may follow each other; a rise is what fails. The starting 99 lets the first
        // team pass.
        EXPECT_LE(Teams[static_cast<std::size_t>(team)].Level, previousLevel) << "pots go strongest first";
        previousLevel = Teams[static_cast<std::size_t>(team)].Level;
    }
    EXPECT_EQ(potted, std::multiset<int>(teams.begin(), teams.end()));
    if (teams.size() < 32) {
        EXPECT_EQ(GameState.NationalPots[4][8], -1);
    }
}
}  // namespace

TEST(WorldTournamentHost, EditionsCycleThroughTheHostRows) {
    struct Case {
        int edition, row;
    };
    // Editions 0 to 10 run through rows 1 to 11. The later cases fit a cycle of ten rows that
    // begins at edition 11: 20 gives row 10, 51 gives row 1 and 75 gives row 5. A plain modulo 11
    // would give row 7 for edition 50, not 10.
    for (const Case c :
         {Case{0, 1}, Case{10, 11}, Case{11, 1}, Case{20, 10}, Case{50, 10}, Case{51, 1}, Case{75, 5}}) {
        StartSeasonWorld(2);
        GameState.WorldCupEdition = c.edition;
        EXPECT_EQ(PickWorldTournamentHost(), HostCountries[c.row]) << "edition " << c.edition;
        EXPECT_EQ(GameState.HostIndex, c.row) << "edition " << c.edition;
    }
    EXPECT_EQ(HostCountries[1], 1);
    EXPECT_EQ(HostCountries[11], 3);
}

TEST(WorldTournamentDraw, ThirtyTwoTeamsByZoneWithTheHost) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        NationalWorld(1, seed);
        SetUpWorldTournament();
        ASSERT_TRUE(GameState.WorldCupOn);
        const std::vector<int> teams = GroupTeams(8);
        std::map<int, int> zones = TeamsPerZone(teams);
        // The host (country 1) plays for zone 2 and seeds a group; zone 1 and zone 5 share a place.
        const int host = FindNationalTeam(1);
        EXPECT_EQ(Teams[static_cast<std::size_t>(host)].TournamentSlot, 1);
        // The places add up to 32: 13 + 6 + 5 + 3 and the five shared by zones 1 and 5, which
        // split 5 and 0 or 4 and 1. The host is one of zone 2's six.
        EXPECT_EQ(zones[0], 13);
        EXPECT_EQ(zones[2], 6);
        EXPECT_EQ(zones[3], 5);
        EXPECT_EQ(zones[4], 3);
        EXPECT_EQ(zones[1] + zones[5], 5);
        EXPECT_TRUE(zones[5] == 0 || zones[5] == 1);
        ExpectMarkedAndPotted(8);
    }
}

TEST(WorldTournamentDraw, AHostWithoutNationalTeamGivesZoneZeroAFourteenthPlace) {
    // Country 1 is the host in row 1. Without its team zone 2 falls from six places to five and
    // zone 0 rises from 13 to 14, so the total stays 32.
    NationalWorld(1, 4, 1);
    SetUpWorldTournament();
    ASSERT_TRUE(GameState.WorldCupOn);
    std::map<int, int> zones = TeamsPerZone(GroupTeams(8));
    EXPECT_EQ(zones[0], 14);
    EXPECT_EQ(zones[2], 5);
}

TEST(WorldTournamentDraw, ZoneFiveSendsItsStrongestTeam) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        NationalWorld(1, seed);
        SetUpWorldTournament();
        int strongest = 0;
        for (const TNationalTeam &nation : NationalTeams)
            if (nation.Confederation == 5) strongest = std::max(strongest, nation.Level);
        // A seed may give zone 5 no place, and then nothing is compared; hence the twenty seeds.
        // Levels are compared instead of teams because several can tie for strongest.
        for (int team : GroupTeams(8))
            if (NationOf(team).Confederation == 5) {
                EXPECT_EQ(NationOf(team).Level, strongest) << "seed " << seed;
            }
    }
}

TEST(WorldTournamentDraw, AnEmptyPlaceSwitchesTheTournamentOff) {
    StartSeasonWorld(2, 1);
    SwitchAllCompetitionsOn();
    for (int country : {97, 65, 3, 72, 11, 29, 1, 9}) AddNationalTeam(country, 15);
    BuildSeasonCalendar();
    // Shows that the day belonged to the tournament beforehand; without this the -1 below could
    // have been there from the start.
    ASSERT_EQ(Calendar[78].Kind, 7);
    SetUpWorldTournament();
    EXPECT_FALSE(GameState.WorldCupOn);
    EXPECT_EQ(MarkedTeams(), 0);
    EXPECT_EQ(GameState.NationalPots[1][1], -1);
    EXPECT_EQ(Calendar[78].Kind, -1) << "the calendar loses the tournament's days";
}

TEST(WorldTournamentDraw, FixedGroupsOnceThenADraw) {
    NationalWorld(1);
    GameState.FixedWorldCupGroups = 1;
    SetUpWorldTournament();
    for (int g = 1; g <= 8; ++g)
        for (int s = 1; s <= 4; ++s)
            EXPECT_EQ(GameState.NationalGroups[g][s], FindNationalTeam(FixedWorldGroupTable[g][s]));
    EXPECT_FALSE(GameState.FixedWorldCupGroups);
    ExpectMarkedAndPotted(8);
    SetUpWorldTournament();
    // The first set-up used up the flag, so this one draws. One slot is enough to tell them apart
    // because the seed is fixed; another seed could draw the same team there by chance.
    EXPECT_NE(GameState.NationalGroups[1][2], FindNationalTeam(FixedWorldGroupTable[1][2]));
}

TEST(ContinentalNationsTournaments, GroupsFromTheEntryListsAndPots) {
    NationalWorld(2, 9);
    // Stale values go in first, to show which ones the set-up resets and that it leaves group 4
    // alone when it draws three groups.
    GameState.NationalGroups[4][1] = 12345;
    GameState.NationalPhase = 5;
    GameState.HumanNationalTeams[2] = 7;
    SetUpSouthAmericanTournament();
    EXPECT_EQ(GameState.NationalPhase, 1);
    EXPECT_EQ(GameState.NationalGroupLeg, 1);
    EXPECT_EQ(GameState.HumanNationalTeams[2], -1);
    EXPECT_EQ(GameState.NationalGroups[4][1], 12345) << "group 4 is not used";
    bool fromAList = false;
    for (const auto &list : SouthAmericanEntryLists) {
        bool same = true;
        // Entry k of a list goes to group (k - 1) / 4 + 1 and slot (k - 1) % 4 + 1, so entry 6 is
        // group 2 slot 2. Which list is used is left to the draw, so a full match with any of them
        // will do.
        for (int k = 1; k <= 12; ++k)
            same &= GameState.NationalGroups[(k - 1) / 4 + 1][(k - 1) % 4 + 1] == FindNationalTeam(list[k]);
        fromAList |= same;
    }
    EXPECT_TRUE(fromAList);
    ExpectMarkedAndPotted(3);

    NationalWorld(3, 9);
    SetUpEuropeanTournament();
    auto potOf = [](int team) {
        for (int p = 0; p < 3; ++p)
            for (int32_t country : EuropeanEntryPots[static_cast<std::size_t>(p)])
                if (FindNationalTeam(country) == team) return p;
        return -1;
    };
    for (int g = 1; g <= 4; ++g)
        for (int s = 1; s <= 4; ++s) {
            // Pot 0 fills slots 1 and 2 of the four groups, eight teams. Pot 1 fills slot 3
            // everywhere and slot 4 of groups 1 and 2, six teams. Pot 2 gives the last two, to
            // groups 3 and 4.
            const int expectedPot = s <= 2 ? 0 : (s == 4 && g >= 3 ? 2 : 1);
            EXPECT_EQ(potOf(GameState.NationalGroups[g][s]), expectedPot) << "group " << g << " slot " << s;
        }
    ExpectMarkedAndPotted(4);
}

TEST(ContinentalNationsTournaments, HostRowsFromTheEditionCounters) {
    struct Case {
        int edition, row;
    };
    // The row is edition % 7 + 1: 55 % 7 is 6, giving row 7, and 56 starts again at row 1. Both
    // tournaments write the same HostIndex, so it is checked after each set-up.
    for (const Case c : {Case{0, 1}, Case{3, 4}, Case{7, 1}, Case{55, 7}, Case{56, 1}}) {
        NationalWorld(2);
        GameState.AmericasNationsCupEdition = c.edition;
        SetUpSouthAmericanTournament();
        EXPECT_EQ(GameState.HostIndex, c.row) << "edition " << c.edition;
        GameState.EuropeanNationsCupEdition = c.edition;
        SetUpEuropeanTournament();
        EXPECT_EQ(GameState.HostIndex, c.row) << "edition " << c.edition;
    }
}

TEST(ContinentalNationsTournaments, AListedCountryWithoutNationalTeamSwitchesItOff) {
    NationalWorld(3, 1, 97);  // 97 is in the European first pot
    SetUpEuropeanTournament();
    EXPECT_FALSE(GameState.EuropeanNationsCupOn);
    EXPECT_EQ(MarkedTeams(), 0);
    EXPECT_EQ(Calendar[78].Kind, -1);
    EXPECT_EQ(Calendar[87].Kind, -1);
}

TEST(NationalPlayerStrength, BaseByLevelPlusLuckStarterAndStar) {
    struct Case {
        int level, base;
    };
    // The pairs sit at the edges of the level bands, such as 5 and 6 where the base goes from 7 to
    // 12. Levels 0 and 26 lie outside the bands and have base 0.
    const Case cases[] = {{1, 7},   {5, 7},   {6, 12},  {10, 12}, {11, 15}, {14, 22},
                          {17, 30}, {20, 40}, {21, 50}, {25, 70}, {0, 0},   {26, 0}};
    StartSeasonWorld(2);
    Players.resize(2);
    for (const Case &c : cases)
        for (auto [starter, star, bonus] : {std::tuple{0, 0, 0}, {1, 0, 3}, {0, 1, 5}, {1, 1, 8}}) {
            Players[1].LineupStatus = starter;
            Players[1].Star = static_cast<uint8_t>(star);
            SeedRandom(static_cast<uint64_t>(c.level) * 10 + static_cast<uint64_t>(bonus));
            const int luck = Random(6);
            // Seeding again with the same number makes the function draw the same luck that was
            // just read. This holds as long as its first draw is Random(6); another draw before it
            // would shift the result.
            SeedRandom(static_cast<uint64_t>(c.level) * 10 + static_cast<uint64_t>(bonus));
            EXPECT_EQ(RollNationalPlayerStrength(1, c.level), c.base + luck + bonus) << "level " << c.level;
        }
}
