/*
 * Prepares the group tables, group matches and knock-out rows of the national-team tournament
 * selected by the current kind in GameState. Group slots and knock-out ties supply the teams, and
 * the match reports supply the scores already known. The knock-out list is built in two passes:
 * every row first gets placeholder names, then the ties of the phases reached so far overwrite
 * them with real teams and results. All tournaments share one layout of 16 rows, of which the
 * smaller ones use the last eight.
 */
#include "match/national_tournament_view.h"

#include "match/group_tables.h"
#include "match/national_venues.h"
#include "season/pairing_tables.h"
#include "state/codepage.h"
#include "state/language.h"
#include "state/tables.h"
#include "tables/history_writers.h"

namespace {
constexpr int WorldKind = 7;

int Kind() { return GameState.CurrentKind; }

// A national team's place: index 0 holds a club, never a national team.
bool IsSide(int32_t team) { return team >= 1 && team < static_cast<int32_t>(Teams.size()); }

std::u16string TeamName(int32_t team) { return Cp1252ToUtf16(Teams[static_cast<std::size_t>(team)].Name.view()); }
std::u16string Number(int n) { return Utf8ToUtf16(std::to_string(n)); }
// Groups count from 1, so group 3 gives C.
std::u16string Letter(int group) { return std::u16string(1, static_cast<char16_t>(u'A' + group - 1)); }

void FillResult(TournamentMatchRow &row, int round) {
    // The report is searched by the home side, so Home must be set before this runs. When no
    // report is found, the row keeps its default report and score.
    const int report = FindMatchReport(Kind(), round, row.Home);
    if (report < 0) return;
    const TMatchReport &m = MatchReports[static_cast<std::size_t>(report)];
    row.Report = report;
    row.Score = Number(m.HomeGoals) + u"x" + Number(m.AwayGoals);
}

// Puts the two sides of a known tie into the row; a side that is no team keeps its placeholder.
void FillTie(KnockoutRow &row, const TKnockoutTie &tie, int round) {
    TournamentMatchRow &m = row.Match;
    // Each side is tested on its own, so a tie with one known team shows that team against the
    // other's placeholder.
    if (IsSide(tie.TeamA)) {
        m.Home = tie.TeamA;
        m.HomeName = TeamName(tie.TeamA);
    }
    if (IsSide(tie.TeamB)) {
        m.Away = tie.TeamB;
        m.AwayName = TeamName(tie.TeamB);
    }
    if (m.Home >= 0) FillResult(m, round);
}

void WorldPlaceholders(std::array<KnockoutRow, 16> &rows) {
    const char16_t *firsts[8] = {u"A", u"C", u"B", u"D", u"E", u"G", u"F", u"H"};
    const char16_t *seconds[8] = {u"B", u"D", u"A", u"C", u"F", u"H", u"E", u"G"};
    for (int k = 0; k < 8; ++k) {
        rows[static_cast<std::size_t>(k)].Match.HomeName = std::u16string(u"1 - ") + firsts[k];
        rows[static_cast<std::size_t>(k)].Match.AwayName = std::u16string(u"2 - ") + seconds[k];
    }
    // The numbers of the two ties that feed each row: row 9 waits for ties 1 and 2, row 10 for 5
    // and 6. The last two rows both draw on ties 13 and 14.
    const int pairs[8][2] = {{1, 2}, {5, 6}, {3, 4}, {7, 8}, {9, 10}, {11, 12}, {13, 14}, {13, 14}};
    for (int k = 8; k < 16; ++k) {
        rows[static_cast<std::size_t>(k)].Match.HomeName = Number(pairs[k - 8][0]);
        rows[static_cast<std::size_t>(k)].Match.AwayName = Number(pairs[k - 8][1]);
    }
}

void SmallTournamentPlaceholders(std::array<KnockoutRow, 16> &rows) {
    const std::u16string group = GetLanguageText(477), winner = GetLanguageText(679), loser = GetLanguageText(680),
                         third = GetLanguageText(681);
    const auto place = [&](int p, int g) { return Number(p) + u" - " + group + u" " + Letter(g); };
    // Kind 8 has only three groups, so the places that kind 9 gives to the first and second of
    // group D go to third-placed teams, in ties 2 and 4.
    const std::u16string names[8][2] = {
        {place(1, 1), place(2, 2)},
        {place(1, 3), Kind() == 8 ? third : place(2, 4)},
        {place(1, 2), place(2, 1)},
        {Kind() == 9 ? place(1, 4) : third, place(2, 3)},
        {winner + u" 1", winner + u" 2"},
        {winner + u" 3", winner + u" 4"},
        {winner + u" 5", winner + u" 6"},
        {loser + u" 5", loser + u" 6"},
    };
    // The eight ties go into rows 9 to 16 and the first eight rows are hidden, which is the offset
    // PlaceOfRow takes off again.
    for (int k = 0; k < 8; ++k) {
        rows[static_cast<std::size_t>(k)].Shown = false;
        rows[static_cast<std::size_t>(k + 8)].Match.HomeName = names[k][0];
        rows[static_cast<std::size_t>(k + 8)].Match.AwayName = names[k][1];
    }
}

// The phase of a knock-out row and the tie shown in it (0: none), and its slot among the phase's matches.
struct RowPlace {
    int Phase = 0;
    int Tie = 0;
    int Slot = 0;
};
// The same row means a different tie in each layout: row 13 is phase 6, tie 13 in the world
// tournament, but phase 5, tie 5 in a smaller one. Slot restarts at 1 in each phase, so it is 1 in
// both.
RowPlace PlaceOfRow(int row) {
    const bool world = Kind() == WorldKind;
    const int offset = world ? 0 : 8;  // the smaller tournaments' ties 1..8 stand in rows 9..16
    const int first = world ? 4 : 3;   // the phase of the round of 16 (only the world's)
    if (row <= 8) return world ? RowPlace{4, row, row} : RowPlace{};
    if (row <= 12) return {first + 1, row - offset, row - 8};
    if (row <= 14) return {first + 2, row - offset, row - 12};
    return {first + 3, row - offset, row - 14};
}
}  // namespace

int32_t NationalGroupCount() {
    switch (Kind()) {
    case 7: return 8;
    case 8: return 3;
    case 9: return 4;
    // A count of 0 makes every group number fail the range tests below, so other kinds get empty
    // tables and match lists.
    default: return 0;
    }
}

int32_t FirstNationalGroup() {
    const int32_t team = GameState.CurrentNationalTeam;
    // The current team's own group is preferred only before phase 3. From then on, or if its
    // stored group does not exist in this tournament, the choice falls back to group 1.
    if (GameState.NationalPhase < 3 && IsSide(team)) {
        const int32_t group = Teams[static_cast<std::size_t>(team)].TournamentGroup;
        if (group >= 1 && group <= NationalGroupCount()) return group;
    }
    return 1;
}

std::vector<TableRow> NationalGroupTable(int32_t group) {
    if (group < 1 || group > NationalGroupCount()) return {};
    const auto &slots = GameState.NationalGroups[group];
    // Slots that hold no national team are left out, so a group not fully drawn gives a shorter
    // table.
    std::vector<int32_t> teams;
    for (int slot = 1; slot <= 4; ++slot)
        if (IsSide(slots[slot])) teams.push_back(slots[slot]);
    return GroupTableRows(teams, Kind());
}

std::vector<TournamentMatchRow> NationalGroupMatches(int32_t group) {
    std::vector<TournamentMatchRow> rows;
    if (group < 1 || group > NationalGroupCount()) return rows;
    const auto &slots = GameState.NationalGroups[group];
    for (int round = 1; round <= 3; ++round)
        for (int match = 1; match <= 2; ++match) {
            // The pair names places within the group, not teams; slots turns them into team
            // indices.
            const FixturePair pair = GetFixturePair4(round, 1, match);
            TournamentMatchRow row;
            row.Venue = Utf8ToUtf16(NationalVenue(Kind(), round, group, match));
            if (IsSide(slots[pair.Home])) {
                row.Home = slots[pair.Home];
                row.HomeName = TeamName(row.Home);
            }
            if (IsSide(slots[pair.Away])) {
                row.Away = slots[pair.Away];
                row.AwayName = TeamName(row.Away);
            }
            if (row.Home >= 0) FillResult(row, round);
            // The row is added even when a side is unknown, so a valid group always lists six
            // matches, two for each of three rounds.
            rows.push_back(std::move(row));
        }
    return rows;
}

std::array<KnockoutRow, 16> NationalKnockoutRows() {
    std::array<KnockoutRow, 16> rows;
    if (Kind() == WorldKind)
        WorldPlaceholders(rows);
    else
        SmallTournamentPlaceholders(rows);
    for (int row = 1; row <= 16; ++row) {
        KnockoutRow &r = rows[static_cast<std::size_t>(row - 1)];
        const RowPlace place = PlaceOfRow(row);
        // In a smaller tournament row 9 is numbered 1, after its tie; a row without a tie keeps
        // its own row number.
        r.Number = Number(place.Tie > 0 ? place.Tie : row);
        if (place.Phase == 0) continue;
        r.Match.Venue = Utf8ToUtf16(NationalVenue(Kind(), place.Phase, 0, place.Slot));
        // Until the tournament reaches the row's phase the placeholders stay, whatever
        // NationalKnockout holds for that tie.
        if (GameState.NationalPhase >= place.Phase) FillTie(r, NationalKnockout[place.Tie], place.Phase);
    }
    return rows;
}
