// Zone strengths of known line-ups worked out by hand, and the formation texts.
#include <gtest/gtest.h>

#include "match/position_codes.h"
#include "match/zone_strengths.h"
#include "support/small_world.h"
#include "state/tables.h"

namespace {
// A 4-4-2 (formation 4) of strength-60 players at full energy, with two changes that land on
// rounding halves: a midfielder of strength 45 on centre-back code 6 (45 x 0.7 = 31.5 -> 32) and a
// forward of strength 61 at half energy on code 22 (30.5 -> 30).
TLineup &HandWorkedLineup() {
    SetUpSmallMatch(4, 4);
    TLineup &l = Lineups[0];
    TPlayer &stand_in = Players[static_cast<std::size_t>(l.Players[9])];
    EXPECT_EQ(l.Positions[9], 6);
    stand_in.Position = 3;
    stand_in.Strength = 45;
    TPlayer &tired = Players[static_cast<std::size_t>(l.Players[1])];
    EXPECT_EQ(l.Positions[1], 22);
    tired.Strength = 61;
    tired.Energy = 50;
    ComputeZoneStrengths(l);
    return l;
}

void ExpectZones(const OneBased<int32_t, 12> &zones, const std::array<int32_t, 12> &expected, const char *what) {
    for (int z = 1; z <= 12; ++z) EXPECT_EQ(zones[z], expected[static_cast<std::size_t>(z - 1)]) << what << " zone " << z;
}
}  // namespace

TEST(ZoneStrengths, KnownLineupMatchesTheHandWorkedSums) {
    const TLineup &l = HandWorkedLineup();
    const std::array<int32_t, 12> sums{120, 92, 92, 120, 120, 120, 60, 120, 60, 60, 90, 30};
    ExpectZones(l.ZoneAttack, sums, "attack");
    ExpectZones(l.ZoneDefence, sums, "defence");
    EXPECT_EQ(l.Goalkeeper, 60);
}

TEST(ZoneStrengths, ASingleCentreBackCostsDefenceAndAttackFirst) {
    TLineup &l = HandWorkedLineup();
    Players[static_cast<std::size_t>(l.Players[9])].OnPitch = 0;  // code 6 sent off: only code 8 left
    ComputeZoneStrengths(l);
    ExpectZones(l.ZoneAttack, {84, 42, 42, 84, 84, 84, 42, 84, 42, 42, 63, 21}, "attack");
    ExpectZones(l.ZoneDefence, {36, 4, 18, 36, 36, 36, 18, 36, 18, 18, 27, 9}, "defence");
    EXPECT_EQ(l.Goalkeeper, 12);
}

TEST(ZoneStrengths, TheGoalkeepersSquare) {
    TLineup &l = HandWorkedLineup();
    // An outfield player in goal keeps a tenth of his value and the defence collapses.
    TPlayer &keeper = Players[static_cast<std::size_t>(l.Players[11])];
    keeper.Position = 2;
    keeper.Strength = 50;
    ComputeZoneStrengths(l);
    EXPECT_EQ(l.Goalkeeper, 5);
    EXPECT_EQ(l.ZoneDefence[1], 120);
    EXPECT_EQ(l.ZoneDefence[2], 5);   // 92 x 0.05 = 4.6
    EXPECT_EQ(l.ZoneDefence[3], 18);  // 92 x 0.2 = 18.4
    EXPECT_EQ(l.ZoneAttack[3], 92);
    // A keeper sent off still counts; nobody on the square counts nothing.
    keeper.Position = 0;
    keeper.OnPitch = 0;
    ComputeZoneStrengths(l);
    EXPECT_EQ(l.Goalkeeper, 50);
    l.Players[11] = 0;
    ComputeZoneStrengths(l);
    EXPECT_EQ(l.Goalkeeper, 0);
}

TEST(ZoneStrengths, TheTenFormationsNameThemselves) {
    for (int f = 1; f <= FormationCount; ++f) {
        TLineup l{};
        for (int shirt = 1; shirt <= StarterCount; ++shirt) l.Positions[SlotOfShirt(shirt)] = FormationSlots[f][shirt];
        EXPECT_EQ(FormationText(l), std::string(FormationNames[f].substr(0, 5))) << f;
        EXPECT_EQ(l.Positions[GoalkeeperSlot], GoalkeeperPositionCode);
    }
}

TEST(ZoneStrengths, ARecomputedRowFollowsEveryChangeOfItsPlayers) {
    TLineup &l = HandWorkedLineup();
    const int32_t before = l.ZoneAttack[12];
    TPlayer &forward = Players[static_cast<std::size_t>(l.Players[1])];  // code 22: zones 11 and 12
    forward.Energy = 100;
    ComputeZoneStrengths(l);
    EXPECT_EQ(l.ZoneAttack[12], 61);
    forward.Strength = 40;
    ComputeZoneStrengths(l);
    EXPECT_EQ(l.ZoneAttack[12], 40);
    forward.Position = 3;  // out of position: 40 x 0.7
    ComputeZoneStrengths(l);
    EXPECT_EQ(l.ZoneAttack[12], 28);
    // Results written from elsewhere are put right by the next computation.
    l.ZoneAttack[12] = before;
    l.Goalkeeper = 0;
    ComputeZoneStrengths(l);
    EXPECT_EQ(l.ZoneAttack[12], 28);
    EXPECT_EQ(l.Goalkeeper, 60);
    l.Positions[1] = 25;  // moved to the right wing: zone 10 only
    ComputeZoneStrengths(l);
    EXPECT_EQ(l.ZoneAttack[12], 0);
    EXPECT_EQ(l.ZoneAttack[10], 60 + 28);
}
