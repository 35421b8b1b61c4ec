// A seeded league season played day by day as the game plays a day nobody watches: the computer's
// line-ups and upkeep, every match, every card, ban and injury booked as it happens. Read event by
// event, no free kick or penalty may be taken by a player who is not in his side's line-up of the day.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "match/ai_lineups.h"
#include "match/engine_state.h"
#include "match/headless_match.h"
#include "match/player_recovery.h"
#include "state/tables.h"
#include "support/league_season.h"

namespace {
struct SeasonReading {
    int matches = 0;
    int setPieces = 0;
    std::vector<std::string> outsideLineup;
};

// The starters of the side in the slot and the substitutes its event rows bring on.
std::vector<int32_t> LineupOfTheDay(int32_t slot, int32_t team) {
    const jogos &m = RoundMatches[static_cast<std::size_t>(slot)];
    const auto &starters = team == m.HomeTeam ? m.HomePlayers : m.AwayPlayers;
    std::vector<int32_t> players(starters.begin(), starters.end());
    for (const TMatchEvent &e : DayEvents)
        if (e.Match == slot && e.Team == team &&
            (e.Kind == EventSubstitution || e.Kind == EventInjurySubstitution))
            players.push_back(e.Value);
    return players;
}

void ReadSetPieces(int day, SeasonReading &reading) {
    for (const TMatchEvent &e : DayEvents) {
        if (e.Kind != EventFreeKickGoal && e.Kind != EventPenaltyGoal && e.Kind != EventPenaltyMissed) continue;
        ++reading.setPieces;
        const std::vector<int32_t> lineup = LineupOfTheDay(e.Match, e.Team);
        if (std::find(lineup.begin(), lineup.end(), e.Player) == lineup.end())
            reading.outsideLineup.push_back("day " + std::to_string(day) + ": kind " + std::to_string(e.Kind) +
                                            " by player " + std::to_string(e.Player) + " of team " +
                                            std::to_string(e.Team));
    }
}

// One league day: the line-ups of every club, then the matches forty at a time, each followed by
// its players' recovery.
void PlayLeagueDay(int day, SeasonReading &reading) {
    GameState.CurrentDay = day;
    GameState.CurrentKind = 1;
    ResetRoundTables();
    SelectAiLineups();
    const std::vector<THeadlessFixture> matches = LeagueMatchesOn(Calendar[day].Date);
    for (std::size_t first = 0; first < matches.size(); first += MaxRoundMatches) {
        SetUpSectionOfTodaysLineups(std::span(matches).subspan(first));
        GiveSlotsTheirLeagueCompetitions();
        PlaySection();
        ReadSetPieces(day, reading);
        for (int32_t slot = 1; slot <= RoundMatchCount; ++slot) RecoverMatchPlayers(slot);
        reading.matches += RoundMatchCount;
    }
}

// Four countries of two divisions of twenty clubs, squads of 22 of differing strength, every league
// day played.
SeasonReading PlaySeededSeason(uint64_t seed) {
    StartLeagueSeasonWithSquads(seed);
    // Older players are out injured for longer.
    for (std::size_t p = 1; p < Players.size(); ++p) Players[p].Age = 19 + static_cast<int32_t>(p % 17);
    SeasonReading reading;
    for (int day = 1; day <= CalendarDays; ++day)
        if (Calendar[day].Kind == 1) PlayLeagueDay(day, reading);
    return reading;
}
}  // namespace

TEST(SeasonSetPieces, NoFreeKickOrPenaltyIsTakenByAPlayerOutsideTheLineup) {
    const SeasonReading reading = PlaySeededSeason(1);
    EXPECT_EQ(reading.matches, 4 * 2 * 380);
    EXPECT_GT(reading.setPieces, 400);
    EXPECT_TRUE(reading.outsideLineup.empty())
        << reading.outsideLineup.size() << " set pieces, the first " << reading.outsideLineup.front();
}
