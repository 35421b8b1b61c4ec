/*
 * Checks that an option reaches both the settings file, where it is stored as text, and GameState,
 * where the running game keeps it. For combos the file holds the chosen index, while the game may
 * hold another value that OptionComboIndex has to turn back into that index. Each test resets the
 * game first, and those that write settings also create a temporary data root.
 */
#include <gtest/gtest.h>

#include "flow/options.h"
#include "state/settings_file.h"
#include "state/tables.h"
#include "support/temp_data_root.h"

TEST(Options, CombosStoreTheValueAndWriteTheIndex) {
    TempDataRoot root;
    ResetGame();
    struct Case { OptionCombo combo; int index; const char *key; } cases[] = {
        {OptionCombo::MatchSpeed, 5, "opvelocidade"},   {OptionCombo::OtherMatchSpeed, 5, "opnhvelocidade"},
        {OptionCombo::AutoSave, 2, "opsalvar"},         {OptionCombo::ContractMails, 3, "opemails"},
        {OptionCombo::WatchShootouts, 1, "op_verpenalty"}, {OptionCombo::ShowCoachChanges, 1, "opvertrocatecnicos"},
        {OptionCombo::HalfTimeBreak, 0, "opintervalo"},
    };
    for (auto c : cases) {
        SelectOptionCombo(c.combo, c.index);
        EXPECT_EQ(ReadSetting(SettingsSection, c.key), std::to_string(c.index)) << c.key;
        EXPECT_EQ(OptionComboIndex(c.combo), c.index) << c.key;
    }
    // The same index can mean different values: 5 gives 100 for MatchSpeed and 50 for
    // OtherMatchSpeed. The three options below hold the index itself.
    EXPECT_EQ(GameState.MatchSpeed, 100);
    EXPECT_EQ(GameState.OtherMatchSpeed, 50);
    EXPECT_EQ(GameState.ContractMails, 3);
    EXPECT_EQ(GameState.WatchShootouts, 1);
    EXPECT_EQ(GameState.HalfTimeBreak, 0);
}

TEST(Options, SpeedsOutsideTheTablesShowNoChoice) {
    ResetGame();
    GameState.MatchSpeed = 800;
    EXPECT_EQ(OptionComboIndex(OptionCombo::MatchSpeed), -1);
    // Reading the index can change the game: a speed of 0 is replaced by 600, whose index is 3,
    // whereas the 800 above only yields -1.
    GameState.MatchSpeed = 0;
    EXPECT_EQ(OptionComboIndex(OptionCombo::MatchSpeed), 3);  // 600 ms
    EXPECT_EQ(GameState.MatchSpeed, 600);
}

TEST(Options, CheckBoxesWriteOneOrZero) {
    TempDataRoot root;
    ResetGame();
    struct Case { OptionCheck check; const char *key; uint8_t *field; } cases[] = {
        {OptionCheck::AutoRenewContracts, "opcontrato", &GameState.AutoRenewContracts},
        {OptionCheck::SoundOn, "opsom", &GameState.SoundOn},
        {OptionCheck::BoldHomeEvents, "opnegrito", &GameState.BoldHomeEvents},
        {OptionCheck::ColourByPosition, "opcornalista", &GameState.ColourByPosition},
    };
    // The field pointers lead straight into GameState, so they see what the setter has just
    // written. Switching on and then off shows that "0" is written out and the key is not merely
    // dropped.
    for (auto c : cases) {
        SetOptionCheck(c.check, true);
        EXPECT_EQ(ReadSetting(SettingsSection, c.key), "1");
        EXPECT_EQ(*c.field, 1);
        SetOptionCheck(c.check, false);
        EXPECT_EQ(ReadSetting(SettingsSection, c.key), "0");
        EXPECT_EQ(*c.field, 0);
    }
    SetOptionCheck(OptionCheck::ContinuousMinutes, true);
    EXPECT_EQ(GameState.ContinuousMinutes, 1);
    EXPECT_EQ(ReadSetting(SettingsSection, "opver41"), "1");
}

TEST(Options, FollowedCountriesAndTheSaveOnClose) {
    ResetGame();
    Leagues.resize(2);
    ToggleWatchedLeague(1);
    EXPECT_EQ(Leagues[1].Watched, 1);
    ToggleWatchedLeague(1);
    EXPECT_EQ(Leagues[1].Watched, 0);
    ToggleWatchedLeague(5);  // no such league: nothing happens
    // A nonzero argument calls for a save only while SaveName is empty: 1 gives true here, but 2
    // gives false once a name is set below.
    EXPECT_TRUE(OptionsCloseNeedsSave(1));
    EXPECT_FALSE(OptionsCloseNeedsSave(0));
    GameState.SaveName = "x.s10";
    EXPECT_FALSE(OptionsCloseNeedsSave(2));
}
