#pragma once
// How a club's board and fans judge their coach after each result (`TTeam.BoardConfidence`,
// `TTeam.FansConfidence`, both kept within 0..100).

// Match results as the confidence rules take them.
constexpr int DrawResult = 0;
constexpr int WinResult = 1;
constexpr int DefeatResult = 2;

// Applies the board's and the fans' judgement of one played match to both clubs.
void UpdateConfidenceAfterMatch(int kind, int homeTeam, int awayTeam, int homeGoals, int awayGoals);
// The board's judgement of one club's result (venue 1 home, 2 away; levelDifference is its level
// minus the opponent's), followed by the fans'.
void BoardConfidenceRules(int kind, int team, int result, int levelDifference, int venue);
// The fans' judgement of one club's result, its pull on the board, and the limits of both values.
void FansConfidenceRules(int kind, int team, int result);
