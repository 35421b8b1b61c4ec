/*
 * Turns the current game state into display text and numbers for a national team's day, and
 * decides whether its opening turn asks for an autosave. The header gathers host, year, opponent,
 * stage and coach. The squad grid first collects and sorts small key records, then builds a full
 * display row for each player in that order. Opening the turn changes shared state: it starts the
 * turn, uses up the skip flag or moves the autosave counter, which stays up until a written save
 * is reported.
 */
#include "match/national_window.h"

#include "club/career_notices.h"
#include "club/squad_rules.h"
#include "match/turn_handover.h"
#include "season/today_opponent.h"
#include "state/calendar_date.h"
#include "state/codepage.h"
#include "state/fixed_tables.h"
#include "state/language.h"
#include "state/record_sort.h"
#include "state/table_rows.h"
#include "state/tables.h"

namespace {
std::u16string Number(int32_t n) { return Utf8ToUtf16(std::to_string(n)); }

// The check on team keeps a value of 0 or less from matching a tie side that happens to hold the
// same number.
bool PlaysTheFinal(int32_t team, int tie) {
    const TKnockoutTie &final = NationalKnockout[tie];
    return team > 0 && (final.TeamA == team || final.TeamB == team);
}

std::u16string Trait(const std::array<std::u16string, 14> &names, int32_t trait) {
    return trait >= 0 && trait < 14 ? names[static_cast<std::size_t>(trait)] : u"";
}

struct SquadOrderRow {
    int32_t Player, Key, Strength, Energy;
};

int CompareNationalSquadRows(const SquadOrderRow &a, const SquadOrderRow &b) {
    if (int c = CompareAscending(a.Key, b.Key)) return c;
    if (int c = CompareAscending(a.Strength, b.Strength)) return c;
    return CompareAscending(a.Energy, b.Energy);
}

// The order of the tests decides which mark wins: an injured player with three yellow cards gets
// 4, not 3. Cards and suspensions are held per match kind, so a kind out of range returns 0 before
// it can index them, and then even an injury goes unmarked.
int32_t ConditionMark(const TPlayer &player) {
    const int kind = GameState.CurrentKind;
    if (!PerKind<int32_t>::InRange(kind)) return 0;
    if (player.YellowCards[kind] >= 3) return 4;
    if (player.SuspensionGames[kind] > 0) return 1;
    if (player.InjuredUntil > CurrentDate()) return 3;
    return 0;
}

// The index is not checked here, so the caller must pass an existing row of Players.
NationalSquadRow SquadRow(int32_t index) {
    const TPlayer &p = Players[static_cast<std::size_t>(index)];
    NationalSquadRow row;
    row.Player = index;
    row.Status = u"10";
    if (GameState.KeepLineup && p.LineupStatus == 1) row.Status = u"9";
    if (GameState.KeepLineup && p.LineupStatus == 2) row.Status = u"13";
    const int group = p.Position >= 0 && p.Position <= 4 ? p.Position : 0;
    row.Position = PositionNames[static_cast<std::size_t>(group)];
    row.Name = Cp1252ToUtf16(p.Name.view());
    if (p.Role >= 0 && p.Role <= 4) row.Role = Cp1252ToUtf16(RoleNames[group][p.Role]);
    row.Strength = p.Strength;
    row.Energy = p.Energy;
    row.Age = p.Age;
    row.Morale = p.Morale + 7;
    row.Traits = p.Characteristic1 == p.Characteristic2
                     ? Trait(TraitLongNames, p.Characteristic1)
                     : Trait(TraitShortNames, p.Characteristic1) + u"/" + Trait(TraitShortNames, p.Characteristic2);
    row.TraitsHint = Trait(TraitLongNames, p.Characteristic1) + u"/" + Trait(TraitLongNames, p.Characteristic2);
    const int32_t mark = ConditionMark(p);
    // Runs after the line-up codes, so a mark replaces "9" or "13".
    if (mark) row.Status = u"11";
    // An injured star shows 3 + 4 = 7, a suspended one 1 + 4 = 5.
    row.Condition = mark ? mark + (p.Star ? 4 : 0) : (p.Star ? 12 : 0);
    return row;
}
}  // namespace

std::u16string NationalStageText(int32_t kind, int32_t phase, int32_t team) {
    if (phase >= 1 && phase <= 3) {
        const TTeam *t = RowAt(Teams, team);
        const int group = t ? t->TournamentGroup : 0;
        // Group 3 gives 'A' + 2, the letter C; a team without a row or with a group outside 1..8
        // leaves the letter blank.
        const std::u16string letter = group >= 1 && group <= 8 ? std::u16string(1, char16_t(u'A' + group - 1)) : u"";
        return GetLanguageText(477) + u" " + letter + u" - " + GetLanguageText(209) + u" " + Number(phase);
    }
    const bool world = kind == 7;
    const int finalPhase = world ? 7 : 6;
    // The final and the third-place match share the last phase, so only the team's place in the
    // final's tie tells them apart.
    if (phase == finalPhase) return GetLanguageText(PlaysTheFinal(team, world ? 15 : 7) ? 217 : 509);
    if (phase >= 4 && phase < finalPhase) return GetLanguageText((world ? 210 : 211) + phase);
    return u"";
}

NationalHeader DescribeNationalTeamDay(int32_t team) {
    NationalHeader header;
    const int kind = GameState.CurrentKind;
    if (kind >= 7 && kind <= 9) {
        const int hostRows = kind == 7 ? 11 : 7;
        if (GameState.HostIndex >= 1 && GameState.HostIndex <= hostRows)
            header.HostCountry = HostCountry(kind, GameState.HostIndex);
        header.Tournament = GetLanguageText(kind == 7 ? 326 : kind == 8 ? 327 : 328);
    }
    // Without a valid host the country stays -1 and the line holds the year alone, 2010 for season
    // 1.
    if (header.HostCountry >= 0 && header.HostCountry < static_cast<int>(CountryNames.size()))
        header.HostLine = CountryNames[static_cast<std::size_t>(header.HostCountry)] + u" ";
    header.HostLine += Number(2009 + GameState.Season);
    header.Opponent = GetTodayOpponent(team);
    header.OpponentName = TeamNameText(header.Opponent);
    header.Stage = NationalStageText(kind, GameState.NationalPhase, team);
    header.TeamName = TeamNameText(team);
    if (const TTeam *t = RowAt(Teams, team)) header.CoachName = CoachNameText(t->Coach);
    return header;
}

std::vector<NationalSquadRow> NationalSquadRows(int32_t team) {
    std::vector<SquadOrderRow> order;
    for (int32_t p = 1; p < static_cast<int32_t>(Players.size()); ++p) {
        const TPlayer &player = Players[static_cast<std::size_t>(p)];
        if (player.Team == team) order.push_back({p, GetPositionSortKey(p), player.Strength, player.Energy});
    }
    SortRecords(std::span<SquadOrderRow>(order), CompareNationalSquadRows);
    std::vector<NationalSquadRow> rows;
    for (const SquadOrderRow &row : order) rows.push_back(SquadRow(row.Player));
    return rows;
}

bool OpenNationalTeamTurn() {
    StartFirstNationalTeamTurn();
    if (SkipTurnEvents) {
        SkipTurnEvents = false;
        return false;
    }
    // A skipped opening returns before this step and so does not count. With setting 1 the third
    // counted opening asks for a save, and later ones keep asking until AutosaveWritten clears the
    // counter.
    ++AutosaveCounter;
    return (GameState.AutoSave == 1 && AutosaveCounter >= 3) || GameState.AutoSave == 2;
}

void AutosaveWritten() { AutosaveCounter = 0; }
