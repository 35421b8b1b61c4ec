#pragma once
// The computer's line-ups: every computer-managed team that plays today gets eleven starters in a
// drawn formation, seven substitutes and its tactics; then the per-day upkeep of all players.
#include <cstdint>
#include <vector>

#include "match/candidate_search.h"
#include "match/position_codes.h"

// The candidates of the team being selected, rebuilt for each.
extern std::vector<TAiCandidate> AiCandidates;

// Line-ups and tactics of every computer-managed team playing today's kind, then the upkeep.
void SelectAiLineups();
// Appends the team's line-up of today to Lineups and stores its row in TTeam.LineupIndex.
void BuildAiLineup(int32_t team);
// Draws the team's play style, marking and counter-attack setting.
void PickAiTactics(int32_t team);
// The first untaken candidate that fits the requirement of a square (code -1: a bench shirt),
// marked taken; -1 when none fits.
int32_t PickCandidate(const TZoneRequirement &requirement, int32_t code);
// Best score first, then the fresher player.
int CandidateOrder(const TAiCandidate &a, const TAiCandidate &b);
// Keeps strength in 1..100 and age in 16..70 and clears the new-arrival marks.
void ClampPlayerValues();
// Counts down the suspensions of today's kind and clears three cautions once served.
void SuspensionUpkeep();
// Both of the above in one walk over the players.
void DailyPlayerUpkeep();
