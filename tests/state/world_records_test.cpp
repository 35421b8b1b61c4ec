/*
 * Guards the byte layout of the saved records, at compile time for the type traits and at run time
 * for offsets, index checks and initial contents. The offset test measures where checked array
 * elements lie inside a record, and the stray-index test shows that the same accessors throw
 * outside their numbering. The last test builds records over a dirty buffer to prove that
 * construction clears them. A change to a field's size, order or default therefore fails here
 * before it can alter a file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>

#include "state/competition_records.h"
#include "state/world_records.h"

namespace {
// A saved record is copied to and from files as raw bytes.
template <typename... Records>
constexpr bool AreRawRecords =
    ((std::is_trivially_copyable_v<Records> && std::is_standard_layout_v<Records>) && ...);
// Trivially copyable makes a raw byte copy legal, and standard layout keeps the fields in
// declaration order. A std::string or a virtual method added to one of these types stops the
// build.
static_assert(AreRawRecords<TPlayer, TAllTimeTotals, TTeam, TCoach, TNationalTeam, TLeague,
                            TFinance, TCompetition, TFixture, TKnockoutTie, TStateChampionship,
                            TicketPriceTable>);

// The field must be a reference into the same record object; a copied element would live elsewhere
// and give a meaningless distance.
template <typename Record, typename Field>
std::ptrdiff_t ByteOf(const Record &record, const Field &field) {
    return reinterpret_cast<const char *>(&field) - reinterpret_cast<const char *>(&record);
}

// Builds the record over a buffer of 0xAB bytes, so a byte the constructor leaves alone shows up.
template <typename Record>
bool ConstructsToZeroBytes() {
    // Placement new needs storage aligned for the record, which a plain byte array does not
    // promise.
    alignas(Record) unsigned char buffer[sizeof(Record)];
    std::memset(buffer, 0xAB, sizeof buffer);
    // There are no parentheses on purpose: Record() could zero the memory itself and hide a field
    // without an initializer. Padding counts too, because a gap between fields would keep its
    // 0xAB.
    auto *record = new (buffer) Record;
    bool allZero = true;
    for (unsigned char b : buffer) allZero = allZero && b == 0;
    // Placement new has no matching delete, so the destructor is called by hand, after the bytes
    // have been read.
    record->~Record();
    return allZero;
}
}  // namespace

// The arrays starting at 1 put element 1 at their first byte, so TicketPrice[1] is at 488 and
// TicketPrice[4] at 488 + 3 * 4 = 500. In the league tables a division takes 20 * 4 = 80 bytes:
// Standings(4,20) is at 336 + 3 * 80 + 19 * 4 = 652.
TEST(WorldRecords, CheckedArraysReachTheBytesOfTheLayout) {
    TPlayer p;
    TTeam t;
    TCoach c;
    TLeague l;
    struct Case { const char *element; std::ptrdiff_t byte, expected; } cases[] = {
        {"TPlayer.YellowCards[0]", ByteOf(p, p.YellowCards[0]), 140},
        {"TPlayer.SuspensionGames[9]", ByteOf(p, p.SuspensionGames[9]), 216},
        {"TTeam.PositionCounts[4]", ByteOf(t, t.PositionCounts[4]), 116},
        {"TTeam.TablePosition[9]", ByteOf(t, t.TablePosition[9]), 444},
        {"TTeam.TicketPrice[1]", ByteOf(t, t.TicketPrice[1]), 488},
        {"TTeam.TicketPrice[4]", ByteOf(t, t.TicketPrice[4]), 500},
        {"TTeam.Capacity[1]", ByteOf(t, t.Capacity[1]), 504},
        {"TTeam.Capacity[4]", ByteOf(t, t.Capacity[4]), 516},
        {"TTeam.AllTime[1]", ByteOf(t, t.AllTime[1]), 564},
        {"TTeam.AllTime[6].GoalsAgainst", ByteOf(t, t.AllTime[6].GoalsAgainst), 632},
        {"TTeam.RankingPoints[1]", ByteOf(t, t.RankingPoints[1]), 636},
        {"TTeam.RankingPoints[6]", ByteOf(t, t.RankingPoints[6]), 656},
        {"TCoach.Titles[0]", ByteOf(c, c.Titles[0]), 68},
        {"TCoach.Titles[14]", ByteOf(c, c.Titles[14]), 124},
        {"TLeague.Composition(1,1)", ByteOf(l, l.Composition(1, 1)), 0},
        {"TLeague.Composition(2,1)", ByteOf(l, l.Composition(2, 1)), 80},
        {"TLeague.Composition(4,20)", ByteOf(l, l.Composition(4, 20)), 316},
        {"TLeague.Standings(1,1)", ByteOf(l, l.Standings(1, 1)), 336},
        {"TLeague.Standings(3,7)", ByteOf(l, l.Standings(3, 7)), 336 + 160 + 24},
        {"TLeague.Standings(4,20)", ByteOf(l, l.Standings(4, 20)), 652},
    };
    for (const auto &c : cases) EXPECT_EQ(c.byte, c.expected) << c.element;
}

// Index 0 is a stray only for the arrays numbered from 1; YellowCards and Titles start at 0 and
// are tried at -1 or just past their end.
TEST(WorldRecords, IndexesOutsideTheNumberingThrow) {
    TPlayer p;
    TTeam t;
    TCoach c;
    TLeague l;
    // The writes are wrapped in lambdas so that they run one at a time inside EXPECT_THROW; run
    // directly, the first throw would end the test.
    const std::function<void()> strays[] = {
        [&] { p.YellowCards[10] = 1; },      [&] { p.SuspensionGames[-1] = 1; },
        [&] { t.TicketPrice[0] = 1; },       [&] { t.TicketPrice[5] = 1; },
        [&] { t.Capacity[0] = 1; },          [&] { t.AllTime[0].Points = 1; },
        [&] { t.AllTime[7].Points = 1; },    [&] { t.RankingPoints[0] = 1; },
        [&] { t.PositionCounts[5] = 1; },    [&] { c.Titles[15] = 1; },
        [&] { c.Titles[-1] = 1; },           [&] { l.Composition(0, 1) = 1; },
        [&] { l.Composition(5, 1) = 1; },    [&] { l.Composition(1, 0) = 1; },
        [&] { l.Composition(1, 21) = 1; },   [&] { l.Standings(4, 21) = 1; },
        [&] { l.Standings(-1, 1) = 1; },
    };
    for (std::size_t i = 0; i < std::size(strays); ++i)
        EXPECT_THROW(strays[i](), std::out_of_range) << "case " << i;
    // Nothing was written by the refused accesses.
    EXPECT_TRUE(std::all_of(l.Composition.begin(), l.Composition.end(), [](int v) { return v == 0; }));
}

// All bytes zero also means that a new record's index fields name row 0, not "none"; code that
// wants no club or coach has to store -1 itself.
TEST(WorldRecords, NewRecordsHoldOnlyZeroBytes) {
    EXPECT_TRUE(ConstructsToZeroBytes<TPlayer>());
    EXPECT_TRUE(ConstructsToZeroBytes<TAllTimeTotals>());
    EXPECT_TRUE(ConstructsToZeroBytes<TTeam>());
    EXPECT_TRUE(ConstructsToZeroBytes<TCoach>());
    EXPECT_TRUE(ConstructsToZeroBytes<TNationalTeam>());
    EXPECT_TRUE(ConstructsToZeroBytes<TLeague>());
    EXPECT_TRUE(ConstructsToZeroBytes<TFinance>());
    EXPECT_TRUE(ConstructsToZeroBytes<TCompetition>());
    EXPECT_TRUE(ConstructsToZeroBytes<TFixture>());
    EXPECT_TRUE(ConstructsToZeroBytes<TKnockoutTie>());
    EXPECT_TRUE(ConstructsToZeroBytes<TStateChampionship>());
}
