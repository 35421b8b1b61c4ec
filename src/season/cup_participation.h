#pragma once
// The participation tests of a national-cup day, which read the scheduled first-round matches; the
// tests of the other competitions are club/participation.h.

// A human club is still in its national cup: from phase 2 on that is enough; in phase 1 its
// country's cup must have a first-round match; before phase 1, never.
bool HasHumanClubInNationalCup();
// Some league's national cup has a first-round match.
bool HasNationalCupFixtures();
// Some league with a human club has a first-round national-cup match.
bool HasHumanCountryCupFixtures();
// The league the round screen shows on a cup day when no human or followed country plays: -1 when
// one takes part; in phase 1 `DisplayLeague` when its cup has a first-round match, else the first
// league that has one (-1 when none); from phase 2 on `DisplayLeague` when it names a league, else
// the first league; before phase 1, -1.
int PickCupDisplayCountry();
