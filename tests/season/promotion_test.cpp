/*
 * Checks how a league is recomposed at the end of a season, at two levels. NextComposition is fed
 * made-up standings whose club numbers tell where each club came from, so the resulting slots can
 * be read directly. PromoteAndRelegate then runs on a small built world, where club records,
 * league grids and coaches must agree afterwards. Anything describing the old season, such as the
 * outside clubs or the last two places, has to be read before that call, because it rewrites them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "season/promotion.h"
#include "state/fixed_tables.h"
#include "state/tables.h"
#include "support/season_world.h"

namespace {
// Numbered clubs reach at most 420 (division 4, place 20), so 900 and 901 cannot be mistaken for
// one of them.
constexpr int NewA = 900;
constexpr int NewB = 901;

// The club placed p-th in division d is 100 d + p.
DivisionGrid NumberedStandings(int divisions, int clubs) {
    DivisionGrid g;
    // Cells beyond the divisions in use stay -1, which the test later expects to find in the
    // result as well.
    std::fill(g.begin(), g.end(), -1);
    for (int d = 1; d <= divisions; ++d)
        for (int p = 1; p <= clubs; ++p) g(d, p) = 100 * d + p;
    return g;
}

struct Slot {
    int division, slot, club;
};

// A newcomer of -1 means that nobody comes up for that place. The expected slots are a selection
// around the boundaries, while leaving is the complete list in order.
struct Case {
    std::string what;
    int clubs, divisions;
    Newcomers newcomers;
    std::vector<Slot> expected;
    std::vector<int32_t> leaving;
};

TEST(NextComposition, MovesClubsBetweenNeighboursAndBringsNewcomersIntoTheLowestDivision) {
    // Neighbouring divisions exchange four clubs when they have 20 and two when they have 10. With
    // 20 clubs, 201 to 204 take slots 17 to 20 of division 1, and 117 to 120 take slots 1 to 4 of
    // division 2. Each newcomer is tied to one of the last two slots of the lowest division: with
    // the first missing and 10 clubs, 309 keeps slot 9 while the second newcomer replaces 310 in
    // slot 10.
    const Case cases[] = {
        {"20 clubs, one division: 19th and 20th make way",
         20, 1, {NewA, NewB},
         {{1, 1, 101}, {1, 4, 104}, {1, 16, 116}, {1, 17, 117}, {1, 18, 118}, {1, 19, NewA}, {1, 20, NewB}},
         {119, 120}},
        {"20 clubs, two divisions: four up, four down",
         20, 2, {NewA, NewB},
         {{1, 1, 101}, {1, 16, 116}, {1, 17, 201}, {1, 20, 204}, {2, 1, 117}, {2, 4, 120}, {2, 5, 205},
          {2, 16, 216}, {2, 17, 217}, {2, 18, 218}, {2, 19, NewA}, {2, 20, NewB}},
         {219, 220}},
        {"20 clubs, four divisions: the middle ones take from both sides",
         20, 4, {NewA, NewB},
         {{3, 1, 217}, {3, 4, 220}, {3, 5, 305}, {3, 17, 401}, {3, 20, 404}, {4, 1, 317}, {4, 18, 418},
          {4, 19, NewA}, {4, 20, NewB}},
         {419, 420}},
        {"20 clubs, no newcomer: the last two stay", 20, 2, {-1, -1}, {{2, 19, 219}, {2, 20, 220}}, {}},
        {"20 clubs, one newcomer: only the 19th leaves", 20, 2, {NewA, -1}, {{2, 19, NewA}, {2, 20, 220}}, {219}},
        {"10 clubs, two divisions: two up, two down",
         10, 2, {NewA, NewB},
         {{1, 1, 101}, {1, 8, 108}, {1, 9, 201}, {1, 10, 202}, {2, 1, 109}, {2, 2, 110}, {2, 3, 203},
          {2, 8, 208}, {2, 9, NewA}, {2, 10, NewB}},
         {209, 210}},
        {"10 clubs, four divisions",
         10, 4, {NewA, NewB},
         {{2, 9, 301}, {2, 10, 302}, {3, 1, 209}, {3, 2, 210}, {3, 3, 303}, {3, 8, 308}, {3, 9, 401},
          {3, 10, 402}, {4, 1, 309}, {4, 2, 310}, {4, 8, 408}, {4, 9, NewA}, {4, 10, NewB}},
         {409, 410}},
        {"10 clubs, three divisions, first newcomer missing", 10, 3, {-1, NewB}, {{3, 9, 309}, {3, 10, NewB}}, {310}},
        {"10 clubs, no newcomer", 10, 2, {-1, -1}, {{2, 9, 209}, {2, 10, 210}}, {}},
    };
    for (const Case &c : cases) {
        std::vector<int32_t> leaving;
        const DivisionGrid next = NextComposition(NumberedStandings(c.divisions, c.clubs), c.divisions, c.clubs,
                                                  c.newcomers, leaving);
        for (const Slot &s : c.expected)
            EXPECT_EQ(next(s.division, s.slot), s.club) << c.what << ": division " << s.division << " slot " << s.slot;
        // Vectors compare in order, so the club from the second-last place must come before the
        // last one.
        EXPECT_EQ(leaving, c.leaving) << c.what;
        // Every division keeps its size, and no club is in two places.
        std::set<int32_t> seen;
        // The expected slots cover only part of the grid; this walk over every slot catches a hole
        // or a duplicate anywhere else.
        for (int d = 1; d <= c.divisions; ++d)
            for (int s = 1; s <= c.clubs; ++s) {
                EXPECT_GE(next(d, s), 0) << c.what;
                EXPECT_TRUE(seen.insert(next(d, s)).second) << c.what << ": club " << next(d, s) << " twice";
            }
        for (int32_t club : c.leaving) EXPECT_FALSE(seen.contains(club)) << c.what;
        for (int d = c.divisions + 1; d <= 4; ++d) EXPECT_EQ(next(d, 1), -1) << c.what;
    }
}

// Clubs by division after the rollover's recomposition.
std::vector<int> ClubsOfDivision(int country, int division) {
    std::vector<int> clubs;
    // Division 0 holds the country's clubs outside the league, so the same helper finds both
    // members and outsiders.
    for (int team : ClubsOfCountry(country))
        if (Teams[static_cast<std::size_t>(team)].Division == division) clubs.push_back(team);
    return clubs;
}

TEST(PromoteAndRelegate, GivesEveryClubItsNewDivisionAndWelcomesTheNewcomers) {
    // The number of newcomers is limited by the clubs available outside: three give two, one gives
    // one, and none gives none.
    struct WorldCase {
        std::string what;
        int format, divisions, outside;
        int newcomers;  // how many clubs come up from outside the league
    } cases[] = {
        {"20 clubs, two divisions, three clubs outside", 2, 2, 3, 2},
        {"10 clubs, three divisions, one club outside", 4, 3, 1, 1},
        {"10 clubs, two divisions, nobody outside", 4, 2, 0, 0},
    };
    for (const WorldCase &c : cases) {
        StartSeasonWorld(c.format, 1, 7);
        InitFixedTables();
        const int league = AddLeagueCountry(29, c.divisions, c.outside);
        const int size = c.format == 2 ? 20 : 10;
        // Taken before the call, since clubs that come up lose their division 0 and could no
        // longer be found this way.
        const std::vector<int> outsiders = ClubsOfDivision(29, 0);
        PromoteAndRelegate(league);
        const TLeague &l = Leagues[static_cast<std::size_t>(league)];
        for (int d = 1; d <= c.divisions; ++d) {
            EXPECT_EQ(static_cast<int>(ClubsOfDivision(29, d).size()), size) << c.what << ": division " << d;
            for (int s = 1; s <= size; ++s) {
                // The new season's standings start out in the order of the composition, and each
                // listed club's own record must name the same division.
                EXPECT_EQ(l.Standings(d, s), l.Composition(d, s)) << c.what;
                EXPECT_EQ(Teams[static_cast<std::size_t>(l.Composition(d, s))].Division, d) << c.what;
            }
        }
        int arrived = 0;
        for (int team : outsiders) {
            const TTeam &t = Teams[static_cast<std::size_t>(team)];
            // A club still in division 0 did not come up; with three outside and two places, one
            // is passed over here.
            if (t.Division == 0) continue;
            ++arrived;
            EXPECT_EQ(t.Division, c.divisions) << c.what;
            // Coming up resets both confidence values to 100 and takes the ticket price from the
            // reference row of the division entered.
            EXPECT_EQ(t.BoardConfidence, 100) << c.what;
            EXPECT_EQ(t.FansConfidence, 100) << c.what;
            EXPECT_EQ(t.TicketPrice[1], ReferenceTicketPrices[c.divisions][1]) << c.what;
        }
        EXPECT_EQ(arrived, c.newcomers) << c.what;
        // Each arrival pushes one club out, so the number outside does not change: 3 - 2 + 2 = 3.
        EXPECT_EQ(static_cast<int>(ClubsOfDivision(29, 0).size()), c.outside) << c.what;
        EXPECT_EQ(GameState.LeagueRound, 1) << c.what;
    }
}
}  // namespace

namespace {
TEST(PromoteAndRelegate, ANewcomerWithoutACoachTakesTheCoachOfAClubThatLeftTheLeague) {
    StartSeasonWorld(4, 1, 5);
    InitFixedTables();
    const int league = AddLeagueCountry(29, 2, 2);
    const std::vector<int> outsiders = ClubsOfDivision(29, 0);
    const int clubs = static_cast<int>(Teams.size());
    Coaches.resize(static_cast<std::size_t>(clubs));
    Finances.resize(static_cast<std::size_t>(clubs));
    // Coach and club share a number at the start, so a coach's index later shows which club he
    // came from.
    for (int team = 0; team < clubs; ++team) {
        Coaches[static_cast<std::size_t>(team)].Name.assign("Coach " + std::to_string(team));
        Coaches[static_cast<std::size_t>(team)].Team = team;
        Coaches[static_cast<std::size_t>(team)].Employed = 1;
        Teams[static_cast<std::size_t>(team)].Coach = team;
    }
    // The outside clubs lose their coaches on both sides of the link, and those coaches are
    // unemployed, so the newcomers arrive with the post vacant.
    for (int team : outsiders) {
        Teams[static_cast<std::size_t>(team)].Coach = -1;
        Coaches[static_cast<std::size_t>(team)].Team = -1;
        Coaches[static_cast<std::size_t>(team)].Employed = 0;
    }
    const TLeague &l = Leagues[static_cast<std::size_t>(league)];
    // Read before the call, because the standings are overwritten by the new composition.
    const int ninth = l.Standings(2, 9), tenth = l.Standings(2, 10);

    PromoteAndRelegate(league);

    for (int team : outsiders) {
        const TTeam &t = Teams[static_cast<std::size_t>(team)];
        ASSERT_EQ(t.Division, 2);
        ASSERT_GE(t.Coach, 0);
        // Either coach may go to either newcomer. The link back from the coach, checked next, also
        // rules out both clubs sharing one, as a coach names a single team.
        EXPECT_TRUE(t.Coach == ninth || t.Coach == tenth) << "coach " << t.Coach;
        EXPECT_EQ(Coaches[static_cast<std::size_t>(t.Coach)].Team, team);
    }
    for (int gone : {ninth, tenth}) {
        EXPECT_EQ(Teams[static_cast<std::size_t>(gone)].Division, 0);
        EXPECT_EQ(Teams[static_cast<std::size_t>(gone)].Coach, -1);
    }
    // No coach is left naming a club that names another coach.
    for (int c = 0; c < clubs; ++c) {
        // A coach with a negative team has no post and is skipped; every other one must be named
        // by the club he names.
        const TCoach &coach = Coaches[static_cast<std::size_t>(c)];
        if (coach.Team >= 0) EXPECT_EQ(Teams[static_cast<std::size_t>(coach.Team)].Coach, c) << "coach " << c;
    }
}
}  // namespace
