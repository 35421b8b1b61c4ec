/*
 * Tests how a new game creates a country's clubs and deals them into divisions. CreateCountryClubs
 * picks the usable entries from the scanned headers, adds them to Teams and gets them placed in
 * the league. DealClubsIntoDivisions orders the waiting NewClubRows by level, with random keys for
 * ties, fills Composition and Standings and empties the list. The league entry has to exist before
 * its clubs are dealt, and divisions hold clubs as indices into Teams.
 */
#include <gtest/gtest.h>

#include <string>

#include "season/division_draws.h"
#include "season/new_game_lists.h"
#include "state/random.h"
#include "state/tables.h"
#include "support/seeded_draws.h"
#include "support/season_world.h"

namespace {
int NewLeague(int country) {
    TLeague league{};
    league.Country = country;
    Leagues.push_back(league);
    return static_cast<int>(Leagues.size()) - 1;
}

// n clubs of one country straight into Teams and NewClubRows, levels cycling 1..25.
void NewClubs(int n) {
    for (int k = 0; k < n; ++k) {
        TTeam club{};
        club.Country = 97;
        // Steps of 7 modulo 25 give 1, 8, 15, 22, 4 and so on, reaching each level once in 25
        // clubs, so the list starts unsorted.
        club.Level = 1 + (k * 7) % 25;
        Teams.push_back(club);
        NewClubRows.push_back({97, club.Level, 0, static_cast<int>(Teams.size()) - 1});
    }
}

int ClubsWithoutDivision() {
    int count = 0;
    for (const TTeam &club : Teams) count += club.Division == 0;
    return count;
}

TClubHeader Header(int country, const std::string &name, int level, int valid = 1, int format = 10) {
    TClubHeader h{};
    h.Country = static_cast<uint8_t>(country);
    h.Valid = static_cast<uint8_t>(valid);
    h.FormatTag = static_cast<uint8_t>(format);
    h.Level = static_cast<uint8_t>(level);
    h.ShortName = name;
    h.CrestName = "crest_" + name;
    h.State = 4;
    return h;
}

void Scan(const TClubHeader &header, const std::string &file) {
    // The two lists run in parallel: a header and its file name share one index.
    ScannedClubHeaders.push_back(header);
    ScannedClubFiles.push_back(file);
}
}  // namespace

TEST(DivisionDeal, DivisionCountsByFormatAndClubs) {
    struct Case {
        int format, clubs, divisions, withoutDivision;
    };
    // Another division opens only when at least two clubs would be left over: with 20 places, 41
    // clubs keep one division and leave 21, while 42 open a second and leave 2.
    const Case cases[] = {
        {2, 41, 1, 21}, {2, 42, 2, 2},  {2, 61, 2, 21}, {2, 62, 3, 2},  {2, 81, 3, 21}, {2, 82, 4, 2},
        {4, 22, 2, 2},  {4, 31, 2, 11}, {4, 32, 3, 2},  {4, 41, 3, 11}, {4, 42, 4, 2},
    };
    for (const Case &c : cases) {
        StartSeasonWorld(c.format);
        const int league = NewLeague(97);
        NewClubs(c.clubs);
        DealClubsIntoDivisions(league);
        const TLeague &l = Leagues[static_cast<std::size_t>(league)];
        EXPECT_EQ(l.DivisionCount, c.divisions) << c.clubs << " clubs, format " << c.format;
        EXPECT_EQ(ClubsWithoutDivision(), c.withoutDivision) << c.clubs << " clubs, format " << c.format;
        EXPECT_TRUE(NewClubRows.empty());
    }
}

TEST(DivisionDeal, StrongestFirstAndEveryClubWhereItsDivisionSays) {
    StartSeasonWorld(4);
    const int league = NewLeague(97);
    NewClubs(35);
    DealClubsIntoDivisions(league);
    const TLeague &l = Leagues[static_cast<std::size_t>(league)];
    // Above the levels in use, so the first club passes; after the loop it holds the level of the
    // last place, which no club left without a division may exceed.
    int previousLevel = 99;
    for (int d = 1; d <= 3; ++d)
        for (int s = 1; s <= 10; ++s) {
            const int team = l.Composition(d, s);
            ASSERT_GE(team, 0);
            EXPECT_EQ(l.Standings(d, s), team);
            EXPECT_EQ(Teams[static_cast<std::size_t>(team)].Division, d);
            EXPECT_LE(Teams[static_cast<std::size_t>(team)].Level, previousLevel);
            previousLevel = Teams[static_cast<std::size_t>(team)].Level;
        }
    for (const TTeam &club : Teams)
        if (club.Division == 0) {
            EXPECT_LE(club.Level, previousLevel);
        }
    EXPECT_EQ(l.Composition(1, 11), -1) << "slots past a 10-club division stay empty";
}

TEST(DivisionDeal, EqualLevelsAreOrderedByTheirRandomKeys) {
    StartSeasonWorld(2);
    const int league = NewLeague(97);
    for (int k = 0; k < 2; ++k) {
        Teams.push_back(TTeam{});
        NewClubRows.push_back({97, 15, 0, k});
    }
    // Both clubs have level 15, so the order rests on the keys alone; the strict comparison rules
    // out equal keys, which would leave it open.
    SeedWhere([] { return Random(50) > Random(50); });
    DealClubsIntoDivisions(league);
    EXPECT_EQ(Leagues[0].Composition(1, 1), 1);
    EXPECT_EQ(Leagues[0].Composition(1, 2), 0);
}

TEST(DivisionDeal, AShortCountryLeavesEmptyPlacesNotClubZero) {
    StartSeasonWorld(2);
    const int league = NewLeague(97);
    NewClubs(15);
    DealClubsIntoDivisions(league);
    EXPECT_GE(Leagues[0].Composition(1, 15), 0);
    // Index 0 is a real club, so an empty place has to be -1.
    for (int s = 16; s <= 20; ++s) EXPECT_EQ(Leagues[0].Composition(1, s), -1);
}

TEST(DivisionDeal, CreatesOnlyUsableClubsOfTheCountryInLeagueThenScanOrder) {
    StartSeasonWorld(2);
    ScannedClubHeaders.clear();
    ScannedClubFiles.clear();
    ClubFileNames.clear();
    Scan(Header(97, "Alpha", 12), "alpha.tmz");
    Scan(Header(65, "Other", 20), "other.tmz");
    // This header and the next two each have one defect (Valid 0, empty name, format tag 9); at
    // level 20 each would head the division if it got in.
    Scan(Header(97, "Broken", 20, 0), "broken.tmz");
    Scan(Header(97, "", 20), "noname.tmz");
    Scan(Header(97, "OldFormat", 20, 1, 9), "old.tmz");
    Scan(Header(97, "Beta", 14), "beta.tmz");
    CreatedClubCount = 0;
    // Clubs of 97 are created first, so Beta gets index 1 and Other index 2 although Other was
    // scanned before Beta.
    CreateCountryClubs(NewLeague(97), 97);
    CreateCountryClubs(NewLeague(65), 65);
    ASSERT_EQ(Teams.size(), 3u);
    EXPECT_EQ(GameState.ClubCount, 3);
    EXPECT_EQ(CreatedClubCount, 3);
    EXPECT_EQ(Teams[0].Name.str(), "Alpha");
    EXPECT_EQ(Teams[1].Name.str(), "Beta");
    EXPECT_EQ(Teams[2].Name.str(), "Other");
    EXPECT_EQ(Teams[1].CrestName.str(), "crest_Beta");
    EXPECT_EQ(Teams[1].Level, 14);
    EXPECT_EQ(Teams[1].State, 4);
    EXPECT_EQ(Teams[2].Country, 65);
    EXPECT_EQ(ClubFileNames, (std::vector<std::string>{"alpha.tmz", "beta.tmz", "other.tmz"}));
    EXPECT_EQ(Leagues[0].Composition(1, 1), 1) << "the stronger club heads the division";
    EXPECT_EQ(Leagues[0].Composition(1, 2), 0);
    EXPECT_EQ(Leagues[1].Composition(1, 1), 2);
}
