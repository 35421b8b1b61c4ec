#pragma once
// Where a club that loses its coach finds the next one: a free coach, the coach of a club it lures
// him from, the coach of a club without a division, or a coach made up for it.

// A coach chosen to replace the coach of a computer-managed club.
struct CoachReplacement {
    int ReplacementCoach = -1;
    int OutgoingCoach = -1;
    int PoachedFromClub = -1;  // -1 when the replacement is a free coach
};

// A coach lured from another club, and that club.
struct PoachedCoach {
    int Coach = -1;
    int Club = -1;
};

// The first free coach (no club, not human, a name) in table order of that country, of any country
// for -1; -1 when none.
int FindFreeCoach(int country);
// As FindFreeCoach, and his offer division equals the division.
int FindFreeCoachOfDivision(int country, int division);
// The coach of another computer-managed club of the country's league whom club c, of division b,
// lures away: from the lower half of its own division or the top of the division below. Only a
// coach never hired since the world was built can be lured.
PoachedCoach FindCoachToPoach(int country, int division, int club);
// The coach of the first computer-managed club of the country without a division; -1 when none.
int FindNonLeagueCoach(int country);
// The replacement for the coach of a computer-managed club; ReplacementCoach -1 when none exists.
CoachReplacement FindReplacementCoach(int club);
// The successor of a human coach who leaves the club; a coach is made up when nobody else can come,
// so the answer is -1 only for a club that does not exist. A coach taken from a club without a
// division still holds that club.
int PickSuccessorCoach(int club);
// Appends a made-up coach without a club, of the club's country and division; returns him.
int AppendGeneratedCoach(int club);
