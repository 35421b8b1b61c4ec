/*
 * Passes the turn along the human coaches' positions, for clubs and for national teams, and
 * answers with the round screen once nobody is left to play. The StartFirst functions scan from
 * position 1 and store the position and the current team. The StartNext functions resume from that
 * stored position, so they rely on it still naming the coach who has just finished.
 */
#include "match/turn_handover.h"

#include "club/round_events.h"
#include "match/ai_lineups.h"
#include "match/engine_access.h"
#include "match/manager_turn.h"
#include "season/fixtures.h"
#include "season/friendlies.h"

int32_t TurnPosition = 1;
int32_t NationalTurnPosition = 1;

namespace {
constexpr int32_t MaxHumanCoaches = 6;

// Below phase 1 no club plays. In phase 1 the club's own flag is not enough and HasNationalCup
// must agree; from phase 2 on the flag alone decides.
bool InNationalCupToday(const TTeam &t, int32_t club) {
    const int32_t phase = GameState.CupPhase;
    if (phase < 1 || !t.InNationalCup) return false;
    return phase > 1 || HasNationalCup(club);
}

bool StillInTournament(int32_t team) {
    const TTeam *t = TeamRecord(team);
    return t && t->InNationalTeamTournament != 0;
}

ScreenRequest OpenTheRound() {
    // The line-ups are picked before the request is returned, so they exist by the time the caller
    // opens the screen.
    SelectAiLineups();
    return {.Screen = ScreenId::RoundScreen, .Cursor = ScreenCursor::HourglassWhileCreated};
}

// A position outside 1..6 gives -1, which ClubPlaysToday turns into false before it looks up a
// record.
int32_t HumanClubAt(int position) {
    return position >= 1 && position <= MaxHumanCoaches ? GameState.HumanTeams[position] : -1;
}

int32_t HumanNationalTeamAt(int position) {
    return position >= 1 && position <= MaxHumanCoaches ? GameState.HumanNationalTeams[position] : -1;
}
}  // namespace

bool ClubPlaysToday(int32_t kind, int32_t club) {
    const TTeam *t = club >= 0 ? TeamRecord(club) : nullptr;
    if (!t) return false;
    switch (kind) {
        case 0: return HasTeamFriendlyOn(GameState.CurrentDay, club);
        case 1: return true;
        case 2: return InNationalCupToday(*t, club);
        case 4: return t->InContinentalCup1 != 0;
        case 5: return t->InClubWorldFinal != 0;
        case 6: return t->InContinentalCup2 != 0;
        default: return false;
    }
}

bool StartFirstManagerTurn() {
    const int32_t kind = GameState.CurrentKind;
    for (int position = 1; position <= MaxHumanCoaches; ++position) {
        const int32_t club = HumanClubAt(position);
        // On a league day the first coach plays without a test, as every human club has a division.
        if (kind == 1 ? position == 1 && club >= 0 : ClubPlaysToday(kind, club)) {
            TurnPosition = position;
            GameState.CurrentClub = club;
            return true;
        }
    }
    // With no club found the position goes back to 1, while CurrentClub keeps its value.
    TurnPosition = 1;
    return false;
}

ScreenRequest StartNextManagerTurn() {
    while (TurnPosition < GameState.HumanCount) {
        // Stepping before the test keeps the coach who just played from being chosen again: with
        // three coaches and position 1, positions 2 and 3 are tried.
        ++TurnPosition;
        const int32_t club = HumanClubAt(TurnPosition);
        // Stored before the test, so a skipped coach's club becomes current too and stays so if he
        // was the last.
        GameState.CurrentClub = club;
        if (ClubPlaysToday(GameState.CurrentKind, club)) {
            // The next coach's turn starts in the open window, his events at once.
            BeginManagerTurn();
            RunRoundEvents(club);
            return {.Screen = ScreenId::MainWindow, .Team = club};
        }
    }
    const int32_t kind = GameState.CurrentKind;
    ScreenRequest round = OpenTheRound();
    RoundSection = kind == 4 || kind == 6 ? 1 : 0;
    return round;
}

bool StartFirstNationalTeamTurn() {
    for (int position = 1; position <= GameState.NationalHumanCount && position <= MaxHumanCoaches; ++position) {
        const int32_t team = HumanNationalTeamAt(position);
        if (!StillInTournament(team)) continue;
        NationalTurnPosition = position;
        GameState.CurrentNationalTeam = team;
        return true;
    }
    NationalTurnPosition = 1;
    return false;
}

ScreenRequest StartNextNationalTeamTurn() {
    // The second bound stops the position at 6 even if the count is larger.
    while (NationalTurnPosition < GameState.NationalHumanCount && NationalTurnPosition < MaxHumanCoaches) {
        ++NationalTurnPosition;
        const int32_t team = HumanNationalTeamAt(NationalTurnPosition);
        GameState.CurrentNationalTeam = team;
        if (StillInTournament(team)) return {.Screen = ScreenId::NationalTeamWindow, .Team = team};
    }
    return OpenTheRound();
}

ScreenRequest HandOverAfterLineup(bool nationalMode) {
    return nationalMode ? StartNextNationalTeamTurn() : StartNextManagerTurn();
}
