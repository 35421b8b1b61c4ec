/*
 * Closes a team's open friendlies, whichever side it is on, and leaves finished rows as they were.
 */
#include "club/friendly_cancellation.h"

#include "state/tables.h"

void CancelFriendlies(int team) {
    for (TFriendly &friendly : Friendlies) {
        if (friendly.Done || (friendly.HomeTeam != team && friendly.AwayTeam != team)) continue;
        friendly.Done = 1;
        friendly.HomeTeam = -1;
        friendly.AwayTeam = -1;
    }
}
