#pragma once
// The slow change of players' strength over a season: once per league day the young grow and those
// past 31 decline, through a progress accumulator (`TPlayer.Progress`) that turns into a whole
// point of strength when it reaches 1.

// One step for every player of a club with a division; run once per league day, after every
// country has played.
void DevelopPlayers();
// One growth step of a player up to 31.
void GrowPlayer(int player);
// One decline step of a player of 32 and over.
void DeclinePlayer(int player);
// False when the player's strength is above the cap of his club's division (none in division 1).
bool IsBelowDivisionCap(int player);
