/*
 * Defines the engine's shared values, starting with nobody named and the penalty missed.
 */
#include "match/engine_state.h"

bool InstantSimulation = false;
int32_t PenaltyTeam = -1;
int32_t PenaltyOpponent = -1;
int32_t PenaltyResult = 2;
int32_t PenaltyTaker = -1;
int32_t InjuryTeam = -1;
int32_t InjuredPlayer = -1;
int32_t InjurySubstituteChoice = -1;
