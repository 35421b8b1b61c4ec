#pragma once
// Saved games for the tests of the load screen and its preview, written through the real writer.
#include <string>

struct SampleSave {
    std::string coach = "Rui Alcantra";
    std::string club = "Ribeira Azul";  // Windows-1252 bytes
    int season = 1;
    int kind = 1;
    int leagueRound = 1;
    int leagueTurn = 1;
    int leagueFormat = 2;
};

// Writes "sav/" + fileName under the data root: a sound saved game of a one-club world (club 0, coach
// 0, the blank player 0) whose coach, club and day are the sample's. It replaces the running game
// and empties it again afterwards.
void WriteSampleSave(const std::string &fileName, const SampleSave &sample = {});

// Two saves the load-screen tests list: a league day of the second turn (divisions of 20 clubs,
// round 4 of the turn, so round 23 of the season) in season 2, and a national-cup day of season 1
// whose coach is "Ivo Marent" of "Porto Verde".
void WriteLeagueAndCupSaves(const std::string &leagueFile, const std::string &cupFile);
