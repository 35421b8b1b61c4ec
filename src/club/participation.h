#pragma once
// Whether a human coach takes part in a day's competition: when one does, the day opens with the
// coaches' turns and plays on the slow clock; when none does, it goes straight to the round screen
// at the fast speed. The club tests walk the first `TGameState.HumanCount` slots of
// `TGameState.HumanTeams`. The national-cup tests read the fixtures and live in
// season/cup_participation.h.

// Some coach leads a club (the test of a national-league day).
bool HasHumanClubs();
// A human club plays in continental cup 1 (kind 4) or 2 (kind 6).
bool HasHumanClubInContinentalCup1();
bool HasHumanClubInContinentalCup2();
// As above, for a human club of a country of that zone (GetConfederation: 1 South America, 0 Europe).
bool HasHumanClubInContinentalCup1Zone(int zone);
bool HasHumanClubInContinentalCup2Zone(int zone);
// One of the four clubs of the world club tournament's current stage is human-managed.
bool HasHumanClubInClubWorldCupStage();
// A national team of a human coach is still in its tournament (kinds 7..9).
bool HasHumanNationalTeamInTournament();
// The league the round screen shows on its clock on a league day when no human or followed country
// plays: -1 when one does; otherwise `DisplayLeague` when it names a league, else the first league.
int PickLeagueDisplayCountry();
