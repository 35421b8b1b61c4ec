#pragma once
// A world for the line-up rules and screens: the two clubs of support/small_world.h with their
// standard squads (club 0's players are 1..22: keepers 1..3, full-backs 4..7, centre-backs 8..12,
// midfielders 13..18, forwards 19..22; club 1's 23..44), every contract running, roles derived from
// the traits, shirt numbers 1..22 in each club, and club 0 managed by the one human coach.
#include <cstdint>

#include "support/small_world.h"

constexpr int32_t HumanClub = 0;

void BuildLineupWorld();
// The same world with the two clubs' line-ups of today in the formation, set up in match slot 1
// and kicked off from the slot, as the headless driver plays it.
void BuildLineupMatch(int homeFormation = 4, int awayFormation = 4);
