// The computer's line-ups: who may be picked, how the eleven and the bench are filled, and the
// per-day upkeep that follows the selection.
#include <gtest/gtest.h>

#include <set>

#include "match/ai_lineups.h"
#include "match/position_codes.h"
#include "support/small_world.h"
#include "state/random.h"
#include "state/tables.h"

namespace {
// Merges the eleven and the bench into one set, so a player picked twice makes it smaller and all
// empty places shrink to a single 0. The lookup uses at(), so a team whose LineupIndex is still -1
// throws here instead of reading outside Lineups.
std::set<int32_t> Picked(int32_t team) {
    const TLineup &l = Lineups.at(static_cast<std::size_t>(Teams[static_cast<std::size_t>(team)].LineupIndex));
    std::set<int32_t> players;
    for (int32_t p : l.Players) players.insert(p);
    for (int32_t p : l.Bench) players.insert(p);
    return players;
}

// Player numbers start at 1, so a place counts as filled only above 0.
int CountFilled(const OneBased<int32_t, 11> &slots) {
    int n = 0;
    for (int32_t p : slots) n += p > 0;
    return n;
}
int CountFilled(const OneBased<int32_t, 7> &places) {
    int n = 0;
    for (int32_t p : places) n += p > 0;
    return n;
}
}  // namespace

TEST(AiLineups, NeverPicksAPlayerWhoIsOutAndFillsElevenAndSeven) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        // Rebuilt for each seed because the upkeep changes cards and suspensions, which would
        // otherwise carry over into the next round.
        const int32_t club = BuildTwoClubWorld();
        // Room on the bench in every formation, whoever is out.
        AddPlayer(club, 4, 1, 55, 9);
        AddPlayer(club, 4, 0, 55, 9);
        AddPlayer(club, 3, 0, 55, 7);
        AddPlayer(club, 1, 1, 55, 6);
        struct Out {
            const char *why;
            int32_t player;
        };
        // The first club's players are 1..22 (keepers 1..3, full-backs 4..7, centre-backs 8..12,
        // midfielders 13..18, forwards 19..22), then the four above.
        const int32_t first = 1;
        // One man is out from each of four groups: keeper 2, centre-back 9, midfielder 15 and
        // forward 21. Of the 26 players 22 remain for the 18 places, so no place has to stay
        // empty.
        const Out out[] = {{"injured", first + 1}, {"suspended", first + 8}, {"three cautions", first + 14},
                           {"left the club", first + 20}};
        // One day past today is the closest case: he is back tomorrow and still out for this
        // match.
        Players[static_cast<std::size_t>(out[0].player)].InjuredUntil = WorldDate + 1;
        // Two games rather than one, so that the 1 left afterwards shows the count going down by
        // one and not being wiped.
        Players[static_cast<std::size_t>(out[1].player)].SuspensionGames[1] = 2;
        Players[static_cast<std::size_t>(out[2].player)].YellowCards[1] = 3;
        Players[static_cast<std::size_t>(out[3].player)].Team = -1;
        // Cards of another competition do not count today.
        Players[first + 5].YellowCards[2] = 3;
        SeedRandom(seed);
        SelectAiLineups();
        const std::set<int32_t> picked = Picked(club);
        for (const Out &o : out) EXPECT_EQ(picked.count(o.player), 0u) << o.why << ", seed " << seed;
        // Stricter than being allowed: player 6 has to make the eighteen under each of the 30
        // seeds, so changing the squad built above can break this check.
        EXPECT_EQ(picked.count(first + 5), 1u) << seed;
        const TLineup &l = Lineups[static_cast<std::size_t>(Teams[static_cast<std::size_t>(club)].LineupIndex)];
        EXPECT_EQ(CountFilled(l.Players), 11) << seed;
        EXPECT_EQ(CountFilled(l.Bench), 7) << seed;
        EXPECT_EQ(picked.size(), 18u) << "nobody twice, seed " << seed;
        EXPECT_EQ(Players[static_cast<std::size_t>(l.Players[GoalkeeperSlot])].Position, 0);
        // The day's upkeep: one game of the suspension served, the three cautions cleared.
        EXPECT_EQ(Players[static_cast<std::size_t>(out[1].player)].SuspensionGames[1], 1);
        EXPECT_EQ(Players[static_cast<std::size_t>(out[2].player)].YellowCards[1], 0);
        // The upkeep clears cautions only in the row of today's competition; row 2 keeps its
        // three.
        EXPECT_EQ(Players[first + 5].YellowCards[2], 3);
    }
}

TEST(AiLineups, OnlyTheElevenPickedStandOnThePitchWhoeverPlayedLastTime) {
    const int32_t club = BuildTwoClubWorld();
    // Players 1..22 of the first club all played the last match; three of them are out today.
    for (std::size_t p = 1; p < Players.size(); ++p) Players[p].OnPitch = 1;
    // These three carry OnPitch 1 from the last match and cannot be picked. If the selection reset
    // the flag only for the players it considers, they would still count as being on the pitch.
    Players[2].InjuredUntil = WorldDate + 1;
    Players[9].SuspensionGames[1] = 1;
    Players[15].YellowCards[1] = 3;
    SeedRandom(7);
    SelectAiLineups();
    const TLineup &l = Lineups[static_cast<std::size_t>(Teams[static_cast<std::size_t>(club)].LineupIndex)];
    const std::set<int32_t> starters(l.Players.begin(), l.Players.end());
    ASSERT_EQ(starters.size(), 11u);
    // The set's count is 0 or 1, the very value the flag must have, so a stale 1 and a missing 1
    // both fail.
    for (int32_t p = 1; p <= 22; ++p)
        EXPECT_EQ(Players[static_cast<std::size_t>(p)].OnPitch, starters.count(p)) << "player " << p;
}

TEST(AiLineups, ASquadOfTwelveFillsTheElevenAndOneBenchPlace) {
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        BuildClubWorld(1);
        const int32_t club = 0;
        // Two keepers and ten outfield players: with one keeper in goal all ten others have to
        // start, whatever the formation, and the second keeper is the one left for the bench.
        const int32_t groups[] = {0, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 0};
        for (int32_t g : groups) AddPlayer(club, g, 0, 50);
        SeedRandom(seed);
        BuildAiLineup(club);
        const TLineup &l = Lineups[0];
        EXPECT_EQ(CountFilled(l.Players), 11) << seed;
        EXPECT_EQ(CountFilled(l.Bench), 1) << seed;
        EXPECT_EQ(Picked(club).size(), 13u) << seed;  // twelve players and the empty mark 0
        for (int32_t p : l.Players) EXPECT_EQ(Players[static_cast<std::size_t>(p)].OnPitch, 1);
    }
}

TEST(AiLineups, WithoutAGoalkeeperADefenderKeepsGoal) {
    const int32_t club = BuildTwoClubWorld();
    // Players 1 to 3 are all the keepers of this squad, so nobody of group 0 is available.
    for (int32_t p = 1; p <= 3; ++p) Players[static_cast<std::size_t>(p)].InjuredUntil = WorldDate + 7;
    SeedRandom(3);
    BuildAiLineup(club);
    const int32_t keeper = Lineups[0].Players[GoalkeeperSlot];
    const int32_t group = Players[static_cast<std::size_t>(keeper)].Position;
    // Groups 1 and 2 are the full-backs and centre-backs; a midfielder or forward in goal fails.
    EXPECT_TRUE(group == 1 || group == 2) << group;
    // The position code belongs to the slot and not to the man: it stays the goalkeeper's although
    // his own Position is a defender's.
    EXPECT_EQ(Lineups[0].Positions[GoalkeeperSlot], GoalkeeperPositionCode);
    // Empty bench places hold no player number, so they are passed over before the lookup.
    for (int32_t p : Lineups[0].Bench)
        if (p > 0) {
            EXPECT_NE(Players[static_cast<std::size_t>(p)].Position, 0);
        }
}

TEST(AiLineups, AnExhaustedPlayerIsRestoredEvenWhenLeftOut) {
    const int32_t club = BuildTwoClubWorld();
    // He comes behind the squad's three keepers with a much lower value than the other players, so
    // that he is left out and the check on him means something.
    const int32_t fourthKeeper = AddPlayer(club, 0, 0, 10);
    Players[static_cast<std::size_t>(fourthKeeper)].Energy = 5;
    Players[5].Energy = 19;
    SeedRandom(9);
    // Called directly, without SelectAiLineups, so the restoring must be part of building one
    // club's line-up.
    BuildAiLineup(club);
    EXPECT_EQ(Picked(club).count(fourthKeeper), 0u);
    for (int32_t p : {fourthKeeper, int32_t{5}}) {
        // Both energies, 5 and 19, must end from 30 to 39. A range is checked so that the test
        // does not depend on the exact draw of this seed.
        EXPECT_GE(Players[static_cast<std::size_t>(p)].Energy, 30);
        EXPECT_LE(Players[static_cast<std::size_t>(p)].Energy, 39);
    }
}

TEST(AiLineups, HumanTeamsAreNotSelectedButTheirPlayersAreKeptUp) {
    const int32_t club = BuildTwoClubWorld();
    Teams[static_cast<std::size_t>(club)].Human = 1;
    Teams[static_cast<std::size_t>(club)].LineupIndex = -1;
    Players[2].SuspensionGames[1] = 1;
    Players[3].Strength = 130;
    Players[4].Age = 12;
    SeedRandom(5);
    SelectAiLineups();
    // Only the computer's club adds a line-up, so it gets index 0 while the human club keeps its
    // -1.
    EXPECT_EQ(Lineups.size(), 1u);
    EXPECT_EQ(Teams[static_cast<std::size_t>(club)].LineupIndex, -1);
    EXPECT_EQ(Teams[static_cast<std::size_t>(club + 1)].LineupIndex, 0);
    // The one-game ban is served even though no line-up was built for the team.
    EXPECT_EQ(Players[2].SuspensionGames[1], 0);
    // Upkeep also pulls values back into range: strength 130 becomes 100 and age 12 becomes 16.
    EXPECT_EQ(Players[3].Strength, 100);
    EXPECT_EQ(Players[4].Age, 16);
}

// A negative result puts the first candidate ahead. The higher score wins, 50 before 40; with
// equal scores the higher energy does, so 80 against 90 gives a positive result, and 0 means a
// full tie.
TEST(AiLineups, CandidatesRankByScoreThenEnergy) {
    TAiCandidate a, b;
    a.Score = 50;
    b.Score = 40;
    EXPECT_LT(CandidateOrder(a, b), 0);
    b.Score = 50;
    a.Energy = 80;
    b.Energy = 90;
    EXPECT_GT(CandidateOrder(a, b), 0);
    b.Energy = 80;
    EXPECT_EQ(CandidateOrder(a, b), 0);
}

TEST(AiLineups, EachKindOfDaySelectsItsOwnTeams) {
    struct Case {
        const char *what;
        int32_t kind;
        std::set<int32_t> selected;
    };
    const Case cases[] = {
        {"league: clubs with a division", 1, {0, 1, 2}},
        {"cup: clubs still in the cup", 2, {1, 3}},
        {"friendly: today's open friendlies", 0, {0, 3}},
        {"club world final, stage 2: ties 3 and 4", 5, {2, 3, 4, 5}},
        {"continental cup 2: both zones' groups", 6, {1, 4}},
        {"South American nations: the first three groups", 8, {0, 5}},
    };
    // Each case gets the same world, with the tables of every kind of day filled at once, so a day
    // that reads another kind's table selects the wrong teams.
    for (const Case &c : cases) {
        BuildClubWorld(6);
        for (int32_t club = 0; club < 6; ++club) AddStandardSquad(club, 50);
        Club(3).Division = 0;
        Club(4).Division = 0;
        Club(5).Division = 0;
        Club(1).InNationalCup = 1;
        Club(3).InNationalCup = 1;
        // Only the first row counts today: the second is no longer open, the third is a week away
        // and the last names no teams.
        Friendlies = {{0, 3, 0, {}, WorldDate}, {1, 2, 1, {}, WorldDate}, {4, 5, 0, {}, WorldDate + 7},
                      {-1, -1, 0, {}, WorldDate}};
        GameState.ClubWorldCupPhase = 2;
        ClubWorldCupTies[3].TeamA = 2;
        ClubWorldCupTies[3].TeamB = 3;
        ClubWorldCupTies[4].TeamA = 4;
        ClubWorldCupTies[4].TeamB = 5;
        // Empty places are -1 because 0 is a real club; zeros here would select club 0.
        for (auto &group : GameState.ContinentalGroupTable(2, 1)) group = {{{-1, -1, -1, -1}}};
        for (auto &group : GameState.ContinentalGroupTable(2, 2)) group = {{{-1, -1, -1, -1}}};
        // One club stands in group 8, place 4 of zone 1, the other in the very first place of zone
        // 2, so a loop that stops early or covers a single zone loses one of them.
        GameState.ContinentalGroupTable(2, 1)[8][4] = 1;
        GameState.ContinentalGroupTable(2, 2)[1][1] = 4;
        for (auto &group : GameState.NationalGroups) group = {{{-1, -1, -1, -1}}};
        GameState.NationalGroups[3][2] = 5;
        GameState.NationalGroups[1][1] = 0;
        GameState.NationalGroups[4][1] = 2;  // past the three groups of this tournament
        GameState.CurrentKind = c.kind;
        // Cleared so that an index of 0 or more afterwards can only come from this selection.
        for (auto &team : Teams) team.LineupIndex = -1;
        SeedRandom(4);
        SelectAiLineups();
        std::set<int32_t> selected;
        for (int32_t club = 0; club < 6; ++club)
            if (Club(club).LineupIndex >= 0) selected.insert(club);
        EXPECT_EQ(selected, c.selected) << c.what;
        // The set cannot show a team selected twice; the number of line-ups can.
        EXPECT_EQ(Lineups.size(), c.selected.size()) << c.what;
    }
}
