#pragma once
// Checks that a played match slot, its two line-ups, its statistics and its event rows agree with
// each other: nobody twice, no empty slot where a player belongs, no event naming player 0 or -1,
// goals and cards counted once in the slot and once in the rows.
#include <cstdint>
#include <string>
#include <vector>

// What is wrong with the match in slot; empty when it is consistent.
std::vector<std::string> MatchInconsistencies(int32_t slot);
