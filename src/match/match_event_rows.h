#pragma once
// The DayEvents rows of each match slot. What is done after a match (its ratings, its archived
// events) reads that match's own rows; a scan of DayEvents for each match would read the whole
// section's rows once per match.
//
// The lists follow the rows appended through AppendDayEvent, notice a table emptied (a new section)
// at the next append or question, and take in rows appended by hand at the next question. A table
// emptied and filled again by hand between two questions is noticed by its first and last rows, and
// the lists are then built again; rows are never rewritten in place (the engine only appends).
#include <cstdint>
#include <span>

#include "state/match_day_records.h"

// Appends the row to DayEvents and to the list of its match; returns its index.
int32_t AppendDayEvent(const TMatchEvent &row);
// The DayEvents rows whose Match is slot, in table order; empty for a slot outside 0..40. Valid
// until the next row is appended.
std::span<const int32_t> MatchEventRows(int32_t slot);
