/*
 * Checks the yes-or-no questions about where human clubs and national teams take part, and the
 * choice of the league to display. A test builds a small world through the support helpers, sets
 * fields in the global tables (Teams, GameState, ClubWorldCupTies, Leagues), then asks the
 * functions, which read that shared state. StartCareerWorld therefore comes first in each test,
 * before countries and coaches are added. The club questions are asked together and compared as
 * one Answers value, so a wrong yes in an unrelated question also fails.
 */
#include <gtest/gtest.h>

#include "club/participation.h"
#include "state/tables.h"
#include "support/career_world.h"

namespace {

struct Answers {
    bool clubs, cup1, cup2, cup1South, cup1Europe, cup2South, cup2Europe;
    bool operator==(const Answers &) const = default;
};

// The values fill Answers by position, so the order here must follow the fields: zone 1 is the
// South American answer, zone 0 the European one.
Answers AskEveryClubTest() {
    return {HasHumanClubs(),
            HasHumanClubInContinentalCup1(),
            HasHumanClubInContinentalCup2(),
            HasHumanClubInContinentalCup1Zone(1),
            HasHumanClubInContinentalCup1Zone(0),
            HasHumanClubInContinentalCup2Zone(1),
            HasHumanClubInContinentalCup2Zone(0)};
}

// GoogleTest finds this by argument lookup and prints the flags as 0 and 1 when a comparison
// fails.
void PrintTo(const Answers &a, std::ostream *os) {
    *os << a.clubs << a.cup1 << a.cup2 << " zones " << a.cup1South << a.cup1Europe << a.cup2South
        << a.cup2Europe;
}
}  // namespace

TEST(ParticipationTests, ContinentalCupsAndTheirZonesByTheHumanClubsCountries) {
    StartCareerWorld(2);
    AddCareerCountry(SouthAmericanCountry, 1);
    AddCareerCountry(EuropeanCountry, 1);
    AddHumanCoachAt(3);
    AddHumanCoachAt(25);
    struct Case {
        bool southInCup1, southInCup2, europeInCup1, europeInCup2;
        Answers answers;
    } cases[] = {
        {false, false, false, false, {true, false, false, false, false, false, false}},
        {true, false, false, false, {true, true, false, true, false, false, false}},
        {false, false, false, true, {true, false, true, false, false, false, true}},
        {true, false, true, true, {true, true, true, true, true, false, true}},
        {false, true, false, false, {true, false, true, false, false, true, false}},
    };
    // Every row writes all four flags, so nothing carries over from the row before. In the fourth
    // row club 3 plays cup 1 only and club 25 both, so cup 2 is true while its zone 1 answer stays
    // false.
    for (const Case &c : cases) {
        Teams[3].InContinentalCup1 = c.southInCup1;
        Teams[3].InContinentalCup2 = c.southInCup2;
        Teams[25].InContinentalCup1 = c.europeInCup1;
        Teams[25].InContinentalCup2 = c.europeInCup2;
        EXPECT_EQ(AskEveryClubTest(), c.answers);
    }
}

TEST(ParticipationTests, WithoutHumanClubsEveryClubTestIsFalse) {
    StartCareerWorld(2);
    AddCareerCountry(SouthAmericanCountry, 1);
    AddHumanCoachAt(3);
    Teams[3].InContinentalCup1 = 1;
    Teams[3].InContinentalCup2 = 1;
    ClubWorldCupTies[1].TeamA = 3;
    GameState.ClubWorldCupPhase = 1;
    // Proves the tie counts while the coach is there, so the false below can only come from the
    // emptied list.
    ASSERT_TRUE(HasHumanClubInClubWorldCupStage());
    // A club left in the list beyond the count is not walked.
    GameState.HumanCount = 0;
    Teams[3].Human = 1;
    EXPECT_EQ(AskEveryClubTest(), (Answers{}));
    EXPECT_FALSE(HasHumanClubInClubWorldCupStage());
}

TEST(ParticipationTests, TheClubWorldTournamentLooksAtTheTiesOfItsStage) {
    StartCareerWorld(2);
    AddCareerCountry(SouthAmericanCountry, 1);
    AddHumanCoachAt(7);
    for (int tie = 1; tie <= 6; ++tie) {
        ClubWorldCupTies[tie].TeamA = 10 + tie;
        ClubWorldCupTies[tie].TeamB = -1;
    }
    // Stage 1 reads ties 1 and 2, stage 2 ties 3 and 4, stage 3 ties 5 and 6; phases 0 and 4 read
    // none.
    struct Case {
        int tie;
        bool sideB;
        int phase;
        bool human;
    } cases[] = {
        {1, false, 1, true}, {2, true, 1, true},   {3, false, 1, false}, {3, false, 2, true},
        {4, true, 2, true},  {5, false, 3, true},  {6, true, 3, true},   {1, false, 2, false},
        {6, true, 4, false}, {1, false, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "tie " << c.tie << " phase " << c.phase);
        TKnockoutTie &tie = ClubWorldCupTies[c.tie];
        // The tie is put back after the case, so club 7 stands in one tie at a time.
        const TKnockoutTie kept = tie;
        (c.sideB ? tie.TeamB : tie.TeamA) = 7;
        GameState.ClubWorldCupPhase = c.phase;
        EXPECT_EQ(HasHumanClubInClubWorldCupStage(), c.human);
        tie = kept;
    }
}

TEST(ParticipationTests, AHumanNationalTeamCountsWhileItIsInTheTournament) {
    StartCareerWorld(2);
    Teams.resize(4);
    Teams[2].InNationalTeamTournament = 1;
    // The list starts at 1. With a count of 1 only team 3 is looked at, which is not in the
    // tournament; a count of 2 reaches team 2, which is.
    GameState.HumanNationalTeams[1] = 3;
    GameState.HumanNationalTeams[2] = 2;
    GameState.NationalHumanCount = 1;
    EXPECT_FALSE(HasHumanNationalTeamInTournament());
    GameState.NationalHumanCount = 2;
    EXPECT_TRUE(HasHumanNationalTeamInTournament());
    Teams[2].InNationalTeamTournament = 0;
    EXPECT_FALSE(HasHumanNationalTeamInTournament());
}

TEST(PickLeagueDisplayCountry, TheFirstLeagueWhenNoHumanOrFollowedCountryPlays) {
    StartCareerWorld(2);
    AddCareerCountry(SouthAmericanCountry, 1);
    AddCareerCountry(EuropeanCountry, 1);
    DisplayLeague = -1;  // as a new game leaves it
    EXPECT_EQ(PickLeagueDisplayCountry(), 0);
    DisplayLeague = 1;
    EXPECT_EQ(PickLeagueDisplayCountry(), 1);
    Leagues[1].Watched = 1;
    // A watched league or a human coach gives -1 even though DisplayLeague still holds 1.
    EXPECT_EQ(PickLeagueDisplayCountry(), -1);
    Leagues[1].Watched = 0;
    AddHumanCoachAt(2);
    EXPECT_EQ(PickLeagueDisplayCountry(), -1);
}
