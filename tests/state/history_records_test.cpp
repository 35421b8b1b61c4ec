/*
 * Checks that the history records keep the byte layout of the save format and refuse slot numbers
 * outside their range. A shared helper tests the properties common to the record types, and a
 * table of slots with expected offsets pins the numbered arrays inside three of them. Together
 * they catch a field that is added, removed or reordered, since later offsets would move.
 */
#include <gtest/gtest.h>

#include "state/history_records.h"
#include "support/record_bytes.h"

TEST(HistoryRecords, EveryRecordIsPlainBytesAndStartsZero) {
    // A record type has to be added to this list by hand to be covered.
    ExpectPlainZeroRecords<TPlacing, TTitleCoach, TTopScorer, TCompetitionFinish, TPastResult,
                           TMatchReport, TTransfer, TCoachHire, TPlayerSeason, TCoachSeason,
                           TCompetitionCount, TStarterRating, TSubstituteRating, TMail, TLoan,
                           TStadiumExpansion, TFriendly, TCallUpReturn, TSavedLineup,
                           TStateQualifier>();
}

TEST(HistoryRecords, NumberedSlotsLandOnTheirSavedBytes) {
    // RECORD_SLOT fills the first two members, the slot's text and its offset, so a row adds just
    // the expected number. Slots are four bytes wide: HomePlayers[1] at 84 puts [11] at 84 + 4 *
    // 10 = 124, and AwayPlayers[1] follows directly at 128.
    struct Case { const char *slot; long offset; long expected; } cases[] = {
        {RECORD_SLOT(TMatchReport, SectorAttendance[1]), 24},
        {RECORD_SLOT(TMatchReport, SectorAttendance[4]), 36},
        {RECORD_SLOT(TMatchReport, ShootoutGoals[HomeSide]), 76},
        {RECORD_SLOT(TMatchReport, ShootoutGoals[AwaySide]), 80},
        {RECORD_SLOT(TMatchReport, HomePlayers[1]), 84},
        {RECORD_SLOT(TMatchReport, HomePlayers[11]), 124},
        {RECORD_SLOT(TMatchReport, AwayPlayers[1]), 128},
        {RECORD_SLOT(TMatchReport, HomePositions[1]), 348},
        {RECORD_SLOT(TMatchReport, AwayPositions[11]), 432},
        {RECORD_SLOT(TMatchReport, HomeStats[StatPossession]), 524},
        {RECORD_SLOT(TMatchReport, HomeStats[StatBallsWon]), 528},
        {RECORD_SLOT(TMatchReport, HomeStats[StatPassesCompleted]), 544},
        {RECORD_SLOT(TMatchReport, AwayStats[StatFouls]), 564},
        {RECORD_SLOT(TMatchReport, Style[AwaySide]), 576},
        {RECORD_SLOT(TMatchReport, CounterAttack[HomeSide]), 580},
        {RECORD_SLOT(TMatchReport, Marking[AwaySide]), 592},
        {RECORD_SLOT(TStadiumExpansion, AddedSeats[1]), 16},
        {RECORD_SLOT(TStadiumExpansion, AddedSeats[4]), 28},
        {RECORD_SLOT(TSavedLineup, SlotPositions[1]), 4},
        {RECORD_SLOT(TSavedLineup, SlotPositions[11]), 44},
        {RECORD_SLOT(TSavedLineup, Players[1]), 48},
        {RECORD_SLOT(TSavedLineup, Players[18]), 116},
    };
    for (const Case &c : cases) EXPECT_EQ(c.offset, c.expected) << c.slot;
}

TEST(HistoryRecords, SlotOutsideItsNumberingIsRefused) {
    TMatchReport report;
    TSavedLineup saved;
    EXPECT_THROW(report.HomePlayers[0], std::out_of_range);
    EXPECT_THROW(report.AwayPositions[12], std::out_of_range);
    // The statistics count from 0, so their count is the first index refused, while the player
    // lists start at 1 and refuse 0.
    EXPECT_THROW(report.HomeStats[MatchStatCount], std::out_of_range);
    EXPECT_THROW(report.ShootoutGoals[0], std::out_of_range);
    EXPECT_THROW(saved.Players[19], std::out_of_range);
    EXPECT_NO_THROW(report.HomeStats[0]);
}
