// The national-team screens played as a coach plays them: the call-up with its filters and
// buttons, and the national-team window of a group round and of a knock-out round.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "club/national_teams.h"
#include "club/screens/national_team_window.h"
#include "club/screens/register_career_prompts.h"
#include "match/screens/lineup_screen.h"
#include "match/national_window.h"
#include "platform/form_style.h"
#include "platform/game_form.h"
#include "platform/gradient_button.h"
#include "platform/html_combo_box.h"
#include "platform/nx_grid.h"
#include "platform/picture_list.h"
#include "platform/screen_registry.h"
#include "platform/screen_test_support.h"
#include "platform/screenshots.h"
#include "state/language.h"
#include "state/money.h"
#include "state/tables.h"

namespace {
// Plays the call-up dialog and the national-team window with real clicks and keys in a small
// hand-built world, then checks the widgets and the global tables they changed. The fixture
// installs the dialog port and fills the tables before each test. One test answers the dialog with
// a scripted step while PickCallUp waits for it; the other commits a squad directly, opens the
// window and goes on into the line-up. A step has to be queued before the click or call that opens
// its dialog. The clubs are teams 0 and 1, the national team is 2.
constexpr int Country = 29, National = 2;

// A row the grid does not have gives an invalid rectangle and fails here. The assertion leaves
// only this helper, so the calling test carries on after it. The click goes to the viewport
// because visualRect uses viewport coordinates.
void ClickRow(NxGrid *grid, int row, const QString &column) {
    const QRect cell = grid->visualRect(grid->model()->index(row, grid->ColumnIndex(column)));
    ASSERT_TRUE(cell.isValid()) << row;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

void Shoot(QWidget *form, const QString &name) {
    EXPECT_TRUE(form->grab().save(ScreenshotFolder() + "/" + name + ".png")) << name.toStdString();
}

// Two clubs of the country and its national team, human-managed by coach 0, with 4 goalkeepers
// and 24 outfield players at the clubs; the national team's own player "Antigo".
void StartNationalWorld() {
    ResetGame();
    GameState.ClubCount = 2;
    GameState.Season = 1;
    GameState.CurrentDay = 1;
    Calendar[1].Date = 40400;
    Teams.resize(3);
    const char *names[] = {"Clube Azul", "Clube Verde", "Selecao"};
    for (int t = 0; t < 3; ++t) {
        Teams[t].Name.assign(names[t]);
        Teams[t].Country = Country;
        Teams[t].Coach = -1;
    }
    Coaches.resize(1);
    Coaches[0].Name.assign("Ana Human");
    Teams[National].Coach = 0;
    Teams[National].Human = 1;
    Teams[National].InNationalTeamTournament = 1;
    Teams[National].TournamentGroup = 2;
    Teams[National].BackColour = 0x004000;
    Teams[National].TextColour = 0xFFFFFF;
    GameState.NationalHumanCount = 1;
    GameState.HumanNationalTeams[1] = National;
    // Slot 0 stays an empty player, so the real ones start at index 1: goalkeepers 1 to 4,
    // outfield players 5 to 28, Antigo 29. The tests below rely on these numbers.
    Players.resize(1);
    const auto add = [](int team, int group, const std::string &name) {
        TPlayer p;
        p.Name.assign(name);
        p.Team = team;
        p.Position = group;
        p.Nationality = Country;
        p.Strength = 40 + static_cast<int>(Players.size());
        p.Age = 24;
        p.Energy = 100;
        p.MarketValue = UnitsToCurrency(300'000);
        Players.push_back(p);
    };
    for (int k = 0; k < 4; ++k) add(k % 2, 0, "Goleiro " + std::to_string(k));
    for (int k = 0; k < 24; ++k) add(k % 2, 1 + k % 4, (k == 0 ? "Alvaro " : "Jogador ") + std::to_string(k));
    add(National, 2, "Antigo");
}

class NationalScreensTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        InitPictureResources();
        // The old port is kept so that TearDown can put it back; the installed port is shared
        // state and would otherwise stay in place for later tests.
        previous_ = InstallCareerPort(std::make_shared<QtCareerPrompts>());
        StartNationalWorld();
    }
    void TearDown() override {
        InstallCareerPort(previous_);
        ScreenTest::TearDown();
    }

private:
    std::shared_ptr<CareerPrompts> previous_;
};

TEST_F(NationalScreensTest, TheCoachFiltersAddsUntilOkIsOnAndCallsUp) {
    DialogScript script;
    script.Then([](QDialog &form) {
        form.show();
        auto *ok = form.findChild<GradientButton *>("bt2");
        auto *add = form.findChild<GradientButton *>("XiButton1");
        auto *search = form.findChild<GradientButton *>("xibutton3");
        auto *found = form.findChild<NxGrid *>("gfind");
        auto *chosen = form.findChild<NxGrid *>("gsel");
        EXPECT_FALSE(ok->isEnabled());
        // The name filter folds the case: "ALV" finds "Alvaro 0".
        QTest::keyClicks(form.findChild<QLineEdit *>("Edit1"), "ALV");
        QTest::mouseClick(search, Qt::LeftButton);
        EXPECT_EQ(found->RowCount(), 1);
        EXPECT_EQ(form.findChild<QLabel *>("Label9")->text(), "1 jogadores encontrados");
        form.findChild<QLineEdit *>("Edit1")->clear();
        QTest::mouseClick(search, Qt::LeftButton);
        // 4 goalkeepers and 24 outfield players of the two clubs make 28; Antigo would be the
        // 29th.
        EXPECT_EQ(found->RowCount(), 28) << "not the national team's own player";
        // Both conditions are read again on each pass: the loop stops as soon as the OK button
        // comes on, and a row for which the add button stays off is skipped.
        for (int row = 0; row < found->RowCount() && !ok->isEnabled(); ++row) {
            ClickRow(found, row, "nxnome");
            if (!add->isEnabled()) continue;
            QTest::mouseClick(add, Qt::LeftButton);
            if (chosen->RowCount() == 12) Shoot(&form, "TForm77_mid_selection");
        }
        EXPECT_TRUE(ok->isEnabled());
        EXPECT_EQ(form.findChild<QLabel *>("Label10")->text().toInt() + form.findChild<QLabel *>("Label15")->text().toInt(),
                  chosen->RowCount());
        // "<<" on one row: a removal asks for twenty outfield players again.
        ClickRow(chosen, chosen->RowCount() - 1, "nxnome2");
        QTest::mouseClick(form.findChild<GradientButton *>("XiButton2"), Qt::LeftButton);
        EXPECT_FALSE(ok->isEnabled());
        for (int row = 0; row < found->RowCount() && !ok->isEnabled(); ++row) {
            ClickRow(found, row, "nxnome");
            if (add->isEnabled()) QTest::mouseClick(add, Qt::LeftButton);
        }
        QTest::mouseClick(ok, Qt::LeftButton);
        return form.result();
    });
    EXPECT_TRUE(CareerPort().PickCallUp(1));
    int keepers = 0, outfield = 0;
    for (const TPlayer &p : Players)
        if (p.Team == National) ++(p.Position == 0 ? keepers : outfield);
    EXPECT_GE(keepers, 2);
    EXPECT_GE(outfield, 18);
    EXPECT_EQ(Players.back().Team, -1) << "the team's own player steps aside";
    // One entry for each player called up and one for Antigo, who was released: 22 called up would
    // give 23.
    EXPECT_EQ(CallUpReturns.size(), static_cast<std::size_t>(keepers + outfield + 1));
}

TEST_F(NationalScreensTest, TheWindowShowsAGroupRoundAndAKnockOutRoundAndPlaysThroughTheLineup) {
    std::vector<int32_t> squad;
    for (int32_t p = 3; p <= 24; ++p) squad.push_back(p);  // two goalkeepers, twenty outfield players
    // Committing the squad directly skips the dialog. Indexes 3 and 4 are goalkeepers and 5 to 24
    // outfield players, 22 in all, the number of rows expected in the window's grid.
    ASSERT_TRUE(CommitCallUp(National, squad).Done);
    GameState.CurrentKind = 7;
    GameState.HostIndex = 3;
    GameState.NationalPhase = 2;
    // The unique_ptr owns the window, so it can still be asked whether it is visible after it has
    // closed.
    std::unique_ptr<GameForm> window(CreateScreen({.Screen = ScreenId::NationalTeamWindow, .Team = National}, nullptr));
    window->show();
    EXPECT_EQ(window->findChild<QLabel *>("label22")->text(),
              QString::fromStdU16String(GetLanguageText(477) + u" B - " + GetLanguageText(209) + u" 2"));
    EXPECT_EQ(window->findChild<NxGrid *>("gridview1")->RowCount(), 22);
    Shoot(window.get(), "TForm75_group");
    GameState.NationalPhase = 7;
    NationalKnockout[15].TeamA = National;
    auto *form = qobject_cast<TForm75 *>(window.get());
    ASSERT_TRUE(form);
    // Writing to the tables does not redraw an open window, so the phase and the pairing are set
    // first and then picked up by this refresh.
    form->RefreshNationalWindow();
    EXPECT_EQ(form->label22->text(), LanguageString(217)) << "a side of the world final";
    Shoot(form, "TForm75_knockout");
    DialogScript script;
    script.Then([](QDialog &) {
        EXPECT_TRUE(LineupNationalMode);
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(form->btjogar, Qt::LeftButton);
    EXPECT_EQ(script.seen, QStringList({"TForm87"}));
    EXPECT_EQ(GameState.CurrentClub, National);
    EXPECT_TRUE(form->isVisible()) << "back from the line-up without playing: the turn goes on";
    // Play again, this time with a formation picked and the line-up played: the only human team's
    // turn ends, the round opens and the window closes.
    script.Then([](QDialog &dialog) {
        auto *lineup = qobject_cast<TForm87 *>(&dialog);
        // An ASSERT needs a void function, so the step checks and returns by hand. The int cast
        // below gives both returns the same type, which the lambda's deduced return type requires.
        EXPECT_TRUE(lineup);
        if (!lineup) return int(QDialog::Rejected);
        lineup->show();
        ChooseInCombo(lineup->combtat, 5);
        QTest::mouseClick(lineup->bt_jogar, Qt::LeftButton);
        return lineup->result();
    });
    QTest::mouseClick(form->btjogar, Qt::LeftButton);
    EXPECT_EQ(Teams[National].LineupIndex >= 0, true);
    EXPECT_FALSE(form->isVisible());
    int roundScreens = 0;
    // The round screen is a window of its own, found by class name. Closing it here does not
    // disturb the loop, because topLevelWidgets returns a separate list.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->inherits("TForm46") && top->isVisible()) {
            ++roundScreens;
            top->close();
        }
    EXPECT_EQ(roundScreens, 1);
    // Carries out the pending deletions now; a deleteLater would otherwise wait for an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
}  // namespace
