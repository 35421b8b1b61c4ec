/*
 * Runs the opening steps of a human coach's turn, tells whether the day has any such turn, opens
 * the round screen when it has none, and passes the turn on after a resignation. TurnPosition and
 * GameState.CurrentClub are shared with the hand-over code, which the last two tasks rely on.
 */
#include "match/manager_turn.h"

#include "club/mail_writer.h"
#include "club/round_events.h"
#include "club/squad_grid.h"
#include "club/squad_rules.h"
#include "match/ai_lineups.h"
#include "match/turn_handover.h"
#include "season/calendar.h"
#include "state/table_rows.h"
#include "state/tables.h"

namespace {
constexpr int32_t LeagueKind = 1;
// The world tournament's mail comes five rounds into the first half of the league.
constexpr int32_t WorldTournamentMailRound = 5;
constexpr int32_t NewsCategory = 9, WorldTournamentNear = 1;

bool startEventsRan = false;

bool WorldTournamentMailDue() {
    return GameState.WorldCupOn && GameState.LeagueRound == WorldTournamentMailRound && GameState.LeagueTurn == 1 &&
           GameState.CurrentKind == LeagueKind && IsWorldTournamentYear();
}
}  // namespace

void BeginManagerTurn() {
    const int32_t club = GameState.CurrentClub;
    const TTeam *team = RowAt(Teams, club);
    if (!team) return;
    GameState.CurrentCoach = team->Coach;
    CompleteStadiumExpansions(club);
    // The early return above leaves this flag as the previous turn start set it.
    startEventsRan = !SkipTurnEvents;
    if (startEventsRan) {
        ProcessSaleListBids(club);
        UpdateSquadMorale(club);
        UpdateClubMorale(club);
        if (WorldTournamentMailDue()) SendMail(club, NewsCategory, WorldTournamentNear, 0, 0, 0);
    }
    CountAvailablePlayers(club);
    BuildGoalAndGameLists(club);
    // The contracts are walked in the order the coach sees his squad.
    CheckContractExpiries(club, SquadGridOrder(club));
}

bool TurnStartEventsRan() { return startEventsRan; }

bool AnyManagerPlaysToday() {
    // StartFirstManagerTurn is used here only for its answer, so the position and club are put
    // back afterwards.
    const int32_t position = TurnPosition;
    const int32_t club = GameState.CurrentClub;
    const bool found = StartFirstManagerTurn();
    TurnPosition = position;
    GameState.CurrentClub = club;
    return found;
}

ScreenRequest OpenTodaysRound() {
    const int32_t kind = GameState.CurrentKind;
    RoundSection = kind == 4 || kind == 6 ? 1 : 0;
    SelectAiLineups();
    return {.Screen = ScreenId::RoundScreen, .Kind = kind, .Cursor = ScreenCursor::HourglassWhileCreated};
}

ScreenRequest StartNextManagerTurnAfterResignation() {
    // If the coach at position 2 resigned, the one from 3 now stands at 2; stepping back to 1 lets
    // the next step land on him instead of passing him over.
    --TurnPosition;
    return StartNextManagerTurn();
}
