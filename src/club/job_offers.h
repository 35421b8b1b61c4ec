#pragma once
// Job offers to human coaches: the four slots of `JobOffers` (-1 empty) that the offer screen shows.
// Offers come at the end of a season, in the second half of a season to a coach whose club does
// well, and during the season to a coach without a club. Only computer-managed clubs offer.

// The club is in one of the four slots; an empty place (-1) counts as offered while a slot is empty.
bool IsAlreadyOffered(int club);
// One to four offers from the lower places of a division near the one the coach last left, never
// from his previous club. The caller has made him `TGameState.CurrentCoach`.
void BuildUnemployedCoachOffers(int country, int coach);
// Offers to the human coach of the club at the end of the season: from another country's top
// division after a season near the top, and for a top club of country 29, from its own league.
void BuildSeasonEndJobOffers(int club);
// At most the first slot: a club of a higher division, or of another country's top division, for
// the human coach of a club near the top of its division with a confident board.
void BuildMidSeasonJobOffers(int club);
