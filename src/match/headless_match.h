#pragma once
// Plays matches without a screen, the way the round screen simulates a section nobody watches:
// computer line-ups for both sides, every tick of every match in slot order, the stoppage time of
// each match after normal time. Tests, benchmarks and soak runs use it.
#include <cstdint>
#include <span>

#include "state/match_day_records.h"

struct THeadlessFixture {
    int32_t Home = -1;
    int32_t Away = -1;
};

// Empties the match-day tables and sets the fixtures up in slots 1..n with fresh computer line-ups
// (human clubs included) and their zone strengths, the line-ups copied into the slots.
void SetUpHeadlessSection(std::span<const THeadlessFixture> fixtures);
// Empties the section tables and sets the fixtures up in slots 1..n from the line-ups the teams
// were given today (SelectAiLineups), the line-ups copied into the slots.
void SetUpSectionOfTodaysLineups(std::span<const THeadlessFixture> fixtures);
// Fills match slot `slot` for two teams whose line-ups of today are built, as the round set-up does.
void SetUpMatchSlot(int32_t slot, int32_t home, int32_t away);
// Copies the starting elevens and their codes of every slot's line-ups into the slot.
void CopyLineupsIntoSlots();
// Plays every slot of RoundMatches 1..RoundMatchCount to its last tick.
void PlaySection();
// Sets up and plays the fixtures at once (InstantSimulation on).
void PlayHeadlessMatches(std::span<const THeadlessFixture> fixtures);
// Sets up and plays one match in slot 1 and returns the slot.
jogos PlayHeadlessMatch(int32_t home, int32_t away);
