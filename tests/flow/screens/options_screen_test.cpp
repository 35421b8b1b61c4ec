/*
 * Works the options screen through its widgets and checks where a choice ends up: in the settings
 * file, in GameState or, for followed countries, in Leagues. The screen takes its starting state
 * from the game when it is constructed, so the tests set their values before creating TForm32. A
 * key that was never written reads as "nofound", which is how the tests show that a setting was
 * left alone. Closing the screen may bring up the save-name dialog, which a DialogScript then
 * fills in.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "flow/screens/options_screen.h"
#include "flow/screens/save_name_dialog.h"
#include "platform/gradient_button.h"
#include "platform/nx_grid.h"
#include "platform/screen_test_support.h"
#include "state/language.h"
#include "state/settings_file.h"

namespace {
std::string Setting(const char *key) { return ReadSetting(SettingsSection, key); }

// A click on the box's tick square.
void Tick(QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }


// Starts each test with three leagues, of which only the second is followed, and with one speed
// that the combo knows and one that it does not. Grid rows follow the order of Leagues, so row 0
// is country 154.
class OptionsScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        GameState.MatchSpeed = 800;  // a value of no item: the combo shows no choice
        // 600 is a listed speed, so ComboBox4 opens on index 3.
        GameState.OtherMatchSpeed = 600;
        Leagues.resize(3);
        int countries[] = {154, 97, 3};
        for (int i = 0; i < 3; ++i) Leagues[i].Country = countries[i];
        Leagues[1].Watched = 1;
    }
};
}  // namespace

TEST_F(OptionsScreenTest, OpensOnTheGameValuesAndWritesOnlyTheTickedBoxes) {
    GameState.SoundOn = 1;
    GameState.ShowCoachChanges = 0;
    GameState.WatchShootouts = 1;
    GameState.ContractMails = 2;
    TForm32 options;
    EXPECT_EQ(options.ComboBox1->currentIndex(), -1);
    EXPECT_EQ(options.ComboBox4->currentIndex(), 3);
    EXPECT_EQ(options.combobox5->currentIndex(), 0);
    EXPECT_EQ(options.ComboBox3->currentIndex(), 1);
    EXPECT_EQ(options.combobox7->currentIndex(), 2);
    EXPECT_TRUE(options.cksom->isChecked());
    EXPECT_FALSE(options.ckcor->isChecked());
    EXPECT_EQ(Setting("opsom"), "1");  // a ticked box counts as changed when the screen opens
    // Giving the combos their starting index must not count as a choice, and an unticked box
    // writes nothing. Otherwise merely opening the screen would put these keys in the file.
    for (const char *untouched : {"opcornalista", "opvelocidade", "op_verpenalty", "opemails"})
        EXPECT_EQ(Setting(untouched), "nofound") << untouched;
}

TEST_F(OptionsScreenTest, EveryControlWritesItsKeyAndTheGameValue) {
    TForm32 options;
    options.show();
    struct ComboCase { QComboBox *combo; int index; const char *key; } combos[] = {
        {options.ComboBox2, 2, "opsalvar"},          {options.ComboBox1, 5, "opvelocidade"},
        {options.ComboBox4, 5, "opnhvelocidade"},    {options.ComboBox3, 1, "op_verpenalty"},
        {options.combobox5, 1, "opvertrocatecnicos"}, {options.combobox6, 0, "opintervalo"},
        {options.combobox7, 3, "opemails"},
    };
    for (const auto &c : combos) {
        ChooseInCombo(c.combo, c.index);
        EXPECT_EQ(Setting(c.key), std::to_string(c.index)) << c.key;
    }
    // The loop compared only the file. These checks show that each combo also reached its own
    // field, so two combos wired to each other's options would be noticed.
    EXPECT_EQ(GameState.AutoSave, 2);
    EXPECT_EQ(GameState.MatchSpeed, 100);
    EXPECT_EQ(GameState.OtherMatchSpeed, 50);
    EXPECT_EQ(GameState.WatchShootouts, 1);
    EXPECT_EQ(GameState.ShowCoachChanges, 1);
    EXPECT_EQ(GameState.HalfTimeBreak, 0);
    EXPECT_EQ(GameState.ContractMails, 3);

    struct CheckCase { QCheckBox *box; const char *key; const void *field; } checks[] = {
        {options.ckcontrato, "opcontrato", &GameState.AutoRenewContracts},
        {options.CheckBox1, "opver41", &GameState.ContinuousMinutes},
        {options.cksom, "opsom", &GameState.SoundOn},
        {options.cknegrito, "opnegrito", &GameState.BoldHomeEvents},
        {options.ckcor, "opcornalista", &GameState.ColourByPosition},
    };
    for (const auto &c : checks) {
        // The boxes do not have to start alike, so the expected text depends on the state before
        // the click: a ticked box writes "0" first and "1" on the second click. The two clicks
        // together leave the box as it was found.
        bool before = c.box->isChecked();
        Tick(c.box);
        EXPECT_EQ(Setting(c.key), before ? "0" : "1") << c.key;
        Tick(c.box);
        EXPECT_EQ(Setting(c.key), before ? "1" : "0") << c.key;
    }
    // The pairs of clicks above cancelled out, so one more click switches these two on.
    Tick(options.ckcontrato);
    Tick(options.CheckBox1);
    EXPECT_EQ(GameState.AutoRenewContracts, 1);
    EXPECT_EQ(GameState.ContinuousMinutes, 1);
}

TEST_F(OptionsScreenTest, AClickAnywhereInACountryRowFlipsItsTick) {
    TForm32 options;
    options.show();
    ASSERT_EQ(options.list1->RowCount(), 3);
    EXPECT_EQ(options.list1->CellText("nxpais", 0), QString::fromStdU16String(CountryNames[154]));
    EXPECT_EQ(options.list1->CellText("nxmarca", 1), "1");
    auto clickCell = [&](const char *column, int row) {
        // The column is looked up by name, so the test does not depend on the order of the
        // columns. The rectangle is in viewport coordinates, hence the click on the viewport.
        QModelIndex cell = options.list1->model()->index(row, options.list1->ColumnIndex(column));
        QTest::mouseClick(options.list1->viewport(), Qt::LeftButton, {}, options.list1->visualRect(cell).center());
    };
    clickCell("nxpais", 0);
    EXPECT_EQ(Leagues[0].Watched, 1);
    EXPECT_EQ(options.list1->CellText("nxmarca", 0), "1");
    // League 1 started out followed, so here the click has to clear the mark, and it does so from
    // a column other than the tick's.
    clickCell("nxbandeira", 1);
    EXPECT_EQ(Leagues[1].Watched, 0);
    // On the tick cell itself a click must flip the mark exactly once; flipping it twice would
    // leave it at 1.
    clickCell("nxmarca", 0);
    EXPECT_EQ(Leagues[0].Watched, 0);
    EXPECT_EQ(options.list1->CellText("nxmarca", 0), "0");
    EXPECT_EQ(Leagues[2].Watched, 0);
    EXPECT_EQ(Setting("language"), "nofound");  // the ticks belong to the game, not the settings
}

TEST_F(OptionsScreenTest, ClosingWithAutosaveInAGameNeverSavedAsksForANameAndSaves) {
    GameState.FormatTag = 10;
    // The last case has to be one that asks: it leaves AutoSave at 2 and SaveName at "auto.s10",
    // and the check after the loop builds on both.
    struct Case { int autosave; bool asks; } cases[] = {{0, false}, {3, true}, {2, true}};
    for (auto c : cases) {
        // An earlier case may have stored "auto.s10" here, and with a name present closing would
        // no longer ask.
        GameState.SaveName = "";
        GameState.AutoSave = c.autosave;
        DialogScript script;
        // Plays the user in the name dialog: types "auto" without an extension, which ends up as
        // "auto.s10", and confirms. The cast to a reference throws if any other dialog opens. With
        // autosave at 0 this step is never used and "seen" stays empty.
        script.Then([](QDialog &dialog) {
            auto &form = dynamic_cast<TForm40 &>(dialog);
            form.show();
            QTest::keyClicks(form.Edit1, "auto");
            QTest::mouseClick(form.bt1, Qt::LeftButton);
            return form.result();
        });
        TForm32 options;
        options.show();
        QTest::mouseClick(options.XiButton2, Qt::LeftButton);
        EXPECT_FALSE(options.isVisible());
        EXPECT_EQ(script.seen, c.asks ? QStringList{"TForm40"} : QStringList()) << c.autosave;
        EXPECT_EQ(GameState.SaveName.str(), c.asks ? "auto.s10" : "") << c.autosave;
        // Removing the file lets the next case start without an "auto.s10" in the folder.
        if (c.asks) std::filesystem::remove(root.Path() / "sav" / "auto.s10");
    }
    // With a save name already there, closing saves nothing.
    DialogScript script;
    // Autosave is still on from the last case, so it is only the existing name that keeps the
    // question away.
    TForm32 options;
    options.show();
    QTest::mouseClick(options.XiButton2, Qt::LeftButton);
    EXPECT_TRUE(script.seen.isEmpty());
}

TEST_F(OptionsScreenTest, AltF4IsSwallowedAndEscapeCloses) {
    TForm32 options;
    options.show();
    // The key event is sent straight to the widget, so this tests the screen's own handling of
    // Alt+F4 and not that of the window system.
    QTest::keyClick(&options, Qt::Key_F4, Qt::AltModifier);
    EXPECT_TRUE(options.isVisible());
    QTest::keyClick(&options, Qt::Key_Escape);
    EXPECT_FALSE(options.isVisible());
}
