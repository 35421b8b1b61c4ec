/*
 * Copies the global game tables into an object, puts them back later and names the tables in which
 * two copies differ. The member list, the copying and the comparison expand from the same
 * saved-tables list, so a table added there joins all three. Round data and the random state are
 * outside that list and are handled by hand. A test can thus run one step repeatedly from the same
 * state, random draws included.
 */
#include "support/game_snapshot.h"

#include <cstring>

#include "season/fixture_index.h"
#include "state/random.h"
#include "state/saved_tables.h"
#include "state/tables.h"
#include "tables/statistics_index.h"

namespace {
// The comparison covers padding too, so it suits records whose gaps have known contents.
template <typename T>
bool SameBytes(const T &a, const T &b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Overload resolution prefers this version for vectors; the one above would compare their internal
// pointers instead of the elements. The empty test avoids passing memcmp a null pointer.
template <typename T>
bool SameBytes(const std::vector<T> &a, const std::vector<T> &b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}
}  // namespace

// The members bear the names of the globals they copy, which is why the code below writes :: for
// the global side.
struct GameSnapshot::Tables {
#define SNAPSHOT_TABLE(type, name) std::vector<type> name;
#define SNAPSHOT_FIXED(type, name, word) type name;
    QUORVANEL_SAVED_TABLES(SNAPSHOT_TABLE, SNAPSHOT_FIXED)
#undef SNAPSHOT_TABLE
#undef SNAPSHOT_FIXED
    TGameState GameState;
    OneBased<TCalendarDay, CalendarDays> Calendar;
    std::vector<jogos> RoundMatches;
    std::vector<TLineup> Lineups;
    std::vector<TMatchEvent> DayEvents;
    int32_t RoundMatchCount = 0;
    int32_t RoundSection = 0;
    uint64_t RandomState = 0;
};

// These are defined here, where Tables is complete, because destroying the owned tables needs the
// full type.
GameSnapshot::GameSnapshot() = default;
GameSnapshot::~GameSnapshot() = default;
GameSnapshot::GameSnapshot(GameSnapshot &&) noexcept = default;
GameSnapshot &GameSnapshot::operator=(GameSnapshot &&) noexcept = default;

GameSnapshot GameSnapshot::Take() {
    GameSnapshot snapshot;
    snapshot.tables_ = std::make_unique<Tables>();
    Tables &t = *snapshot.tables_;
// The trailing dots swallow the extra argument of the fixed tables, so one macro serves both
// kinds.
#define TAKE(type, name, ...) t.name = ::name;
    QUORVANEL_SAVED_TABLES(TAKE, TAKE)
#undef TAKE
    t.GameState = ::GameState;
    t.Calendar = ::Calendar;
    t.RoundMatches = ::RoundMatches;
    t.Lineups = ::Lineups;
    t.DayEvents = ::DayEvents;
    t.RoundMatchCount = ::RoundMatchCount;
    t.RoundSection = ::RoundSection;
    t.RandomState = ::RandomState();
    return snapshot;
}

// The snapshot must come from Take and must not have been moved from, as tables_ is dereferenced
// unchecked. Copying leaves it intact, so it can be restored again.
void GameSnapshot::Restore() const {
    const Tables &t = *tables_;
#define PUT(type, name, ...) ::name = t.name;
    QUORVANEL_SAVED_TABLES(PUT, PUT)
#undef PUT
    ::GameState = t.GameState;
    ::Calendar = t.Calendar;
    ::RoundMatches = t.RoundMatches;
    ::Lineups = t.Lineups;
    ::DayEvents = t.DayEvents;
    ::RoundMatchCount = t.RoundMatchCount;
    ::RoundSection = t.RoundSection;
    SetRandomState(t.RandomState);
    // These calls come after the copies, because indexes built from the replaced tables no longer
    // match the restored ones.
    NoteTablesReplaced();
    InvalidateStatisticsIndex();
    InvalidateFixtureIndex();
}

std::vector<std::string> GameSnapshot::Differences(const GameSnapshot &other) const {
    std::vector<std::string> names;
    const Tables &a = *tables_;
    const Tables &b = *other.tables_;
// #name turns the member's name into the reported text, and names appear in the order of
// comparison. The type is unused, so it may be left empty.
#define COMPARE(type, name, ...) \
    if (!SameBytes(a.name, b.name)) names.push_back(#name);
    QUORVANEL_SAVED_TABLES(COMPARE, COMPARE)
    COMPARE(, GameState)
    COMPARE(, RoundMatches)
    COMPARE(, Lineups)
    COMPARE(, DayEvents)
    COMPARE(, RoundMatchCount)
    COMPARE(, RoundSection)
    COMPARE(, RandomState)
#undef COMPARE
    return names;
}
