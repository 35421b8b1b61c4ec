/*
 * Keeps, for each match slot, the indexes of its DayEvents rows, so a match's events are found
 * without scanning the table. Both public functions first bring the lists up to date, reading only
 * rows not yet indexed unless the table was replaced.
 */
#include "match/match_event_rows.h"

#include <cstring>
#include <vector>

#include "state/tables.h"

namespace {
bool SameRow(const TMatchEvent &a, const TMatchEvent &b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class RowsBySlot {
public:
    std::span<const int32_t> Rows(int32_t slot) {
        Sync();
        if (slot < 0 || slot >= RoundMatchSlots) return {};
        return lists_[static_cast<std::size_t>(slot)];
    }

    // Takes in the rows appended since the last look, after building the lists again when the
    // table is no longer the one they were built from.
    void Sync() {
        if (Replaced()) Clear();
        for (; indexed_ < DayEvents.size(); ++indexed_) {
            const int32_t slot = DayEvents[indexed_].Match;
            if (slot >= 0 && slot < RoundMatchSlots)
                lists_[static_cast<std::size_t>(slot)].push_back(static_cast<int32_t>(indexed_));
        }
        if (indexed_ > 0) {
            first_ = DayEvents.front();
            last_ = DayEvents.back();
        }
    }

private:
    // With 12 rows indexed, a table of 5 was surely replaced; with 12 or more, rows 0 and 11 must
    // equal the remembered copies.
    bool Replaced() const {
        if (indexed_ == 0) return false;
        if (DayEvents.size() < indexed_) return true;
        return !SameRow(DayEvents.front(), first_) || !SameRow(DayEvents[indexed_ - 1], last_);
    }

    void Clear() {
        for (std::vector<int32_t> &list : lists_) list.clear();
        indexed_ = 0;
    }

    std::vector<std::vector<int32_t>> lists_ = std::vector<std::vector<int32_t>>(RoundMatchSlots);
    std::size_t indexed_ = 0;
    TMatchEvent first_{};
    TMatchEvent last_{};
};

RowsBySlot rowsBySlot;
}  // namespace

int32_t AppendDayEvent(const TMatchEvent &row) {
    // Syncing first notices an emptied table while it is still short. After one indexed row,
    // emptying and appending would bring the size back to 1 and hide the change.
    rowsBySlot.Sync();
    DayEvents.push_back(row);
    rowsBySlot.Sync();
    return static_cast<int32_t>(DayEvents.size()) - 1;
}

std::span<const int32_t> MatchEventRows(int32_t slot) { return rowsBySlot.Rows(slot); }
