#pragma once
// Friendlies called off when a human coach leaves his club: the hire and release of coaches sit
// below the season's calendar, so the cancellation lives here with them.

// Calls off every open friendly of the team: done, both sides -1.
void CancelFriendlies(int team);
