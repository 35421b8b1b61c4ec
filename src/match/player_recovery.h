#pragma once
// Energy regained after a match: more by those who did not play, less by those who played hard.

// Recovery of every player of the two clubs of a match slot, whether they played or not.
void RecoverMatchPlayers(int slot);
// One player's recovery after his club's match; clears his played-this-round mark.
void PlayerRecovery(int player);
