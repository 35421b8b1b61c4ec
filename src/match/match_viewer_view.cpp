/*
 * Turns one stored match report into the texts and numbers of the finished-match viewer. Each
 * public function resolves its index through Report and returns an empty or default result when
 * there is no such row, so a caller may pass an index that selects nothing. Scores, positions and
 * statistics come from the report, while club and player names are looked up in the current tables
 * and converted from Windows-1252 to UTF-16. Events are not stored in the report itself but picked
 * out of the shared archive by its index.
 */
#include "match/match_viewer_view.h"

#include "match/match_events.h"
#include "match/position_codes.h"
#include "state/codepage.h"
#include "state/crest_paths.h"
#include "state/language.h"
#include "state/tables.h"
#include "state/text_format.h"

namespace {

const TMatchReport *Report(int32_t report) {
    return report >= 0 && report < static_cast<int32_t>(MatchReports.size())
               ? &MatchReports[static_cast<std::size_t>(report)]
               : nullptr;
}
// Team 0 is a valid row, whereas the player test below rejects 0, which stands for an empty place.
bool IsTeam(int32_t team) { return team >= 0 && team < static_cast<int32_t>(Teams.size()); }
std::u16string TeamName(int32_t team) {
    return IsTeam(team) ? Cp1252ToUtf16(Teams[static_cast<std::size_t>(team)].Name.view()) : std::u16string{};
}
bool IsPlayer(int32_t player) { return player > 0 && player < static_cast<int32_t>(Players.size()); }
std::u16string PlayerName(int32_t player) {
    return IsPlayer(player) ? Cp1252ToUtf16(Players[static_cast<std::size_t>(player)].Name.view()) : std::u16string{};
}
std::u16string Number(int64_t n) { return Utf8ToUtf16(std::to_string(n)); }
std::u16string Grouped(int64_t n) { return Utf8ToUtf16(GroupThousands(n)); }

std::u16string Suffix(int32_t kind) {
    switch (kind) {
    case EventOwnGoal: return u" (contra)";
    case EventFreeKickGoal: return u" (de falta)";
    case EventPenaltyGoal: return u" (de penalti)";
    case EventPenaltyMissed: return u" (perdeu penalti)";
    default: return u"";
    }
}

const OneBased<int32_t, 11> &Players11(const TMatchReport &m, int32_t side) {
    return side == 2 ? m.AwayPlayers : m.HomePlayers;
}
const OneBased<int32_t, 11> &Codes11(const TMatchReport &m, int32_t side) {
    return side == 2 ? m.AwayPositions : m.HomePositions;
}
// Everything except 2 counts as home, as in the two lookups above, so an unexpected side gives one
// consistent team throughout.
int32_t SideIndex(int32_t side) { return side == 2 ? 2 : 1; }

std::u16string TacticName(int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(TacticOptionNames.size())
               ? TacticOptionNames[static_cast<std::size_t>(index)]
               : std::u16string{};
}
}  // namespace

ViewerHeading DescribeViewedMatch(int32_t report) {
    ViewerHeading h;
    const TMatchReport *m = Report(report);
    if (!m) return h;
    // An index outside Teams becomes -1, which leaves the name, ground and crest empty instead of
    // reading past the table.
    h.HomeTeam = IsTeam(m->HomeTeam) ? m->HomeTeam : -1;
    h.AwayTeam = IsTeam(m->AwayTeam) ? m->AwayTeam : -1;
    h.HomeName = TeamName(h.HomeTeam);
    h.AwayName = TeamName(h.AwayTeam);
    h.HomeGoals = Number(m->HomeGoals);
    h.AwayGoals = Number(m->AwayGoals);
    if (h.HomeTeam >= 0) {
        h.Stadium = Cp1252ToUtf16(Teams[static_cast<std::size_t>(h.HomeTeam)].StadiumName.view());
        h.HomeCrest = GetCrestPath(h.HomeTeam);
    }
    if (h.AwayTeam >= 0) h.AwayCrest = GetCrestPath(h.AwayTeam);
    // Kinds 4 and 6 show the crowd, 5 and 7 do not. When it is hidden both attendance texts stay
    // empty, but the income below is filled for every kind.
    h.ShowsAttendance = m->Kind < 7 && m->Kind != 5;
    if (h.ShowsAttendance) {
        h.Attendance = Grouped(m->Attendance) + u" pagantes";
        h.AttendanceHint = u"(G:" + Grouped(m->SectorAttendance[1]) + u" A:" + Grouped(m->SectorAttendance[2]) +
                           u" Cd:" + Grouped(m->SectorAttendance[3]) + u" Cm:" + Grouped(m->SectorAttendance[4]) + u")";
    }
    h.Income = u"$" + Grouped(m->Income);
    return h;
}

ViewerEvents ViewerEventRows(int32_t report) {
    ViewerEvents events;
    const TMatchReport *m = Report(report);
    if (!m) return events;
    int32_t homeGoals = 0, awayGoals = 0;
    for (const TMatchEvent &e : ArchivedEvents) {
        if (e.Match != report) continue;
        const bool home = e.Team == m->HomeTeam;
        // The goal is counted before its text is built, so the row shows the score it led to: at
        // 1x0 an away goal reads 1x1. It is credited to the team stored in the event, and a team
        // other than the home one counts as away.
        if (IsGoalEvent(e.Kind)) ++(home ? homeGoals : awayGoals);
        // Exactly 15 events fill the list and leave More false; the sixteenth sets it and adds no
        // row.
        if (static_cast<int>(events.Rows.size()) == ViewerEventLines) {
            events.More = true;
            continue;
        }
        const std::u16string when = EventMinuteAndHalf(e.Tick);
        std::u16string text;
        if (IsGoalEvent(e.Kind))
            text = Number(homeGoals) + u"x" + Number(awayGoals) + u" - " + PlayerName(e.Player) + u" - " + when;
        else if (e.Kind == EventSubstitution || e.Kind == EventInjurySubstitution)
            // The player who came on (Value) in brackets, then the one he replaced.
            text = u"(" + PlayerName(e.Value) + u") " + PlayerName(e.Player) + u" " + when;
        else
            text = PlayerName(e.Player) + u" " + when;
        events.Rows.push_back({home, MatchEventIcon(e), text + Suffix(e.Kind)});
    }
    return events;
}

std::vector<ViewerShirt> ViewerLineup(int32_t report, int32_t side, const TextWidth &width) {
    std::vector<ViewerShirt> shirts;
    const TMatchReport *m = Report(report);
    if (!m) return shirts;
    for (int slot = 1; slot <= 11; ++slot) {
        const int32_t code = Codes11(*m, side)[slot];
        // A slot without a valid position code is skipped, so the list may hold fewer than eleven
        // shirts. Use Slot, not the place in the list, to tell which one a shirt is.
        if (!IsPositionCode(code)) continue;
        ViewerShirt shirt;
        shirt.Slot = slot;
        shirt.Code = code;
        const int32_t player = Players11(*m, side)[slot];
        if (IsPlayer(player)) {
            shirt.Player = player;
            // Compares the player's position as it is in Players now with the square stored at the
            // time of the match, so a later change of position alters the answer.
            shirt.Improvised = IsOutOfPosition(Players[static_cast<std::size_t>(player)].Position, code);
            const ShirtNameLabel label = StarterNameLabel(player, code, width, ShirtScreen::InMatch);
            shirt.Html = label.Html;
            shirt.Hint = label.Hint;
        }
        shirts.push_back(std::move(shirt));
    }
    return shirts;
}

std::u16string ViewerFormation(int32_t report, int32_t side) {
    const TMatchReport *m = Report(report);
    if (!m) return u"";
    int defenders = 0, midfielders = 0, forwards = 0;
    // Stops at 10 to leave out the goalkeeper. A code outside the three ranges is not counted, so
    // the numbers may add up to less than ten: four codes in 1..9, four in 10..17 and one in
    // 18..25 give 4-4-1.
    for (int slot = 1; slot <= 10; ++slot) {
        const int32_t code = Codes11(*m, side)[slot];
        if (code >= 1 && code <= 9) ++defenders;
        else if (code >= 10 && code <= 17) ++midfielders;
        else if (code >= 18 && code <= 25) ++forwards;
    }
    return Number(defenders) + u"-" + Number(midfielders) + u"-" + Number(forwards);
}

std::array<std::u16string, 3> ViewerTactics(int32_t report, int32_t side) {
    const TMatchReport *m = Report(report);
    if (!m) return {};
    const int32_t s = SideIndex(side);
    // The three settings share one list of names: style starts at entry 0, counter-attack at 3 and
    // marking at 6, so a marking of 1 reads entry 7. The result puts marking before
    // counter-attack, unlike the list.
    return {TacticName(m->Style[s]), TacticName(6 + m->Marking[s]), TacticName(3 + m->CounterAttack[s])};
}

ViewerStatistics ViewerStatisticsOf(int32_t report) {
    ViewerStatistics s;
    const TMatchReport *m = Report(report);
    if (!m) return s;
    const int64_t both = int64_t{m->HomeStats[StatPossession]} + m->AwayStats[StatPossession];
    if (both > 0) {
        // The home share is rounded down and the away side gets the remainder, so the two always
        // make 100: counts of 50 and 70 give 41 and 59. With no possession at all the defaults
        // stay, which also avoids a division by zero.
        s.HomePossession = static_cast<int32_t>(100 * int64_t{m->HomeStats[StatPossession]} / both);
        s.AwayPossession = 100 - s.HomePossession;
    }
    // The order of this list decides what each index of Home and Away means, so it must stay in
    // step with the code that displays them.
    const int stats[4] = {StatShots, StatBallsWon, StatMisplacedPasses, StatFouls};
    for (int i = 0; i < 4; ++i) {
        s.Home[static_cast<std::size_t>(i)] = m->HomeStats[stats[i]];
        s.Away[static_cast<std::size_t>(i)] = m->AwayStats[stats[i]];
    }
    return s;
}
