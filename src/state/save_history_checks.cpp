// The checks of the competition, history and statistics tables of a loaded game.
#include <tuple>

#include "state/countries.h"
#include "state/language.h"
#include "state/save_check_rules.h"

namespace {
// The upper bounds here are inclusive: a division field may hold -1 or 0 to 4, and a sender 0 to
// 5.
constexpr int64_t HighestDivision = 4;
constexpr int64_t HighestZone = 2;  // continental zones 1 and 2 of the fixtures of kinds 4 and 6
constexpr int64_t HighestSender = 5;
// Taken from the array's type at compile time, so adding a mail text widens the accepted range
// without a change here.
constexpr int64_t MailBodyCount = std::tuple_size_v<decltype(MailBodies)>;
constexpr int64_t MailSubjectCount = std::tuple_size_v<decltype(MailSubjects)>;

bool CheckCompetition(const TCompetition &c, SaveFaults &f) {
    // Region is a country, a state or -1; DivisionOrZone a division, a zone or -1.
    return f.Check(IsKind(c.Kind) && Within(c.Region, -1, CountryCount - 1) &&
                       Within(c.DivisionOrZone, -1, HighestDivision),
                   "competition");
}

bool CheckFixture(const TFixture &x, const SaveBounds &b, SaveFaults &f) {
    // Leagues and national cups name their league's row; continental cups their zone.
    const bool leagueRow = x.Kind == 1 || x.Kind == 2;
    // The chain stops at the first failing check, so the later ones are not evaluated for that
    // row.
    return f.Check(b.TeamOrNone(x.HomeTeam) && b.TeamOrNone(x.AwayTeam), "fixture's teams") &&
           f.Check(IsKind(x.Kind), "fixture's kind") && f.Check(IsGameDate(x.Date), "fixture's date") &&
           f.Check(x.Region == -1 || (leagueRow ? b.League(x.Region) : Within(x.Region, 0, HighestZone)),
                   "fixture's region");
}

// Records are read byte for byte, so the length stored with ScoreText comes straight from the file
// and has to be checked before the text is used.
bool CheckTie(const TKnockoutTie &t, const SaveBounds &b, SaveFaults &f) {
    return f.Check(b.TeamOrNone(t.TeamA) && b.TeamOrNone(t.TeamB) && b.TeamOrNone(t.Winner), "tie's teams") &&
           f.Check(LengthFits(t.ScoreText), "tie's score");
}

bool CheckMatchReport(const TMatchReport &r, const SaveBounds &b, SaveFaults &f) {
    // EveryElement hands over only the element, so the lambda carries the bounds along.
    auto player = [&b](int32_t p) { return b.PlayerOrNone(p); };
    // Runs once per side, since each tactics field is an array indexed by HomeSide or AwaySide.
    // Style 2 with Marking 0 and CounterAttack 1 passes; CounterAttack 2 refuses the report.
    auto tactics = [&r](int side) {
        return Within(r.Style[side], 0, 2) && Within(r.Marking[side], 0, 2) && Within(r.CounterAttack[side], 0, 1);
    };
    return f.Check(b.TeamOrNone(r.HomeTeam) && b.TeamOrNone(r.AwayTeam), "report's teams") &&
           f.Check(IsKind(r.Kind) && IsGameDate(r.Date), "report's day") &&
           f.Check(EveryElement(r.HomePlayers, player) && EveryElement(r.AwayPlayers, player), "report's players") &&
           f.Check(EveryElement(r.HomePositions, IsPositionCodeOrNone) &&
                       EveryElement(r.AwayPositions, IsPositionCodeOrNone),
                   "report's positions") &&
           f.Check(tactics(HomeSide) && tactics(AwaySide), "report's tactics");
}

// Lists the accepted kinds one by one instead of testing a range, so a number between two listed
// kinds is refused. A new kind that reaches ArchivedEvents must be added here, or saves holding it
// will no longer load.
bool IsEventKind(int32_t kind) {
    switch (kind) {
        case EventGoal: case EventOwnGoal: case EventCard: case EventFreeKickGoal: case EventPenaltyGoal:
        case EventPenaltyMissed: case EventInjury: case EventSubstitution: case EventInjurySubstitution:
            return true;
        default: return false;
    }
}

// The archive's Match is not checked: the reports are emptied at the rollover, the events only when
// the new season starts.
bool CheckEvent(const TMatchEvent &e, const SaveBounds &b, SaveFaults &f) {
    // Value has no fixed meaning: for an injury or either substitution it names a player, for a
    // card it is a number from 1 to 3, and for the remaining kinds it is not examined. A goal with
    // Value 900 therefore passes, while a card with Value 0 or 4 fails.
    const bool valueIsPlayer =
        e.Kind == EventInjury || e.Kind == EventSubstitution || e.Kind == EventInjurySubstitution;
    return f.Check(IsEventKind(e.Kind), "event's kind") &&
           f.Check(b.TeamOrNone(e.Team) && b.PlayerOrNone(e.Player), "event's side") &&
           f.Check(valueIsPlayer ? b.PlayerOrNone(e.Value) : (e.Kind != EventCard || Within(e.Value, 1, 3)),
                   "event's value");
}

bool CheckMail(const TMail &m, const SaveBounds &b, SaveFaults &f) {
    // Body and Subject are zero-based indexes into the text arrays, hence the count less one as
    // the last good value.
    return f.Check(b.TeamOrNone(m.Team) && IsGameDate(m.Date), "mail's addressee") &&
           f.Check(Within(m.Body, 0, MailBodyCount - 1) && Within(m.Subject, 0, MailSubjectCount - 1) &&
                       Within(m.Sender, 0, HighestSender),
                   "mail's texts");
}

bool CheckSeasonTables(const SavedGame &g, const SaveBounds &b, SaveFaults &f) {
    // The lambdas borrow the bounds and the fault collector by reference and live only for this
    // call. NationalKnockout and ClubWorldCupTies are fixed arrays saved whole, so slots without a
    // tie come through CheckTie too and must hold values it accepts.
    return EveryRow(g.Competitions, [&](const TCompetition &c) { return CheckCompetition(c, f); }) &&
           EveryRow(g.Fixtures, [&](const TFixture &x) { return CheckFixture(x, b, f); }) &&
           EveryRow(g.NationalKnockout, [&](const TKnockoutTie &t) { return CheckTie(t, b, f); }) &&
           EveryRow(g.ClubWorldCupTies, [&](const TKnockoutTie &t) { return CheckTie(t, b, f); }) &&
           EveryRow(g.MatchReports, [&](const TMatchReport &r) { return CheckMatchReport(r, b, f); }) &&
           EveryRow(g.ArchivedEvents, [&](const TMatchEvent &e) { return CheckEvent(e, b, f); }) &&
           EveryRow(g.Mails, [&](const TMail &m) { return CheckMail(m, b, f); }) &&
           EveryRow(g.Friendlies, [&](const TFriendly &x) {
               return f.Check(b.TeamOrNone(x.HomeTeam) && b.TeamOrNone(x.AwayTeam) && IsGameDate(x.Date),
                              "friendly");
           }) &&
           EveryRow(g.CallUpReturns, [&](const TCallUpReturn &c) {
               return f.Check(b.PlayerOrNone(c.Player) && b.TeamOrNone(c.Team), "call-up return");
           });
}

bool CheckHonours(const SavedGame &g, const SaveBounds &b, SaveFaults &f) {
    // The honours identify a competition in two ways. Past results, title coaches and finishes
    // carry a kind, which stands by itself; placings and top scorers carry an index into
    // Competitions, which is held to the bounds of the loaded game.
    return EveryRow(g.PastResults, [&](const TPastResult &r) {
               return f.Check(b.TeamOrNone(r.HomeTeam) && b.TeamOrNone(r.AwayTeam) && IsKind(r.CompetitionKind) &&
                                  HistorySeason(r.Season),
                              "past result");
           }) &&
           EveryRow(g.Placings, [&](const TPlacing &p) {
               // Places run from 1 to 4 here, but only from 1 to 2 for title coaches below.
               return f.Check(b.Competition(p.Competition) && b.TeamOrNone(p.Team) && Within(p.Place, 1, 4) &&
                                  b.HistoryCoach(p.Coach) && HistorySeason(p.Season),
                              "placing");
           }) &&
           // A title coach's Team holds a country for national-team titles and is read by nothing.
           EveryRow(g.TitleCoaches, [&](const TTitleCoach &t) {
               // Division and Region may be -1, as in the Competitions table.
               return f.Check(IsKind(t.CompetitionKind) && b.HistoryCoach(t.Coach) &&
                                  Within(t.Division, -1, HighestDivision) && Within(t.Place, 1, 2) &&
                                  Within(t.Region, -1, CountryCount - 1) && HistorySeason(t.Season),
                              "title coach");
           }) &&
           EveryRow(g.TopScorers, [&](const TTopScorer &t) {
               return f.Check(b.Competition(t.Competition) && b.TeamOrNone(t.Team) && b.PlayerOrNone(t.Player) &&
                                  HistorySeason(t.Season),
                              "top scorer");
           }) &&
           EveryRow(g.CompetitionFinishes, [&](const TCompetitionFinish &c) {
               return f.Check(b.TeamOrNone(c.Team) && IsKind(c.CompetitionKind) && HistorySeason(c.Season),
                              "competition finish");
           });
}

bool CheckLogs(const SavedGame &g, const SaveBounds &b, SaveFaults &f) {
    // Transfers, stadium works and loans are dated by day and go through IsGameDate; coach hires
    // record only a season and go through HistorySeason.
    return EveryRow(g.Transfers, [&](const TTransfer &t) {
               return f.Check(b.PlayerOrNone(t.Player) && IsGameDate(t.Date) && b.TeamOrNone(t.FromTeam) &&
                                  b.TeamOrNone(t.ToTeam),
                              "transfer");
           }) &&
           EveryRow(g.CoachHires, [&](const TCoachHire &h) {
               return f.Check(b.CoachOrNone(h.Coach) && b.TeamOrNone(h.Team) && HistorySeason(h.Season),
                              "coach hire");
           }) &&
           EveryRow(g.StadiumExpansions, [&](const TStadiumExpansion &x) {
               return f.Check(b.TeamOrNone(x.Team) && IsGameDate(x.ReadyDate), "stadium works");
           }) &&
           EveryRow(g.Loans, [&](const TLoan &l) {
               return f.Check(b.PlayerOrNone(l.Player) && IsGameDate(l.EndDate) && b.TeamOrNone(l.OwnerTeam),
                              "loan");
           }) &&
           EveryRow(g.SavedLineups, [&](const TSavedLineup &l) {
               auto player = [&b](int32_t p) { return b.PlayerOrNone(p); };
               // Both element checks accept the none value, so a line-up with unfilled slots still
               // loads.
               return f.Check(b.TeamOrNone(l.Team) && EveryElement(l.SlotPositions, IsPositionCodeOrNone) &&
                                  EveryElement(l.Players, player),
                              "saved line-up");
           });
}

bool CheckStatistics(const SavedGame &g, const SaveBounds &b, SaveFaults &f) {
    // Shared by CompetitionGoals and CompetitionGames, which have the same row type; a fault in
    // either is reported with the same text.
    auto count = [&](const TCompetitionCount &c) {
        return f.Check(b.PlayerOrNone(c.Player) && b.Competition(c.Competition) && b.TeamOrNone(c.Team),
                       "competition count");
    };
    return EveryRow(g.StarterRatings, [&](const TStarterRating &r) {
               // A rating is a float taken from raw file bytes, so it may be not a number or far
               // too large to convert back into a whole number; IsRealValue has to refuse it
               // before any such conversion. MatchReport must name a report of the same save.
               return f.Check(b.MatchReport(r.MatchReport) && b.PlayerOrNone(r.Player) &&
                                  IsPositionCodeOrNone(r.PositionCode) && IsRealValue(r.Rating) &&
                                  b.TeamOrNone(r.Team) && IsCardMark(r.CardMark),
                              "starter rating");
           }) &&
           EveryRow(g.SubstituteRatings, [&](const TSubstituteRating &r) {
               // Two players are checked here, the substitute and the one he replaced.
               return f.Check(b.PlayerOrNone(r.Player) && b.PlayerOrNone(r.Replaced) && IsRealValue(r.Rating) &&
                                  b.MatchReport(r.MatchReport) && b.TeamOrNone(r.Team) && IsCardMark(r.CardMark),
                              "substitute rating");
           }) &&
           EveryRow(g.PlayerSeasons, [&](const TPlayerSeason &p) {
               return f.Check(b.PlayerOrNone(p.Player) && b.TeamOrNone(p.Team) && HistorySeason(p.Season),
                              "player season");
           }) &&
           EveryRow(g.CompetitionGoals, count) && EveryRow(g.CompetitionGames, count) &&
           EveryRow(g.CoachSeasons, [&](const TCoachSeason &c) {
               return f.Check(b.CoachOrNone(c.Coach) && b.TeamOrNone(c.Team) && HistorySeason(c.Season),
                              "coach season");
           });
}
}  // namespace

// Entry point for these tables; true only when all four groups pass, and the first failure skips
// the rest. The bounds must have been made for this same game, because the row numbers are judged
// against them and not against the running game's tables.
bool CheckHistoryTables(const SavedGame &game, const SaveBounds &bounds, SaveFaults &faults) {
    return CheckSeasonTables(game, bounds, faults) && CheckHonours(game, bounds, faults) &&
           CheckLogs(game, bounds, faults) && CheckStatistics(game, bounds, faults);
}
