// The club world and national-team tournaments from stage to stage: scores into ties, shoot-outs,
// who leaves, the next pairings, and the places, prizes and points after the final.
#include <gtest/gtest.h>

#include <vector>

#include "match/tournament_progression.h"
#include "state/interaction.h"
#include "state/random.h"
#include "state/tables.h"
#include "support/club_world.h"
#include "support/match_day_world.h"

namespace {
// Today's slots play these ties with these scores, TeamA at home.
template <class Ties>
std::vector<int32_t> PlayTies(Ties &table, std::vector<std::array<int, 3>> ties) {
    // The reset comes first because slots are taken with ++RoundMatchCount: from a count of 0 the
    // first tie lands in slot 1, with no match of the stage before left among them.
    ResetSectionTables();
    // Runs parallel to RoundMatches, whose first match is number 1, so entry 0 is a filler.
    // Playing ties 3 and 4 gives {0, 3, 4}: match 1 belongs to tie 3, match 2 to tie 4.
    std::vector<int32_t> slotTies{0};
    for (const auto &[tie, a, b] : ties) {
        jogos &m = RoundMatches[static_cast<std::size_t>(++RoundMatchCount)];
        m.HomeTeam = table[tie].TeamA;
        m.AwayTeam = table[tie].TeamB;
        m.HomeGoals = a;
        m.AwayGoals = b;
        slotTies.push_back(tie);
    }
    return slotTies;
}

void DrawsAlways(int32_t value) {
    // The highest draw allowed is n - 1, so the min keeps short ranges valid: with value 2, a draw
    // from 2 gives 1. The source stays in place until another is installed.
    InstallRandomSource([value](int32_t n) { return std::min(value, n - 1); });
}

TEST(TournamentProgression, TheClubWorldTournamentToItsChampion) {
    BuildClubWorld(8);
    GameState.ClubCount = 8;
    for (int t = 0; t < 6; ++t) Club(t).InClubWorldFinal = 1;
    ClubWorldCupTies[1] = KnockoutTie(0, 1);
    ClubWorldCupTies[2] = KnockoutTie(2, 3);
    // Clubs 4 and 5 enter at stage 2, so only their side is known yet. The winner of tie 1 becomes
    // TeamB of tie 3, the winner of tie 2 that of tie 4.
    ClubWorldCupTies[3].TeamA = 4;
    ClubWorldCupTies[4].TeamA = 5;
    GameState.ClubWorldCupPhase = 1;
    DrawsAlways(2);
    // Stage 1: tie 1 level goes to the shoot-out, equal draws to TeamA (2 + 3 to 2 + 2).
    FinishClubWorldCupRound(PlayTies(ClubWorldCupTies, {{1, 1, 1}, {2, 0, 2}}), false, nullptr);
    EXPECT_EQ(ClubWorldCupTies[1].Winner, 0);
    EXPECT_EQ(RoundMatches[1].ShootoutGoals[HomeSide], 5);
    EXPECT_EQ(RoundMatches[1].ShootoutGoals[AwaySide], 4);
    EXPECT_EQ(Club(1).InClubWorldFinal, 0);
    EXPECT_EQ(Club(2).InClubWorldFinal, 0);
    EXPECT_EQ(ClubWorldCupTies[3].TeamB, 0);
    EXPECT_EQ(ClubWorldCupTies[4].TeamB, 3);
    ASSERT_EQ(CompetitionFinishes.size(), 2u);
    EXPECT_EQ(CompetitionFinishes[0].Position, 10);
    // Stage 2: both losers stay for third place.
    FinishClubWorldCupRound(PlayTies(ClubWorldCupTies, {{3, 2, 0}, {4, 0, 1}}), false, nullptr);
    EXPECT_EQ(Club(0).InClubWorldFinal, 1);
    // Club 4 beat club 0 and club 3 won at club 5. Winners meet in tie 5, the final, and losers in
    // tie 6, both in the order of the ties they come from.
    EXPECT_EQ(ClubWorldCupTies[5].TeamA, 4);
    EXPECT_EQ(ClubWorldCupTies[5].TeamB, 3);
    EXPECT_EQ(ClubWorldCupTies[6].TeamA, 0);
    EXPECT_EQ(ClubWorldCupTies[6].TeamB, 5);
    // The final and the match for third place.
    FinishClubWorldCupRound(PlayTies(ClubWorldCupTies, {{5, 1, 3}, {6, 2, 1}}), false, nullptr);
    InstallRandomSource({});
    EXPECT_EQ(GameState.ClubWorldCupPhase, 4);
    // LL makes the product 64-bit, as 50'000'000'000 does not fit a 32-bit int. Club 3 won the
    // final 3:1 as TeamB.
    EXPECT_EQ(Club(3).Cash, 5'000'000LL * 10'000);
    EXPECT_EQ(Club(4).Cash, 3'000'000LL * 10'000);
    EXPECT_EQ(Finances[3].Prizes, 0) << "the club world's prizes go to the cash only";
    EXPECT_EQ(Club(3).RankingPoints[5], 30);
    EXPECT_EQ(Club(4).RankingPoints[5], 15);
    EXPECT_EQ(Club(5).RankingPoints[5], 10) << "the loser of the match for third place";
    EXPECT_EQ(Club(0).RankingPoints[5], 0) << "its winner gets none";
    EXPECT_EQ(Coaches[3].Titles[5], 1);
    ASSERT_EQ(Placings.size(), 4u);
    EXPECT_EQ(Placings[2].Team, 0);
}

TEST(TournamentProgression, AWorldRoundOfSixteenWithALevelMatch) {
    BuildClubWorld(16);
    for (int t = 0; t < 16; ++t) Club(t).InNationalTeamTournament = 1;
    // Tie t pairs teams 2t - 2 and 2t - 1, from 0 v 1 up to 14 v 15, so each win for TeamA sends
    // an even number on.
    for (int t = 1; t <= 8; ++t) NationalKnockout[t] = KnockoutTie(2 * t - 2, 2 * t - 1);
    GameState.NationalPhase = 4;
    auto pauses = std::make_shared<AutomaticInteraction>();
    InstallUserPort(pauses);
    DrawsAlways(1);
    std::vector<std::array<int, 3>> scores;
    // Only tie 2 ends level; with every draw at 1 its shoot-out is 1 + 3 to 1 + 2, the 4x3
    // expected below.
    for (int t = 1; t <= 8; ++t) scores.push_back({t, t == 2 ? 0 : 1, 0});
    FinishNationalTournamentRound(7, PlayTies(NationalKnockout, scores), true, nullptr);
    InstallRandomSource({});
    InstallUserPort(nullptr);
    EXPECT_EQ(GameState.NationalPhase, 5);
    EXPECT_EQ(NationalKnockout[1].ScoreText.str(), "1x0");
    EXPECT_EQ(NationalKnockout[2].ScoreText.str(), "0x0;P:4x3");
    EXPECT_EQ(NationalKnockout[2].Winner, 2);
    EXPECT_EQ(pauses->pausedMs, 3000);
    EXPECT_EQ(Club(1).InNationalTeamTournament, 0);
    EXPECT_EQ(NationalKnockout[9].TeamA, 0);
    EXPECT_EQ(NationalKnockout[9].TeamB, 2);
    // The pairings do not simply run on: tie 10 starts with team 8, the winner of tie 5, and tie
    // 11 with team 4, the winner of tie 3.
    EXPECT_EQ(NationalKnockout[10].TeamA, 8);
    EXPECT_EQ(NationalKnockout[11].TeamA, 4);
}

TEST(TournamentProgression, TheEuropeanSemiFinalsAndFinal) {
    BuildClubWorld(8);
    for (int t = 0; t < 4; ++t) Club(t).InNationalTeamTournament = 1;
    NationalKnockout[5] = KnockoutTie(0, 1);
    NationalKnockout[6] = KnockoutTie(2, 3);
    GameState.NationalPhase = 5;
    FinishNationalTournamentRound(9, PlayTies(NationalKnockout, {{5, 2, 0}, {6, 0, 1}}), false, nullptr);
    EXPECT_EQ(Club(1).InNationalTeamTournament, 1) << "semi-final losers play for third place";
    EXPECT_EQ(NationalKnockout[7].TeamA, 0);
    EXPECT_EQ(NationalKnockout[7].TeamB, 3);
    EXPECT_EQ(NationalKnockout[8].TeamA, 1);
    EXPECT_EQ(NationalKnockout[8].TeamB, 2);
    EXPECT_FALSE(TournamentJustEnded);
    // Here the final is tie 7 and the match for third place tie 8. Team 3 wins 2:0 and team 1 wins
    // 3:1, which gives the order 3, 0, 1, 2.
    FinishNationalTournamentRound(9, PlayTies(NationalKnockout, {{7, 0, 2}, {8, 3, 1}}), false, nullptr);
    EXPECT_EQ(GameState.NationalPhase, 7);
    EXPECT_TRUE(GameState.NationalTournamentOver);
    EXPECT_EQ(GameState.EuropeanNationsCupEdition, 1);
    EXPECT_TRUE(TournamentJustEnded);
    ASSERT_EQ(Placings.size(), 4u);
    EXPECT_EQ(Placings[0].Team, 3);
    EXPECT_EQ(Placings[1].Team, 0);
    EXPECT_EQ(Placings[2].Team, 1);
    EXPECT_EQ(Placings[3].Team, 2);
}

TEST(TournamentProgression, AGroupRoundOnlyMovesThePhaseOn) {
    BuildClubWorld(2);
    GameState.NationalPhase = 2;
    FinishNationalTournamentRound(8, {0}, false, nullptr);
    EXPECT_EQ(GameState.NationalPhase, 3);
    EXPECT_EQ(NationalKnockout[1].ScoreText.str(), "");
}
}  // namespace
