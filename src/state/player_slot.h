#pragma once
// The player slots of club and national-team files: a 35-character name per slot, and the one rule
// that tells a free slot from a player, shared by the editor and the game's readers.
#include <string_view>

#include "state/short_string.h"

using SlotName = ShortString<35>;

// The name the editor writes into every slot it frees or creates empty: "nome" and the byte 0xF8.
inline constexpr std::string_view EmptySlotName{"nome\xF8", 5};

// A slot is free when its name is empty or is EmptySlotName; a plain "nome" is a player of that
// name.
inline bool IsFreeSlot(const SlotName &name) {
    return name.length == 0 ||
           (name.length == EmptySlotName.size() && name.view() == EmptySlotName);
}

// Position groups run from 0 (goalkeeper) to 4 (forward); characteristic codes 0..3 belong to
// goalkeepers, 4..13 to outfield players.
constexpr int HighestPositionGroup = 4;
constexpr int HighestCharacteristic = 13;

// Goalkeepers (position group 0) and outfield players among the occupied slots.
struct SquadCount {
    int goalkeepers = 0;
    int outfield = 0;
};

template <typename Names, typename Positions>
SquadCount CountSquad(const Names &names, const Positions &positions) {
    SquadCount count;
    for (int s = 1; s <= Names::Count; ++s) {
        if (IsFreeSlot(names[s])) continue;
        if (positions[s] == 0)
            ++count.goalkeepers;
        else
            ++count.outfield;
    }
    return count;
}
