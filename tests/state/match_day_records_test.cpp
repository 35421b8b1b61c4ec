/*
 * Pins the byte layout and slot numbering of the records used on a match day. Expected offsets are
 * listed per slot, and indexes just outside a list must throw. Named constants stand for the ends
 * of the lists, so changing one of them moves the slot that is tested.
 */
#include <gtest/gtest.h>

#include "state/match_day_records.h"
#include "support/record_bytes.h"

TEST(MatchDayRecords, EveryRecordIsPlainBytesAndStartsZero) {
    ExpectPlainZeroRecords<jogos, TLineup, TMatchEvent>();
}

TEST(MatchDayRecords, NumberedSlotsLandOnTheirBytes) {
    struct Case { const char *slot; long offset; long expected; } cases[] = {
        {RECORD_SLOT(TLineup, Players[1]), 0},
        {RECORD_SLOT(TLineup, Players[GoalkeeperSlot]), 40},
        {RECORD_SLOT(TLineup, Bench[1]), 64},
        {RECORD_SLOT(TLineup, Bench[BenchSize]), 88},
        {RECORD_SLOT(TLineup, Positions[1]), 92},
        {RECORD_SLOT(TLineup, ZoneAttack[1]), 136},
        {RECORD_SLOT(TLineup, ZoneDefence[PitchZoneCount]), 228},
        {RECORD_SLOT(jogos, SectorAttendance[1]), 44},
        {RECORD_SLOT(jogos, HomeSubs[1][1]), 104},
        {RECORD_SLOT(jogos, HomeSubs[1][2]), 108},
        {RECORD_SLOT(jogos, HomeSubs[3][2]), 124},
        {RECORD_SLOT(jogos, Possession[HomeSide]), 160},
        {RECORD_SLOT(jogos, Possession[AwaySide]), 164},
        {RECORD_SLOT(jogos, HomePlayers[GoalkeeperSlot]), 240},
        {RECORD_SLOT(jogos, ShootoutGoals[AwaySide]), 400},
        {RECORD_SLOT(jogos, Injuries[AwaySide]), 452},
    };
    for (const Case &c : cases) EXPECT_EQ(c.offset, c.expected) << c.slot;
}

TEST(MatchDayRecords, SlotOutsideItsNumberingIsRefused) {
    jogos match;
    TLineup lineup;
    // Sides are numbered 1 and 2, so 0 and 3 are the nearest indexes refused.
    EXPECT_THROW(match.Shots[0], std::out_of_range);
    EXPECT_THROW(match.Fouls[3], std::out_of_range);
    EXPECT_THROW(lineup.Players[StarterCount + 1], std::out_of_range);
    EXPECT_THROW(lineup.Bench[0], std::out_of_range);
    EXPECT_THROW(lineup.ZoneAttack[PitchZoneCount + 1], std::out_of_range);
}
