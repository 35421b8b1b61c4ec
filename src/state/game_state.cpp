/*
 * Owns the single global game state, its reset and the checked access to the continental group
 * tables.
 */
#include "state/game_state.h"

#include <stdexcept>
#include <string>

TGameState GameState;

namespace {
// Tables in the record's order: cup 1 zone 1, cup 1 zone 2, cup 2 zone 1, cup 2 zone 2.
int GroupTableIndex(int cup, int zone) {
    // Both are checked here because cup 1, zone 3 would give 2, the valid index of cup 2, zone 1.
    if (cup < 1 || cup > 2 || zone < 1 || zone > 2)
        throw std::out_of_range("continental group table of cup " + std::to_string(cup) +
                                " zone " + std::to_string(zone));
    return (cup - 1) * 2 + (zone - 1);
}
}  // namespace

GroupTable &TGameState::ContinentalGroupTable(int cup, int zone) {
    return ContinentalGroups[GroupTableIndex(cup, zone)];
}

const GroupTable &TGameState::ContinentalGroupTable(int cup, int zone) const {
    return ContinentalGroups[GroupTableIndex(cup, zone)];
}

void ResetGameState() { GameState = TGameState{}; }
