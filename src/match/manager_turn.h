#pragma once
// The start of a human club coach's turn and the hot seat's step after a resignation. The day's
// order (TurnPosition, ClubPlaysToday, StartNextManagerTurn) is match/turn_handover.h; the window's
// opening with its autosave is flow/main_window_day.h.
#include <cstdint>

#include "state/screen_request.h"

// The start of the turn of GameState.CurrentClub, in order: his coach becomes the current coach;
// the club's finished stadium works; unless SkipTurnEvents is set, the bids for its listed players,
// the squad's and the club's morale steps and, five rounds into a world-tournament year's league,
// the tournament's mail; the available players counted; the goal and game lists; the contracts that
// end, walked in the squad grid's order. The events after it (RunRoundEvents) are not part of it.
// Nothing happens for a current club that is no team.
void BeginManagerTurn();
// Whether the last turn start ran its events (SkipTurnEvents was clear): until the club's morale
// step has run, the window shows the morale picture of its opening (OpeningMoralePicture).
bool TurnStartEventsRan();

// True when some human coach's club plays today, so that the day has a first turn.
bool AnyManagerPlaysToday();

// Nobody has a turn today: RoundSection set to the day's first section (1 on continental-cup days,
// else 0), the computer picks every line-up and the round screen opens.
ScreenRequest OpenTodaysRound();

// The coach whose turn it was resigned: his club has left TGameState.HumanTeams and the later
// coaches moved up one place, so the turn goes to the coach who now holds his position, or to the
// round screen when he was the last (StartNextManagerTurn after stepping TurnPosition back).
ScreenRequest StartNextManagerTurnAfterResignation();
