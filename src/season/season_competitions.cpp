/*
 * Prepares the competitions of a season whose number has already been raised. Old fixtures go
 * first, the national-team tournament is set up before the calendar is built, and leagues and cups
 * are scheduled after it; in season 1 no continental cups are prepared, as there is no season
 * before it.
 */
#include "season/season_competitions.h"

#include "season/calendar.h"
#include "season/competition_schedule.h"
#include "season/continental_draws.h"
#include "season/cup_draws.h"
#include "season/fixtures.h"
#include "season/national_tournaments.h"
#include "state/tables.h"

namespace {
// At most one tournament is set up: the world one is tested first, then the South American, then
// the European.
void SetUpNationalTournamentOfTheYear() {
    void (*setUp)() = nullptr;
    if (GameState.WorldCupOn && IsWorldTournamentYear())
        setUp = SetUpWorldTournament;
    else if (GameState.AmericasNationsCupOn && IsSouthAmericanTournamentYear())
        setUp = SetUpSouthAmericanTournament;
    else if (GameState.EuropeanNationsCupOn && IsEuropeanTournamentYear())
        setUp = SetUpEuropeanTournament;
    if (setUp == nullptr) return;
    GameState.CallUpChecked = 0;
    setUp();
}

void ForEachLeague(void (*step)(int)) {
    for (int league = 0; league < static_cast<int>(Leagues.size()); ++league) step(league);
}
}  // namespace

void StartSeasonCompetitions() {
    ClearFixtures();
    SetUpNationalTournamentOfTheYear();
    BuildSeasonCalendar();
    ForEachLeague([](int league) { ScheduleCompetition(1, league); });
    if (GameState.NationalCupsOn) ForEachLeague([](int league) { ScheduleCompetition(2, league); });
    // The continental places come from the tables of the season that has just ended.
    if (GameState.ContinentalCup1On && GameState.Season > 1) PrepareContinentalCups(GameState.Season - 1, 1);
    if (GameState.NationalCupsOn) ForEachLeague(DrawNationalCup);
}
