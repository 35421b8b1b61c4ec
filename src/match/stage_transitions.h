#pragma once
// The results screen's settling of the tables of a day with play: the league tables of every
// country (and, once the league is over, its champions, titles, prizes, ranking points and
// finishes), and the close of each group stage into its knock-out round. The stage counters that
// the match day advances decide when a group stage closes; before that only the tables are sorted.

// Every division of every country sorted into `TLeague.Standings` and kind-1 table positions; when
// the league has ended each division is settled. Then the confidence of the clubs that played today.
void UpdateLeagueStandings();

// The world national-team tournament's eight groups; when their rounds are over, the round of 16.
void UpdateWorldTournamentGroups();

// The continental national-team tournaments (kind 8: three groups and the two best thirds; kind 9:
// four groups) into their quarter-finals, once their group rounds are over.
void UpdateNationalGroups(int kind);

// The continental club cups (kind 4 or 6) of both zones: the tables after every group day; at the
// stage's close, the round of 16 as two-legged ties, the runner-up at home first.
void UpdateContinentalGroups(int kind);

// The board's and fans' confidence after every match of `kind` played on the round screen's day.
void UpdateConfidenceOfRoundDay(int kind);
