/*
 * Books the finished matches of a section: results, standings, coach statistics, money, recovery
 * and the archive. BookSection drives it in three steps over shared state: BookSlot settles each
 * slot of RoundMatches, second legs are then decided, and ArchiveMatchReports copies matches and
 * events and has the ratings written. The steps must keep this order, since the archive copies the
 * match records as the earlier ones left them. Totals are added to and not recomputed, so booking
 * a section twice would count it twice.
 */
#include "match/round_bookkeeping.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "club/club_rows.h"
#include "club/mail_writer.h"
#include "match/engine_state.h"
#include "match/match_event_rows.h"
#include "match/player_ratings.h"
#include "match/player_recovery.h"
#include "match/tie_decisions.h"
#include "state/calendar_date.h"
#include "state/dates.h"
#include "state/money.h"
#include "state/rounding.h"
#include "state/table_rows.h"
#include "state/tables.h"
#include "tables/history_writers.h"

namespace {
constexpr int32_t FriendlyKind = 0;
constexpr int32_t LeagueKind = 1;
constexpr int32_t NationalCupKind = 2;
constexpr int32_t ClubWorldKind = 5;
constexpr int32_t FirstNationalKind = 7;
constexpr int32_t Sunday = 1;
constexpr int32_t LastPreseasonDay = 9;
constexpr int32_t HeavyDefeatMail = 4;
constexpr int32_t DefensivePlayStyle = 2;

TTeam *Team(int32_t team) { return RowAt(Teams, team); }

int32_t CoachOf(int32_t team) {
    const TTeam *t = Team(team);
    return t ? t->Coach : -1;
}

// A missing club gives 0, which lies outside divisions 1 to 4 and so earns no league points.
int32_t DivisionOf(int32_t team) {
    const TTeam *t = Team(team);
    return t ? t->Division : 0;
}

// Kinds 4 and 6 leave the group stage at round 4, and kinds 7 to 9 at phase 4; from then on their
// results no longer enter the standings.
bool IsGroupStage(int32_t kind) {
    switch (kind) {
        case LeagueKind: return true;
        case 4: return GameState.Cup1Round < 4;
        case 6: return GameState.Cup2Round < 4;
        case 7:
        case 8:
        case 9: return GameState.NationalPhase < 4;
        default: return false;
    }
}

// Called once per side with the goals swapped. LastResult becomes 1 for a win, 2 for a defeat and
// 0 for a draw, the same codes that RankingPoints sets.
void AddStanding(TTeam &team, int32_t kind, int32_t goalsFor, int32_t goalsAgainst) {
    team.Played[kind] += 1;
    team.GoalsFor[kind] += goalsFor;
    team.GoalsAgainst[kind] += goalsAgainst;
    if (goalsFor > goalsAgainst) {
        team.Points[kind] += 3;
        team.Won[kind] += 1;
        team.LastResult = 1;
    } else if (goalsFor < goalsAgainst) {
        team.Lost[kind] += 1;
        team.LastResult = 2;
    } else {
        team.Points[kind] += 1;
        team.LastResult = 0;
    }
}

void Points(int32_t team, int32_t points) {
    if (points > 0) UpdateCoachStats(CoachOf(team), team, points, "pr");
}

// Ranking points of a league draw by division: the home coach 3/2/1 (none in division 4), the away
// coach 4/3/2/1.
int32_t LeagueDrawPoints(int32_t division, bool home) {
    if (division < 1 || division > 4) return 0;
    return home ? (division == 4 ? 0 : 4 - division) : 5 - division;
}

void RankingPoints(int32_t kind, int32_t home, int32_t away, int32_t winner, int32_t loser) {
    const bool draw = winner < 0;
    // Kinds 7 and up are left out because NationalTeamPoints has already counted their wins and
    // defeats.
    if (!draw && (kind == LeagueKind || kind == NationalCupKind || kind == 4 || kind == 6)) {
        UpdateCoachStats(CoachOf(winner), winner, 1, "v");
        UpdateCoachStats(CoachOf(loser), loser, 1, "d");
    }
    switch (kind) {
        case LeagueKind:
            if (draw) {
                Points(home, LeagueDrawPoints(DivisionOf(home), true));
                Points(away, LeagueDrawPoints(DivisionOf(away), false));
            } else {
                const int32_t division = DivisionOf(winner);
                // A win earns 6 minus the winner's own division: 5 points in division 1, 2 in
                // division 4, none outside 1 to 4.
                Points(winner, division >= 1 && division <= 4 ? 6 - division : 0);
            }
            break;
        case NationalCupKind:
            if (draw) {
                Points(home, 2);
                Points(away, 2);
            } else if (DivisionOf(loser) >= 1 && DivisionOf(loser) <= 4) {
                // A cup win counts only against a club of divisions 1 to 4; the winner's own
                // division plays no part.
                Points(winner, 5);
            }
            break;
        case 4:
        case 6:
            if (draw) {
                Points(home, 3);
                Points(away, kind == 4 ? 4 : 2);
            } else {
                Points(winner, kind == 4 ? 5 : 4);
            }
            // AddStanding covers only the group rounds, so LastResult is set here to include the
            // knock-out rounds.
            if (TTeam *h = Team(home)) h->LastResult = draw ? 0 : winner == home ? 1 : 2;
            if (TTeam *a = Team(away)) a->LastResult = draw ? 0 : winner == away ? 1 : 2;
            break;
        default: break;
    }
}

void NationalTeamPoints(int32_t home, int32_t away, int32_t winner, int32_t loser) {
    if (winner < 0) {
        Points(home, 2);
        Points(away, 2);
        return;
    }
    Points(winner, 5);
    UpdateCoachStats(CoachOf(winner), winner, 1, "v");
    UpdateCoachStats(CoachOf(loser), loser, 1, "d");
}

// A heavy defeat of a human club: a mail, and a level its next turn turns into a drop of morale.
void HeavyDefeat(int32_t team, int32_t margin, int32_t firstMargin) {
    TTeam *t = Team(team);
    // The winner's margin is negative and a draw's is 0, so calling this for both sides affects
    // only the loser.
    if (!t || !t->Human || margin < firstMargin) return;
    SendMail(team, HeavyDefeatMail, 0, 0, 0, 0);
    // At home the levels start at a margin of 4 and stop at 4, away they start at 5 and stop at 3:
    // losing by six gives 6 - 4 + 1 = 3 at home and 6 - 5 + 1 = 2 away.
    t->HeavyDefeat = std::min(margin - firstMargin + 1, firstMargin == 4 ? 4 : 3);
}

void StoreFixtureResult(const jogos &match) {
    // Only the matches of Fixtures have a row there: the club world and national-team matches
    // keep their results in their ties.
    TFixture *fixture = match.FixtureIndex >= 0 ? RowAt(Fixtures, match.FixtureIndex) : nullptr;
    if (!fixture) return;
    fixture->HomeGoals = match.HomeGoals;
    fixture->AwayGoals = match.AwayGoals;
    fixture->Attendance = SaturatingAdd(0, static_cast<int64_t>(match.SectorAttendance[1]) + match.SectorAttendance[2] +
                                               match.SectorAttendance[3] + match.SectorAttendance[4]);
    fixture->Income = match.Income;
    fixture->Played = 1;
}

void AddAllTime(int32_t team, int32_t kind, int32_t goalsFor, int32_t goalsAgainst) {
    TTeam *t = Team(team);
    if (!t) return;
    TAllTimeTotals &totals = t->AllTime[kind];
    totals.Points += goalsFor > goalsAgainst ? 3 : goalsFor == goalsAgainst ? 1 : 0;
    totals.GoalsFor += goalsFor;
    totals.GoalsAgainst += goalsAgainst;
}

// Empties only the bench; the starters stay, because RateLineup reads them later.
void ClearBench(int32_t lineup) {
    if (TLineup *row = RowAt(Lineups, lineup))
        for (int j = 1; j <= BenchSize; ++j) row->Bench[j] = 0;
}

// Amounts come in units and are converted here, while the finance totals stay in units. A negative
// amount is a charge.
void Pay(int32_t team, int64_t units) {
    if (TTeam *t = Team(team)) t->Cash += UnitsToCurrency(units);
}

void PayWages(int32_t team, bool byAbsoluteBill) {
    TFinance *finance = FinanceOf(team);
    if (!finance) return;
    const int64_t bill = finance->WageBill;
    // The absolute value makes the charge a debit whatever the sign of the stored bill.
    Pay(team, -(byAbsoluteBill ? std::llabs(bill) : bill));
    finance->WagesPaid = SaturatingAdd(finance->WagesPaid, bill);
}

void PayGate(int32_t team, int64_t income) {
    Pay(team, income);
    if (TFinance *finance = FinanceOf(team)) finance->TicketIncome = SaturatingAdd(finance->TicketIncome, income);
}

void ChargeLoanInterest(int32_t team) {
    TFinance *finance = FinanceOf(team);
    if (!finance || finance->Loan <= 0) return;
    const int64_t interest = RoundPercent(finance->Loan, 3);
    Pay(team, -interest);
    // Adding to 0 replaces the previous figure, so LoanInterest holds the latest charge only,
    // unlike WagesPaid, which accumulates. A loan of 200000 costs 6000.
    finance->LoanInterest = SaturatingAdd(0, interest);
}

void MoveMoney(int32_t kind, const jogos &match) {
    // Sunday wages and interest are charged as part of booking a league match, so a club with no
    // match in the booked slots pays nothing here.
    const bool sunday = kind == LeagueKind && DayOfWeek(CurrentDate()) == Sunday;
    for (const int32_t team : {match.HomeTeam, match.AwayTeam}) {
        if (sunday) PayWages(team, true);
        if (kind == FriendlyKind && GameState.CurrentDay <= LastPreseasonDay) PayWages(team, false);
    }
    // The national cup splits the gate in half; other kinds below 7, friendlies included, give it
    // all to the home club, and kinds from 7 up pay no gate.
    if (kind == NationalCupKind) {
        PayGate(match.HomeTeam, match.Income / 2);
        PayGate(match.AwayTeam, match.Income / 2);
    } else if (kind < FirstNationalKind) {
        PayGate(match.HomeTeam, match.Income);
    }
    if (sunday) {
        ChargeLoanInterest(match.HomeTeam);
        ChargeLoanInterest(match.AwayTeam);
    }
}

// The statistics as the archive keeps them: every side had a shot, the loser held the ball a little
// less than he did, and a defensive side's possession counts for less.
void AdjustStatistics(jogos &match) {
    for (int side = HomeSide; side <= AwaySide; ++side)
        if (match.Shots[side] == 0) match.Shots[side] = 1;
    if (match.HomeGoals != match.AwayGoals) {
        const int loser = match.HomeGoals < match.AwayGoals ? HomeSide : AwaySide;
        // Both cuts can hit one side: a defensive loser with 40 goes to 36 and then to 25. The
        // match itself is changed, so a second run would cut again.
        match.Possession[loser] = static_cast<int32_t>(RoundPercent(match.Possession[loser], 90));
    }
    for (int side = HomeSide; side <= AwaySide; ++side) {
        const TTeam *t = Team(side == HomeSide ? match.HomeTeam : match.AwayTeam);
        if (t && t->PlayStyle == DefensivePlayStyle)
            match.Possession[side] = static_cast<int32_t>(RoundPercent(match.Possession[side], 70));
    }
}

void BookSlot(int32_t kind, int32_t slot) {
    jogos &match = RoundMatches[static_cast<std::size_t>(slot)];
    const int32_t h = match.HomeGoals;
    const int32_t a = match.AwayGoals;
    StoreFixtureResult(match);
    if (kind >= LeagueKind && kind <= 6) {
        AddAllTime(match.HomeTeam, kind, h, a);
        AddAllTime(match.AwayTeam, kind, a, h);
    }
    ClearBench(match.HomeLineup);
    ClearBench(match.AwayLineup);
    // Friendlies touch neither coach statistics nor standings, though they do enter PastResults
    // below.
    if (kind > FriendlyKind) RecordMatchResult(kind, match.HomeTeam, match.AwayTeam, h, a);
    if (kind < FirstNationalKind)
        PastResults.push_back({match.HomeTeam, match.AwayTeam, h, a, GameState.Season, GameState.CurrentKind});
    MoveMoney(kind, match);
    AdjustStatistics(match);
    // This clears the played-this-round marks, so a second call would treat the players as rested.
    RecoverMatchPlayers(slot);
}

bool SecondLegToday(int32_t kind) {
    switch (kind) {
        case NationalCupKind: return GameState.CupLeg == 2;
        // Rounds 1 to 3 are group matches, so the leg only matters from round 4.
        case 4: return GameState.Cup1Round >= 4 && GameState.Cup1Leg == 2;
        case 6: return GameState.Cup2Round >= 4 && GameState.Cup2Leg == 2;
        default: return false;
    }
}

void FillSideStats(ZeroBased<int32_t, MatchStatCount> &stats, const jogos &match, int side) {
    stats[StatPossession] = match.Possession[side];
    stats[StatBallsWon] = match.BallsWon[side];
    stats[StatShots] = match.Shots[side];
    stats[StatMisplacedPasses] = match.MisplacedPasses[side];
    stats[StatFouls] = match.Fouls[side];
    stats[StatPassesCompleted] = match.PassesCompleted[side];
}

TMatchReport MakeReport(const jogos &match, int32_t kind, int32_t section) {
    TMatchReport report;
    report.HomeTeam = match.HomeTeam;
    report.AwayTeam = match.AwayTeam;
    report.HomeGoals = match.HomeGoals;
    report.AwayGoals = match.AwayGoals;
    report.Income = match.Income;
    report.Attendance = match.Attendance;
    report.SectorAttendance = match.SectorAttendance;
    report.Kind = GameState.CurrentKind;
    report.Round = ArchivedRoundNumber(kind);
    report.Turn = GameState.LeagueTurn;
    report.Region = (kind == LeagueKind || kind == NationalCupKind || kind == 4 || kind == 6) ? section : 0;
    report.Date = CurrentDate();
    report.Shootout = match.WentToShootout;
    report.ShootoutGoals = match.ShootoutGoals;
    report.HomePlayers = match.HomePlayers;
    report.AwayPlayers = match.AwayPlayers;
    report.HomePositions = match.HomePositions;
    report.AwayPositions = match.AwayPositions;
    FillSideStats(report.HomeStats, match, HomeSide);
    FillSideStats(report.AwayStats, match, AwaySide);
    for (int side = HomeSide; side <= AwaySide; ++side) {
        const TTeam *t = Team(side == HomeSide ? match.HomeTeam : match.AwayTeam);
        if (!t) continue;
        report.Style[side] = t->PlayStyle;
        report.CounterAttack[side] = t->CounterAttack;
        report.Marking[side] = t->Marking;
    }
    return report;
}

// Every match of the section with its events (in the order they happened) and its ratings.
void ArchiveMatchReports(int32_t kind, int32_t section) {
    for (int32_t slot = 1; slot <= RoundMatchCount; ++slot) {
        // The report goes in first because events and ratings refer to it by its index, the size
        // after the push minus 1.
        MatchReports.push_back(MakeReport(RoundMatches[static_cast<std::size_t>(slot)], kind, section));
        const auto report = static_cast<int32_t>(MatchReports.size()) - 1;
        for (int32_t e : MatchEventRows(slot)) {
            TMatchEvent archived = DayEvents[static_cast<std::size_t>(e)];
            // Only the archived copy is relinked from slot to report; the row in DayEvents keeps
            // its match.
            archived.Match = report;
            ArchivedEvents.push_back(archived);
        }
        RecordSubstituteRatings(report, slot);
        RecordStarterRatings(report, slot);
    }
}
}  // namespace

void RecordMatchResult(int32_t kind, int32_t home, int32_t away, int32_t homeGoals, int32_t awayGoals) {
    // A winner of -1 marks a draw, so both team numbers must be 0 or more for a win to be
    // recognised.
    const int32_t winner = homeGoals > awayGoals ? home : homeGoals < awayGoals ? away : -1;
    const int32_t loser = winner < 0 ? -1 : winner == home ? away : home;
    for (const int32_t team : {home, away})
        if (CoachOf(team) >= 0) UpdateCoachStats(CoachOf(team), team, 1, "j");
    if (kind >= FirstNationalKind) NationalTeamPoints(home, away, winner, loser);
    if (IsGroupStage(kind)) {
        TTeam *h = Team(home);
        TTeam *a = Team(away);
        // Both clubs must exist, or the table would gain a result with only one side.
        if (h && a) {
            AddStanding(*h, kind, homeGoals, awayGoals);
            AddStanding(*a, kind, awayGoals, homeGoals);
        }
    }
    RankingPoints(kind, home, away, winner, loser);
    HeavyDefeat(home, awayGoals - homeGoals, 4);
    HeavyDefeat(away, homeGoals - awayGoals, 5);
}

int32_t ArchivedRoundNumber(int32_t kind) {
    switch (kind) {
        case LeagueKind:
            // The second turn continues the count: its round 4 is archived as 23 with LeagueFormat
            // 2 and as 13 otherwise.
            return GameState.LeagueTurn == 1 ? GameState.LeagueRound
                                             : GameState.LeagueRound + (GameState.LeagueFormat == 2 ? 19 : 9);
        case NationalCupKind: return GameState.CupRound;
        case 4: return GameState.Cup1Round + (GameState.Cup1Turn == 2 && GameState.Cup1Round <= 3 ? 3 : 0);
        case 6: return GameState.Cup2Round + (GameState.Cup2Turn == 2 && GameState.Cup2Round <= 3 ? 3 : 0);
        case ClubWorldKind: return 1;
        case 7:
        case 8:
        case 9: return GameState.NationalPhase;
        default: return 0;
    }
}

void BookSection(int32_t kind, int32_t section, bool onClock, RoundTickObserver *observer) {
    for (int32_t slot = 1; slot <= RoundMatchCount; ++slot) BookSlot(kind, slot);
    // Ties are resolved before archiving so that the reports copy the shoot-out fields and events
    // as they then stand. Results and ranking points were booked earlier, from the match goals.
    if (SecondLegToday(kind)) ResolveTwoLeggedTies(kind, section, onClock, observer);
    ArchiveMatchReports(kind, section);
}
