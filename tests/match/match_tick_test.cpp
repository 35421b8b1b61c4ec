// The tick driver: kick-off, fatigue ticks, stoppage time, a pass into an empty zone and the
// goal cap.
#include <gtest/gtest.h>

#include "match/engine_state.h"
#include "match/match_tick.h"
#include "match/zone_strengths.h"
#include "support/scripted_random.h"
#include "support/small_world.h"
#include "state/tables.h"

// The script feeds two draws. The first picks the kick-off side (0 gives side 1 in zone 5, 1 gives
// side 2 in zone 8) and the second, 0, makes the foul chance succeed. The foul is counted for the
// opponent of the side on the ball, hence foulingSide.
TEST(MatchTick, FirstTickKicksOffFromTheCentreOfTheDrawnSide) {
    struct Case {
        int32_t sideDraw, side, zone, foulingSide;
    };
    for (const Case c : {Case{0, 1, 5, 2}, Case{1, 2, 8, 1}}) {
        SetUpSmallMatch();
        // The kick-off side, then a foul on the player on the ball where he stands.
        ScriptedRandom script{c.sideDraw, 0};
        // A tick returns -1 when it brings no goal.
        EXPECT_EQ(PlayMatchTick(1), -1);
        const jogos &m = RoundMatches[1];
        EXPECT_EQ(m.Tick, 1);
        EXPECT_EQ(m.Possessor, c.side);
        EXPECT_EQ(m.BallZone, c.zone);
        EXPECT_EQ(m.EngineState, StateFoul);
        EXPECT_EQ(m.Possession[c.side], 1);
        EXPECT_EQ(m.Fouls[c.foulingSide], 1);
        // The first bound asked is 2, which shows that the side draw comes before any chance draw.
        EXPECT_EQ(script.Asked()[0], 2);
    }
}

TEST(MatchTick, FatigueComesEveryFifteenTicksOfNormalTime) {
    struct Case {
        int32_t before, lost;
    };
    // The tick counter advances before the check, so 14, 29 and 179 become 15, 30 and 180 and cost
    // a point, while 13 becomes 14 and costs none. Tick 180 still counts as normal time; the ticks
    // after it are stoppage time.
    for (const Case c : {Case{13, 0}, Case{14, 1}, Case{29, 1}, Case{179, 1}, Case{180, 0}, Case{184, 0}, Case{189, 0}}) {
        SetUpSmallMatch();
        const int32_t midfielder = Lineups[0].Players[3];
        RoundMatches[1].Tick = c.before;
        PlayMatchTick(1);
        EXPECT_EQ(Players[static_cast<std::size_t>(midfielder)].Energy, 100 - c.lost) << c.before;
    }
}

TEST(MatchTick, StoppageTimeGrowsWithTheRedCards) {
    struct Case {
        int32_t reds, draw, lastTick;
    };
    // The last tick is 184 plus two per red card plus the draw, held at 190. One red with draw 0
    // gives 186; two reds with draw 3 would give 191 and end at 190.
    const Case cases[] = {{0, 0, 184}, {0, 3, 187}, {1, 0, 186}, {2, 3, 190}, {3, 0, 190}, {3, 3, 190}};
    for (const Case &c : cases) {
        SetUpSmallMatch();
        // The cards are split over both sides, three as 1 and 2, so the result is right only if
        // the two counts are added.
        RoundMatches[1].RedCards[1] = c.reds / 2;
        RoundMatches[1].RedCards[2] = c.reds - c.reds / 2;
        ScriptedRandom script{c.draw};
        SetStoppageTime(1);
        EXPECT_EQ(RoundMatches[1].LastTick, c.lastTick) << c.reds << " " << c.draw;
        // One draw from 0 to 3 is made even when the cards alone reach the limit.
        EXPECT_EQ(script.Asked(), std::vector<int32_t>{4});
    }
}

TEST(MatchTick, StoppageTimeIsSetAtTick180) {
    SetUpSmallMatch();
    RoundMatches[1].Tick = 179;
    PlayMatchTick(1);
    EXPECT_GE(RoundMatches[1].LastTick, 184);
    EXPECT_LE(RoundMatches[1].LastTick, 190);
}

TEST(MatchTick, APassIntoAnEmptyZoneIsMisplacedOverTwoTicks) {
    SetUpSmallMatch();
    // Nobody of the home side covers own zone 8: its two central midfielders go wide.
    TLineup &home = Lineups[0];
    for (int slot = 1; slot <= StarterCount; ++slot)
        if (home.Positions[slot] == 14 || home.Positions[slot] == 16) home.Positions[slot] = 13;
    // The zone strengths are stored in the lineup, so they must be computed again after the
    // positions change.
    ComputeZoneStrengths(home);
    // The rest of the test means nothing unless the target zone really is empty.
    ASSERT_EQ(home.ZoneAttack[8], 0);
    jogos &m = RoundMatches[1];
    m.Possessor = 1;
    m.BallZone = 5;
    m.EngineState = StateRestart;
    // No foul, duel won, no shot, pass not misplaced, the forward pass (zone 5 -> 8).
    ScriptedRandom script{99, 99, 99, 99, 99};
    PlayMatchTick(1);
    EXPECT_EQ(m.BallZone, 8);
    EXPECT_EQ(m.Possessor, 1);
    EXPECT_EQ(m.EngineState, StatePassCompleted);
    EXPECT_EQ(m.PassesCompleted[1], 1);
    // The second tick finds nobody in zone 8. It hands the ball to side 2 on the same square and
    // makes no draw, so the script still shows five.
    PlayMatchTick(1);
    EXPECT_EQ(m.BallZone, 8);
    EXPECT_EQ(m.Possessor, 2);
    EXPECT_EQ(m.EngineState, StateEmptyZone);
    // The pass was counted as completed on arrival; that count is taken back and the pass moves to
    // the misplaced ones.
    EXPECT_EQ(m.PassesCompleted[1], 0);
    EXPECT_EQ(m.MisplacedPasses[1], 1);
    EXPECT_EQ(script.Asked().size(), 5u);
}

TEST(MatchTick, AGoalAfterAShotWideRestartsWithAGoalKick) {
    SetUpSmallMatch();
    jogos &m = RoundMatches[1];
    m.Possessor = 2;
    m.BallZone = 11;
    m.EngineState = StateShotWide;
    ScriptedRandom script{50};  // 1 + 50: own zone 6 of the away side
    PlayMatchTick(1);
    // Own zone 6 of side 2 is square 7 of the pitch, since its squares are mirrored (13 - 6).
    EXPECT_EQ(m.BallZone, 7);
    EXPECT_EQ(m.Possessor, 2);
    EXPECT_EQ(m.EngineState, StatePassCompleted);
    EXPECT_EQ(m.PassesCompleted[2], 1);
}

TEST(MatchTick, GoalCapDampsRunawayScores) {
    struct Case {
        int32_t goals, tick, draw;
        bool stands;
        std::size_t draws;
    };
    // Two goals at tick 91 need a draw, and 80 lets the goal stand where 81 does not; at tick 92
    // no draw is made, so even 99 cannot cancel it.
    const Case cases[] = {
        {1, 50, 99, true, 0},  {2, 91, 80, true, 1},   {2, 91, 81, false, 1}, {2, 92, 99, true, 0},
        {3, 91, 71, false, 1}, {4, 100, 80, true, 1}, {4, 100, 81, false, 1}, {5, 100, 50, true, 1},
        {6, 150, 4, false, 1}, {8, 150, 1, true, 1},  {9, 150, 0, true, 1},   {9, 150, 1, false, 1},
    };
    for (const Case &c : cases) {
        ScriptedRandom script{c.draw};
        EXPECT_EQ(GoalStands(c.goals, c.tick), c.stands) << c.goals << " at " << c.tick;
        EXPECT_EQ(script.Asked().size(), c.draws);
    }
}

TEST(MatchTick, AGoalStandsOrIsCancelledByTheCapAndTheKickOffStays) {
    for (const int32_t capDraw : {99, 1}) {
        SetUpSmallMatch();
        jogos &m = RoundMatches[1];
        m.HomeGoals = 5;
        m.Tick = 40;
        m.Possessor = 1;
        m.BallZone = 11;
        m.EngineState = StateRestart;
        Lineups[1].Goalkeeper = 0;
        // No foul, duel won, a shot, the keeper beaten, no own goal, the scorer's row and entry, the cap.
        ScriptedRandom script{99, 99, 0, 107, 50, 0, 0, capDraw};
        const int32_t row = PlayMatchTick(1);
        // The bounds pin the order of the draws. The cap is asked last, after the scorer is found,
        // so both runs ask the same list.
        EXPECT_EQ(script.Asked(), (std::vector<int32_t>{100, 100, 100, 108, 100, 100, 5, 100}));
        const bool stands = capDraw == 1;
        EXPECT_EQ(m.HomeGoals, stands ? 6 : 5);
        // A cancelled goal leaves no trace: the score stays, no event is written and the shot is
        // not counted either.
        EXPECT_EQ(m.Shots[1], stands ? 1 : 0);
        EXPECT_EQ(DayEvents.size(), stands ? 1u : 0u);
        // The return value is the goal's row in DayEvents, which is 0 here because the table was
        // empty.
        EXPECT_EQ(row, stands ? 0 : -1);
        // Row 11 tried from entry 1: codes 23 and 20 are empty in a 4-4-2, 24 (slot 2) scores.
        if (stands) {
            EXPECT_EQ(DayEvents[0].Player, Lineups[0].Players[2]);
        }
        EXPECT_EQ(m.Possessor, 2);
        EXPECT_EQ(m.BallZone, 8);
        EXPECT_EQ(m.EngineState, StateRestart);
    }
}
