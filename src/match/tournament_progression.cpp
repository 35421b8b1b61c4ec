/*
 * Moves the national-team tournaments and the club world cup on by one round. Both public
 * functions work alike: copy the scores into the tie table, raise the phase, decide the winners,
 * fill the next pairings, then close the tournament if its last round is over. The order matters,
 * since pairings are read from the winners just set and the closing steps test the raised phase.
 * National phases before 4 have no knock-out ties to settle here, so they only raise the counter.
 */
#include "match/tournament_progression.h"

#include <string>

#include "match/round_observer.h"
#include "match/shootouts.h"
#include "state/interaction.h"
#include "state/money.h"
#include "state/table_rows.h"
#include "state/tables.h"
#include "tables/history_writers.h"

namespace {
constexpr int32_t ClubWorldKind = 5;
constexpr int32_t WorldKind = 7;
constexpr int32_t TieBreakPauseMs = 3000;
constexpr std::size_t ScoreTextLength = 17;

TTeam *Team(int32_t team) { return RowAt(Teams, team); }

bool IsHuman(int32_t team) {
    const TTeam *t = Team(team);
    return t && t->Human;
}

// Meaningful only once the tie is decided: while Winner matches neither team, this returns TeamA.
int32_t Loser(const TKnockoutTie &tie) { return tie.Winner == tie.TeamA ? tie.TeamB : tie.TeamA; }

std::string ScoreText(int32_t a, int32_t b) { return std::to_string(a) + "x" + std::to_string(b); }

// The phase after which the losers of a national-team round still play: the semi-finals' losers
// meet for third place.
int32_t LastEliminatingPhase(int32_t kind) { return kind == WorldKind ? 7 : 6; }

// ties is indexed by match slot from 1 and holds tie numbers, with 0 or less for a slot without
// one. If ties[3] is 14, the score of RoundMatches[3] goes to table[14], home goals to TeamA.
template <class Ties>
void ScoreTies(Ties &table, const std::vector<int32_t> &ties, bool withText) {
    for (int32_t slot = 1; slot <= RoundMatchCount && slot < static_cast<int32_t>(ties.size()); ++slot) {
        const int32_t t = ties[static_cast<std::size_t>(slot)];
        if (t <= 0) continue;
        const jogos &match = RoundMatches[static_cast<std::size_t>(slot)];
        TKnockoutTie &tie = table[t];
        tie.GoalsA = match.HomeGoals;
        tie.GoalsB = match.AwayGoals;
        if (withText) tie.ScoreText.assign(ScoreText(tie.GoalsA, tie.GoalsB));
    }
}

// Every played tie of the round decided: by its score, or by a shoot-out, which the port shows
// when a human-managed team plays or computer shoot-outs are watched. Returns whether any went
// to a shoot-out.
template <class Ties, class SetWinner>
bool DecideTies(int32_t kind, Ties &table, const std::vector<int32_t> &ties, ShootoutRule rule, bool mayShow,
                SetWinner setWinner) {
    // Drawn ties wait here until those settled on goals have their winners, so the shoot-outs come
    // last.
    std::vector<int32_t> drawn;
    for (int32_t slot = 1; slot <= RoundMatchCount && slot < static_cast<int32_t>(ties.size()); ++slot) {
        const int32_t t = ties[static_cast<std::size_t>(slot)];
        if (t <= 0) continue;
        const TKnockoutTie &tie = table[t];
        if (tie.GoalsA == tie.GoalsB)
            drawn.push_back(t);
        else
            setWinner(t, tie.GoalsA > tie.GoalsB ? 1 : 2);
    }
    for (int32_t t : drawn) {
        TKnockoutTie &tie = table[t];
        ShootoutRequest request;
        request.Kind = kind;
        request.Tie = t;
        request.HomeTeam = tie.TeamA;
        request.AwayTeam = tie.TeamB;
        request.MatchSlot = FindPairSlot(tie.TeamA, tie.TeamB);
        request.HomeHuman = IsHuman(tie.TeamA);
        request.AwayHuman = IsHuman(tie.TeamB);
        const bool shown = mayShow && (request.HomeHuman || request.AwayHuman || GameState.WatchShootouts);
        const ShootoutResult result = DecideShootoutOutcome(request, shown, rule);
        MarkSlotShootout(request.MatchSlot, tie.TeamA, result);
        // Adds the shoot-out to the text ScoreTies has just written: 1x1 won 5-4 becomes
        // "1x1;P:5x4". The cut keeps the whole within ScoreTextLength.
        if (rule == ShootoutRule::NationalTie) {
            std::string text = tie.ScoreText.str() + ";P:" + ScoreText(result.Side1Goals, result.Side2Goals);
            tie.ScoreText.assign(text.substr(0, ScoreTextLength));
        }
        // TeamA was passed as the home team, so side 1 means TeamA, as it does for ties settled on
        // goals.
        setWinner(t, result.Winner);
    }
    return !drawn.empty();
}

// Called once a round, so a single pause covers all its shoot-outs. Off the clock there is neither
// signal nor pause.
void PauseAfterShootouts(bool onClock, RoundTickObserver *observer) {
    if (!onClock) return;
    if (observer) observer->ShootoutsDecided();
    UserPort().Pause(TieBreakPauseMs);
}

// These read the table at the moment of the call, so the ties they name must already be decided.
int32_t W(int32_t tie) { return NationalKnockout[tie].Winner; }
int32_t L(int32_t tie) { return Loser(NationalKnockout[tie]); }

void Pair(int32_t tie, int32_t a, int32_t b) {
    NationalKnockout[tie].TeamA = a;
    NationalKnockout[tie].TeamB = b;
}

// newPhase is the phase about to be played, and only its ties are written. A pairing must use ties
// decided in an earlier round, or it would pick up stale winners.
void FillNationalBracket(int32_t kind, int32_t newPhase) {
    if (kind == WorldKind) {
        if (newPhase == 5) {
            // Ties 1, 2, 5 and 6 make one half of the draw and 3, 4, 7 and 8 the other. Swapping
            // the pairs of ties 10 and 11 would change which teams can meet before the final.
            Pair(9, W(1), W(2));
            Pair(10, W(5), W(6));
            Pair(11, W(3), W(4));
            Pair(12, W(7), W(8));
        } else if (newPhase == 6) {
            Pair(13, W(9), W(10));
            Pair(14, W(11), W(12));
        } else if (newPhase == 7) {
            // Tie 15 is the final and 16 the match for third place, both played in the same phase.
            // CloseNationalTournament relies on these numbers.
            Pair(15, W(13), W(14));
            Pair(16, L(13), L(14));
        }
        return;
    }
    if (newPhase == 5) {
        Pair(5, W(1), W(2));
        Pair(6, W(3), W(4));
    } else if (newPhase == 6) {
        // Here the final is tie 7 and the match for third place tie 8, a round earlier than in the
        // world tournament.
        Pair(7, W(5), W(6));
        Pair(8, L(5), L(6));
    }
}

// Called after each knock-out round, but acts only when the phase has just passed the final: 8 for
// the world tournament, which has one round more, and 7 for the others.
void CloseNationalTournament(int32_t kind) {
    const int32_t over = kind == WorldKind ? 8 : 7;
    if (GameState.NationalPhase != over) return;
    GameState.NationalTournamentOver = 1;
    for (TCoach &coach : Coaches) coach.NationalDuty = 0;
    (kind == WorldKind ? GameState.WorldCupEdition
     : kind == 8       ? GameState.AmericasNationsCupEdition
                       : GameState.EuropeanNationsCupEdition) += 1;
    const int32_t finalTie = kind == WorldKind ? 15 : 7;
    const int32_t thirdTie = kind == WorldKind ? 16 : 8;
    AddPlacing(kind, W(finalTie), -1, -1, 1);
    AddPlacing(kind, L(finalTie), -1, -1, 2);
    AddPlacing(kind, W(thirdTie), -1, -1, 3);
    AddPlacing(kind, L(thirdTie), -1, -1, 4);
    // A champion without a coach still has its placing, but no title coach is recorded.
    if (const TTeam *champion = Team(W(finalTie)); champion && champion->Coach >= 0)
        AddTitleCoach(kind, champion->Country, champion->Coach, champion->Country, 1, -1);
    AwardTopScorer(kind, -1, -1);
    TournamentJustEnded = true;
}

int32_t CW(int32_t tie) { return ClubWorldCupTies[tie].Winner; }
int32_t CL(int32_t tie) { return Loser(ClubWorldCupTies[tie]); }

// newStage is the stage about to be played; 4 means that the final and the match for third place
// are over.
void AdvanceClubWorldCup(int32_t newStage) {
    if (newStage == 2) {
        // Only TeamB is filled in ties 3 and 4, so their TeamA must already be in place.
        ClubWorldCupTies[3].TeamB = CW(1);
        ClubWorldCupTies[4].TeamB = CW(2);
        AddCompetitionFinish(CL(1), 10, ClubWorldKind, -1);
        AddCompetitionFinish(CL(2), 10, ClubWorldKind, -1);
    } else if (newStage == 3) {
        // Tie 5 is the final and tie 6 the match for third place, which gives the losers of ties 3
        // and 4 another game.
        ClubWorldCupTies[5].TeamA = CW(3);
        ClubWorldCupTies[5].TeamB = CW(4);
        ClubWorldCupTies[6].TeamA = CL(3);
        ClubWorldCupTies[6].TeamB = CL(4);
    } else if (newStage == 4) {
        // Places 1 and 2 come from tie 5, places 3 and 4 from tie 6.
        AddCompetitionFinish(CL(5), 2, ClubWorldKind, -1);
        AddCompetitionFinish(CW(5), 1, ClubWorldKind, -1);
        AddCompetitionFinish(CL(6), 4, ClubWorldKind, -1);
        AddCompetitionFinish(CW(6), 3, ClubWorldKind, -1);
    }
}

// Prizes of the club world tournament go to the cash only, and only of clubs of the chosen countries.
void PayClubWorldPrize(int32_t team, int64_t amount) {
    TTeam *t = Team(team);
    if (t && team < GameState.ClubCount) t->Cash += UnitsToCurrency(amount);
}

void CloseClubWorldCup() {
    // The earlier rounds call this too and leave here; ties 5 and 6 have winners only from stage 4
    // on.
    if (GameState.ClubWorldCupPhase != 4) return;
    const int32_t champion = CW(5), runnerUp = CL(5), third = CW(6), fourth = CL(6);
    TTeam *c = Team(champion);
    if (!c) return;
    UpdateCoachStats(c->Coach, champion, 50, "pr");
    c->RankingPoints[ClubWorldKind] += 30;
    PayClubWorldPrize(champion, 5'000'000);
    PayClubWorldPrize(runnerUp, 3'000'000);
    if (TTeam *r = Team(runnerUp)) r->RankingPoints[ClubWorldKind] += 15;
    if (TTeam *f = Team(fourth)) f->RankingPoints[ClubWorldKind] += 10;
    if (TCoach *coach = RowAt(Coaches, c->Coach)) coach->Titles[ClubWorldKind] += 1;
    AwardTopScorer(ClubWorldKind, -1, -1);
    AddPlacing(ClubWorldKind, champion, -1, -1, 1);
    AddPlacing(ClubWorldKind, runnerUp, -1, -1, 2);
    AddPlacing(ClubWorldKind, third, -1, -1, 3);
    AddPlacing(ClubWorldKind, fourth, -1, -1, 4);
    AddTitleCoach(ClubWorldKind, champion, c->Coach, -1, 1, -1);
    if (const TTeam *r = Team(runnerUp)) AddTitleCoach(ClubWorldKind, runnerUp, r->Coach, -1, 2, -1);
}
}  // namespace

void FinishNationalTournamentRound(int32_t kind, const std::vector<int32_t> &ties, bool onClock,
                                   RoundTickObserver *observer) {
    const int32_t phase = GameState.NationalPhase;
    // ScoreTies needs the phase just played, while everything after the next line works with the
    // raised one.
    if (phase >= 4) ScoreTies(NationalKnockout, ties, true);
    GameState.NationalPhase = phase + 1;
    if (phase + 1 <= 4) return;
    const int32_t newPhase = phase + 1;
    const auto setWinner = [&](int32_t t, int32_t side) {
        TKnockoutTie &tie = NationalKnockout[t];
        tie.Winner = side == 1 ? tie.TeamA : tie.TeamB;
        // In the world tournament the losers leave at new phases 5 and 6. At 7 the beaten
        // semi-finalists keep their flag, as they still have tie 16 to play.
        if (newPhase < LastEliminatingPhase(kind))
            if (TTeam *loser = Team(Loser(tie))) loser->InNationalTeamTournament = 0;
    };
    const bool drawn = DecideTies(kind, NationalKnockout, ties, ShootoutRule::NationalTie, onClock, setWinner);
    FillNationalBracket(kind, newPhase);
    // The next pairings are already in place when the observer is told.
    if (drawn) PauseAfterShootouts(onClock, observer);
    CloseNationalTournament(kind);
}

void FinishClubWorldCupRound(const std::vector<int32_t> &ties, bool onClock, RoundTickObserver *observer) {
    // No score text is kept for these ties, and the ClubWorldTie rule adds none after a shoot-out.
    ScoreTies(ClubWorldCupTies, ties, false);
    const int32_t newStage = GameState.ClubWorldCupPhase + 1;
    GameState.ClubWorldCupPhase = newStage;
    const auto setWinner = [&](int32_t t, int32_t side) {
        TKnockoutTie &tie = ClubWorldCupTies[t];
        tie.Winner = side == 1 ? tie.TeamA : tie.TeamB;
        // Only the losers of ties 1 and 2 leave here, when newStage is 2; those of ties 3 and 4 go
        // on to tie 6.
        if (newStage < 3)
            if (TTeam *loser = Team(Loser(tie))) loser->InClubWorldFinal = 0;
    };
    const bool drawn = DecideTies(ClubWorldKind, ClubWorldCupTies, ties, ShootoutRule::ClubWorldTie, onClock, setWinner);
    AdvanceClubWorldCup(newStage);
    if (drawn) PauseAfterShootouts(onClock, observer);
    CloseClubWorldCup();
}
