#pragma once
// Energy regained after a match: more by those who did not play, less by those who played hard.

// Recovery of every player of the two clubs of a match slot, whether they played or not, in index
// order. Inside a TeamPlayersScope (club/team_players.h), which a match day holds, it reads the two
// squads from their lists instead of the whole Players table.
void RecoverMatchPlayers(int slot);
// One player's recovery after his club's match; clears his played-this-round mark.
void PlayerRecovery(int player);
