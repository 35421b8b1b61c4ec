// The least each pending step must do for the day cycle to go on: the latches it owns move, and the
// rollover gives the next season a calendar and its competitions.
#include "flow/pending_season_steps.h"

#include "season/season_competitions.h"
#include "state/tables.h"

void UpdateContinentalGroups(int) {}

void UpdateNationalGroups(int) {}

void CallUpComputerSquads(int) { GameState.NationalTournamentStarted = 1; }

void StartNewSeason() {
    GameState.MidSeasonValuesDone = 0;
    GameState.Season += 1;
    GameState.LeagueRound = GameState.LeagueTurn = GameState.CupPhase = GameState.CupLeg = 1;
    GameState.CupRound = 1;
    StartSeasonCompetitions();
    ResetRoundTables();
}
