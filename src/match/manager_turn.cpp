#include "match/manager_turn.h"

#include "match/turn_handover.h"

void BeginManagerTurn() {}
bool AnyManagerPlaysToday() { return false; }
ScreenRequest StartNextManagerTurnAfterResignation() {
    --TurnPosition;
    return StartNextManagerTurn();
}
