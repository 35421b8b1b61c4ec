#pragma once
// The hot seat of a match day: after a coach's Play on the line-up screen, the turn passes to the
// next human coach whose team plays today, or, after the last one, the computer picks every other
// line-up and the round screen opens. The answer is the screen to open next, so the day's order is
// tested without windows.
#include <cstdint>

#include "state/screen_request.h"

// The 1-based position in TGameState.HumanTeams of the club coach whose turn it is, and in
// TGameState.HumanNationalTeams of the national team's (not saved; the main and national-team
// windows set them when they open the day's first turn).
extern int32_t TurnPosition;
extern int32_t NationalTurnPosition;

// Whether the club plays today's matches of that kind (a friendly of its own today, the league, the
// cup it is still in, a continental cup or the club world tournament).
bool ClubPlaysToday(int32_t kind, int32_t club);
// The first coach of the day: TurnPosition and TGameState.CurrentClub of the first human club that
// plays today (on league days the first one, when there is one). When none does, both stay as they are; false.
bool StartFirstManagerTurn();
// The next club coach whose club plays today becomes the current club and his turn begins
// (BeginManagerTurn, then his between-round events): the open main window refills for him. After
// the last one, the computer line-ups are picked, RoundSection is set to the day's first
// section (1 on continental-cup days, else 0) and the round screen opens.
ScreenRequest StartNextManagerTurn();
// The same for the human national teams still in their tournament: the national-team window for
// the next one, else the computer line-ups and the round screen (RoundSection is left as it is).
bool StartFirstNationalTeamTurn();
ScreenRequest StartNextNationalTeamTurn();
// The hand-over after the line-up screen's Play in the given mode.
ScreenRequest HandOverAfterLineup(bool nationalMode);
