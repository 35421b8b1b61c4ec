/*
 * Tests which clubs enter a national cup and how they are paired. ScheduleAndDraw lays out the
 * calendar and the cup fixtures of all leagues before it draws, since the draw puts clubs into the
 * entries of the starting phase and marks them InNationalCup. The clubs are read back from
 * Fixtures and compared as sets with lists of division slots, so the shuffled order does not
 * matter there; a separate test checks the shuffles by seed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "season/calendar.h"
#include "season/competition_schedule.h"
#include "season/cup_draws.h"
#include "season/fixtures.h"
#include "state/tables.h"
#include "support/season_world.h"

namespace {
using Clubs = std::set<int>;

int Slot(int division, int slot) { return Leagues[0].Composition(division, slot); }

Clubs Slots(int division, int first, int last) {
    Clubs clubs;
    for (int s = first; s <= last; ++s) clubs.insert(Slot(division, s));
    return clubs;
}

Clubs Join(std::initializer_list<Clubs> parts) {
    Clubs all;
    for (const Clubs &part : parts) all.insert(part.begin(), part.end());
    return all;
}

struct DrawnTies {
    Clubs home, away;
};

// The first legs of the starting phase; every second leg must be its first leg reversed.
DrawnTies DrawnFirstLegs(int phase, int ties) {
    DrawnTies drawn;
    const int first = FindFixture(0, 2, phase);
    EXPECT_GE(first, 0);
    for (int i = 0; i < ties; ++i) {
        // Both legs of a tie lie next to each other, so tie i starts at first + 2i.
        const TFixture &leg1 = Fixtures[static_cast<std::size_t>(first + 2 * i)];
        const TFixture &leg2 = Fixtures[static_cast<std::size_t>(first + 2 * i + 1)];
        EXPECT_EQ(leg2.HomeTeam, leg1.AwayTeam);
        EXPECT_EQ(leg2.AwayTeam, leg1.HomeTeam);
        drawn.home.insert(leg1.HomeTeam);
        drawn.away.insert(leg1.AwayTeam);
    }
    return drawn;
}

Clubs MarkedInCup() {
    Clubs marked;
    for (std::size_t t = 0; t < Teams.size(); ++t)
        if (Teams[t].InNationalCup) marked.insert(static_cast<int>(t));
    return marked;
}

void ScheduleAndDraw() {
    BuildSeasonCalendar();
    for (int league = 0; league < static_cast<int>(Leagues.size()); ++league) ScheduleCompetition(2, league);
    for (int league = 0; league < static_cast<int>(Leagues.size()); ++league) DrawNationalCup(league);
}

void World(int format, int season, int country, int divisions, int withoutDivision) {
    StartSeasonWorld(format, season);
    GameState.NationalCupsOn = 1;
    AddLeagueCountry(country, divisions, withoutDivision);
}
}  // namespace

TEST(NationalCupDraw, WhoIsDrawnIntoWhichList) {
    struct Case {
        const char *what;
        // Functions, not values, because club indices exist only after setUp has built the world.
        std::function<void()> setUp;
        std::function<DrawnTies()> expected;  // first-leg home and away sides; one list for a cup of 16
    };
    // A cup of 32 draws one list at home in the first legs and another away, 16 clubs each. In the
    // first case the away list takes 4 clubs from division 1, 2 human clubs, then slots 1-4 and
    // 6-11 of division 2, passing over the human club in slot 5: 4 + 2 + 4 + 6 = 16.
    const Case cases[] = {
        {"20-club cup: division 2's human clubs come before its others",
         [] {
             World(2, 1, 97, 2, 0);
             MakeHumanClub(Slot(2, 18));
             MakeHumanClub(Slot(2, 5));
         },
         [] {
             return DrawnTies{
                 Slots(1, 1, 16),
                 Join({Slots(1, 17, 20), {Slot(2, 5), Slot(2, 18)}, Slots(2, 1, 4), Slots(2, 6, 11)})};
         }},
        {"country 29 in season 1 follows the general rule",
         [] {
             World(2, 1, 29, 2, 0);
             // The mark is set to show that it has no effect in season 1: the club in slot 1 is
             // still drawn.
             Teams[static_cast<std::size_t>(Slot(1, 1))].InContinentalCup1 = 1;
         },
         [] {
             return DrawnTies{Slots(1, 1, 16), Join({Slots(1, 17, 20), Slots(2, 1, 12)})};
         }},
        {"country 29 from season 2 leaves its first-cup clubs out",
         [] {
             World(2, 2, 29, 2, 0);
             // Four marked clubs leave exactly 16 of division 1 for the home list, so division 2
             // supplies the away list alone.
             for (int s : {1, 2, 3, 9}) Teams[static_cast<std::size_t>(Slot(1, s))].InContinentalCup1 = 1;
         },
         [] {
             return DrawnTies{Join({Slots(1, 4, 8), Slots(1, 10, 20)}), Slots(2, 1, 16)};
         }},
        {"10-club cup of 32 completes list B with clubs without a division", [] { World(4, 1, 97, 3, 3); },
         [] {
             // The clubs without a division follow the last divisional club in Teams; 4 + 10 + 2 =
             // 16, so only two of the three get in.
             const int d0 = Slot(3, 10) + 1;
             return DrawnTies{Join({Slots(1, 1, 10), Slots(2, 1, 6)}),
                              Join({Slots(2, 7, 10), Slots(3, 1, 10), {d0, d0 + 1}})};
         }},
        {"10-club cup of 16 with three human clubs in division 2",
         [] {
             World(4, 1, 97, 2, 0);
             // After 10 clubs of division 1 and these 3, three places remain; slot 2 is already
             // in, so slots 1, 3 and 4 take them.
             for (int s : {2, 6, 9}) MakeHumanClub(Slot(2, s));
         },
         [] {
             return DrawnTies{Join({Slots(1, 1, 10),
                                    {Slot(2, 2), Slot(2, 6), Slot(2, 9)},
                                    {Slot(2, 1), Slot(2, 3), Slot(2, 4)}}),
                              {}};
         }},
    };
    for (const Case &c : cases) {
        c.setUp();
        ScheduleAndDraw();
        const DrawnTies want = c.expected();
        // An empty away list stands for a cup of 16, which starts at phase 2 with 8 ties and draws
        // both sides from one list.
        const bool firstPhase = !want.away.empty();
        const DrawnTies got = DrawnFirstLegs(firstPhase ? 1 : 2, firstPhase ? 16 : 8);
        if (firstPhase) {
            EXPECT_EQ(got.home, want.home) << c.what;
            EXPECT_EQ(got.away, want.away) << c.what;
        } else {
            EXPECT_EQ(Join({got.home, got.away}), want.home) << c.what;
        }
        EXPECT_EQ(MarkedInCup(), Join({want.home, want.away})) << c.what;
    }
}

TEST(NationalCupDraw, ACupThatCannotBeFilledIsNotPlayed) {
    StartWorldWithAnUnfillableCup();
    ScheduleAndDraw();
    EXPECT_EQ(FindFixture(0, 2, 1), -1);
    EXPECT_EQ(FindFixture(0, 2, 5), -1);
    for (const TFixture &f : Fixtures) EXPECT_EQ(f.Region, 1);
    EXPECT_EQ(Fixtures.size(), 62u) << "the other country's cup stays";
    for (int team : ClubsOfCountry(97)) EXPECT_FALSE(Teams[static_cast<std::size_t>(team)].InNationalCup);
}

TEST(NationalCupDraw, TheShufflesDecideThePairs) {
    auto draw = [](uint64_t seed) {
        StartSeasonWorld(2, 1, seed);
        GameState.NationalCupsOn = 1;
        AddLeagueCountry(97, 2);
        ScheduleAndDraw();
        std::vector<int> homes;
        for (const TFixture &f : Fixtures) homes.push_back(f.HomeTeam);
        return homes;
    };
    // Only the seed differs between the calls, and the home clubs are kept in fixture order, so a
    // difference must come from the shuffles.
    EXPECT_EQ(draw(5), draw(5));
    EXPECT_NE(draw(5), draw(6));
}
