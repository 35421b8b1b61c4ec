#pragma once
// National teams play their tournaments with players lent by the clubs: the best players of the
// nationality by strength, within a quota per position group. Every move is written to
// `CallUpReturns` and undone at the tournament's end, so each player goes back where he came from.
// Every move goes through MovePlayerToTeam, so the squads stay counted and loans stay as they are.
#include <cstdint>

// Players taken per position group 0..4: 3 goalkeepers, 4 full-backs, 4 centre-backs, 8
// midfielders, 6 forwards.
inline constexpr int32_t CallUpQuota[5] = {3, 4, 4, 8, 6};

// The squad of one national team: its own players set aside, the country's best club players and
// players without a club called in, at most `outfieldLimit` of them outfield players.
void CallUpNationalSquad(int32_t country, int32_t nationalTeam, int32_t outfieldLimit = 22);

// The squad a human national team's coach may pick: 3 goalkeepers and 20 outfield players.
inline constexpr int32_t HumanCallUpGoalkeepers = 3;
inline constexpr int32_t HumanCallUpOutfieldPlayers = 20;

// The computer's call-up for the human national team at this 1-based position of
// `TGameState.HumanNationalTeams`, when its coach leaves the choice to the computer: the same
// selection within the squad a coach may pick. Nothing happens for an empty position or a country
// that cannot field a squad (the team keeps its own players then, as a computer team does).
void CallUpForHumanNationalTeam(int32_t teamPosition);

// The call-up of every computer-managed national team in the groups of today's tournament (kind 7,
// 8 or 9) whose country can field a squad; once per tournament.
void CallUpComputerSquads(int kind);

// Every player of the return list back to his team (or to no club), and the list emptied.
void ReturnCalledUpPlayers();
