// The line-up screen's automatic selection: the square search it shares with the computer's
// line-ups, and the eighteen shirts it fills for a formation.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "match/automatic_selection.h"
#include "match/candidate_search.h"
#include "match/position_codes.h"
#include "match/saved_lineup.h"
#include "support/lineup_world.h"
#include "state/tables.h"

namespace {
// Taken is not set here, so a candidate starts with the struct's own default, which the search
// must read as still free.
TAiCandidate Candidate(int32_t player, int32_t group, int32_t side, int32_t role) {
    TAiCandidate c;
    c.Player = player;
    c.Group = group;
    c.Side = side;
    c.Role = role;
    return c;
}

// Empty shirts hold -1 and are skipped. A player on two shirts enters the set once, so the set's
// size falls below the count of filled shirts exactly when somebody was picked twice.
std::set<int32_t> PlayersOn(const LineupSheet &sheet) {
    std::set<int32_t> players;
    for (const LineupSlot &slot : sheet.Slots)
        if (slot.Player > 0) players.insert(slot.Player);
    return players;
}

// Both ends of the range are included, and each comparison adds 0 or 1. Shirts 1 to 11 are the
// starters and 12 to 18 the bench, so a caller can count either part alone.
int CountFilled(const LineupSheet &sheet, int first, int last) {
    int n = 0;
    for (int shirt = first; shirt <= last; ++shirt) n += sheet.Slots[shirt].Player > 0;
    return n;
}
}  // namespace

// The candidates stand in order of merit, so a pick further down the list shows that the square's
// wishes outrank merit. For code 17, candidate 3 wins over 1 and 2 because both his side 0 and his
// role 1 fit. With no such man the role counts before the side, so (3, 1, 1) beats (3, 0, 0), and
// at last the group alone is enough.
TEST(CandidateSearch, EachSquareFallsBackOnTheGroupsItMayTake) {
    struct Case {
        const char *what;
        std::vector<TAiCandidate> candidates;  // best first
        int32_t code;
        GoalkeeperFallback fallback;
        // A value of -1 means that no candidate fits and the square stays empty.
        int32_t picked;
    };
    const Case cases[] = {
        {"a wing-back square without full-backs takes a right-sided attacking midfielder", 
         {Candidate(1, 3, 1, 1), Candidate(2, 3, 0, 0), Candidate(3, 3, 0, 1)}, 17, GoalkeeperFallback::None, 3},
        {"then an attacking midfielder of the other side", {Candidate(1, 3, 0, 0), Candidate(2, 3, 1, 1)}, 17,
         GoalkeeperFallback::None, 2},
        {"then any midfielder", {Candidate(1, 3, 0, 0)}, 17, GoalkeeperFallback::None, 1},
        {"a centre-back square without centre-backs takes a holding midfielder of either side",
         {Candidate(1, 3, 1, 1), Candidate(2, 3, 1, 0), Candidate(3, 1, 0, 0)}, 5, GoalkeeperFallback::None, 2},
        {"failing that a full-back, right-sided first", {Candidate(1, 3, 0, 1), Candidate(2, 1, 1, 0), Candidate(3, 1, 0, 1)},
         5, GoalkeeperFallback::None, 3},
        {"the screen's goal takes only a goalkeeper", {Candidate(1, 1, 0, 0), Candidate(2, 2, 0, 0)}, 1,
         GoalkeeperFallback::None, -1},
        {"the computer's goal takes a full-back when no keeper is left", {Candidate(1, 2, 0, 0), Candidate(2, 1, 0, 0)},
         1, GoalkeeperFallback::Defenders, 2},
        {"a holding midfielder's square has no fallback", {Candidate(1, 2, 0, 0)}, 12, GoalkeeperFallback::None, -1},
        {"a forward's square asks for a striker first", {Candidate(1, 4, 1, 2), Candidate(2, 4, 0, 1)}, 18,
         GoalkeeperFallback::None, 2},
    };
    for (const Case &c : cases) {
        // The table is const and a pick writes its mark into the candidate, so the search works on
        // a copy.
        std::vector<TAiCandidate> candidates = c.candidates;
        EXPECT_EQ(PickCandidateFrom(candidates, ZoneRequirements[c.code], c.code, c.fallback), c.picked) << c.what;
    }
    // A bench place has no square, hence the code -1. The first candidate is the better one but of
    // group 3, so the place takes the second, of group 0. The final argument, 2, is the mark that
    // ends up in Taken, and it makes the same call find nobody the second time.
    std::vector<TAiCandidate> bench = {Candidate(1, 3, 1, 1), Candidate(2, 0, 0, 0)};
    EXPECT_EQ(PickCandidateFrom(bench, BenchRequirements[1], -1, GoalkeeperFallback::None, 2), 2);
    EXPECT_EQ(bench[1].Taken, 2);
    EXPECT_EQ(PickCandidateFrom(bench, BenchRequirements[1], -1, GoalkeeperFallback::None, 2), -1) << "taken";
}

TEST(AutomaticSelection, NeverPicksAPlayerWhoIsOutAndFillsEveryFormationsSquares) {
    // Formation numbers start at 1. The world is rebuilt for each one because the selection and
    // the marks below change the global players.
    for (int formation = 1; formation <= FormationCount; ++formation) {
        BuildLineupWorld();
        // Room for every formation and a full bench, whoever is out.
        for (int32_t group : {1, 1, 2, 3, 3, 4, 4, 4})
            PlayerAt(AddPlayer(HumanClub, group, 0, 40, group == 4 ? 9 : 7)).ContractEnd = WorldDate + 90;
        struct Out {
            const char *why;
            int32_t player;
        };
        // Each of the six has exactly one reason to be out, so a wrong pick names the rule that
        // failed.
        const Out out[] = {{"injured", 2},        {"suspended", 9},          {"three cautions", 15},
                           {"arrived this round", 20}, {"contract ended", 21}, {"left the club", 6}};
        PlayerAt(2).InjuredUntil = WorldDate + 1;
        PlayerAt(9).SuspensionGames[1] = 1;
        PlayerAt(15).YellowCards[1] = 3;
        PlayerAt(20).NewArrival = 1;
        // The contract ended yesterday, whereas the extra players above have theirs running for 90
        // more days.
        PlayerAt(21).ContractEnd = WorldDate - 1;
        PlayerAt(6).Team = 1;
        // The sheet is opened after all the marks are set, so its rows and the selection judge the
        // same state.
        LineupSheet sheet = OpenLineupSheet(HumanClub, false);
        AutoSelect(sheet, formation);
        const std::set<int32_t> picked = PlayersOn(sheet);
        for (const Out &o : out) EXPECT_EQ(picked.count(o.player), 0u) << o.why << ", formation " << formation;
        EXPECT_EQ(CountFilled(sheet, 1, SheetShirts), 18) << formation;
        // The count of 18 above would also hold with one player on two shirts; the set of 18
        // different numbers rules that out.
        EXPECT_EQ(picked.size(), 18u) << "nobody twice, formation " << formation;
        for (int shirt = 1; shirt <= LastStarterShirt; ++shirt) {
            const int32_t code = FormationSlots[formation][shirt];
            EXPECT_EQ(sheet.Slots[shirt].Position, code) << formation << ", shirt " << shirt;
            // The extra players leave enough men of each group, so every starter must come from
            // the group his square asks for, and no fallback may be used here.
            EXPECT_EQ(PlayerAt(sheet.Slots[shirt].Player).Position, RequiredGroup(code))
                << formation << ", shirt " << shirt;
            EXPECT_EQ(FindSquadRow(sheet, sheet.Slots[shirt].Player)->State, RowStarter);
        }
        for (int shirt = FirstSubstituteShirt; shirt <= SheetShirts; ++shirt)
            EXPECT_EQ(FindSquadRow(sheet, sheet.Slots[shirt].Player)->State, RowSubstitute);
        for (const Out &o : out) {
            // A player who has left the club may have no row on the sheet, so a missing row is
            // accepted. Where there is a row, its state must be RowUnavailable or a later value
            // such as RowNotEligible, which makes the order of the states matter.
            if (const SquadRow *row = FindSquadRow(sheet, o.player)) {
                EXPECT_GE(row->State, RowUnavailable) << o.why;
            }
        }
    }
}

// Strength decides first: 75 beats 60 although player 4 comes earlier in the squad. Energy decides
// between equals: 90 beats 60 for the two strikers.
TEST(AutomaticSelection, TheStrongerThenTheFresherPlayerTakesTheSquare) {
    BuildLineupWorld();
    PlayerAt(4).Strength = 60;  // the two left-sided full-backs
    PlayerAt(5).Strength = 75;
    PlayerAt(19).Energy = 60;   // two strikers of one strength
    PlayerAt(20).Energy = 90;
    LineupSheet sheet = OpenLineupSheet(HumanClub, false);
    AutoSelect(sheet, 4);
    EXPECT_EQ(sheet.Slots[8].Player, 5) << "code 2, the left full-back's square";
    // The same sheet is selected again for another formation, so this run has to replace the
    // shirts of the first one, not add to them.
    AutoSelect(sheet, 1);
    EXPECT_EQ(sheet.Slots[2].Player, 20) << "code 20, a striker of either side";
}

// Shirt 7 is served before shirt 8. With the three attacking midfielders out it has the first
// choice of the full-backs and takes player 6, and shirt 8 must still find another full-back among
// those left.
TEST(AutomaticSelection, ShirtsAreFilledInShirtOrderSoMidfieldersRunOutBeforeTheDefence) {
    BuildLineupWorld();
    for (int32_t p : {16, 17, 18}) PlayerAt(p).InjuredUntil = WorldDate + 1;  // the attacking midfielders
    LineupSheet sheet = OpenLineupSheet(HumanClub, false);
    AutoSelect(sheet, 4);
    EXPECT_EQ(sheet.Slots[7].Player, 6) << "code 16 takes the right-sided attacking full-back";
    EXPECT_EQ(PlayerAt(sheet.Slots[8].Player).Position, GroupFullBack);
}

// Players 1, 2 and 3 are the keepers. With two of them out, the last one starts and none is left
// for the bench. The substitutes close up, so shirt 12 holds a full-back and the gap appears at
// shirt 18, not at shirt 12.
TEST(AutomaticSelection, OneKeeperStartsAndTheOtherSubstitutesMoveUp) {
    BuildLineupWorld();
    PlayerAt(2).InjuredUntil = WorldDate + 1;
    PlayerAt(3).SuspensionGames[1] = 2;
    LineupSheet sheet = OpenLineupSheet(HumanClub, false);
    AutoSelect(sheet, 4);
    EXPECT_EQ(sheet.Slots[1].Player, 1);
    EXPECT_EQ(PlayerAt(sheet.Slots[12].Player).Position, GroupFullBack);
    EXPECT_EQ(PlayerAt(sheet.Slots[17].Player).Position, GroupForward);
    EXPECT_EQ(sheet.Slots[18].Player, -1);
}

TEST(AutomaticSelection, WithoutAnAvailableKeeperTheGoalStaysEmptyAndTheRowIsStoredAnyway) {
    BuildLineupWorld();
    for (int32_t p : {1, 2, 3}) PlayerAt(p).InjuredUntil = WorldDate + 1;
    // Keeping the line-up is switched off, yet the selection must still store its row for the
    // club.
    GameState.KeepLineup = 0;
    LineupSheet sheet = OpenLineupSheet(HumanClub, false);
    AutoSelect(sheet, 7);
    EXPECT_EQ(sheet.Slots[1].Player, -1);
    // The missing keeper must not stop the search: the ten outfield shirts are filled all the
    // same.
    EXPECT_EQ(CountFilled(sheet, 2, LastStarterShirt), 10);
    const TSavedLineup *saved = FindSavedLineup(HumanClub);
    ASSERT_TRUE(saved);
    // The stored row uses the sheet's own shirt numbers and keeps -1 for the empty goal, so it can
    // be compared shirt by shirt.
    for (int shirt = 1; shirt <= SheetShirts; ++shirt) EXPECT_EQ(saved->Players[shirt], sheet.Slots[shirt].Player);
    EXPECT_EQ(saved->SlotPositions[2], FormationSlots[7][2]);
}
