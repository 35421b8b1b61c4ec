// The world build behind the progress window: everything a new game needs after the club choice.
#include <algorithm>

#include "club/computer_market.h"
#include "club/contracts.h"
#include "club/mail_writer.h"
#include "club/squad_rules.h"
#include "club/squad_totals.h"
#include "club/team_players.h"
#include "season/calendar.h"
#include "season/competition_schedule.h"
#include "season/cup_draws.h"
#include "season/national_tournaments.h"
#include "season/new_game.h"
#include "season/new_game_lists.h"
#include "season/world_build_steps.h"
#include "state/competition_registry.h"
#include "state/fixed_tables.h"
#include "state/paths.h"
#include "state/random.h"
#include "state/tables.h"

namespace {
constexpr char16_t ReinstallText[] = u"Erro no jogo, reinstale os times";
// A chosen club with more players than this may put its surplus up for sale.
constexpr int32_t SquadBeforeSurplus = 15;

int ClubTotal() { return GameState.ClubCount + GameState.ForeignClubCount; }

// The step is a plain function pointer, so a lambda passed here cannot capture anything; it has to
// fix the competition kind in its own body.
void ForEachLeague(void (*step)(int)) {
    for (int league = 0; league < static_cast<int>(Leagues.size()); ++league) step(league);
}

// Every coach who confirmed has a club, and the clubs were created.
bool ReadyToBuild() {
    // Checked before the build loads anything. A human club must lie below ClubCount, so a foreign
    // club is refused.
    if (Leagues.empty() || GameState.ClubCount <= 0 || GameState.HumanCount < 1 || GameState.HumanCount > 6)
        return false;
    for (int k = 1; k <= GameState.HumanCount; ++k)
        if (GameState.HumanTeams[k] < 0 || GameState.HumanTeams[k] >= GameState.ClubCount) return false;
    return true;
}

bool LoadClubFiles(WorldClubFiles &files) {
    for (int32_t &coach : GameState.HumanCoaches) coach = -1;
    ReferenceTicketPrices = DivisionTicketPrices;
    // Must run before ClubTotal is taken, because the foreign clubs it appends are part of the
    // total that sizes the coach, finance and file lists.
    LoadForeignClubs();
    const auto clubs = static_cast<std::size_t>(ClubTotal());
    // Six spare records follow the clubs, one for each possible human, to hold the file coaches
    // they displace: with 200 clubs these are records 200..205.
    Coaches.assign(clubs + 6, TCoach{});
    Finances.assign(clubs, TFinance{});
    return ReadWorldClubFiles(files);
}

// The order matters: details, coaches and players come from the files first, then the ratings, and
// last the totals that depend on them.
void BuildClubs(const WorldClubFiles &files, const WorldBuildHooks &hooks) {
    if (hooks.Progress) hooks.Progress(ProgressClubDetails);
    FillClubDetails(files);
    CreateCoaches(files);
    LoadPlayers(files);
    // No player changes club until the national teams come, so each club's players are listed once.
    TeamPlayersScope scope;
    for (int team = 0; team < ClubTotal(); ++team) {
        RateClubPlayers(team);
        PickDefaultDesignatedPlayer(team);
        PickSetPieceTaker(team);
    }
    if (hooks.Progress) hooks.Progress(ProgressLeagueCounts);
    for (TLeague &league : Leagues) league.ClubCount = CountClubsOfCountry(league.Country);
    // RateClubPlayers sets the salaries, so the wage bills wait until every club has been rated.
    for (int club = 0; club < ClubTotal(); ++club) RecomputeWageBill(club);
    for (int team = 0; team < static_cast<int>(Teams.size()); ++team) RecountSquad(team);
    // Reads SquadSize, so the recount above has to come first. A squad of 15 is left alone, one of
    // 16 is passed on; foreign clubs are not considered.
    for (int club = 0; club < GameState.ClubCount; ++club)
        if (Teams[static_cast<std::size_t>(club)].SquadSize > SquadBeforeSurplus) ListSurplusPlayersForSale(club);
}

// Runs after the settings hook, so these values replace whatever the hook put in the same fields.
void SetStartValues() {
    GameState.CurrentDay = 1;
    GameState.LeagueRound = 1;
    GameState.LeagueTurn = 1;
    GameState.CupPhase = 1;
    GameState.CupRound = 1;
    GameState.CupLeg = 1;
    GameState.Season = 1;
    // Coach i starts as the coach of club i.
    GameState.CurrentCoach = GameState.CurrentClub;
    GameState.FormatTag = 10;
    PastResults.clear();
    MatchReports.clear();
    // Holds only until StartFirstDay takes the kind from the calendar day it reaches.
    GameState.CurrentKind = 1;
}

void EmptyWorkingLists() {
    Lineups.clear();
    // The names can go only now, because ReadWorldClubFiles finds each club's file through them.
    ClubFileNames.clear();
    JobOffers = {-1, -1, -1, -1};
    // Record 0 is kept outside every team; the contract loop in StartFirstDay likewise begins at
    // player 1.
    Players.at(0).Team = -1;
}

// The calendar comes first and the registry follows once all leagues and cups are scheduled. The
// cup draws come last, and both cup steps depend on the same switch.
void BuildCompetitions(const WorldBuildHooks &hooks) {
    BuildSeasonCalendar();
    if (hooks.Progress) hooks.Progress(ProgressCalendar);
    ForEachLeague([](int league) { ScheduleCompetition(1, league); });
    if (GameState.NationalCupsOn) ForEachLeague([](int league) { ScheduleCompetition(2, league); });
    BuildCompetitionRegistry();
    if (hooks.Progress) hooks.Progress(ProgressCompetitions);
    if (GameState.NationalCupsOn) ForEachLeague(DrawNationalCup);
}

void StartFirstDay(const WorldBuildHooks &hooks) {
    // Set again so that the advance starts from day 1, whatever the scheduling steps left here.
    GameState.CurrentDay = 1;
    AdvanceToNextMatchDay();
    DisplayLeague = -1;
    GameState.CurrentKind = Calendar[GameState.CurrentDay].Kind;
    // Each contract ends 10 to 39 weeks after the first day.
    for (int player = 1; player < static_cast<int>(Players.size()); ++player)
        SetContractEndInWeeks(10 + Random(30), player);
    // A draw that finds a place empty switches the tournament off and builds the calendar again.
    if (GameState.WorldCupOn) SetUpWorldTournament();
    // Has to follow the draw above, since only then is it settled which teams take part.
    ClearTournamentMarksOfOthers();
    if (hooks.DrawDayReferees) hooks.DrawDayReferees();
    AutosaveCounter = 0;
    SkipTurnEvents = true;
    // Mail carries the date of the current day, so it is sent after the advance to the first match
    // day.
    for (int k = 1; k <= GameState.HumanCount; ++k) SendMail(GameState.HumanTeams[k], 0, 0, 0, 0, 0);
}

}  // namespace

WorldBuildResult AbandonNewGame(const char16_t *why) {
    ResetGame();
    ClearNewGameLists();
    WorldBuildResult result;
    result.Error = why;
    result.First.Screen = ScreenId::StartMenu;
    return result;
}

// Stops at the first file that fails and leaves the records after it at their defaults, so the
// result may be used only when this returns true.
bool ReadWorldClubFiles(WorldClubFiles &files) {
    files.assign(static_cast<std::size_t>(ClubTotal()), ClubFile{});
    // Names are taken by team index, so a shorter list would be read past its end; surplus names
    // do no harm.
    if (ClubFileNames.size() < files.size()) return false;
    const std::filesystem::path folder = DataPath("teams");
    for (std::size_t team = 0; team < files.size(); ++team) {
        const std::string &name = ClubFileNames[team];
        // The name is checked before it is joined to the folder, because the path operator drops
        // the folder when the right side is an absolute path.
        if (!IsPlainFileName(name)) return false;
        ClubFileRead read = ReadClubFile(folder / name);
        if (!read) return false;
        files[team] = read.record;
    }
    return true;
}

// Problems with the setup or the club files end the build early, before any club is filled in; the
// later steps have no failure path. The hooks are optional and each is tested before its call.
WorldBuildResult BuildWorld(const WorldBuildHooks &hooks) {
    GameState.MidSeasonValuesDone = 0;
    if (hooks.Progress) hooks.Progress(ProgressClubFiles);
    WorldClubFiles files;
    // The order of the two tests matters: LoadClubFiles already changes the game state, so it runs
    // only when the setup is complete.
    if (!ReadyToBuild() || !LoadClubFiles(files)) return AbandonNewGame(ReinstallText);
    BuildClubs(files, hooks);
    files.clear();
    // One enabled tournament is enough to need the national teams. They come after BuildClubs,
    // whose cached player lists must not change while in use.
    if (GameState.WorldCupOn || GameState.AmericasNationsCupOn || GameState.EuropeanNationsCupOn)
        LoadNationalTeams();
    if (hooks.Progress) hooks.Progress(ProgressSettings);
    if (hooks.ReadSettings) hooks.ReadSettings();
    SetStartValues();
    if (hooks.Progress) hooks.Progress(ProgressWorkingListsEmptied);
    EmptyWorkingLists();
    BuildCompetitions(hooks);
    StartFirstDay(hooks);
    ClearNewGameLists();
    if (hooks.Progress) hooks.Progress(ProgressDone);
    WorldBuildResult result;
    result.Built = true;
    // Asked for last, when the first match day and its kind are already set.
    result.First = FirstScreenRequest(hooks);
    return result;
}
