// Knock-out ties: who goes through after two legs, the shoot-outs of every kind of tie, and a cup
// stage settled from its fixtures to the next stage and to the champion.
#include <gtest/gtest.h>

#include <vector>

#include "match/shootouts.h"
#include "match/tie_decisions.h"
#include "season/fixtures.h"
#include "state/random.h"
#include "state/tables.h"
#include "support/club_world.h"

namespace {
// A is at home first, so its total is firstHome + secondAway and B's is firstAway + secondHome.
// Legs of 3-0 and 1-0 thus make 3-1 for A.
struct TieCase {
    const char *what;
    int firstHome, firstAway, secondHome, secondAway;  // second leg: B at home
    TieOutcome outcome;
};

// A later criterion counts only when the earlier ones are level. For 1-1 and 2-2 no leg is won and
// the total is 3-3, so away goals decide: A scored 2 at B's ground, B scored 1 at A's.
TEST(TieDecisions, LegsWonThenAggregateThenAwayGoalsThenLevel) {
    const TieCase cases[] = {
        {"one leg each, A ahead on aggregate 3-1", 3, 0, 1, 0, TieOutcome::FirstClub},
        {"A won a leg, the other drawn: legs before goals", 1, 0, 1, 1, TieOutcome::FirstClub},
        {"B won a leg 4-0, A the other 1-0: still legs level, B on aggregate", 1, 0, 4, 0, TieOutcome::SecondClub},
        {"one leg each, B ahead on aggregate 3-2", 2, 0, 3, 0, TieOutcome::SecondClub},
        {"1-1 and 2-2: A through on away goals, 2 against 1", 1, 1, 2, 2, TieOutcome::FirstClub},
        {"2-2 and 1-1: B through on away goals", 2, 2, 1, 1, TieOutcome::SecondClub},
        {"both legs won by B", 0, 2, 1, 0, TieOutcome::SecondClub},
        {"2-1 and 2-1: level on legs, goals and away goals", 2, 1, 2, 1, TieOutcome::Level},
        {"both legs 0-0: no extra time, straight to the shoot-out", 0, 0, 0, 0, TieOutcome::Level},
    };
    for (const TieCase &c : cases)
        EXPECT_EQ(DecideTie(c.firstHome, c.firstAway, c.secondHome, c.secondAway), c.outcome) << c.what;
}

// The first draw belongs to side 1, which also wins when the draws are equal. The expected score
// differs by rule as well as by winner.
struct ShootoutCase {
    const char *what;
    ShootoutRule rule;
    int32_t firstDraw, secondDraw;
    ShootoutResult result;
};

TEST(TieDecisions, RandomShootoutsOfEveryKindOfTie) {
    const ShootoutCase cases[] = {
        {"two legs, equal draws: side 1, 5 to 4", ShootoutRule::TwoLeggedTie, 4, 4, {1, 5, 4}},
        {"two legs, side 2 draws higher: 6 to 5", ShootoutRule::TwoLeggedTie, 2, 5, {2, 5, 6}},
        {"national teams, equal draws: team A, 7 to 6", ShootoutRule::NationalTie, 4, 4, {1, 7, 6}},
        {"national teams, team B draws higher: 5 to 6", ShootoutRule::NationalTie, 1, 3, {2, 5, 6}},
        {"club world, equal draws: team A, 6 to 5", ShootoutRule::ClubWorldTie, 3, 3, {1, 6, 5}},
        {"club world, team B draws higher: 6 to 7", ShootoutRule::ClubWorldTie, 1, 4, {2, 6, 7}},
    };
    for (const ShootoutCase &c : cases) {
        std::vector<int32_t> draws{c.firstDraw, c.secondDraw};
        InstallRandomSource([&draws](int32_t) {
            // Draws are handed out in order and removed. Taking the front needs one left, so a
            // shoot-out may ask for no more than the two given.
            const int32_t d = draws.front();
            draws.erase(draws.begin());
            return d;
        });
        const ShootoutResult r = RandomShootout(c.rule);
        // The source holds a reference to this case's draws, so it is removed before they go out
        // of scope.
        InstallRandomSource({});
        EXPECT_EQ(r.Winner, c.result.Winner) << c.what;
        EXPECT_EQ(r.Side1Goals, c.result.Side1Goals) << c.what;
        EXPECT_EQ(r.Side2Goals, c.result.Side2Goals) << c.what;
    }
}

// A shown shoot-out decides instead of the draws; a port that shows nothing leaves them to decide.
class ScriptedShootout : public MatchPrompts {
public:
    // Keeps the request so that a test can see what was asked, and returns the result prepared in
    // answer.
    ShootoutOutcome PlayShootout(const ShootoutRequest &r) override {
        request = r;
        return answer;
    }
    ShootoutOutcome answer;
    ShootoutRequest request;
};

constexpr double Day = 40300;

void SetSlot(int slot, int home, int away, int homeGoals, int awayGoals) {
    jogos &m = RoundMatches[static_cast<std::size_t>(slot)];
    m.HomeTeam = home;
    m.AwayTeam = away;
    m.HomeGoals = homeGoals;
    m.AwayGoals = awayGoals;
    // The count follows the highest slot filled, so slots may be set in any order.
    RoundMatchCount = std::max(RoundMatchCount, slot);
}

// League 0's cup at its semi-finals (stage 4): two ties, then the undrawn final, then another
// country's cup behind it.
void BuildCupSemiFinals() {
    BuildClubWorld(8);
    ResetSectionTables();
    // Stage 4 after its second leg, the point at which both ties can be settled.
    GameState.CupPhase = 4;
    GameState.CupLeg = 2;
    // An even 50 for everyone lets the tests read each change in confidence directly from the
    // final value.
    for (int t = 0; t < 8; ++t) Club(t).FansConfidence = Club(t).BoardConfidence = 50;
    // The two legs of a tie are neighbours with the clubs swapped, so fixtures 0 and 1 are one tie
    // and 2 and 3 the next.
    AddFixture(0, 1, 4, 2, 0, 1, 3, Day);
    AddFixture(1, 0, 4, 2, 0, 1, 3, Day);
    AddFixture(2, 3, 4, 2, 0, 2, 2, Day);
    AddFixture(3, 2, 4, 2, 0, 2, 2, Day);
    // -1 marks a club not yet known; settling the semi-finals fills both legs of the final.
    AddFixture(-1, -1, 5, 2, 0, 1, 1, Day);
    AddFixture(-1, -1, 5, 2, 0, 1, 1, Day);
    // Clubs 6 and 7 belong to the other cup, so a settlement that ran past league 0's final would
    // show in their cash.
    AddFixture(6, 7, 5, 2, 1, 1, 1, Day);
    AddFixture(7, 6, 5, 2, 1, 1, 1, Day);
}

void SetResult(int fixture, int home, int away) {
    Fixtures[static_cast<std::size_t>(fixture)].HomeGoals = home;
    Fixtures[static_cast<std::size_t>(fixture)].AwayGoals = away;
    Fixtures[static_cast<std::size_t>(fixture)].Played = 1;
}

TEST(TieDecisions, SemiFinalsFillTheFinalAndALevelTieGoesToTheShootout) {
    BuildCupSemiFinals();
    // Club 0 goes through 3-1 on aggregate. The other tie, 1-1 twice, is level on legs, goals and
    // away goals.
    SetResult(0, 2, 0);
    SetResult(1, 1, 1);
    SetResult(2, 1, 1);
    SetResult(3, 1, 1);
    // The round's slots hold the second legs: slot 1 matches fixture 1 and slot 2 matches fixture
    // 3.
    SetSlot(1, 1, 0, 1, 1);
    SetSlot(2, 3, 2, 1, 1);
    // Two draws are enough because only the level tie goes to a shoot-out.
    std::vector<int32_t> draws{4, 4};
    InstallRandomSource([&draws](int32_t) {
        const int32_t d = draws.front();
        draws.erase(draws.begin());
        return d;
    });
    ResolveTwoLeggedTies(2, 0, false, nullptr);
    InstallRandomSource({});
    // Club 2 won the shoot-out 5-4 on equal draws: the first leg keeps it from its home side's view,
    // the second-leg match from its own (club 3 at home).
    EXPECT_EQ(Fixtures[2].HomeShootoutGoals, 5);
    EXPECT_EQ(Fixtures[2].AwayShootoutGoals, 4);
    EXPECT_EQ(RoundMatches[2].WentToShootout, 1);
    EXPECT_EQ(RoundMatches[2].ShootoutGoals[HomeSide], 4);
    EXPECT_EQ(RoundMatches[2].ShootoutGoals[AwaySide], 5);
    // The winner of the first tie is at home in the first leg of the final, and the second leg
    // swaps the clubs.
    EXPECT_EQ(Fixtures[4].HomeTeam, 0);
    EXPECT_EQ(Fixtures[4].AwayTeam, 2);
    EXPECT_EQ(Fixtures[5].HomeTeam, 2);
    EXPECT_EQ(Fixtures[5].AwayTeam, 0);
    EXPECT_EQ(Club(1).InNationalCup, 0);
    EXPECT_EQ(Club(3).InNationalCup, 0);
    // Stage 4 of the cup: the winner gains 10 and 7, the loser loses 4 and 1.
    EXPECT_EQ(Club(0).FansConfidence, 60);
    EXPECT_EQ(Club(0).BoardConfidence, 57);
    EXPECT_EQ(Club(1).FansConfidence, 46);
    EXPECT_EQ(Club(1).BoardConfidence, 49);
    // One finish for each beaten semi-finalist, in the order of the ties, with the stage number as
    // the position.
    ASSERT_EQ(CompetitionFinishes.size(), 2u);
    EXPECT_EQ(CompetitionFinishes[0].Team, 1);
    EXPECT_EQ(CompetitionFinishes[0].Position, 4);
}

TEST(TieDecisions, TheShootoutIsShownWhenAHumanClubPlaysAndItsOutcomeStands) {
    BuildCupSemiFinals();
    MakeHuman(3);
    SetResult(2, 0, 0);
    SetResult(3, 0, 0);
    // The slot is the second leg, with club 3 at home, while the shoot-out below is asked for from
    // the first leg's side, with club 2 at home.
    SetSlot(1, 3, 2, 0, 0);
    auto port = std::make_shared<ScriptedShootout>();
    port->answer = {2, 3, 4};
    InstallMatchPort(port);
    // The returned 2 is a side, not a club number: side 2 is club 3, the visitors of the first
    // leg, who win 4-3.
    EXPECT_EQ(DecideTwoLeggedShootout(2, 0, 2, true, nullptr), 2);
    EXPECT_EQ(port->request.HomeTeam, 2);
    EXPECT_EQ(port->request.AwayTeam, 3);
    EXPECT_TRUE(port->request.AwayHuman);
    EXPECT_EQ(port->request.MatchSlot, 1);
    EXPECT_EQ(Fixtures[2].HomeShootoutGoals, 3);
    EXPECT_EQ(Fixtures[2].AwayShootoutGoals, 4);
    // Played at once, nothing is shown and the draws decide.
    port->request = {};
    DecideTwoLeggedShootout(2, 0, 2, false, nullptr);
    // -1 is the home team of a fresh request, so the port was not asked this time.
    EXPECT_EQ(port->request.HomeTeam, -1);
    // The port is global; removing it keeps later tests from being answered by this one.
    InstallMatchPort(nullptr);
}

TEST(TieDecisions, TheFinalCrownsTheChampionAgainstTheFinalistItself) {
    BuildCupSemiFinals();
    GameState.CupPhase = 5;
    Fixtures[4].HomeTeam = Fixtures[5].AwayTeam = 0;
    Fixtures[4].AwayTeam = Fixtures[5].HomeTeam = 2;
    // Club 2 wins the first leg away and draws the second, so the final is decided without a
    // shoot-out or any draws.
    SetResult(4, 0, 1);
    SetResult(5, 0, 0);
    ResolveTwoLeggedTies(2, 0, false, nullptr);
    // The champion's cup flag is cleared as well, since no further stage follows.
    EXPECT_EQ(Club(2).InNationalCup, 0);
    // Cash is counted in steps 10,000 times finer than the prize, while the finance record below
    // keeps the plain 4,000,000.
    EXPECT_EQ(Club(2).Cash, 4'000'000LL * 10'000);
    EXPECT_EQ(Finances[2].Prizes, 4'000'000);
    // The runner-up is the other finalist, not a club of the fixture after the final.
    EXPECT_EQ(Club(0).Cash, 2'000'000LL * 10'000);
    EXPECT_EQ(Club(6).Cash, 0);
    EXPECT_EQ(Club(7).Cash, 0);
    EXPECT_EQ(Club(2).RankingPoints[2], 10);
    EXPECT_EQ(Club(0).RankingPoints[2], 7);
    EXPECT_EQ(Coaches[2].Titles[2], 1);
    // The champion is entered first and the runner-up second, with place 2.
    ASSERT_EQ(Placings.size(), 2u);
    EXPECT_EQ(Placings[0].Team, 2);
    EXPECT_EQ(Placings[1].Team, 0);
    EXPECT_EQ(Placings[1].Place, 2);
}
}  // namespace
