/*
 * Fills the global tables with a one-club world, lets SetSaveDescriptions and WriteSaveFile turn
 * it into a file, and resets the game before and after, so neither the caller's game nor the
 * sample leaks into the other.
 */
#include "support/saved_games.h"

#include <filesystem>

#include "flow/save_game.h"
#include "state/paths.h"
#include "state/tables.h"

void WriteSampleSave(const std::string &fileName, const SampleSave &sample) {
    ResetGame();
    GameState.FormatTag = 10;
    GameState.CurrentDay = 1;
    GameState.Season = sample.season;
    GameState.CurrentKind = sample.kind;
    GameState.LeagueRound = sample.leagueRound;
    GameState.LeagueTurn = sample.leagueTurn;
    GameState.LeagueFormat = sample.leagueFormat;
    Players.resize(1);  // the blank player 0
    Players[0].Team = -1;
    GameState.ClubCount = 1;
    Teams.resize(1);
    Finances.resize(1);
    Teams[0].Name = sample.club;
    Teams[0].Coach = 0;
    Coaches.resize(1);
    Coaches[0].Name = sample.coach;
    GameState.CurrentClub = 0;
    SetSaveDescriptions();
    // Creates the folder when the data root has none yet; an existing one is left as it is.
    std::filesystem::create_directories(DataPath("sav"));
    WriteSaveFile(SaveFilePath(fileName));
    ResetGame();
}

void WriteLeagueAndCupSaves(const std::string &leagueFile, const std::string &cupFile) {
    // Twenty clubs play 19 rounds a turn, so round 4 of turn 2 is 19 + 4 = 23.
    SampleSave secondTurn;
    secondTurn.season = 2;
    secondTurn.leagueRound = 4;
    secondTurn.leagueTurn = 2;
    WriteSampleSave(leagueFile, secondTurn);
    SampleSave cupDay;
    cupDay.coach = "Ivo Marent";
    cupDay.club = "Porto Verde";
    cupDay.kind = 2;
    WriteSampleSave(cupFile, cupDay);
}
