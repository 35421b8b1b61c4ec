// A human coach's changes during a match: substitutions within the limit, moves and swaps of his
// starters, none of them for a player sent off or for the computer's side; and the match they leave
// behind agrees with its event rows.
#include <gtest/gtest.h>

#include <functional>

#include "match/headless_match.h"
#include "match/match_events.h"
#include "match/match_substitutions_by_coach.h"
#include "match/match_tick.h"
#include "match/player_ratings.h"
#include "match/zone_strengths.h"
#include "state/random.h"
#include "state/tables.h"
#include "support/lineup_world.h"
#include "support/match_consistency.h"

namespace {
// Club 0 (human, home) in formation 4: slot 3 holds midfielder 13, slot 6 midfielder 16, slot 11
// the keeper 1; the bench is 2, 6, 10, 17, 18, 21, 22.
TLineup &Home() { return Lineups.at(static_cast<std::size_t>(RoundMatches[1].HomeLineup)); }
// Returns a live reference, so a test that needs the state before a change has to copy it.
jogos &Match() { return RoundMatches[1]; }

// One row of the refusal table. The accepted flag is the value that change must return, not proof
// that a substitution happened: the row with no substitution left returns true when the outcome is
// NoneLeft.
struct ChangeCase {
    const char *what;
    // Runs on a freshly built match, before the state to compare against is copied.
    std::function<void()> setUp;
    std::function<bool()> change;
    bool accepted;
};
}  // namespace

// Slot 3 holds player 13 and bench place 4 holds player 17, so the call swaps these two and leaves
// the square untouched.
TEST(CoachSubstitutions, ASubstituteTakesTheSlotAndSquareAndUsesUpAChange) {
    BuildLineupMatch();
    // Playing 68 ticks first gives the event and the substitution row a time other than zero to
    // record.
    for (int tick = 0; tick < 68; ++tick) PlayMatchTick(1);
    const int32_t code = Home().Positions[3];
    const CoachSubstitutionResult result = SubstituteInMatch(1, HomeSide, 3, 4);
    ASSERT_EQ(result.Outcome, CoachSubstitution::Made);
    EXPECT_EQ(Home().Players[3], 17);
    EXPECT_EQ(Home().Positions[3], code);
    // A used place becomes -1, while 0 stands for a place that was empty from the start; the table
    // below expects both to be refused.
    EXPECT_EQ(Home().Bench[4], -1);
    EXPECT_EQ(PlayerAt(13).OnPitch, 0);
    EXPECT_EQ(PlayerAt(17).OnPitch, 1);
    EXPECT_EQ(PlayerAt(17).PlayedThisRound, 1);
    EXPECT_EQ(Match().HomeSubsLeft, 2);
    // The result carries the index of its row in DayEvents; at() throws if that index is out of
    // range.
    const TMatchEvent &e = DayEvents.at(static_cast<std::size_t>(result.Event));
    EXPECT_EQ(e.Kind, EventSubstitution);
    // Player is the man going off and Value the man coming on.
    EXPECT_EQ(e.Player, 13);
    EXPECT_EQ(e.Value, 17);
    EXPECT_EQ(e.Team, 0);
    EXPECT_EQ(e.Tick, 68);
    EXPECT_EQ(Match().HomeSubsMade, 1);
    EXPECT_EQ(Match().HomeSubs[1][1], 13);
    // 34 is half of the 68 ticks played.
    EXPECT_EQ(Match().HomeSubs[1][2], 34);
}

// A refused change must leave the home line-up, the bench, the event rows and the remaining
// substitutions as they were, even when the request was aimed at the away side.
TEST(CoachSubstitutions, EachChangeIsRefusedWhereTheRulesSay) {
    const ChangeCase cases[] = {
        {"a substitution", [] {}, [] { return SubstituteInMatch(1, HomeSide, 3, 4).Outcome == CoachSubstitution::Made; },
         true},
        {"no substitution left", [] { Match().HomeSubsLeft = 0; },
         [] { return SubstituteInMatch(1, HomeSide, 3, 4).Outcome == CoachSubstitution::NoneLeft; }, true},
        {"a starter sent off is not replaced", [] { PlayerAt(16).OnPitch = 0; },
         [] { return SubstituteInMatch(1, HomeSide, 6, 4).Outcome != CoachSubstitution::Refused; }, false},
        {"a starter sent off is not brought back by a swap", [] { PlayerAt(16).OnPitch = 0; },
         [] { return SwapStartersInMatch(1, HomeSide, 3, 6); }, false},
        {"a starter sent off is not moved", [] { PlayerAt(16).OnPitch = 0; },
         [] { return MoveStarterInMatch(1, HomeSide, 6, 20); }, false},
        {"a used bench place", [] { Home().Bench[4] = -1; },
         [] { return SubstituteInMatch(1, HomeSide, 3, 4).Outcome != CoachSubstitution::Refused; }, false},
        {"an empty bench place", [] { Home().Bench[7] = 0; },
         [] { return SubstituteInMatch(1, HomeSide, 3, 7).Outcome != CoachSubstitution::Refused; }, false},
        {"onto an empty starter slot", [] { Home().Players[3] = 0; },
         [] { return SubstituteInMatch(1, HomeSide, 3, 4).Outcome != CoachSubstitution::Refused; }, false},
        {"the computer's side", [] {},
         [] { return SubstituteInMatch(1, AwaySide, 3, 4).Outcome != CoachSubstitution::Refused; }, false},
        {"a move on the computer's side", [] {}, [] { return MoveStarterInMatch(1, AwaySide, 4, 20); }, false},
        {"a swap on the computer's side", [] {}, [] { return SwapStartersInMatch(1, AwaySide, 1, 2); }, false},
        {"a starter moved to another square", [] {}, [] { return MoveStarterInMatch(1, HomeSide, 4, 20); }, true},
        {"a starter moved onto the goalkeeper's square", [] {},
         [] { return MoveStarterInMatch(1, HomeSide, 4, GoalkeeperPositionCode); }, false},
        {"the keeper moved out of goal", [] {}, [] { return MoveStarterInMatch(1, HomeSide, 11, 20); }, false},
        {"the keeper swapped with a forward", [] {}, [] { return SwapStartersInMatch(1, HomeSide, 11, 1); }, true},
    };
    for (const ChangeCase &c : cases) {
        // Rebuilding for each row keeps one row's setup, such as a player sent off, out of the
        // next.
        BuildLineupMatch();
        c.setUp();
        // Copied after setUp, so the deliberate alteration counts as the starting state and only
        // effects of the change itself show up as differences.
        const TLineup before = Home();
        const std::size_t events = DayEvents.size();
        const jogos match = Match();
        EXPECT_EQ(c.change(), c.accepted) << c.what;
        // Rows expected to return true may have altered the match, so the comparison below does
        // not apply to them.
        if (c.accepted) continue;
        for (int slot = 1; slot <= StarterCount; ++slot) {
            EXPECT_EQ(Home().Players[slot], before.Players[slot]) << c.what;
            EXPECT_EQ(Home().Positions[slot], before.Positions[slot]) << c.what;
        }
        for (int place = 1; place <= BenchSize; ++place) EXPECT_EQ(Home().Bench[place], before.Bench[place]) << c.what;
        EXPECT_EQ(DayEvents.size(), events) << c.what;
        EXPECT_EQ(Match().HomeSubsLeft, match.HomeSubsLeft) << c.what;
    }
}

// Kind 0 is the friendly with five changes; kind 1 allows three.
TEST(CoachSubstitutions, ThreeInTheLeagueAndFiveInAFriendly) {
    for (int32_t kind : {1, 0}) {
        BuildLineupMatch();
        GameState.CurrentKind = kind;
        // The slot is set up again after the kind is changed, so that the allowance follows the
        // new kind.
        SetUpMatchSlot(1, 0, 1);
        const int allowed = kind == 0 ? 5 : 3;
        // Six different starters meet six different bench places, so only the limit can stop a
        // change. With kind 1, the fourth attempt (slot 4, place 4) gives NoneLeft; with kind 0,
        // the sixth does.
        const int slots[] = {1, 2, 3, 4, 5, 6};
        for (int k = 0; k < 6; ++k) {
            const CoachSubstitution outcome = SubstituteInMatch(1, HomeSide, slots[k], k + 1).Outcome;
            EXPECT_EQ(outcome, k < allowed ? CoachSubstitution::Made : CoachSubstitution::NoneLeft)
                << "kind " << kind << ", change " << k + 1;
        }
        // HomeSubsMade stays at 3 even after five changes in a friendly, so it cannot serve as the
        // number of substitutions made.
        EXPECT_EQ(Match().HomeSubsMade, 3) << "the screen keeps its first three";
    }
}

TEST(CoachSubstitutions, MovesAndSwapsChangeTheZoneStrengthsAndTheFormation) {
    BuildLineupMatch();
    // Taken before both the move and the swap; the zone and goalkeeper comparisons below refer to
    // this state.
    const TLineup before = Home();
    ASSERT_EQ(FormationText(before), "4-4-2");
    ASSERT_TRUE(MoveStarterInMatch(1, HomeSide, 3, 20));  // a holding midfielder up front
    EXPECT_EQ(Home().Positions[3], 20);
    EXPECT_EQ(FormationText(Home()), "4-3-3");
    // One differing zone is enough, since a move need not affect the whole pitch.
    bool changed = false;
    for (int zone = 1; zone <= PitchZoneCount; ++zone)
        changed |= Home().ZoneAttack[zone] != before.ZoneAttack[zone];
    EXPECT_TRUE(changed);
    // The swap exchanges the players and leaves the squares with their slots: player 19 from slot
    // 1 goes to slot 11, which keeps the goalkeeper's square.
    ASSERT_TRUE(SwapStartersInMatch(1, HomeSide, 11, 1));
    EXPECT_EQ(Home().Players[GoalkeeperSlot], 19);
    EXPECT_EQ(Home().Positions[GoalkeeperSlot], GoalkeeperPositionCode);
    EXPECT_NE(Home().Goalkeeper, before.Goalkeeper) << "a forward in goal";
}

TEST(CoachSubstitutions, AMatchPlayedOnTheClockWithTheCoachsChangesAgreesWithItsEvents) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        BuildLineupMatch();
        // Seeding after the build starts the match from the same random state whatever the build
        // may have drawn.
        SeedRandom(seed);
        struct Step {
            int32_t tick;
            std::function<void()> change;
        };
        // Must stay in ascending tick order: the loop looks only at the next step, so one listed
        // too late would never run.
        const Step steps[] = {
            {30, [] { MoveStarterInMatch(1, HomeSide, 4, 15); }},
            {61, [] { SubstituteInMatch(1, HomeSide, 3, 4); }},
            {100, [] { SwapStartersInMatch(1, HomeSide, 1, 2); }},
            {121, [] { SubstituteInMatch(1, HomeSide, 11, 1); }},  // the keeper too
            {150, [] { SubstituteInMatch(1, HomeSide, 5, 7); }},
            {160, [] { SubstituteInMatch(1, HomeSide, 6, 5); }},  // a fourth, when nothing else used one
        };
        std::size_t next = 0;
        for (int32_t tick = 1; tick <= 190; ++tick) {
            // Ticks up to 182 are played unconditionally, later ones only as far as LastTick. With
            // LastTick at 186, ticks 183 to 186 are played and 187 to 190 pass idle. A step runs
            // after its own tick, so a change at 61 comes with 61 ticks played.
            if (tick <= 182 || Match().LastTick >= tick) PlayMatchTick(1);
            while (next < std::size(steps) && steps[next].tick == tick) steps[next++].change();
        }
        // Comparing with an empty list, rather than testing for emptiness, prints the faults when
        // it fails.
        EXPECT_EQ(MatchInconsistencies(1), std::vector<std::string>{}) << "seed " << seed;
        EXPECT_GE(Match().HomeSubsLeft, 0) << seed;
        // The first counts only ordinary substitutions of the home club; the second covers both
        // clubs and includes those forced by injury.
        int coachChanges = 0, substitutions = 0;
        for (const TMatchEvent &e : DayEvents) {
            substitutions += e.Kind == EventSubstitution || e.Kind == EventInjurySubstitution;
            if (e.Kind != EventSubstitution || e.Team != 0) continue;
            ++coachChanges;
            // A starter is on the pitch from the kick-off, so one taken off at tick 61 must tally
            // exactly 61 ticks.
            EXPECT_EQ(TallyPlayerMatch(e.Player).TicksPlayed, e.Tick) << seed;
            EXPECT_EQ(PlayerAt(e.Player).OnPitch, 0) << seed;
        }
        // An upper bound, because a substitution after an injury can use up part of the allowance
        // and a later step is then turned down.
        EXPECT_LE(coachChanges, 3) << seed;
        // Ratings are appended, so only the growth of the list is compared with the substitutions
        // of this match.
        const std::size_t rated = SubstituteRatings.size();
        RecordSubstituteRatings(0, 1);
        EXPECT_EQ(SubstituteRatings.size() - rated, static_cast<std::size_t>(substitutions))
            << "every player taken off is rated, seed " << seed;
    }
}
