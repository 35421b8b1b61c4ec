#pragma once
// The main window's day: its opening (the first coach's turn, the autosave), the one-shot timer's
// events of the first turn, Play, and the screen a loaded game opens on. The screen calls these and
// lays out what club/squad_grid.h, club/main_window_header.h, club/player_panel.h and
// match/main_window_panels.h give for GameState.CurrentClub.
#include <cstdint>

#include "club/command_result.h"
#include "club/main_window_header.h"
#include "state/screen_request.h"

// Set by the new game just before its first main window opens: that opening clears SkipTurnEvents
// right after the first turn's start, so the first coach gets no sale-list bids, morale steps or
// autosave, but the timer's events run.
extern bool NewGameWindowPending;
// Set when the window opens; the timer clears it and runs the first coach's events once.
extern bool TurnEventsPending;

struct MainWindowOpening {
    // None: the window stays for the turn of GameState.CurrentClub. RoundScreen: no coach's club
    // plays today (the computer's line-ups are picked; CurrentClub is not used): the window hands
    // over at once.
    ScreenRequest Next;
    // Whether the opening wrote an automatic save.
    bool Autosaved = false;
    // Taken from the club current before the first coach is chosen, as the window's creation does:
    // the grid's selection colours and the opening morale picture.
    SelectionColours Selection;
    int32_t OpeningMoralePicture = 0;
};

// The window's opening for today, in order: the auction tolerance drawn; loans that ended go back;
// the first coach of the day (TurnPosition, CurrentClub) and the start of his turn; the autosave
// unless SkipTurnEvents is set (setting 1: the third opening since the last save, setting 2: every
// opening; the count restarts only when a save was written); TurnEventsPending set.
MainWindowOpening OpenMainWindowDay();
// The timer's step, 500 ms after the opening: when TurnEventsPending is set, clears it and runs the
// first coach's between-round events; false when there was nothing to run.
bool RunFirstTurnEvents();
// The same step with what the window shows again afterwards: an accepted offer or loan request, or
// a veteran who left, changed the cash label or the squad rows.
struct FirstTurnEvents {
    bool Ran = false;
    CommandResult Redraw;
};
FirstTurnEvents RunFirstTurnEventsForWindow();
// Play: with autosave setting 1 or 2 a save (asking for a name when there is none; the count
// restarts when it was written); then the line-up screen for the current club in club mode.
ScreenRequest PressPlay();
// The autosave of an opening as the setting asks, without the SkipTurnEvents test: true when a
// save was written.
bool AutosaveOnOpening();

// The first screen of a game just loaded: the national-team window on a national-team day, else
// the main window, or the round screen at once when nobody's club plays the saved day.
ScreenRequest ScreenAfterLoad();
