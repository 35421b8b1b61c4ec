/*
 * Fills the global tables with a small league season and picks out the matches of one date. Teams
 * and registry come first, then squads, calendar and fixtures; the slot helper is for use after
 * match slots are set up.
 */
#include "support/league_season.h"

#include "match/engine_state.h"
#include "season/calendar.h"
#include "season/competition_schedule.h"
#include "state/competition_registry.h"
#include "state/tables.h"
#include "support/season_world.h"
#include "support/small_world.h"

void StartLeagueSeasonWithSquads(uint64_t seed) {
    StartSeasonWorld(2, 1, seed);
    for (int country : {29, 97, 65, 3}) AddLeagueCountry(country, 2);
    BuildCompetitionRegistry();
    Players.resize(1);
    // Strength runs from 40 to 80 in steps of 5 and repeats every nine clubs: club 10 gets 45.
    for (int club = 0; club < GameState.ClubCount; ++club) AddStandardSquad(club, 40 + club % 9 * 5);
    BuildSeasonCalendar();
    for (int league = 0; league < static_cast<int>(Leagues.size()); ++league) ScheduleCompetition(1, league);
    InstantSimulation = true;
}

std::vector<THeadlessFixture> LeagueMatchesOn(DateValue date) {
    std::vector<THeadlessFixture> matches;
    for (const TFixture &f : Fixtures)
        if (f.Kind == 1 && f.Date == date) matches.push_back({f.HomeTeam, f.AwayTeam});
    return matches;
}

void GiveSlotsTheirLeagueCompetitions() {
    // Slots count from 1. The home club alone decides the competition.
    for (int32_t slot = 1; slot <= RoundMatchCount; ++slot) {
        jogos &m = RoundMatches[static_cast<std::size_t>(slot)];
        const TTeam &home = Teams[static_cast<std::size_t>(m.HomeTeam)];
        m.Competition = FindCompetition(1, home.Country, home.Division);
    }
}
