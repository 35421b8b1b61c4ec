/*
 * Settles two-legged cup ties and carries the results into fixtures, clubs, coaches and history.
 * ResolveTwoLeggedTies drives the work: it reads the current stage from GameState, walks the
 * section's fixtures two rows at a time, decides each tie on its legs or by shoot-out, and applies
 * confidence and exit effects. The winners, kept in fixture order, then fill the next stage's rows
 * or, after the final, lead to the champion's honours. The stage counter is read but not advanced
 * here, so it must still name the stage just played.
 */
#include "match/tie_decisions.h"

#include <algorithm>
#include <vector>

#include "club/participation.h"
#include "club/prize_money.h"
#include "match/round_observer.h"
#include "match/shootouts.h"
#include "season/fixtures.h"
#include "state/competition_registry.h"
#include "state/interaction.h"
#include "state/table_rows.h"
#include "state/tables.h"
#include "tables/history_writers.h"

namespace {
constexpr int32_t NationalCupKind = 2;
constexpr int32_t ShootoutPauseMs = 30;

// Anything but kinds 2 and 4 reads Cup2Round, so a caller has to pass 2, 4 or 6 to get a
// meaningful stage.
int32_t StageOf(int32_t kind) {
    if (kind == NationalCupKind) return GameState.CupPhase;
    return kind == 4 ? GameState.Cup1Round : GameState.Cup2Round;
}

// Ties of a stage: the national cup from 16 ties down to its final (stage 5), the continental
// cups from the round of 16 (stage 4) to their final (stage 7).
int32_t TiesOfStage(int32_t kind, int32_t stage) {
    // The shift halves the ties at each stage: 16, 8, 4, 2, 1 for stages 1 to 5. A stage outside
    // the range gives 0, on which ResolveTwoLeggedTies returns and FillNextStage writes nothing.
    if (kind == NationalCupKind) return stage >= 1 && stage <= 5 ? 16 >> (stage - 1) : 0;
    return stage >= 4 && stage <= 7 ? 8 >> (stage - 4) : 0;
}

int32_t FinalStage(int32_t kind) { return kind == NationalCupKind ? 5 : 7; }

TTeam *Team(int32_t team) { return RowAt(Teams, team); }

bool IsHuman(int32_t team) {
    const TTeam *t = Team(team);
    return t && t->Human;
}

// The rule that the computer's shoot-outs of a section are watched: a human club plays in the
// section (its country on cup days; its zone and cup on continental days).
bool SectionHasHumanClub(int32_t kind, int32_t section) {
    if (kind == NationalCupKind) {
        const TLeague *league = RowAt(Leagues, section);
        return league && league->HasHumanClub;
    }
    const int32_t zone = section == 1 ? 1 : 0;
    return kind == 4 ? HasHumanClubInContinentalCup1Zone(zone) : HasHumanClubInContinentalCup2Zone(zone);
}

// The two legs are adjacent rows with the clubs swapped. Testing the second row covers the first
// too, since FillNextStage has already turned a negative index away.
void WriteTie(int32_t firstLeg, int32_t home, int32_t away) {
    if (!HasRow(Fixtures, firstLeg + 1)) return;
    TFixture &first = Fixtures[static_cast<std::size_t>(firstLeg)];
    TFixture &second = Fixtures[static_cast<std::size_t>(firstLeg + 1)];
    first.HomeTeam = home;
    first.AwayTeam = away;
    second.HomeTeam = away;
    second.AwayTeam = home;
}

// Neighbouring winners meet, so the order of the list is the bracket: tie 2 pairs winners[2] with
// winners[3] in rows first + 2 and first + 3. When the stage before stopped early, the size test
// leaves the ties that lack two winners as they were.
void FillNextStage(int32_t kind, int32_t section, int32_t stage, const std::vector<int32_t> &winners) {
    const int32_t first = FindFixture(section, kind, stage);
    if (first < 0) return;
    const int32_t ties = TiesOfStage(kind, stage);
    for (int32_t j = 1; j <= ties && 2 * j <= static_cast<int32_t>(winners.size()); ++j)
        WriteTie(first + 2 * (j - 1), winners[static_cast<std::size_t>(2 * j - 2)],
                 winners[static_cast<std::size_t>(2 * j - 1)]);
}

// Records a finish for the champion alone, because ResolveTwoLeggedTies has already sent the
// final's loser through RecordCupExit.
void CrownChampion(int32_t kind, int32_t champion, int32_t finalLeg) {
    TTeam *club = Team(champion);
    if (!club) return;
    const TFixture &final = Fixtures[static_cast<std::size_t>(finalLeg)];
    const int32_t runnerUp = final.HomeTeam == champion ? final.AwayTeam : final.HomeTeam;
    if (kind == NationalCupKind) {
        club->InNationalCup = 0;
        CloseCup(kind, champion, runnerUp);
        AddCompetitionFinish(champion, 1, NationalCupKind, 6);
        return;
    }
    (kind == 4 ? club->InContinentalCup1 : club->InContinentalCup2) = 0;
    AddCompetitionFinish(champion, 1, kind, 8);
    CloseCup(kind, champion, runnerUp);
}

// Both are positive sizes; UpdateTieConfidence adds the one and subtracts the other, with a shift
// of 3 between fans and board.
struct ConfidenceChange {
    int32_t gain, loss;
};

// Each row is one stage, ending with the final, hence the index stage - 4 or stage - 1. Later rows
// never give the winner less or cost the loser more: cup1 goes from {8, 10} to {20, 3}.
ConfidenceChange TieConfidence(int32_t kind, int32_t stage) {
    static constexpr ConfidenceChange cup1[] = {{8, 10}, {10, 7}, {15, 5}, {20, 3}};
    static constexpr ConfidenceChange cup2[] = {{5, 7}, {7, 5}, {10, 2}, {12, 1}};
    static constexpr ConfidenceChange national[] = {{3, 7}, {5, 5}, {7, 2}, {10, 1}, {12, 1}};
    if (kind == 4 && stage >= 4 && stage <= 7) return cup1[stage - 4];
    if (kind == 6 && stage >= 4 && stage <= 7) return cup2[stage - 4];
    if (kind == NationalCupKind && stage >= 1 && stage <= 5) return national[stage - 1];
    return {0, 0};
}

bool HasLeague(const TTeam &team) { return FindLeagueOfCountry(team.Country) >= 0; }

struct CupPrize {
    int64_t champion, runnerUp;
};

// For kind 4 the champion's confederation sets both amounts: with a champion from confederation 0
// the runner-up's prize is 4,000,000, whatever his own confederation.
CupPrize CupPrizes(int32_t kind, const TTeam &champion) {
    if (kind == NationalCupKind) return {4'000'000, 2'000'000};
    if (kind == 4) return GetConfederation(champion.Country) == 0 ? CupPrize{7'000'000, 4'000'000} : CupPrize{5'000'000, 3'000'000};
    return {3'000'000, 1'500'000};
}

// Continental prizes go only to clubs of the chosen countries.
void PayCupPrize(int32_t kind, int32_t team, int64_t amount) {
    // Clubs of the chosen countries have the indexes below ClubCount, so one comparison tells them
    // apart. The national cup skips this test.
    if (kind != NationalCupKind && team >= GameState.ClubCount) return;
    PayPrize(team, amount);
}

void AddRankingPoints(int32_t team, int32_t kind, int32_t points) {
    if (TTeam *t = Team(team)) t->RankingPoints[kind] += points;
}
}  // namespace

TieOutcome DecideTie(int32_t firstHomeGoals, int32_t firstAwayGoals, int32_t secondHomeGoals,
                     int32_t secondAwayGoals) {
    // Club A is at home in the first leg and away in the second.
    const int32_t legsA = (firstHomeGoals > firstAwayGoals) + (secondAwayGoals > secondHomeGoals);
    const int32_t legsB = (firstAwayGoals > firstHomeGoals) + (secondHomeGoals > secondAwayGoals);
    if (legsA != legsB) return legsA > legsB ? TieOutcome::FirstClub : TieOutcome::SecondClub;
    // Reached with a leg won each or with two draws. After 3-1 and then 1-0 to club B, A leads 3
    // goals to 2 and goes through.
    const int32_t goalsA = firstHomeGoals + secondAwayGoals;
    const int32_t goalsB = firstAwayGoals + secondHomeGoals;
    if (goalsA != goalsB) return goalsA > goalsB ? TieOutcome::FirstClub : TieOutcome::SecondClub;
    // A's away goals come from the second leg, B's from the first. After 2-1 and then 1-0 to B,
    // both have 2 goals, but B scored 1 away and A none, so the second club goes through.
    if (secondAwayGoals != firstAwayGoals)
        return secondAwayGoals > firstAwayGoals ? TieOutcome::FirstClub : TieOutcome::SecondClub;
    return TieOutcome::Level;
}

int32_t DecideTwoLeggedShootout(int32_t kind, int32_t section, int32_t firstLeg, bool onClock,
                                RoundTickObserver *observer) {
    TFixture &first = Fixtures[static_cast<std::size_t>(firstLeg)];
    const int32_t a = first.HomeTeam;
    const int32_t b = first.AwayTeam;
    ShootoutRequest request;
    request.Kind = kind;
    request.Tie = firstLeg;
    request.HomeTeam = a;
    request.AwayTeam = b;
    request.MatchSlot = FindPairSlot(a, b);
    request.HomeHuman = IsHuman(a);
    request.AwayHuman = IsHuman(b);
    // Off the clock nothing is shown, even with a human club in the tie; the shoot-out is still
    // decided.
    const bool shown = onClock && (request.HomeHuman || request.AwayHuman ||
                                   (GameState.WatchShootouts && SectionHasHumanClub(kind, section)));
    const ShootoutResult result = DecideShootoutOutcome(request, shown, ShootoutRule::TwoLeggedTie);
    MarkSlotShootout(request.MatchSlot, a, result);
    // Side 1 is the home club of the first leg, so the score belongs in that row; in the second
    // leg's row the sides would be reversed.
    first.HomeShootoutGoals = result.Side1Goals;
    first.AwayShootoutGoals = result.Side2Goals;
    // The pause follows each shoot-out on the clock, shown or not, and does not depend on there
    // being an observer.
    if (onClock) {
        if (observer) observer->ShootoutsDecided();
        UserPort().Pause(ShootoutPauseMs);
    }
    return result.Winner;
}

void ResolveTwoLeggedTies(int32_t kind, int32_t section, bool onClock, RoundTickObserver *observer) {
    const int32_t stage = StageOf(kind);
    const int32_t ties = TiesOfStage(kind, stage);
    int32_t leg = FindFixture(section, kind, stage);
    if (leg < 0 || ties == 0) return;
    std::vector<int32_t> winners;
    int32_t finalLeg = leg;
    // Both legs must exist before either is read, so the loop tests the row of the second.
    for (int32_t t = 1; t <= ties && HasRow(Fixtures, leg + 1); ++t) {
        const TFixture &first = Fixtures[static_cast<std::size_t>(leg)];
        const TFixture &second = Fixtures[static_cast<std::size_t>(leg + 1)];
        // An undrawn tie stops the stage here, as the next stage's undrawn ties would.
        if (first.HomeTeam < 0 || first.AwayTeam < 0 || first.Kind != kind || first.Round != stage) break;
        TieOutcome outcome = DecideTie(first.HomeGoals, first.AwayGoals, second.HomeGoals, second.AwayGoals);
        // The cast relies on the winning side, 1 or 2, having the same numbers as FirstClub and
        // SecondClub.
        if (outcome == TieOutcome::Level)
            outcome = static_cast<TieOutcome>(DecideTwoLeggedShootout(kind, section, leg, onClock, observer));
        const int32_t a = first.HomeTeam;
        const int32_t b = first.AwayTeam;
        const int32_t winner = outcome == TieOutcome::FirstClub ? a : b;
        winners.push_back(winner);
        UpdateTieConfidence(kind, stage, winner == a ? b : a, winner);
        RecordCupExit(kind, leg, winner);
        // leg moves on two rows before the loop ends, so the tie just settled is remembered for
        // CrownChampion.
        finalLeg = leg;
        leg += 2;
    }
    // A final is a single tie, so winners holds the champion alone, or nothing if its clubs were
    // not drawn.
    if (stage == FinalStage(kind)) {
        // The champion's runner-up is the other club of the final itself.
        if (!winners.empty()) CrownChampion(kind, winners.front(), finalLeg);
        return;
    }
    FillNextStage(kind, section, stage + 1, winners);
}

void RecordCupExit(int32_t kind, int32_t firstLeg, int32_t winner) {
    const TFixture *tie = RowAt(Fixtures, firstLeg);
    // Without the second test, a winner from outside the tie would knock out the home club.
    if (!tie || (winner != tie->HomeTeam && winner != tie->AwayTeam)) return;
    const int32_t loser = winner == tie->HomeTeam ? tie->AwayTeam : tie->HomeTeam;
    TTeam *club = Team(loser);
    if (!club) return;
    if (kind == NationalCupKind) {
        club->InNationalCup = 0;
        // A defeat in phase 1 is stored as 0 and later ones by their phase, so a beaten finalist
        // gets 5. The phase is read from GameState, which must not have moved on yet.
        AddCompetitionFinish(loser, GameState.CupPhase == 1 ? 0 : GameState.CupPhase, NationalCupKind, -1);
    } else if (kind == 4) {
        club->InContinentalCup1 = 0;
        AddCompetitionFinish(loser, GameState.Cup1Round, 4, -1);
    } else if (kind == 6) {
        club->InContinentalCup2 = 0;
        AddCompetitionFinish(loser, GameState.Cup2Round, 6, -1);
    }
}

// Fans react more than the board, by 3 points on either side. In stage 1 of the national cup, {3,
// 7}, the winner gets 3 from the fans and 0 from the board; the loser drops 10 and 7. Clubs of a
// country without a league get no change, but their values are still held to the limits.
void UpdateTieConfidence(int32_t kind, int32_t stage, int32_t loser, int32_t winner) {
    const ConfidenceChange change = TieConfidence(kind, stage);
    TTeam *w = Team(winner);
    TTeam *l = Team(loser);
    if (w && HasLeague(*w)) {
        w->FansConfidence += change.gain;
        w->BoardConfidence += change.gain - 3;
    }
    if (l && HasLeague(*l)) {
        l->FansConfidence -= change.loss + 3;
        l->BoardConfidence -= change.loss;
    }
    if (w) {
        w->FansConfidence = std::min(w->FansConfidence, 100);
        w->BoardConfidence = std::min(w->BoardConfidence, 100);
    }
    if (l) {
        l->FansConfidence = std::max(l->FansConfidence, 0);
        l->BoardConfidence = std::max(l->BoardConfidence, 0);
    }
}

// An unknown champion stops everything. An unknown runner-up only loses his own entries, prize and
// points, while the champion still gets his.
void CloseCup(int32_t kind, int32_t champion, int32_t runnerUp) {
    TTeam *c = Team(champion);
    if (!c) return;
    const TTeam *r = Team(runnerUp);
    AddPlacing(kind, champion, c->Country, -1, 1);
    AddTitleCoach(kind, champion, c->Coach, -1, 1, c->Country);
    if (r) {
        AddPlacing(kind, runnerUp, r->Country, -1, 2);
        AddTitleCoach(kind, runnerUp, r->Coach, -1, 2, r->Country);
    }
    AwardTopScorer(kind, c->Country, -1);
    if (TCoach *coach = RowAt(Coaches, c->Coach)) {
        coach->Titles[kind] += 1;
        UpdateCoachStats(c->Coach, champion, 1, "tit");
    }
    const CupPrize prize = CupPrizes(kind, *c);
    PayCupPrize(kind, champion, prize.champion);
    if (r) PayCupPrize(kind, runnerUp, prize.runnerUp);
    UpdateCoachStats(c->Coach, champion, kind == NationalCupKind ? 20 : kind == 4 ? 30 : 25, "pr");
    const bool national = kind == NationalCupKind;
    AddRankingPoints(champion, kind, national ? 10 : kind == 4 ? 20 : 12);
    if (r) AddRankingPoints(runnerUp, kind, national ? 7 : kind == 4 ? 15 : 10);
}
