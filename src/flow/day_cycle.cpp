// Continue on the results screen and on the season summary.
#include "flow/day_cycle.h"

#include "club/career_moves.h"
#include "club/career_prompts.h"
#include "club/computer_market.h"
#include "club/loans.h"
#include "club/participation.h"
#include "club/player_value.h"
#include "club/sacking.h"
#include "club/stadium.h"
#include "club/squad_rules.h"
#include "club/team_players.h"
#include "match/ai_lineups.h"
#include "match/referee_draw.h"
#include "match/stage_transitions.h"
#include "season/calendar.h"
#include "season/club_world_draw.h"
#include "season/cup_participation.h"
#include "season/friendlies.h"
#include "season/national_call_up.h"
#include "state/competition_registry.h"
#include "state/money.h"
#include "state/random.h"
#include "state/tables.h"

namespace {
constexpr int SeasonOver = -1;
constexpr int FriendlyKind = 0, LeagueKind = 1, CupKind = 2, ContinentalKind1 = 4, ClubWorldKind = 5,
              ContinentalKind2 = 6;
constexpr int HomeStatesCountry = 29;
// A human club with fewer players may find players offered at auction.
constexpr int FullSquad = 25;

bool IsNationalTeamKind(int kind) { return kind >= 7 && kind <= 9; }

// Whether a human side plays on a day of this kind; the answer before the step stands for a season
// that is over.
bool HumanPlays(int kind, bool before) {
    switch (kind) {
    case FriendlyKind: return HasHumanFriendlyOn(GameState.CurrentDay);
    case LeagueKind: return HasHumanClubs();
    case CupKind: return HasHumanClubInNationalCup();
    case ContinentalKind1: return HasHumanClubInContinentalCup1();
    case ClubWorldKind: return HasHumanClubInClubWorldCupStage();
    case ContinentalKind2: return HasHumanClubInContinentalCup2();
    case 7:
    case 8:
    case 9: return HasHumanNationalTeamInTournament();
    default: return before;
    }
}

ScreenRequest Request(ScreenId screen) {
    ScreenRequest request;
    request.Screen = screen;
    request.Kind = GameState.CurrentKind;
    request.Cursor = ScreenCursor::HourglassWhileCreated;
    return request;
}

ScreenRequest MainWindow() {
    ScreenRequest request = Request(ScreenId::MainWindow);
    request.Team = GameState.CurrentClub;
    return request;
}

void EndNationalTournament() {
    // Through the one transfer path, so that every squad the players return to is counted again.
    ReturnCalledUpPlayers();
    for (int k = 1; k <= 6; ++k) {
        const int team = GameState.HumanNationalTeams[k];
        if (team < 0 || team >= static_cast<int>(Teams.size())) continue;
        Teams[static_cast<std::size_t>(team)].Coach = -1;
        Teams[static_cast<std::size_t>(team)].Human = 0;
    }
    TournamentJustEnded = false;
}

void ClearRoundData() {
    for (TPlayer &player : Players) {
        player.OnPitch = 0;
        player.Reserved136 = 0;
    }
    ResetRoundTables();
}

void RecomputeMarketValues() {
    for (int player = 1; player < static_cast<int>(Players.size()); ++player)
        if (Players[static_cast<std::size_t>(player)].Team >= 0)
            Players[static_cast<std::size_t>(player)].MarketValue = UnitsToCurrency(ComputeMarketValue(player));
}

int NationalTeamCountry(int k) {
    const int team = GameState.HumanNationalTeams[k];
    if (team < 0 || team >= static_cast<int>(Teams.size())) return -1;
    return Teams[static_cast<std::size_t>(team)].Country;
}

bool CanCallUp(int k) {
    const int country = NationalTeamCountry(k);
    return country >= 0 && CanFieldNationalSquad(country);
}

// The call-ups of the human national teams are offered once per tournament, on its first day.
bool NeedsCallUp() {
    bool found = false;
    for (int k = 1; k <= GameState.NationalHumanCount && !found; ++k) found = CanCallUp(k);
    if (GameState.CallUpChecked) return false;
    GameState.CallUpChecked = 1;
    return found;
}

bool HasShortHumanSquad() {
    for (int k = 1; k <= GameState.HumanCount && k <= 6; ++k) {
        const int club = GameState.HumanTeams[k];
        if (club >= 0 && club < static_cast<int>(Teams.size()) &&
            Teams[static_cast<std::size_t>(club)].SquadSize < FullSquad)
            return true;
    }
    return false;
}

ScreenRequest OpenManagerWindow() {
    const int kind = GameState.CurrentKind;
    if (IsNationalTeamKind(kind)) {
        if (NeedsCallUp())
            for (int k = 1; k <= GameState.NationalHumanCount; ++k)
                // A coach who leaves the choice to the computer gets its call-up, so no human
                // national team plays with the players of its file.
                if (CanCallUp(k) && !CareerPort().PickCallUp(k)) CallUpForHumanNationalTeam(k);
        ScreenRequest request = Request(ScreenId::NationalTeamWindow);
        for (int k = 1; k <= 6 && request.Team < 0; ++k) request.Team = GameState.HumanNationalTeams[k];
        return request;
    }
    if (kind == LeagueKind) {
        AuctionsLeft = 0;
        if (HasShortHumanSquad()) AuctionsLeft = Random(4);
        if (AuctionsLeft > 0) {
            AuctionPlayer = -1;
            ScreenRequest request = Request(ScreenId::Auction);
            request.Team = GameState.CurrentClub;
            return request;
        }
    }
    return MainWindow();
}

ScreenRequest OpenRoundScreen() {
    const int kind = GameState.CurrentKind;
    RoundSection = kind == ContinentalKind1 || kind == ContinentalKind2 ? 1 : 0;
    SelectAiLineups();
    return Request(ScreenId::RoundScreen);
}

ScreenRequest RouteNextScreen(bool humanPlays) { return humanPlays ? OpenManagerWindow() : OpenRoundScreen(); }

void MakeComputerTransfers() {
    const ComputerTransferCounts counts = ComputerTransfersAfterLeagueRound(
        GameState.LeagueFormat, GameState.CurrentDay, GameState.Season, Random(3), Random(3));
    const auto transfers = [](int times, int country) {
        for (int n = 0; n < times; ++n) MakeAiTransfer(country);
    };
    transfers(counts.AnyCountry, -1);
    if (Leagues.size() > 1) transfers(counts.AnyCountry, -1);
    if (Leagues.size() > 4) transfers(counts.AnyCountry, -1);
    if (Leagues.size() > 1 && FindLeagueOfCountry(HomeStatesCountry) >= 0)
        transfers(counts.HomeCountry, HomeStatesCountry);
}

ScreenRequest OpenSeasonEnd() {
    RunSeasonEndCareerMoves();
    return Request(ScreenId::SeasonSummary);
}
}  // namespace

ComputerTransferCounts ComputerTransfersAfterLeagueRound(int32_t leagueFormat, int32_t day, int32_t season,
                                                         int32_t r, int32_t r2) {
    ComputerTransferCounts counts{2, 2};
    if (leagueFormat == 4) {
        if (day < 60) counts = {3, 4};
        else if (day <= 92) counts = {1, 2};
        else if (day <= 101) counts = {r + 1, r2 + 1};
        else counts = {r + 3, r2 + 3};
    } else if (leagueFormat == 2) {
        if (day < 63) counts = {3, 4};
        else if (day <= 119) counts = {1, 2};
        else if (day <= 135) counts = {r, r2};
        else counts = {r + 2, r2 + 2};
    }
    if (season > 5) {
        counts.AnyCountry += 3;
        counts.HomeCountry += 3;
    }
    return counts;
}

ScreenRequest ContinueAfterDay() {
    // The call-ups and their returns, the loans and the computer clubs' transfers move players
    // between teams: with the teams' lists held, each move recounts two squads, not the table.
    TeamPlayersScope teamPlayers;
    const int oldKind = GameState.CurrentKind;
    const int before = GameState.CurrentDay;
    AdvanceToNextMatchDay();
    // A calendar that cannot move on has no day with play left.
    int nextKind = GameState.CurrentDay == before ? SeasonOver : Calendar[GameState.CurrentDay].Kind;
    ReturnExpiredLoans(Calendar[GameState.CurrentDay].Date);
    // A club no human manages has no turn at whose start its works could be finished.
    CompleteUnmanagedStadiumExpansions();
    if (oldKind == ContinentalKind1 || oldKind == ContinentalKind2) UpdateContinentalGroups(oldKind);
    if (oldKind == 8 || oldKind == 9) UpdateNationalGroups(oldKind);
    if (nextKind == ClubWorldKind && GameState.ClubWorldCupPhase == 1 && !PickClubWorldCupClubs())
        nextKind = SeasonOver;
    bool humanPlays = HumanPlays(nextKind, false);
    GameState.CurrentKind = nextKind;
    if (TournamentJustEnded) EndNationalTournament();
    ClearRoundData();
    DrawReferees();
    if (!GameState.NationalTournamentStarted && IsNationalTeamKind(nextKind)) {
        CallUpComputerSquads(nextKind);
        for (TPlayer &player : Players) player.Energy = 100;
    }
    if (!GameState.MidSeasonValuesDone && GameState.LeagueRound == 1 && GameState.LeagueTurn == 2) {
        RecomputeMarketValues();
        GameState.MidSeasonValuesDone = 1;
    }
    if (nextKind == SeasonOver) return OpenSeasonEnd();
    if (oldKind == LeagueKind) {
        RunLeagueDayCareerMoves();
        humanPlays = HumanPlays(nextKind, humanPlays);
        MakeComputerTransfers();
    }
    return RouteNextScreen(humanPlays);
}
