/*
 * Fills the global tables with a minimal one-country world and gives access to its rows.
 * BuildClubWorld must run first, since it resets the game; players and human managers are added
 * afterwards. Club, coach and money statement share one index, and the helpers rely on that.
 */
#include "support/club_world.h"

#include "state/competition_registry.h"
#include "state/tables.h"

void BuildClubWorld(int clubs) {
    ResetGame();
    GameState.Season = WorldSeason;
    GameState.CurrentDay = WorldDay;
    GameState.CurrentKind = 1;
    GameState.LeagueFormat = 2;
    GameState.ClubCount = clubs;
    Calendar[WorldDay].Date = WorldDate;
    TLeague league{};
    league.Country = WorldCountry;
    league.DivisionCount = 1;
    league.ClubCount = clubs;
    Leagues.push_back(league);
    BuildCompetitionRegistry();
    for (int i = 0; i < clubs; ++i) {
        TTeam club{};
        club.Country = WorldCountry;
        // Only the club points to its coach; the coach rows added below stay blank and do not name
        // their club.
        club.Coach = i;
        club.Division = 1;
        club.Level = 10;
        club.BoardConfidence = 50;
        club.FansConfidence = 50;
        Teams.push_back(club);
        Coaches.push_back(TCoach{});
        Finances.push_back(TFinance{});
    }
    // Leaves just the blank player 0, so the first player added gets index 1.
    Players.resize(1);
}

int AddWorldPlayer(int team, int age, int strength) {
    TPlayer player{};
    player.Team = team;
    player.Age = age;
    player.Strength = strength;
    player.Energy = 80;
    player.Morale = 2;
    Players.push_back(player);
    return static_cast<int>(Players.size() - 1);
}

// The club's index also serves as the coach's, which holds only while clubs keep their original
// coaches. The count and list of human clubs in GameState are not touched.
void MakeHuman(int team) {
    Teams[static_cast<std::size_t>(team)].Human = 1;
    Coaches[static_cast<std::size_t>(team)].Human = 1;
}

// A negative index becomes a huge one in the cast, so at() throws for it as well. Do not keep the
// reference while adding players, as the table may move.
TPlayer &PlayerAt(int player) { return Players.at(static_cast<std::size_t>(player)); }
TTeam &Club(int team) { return Teams.at(static_cast<std::size_t>(team)); }
