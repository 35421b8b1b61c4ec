// Shirt numbers move between team-mates; the row colours are written to the settings at once and
// read back in both of their forms; the club's colours change only when one of them does.
#include <gtest/gtest.h>

#include "club/colour_choices.h"
#include "club/shirt_numbers.h"
#include "flow/game_settings.h"
#include "state/settings_file.h"
#include "state/tables.h"
#include "support/club_world.h"
#include "support/temp_data_root.h"

namespace {
constexpr int Home = 0;

}  // namespace

TEST(ShirtNumbers, ANumberMovesFromTheTeamMateWhoWoreIt) {
    BuildClubWorld(2);
    const int a = AddWorldPlayer(Home, 25), b = AddWorldPlayer(Home, 25), other = AddWorldPlayer(1, 25);
    PlayerAt(a).ShirtNumber = 4;
    PlayerAt(b).ShirtNumber = 9;
    PlayerAt(other).ShirtNumber = 9;
    EXPECT_EQ(ShirtNumberWearers(Home)[9], b);
    ASSERT_TRUE(SetShirtNumber(a, 9));
    EXPECT_EQ(PlayerAt(a).ShirtNumber, 9);
    EXPECT_EQ(PlayerAt(b).ShirtNumber, 0);
    EXPECT_EQ(PlayerAt(other).ShirtNumber, 9);  // another club's shirt is his own
    EXPECT_EQ(ShirtNumberWearers(Home)[9], a);
    EXPECT_EQ(ShirtNumberWearers(Home)[4], 0);
    ASSERT_TRUE(SetShirtNumber(a, 0));  // no number
    EXPECT_EQ(PlayerAt(a).ShirtNumber, 0);
    EXPECT_FALSE(SetShirtNumber(a, 29));
    EXPECT_FALSE(SetShirtNumber(0, 3));
}

TEST(RowColours, WrittenAtOnceAndReadBackInBothForms) {
    TempDataRoot root;
    WriteSetting(SettingsSection, "opsom", "0");
    WriteSetting("outra", "cor1", "keep");
    ResetGame();
    SetRowColour(0, 0x0000FF);   // a named colour: written by its name
    SetRowColour(3, 0x123456);   // any other: "$" and eight digits
    RestoreDefaultRowColours();
    SetRowColour(1, 0x0000FF);
    SetRowColour(2, 0xABCDEF);
    SetRowColour(7, 0x111111);   // no such group
    EXPECT_EQ(ReadSetting(SettingsSection, "cor0"), "$00499494");
    EXPECT_EQ(ReadSetting(SettingsSection, "cor1"), "clRed");
    EXPECT_EQ(ReadSetting(SettingsSection, "cor2"), "$00ABCDEF");
    EXPECT_EQ(ReadSetting(SettingsSection, "cor4"), "$00BCDEDE");
    EXPECT_EQ(ReadSetting(SettingsSection, "cor7"), SettingNotFound);
    EXPECT_EQ(ReadSetting(SettingsSection, "opsom"), "0");
    EXPECT_EQ(ReadSetting("outra", "cor1"), "keep");
    const std::array<Colour, 5> chosen = {0x499494, 0x0000FF, 0xABCDEF, 0xA3D1D1, 0xBCDEDE};
    for (int g = 0; g < 5; ++g) EXPECT_EQ(GameState.PositionColours[g], chosen[static_cast<std::size_t>(g)]);
    // A new game reads them back, by name and by digits alike.
    ResetGame();
    ReadGameSettings();
    for (int g = 0; g < 5; ++g) EXPECT_EQ(GameState.PositionColours[g], chosen[static_cast<std::size_t>(g)]) << g;
    // Restoring the defaults rewrites every key, also one that already held its colour.
    WriteSetting(SettingsSection, "cor3", "$A3D1D1");
    RestoreDefaultRowColours();
    EXPECT_EQ(ReadSetting(SettingsSection, "cor3"), "$00A3D1D1");
    EXPECT_EQ(ReadSetting(SettingsSection, "cor1"), "$0064B3B3");
}

TEST(ClubColours, OnlyAChangeIsStored) {
    BuildClubWorld(1);
    Club(Home).BackColour = 0x112233;
    Club(Home).TextColour = 0x445566;
    EXPECT_FALSE(SetClubColours(Home, 0x112233, 0x445566));
    EXPECT_TRUE(SetClubColours(Home, 0x112233, 0xFFFFFF));
    EXPECT_EQ(Club(Home).TextColour, 0xFFFFFF);
    EXPECT_FALSE(SetClubColours(3, 1, 2));
}
