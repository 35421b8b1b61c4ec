// The results screen's view of the match archive.
#include "flow/results_view.h"

#include <algorithm>

#include "match/match_events.h"
#include "match/stage_transitions.h"
#include "season/fixtures.h"
#include "state/codepage.h"
#include "state/crest_paths.h"
#include "state/fixed_tables.h"
#include "state/language.h"
#include "state/tables.h"
#include "state/text_format.h"
#include "state/text_lookups.h"

namespace {
// The event kinds that move the running score in DescribeResult; a kind left out here would be
// missing from the goal list and from each later score in it.
constexpr int GoalKinds[] = {4, 8, 14, 15};
constexpr int CardKind = 13;
// The language whose line-ups carry no position label.
constexpr int LanguageWithoutPositions = 57;
// The cup phase from which a human club's country is shown first without a first-round match.
constexpr int FirstPhaseOver = 3;

// Guards the lookups into Teams: an index of -1 or past the end yields an empty name or crest path
// instead of a read outside the table.
bool IsTeam(int team) { return team >= 0 && team < static_cast<int>(Teams.size()); }
std::u16string TeamName(int team) {
    return IsTeam(team) ? Cp1252ToUtf16(Teams[static_cast<std::size_t>(team)].Name.view()) : std::u16string{};
}
std::u16string PlayerName(int player) {
    return player >= 0 && player < static_cast<int>(Players.size())
               ? Cp1252ToUtf16(Players[static_cast<std::size_t>(player)].Name.view())
               : std::u16string{};
}
std::u16string Wide(const std::string &ascii) { return Utf8ToUtf16(ascii); }
std::u16string Number(int64_t n) { return Wide(std::to_string(n)); }

// The tick, not the minute shown, picks the half: tick 92 still gets "/1º", tick 93 gets "/2º".
// Goal lines ask for the trailing blank, card and line-up lines do not.
std::u16string MinuteText(int tick, bool trailingBlank) {
    std::u16string text = Number(GetMatchMinute(tick)) + (tick <= 92 ? u"/1º" : u"/2º");
    return trailingBlank ? text + u" " : text;
}

// Adds a half and cuts off, which rounds to the nearest tenth: 6.25 becomes 62.5, then 63, shown
// as "6.3". Zero or less shows as "--".
std::u16string RatingText(float rating) {
    if (rating <= 0) return u"--";
    const int tenths = static_cast<int>(rating * 10 + 0.5f);
    return Number(tenths / 10) + u"." + Number(tenths % 10);
}

// The kinds whose reports are split by section; ResultsGrid looks up the others under region 0,
// whatever section it is given.
bool SectionedKind(int kind) { return kind == 1 || kind == 2 || kind == 4 || kind == 6; }

int LeagueCountry(int section) {
    return section >= 0 && section < static_cast<int>(Leagues.size())
               ? Leagues[static_cast<std::size_t>(section)].Country
               : -1;
}

// Header rows of the day: (row, text) in the order they are placed.
std::vector<std::pair<int, std::u16string>> HeaderRows() {
    std::vector<std::pair<int, std::u16string>> headers;
    const int kind = GameState.CurrentKind;
    if (kind == 1) {
        // The step counts the header row itself: 6 is a header and five matches, 11 a header and
        // ten. With step 6 the headers land on rows 0, 6, 12 and 18 of the finished grid.
        const int step = GameState.LeagueFormat == 2 ? 11 : 6;
        for (int d = 0; d < 4; ++d) headers.emplace_back(d * step, GetLanguageText(35 + d));
    }
    // A group takes three rows, its header and two matches. Kinds 4 and 6 number their groups from
    // 1, the others use letters from A.
    const auto groups = [&](int count) {
        for (int g = 0; g < count; ++g) {
            const std::u16string name = kind == 4 || kind == 6 ? Number(g + 1) : std::u16string(1, u'A' + g);
            headers.emplace_back(g * 3, GetLanguageText(477) + u" " + name);
        }
    };
    // Past these rounds no headers are returned, and the grid is a plain list of matches.
    if (kind == 4 && GameState.Cup1Round <= 3) groups(8);
    if (kind == 6 && GameState.Cup2Round <= 3) groups(8);
    if (GameState.NationalPhase <= 4) {
        if (kind == 7) groups(8);
        if (kind == 8) groups(3);
        if (kind == 9) groups(4);
    }
    return headers;
}

// Values count from 0 on top of the first text id: with first 290 and count 3, value 2 reads text
// 292, and 3 or -1 gives an empty text.
std::u16string TacticText(int value, int first, int count) {
    return value >= 0 && value < count ? GetLanguageText(first + value) : std::u16string{};
}

// The substitution chain of a starter, the latest link first.
std::vector<const TSubstituteRating *> SubstitutionChain(int report, int starter) {
    // Follows Replaced from player to player within one report. If 15 came on for 7 and 18 for 15,
    // the links are found as 15, 18 and returned as 18, 15. The pointers lead into
    // SubstituteRatings, so the table must not change while the chain is in use.
    std::vector<const TSubstituteRating *> chain;
    int player = starter;
    // At most three links are followed, which also ends the search if the records lead back to an
    // earlier player.
    for (int link = 0; link < 3; ++link) {
        const auto next = std::find_if(SubstituteRatings.begin(), SubstituteRatings.end(), [&](const TSubstituteRating &s) {
            return s.MatchReport == report && s.Replaced == player;
        });
        if (next == SubstituteRatings.end()) break;
        chain.push_back(&*next);
        player = next->Player;
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// Lists one side of a report in display order. Each starter gives one line, or, if he was
// replaced, a block with the man who finished in his place on top and the earlier ones below.
// Starters with the same position code keep their table order.
std::vector<LineupLine> Lineup(int report, int team) {
    std::vector<const TStarterRating *> starters;
    for (const TStarterRating &s : StarterRatings)
        if (s.MatchReport == report && s.Team == team && starters.size() < 11) starters.push_back(&s);
    std::vector<LineupLine> lines;
    const bool withPositions = LanguageId != LanguageWithoutPositions;
    for (int order = 1; order <= 25; ++order) {
        const int code = PositionDisplayOrder[order];
        for (const TStarterRating *s : starters) {
            if (s->PositionCode != code) continue;
            const std::u16string position =
                withPositions && code >= 1 && code <= 25 ? PositionCodeNames[static_cast<std::size_t>(code)] : u"";
            const auto chain = SubstitutionChain(report, s->Player);
            if (chain.empty()) {
                lines.push_back({position, PlayerName(s->Player), RatingText(s->Rating), u"", true, s->Injuries > 0, false});
                continue;
            }
            // The front of the chain is the last man on. He takes over the starter's position
            // label, and the lines under him leave it blank.
            const TSubstituteRating &last = *chain.front();
            lines.push_back({position, PlayerName(last.Player), RatingText(last.Rating), u"", true, last.Injuries > 0, false});
            // Each earlier occupant went off at the tick of the link that replaced him.
            for (std::size_t k = 1; k < chain.size(); ++k)
                lines.push_back({u"", PlayerName(chain[k]->Player), RatingText(chain[k]->Rating),
                                 MinuteText(chain[k - 1]->Tick, false), false, chain[k]->Injuries > 0, true});
            // The starter went off at the first substitution, which the reversed chain holds at
            // its back. If B replaced A at tick 30 and C replaced B at tick 70, the lines are C,
            // then B with tick 70, then A with tick 30.
            lines.push_back({u"", PlayerName(s->Player), RatingText(s->Rating), MinuteText(chain.back()->Tick, false),
                             false, s->Injuries > 0, true});
        }
    }
    return lines;
}
}  // namespace

void SettleTablesOfTheDay() {
    if (GameState.CurrentKind == 1) UpdateLeagueStandings();
    if (GameState.CurrentKind == 7) UpdateWorldTournamentGroups();
}

// What the section means depends on the kind: an index into Leagues for kinds 1 and 2, a number
// counted from 1 for 4 and 6, and plain 0 for the rest.
int32_t DefaultResultsSection() {
    const int kind = GameState.CurrentKind;
    if (kind == 4 || kind == 6) return 1;
    if (kind != 1 && kind != 2) return 0;
    // In the cup's first phases a country whose cup had no first-round match may have played
    // nothing today: a human club's country is shown first then only when its cup had one.
    const bool firstPhases = kind == 2 && GameState.CupPhase < FirstPhaseOver;
    // The first league in table order that passes either test wins, so a human club's league comes
    // before a watched one further down.
    for (std::size_t l = 0; l < Leagues.size(); ++l) {
        const TLeague &league = Leagues[l];
        const int32_t section = static_cast<int32_t>(l);
        if (league.Watched) return section;
        if (league.HasHumanClub && (!firstPhases || FindFixture(section, 2, 1) >= 0)) return section;
    }
    // With no watched or human league that qualifies, the first league is shown.
    return 0;
}

// For kinds 4 and 6 section 2 has its own title, and any other value falls to the title of section
// 1.
std::u16string ResultsHeading(int32_t section) {
    switch (GameState.CurrentKind) {
    case 1: return GetLeagueName(LeagueCountry(section)) + RoundCaption;
    case 2: return GetCupName(LeagueCountry(section)) + RoundCaption;
    case 4: return GetLanguageText(section == 2 ? 220 : 222) + u" " + RoundCaption;
    case 6: return GetLanguageText(section == 2 ? 221 : 223) + u" " + RoundCaption;
    default: return RoundTitle;
    }
}

// Collects the day's matches in archive order first and puts the headers in afterwards, because
// the header rows are positions in the finished grid.
std::vector<ResultsGridRow> ResultsGrid(int32_t section) {
    std::vector<ResultsGridRow> rows;
    const int kind = GameState.CurrentKind;
    const int region = SectionedKind(kind) ? section : 0;
    // A day outside the calendar falls back to an empty date instead of reading past the table.
    const DateValue date = GameState.CurrentDay >= 1 && GameState.CurrentDay <= CalendarDays
                               ? Calendar[GameState.CurrentDay].Date
                               : DateValue{};
    for (std::size_t r = 0; r < MatchReports.size(); ++r) {
        const TMatchReport &m = MatchReports[r];
        if (m.Date != date || m.Kind != kind || m.Region != region) continue;
        ResultsGridRow row;
        // The index into MatchReports is what DescribeResult takes, and Report >= 0 is how
        // FirstMatchRow knows a match row.
        row.Report = static_cast<int32_t>(r);
        row.HomeName = TeamName(m.HomeTeam);
        row.AwayName = TeamName(m.AwayTeam);
        row.Score = Number(m.HomeGoals) + u"x" + Number(m.AwayGoals);
        row.HomeCrest = IsTeam(m.HomeTeam) ? GetMiniCrestPath(m.HomeTeam) : std::string{};
        row.AwayCrest = IsTeam(m.AwayTeam) ? GetMiniCrestPath(m.AwayTeam) : std::string{};
        rows.push_back(std::move(row));
    }
    if (rows.empty()) return rows;
    for (const auto &[at, text] : HeaderRows()) {
        // The rows grow with each header, and a header needs a match below it. Ten matches with
        // step 6 get headers at 0 and 6, making 12 rows; the next one, at 12, is past the end and
        // stops the loop.
        if (at >= static_cast<int>(rows.size())) break;
        ResultsGridRow header;
        header.Header = text;
        rows.insert(rows.begin() + at, std::move(header));
    }
    return rows;
}

// Two rows are enough to look at: a header is put in only before an existing row and the next one
// is at least three rows on, so a match is in row 0 or 1 unless the grid is empty.
int32_t FirstMatchRow(const std::vector<ResultsGridRow> &rows) {
    for (std::size_t r = 0; r < rows.size() && r < 2; ++r)
        if (rows[r].Report >= 0) return static_cast<int32_t>(r);
    return -1;
}

// Builds the panel from three sources: the report itself, the rating tables for the line-ups, and
// the archived events for goals and cards. An index outside MatchReports returns the details as
// created.
ResultsMatchDetails DescribeResult(int32_t report) {
    ResultsMatchDetails d;
    if (report < 0 || report >= static_cast<int>(MatchReports.size())) return d;
    const TMatchReport &m = MatchReports[static_cast<std::size_t>(report)];
    d.HomeTeam = m.HomeTeam;
    d.AwayTeam = m.AwayTeam;
    d.HomeName = TeamName(m.HomeTeam);
    d.AwayName = TeamName(m.AwayTeam);
    d.HomeCrest = IsTeam(m.HomeTeam) ? GetCrestPath(m.HomeTeam) : std::string{};
    d.AwayCrest = IsTeam(m.AwayTeam) ? GetCrestPath(m.AwayTeam) : std::string{};
    d.Stadium = m.Kind == 5 ? std::u16string(u"Dubai")
                : IsTeam(m.HomeTeam) ? Cp1252ToUtf16(Teams[static_cast<std::size_t>(m.HomeTeam)].StadiumName.view())
                                     : std::u16string{};
    // For kind 5 and kinds 7 to 9 the attendance, its hint and the income all stay unset, so the
    // flag must be tested before showing them.
    d.ShowsAttendance = m.Kind != 5 && (m.Kind < 7 || m.Kind > 9);
    if (d.ShowsAttendance) {
        d.Attendance = Wide(FormatNumber(m.Attendance));
        d.AttendanceHint = u"(G:" + Wide(GroupThousands(m.SectorAttendance[1])) + u" A:" +
                           Wide(GroupThousands(m.SectorAttendance[2])) + u" Cd:" +
                           Wide(GroupThousands(m.SectorAttendance[3])) + u" Cm:" +
                           Wide(GroupThousands(m.SectorAttendance[4])) + u")";
        d.Income = u"$" + Wide(GroupThousands(m.Income));
    }
    // Widened to 64 bits so that neither the sum nor the product with 100 can overflow, and tested
    // before the division in case both are zero.
    const int64_t both = int64_t{m.HomeStats[StatPossession]} + m.AwayStats[StatPossession];
    d.HomePossession = both > 0 ? static_cast<int32_t>(100 * int64_t{m.HomeStats[StatPossession]} / both) : 0;
    // The remainder, not a second division, so the two always add up to 100: shares of 2 and 1
    // give 66 and 34.
    d.AwayPossession = 100 - d.HomePossession;
    d.Score = Number(m.HomeGoals) + u" x " + Number(m.AwayGoals);
    if (m.Shootout)
        d.Shootout = u"(P:" + Number(m.ShootoutGoals[1]) + u"x" + Number(m.ShootoutGoals[2]) + u")";
    // The report counts its stats from 1 and the panel from 0, hence the shift.
    for (int s = 0; s < 4; ++s) {
        d.HomeStats[s] = m.HomeStats[s + 1];
        d.AwayStats[s] = m.AwayStats[s + 1];
    }
    // In the tactic arrays slot 1 is the home side and slot 2 the away side.
    d.HomeTactics[0] = TacticText(m.Style[1], 290, 3);
    d.AwayTactics[0] = TacticText(m.Style[2], 290, 3);
    d.HomeTactics[1] = TacticText(m.CounterAttack[1], 296, 2);
    d.AwayTactics[1] = TacticText(m.CounterAttack[2], 296, 2);
    d.HomeTactics[2] = TacticText(m.Marking[1], 293, 3);
    d.AwayTactics[2] = TacticText(m.Marking[2], 293, 3);
    d.HomeLineup = Lineup(report, m.HomeTeam);
    d.AwayLineup = Lineup(report, m.AwayTeam);
    // The score beside each goal is counted up from the events, not taken from the report, so it
    // depends on ArchivedEvents being in order of play. Home, away, home gives 1x0, 1x1, 2x1. An
    // event of any team but the home one counts for the away side.
    int home = 0, away = 0;
    for (const TMatchEvent &e : ArchivedEvents) {
        if (e.Match != report) continue;
        const bool isHome = e.Team == m.HomeTeam;
        if (std::find(std::begin(GoalKinds), std::end(GoalKinds), e.Kind) != std::end(GoalKinds)) {
            (isHome ? home : away) += 1;
            d.Goals.push_back({isHome, Number(home) + u"x" + Number(away) + u" " + PlayerName(e.Player) + u" " +
                                           MinuteText(e.Tick, true)});
        } else if (e.Kind == CardKind && e.Value >= 1 && e.Value <= 3) {
            // Value goes along unchanged for the screen to tell the cards apart; events with a
            // value outside 1 to 3 are left out.
            d.Cards.push_back({isHome, PlayerName(e.Player) + u" " + MinuteText(e.Tick, false), e.Value});
        }
    }
    return d;
}
