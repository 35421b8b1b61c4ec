/*
 * Checks the queries that tell whether a national cup is in play, for whom, and which country's
 * cup to show. The answers depend on GameState.CupPhase, the fixtures, the human coach's club, and
 * the Watched and DisplayLeague settings. PickCupDisplayCountry gives a league index, or -1 when
 * no cup is picked for display. The tests build the world first and then change these globals step
 * by step.
 */
#include <gtest/gtest.h>

#include "season/cup_participation.h"
#include "season/fixtures.h"
#include "state/tables.h"
#include "support/career_world.h"

namespace {
constexpr int ThirdCountry = 42;

void AddFirstRoundCupMatch(int league, int home, int away) {
    AddFixture(home, away, 1, 2, league, 1, 1, 40500);
}

// SouthAmericanCountry (league 0) with a human club, EuropeanCountry (1) and a third country (2) without; a
// first-round cup match in the countries asked for.
void BuildCupWorld(bool homeCup, bool abroadCup) {
    StartCareerWorld(2);
    AddCareerCountry(SouthAmericanCountry, 1);
    AddCareerCountry(EuropeanCountry, 1);
    AddCareerCountry(ThirdCountry, 1);
    DisplayLeague = -1;
    AddHumanCoachAt(4);
    Teams[4].InNationalCup = 1;
    // Clubs 4 and 5 belong to league 0, 24 and 25 to league 1; the human coach leads club 4.
    if (homeCup) AddFirstRoundCupMatch(0, 4, 5);
    if (abroadCup) AddFirstRoundCupMatch(1, 24, 25);
}
}  // namespace

TEST(CupParticipation, InPhaseOneOnlyACupWithAFirstRoundMatchCounts) {
    // In phase 2 a marked human club counts even without any fixture, in phase 1 only with a
    // first-round match in its country, and in phase 0 not at all.
    struct Case {
        bool homeCup, abroadCup;
        int phase;
        bool humanInCup, anyCup, humanCountryCup;
        int shownLeague;
    } cases[] = {
        {true, true, 1, true, true, true, -1},      {false, true, 1, false, true, false, 1},
        {false, false, 1, false, false, false, -1}, {false, false, 2, true, false, false, -1},
        {true, false, 0, false, true, true, -1},    {false, true, 0, false, true, false, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.homeCup << c.abroadCup << " phase " << c.phase);
        BuildCupWorld(c.homeCup, c.abroadCup);
        GameState.CupPhase = c.phase;
        EXPECT_EQ(HasHumanClubInNationalCup(), c.humanInCup);
        EXPECT_EQ(HasNationalCupFixtures(), c.anyCup);
        EXPECT_EQ(HasHumanCountryCupFixtures(), c.humanCountryCup);
        EXPECT_EQ(PickCupDisplayCountry(), c.shownLeague);
    }
}

TEST(CupParticipation, AClubOutOfTheCupDoesNotCount) {
    BuildCupWorld(true, false);
    GameState.CupPhase = 3;
    EXPECT_TRUE(HasHumanClubInNationalCup());
    Teams[4].InNationalCup = 0;
    EXPECT_FALSE(HasHumanClubInNationalCup());
    GameState.HumanCount = 0;
    Teams[4].InNationalCup = 1;
    EXPECT_FALSE(HasHumanClubInNationalCup()) << "no coach leads a club";
}

TEST(PickCupDisplayCountry, WithNobodyToFollowTheFirstCupThatPlaysIsShown) {
    BuildCupWorld(false, true);
    Leagues[0].HasHumanClub = 0;
    GameState.CupPhase = 1;
    AddFirstRoundCupMatch(2, 44, 45);
    EXPECT_EQ(PickCupDisplayCountry(), 1);
    // The display league is kept while its own cup plays; when it has no match, the first league
    // that has one is shown instead.
    DisplayLeague = 2;
    EXPECT_EQ(PickCupDisplayCountry(), 2);
    DisplayLeague = 0;  // its cup has no first-round match
    EXPECT_EQ(PickCupDisplayCountry(), 1);
    Leagues[2].Watched = 1;
    EXPECT_EQ(PickCupDisplayCountry(), -1) << "a followed country with a match is played on the clock";
    Leagues[2].Watched = 0;
    Leagues[0].Watched = 1;
    EXPECT_EQ(PickCupDisplayCountry(), 1) << "a followed country without a match does not count in phase 1";
    // From phase 2 a first-round match is no longer needed, so league 0 counts again: first as a
    // followed country, then as the first cup to show.
    GameState.CupPhase = 2;
    EXPECT_EQ(PickCupDisplayCountry(), -1);
    Leagues[0].Watched = 0;
    DisplayLeague = -1;
    EXPECT_EQ(PickCupDisplayCountry(), 0);
}
