#pragma once
// The vocabulary of the saved-game checks: the sizes the records' indexes refer to, the kinds of
// value a field may hold, and the note of the first check that failed.
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "state/save_limits.h"
#include "state/saved_game.h"

// Remembers the first check that failed; a check that passes leaves it alone.
class SaveFaults {
public:
    bool Check(bool ok, const char *what) {
        if (!ok && first_ == nullptr) first_ = what;
        return ok;
    }
    const char *First() const { return first_; }

private:
    const char *first_ = nullptr;
};

// The table sizes of the loaded game, which every index of its records must respect.
struct SaveBounds {
    int64_t players = 0, teams = 0, coaches = 0, nationalTeams = 0, leagues = 0;
    int64_t competitions = 0, matchReports = 0;
    int64_t clubs = 0;  // ClubCount + ForeignClubCount: the first teams; national teams follow

    explicit SaveBounds(const SavedGame &game);

    bool Team(int64_t t) const { return t >= 0 && t < teams; }
    bool TeamOrNone(int64_t t) const { return t == -1 || Team(t); }
    // Player 0 is the blank record that stands for "no player" where -1 does not.
    bool PlayerOrNone(int64_t p) const { return p >= -1 && p < players; }
    bool CoachOrNone(int64_t c) const { return c >= -1 && c < coaches; }
    bool Competition(int64_t c) const { return c >= 0 && c < competitions; }
    bool MatchReport(int64_t m) const { return m >= 0 && m < matchReports; }
    bool League(int64_t l) const { return l >= 0 && l < leagues; }
    // A history row's coach: a coach, none, or the mark of a national team without one.
    bool HistoryCoach(int64_t c) const;
};

inline bool Within(int64_t value, int64_t first, int64_t last) { return value >= first && value <= last; }
// Rows of the history record the season they were written in; 0 passes as the season before the
// first.
inline bool HistorySeason(int64_t season) { return Within(season, 0, MaxSeason); }
// False for NaN as well.
inline bool IsGameDate(double date) { return date >= FirstGameDate && date < EndOfGameDates; }
inline bool IsMoney(int64_t amount) { return amount >= -MoneyLimit && amount <= MoneyLimit; }
inline bool IsRealValue(float value) { return value >= -RealValueLimit && value <= RealValueLimit; }
// The competition kinds 0..9.
inline bool IsKind(int64_t kind) { return Within(kind, 0, 9); }
// Position codes 1..25 of a line-up slot; 0 where a slot keeps none.
inline bool IsPositionCodeOrNone(int64_t code) { return Within(code, 0, 25); }
// Card codes of the match events: 0 none, 1 cautioned, 2 sent off, 3 second caution.
inline bool IsCardMark(int64_t mark) { return Within(mark, 0, 3); }

// True when every element of a fixed array (arrays of arrays included) passes.
template <typename Array, typename Pass>
bool EveryElement(const Array &array, Pass pass) {
    for (const auto &element : array) {
        if constexpr (std::is_arithmetic_v<std::decay_t<decltype(element)>>) {
            if (!pass(element)) return false;
        } else if (!EveryElement(element, pass)) {
            return false;
        }
    }
    return true;
}

// True when every row of a table or fixed array of records passes; the first failing row stops the
// walk.
template <typename Rows, typename Pass>
bool EveryRow(const Rows &rows, Pass pass) {
    for (const auto &row : rows)
        if (!pass(row)) return false;
    return true;
}

// The checks of the competition, history and statistics tables.
bool CheckHistoryTables(const SavedGame &game, const SaveBounds &bounds, SaveFaults &faults);
