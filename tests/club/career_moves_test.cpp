/*
 * Checks how job offers move coaches between clubs, from one accepted offer up to the runs of a
 * league day and a season's end. A test builds a small world of one or two countries, seats a
 * human coach or leaves him without a club, runs the move and reads the result from the global
 * tables. Where offers are shown, a recording port keeps them and gives the answer, so it must be
 * alive before the run starts. Scripted or seeded draws make the random part repeatable.
 */
#include <gtest/gtest.h>

#include "club/career_moves.h"
#include "club/job_offer_acceptance.h"
#include "state/random.h"
#include "state/tables.h"
#include "support/career_world.h"
#include "support/recording_career_port.h"
#include "support/scripted_random.h"

TEST(AcceptJobOffer, ACoachWithAClubSwapsWithTheOfferingClubsCoach) {
    StartCareerWorld(2);
    AddCareerCountry(SouthAmericanCountry, 1);
    const int oldClub = 4, offering = 9;
    const int human = AddHumanCoachAt(oldClub);
    const int offeringCoach = Teams[offering].Coach;
    Teams[oldClub].BoardConfidence = 20;
    // Empty the till so that the amount checked below can only come from the cash drawn at the
    // hire.
    Teams[offering].Cash = 0;
    // Drop mail from the first hire, since the count below must cover the acceptance alone.
    Mails.clear();

    AcceptJobOffer(human, offering);

    EXPECT_EQ(Teams[offering].Coach, human);
    EXPECT_EQ(Teams[offering].Human, 1);
    EXPECT_EQ(Teams[oldClub].Coach, offeringCoach);
    EXPECT_EQ(Teams[oldClub].Human, 0);
    EXPECT_EQ(Teams[oldClub].BoardConfidence, 100);
    EXPECT_GE(Teams[offering].Cash, 6'000'000LL * 10'000);
    // The list of human clubs counts from 1, and the move replaces the old club there instead of
    // adding a second entry.
    EXPECT_EQ(GameState.HumanTeams[1], offering);
    ASSERT_EQ(Mails.size(), 1u);
    EXPECT_EQ(Mails[0].Team, offering);
    EXPECT_EQ(Mails[0].Body, 1) << "the welcome after a new job";
}

TEST(AcceptJobOffer, ACoachWithoutAClubLeavesTheOfferingClubsCoachFree) {
    StartCareerWorld(2);
    AddCareerCountry(SouthAmericanCountry, 1);
    const int human = AddUnemployedHumanCoach(SouthAmericanCountry, 1);
    const int offeringCoach = Teams[6].Coach;
    AcceptJobOffer(human, 6);
    EXPECT_EQ(Teams[6].Coach, human);
    // With no club to give in exchange there is no swap, so the displaced coach ends without a
    // team.
    EXPECT_EQ(Coaches[offeringCoach].Team, -1);
    EXPECT_EQ(Coaches[offeringCoach].Employed, 0);
    EXPECT_EQ(GameState.HumanCount, 1);
}

TEST(AcceptJobOffer, AnOfferingClubWithoutCoachTakesHimAloneAndHisOldClubGetsASuccessor) {
    StartCareerWorld(2);
    AddCareerCountry(SouthAmericanCountry, 1);
    const int human = AddHumanCoachAt(4);
    // Empty the pool first, so that the coach added next is the one possible successor and the
    // check below is exact.
    RetireFreeCoaches();
    const int successor = AddFreeCoach(SouthAmericanCountry, 1);
    Teams[9].Coach = -1;
    AcceptJobOffer(human, 9);
    EXPECT_EQ(Teams[9].Coach, human);
    EXPECT_EQ(Teams[4].Coach, successor);
    EXPECT_EQ(Teams[4].Human, 0);
}

TEST(RunLeagueDayCareerMoves, ACoachWithoutAClubHearsOffersTwiceInThreeAndMayTakeOne) {
    StartCareerWorld(2);
    const int league = AddCareerCountry(SouthAmericanCountry, 1);
    const int human = AddUnemployedHumanCoach(SouthAmericanCountry, 1);
    {
        ScopedCareerPort port;
        ScriptedRandom script{0};  // the one chance in three without offers
        RunLeagueDayCareerMoves();
        EXPECT_TRUE(port->offers.empty());
    }
    ScopedCareerPort port;
    // Answer 0 takes the first club of the offer, and the move then happens within the same run.
    port->choices = {0};
    // Offers this time: one, from the division he left, place 20.
    ScriptedRandom script{1, 0, 50, 0};
    RunLeagueDayCareerMoves();
    ASSERT_EQ(port->offers.size(), 1u);
    const int offered = ClubAt(league, 1, 20);
    EXPECT_EQ(port->offers[0].Coach, human);
    EXPECT_EQ(port->offers[0].Clubs, (std::array<int32_t, 4>{offered, -1, -1, -1}));
    EXPECT_EQ(Teams[offered].Coach, human);
    EXPECT_EQ(GameState.CurrentCoach, human);
    // The open offers are wiped once answered, so none can be taken later.
    EXPECT_EQ(JobOffers, (std::array<int32_t, 4>{-1, -1, -1, -1}));
}

TEST(RunLeagueDayCareerMoves, MidSeasonOffersComeOnEvenRoundsOfTheSecondHalfFromTheSecondSeason) {
    struct Case {
        int season, turn, round;
        bool offered;
    } cases[] = {{2, 2, 4, true},  {2, 2, 16, true}, {2, 2, 5, false}, {2, 2, 18, false},
                 {2, 1, 8, false}, {1, 2, 8, false}, {2, 2, 2, false}};
    // Rounds 4 and 16 are the outermost that bring offers here, while 2 and 18 are even but
    // outside. Round 8 lies between them, so those two rows fail only by the turn or the season.
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.season << " " << c.turn << " " << c.round);
        StartCareerWorld(2, c.season);
        const int league = AddCareerCountry(SouthAmericanCountry, 2);
        const int club = ClubAt(league, 2, 1);
        const int human = AddHumanCoachAt(club);
        Teams[club].BoardConfidence = 90;
        Coaches[human].OffersOpen = 1;
        GameState.LeagueTurn = c.turn;
        GameState.LeagueRound = c.round;
        ScopedCareerPort port;
        RunLeagueDayCareerMoves();
        EXPECT_EQ(port->offers.size(), c.offered ? 1u : 0u);
        // An offer uses up the mark, while a day without offers leaves it set.
        EXPECT_EQ(Coaches[human].OffersOpen, c.offered ? 0 : 1);
        EXPECT_EQ(Teams[club].Coach, human) << "the automatic answer declines";
    }
}

TEST(RunSeasonEndCareerMoves, OnlyWithDivisionsOfTwenty) {
    for (int format : {2, 4}) {
        SCOPED_TRACE(format);
        StartCareerWorld(format);
        const int home = AddCareerCountry(SouthAmericanCountry, 4);
        AddCareerCountry(EuropeanCountry, 1);
        const int club = ClubAt(home, 1, 1);
        AddHumanCoachAt(club);
        Teams[club].BoardConfidence = 90;
        ScopedCareerPort port;
        // One run may draw no offer, so twenty fixed seeds are gathered in the same port: format 2
        // must show at least one offer, format 4 none in all twenty.
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            SeedRandom(seed);
            RunSeasonEndCareerMoves();
        }
        EXPECT_EQ(port->offers.empty(), format == 4);
    }
}
