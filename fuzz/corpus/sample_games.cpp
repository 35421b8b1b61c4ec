/*
 * Builds four small games in the shared tables one after the other, writes each with the game's
 * save writer and loads it again to show that the reader takes it. The builders in this file start
 * from StartEmptyGame, which resets the state and marks the places for teams and coaches as empty,
 * and then add their own rows. Clubs, coaches and finances are added together, so one index serves
 * all three. The first fault ends the run.
 */
#include "sample_games.h"

#include <array>
#include <string_view>
#include <type_traits>

#include "club/mail_writer.h"
#include "flow/save_game.h"
#include "season/season_competitions.h"
#include "state/competition_registry.h"
#include "state/file_io.h"
#include "state/random.h"
#include "state/save_file.h"
#include "state/tables.h"
#include "support/sound_game.h"

namespace {
constexpr int SampleCountry = 29;
constexpr std::array<std::string_view, 10> ClubNames = {
    "Ribeira Azul", "Porto Verde", "Vila Serrana", "Atletico Barrocal", "Uniao Costeira",
    "Esporte Lagoa", "Campo Alto", "Estrela do Vale", "Serra Nova", "Ferroviario Sul"};
constexpr std::array<std::string_view, 10> CoachNames = {
    "Rui Alcantra", "Ivo Marent", "Davi Quental", "Tome Ravasco", "Ciro Malheda",
    "Nuno Brasca", "Lino Ferval", "Otto Sarmel", "Abel Cunhedo", "Joel Pradim"};
// Position groups of a squad of sixteen: two keepers, five backs, five midfielders, four forwards.
constexpr std::array<int, 16> SquadGroups = {0, 0, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4};

// Walks nested arrays down to their numbers and sets each to -1, since 0 is the index of a real
// club or coach and cannot mean empty.
template <typename Array>
void FillWithNone(Array &array) {
    for (auto &element : array) {
        if constexpr (std::is_arithmetic_v<std::decay_t<decltype(element)>>)
            element = -1;
        else
            FillWithNone(element);
    }
}

// No club, coach or player but the blank player 0 (the one empty places point at): every team
// place of the game state is -1, on the first day of the first season.
void StartEmptyGame() {
    ResetGame();
    SeedRandom(2010);
    GameState.FormatTag = 10;
    GameState.Season = 1;
    GameState.CurrentDay = 1;
    GameState.LeagueFormat = 2;
    GameState.CurrentClub = -1;
    GameState.CurrentCoach = -1;
    GameState.CurrentNationalTeam = -1;
    FillWithNone(GameState.HumanTeams);
    FillWithNone(GameState.HumanCoaches);
    FillWithNone(GameState.HumanNationalTeams);
    FillWithNone(GameState.NationalGroups);
    FillWithNone(GameState.NationalPots);
    FillWithNone(GameState.ContinentalGroups);
    auto noTies = [](auto &ties) {
        for (TKnockoutTie &tie : ties) tie.TeamA = tie.TeamB = tie.Winner = -1;
    };
    noTies(NationalKnockout);
    noTies(ClubWorldCupTies);
    // The blank player takes index 0, so squad players start at 1: in the league game club 0 holds
    // players 1 to 16 and club 2 holds 33 to 48.
    Players.resize(1);
    Players[0].Team = -1;
}

// The club must already be in Teams, because its squad size and position counts go up with each
// player added.
void AddSquad(int club) {
    TTeam &team = Teams[static_cast<std::size_t>(club)];
    for (std::size_t i = 0; i < SquadGroups.size(); ++i) {
        TPlayer player{};
        player.Name.assign("Jogador " + std::to_string(club) + "-" + std::to_string(i + 1));
        player.Team = club;
        player.Nationality = SampleCountry;
        player.Position = SquadGroups[i];
        // Ages run from 19 to 32 and then start again, so the fifteenth player is 19 like the
        // first.
        player.Age = 19 + static_cast<int32_t>(i % 14);
        // Strengths stay within 40 to 79: the sixth player of club 2 gets 40 + (14 + 15) % 40 =
        // 69.
        player.Strength = 40 + static_cast<int32_t>((club * 7 + i * 3) % 40);
        player.Energy = 100;
        player.Morale = 2;
        // Money is held in ten-thousandths, so a salary of 20,000 is stored as 200,000,000.
        player.Salary = 20000 * 10000LL;
        player.MarketValue = 500000 * 10000LL;
        Players.push_back(player);
        ++team.SquadSize;
        ++team.PositionCounts[SquadGroups[i]];
    }
}

// The slot counts from 1, while the name arrays count from 0. The club number is the size of Teams
// before the push, and a coach and a finance row are pushed with the club to keep the three tables
// level.
void AddClub(TLeague &league, int slot) {
    const int club = static_cast<int>(Teams.size());
    TTeam team{};
    team.Name.assign(ClubNames[static_cast<std::size_t>(slot - 1)]);
    team.StadiumName.assign("Estadio " + std::string(ClubNames[static_cast<std::size_t>(slot - 1)]));
    team.Country = SampleCountry;
    team.Coach = club;
    team.Division = 1;
    team.Level = 20 - slot;
    team.BoardConfidence = 50;
    team.FansConfidence = 50;
    team.Cash = 1000000 * 10000LL;
    Teams.push_back(team);
    TCoach coach{};
    coach.Name.assign(CoachNames[static_cast<std::size_t>(slot - 1)]);
    coach.Team = club;
    coach.Country = SampleCountry;
    coach.Employed = 1;
    Coaches.push_back(coach);
    Finances.push_back(TFinance{});
    league.Composition(1, slot) = club;
    league.Standings(1, slot) = club;
    AddSquad(club);
}

void MakeFirstClubHuman() {
    Teams[0].Human = 1;
    Coaches[0].Human = 1;
    GameState.HumanCount = 1;
    // Human places are filled from 1; place 0 keeps the -1 of the empty game.
    GameState.HumanTeams[1] = 0;
    GameState.HumanCoaches[1] = 0;
    GameState.CurrentClub = 0;
    GameState.CurrentCoach = 0;
}

// One division of ten clubs, a human coach at the first, the season's league fixtures on a calendar,
// standing on the first league day.
void BuildLeagueGame() {
    StartEmptyGame();
    GameState.LeagueFormat = 4;
    GameState.CurrentKind = 1;
    GameState.LeagueRound = 1;
    GameState.LeagueTurn = 1;
    TLeague league{};
    league.Country = SampleCountry;
    league.DivisionCount = 1;
    league.ClubCount = static_cast<int32_t>(ClubNames.size());
    league.HasHumanClub = 1;
    std::fill(league.Composition.begin(), league.Composition.end(), -1);
    std::fill(league.Standings.begin(), league.Standings.end(), -1);
    // AddClub writes the club numbers into this local league, so it goes into Leagues only after
    // the loop.
    for (int slot = 1; slot <= league.ClubCount; ++slot) AddClub(league, slot);
    Leagues.push_back(league);
    GameState.ClubCount = league.ClubCount;
    MakeFirstClubHuman();
    // The registry and the season start come after the leagues, the clubs and the human coach are
    // in place.
    BuildCompetitionRegistry();
    StartSeasonCompetitions();
    SendMail(0, 0, 0, 0, 0, 0);  // the greeting of a new game
    SetSaveDescriptions();
}

// The one-club game the load screen's tests preview: a cup day with a coach and a club name.
void BuildOneClubGame() {
    StartEmptyGame();
    GameState.Season = 2;
    GameState.CurrentKind = 2;
    TTeam team{};
    team.Name.assign("Porto Verde");
    Teams.push_back(team);
    TCoach coach{};
    coach.Name.assign("Ivo Marent");
    Coaches.push_back(coach);
    Finances.push_back(TFinance{});
    GameState.ClubCount = 1;
    GameState.CurrentClub = 0;
    SetSaveDescriptions();
}

std::string WriteAndReadBack(const std::filesystem::path &path) {
    if (!WriteSaveFile(path)) return "cannot write " + path.string();
    // Loading gives only an outcome, so after a refusal the file is read again as plain bytes to
    // find the reason; a file that cannot be read counts as empty.
    if (ReadSaveFile(path) != LoadOutcome::Loaded) {
        std::string bytes = ReadWholeFile(path).value_or(std::string());
        return "the save reader refuses " + path.string() + ": " + SaveBytesFault(bytes);
    }
    return {};
}
}  // namespace

std::string WriteSampleSaves(const std::filesystem::path &folder) {
    struct Sample {
        const char *file;
        void (*build)();
    };
    const Sample samples[] = {{"empty.s10", StartEmptyGame},
                              {"one_club.s10", BuildOneClubGame},
                              {"league.s10", BuildLeagueGame},
                              {"every_table.s10", [] { BuildSoundGame(3); }}};
    for (const Sample &sample : samples) {
        sample.build();
        if (std::string fault = WriteAndReadBack(folder / sample.file); !fault.empty()) return fault;
    }
    ResetGame();
    return {};
}
