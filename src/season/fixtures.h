#pragma once
// The season's scheduled club matches (Fixtures): how entries are added and how the rest of the game
// finds them again. Every search answers with the first entry in list order, or -1.

struct FixtureScore {
    int HomeGoals = -1;
    int AwayGoals = -1;
    bool operator==(const FixtureScore &) const = default;
};

// Sets the length of Fixtures to count and fills its last entry (no date); the rest of it is zero.
void PutFixture(int count, int home, int away, int round, int kind, int region, int leg, int slot);
// Appends one entry with a date (the friendly planner adds kind 0 with round, region, leg, slot -1).
void AddFixture(int home, int away, int round, int kind, int region, int leg, int slot, double date);
// Removes every entry of that kind and region (a cup that is not played). Every removal from Fixtures
// (this, ClearFixtures, a shorter PutFixture) tells the look-up index, since the entries behind it move.
void RemoveFixtures(int kind, int region);
// Empties Fixtures (a new season's schedule).
void ClearFixtures();
// The first entry of a competition stage: that region (league row or zone), kind and round.
int FindFixture(int region, int kind, int round);
// The first entry of a competition stage with that leg (for kind 2 the tie number).
int FindFixtureOfLeg(int region, int kind, int round, int leg);
// The first entry on exactly that date in which the team plays at home or away.
int FindTeamFixtureOn(int team, double date);
// The goals of the first entry of today's kind with that round and those two clubs; (-1, -1) when
// there is none.
FixtureScore GetFixtureScore(int round, int awayTeam, int homeTeam);
// The club's country has a league whose national cup has a scheduled first-phase match.
bool HasNationalCup(int club);
