#pragma once
// Every coach move of the game goes through the pair ReleaseCoach then HireCoach: a coach is released
// from his old club before a new club hires him, and a club's coach is released before another is
// hired there. The list of human clubs in the game state follows every human hire and release.
#include "state/record_types.h"

// Makes the coach the club's coach: confidence, bank loan, ticket prices and cash start afresh, the
// hire is logged, and a human coach's club becomes human-managed with its squad settled for him.
void HireCoach(int club, int coach);
// Detaches the coach from the club; a human coach leaves the club to the computer, his friendlies
// called off and his mail handed to nobody. A club without a coach (-1) has nothing to release.
void ReleaseCoach(int club, int coach);
// Releases the coach from the club he leads, if he leads one (a row whose club names another coach
// leads none).
void ReleaseFromHeldClub(int coach);
// The squad that a human coach takes over settles: full morale, discontent 1, and contracts of 10
// to 39 weeks from today.
void SettleMoraleAndContracts(int club);
// Sorts `TGameState.HumanTeams` ascending with the free slots (-1) last.
void SortHumanTeams();
// Human-managed clubs of that country among the clubs of the chosen countries.
int CountHumanClubsOfCountry(int country);
// The cash a club gets with a new coach, by division 0..4 (fixed-point); a division outside 0..4
// draws nothing and answers -1.
Currency DrawStartingCash(int division);
