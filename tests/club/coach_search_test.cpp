/*
 * Tests how a new coach is found: among free coaches, by luring one from another club, from a club
 * without a division, or by making one up. Each test builds a small career world, then adds or
 * blocks coaches until one answer is right. Where the outcome hangs on random draws, a
 * ScriptedRandom hands out fixed values and can report the bounds asked for. The last two tests
 * cover the functions that chain these searches by priority.
 */
#include <gtest/gtest.h>

#include <vector>

#include "club/coach_hiring.h"
#include "club/coach_search.h"
#include "state/tables.h"
#include "support/career_world.h"
#include "support/scripted_random.h"

TEST(FindFreeCoach, OnlyANamedCoachWithoutClubWhoIsNotHuman) {
    StartCareerWorld(2);
    AddCareerCountry(SouthAmericanCountry, 1);
    AddFreeCoach(EuropeanCountry, 2, "");  // a spare row of the world build
    const int homeThird = AddFreeCoach(SouthAmericanCountry, 3);
    AddUnemployedHumanCoach(SouthAmericanCountry, 2);
    const int homeSecond = AddFreeCoach(SouthAmericanCountry, 2);
    const int abroadFirst = AddFreeCoach(EuropeanCountry, 1);
    // Row order decides between equals: homeThird was added before the other usable coaches, so it
    // answers both for its country and for -1, which means any country. The nameless row would
    // otherwise match Europe with division 2, and the unemployed human would come before
    // homeSecond.
    struct Case {
        int country, division, expected;  // division 0: any
    } cases[] = {
        {SouthAmericanCountry, 0, homeThird},
        {-1, 0, homeThird},
        {EuropeanCountry, 0, abroadFirst},
        {SouthAmericanCountry, 2, homeSecond},
        {SouthAmericanCountry, 1, -1},
        {-1, 1, abroadFirst},
        {EuropeanCountry, 2, -1},
        {1, 0, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.country << " " << c.division);
        EXPECT_EQ(c.division ? FindFreeCoachOfDivision(c.country, c.division) : FindFreeCoach(c.country),
                  c.expected);
    }
}

TEST(FindCoachToPoach, TheClubsPlaceSteersTheSearchToItsOwnOrTheNextDivision) {
    struct Case {
        const char *what;
        int format, divisions, division, place, kind;
        // script holds the values handed out, asked the bounds they must be drawn with. In format
        // 2 these are the start in the own division (17 + draw), the start in the next one (2 +
        // draw), a coin (0 own, 1 below) and, for kind 1 outside the top places, a percentage that
        // replaces the coin. At place 12 a draw of 50 stays in the division and 51 goes below; at
        // place 8 the split lies after 70. The lowest division stays put even at 99.
        std::vector<int32_t> script, asked;
        int foundDivision, foundPlace;
    } cases[] = {
        {"18th, lured from below", 2, 2, 1, 18, 1, {0, 0, 0, 50}, {3, 3, 2, 100}, 2, 2},
        {"18th, own division", 2, 2, 1, 18, 1, {0, 0, 1, 20}, {3, 3, 2, 100}, 1, 17},
        {"a higher bound", 2, 2, 1, 20, 1, {2, 2, 0, 0}, {3, 3, 2, 100}, 1, 19},
        {"a later start below", 2, 2, 1, 18, 1, {0, 2, 0, 99}, {3, 3, 2, 100}, 2, 4},
        {"12th, from below", 2, 2, 1, 12, 1, {0, 0, 0, 51}, {3, 3, 2, 100}, 2, 2},
        {"12th, own division", 2, 2, 1, 12, 1, {0, 0, 1, 50}, {3, 3, 2, 100}, 1, 17},
        {"8th, from below", 2, 2, 1, 8, 1, {0, 0, 0, 71}, {3, 3, 2, 100}, 2, 2},
        {"8th, own division", 2, 2, 1, 8, 1, {0, 0, 1, 70}, {3, 3, 2, 100}, 1, 17},
        {"3rd keeps the coin", 2, 2, 1, 3, 1, {0, 0, 1}, {3, 3, 2}, 2, 2},
        {"not a league day", 2, 2, 1, 18, 2, {0, 0, 0}, {3, 3, 2}, 1, 17},
        {"lowest division", 2, 2, 2, 18, 1, {0, 0, 1, 99}, {3, 3, 2, 100}, 2, 17},
        {"tens, from below", 4, 3, 1, 8, 1, {0, 21}, {2, 100}, 2, 2},
        {"tens, own division", 4, 3, 1, 8, 1, {1, 20}, {2, 100}, 1, 10},
        {"tens, top five", 4, 3, 1, 4, 1, {0}, {2}, 1, 10},
        {"tens, lowest", 4, 3, 3, 8, 1, {1, 99}, {2, 100}, 3, 10},
    };
    // The format 4 rows draw no start places: the coach found is at place 10 of the own division
    // or place 2 below, and at place 8 the split lies after 20.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        StartCareerWorld(c.format);
        const int league = AddCareerCountry(SouthAmericanCountry, c.divisions);
        GameState.CurrentKind = c.kind;
        const int club = ClubAt(league, c.division, c.place);
        const int expected = ClubAt(league, c.foundDivision, c.foundPlace);
        ScriptedRandom script(c.script);
        const PoachedCoach found = FindCoachToPoach(SouthAmericanCountry, c.division, club);
        EXPECT_EQ(found.Club, expected);
        EXPECT_EQ(found.Coach, Teams[expected].Coach);
        EXPECT_EQ(script.Asked(), c.asked);
    }
}

TEST(FindCoachToPoach, HumanClubsClubsWithoutCoachAndCoachesHiredOnceAreSkipped) {
    StartCareerWorld(2);
    const int league = AddCareerCountry(SouthAmericanCountry, 2);
    const int sacking = ClubAt(league, 1, 18);
    AddHumanCoachAt(ClubAt(league, 1, 17));
    // A coach hired once is never lured away, even after he has left that club.
    const int hiredOnce = ClubAt(league, 1, 16);
    const int hiredCoach = Teams[hiredOnce].Coach;
    ReleaseCoach(hiredOnce, hiredCoach);
    HireCoach(hiredOnce, hiredCoach);
    Teams[ClubAt(league, 1, 15)].Coach = -1;
    const int expected = ClubAt(league, 1, 14);
    // Draw 0 starts at place 17, and the percentage 0 overrides the coin and keeps the search in
    // the division. It then climbs past the human at 17, the rehired coach at 16 and the empty
    // seat at 15 to place 14.
    ScriptedRandom script{0, 0, 1, 0};
    const PoachedCoach found = FindCoachToPoach(SouthAmericanCountry, 1, sacking);
    EXPECT_EQ(found.Club, expected);
    EXPECT_EQ(found.Coach, Teams[expected].Coach);
}

TEST(FindCoachToPoach, NobodyToLureAnswersNone) {
    StartCareerWorld(2);
    const int league = AddCareerCountry(SouthAmericanCountry, 1);
    for (TCoach &coach : Coaches) coach.HireGuard = 5;
    const PoachedCoach found = FindCoachToPoach(SouthAmericanCountry, 1, ClubAt(league, 1, 18));
    EXPECT_EQ(found.Coach, -1);
    EXPECT_EQ(found.Club, -1);
    // An empty script shows that a country without a league is noticed before the first draw.
    ScriptedRandom script{};
    EXPECT_EQ(FindCoachToPoach(EuropeanCountry, 1, 0).Coach, -1) << "a country without a league";
    EXPECT_TRUE(script.Asked().empty());
}

TEST(FindNonLeagueCoach, TheCoachOfTheFirstComputerClubWithoutDivision) {
    StartCareerWorld(2);
    AddCareerCountry(SouthAmericanCountry, 1, 3);  // clubs 20, 21, 22 have no division
    AddHumanCoachAt(20);
    Teams[21].Coach = -1;
    EXPECT_EQ(FindNonLeagueCoach(SouthAmericanCountry), Teams[22].Coach);
    EXPECT_EQ(FindNonLeagueCoach(EuropeanCountry), -1);
}

TEST(PickSuccessorCoach, FreeCoachesFirstThenAClubWithoutDivisionThenAMadeUpCoach) {
    StartCareerWorld(2);
    const int league = AddCareerCountry(SouthAmericanCountry, 2, 1);
    // Two divisions of 20 clubs fill rows 0 to 39, so the extra club without a division is row 40.
    const int nonLeague = 40;
    const int second = ClubAt(league, 2, 5);
    const int first = ClubAt(league, 1, 5);
    const int foreign = AddFreeCoach(EuropeanCountry, 2);
    const int ofCountry = AddFreeCoach(SouthAmericanCountry, 3);
    const int ofDivision = AddFreeCoach(SouthAmericanCountry, 2);
    EXPECT_EQ(PickSuccessorCoach(second), ofDivision);
    Coaches[ofDivision].Employed = 1;
    EXPECT_EQ(PickSuccessorCoach(second), ofCountry);
    Coaches[ofCountry].Employed = 1;
    // The free foreigner is still available here, yet for a second-division club the non-league
    // coach ranks before him.
    EXPECT_EQ(PickSuccessorCoach(second), Teams[nonLeague].Coach);
    EXPECT_EQ(PickSuccessorCoach(first), foreign) << "a first-division club takes no coach from below";
    Coaches[foreign].Employed = 1;

    const std::size_t rows = Coaches.size();
    ScriptedRandom script{2, 7};
    const int made = PickSuccessorCoach(first);
    ASSERT_EQ(Coaches.size(), rows + 1);
    // The made-up coach is appended, so his index is the old row count. He is only picked, not
    // hired: Team is -1 and Employed 0.
    EXPECT_EQ(made, static_cast<int>(rows));
    const TCoach &coach = Coaches[made];
    EXPECT_FALSE(coach.Name.empty());
    EXPECT_EQ(coach.Team, -1);
    EXPECT_EQ(coach.PreviousTeam, -1);
    EXPECT_EQ(coach.Country, SouthAmericanCountry);
    EXPECT_EQ(coach.OfferDivision, 1);
    EXPECT_EQ(coach.Human, 0);
    EXPECT_EQ(coach.Employed, 0);
}

TEST(FindReplacementCoach, AFreeCoachOfTheDivisionElseALuredOneElseAnyFreeCoach) {
    StartCareerWorld(2);
    const int league = AddCareerCountry(SouthAmericanCountry, 2);
    const int club = ClubAt(league, 1, 18);
    const int outgoing = Teams[club].Coach;
    const int anywhere = AddFreeCoach(EuropeanCountry, 4);
    const int ofDivision = AddFreeCoach(SouthAmericanCountry, 1);

    CoachReplacement found = FindReplacementCoach(club);
    EXPECT_EQ(found.ReplacementCoach, ofDivision);
    EXPECT_EQ(found.OutgoingCoach, outgoing);
    EXPECT_EQ(found.PoachedFromClub, -1);

    Coaches[ofDivision].Employed = 1;
    {
        ScriptedRandom script{0, 0, 1, 0};
        found = FindReplacementCoach(club);
        EXPECT_EQ(found.PoachedFromClub, ClubAt(league, 1, 17));
        // The search only proposes: the lured coach still belongs to the club at place 17.
        EXPECT_EQ(found.ReplacementCoach, Teams[ClubAt(league, 1, 17)].Coach);
    }

    // The guard goes on all coaches but the last two, the free ones added above, which closes the
    // luring route.
    for (std::size_t c = 0; c + 2 < Coaches.size(); ++c) Coaches[c].HireGuard = 5;
    found = FindReplacementCoach(club);
    EXPECT_EQ(found.ReplacementCoach, anywhere);
    EXPECT_EQ(found.PoachedFromClub, -1);

    Coaches[anywhere].Employed = 1;
    found = FindReplacementCoach(club);
    EXPECT_EQ(found.ReplacementCoach, -1);
    // Without a replacement even the outgoing coach is reported as -1, though the club still has
    // him.
    EXPECT_EQ(found.OutgoingCoach, -1);
    EXPECT_EQ(found.PoachedFromClub, -1);
}
