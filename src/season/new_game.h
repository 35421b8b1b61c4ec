#pragma once
// A new game, from the club files to its first day, without any screen: the scan of the club files
// that offers the countries, the settings the player chose (countries, league format, competition
// switches, human coaches with their clubs and names), the leagues and clubs of the chosen countries,
// each human coach's choice of club, the world build behind the progress bar and the screen the game
// opens on. The new-game screens only collect the choices and call these; a test or a benchmark calls
// the same functions in the same order:
//
//   ScanClubFiles -> ConfirmNewGameSettings -> ChooseHumanClub (coach 1..HumanCount) -> BuildWorld
//
// The settings file's copies and the two steps of the match day that a new game needs (the day's
// referees, the computer's line-ups when the game opens on the round screen) lie above this layer:
// flow passes them in through the hooks (BuildNewGameWorld, flow/new_game_start.h).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "club/coach_names.h"
#include "state/screen_request.h"

// ---- The scan of the club files (the settings screen opens with it) -------------------------------

// A country offered for a new game: enough usable club files to form a league.
struct OfferedCountry {
    int32_t Country = 0;     // 0..201
    int32_t ValidClubs = 0;  // usable club files of the country (at least MinimumClubFiles)
};

// A country is offered with at least this many usable club files.
constexpr int32_t MinimumClubFiles = 22;

struct ClubFileScan {
    // The offered countries by ascending id, as the settings screen lists them.
    std::vector<OfferedCountry> Offered;
    // Club files that were damaged or unreadable and were left out.
    int32_t Skipped = 0;
};

// Lists DataPath("teams") / "*.tmz" sorted by name (ASCII case folded), reads every file through the
// validated club-file codec and keeps the usable ones in ScannedClubHeaders and ScannedClubFiles
// (season/new_game_lists.h); a damaged file is skipped as a whole. A country counts a file when its
// valid flag is set. Replaces the lists of an earlier scan.
ClubFileScan ScanClubFiles();

// ---- The settings of a new game -----------------------------------------------------------------

// TGameState.LeagueFormat values.
constexpr int32_t TenClubDivisions = 4;
constexpr int32_t TwentyClubDivisions = 2;
constexpr int32_t MaxHumanCoaches = 6;

// One human coach: the club he chose and the name he typed.
struct HumanCoachChoice {
    int32_t Club = -1;     // a team index among the clubs ConfirmNewGameSettings created
    std::u16string Name;   // as typed; see IsAcceptableCoachName
    // For StartNewGame, which creates the clubs itself: when Club is -1, the club made from this
    // club file (its name inside teams/, as ScannedClubFiles holds it, "club.tmz").
    std::string ClubFile;
};

// Everything the settings screen and the club choice hand over. The defaults are the settings
// screen's initial state (every competition on, one coach), with no country ticked.
struct NewGameSettings {
    // The ticked countries in the order of the settings screen's rows: league i is Countries[i].
    std::vector<int32_t> Countries;
    int32_t LeagueFormat = TenClubDivisions;
    bool NationalCups = true;
    bool ContinentalCup1 = true;  // with the club world tournament
    bool ContinentalCup2 = true;  // played only together with ContinentalCup1
    bool WorldCup = true;
    bool FixedWorldCupGroups = true;
    bool EuropeanNationsCup = true;
    bool AmericasNationsCup = true;
    int32_t HumanCount = 1;  // 1..6
    // Coach 1 first; used by StartNewGame, the screens call ChooseHumanClub as each coach confirms.
    std::vector<HumanCoachChoice> Coaches;
};

enum class SettingsOutcome {
    Confirmed,     // leagues and clubs created; the club choice follows
    NoCountry,     // no country ticked: language text 31, nothing else happens
    BadSettings,   // a country without a scan row, a league format or coach count out of range
};

// The settings screen's confirm: empties the game (ResetGame, the scan lists kept), one league per
// country (BuildLeagues), the switches and the format into the game state (the second continental cup
// only with the first), the human coach count, then the clubs of every chosen country created from
// the scan and dealt into divisions.
SettingsOutcome ConfirmNewGameSettings(const NewGameSettings &settings);
// One TLeague per country in the given order, every composition and standings slot -1.
void BuildLeagues(const std::vector<int32_t> &countries);

// ---- Each human coach's club -----------------------------------------------------------------------

enum class ClubChoiceOutcome {
    Chosen,
    AlreadyTaken,  // another coach has the club: language text 42, nothing stored
    NoName,        // an empty or blank name, or a character Windows-1252 does not hold
    BadChoice,     // a coach number outside 1..HumanCount or a team that is not a created club
};

// Coach `coachTurn` (1..HumanCount) takes the club: the club becomes human-managed, it is
// HumanTeams[coachTurn] and the current club, its league has a human club, and the name is kept for
// the world build.
ClubChoiceOutcome ChooseHumanClub(int coachTurn, int club, std::u16string_view name);
// The clubs of a division (1..4) of a league in the club choice's order: by name, byte order.
std::vector<int32_t> DivisionClubsByName(int league, int division);

// ---- The world build ------------------------------------------------------------------------------

// Where the build window's progress bar stands after each step.
enum WorldBuildProgress : int32_t {
    ProgressClubFiles = 10,
    ProgressClubDetails = 20,
    ProgressLeagueCounts = 30,
    ProgressSettings = 40,
    ProgressWorkingListsEmptied = 60,
    ProgressCalendar = 70,
    ProgressCompetitions = 80,
    ProgressDone = 100,
};

struct WorldBuildHooks {
    // Called with each WorldBuildProgress point in order; may be empty.
    std::function<void(int32_t)> Progress;
    // Copies the settings file into the game state (flow's ReadGameSettings); empty keeps the game
    // state's settings as they are.
    std::function<void()> ReadSettings;
    // Draws the first day's referees (the match day's DrawReferees); empty: none are drawn.
    std::function<void()> DrawDayReferees;
    // Picks the line-ups of every team playing today (the match day's SelectAiLineups), when the
    // game opens on the round screen; empty: none are picked.
    std::function<void()> SelectComputerLineups;
};

struct WorldBuildResult {
    bool Built = false;
    // When the build failed: the text to show ("Erro no jogo, reinstale os times"). The game has been
    // emptied again and the start menu follows.
    std::u16string Error;
    // The screen the game opens on (FirstScreenRequest), or the start menu after a failure.
    ScreenRequest First;
};

// Builds the rest of the world after the club choice: club files, foreign clubs, club details,
// coaches, players and their strengths, values and salaries, squads and wage bills, the national teams
// from their files, the settings copies, the first-day state, calendar, fixtures, competition list,
// national-cup draws, contracts, the world tournament, referees and the first inbox messages, then
// the first screen. A club file that vanished or cannot be read since the scan stops the build: the
// game is emptied and the result carries the error. The scan lists are emptied at the end either way.
WorldBuildResult BuildWorld(const WorldBuildHooks &hooks = {});

// Which screen a just-built game opens on, making the day's changes that choice needs: a league day
// or a national-cup day with first-round matches in a human club's country opens the main window;
// a cup day with first-round matches elsewhere only opens the round screen (the computer's line-ups
// picked first); a cup day without any first-round match moves the cups to their second phase and
// starts on the first league day, in the main window.
ScreenRequest FirstScreenRequest(const WorldBuildHooks &hooks = {});

// The whole new game at once, for tests, benchmarks and headless runs (flow's
// StartNewGameWithSettingsFile with every hook): ScanClubFiles,
// ConfirmNewGameSettings, ChooseHumanClub for every entry of settings.Coaches (HumanCount is taken
// from their number), BuildWorld. A settings or club-choice refusal gives a result without a build
// and with Error naming it.
WorldBuildResult StartNewGame(const NewGameSettings &settings, const WorldBuildHooks &hooks = {});
