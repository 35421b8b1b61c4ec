/*
 * Resets a national-team tournament's state and completes its set-up from the filled groups. The
 * set-up either marks the teams and deals them into pots by strength, or, if a group place holds
 * no valid team, clears the caller's switch and rebuilds the calendar.
 */
#include "season/national_tournament_steps.h"

#include <vector>

#include "season/calendar.h"
#include "season/draw_helpers.h"
#include "state/random.h"
#include "state/tables.h"

namespace {
bool IsTeam(int32_t team) { return team >= 0 && team < static_cast<int>(Teams.size()); }

// Must pass before the marking and pot steps, which index Teams with the group entries unchecked.
bool GroupsComplete(int groupCount) {
    for (int g = 1; g <= groupCount; ++g)
        for (int32_t team : GameState.NationalGroups[g])
            if (!IsTeam(team)) return false;
    return true;
}

void ClearPots() {
    for (auto &pot : GameState.NationalPots)
        for (int32_t &entry : pot) entry = -1;
}

void MarkParticipants(int groupCount) {
    for (int g = 1; g <= groupCount; ++g)
        for (int s = 1; s <= 4; ++s) {
            TTeam &team = Teams[static_cast<std::size_t>(GameState.NationalGroups[g][s])];
            team.TournamentSlot = s;
            team.TournamentGroup = g;
            team.InNationalTeamTournament = 1;
        }
}

// Strongest first, eight to a pot, ties by a random draw in group order.
void FillPots(int groupCount) {
    std::vector<RankedRow> rows;
    for (int g = 1; g <= groupCount; ++g)
        for (int32_t team : GameState.NationalGroups[g])
            rows.push_back({team, Teams[static_cast<std::size_t>(team)].Level, Random(100)});
    SortRankedRows(rows);
    for (std::size_t k = 0; k < rows.size(); ++k)
        GameState.NationalPots[static_cast<int>(k / 8) + 1][static_cast<int>(k % 8) + 1] = rows[k].Team;
}
}  // namespace

void ResetNationalTournamentState() {
    GameState.NationalTournamentStarted = 0;
    GameState.CallUpChecked = 0;
    GameState.NationalHumanCount = 0;
    GameState.NationalPhase = 1;
    GameState.NationalGroupLeg = 1;
    for (int32_t &team : GameState.HumanNationalTeams) team = -1;
}

// The pots are emptied before the check, so an abandoned tournament keeps no old entries and a
// partly filled pot ends in -1.
void CompleteNationalSetUp(int groupCount, uint8_t &tournamentSwitch) {
    ClearPots();
    if (!GroupsComplete(groupCount)) {
        tournamentSwitch = 0;
        BuildSeasonCalendar();
        return;
    }
    MarkParticipants(groupCount);
    FillPots(groupCount);
}
