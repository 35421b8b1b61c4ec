#include "flow/main_window_day.h"

#include "club/auction_tolerance.h"
#include "club/loans.h"
#include "club/participation.h"
#include "club/round_events.h"
#include "flow/save_game.h"
#include "match/manager_turn.h"
#include "match/turn_handover.h"
#include "state/calendar_date.h"
#include "state/tables.h"

bool NewGameWindowPending = false;
bool TurnEventsPending = false;

namespace {
constexpr int32_t EveryThirdOpening = 1, EveryOpening = 2;
constexpr int32_t OpeningsPerSave = 3;

bool IsNationalTeamDay() { return GameState.CurrentKind >= 7 && GameState.CurrentKind <= 9; }

// A save as the autosave makes it; the count of openings restarts only when it was written.
bool Autosave() {
    if (!SaveGame()) return false;
    AutosaveCounter = 0;
    return true;
}
}  // namespace

MainWindowOpening OpenMainWindowDay() {
    MainWindowOpening opening;
    DrawAuctionTolerance();
    ReturnExpiredLoans(CurrentDate());
    // The window takes these from the club current before the day's first coach is chosen.
    opening.Selection = GridSelectionColours(GameState.CurrentClub);
    opening.OpeningMoralePicture = OpeningMoralePicture(GameState.CurrentClub);
    TurnPosition = 1;
    const bool newGame = NewGameWindowPending;
    NewGameWindowPending = false;
    TurnEventsPending = false;
    if (!StartFirstManagerTurn()) {
        // No turn today, so none to leave the events out of.
        SkipTurnEvents = false;
        opening.Next = OpenTodaysRound();
        return opening;
    }
    BeginManagerTurn();
    if (!SkipTurnEvents) opening.Autosaved = AutosaveOnOpening();
    // A new game leaves out the first turn's start events and the autosave, not the timer's events.
    if (newGame) SkipTurnEvents = false;
    TurnEventsPending = true;
    return opening;
}

bool RunFirstTurnEvents() { return RunFirstTurnEventsForWindow().Ran; }

FirstTurnEvents RunFirstTurnEventsForWindow() {
    if (!TurnEventsPending) return {};
    TurnEventsPending = false;
    return {.Ran = true, .Redraw = RunRoundEvents(GameState.CurrentClub)};
}

ScreenRequest PressPlay() {
    if (GameState.AutoSave == EveryThirdOpening || GameState.AutoSave == EveryOpening) Autosave();
    LineupNationalMode = false;
    return {.Screen = ScreenId::Lineup, .Team = GameState.CurrentClub};
}

bool AutosaveOnOpening() {
    ++AutosaveCounter;
    const bool due = (GameState.AutoSave == EveryThirdOpening && AutosaveCounter == OpeningsPerSave) ||
                     GameState.AutoSave == EveryOpening;
    return due && Autosave();
}

ScreenRequest ScreenAfterLoad() {
    NewGameWindowPending = false;
    ScreenRequest request;
    request.Kind = GameState.CurrentKind;
    request.Cursor = ScreenCursor::HourglassWhileCreated;
    if (IsNationalTeamDay()) {
        if (!HasHumanNationalTeamInTournament()) return OpenTodaysRound();
        request.Screen = ScreenId::NationalTeamWindow;
        for (int k = 1; k <= 6 && request.Team < 0; ++k) request.Team = GameState.HumanNationalTeams[k];
        return request;
    }
    if (!AnyManagerPlaysToday()) return OpenTodaysRound();
    request.Screen = ScreenId::MainWindow;
    request.Team = GameState.CurrentClub;
    return request;
}
