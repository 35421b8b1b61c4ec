/*
 * Tests how job offers for a human coach are drawn, for one out of work, at the end of a season
 * and in mid-season. Each test builds a career world, adds countries with their leagues, places a
 * coach or his club, and calls one builder, which leaves its result in the four slots of the
 * global JobOffers, with -1 for an empty slot. ScriptedRandom feeds the builder fixed draws and
 * records the size of each range asked for, so the tests pin the number and order of draws as well
 * as the offers. A change in drawing order therefore breaks them even if the offers stay
 * plausible.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "club/job_offers.h"
#include "state/random.h"
#include "state/tables.h"
#include "support/career_world.h"
#include "support/scripted_random.h"

namespace {
constexpr int NoLeague = -1;

// Copies the slots into a vector so that empty ones and their positions are compared too.
std::vector<int32_t> Offers() { return {JobOffers.begin(), JobOffers.end()}; }

// The round brackets matter: with braces this would be a list of the two numbers instead of a run
// of equal values.
std::vector<int32_t> Repeated(int32_t value, int times) { return std::vector<int32_t>(times, value); }

std::vector<int32_t> Joined(std::initializer_list<std::vector<int32_t>> parts) {
    std::vector<int32_t> all;
    for (const auto &part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The club the human coach leads in these cases, with its place and board.
int MakeHumanClubAt(int league, int division, int place, int confidence) {
    const int club = ClubAt(league, division, place);
    Teams[club].Human = 1;
    Teams[club].BoardConfidence = confidence;
    return club;
}
}  // namespace

TEST(BuildUnemployedCoachOffers, APlaceDrawGivesUpAfterTwoHundredDrawsAndTheNextSlotGoesOn) {
    StartCareerWorld(2);
    AddCareerCountry(SouthAmericanCountry, 1);
    const int abroad = AddCareerCountry(EuropeanCountry, 1);
    // The first country added holds clubs 0 to 19, its single division of twenty.
    for (int club = 0; club < 20; ++club) Teams[club].Human = 1;  // nobody in SouthAmericanCountry can offer
    const int coach = AddUnemployedHumanCoach(SouthAmericanCountry, 1);
    // Two offers; the division he left; 200 places in SouthAmericanCountry; then EuropeanCountry, the same
    // division, place 20.
    ScriptedRandom script(Joined({{1, 50}, Repeated(3, 200), {1, 50, 0}}));
    BuildUnemployedCoachOffers(SouthAmericanCountry, coach);
    EXPECT_EQ(Offers(), (std::vector<int32_t>{-1, ClubAt(abroad, 1, 20), -1, -1}));
    // A place is drawn from 11 values, 10 to 20, with 0 giving place 20. The first slot asks 200
    // times and stays -1, and the second asks once and succeeds, hence 201. The failed slot is not
    // closed up, so the offer stands in slot 1.
    EXPECT_EQ(std::count(script.Asked().begin(), script.Asked().end(), 11), 201);
    EXPECT_FALSE(script.ScriptLeft());
}

// The first division draw decides whether he moves: 31 keeps the division, 30 leaves it. The
// second gives the direction: from division 2, 19 leads to 1 and 20 to 3. At the ends the result
// stays within 1 to 4, and a coach with no former division, 0, is treated as one of division 4.
TEST(BuildUnemployedCoachOffers, TheDivisionIsTheOneHeLeftOrANeighbour) {
    struct Case {
        int offerDivision;
        std::vector<int32_t> divisionDraws;
        int division, place;
    } cases[] = {
        {2, {31}, 2, 20},     {2, {30, 19}, 1, 20}, {2, {30, 20}, 3, 20}, {4, {30, 10}, 4, 15},
        {1, {30, 10}, 1, 20}, {0, {31}, 4, 15},     {3, {30, 50}, 4, 15},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "division " << c.offerDivision << " draws " << c.divisionDraws.size());
        StartCareerWorld(2);
        const int league = AddCareerCountry(SouthAmericanCountry, 4);
        const int coach = AddUnemployedHumanCoach(SouthAmericanCountry, c.offerDivision);
        // The leading 0 asks for a single offer and the closing 0 takes the lowest place, which is
        // 20, or 15 in the smaller division 4.
        ScriptedRandom script(Joined({{0}, c.divisionDraws, {0}}));
        BuildUnemployedCoachOffers(SouthAmericanCountry, coach);
        EXPECT_EQ(Offers(), (std::vector<int32_t>{ClubAt(league, c.division, c.place), -1, -1, -1}));
        EXPECT_FALSE(script.ScriptLeft());
    }
}

TEST(BuildUnemployedCoachOffers, ACoachOfACountryWithoutLeagueLooksToHisLastClubsLeague) {
    StartCareerWorld(2);
    const int home = AddCareerCountry(SouthAmericanCountry, 1);
    const int abroad = AddCareerCountry(EuropeanCountry, 1);
    const int lastClub = ClubAt(abroad, 1, 3);
    const int wanderer = AddUnemployedHumanCoach(0, 1, lastClub);
    const int newcomer = AddUnemployedHumanCoach(0, 1);
    {
        // Both coaches get the same draws, so the different leagues come from the last club alone.
        // The block ends this script before the next one is set up.
        ScriptedRandom script{0, 50, 0};
        BuildUnemployedCoachOffers(0, wanderer);
        EXPECT_EQ(JobOffers[0], ClubAt(abroad, 1, 20));
    }
    ScriptedRandom script{0, 50, 0};
    BuildUnemployedCoachOffers(0, newcomer);
    EXPECT_EQ(JobOffers[0], ClubAt(home, 1, 20)) << "the first league of the game";
}

TEST(BuildUnemployedCoachOffers, OffersComeFromTheLowerPlacesAndNeverFromHisLastClub) {
    struct Case {
        int offerDivision;
        std::size_t mostOffers;
        bool onlyAtHome;
    } cases[] = {{0, 2, true}, {3, 4, true}, {4, 2, true}, {1, 4, false}, {2, 4, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.offerDivision);
        StartCareerWorld(2);
        const int home = AddCareerCountry(SouthAmericanCountry, 4);
        AddCareerCountry(EuropeanCountry, 4);
        // This club and the human one below stand in places that could be drawn, 15 and 18 of
        // division 2, so what keeps them out is the exclusion itself and not the range of places.
        const int lastClub = ClubAt(home, 2, 15);
        const int coach = AddUnemployedHumanCoach(SouthAmericanCountry, c.offerDivision, lastClub);
        const int human = ClubAt(home, 2, 18);
        Teams[human].Human = 1;
        bool foreign = false;
        // Real seeded draws replace the script here, because the rules must hold for many
        // sequences. Fixed seeds keep a failure repeatable.
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            SeedRandom(seed);
            BuildUnemployedCoachOffers(SouthAmericanCountry, coach);
            std::set<int32_t> offered;
            for (int32_t club : JobOffers) {
                if (club < 0) continue;
                EXPECT_TRUE(offered.insert(club).second) << "offered twice";
                EXPECT_NE(club, lastClub);
                EXPECT_NE(club, human);
                // Offers come from place 10 downwards, or from place 6 in division 4.
                EXPECT_GE(Teams[club].TablePosition[1], Teams[club].Division == 4 ? 6 : 10);
                foreign |= Teams[club].Country != SouthAmericanCountry;
            }
            EXPECT_LE(offered.size(), c.mostOffers);
            EXPECT_GE(offered.size(), 1u);
        }
        // The flag gathers over the 300 seeds: coaches from divisions 1 and 2 must get at least
        // one offer from abroad, the others none.
        EXPECT_EQ(foreign, !c.onlyAtHome);
    }
}

TEST(BuildSeasonEndJobOffers, AForeignTopDivisionAndForCountry29ItsOwnLeague) {
    struct Case {
        const char *what;
        int place, confidence;
        std::vector<int32_t> script;
        std::vector<std::array<int, 3>> offers;  // league, division, place
        int emptyPlace = 0;                      // of EuropeanCountry's first division
    } cases[] = {
        {"home only", 3, 50, {5, 0, 0, 0, 0, 31}, {{0, 4, 10}, {0, 1, 12}}},
        {"both", 2, 90, {11, 0, 1, 99, 1, 4, 3, 50, 6, 31}, {{1, 1, 2}, {0, 4, 14}, {0, 1, 18}}},
        {"leader", 1, 90, {11, 1, 0, 1, 3, 2, 31, 0, 30}, {{1, 1, 2}, {0, 4, 13}, {0, 1, 4}}},
        {"empty abroad", 2, 90, {11, 1, 99, 1, 0, 0, 0, 0, 0}, {{0, 4, 10}}, 2},
        {"11th", 11, 90, {11}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        StartCareerWorld(2);
        const int home = AddCareerCountry(SouthAmericanCountry, 4);
        const int abroad = AddCareerCountry(EuropeanCountry, 1);
        // Clears the place in the table. The foreign offer is then dropped, and the next offer
        // moves up into slot 0 instead of leaving a gap.
        if (c.emptyPlace) Leagues[abroad].Standings(1, c.emptyPlace) = -1;
        const int club = MakeHumanClubAt(home, 1, c.place, c.confidence);
        ScriptedRandom script(c.script);
        BuildSeasonEndJobOffers(club);
        // The expected order is the foreign club, then division 4 at home, then division 1 at
        // home, packed from slot 0. ClubAt turns each triple into a club number.
        std::vector<int32_t> expected(4, -1);
        for (std::size_t k = 0; k < c.offers.size(); ++k)
            expected[k] = ClubAt(c.offers[k][0], c.offers[k][1], c.offers[k][2]);
        EXPECT_EQ(Offers(), expected);
        // A script used up to its end proves that no draw was skipped.
        EXPECT_FALSE(script.ScriptLeft());
    }
}

TEST(BuildSeasonEndJobOffers, TheDrawOfAnotherLeagueGivesUpAfterTwoHundredDraws) {
    StartCareerWorld(2);
    AddCareerCountry(EuropeanCountry, 1);
    // Added second, so the club's own league is number 1, and each scripted 1 draws the league
    // that may not be used.
    const int home = AddCareerCountry(SouthAmericanCountry, 1);
    const int club = MakeHumanClubAt(home, 1, 1, 90);
    ScriptedRandom script(Joined({{11}, Repeated(1, 200)}));
    BuildSeasonEndJobOffers(club);
    EXPECT_EQ(Offers(), (std::vector<int32_t>(4, -1)));
    // One draw out of 100 opens the way abroad, then come 200 draws between two leagues. The bound
    // keeps the loop from running on when the own league keeps coming up.
    EXPECT_EQ(script.Asked(), Joined({{100}, Repeated(2, 200)}));
}

// In leagues of twenty the draw of 2 chooses between the division above at home, 0, and the same
// step up abroad, 1. From division 1 a foreign league is drawn instead: in the case with 0, 0, 1,
// 4, the second 0 hits the own league and is repeated, 1 finds the other, and 4 leads to place 6.
// From division 2 the draw of 100 picks the range: 81 leads to one of 8 places and 80 to one of 6,
// and the last of each is 15 and 19.
TEST(BuildMidSeasonJobOffers, AClubDoingWellHearsFromTheDivisionAboveOrFromAbroad) {
    struct Case {
        const char *what;
        int format, division, place, confidence;
        std::vector<int32_t> script, asked;
        int league, offerDivision, offerPlace;  // league -1: no offer
        int emptyDivision = 0, emptyPlace = 0;  // of EuropeanCountry
    } cases[] = {
        {"20s, 4th division", 2, 4, 3, 90, {0, 2}, {2, 5}, 0, 3, 16},
        {"20s, 4th division, 4th place", 2, 4, 4, 90, {0}, {2}, NoLeague, 0, 0},
        {"20s, board not confident", 2, 4, 1, 80, {0}, {2}, NoLeague, 0, 0},
        {"20s, 3rd division", 2, 3, 4, 90, {1, 4}, {2, 5}, 1, 2, 10},
        {"20s, 2nd division, high start", 2, 2, 1, 90, {0, 81, 7}, {2, 100, 8}, 0, 1, 15},
        {"20s, 2nd division, low start", 2, 2, 4, 90, {0, 80, 5}, {2, 100, 6}, 0, 1, 19},
        {"20s, 1st division abroad", 2, 1, 3, 90, {0, 0, 1, 4}, {2, 2, 2, 5}, 1, 1, 6},
        {"20s, empty places passed over", 2, 3, 4, 90, {1, 4}, {2, 5}, 1, 2, 9, 2, 10},
        {"10s, 4th division, three up", 4, 4, 2, 90, {0, 99}, {2, 100}, 0, 1, 6},
        {"10s, 4th division, no such division", 4, 4, 1, 90, {1, 50, 31}, {2, 100, 100}, NoLeague, 0, 0},
        {"10s, 4th division, 3rd place", 4, 4, 3, 90, {0, 50, 31}, {2, 100, 100}, NoLeague, 0, 0},
        {"10s, 3rd division, two up", 4, 3, 2, 90, {0, 10}, {2, 100}, 0, 1, 6},
        {"10s, 2nd division leader", 4, 2, 1, 90, {1}, {2}, 1, 1, 3},
        {"10s, 2nd division", 4, 2, 2, 90, {1}, {2}, 1, 1, 1},
        {"10s, an empty place ends it", 4, 2, 1, 90, {1}, {2}, NoLeague, 0, 0, 1, 3},
        {"10s, 1st division abroad", 4, 1, 1, 90, {0, 0, 1, 99}, {2, 2, 2, 100}, 1, 1, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        StartCareerWorld(c.format);
        const int home = AddCareerCountry(SouthAmericanCountry, 4);
        // With leagues of ten the foreign country has just two divisions, which makes the case of
        // a missing division possible.
        const int abroad = AddCareerCountry(EuropeanCountry, c.format == 2 ? 4 : 2);
        if (c.emptyPlace) Leagues[abroad].Standings(c.emptyDivision, c.emptyPlace) = -1;
        const int club = MakeHumanClubAt(home, c.division, c.place, c.confidence);
        ScriptedRandom script(c.script);
        BuildMidSeasonJobOffers(club);
        const int32_t expected = c.league == NoLeague ? -1 : ClubAt(c.league, c.offerDivision, c.offerPlace);
        EXPECT_EQ(Offers(), (std::vector<int32_t>{expected, -1, -1, -1}));
        // Comparing the ranges also shows where the builder stopped: after an unsuitable place or
        // a confidence of 80 nothing follows the first draw.
        EXPECT_EQ(script.Asked(), c.asked);
    }
}

TEST(BuildMidSeasonJobOffers, HumanClubsDoNotOfferAndTheLeagueDrawIsBounded) {
    StartCareerWorld(2);
    const int home = AddCareerCountry(SouthAmericanCountry, 4);
    const int club = MakeHumanClubAt(home, 3, 1, 90);
    Teams[ClubAt(home, 2, 10)].Human = 1;
    {
        ScriptedRandom script{0, 4};
        BuildMidSeasonJobOffers(club);
        // The draw of 4 leads to place 10. Its human club is passed over for the next one up,
        // place 9, as an empty place is.
        EXPECT_EQ(JobOffers[0], ClubAt(home, 2, 9));
    }
    AddCareerCountry(EuropeanCountry, 1);
    const int leader = MakeHumanClubAt(home, 1, 1, 90);
    ScriptedRandom script(Joined({{1}, Repeated(0, 200)}));
    BuildMidSeasonJobOffers(leader);
    EXPECT_EQ(Offers(), (std::vector<int32_t>(4, -1)));
    // The first draw and the 200 league draws each have two outcomes, so 201 equal entries are
    // expected.
    EXPECT_EQ(script.Asked(), Repeated(2, 201));
}
