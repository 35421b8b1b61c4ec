// The new game as a player makes it: the start menu's New game, the settings screen, each coach's
// club and name, the build window, and the notice that the world is ready with the way back to the
// start menu. The world is a part of the generated one, copied into the test's data root.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>

#include "flow/screens/start_menu.h"
#include "platform/form_style.h"
#include "platform/game_form.h"
#include "platform/game_timers.h"
#include "platform/gradient_button.h"
#include "platform/html_combo_box.h"
#include "platform/html_label.h"
#include "platform/nx_grid.h"
#include "platform/screen_registry.h"
#include "platform/screen_test_support.h"
#include "platform/screenshots.h"
#include "season/new_game.h"
#include "season/new_game_lists.h"
#include "season/screens/club_choice_screen.h"
#include "season/screens/new_game_settings_screen.h"
#include "season/screens/world_build_window.h"
#include "state/codepage.h"
#include "state/language.h"
#include "state/tables.h"

namespace fs = std::filesystem;

namespace {
constexpr int HomeCountry = 29, SecondCountry = 154, ShortCountry = 97;

// Files of the generated world start with their country's id: "029_....tmz".
std::vector<fs::path> ClubFilesOf(int country) {
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%03d_", country);
    std::vector<fs::path> files;
    for (const auto &entry : fs::directory_iterator(fs::path(QUORVANEL_GAME_DIR) / "teams"))
        if (entry.path().extension() == ".tmz" && entry.path().filename().string().rfind(prefix, 0) == 0)
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

void ClickCell(NxGrid *grid, const QString &column, int row) {
    QModelIndex index = grid->model()->index(row, grid->ColumnIndex(column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}

// Moves a combo box to an item with the keyboard, as a player may without opening its list. (On
// the offscreen platform a pointer move over an opened list reaches the first window under it, which
// for these screens, as large as the screen, is the form and not the list.)
void ChooseWithKeys(QComboBox *combo, int index) {
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(combo, Qt::Key_Down);
    ASSERT_EQ(combo->currentIndex(), index) << combo->objectName().toStdString();
}

void Click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// The caption beside a switch; a click on it is a click on the box.
HtmlLabel *CaptionOf(QWidget *form, QCheckBox *box) {
    return form->findChild<HtmlLabel *>(box->objectName() + "Label");
}

QStringList Ticks(NxGrid *grid) {
    QStringList ticks;
    for (int row = 0; row < grid->RowCount(); ++row) ticks << grid->CellText("nxmarca", row);
    return ticks;
}

void DeleteClosedScreens() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The game's first screen, which the build opens in the start menu's place once the world stands:
// the main window of the first coach's turn, or the round screen when no human club plays the first
// day. It is closed, and its class given back.
QString CloseFirstScreen(QWidget &owner) {
    QString shown;
    for (GameForm *form : owner.findChildren<GameForm *>(Qt::FindDirectChildrenOnly)) {
        const QString name = form->metaObject()->className();
        if (!form->isVisible() || (name != "TForm13" && name != "TForm46")) continue;
        shown = name;
        form->close();
    }
    DeleteClosedScreens();
    return shown;
}

class NewGameScreensTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        CopyCountry(HomeCountry);
        CopyCountry(SecondCountry);
        CopyCountry(ShortCountry, MinimumClubFiles - 1);  // one file short of a league: foreign clubs only
        fs::create_directories(root.Path() / "teams" / "selecoes");
        for (const auto &entry : fs::directory_iterator(fs::path(QUORVANEL_GAME_DIR) / "teams" / "selecoes"))
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), root.Path() / "teams" / "selecoes" / entry.path().filename());
    }
    void CopyCountry(int country, std::size_t count = SIZE_MAX) {
        fs::create_directories(root.Path() / "teams" / "miniescudos");
        std::vector<fs::path> files = ClubFilesOf(country);
        ASSERT_GE(files.size(), std::size_t(MinimumClubFiles)) << country;
        files.resize(std::min(count, files.size()));
        const fs::path crests = fs::path(QUORVANEL_GAME_DIR) / "teams" / "miniescudos";
        for (const fs::path &file : files) {
            fs::copy_file(file, root.Path() / "teams" / file.filename());
            fs::path crest = crests / ("mini_" + file.stem().string() + ".bmp");
            if (fs::exists(crest)) fs::copy_file(crest, root.Path() / "teams" / "miniescudos" / crest.filename());
        }
    }
    void CopyTiles() {
        fs::create_directories(root.Path() / "img");
        for (const char *tile : {"img/f01.jpg", "img/f02.bmp"})
            fs::copy_file(fs::path(QUORVANEL_GAME_DIR) / tile, root.Path() / tile);
    }
    // The start menu's New game, clicked; the settings screen it opened.
    TForm9 *OpenSettings(TForm1 &menu) {
        menu.show();
        QTest::mouseClick(menu.labinii[0], Qt::LeftButton, {}, QPoint(90, 8));
        return menu.findChild<TForm9 *>();
    }
    int RowOf(NxGrid *grid, int country) {
        for (int row = 0; row < grid->RowCount(); ++row)
            if (grid->CellInt("nxid", row) == country) return row;
        return -1;
    }
};

QString Plain(const HtmlLabel *label) { return HtmlPlainText(label->Html()); }
}  // namespace

TEST_F(NewGameScreensTest, TheSettingsOfferTheCountriesOfALeagueAndKeepTheCupsConsistent) {
    TForm1 menu;
    QSignalSpy finished(&menu, &QDialog::finished);
    TForm9 *settings = OpenSettings(menu);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isVisible());
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(finished.count(), 0);  // hiding the start menu does not end the program

    // Two countries with a league's worth of files; the one with 21 is not offered.
    NxGrid *list = settings->list1;
    ASSERT_EQ(list->RowCount(), 2);
    const QString clubs = " " + LanguageString(25);
    for (int row = 0; row < 2; ++row) {
        int country = row == 0 ? HomeCountry : SecondCountry;
        EXPECT_EQ(list->CellInt("nxid", row), country);
        EXPECT_EQ(list->CellInt("nxbandeira", row), country);
        EXPECT_EQ(list->CellText("nxpais", row), QString::fromStdU16String(CountryNames[country]));
        EXPECT_EQ(list->CellText("nxtimes", row),
                  QString::number(ClubFilesOf(country).size()) + clubs);
    }
    EXPECT_EQ(Ticks(list), (QStringList{"0", "0"}));
    EXPECT_EQ(Plain(settings->tntl1), "New game");
    EXPECT_EQ(settings->lab3->Runs().runs.at(0).align, HtmlAlign::Right);

    // Nothing ticked: the notice, and the screen stays.
    DialogScript script;
    script.ThenButton(MessageButton::Ok);
    Click(settings->xibutton2);
    EXPECT_EQ(script.seen, QStringList{LanguageString(31)});
    EXPECT_TRUE(settings->isVisible());
    EXPECT_TRUE(Leagues.empty());

    // Only the tick column ticks.
    ClickCell(list, "nxpais", 0);
    ClickCell(list, "nxtimes", 1);
    EXPECT_EQ(Ticks(list), (QStringList{"0", "0"}));
    ClickCell(list, "nxmarca", 1);
    EXPECT_EQ(Ticks(list), (QStringList{"0", "1"}));
    ClickCell(list, "nxmarca", 1);
    ClickCell(list, "nxmarca", 0);
    EXPECT_EQ(Ticks(list), (QStringList{"1", "0"}));
    Click(settings->bt1);
    EXPECT_EQ(Ticks(list), (QStringList{"1", "1"}));

    // The second continental cup never runs without the first, both ways round.
    for (QCheckBox *box : {settings->ckcopa, settings->ckinter1, settings->ckinter2, settings->ckcopamundo,
                           settings->ckcopa2, settings->ckeurocopa, settings->ckcopaamerica})
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    Click(CaptionOf(settings, settings->ckinter1));
    EXPECT_FALSE(settings->ckinter1->isChecked());
    EXPECT_FALSE(settings->ckinter2->isChecked());
    QTest::mouseClick(settings->ckinter2, Qt::LeftButton, {}, QPoint(6, settings->ckinter2->height() / 2));
    EXPECT_TRUE(settings->ckinter2->isChecked());
    EXPECT_TRUE(settings->ckinter1->isChecked());
    Click(CaptionOf(settings, settings->ckcopa));
    Click(CaptionOf(settings, settings->ckeurocopa));

    // The format, the coaches and the order of the list as the player sorted it.
    ChooseWithKeys(settings->ComboBox1, 1);
    ChooseWithKeys(settings->ComboBox2, 2);
    EXPECT_EQ(GameState.HumanCount, 3);
    QTest::mouseClick(list->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(list->horizontalHeader()->sectionViewportPosition(list->ColumnIndex("nxtimes")) + 10, 8));
    NewGameSettings chosen = settings->CurrentSettings();
    EXPECT_EQ(chosen.Countries, (std::vector<int32_t>{SecondCountry, HomeCountry}));  // 64 clubs before 86
    EXPECT_EQ(chosen.LeagueFormat, TwentyClubDivisions);
    EXPECT_FALSE(chosen.NationalCups);
    EXPECT_TRUE(chosen.ContinentalCup1 && chosen.ContinentalCup2 && chosen.WorldCup && chosen.AmericasNationsCup);
    EXPECT_FALSE(chosen.EuropeanNationsCup);
    EXPECT_EQ(chosen.HumanCount, 3);

    // Back: the start menu again, the scan forgotten; a new visit scans again with nothing ticked.
    ASSERT_FALSE(ScannedClubFiles.empty());
    Click(settings->xibutton1);
    DeleteClosedScreens();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.findChild<TForm9 *>(), nullptr);
    EXPECT_TRUE(ScannedClubFiles.empty());
    EXPECT_TRUE(Leagues.empty());
    TForm9 *again = OpenSettings(menu);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Ticks(again->list1), (QStringList{"0", "0"}));
    EXPECT_EQ(again->ComboBox2->currentIndex(), 0);
    EXPECT_EQ(GameState.HumanCount, 1);
}

TEST_F(NewGameScreensTest, TwoCoachesChooseTheirClubsAndNamesAndTheWorldIsBuilt) {
    TForm1 menu;
    TForm9 *settings = OpenSettings(menu);
    ASSERT_NE(settings, nullptr);
    ClickCell(settings->list1, "nxmarca", RowOf(settings->list1, HomeCountry));
    ClickCell(settings->list1, "nxmarca", RowOf(settings->list1, SecondCountry));
    ChooseWithKeys(settings->ComboBox2, 1);
    Click(settings->xibutton2);
    DeleteClosedScreens();
    EXPECT_EQ(menu.findChild<TForm9 *>(), nullptr);
    TForm56 *choice = menu.findChild<TForm56 *>();
    ASSERT_NE(choice, nullptr);
    ASSERT_TRUE(choice->isVisible());
    ASSERT_EQ(Leagues.size(), 2u);

    // Coach 1 of 2, in the home country; four divisions of 10 clubs, each headed by its title.
    EXPECT_TRUE(choice->label10->isVisible());
    EXPECT_EQ(Plain(choice->label10), "Coach 1");
    EXPECT_EQ(choice->button1->text(), LanguageString(40));
    EXPECT_EQ(choice->Combo1->count(), 2);
    EXPECT_EQ(choice->Combo1->HtmlItem(0),
              "<img src=\"idx:29\"> " + QString::fromStdU16String(CountryNames[HomeCountry]));
    for (int d = 0; d < 4; ++d) {
        EXPECT_TRUE(choice->combod[d]->isVisible()) << d;
        EXPECT_EQ(HtmlPlainText(choice->combod[d]->HtmlItem(0)), LanguageString(35 + d));
        EXPECT_EQ(choice->combod[d]->count(), 11) << d;
    }
    // Listed by name, each with its mini crest.
    const int32_t first = choice->ClubOfEntry(1, 1), second = choice->ClubOfEntry(1, 2);
    EXPECT_LT(Teams[first].Name.view(), Teams[second].Name.view());
    EXPECT_TRUE(choice->combod[0]->HtmlItem(1).startsWith("<img src=\"idx:"));
    EXPECT_TRUE(choice->combod[0]->HtmlItem(1).endsWith(QString::fromStdU16String(Cp1252ToUtf16(Teams[first].Name.view()))));

    // A club alone, a name of blanks, a name alone: the button waits for both.
    ChooseWithKeys(choice->combod[0], 2);
    EXPECT_FALSE(choice->button1->isEnabled());
    QTest::keyClicks(choice->Edit1, "   ");
    EXPECT_FALSE(choice->button1->isEnabled());
    choice->Edit1->clear();
    QTest::keyClicks(choice->Edit1, "Ana Sertori");
    EXPECT_TRUE(choice->button1->isEnabled());
    // One club at a time: the second division's pick puts the first back to its heading.
    ChooseWithKeys(choice->combod[1], 3);
    EXPECT_EQ(choice->combod[0]->currentIndex(), 0);
    EXPECT_TRUE(choice->button1->isEnabled());
    // Another country forgets the club.
    ChooseWithKeys(choice->Combo1, 1);
    EXPECT_FALSE(choice->button1->isEnabled());
    EXPECT_EQ(choice->combod[1]->currentIndex(), 0);
    ChooseWithKeys(choice->Combo1, 0);
    ChooseWithKeys(choice->combod[1], 3);
    const int32_t firstClub = choice->ClubOfEntry(2, 3);
    ASSERT_TRUE(choice->button1->isEnabled());
    Click(choice->button1);

    // Coach 2: his number, the last button's text, an empty name.
    EXPECT_EQ(choice->CoachTurn(), 2);
    EXPECT_EQ(Plain(choice->label10), "Coach 2");
    EXPECT_EQ(choice->button1->text(), LanguageString(41));
    EXPECT_TRUE(choice->Edit1->text().isEmpty());
    EXPECT_FALSE(choice->button1->isEnabled());
    EXPECT_EQ(choice->Combo1->currentIndex(), 0);  // the country stays
    EXPECT_EQ(GameState.HumanTeams[1], firstClub);

    // The first coach's club is refused; a club of the other country is taken, and the world built.
    std::vector<int> progress;
    DialogScript script;
    script.ThenButton(MessageButton::Ok)
        .Then([&](QDialog &dialog) {
            auto *build = qobject_cast<TForm12 *>(&dialog);
            EXPECT_NE(build, nullptr);
            if (!build) return int(QDialog::Rejected);
            QObject::connect(build, &TForm12::progressed, [&](int at) { progress.push_back(at); });
            return dialog.exec();
        });
    ChooseWithKeys(choice->combod[1], 3);
    QTest::keyClicks(choice->Edit1, "Bruno Valk");
    Click(choice->button1);
    EXPECT_EQ(script.seen, QStringList{LanguageString(42)});
    EXPECT_EQ(choice->CoachTurn(), 2);

    ChooseWithKeys(choice->Combo1, 1);
    ChooseWithKeys(choice->combod[0], 1);
    const int32_t secondClub = choice->ClubOfEntry(1, 1);
    Click(choice->button1);
    EXPECT_EQ(script.seen, (QStringList{LanguageString(42), "TForm12"}));
    EXPECT_EQ(progress, (std::vector<int>{10, 20, 30, 40, 60, 70, 80, 100}));
    DeleteClosedScreens();
    EXPECT_EQ(menu.findChild<TForm56 *>(), nullptr);
    EXPECT_EQ(menu.findChild<TForm12 *>(), nullptr);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_FALSE(CloseFirstScreen(menu).isEmpty()) << "the game's first screen opened";

    // The world stands: both coaches at their clubs under the names they typed, a season to play.
    EXPECT_EQ(GameState.HumanCount, 2);
    EXPECT_EQ(GameState.HumanTeams[1], firstClub);
    EXPECT_EQ(GameState.HumanTeams[2], secondClub);
    for (auto [club, name] : {std::pair{firstClub, "Ana Sertori"}, std::pair{secondClub, "Bruno Valk"}}) {
        EXPECT_EQ(Teams[club].Human, 1);
        const TCoach &coach = Coaches[Teams[club].Coach];
        EXPECT_EQ(coach.Name.view(), name);
        EXPECT_EQ(coach.Human, 1);
    }
    EXPECT_EQ(Leagues[0].HasHumanClub, 1);
    EXPECT_EQ(Leagues[1].HasHumanClub, 1);
    EXPECT_GT(Teams.size(), std::size_t(GameState.ClubCount));  // foreign clubs and national teams too
    EXPECT_FALSE(NationalTeams.empty());
    // Every league match names two clubs of the chosen countries (later cup rounds wait undrawn).
    int leagueMatches = 0;
    for (const TFixture &fixture : Fixtures) {
        if (fixture.Kind != 1) continue;
        ++leagueMatches;
        EXPECT_TRUE(fixture.HomeTeam >= 0 && fixture.HomeTeam < GameState.ClubCount) << fixture.HomeTeam;
        EXPECT_TRUE(fixture.AwayTeam >= 0 && fixture.AwayTeam < GameState.ClubCount) << fixture.AwayTeam;
    }
    EXPECT_GT(leagueMatches, 0);
    EXPECT_TRUE(ScannedClubFiles.empty());
}

TEST_F(NewGameScreensTest, OneCoachSeesNoNumberAndTheChoiceOpensOnTheHomeCountry) {
    TForm1 menu;
    TForm9 *settings = OpenSettings(menu);
    ASSERT_NE(settings, nullptr);
    // The list sorted by its club counts puts the home country second, and so its league.
    NxGrid *list = settings->list1;
    QHeaderView *header = list->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(list->ColumnIndex("nxtimes")) + 10, 8));
    Click(settings->bt1);
    ChooseWithKeys(settings->ComboBox1, 1);
    Click(settings->xibutton2);
    TForm56 *choice = menu.findChild<TForm56 *>();
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(Leagues.size(), 2u);
    EXPECT_EQ(Leagues[1].Country, HomeCountry);
    EXPECT_EQ(choice->Combo1->currentIndex(), 1);
    EXPECT_FALSE(choice->label10->isVisible());
    EXPECT_EQ(choice->button1->text(), LanguageString(41));
    // Divisions of 20: a combo for each division the league has, the others hidden.
    ChooseWithKeys(choice->Combo1, 0);
    int shown = 0;
    for (HtmlComboBox *combo : choice->combod) shown += combo->isVisible();
    EXPECT_EQ(shown, Leagues[0].DivisionCount);
    EXPECT_LT(shown, 4);
    EXPECT_EQ(choice->combod[0]->count(), 21);
}

TEST_F(NewGameScreensTest, TheBuildWindowRunsOnceAndCannotBeClosed) {
    NewGameSettings settings;
    ScanClubFiles();
    settings.Countries = {HomeCountry};
    ASSERT_EQ(ConfirmNewGameSettings(settings), SettingsOutcome::Confirmed);
    ASSERT_EQ(ChooseHumanClub(1, DivisionClubsByName(0, 1).front(), u"Carla Impe"), ClubChoiceOutcome::Chosen);
    QWidget owner;
    int builds = 0;
    DialogScript script;
    script.Then([&](QDialog &dialog) {
        auto &build = static_cast<TForm12 &>(dialog);
        EXPECT_EQ(build.size(), QSize(358, 94));
        EXPECT_TRUE(build.windowFlags() & Qt::WindowStaysOnTopHint);
        QObject::connect(&build, &TForm12::progressed, [&](int at) { builds += at == ProgressDone; });
        RunOnce(&build, 100, [&] {
            QTest::keyClick(&build, Qt::Key_F4, Qt::AltModifier);
            EXPECT_TRUE(build.isVisible());
            EXPECT_EQ(build.progress->value(), 0);  // the build waits for its half second
        });
        int result = dialog.exec();
        QTest::qWait(600);  // the timer does not come back
        return result;
    });
    EXPECT_EQ(OpenScreen({.Screen = ScreenId::WorldBuild}, &owner).Result, QDialog::Accepted);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(script.seen, QStringList{"TForm12"});
    EXPECT_FALSE(CloseFirstScreen(owner).isEmpty()) << "the game's first screen opened in the start menu's place";
}

TEST_F(NewGameScreensTest, AFailedBuildShowsItsErrorAndTheStartMenuComesBack) {
    ScanClubFiles();
    NewGameSettings settings;
    settings.Countries = {SecondCountry};
    ASSERT_EQ(ConfirmNewGameSettings(settings), SettingsOutcome::Confirmed);
    ASSERT_EQ(ChooseHumanClub(1, DivisionClubsByName(0, 1).front(), u"Carla Impe"), ClubChoiceOutcome::Chosen);
    // A club file of the chosen country goes away before the build reads it.
    fs::remove(root.Path() / "teams" / ClubFileNames.back());
    QWidget owner;
    QString shown;
    DialogScript script;
    script.Then([](QDialog &dialog) { return dialog.exec(); }).Then([&](QDialog &dialog) {
        if (auto *text = dialog.findChild<QLabel *>("Label1")) shown = text->text();
        return int(QDialog::Accepted);
    });
    OpenScreen({.Screen = ScreenId::WorldBuild}, &owner);
    EXPECT_EQ(script.seen, (QStringList{"TForm12", "TForm33"}));
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_NE(shown, LanguageString(43));
    EXPECT_TRUE(owner.isVisible());
    EXPECT_TRUE(Teams.empty());  // nothing half-built stays
}

TEST_F(NewGameScreensTest, Screenshots) {
    CopyTiles();
    TForm1 menu;
    for (int language : {97, 154}) {
        ASSERT_TRUE(LoadAndApplyLanguage(language));
        TForm9 *settings = OpenSettings(menu);
        ASSERT_NE(settings, nullptr);
        ClickCell(settings->list1, "nxmarca", 0);
        Click(CaptionOf(settings, settings->ckinter2));
        ChooseWithKeys(settings->ComboBox2, 1);
        QString name = language == 97 ? "new_game_settings_en" : "new_game_settings_pt";
        EXPECT_TRUE(settings->grab().save(ScreenshotFolder() + "/" + name + ".png"));
        if (language == 97) {
            Click(settings->xibutton1);
            DeleteClosedScreens();
        }
    }
    ASSERT_TRUE(LoadAndApplyLanguage(97));
    TForm9 *settings = menu.findChild<TForm9 *>();
    ASSERT_NE(settings, nullptr);
    Click(settings->xibutton2);
    TForm56 *choice = menu.findChild<TForm56 *>();
    ASSERT_NE(choice, nullptr);
    ChooseWithKeys(choice->combod[0], 3);
    QTest::keyClicks(choice->Edit1, "Ana Sertori");
    EXPECT_TRUE(choice->grab().save(ScreenshotFolder() + "/club_choice.png"));
    Click(choice->button1);
    ChooseWithKeys(choice->combod[0], 4);
    QTest::keyClicks(choice->Edit1, "Bruno Valk");

    DialogScript script;
    script.Then([&](QDialog &dialog) {
        QObject::connect(&static_cast<TForm12 &>(dialog), &TForm12::progressed, [&](int at) {
            if (at == ProgressSettings) {
                EXPECT_TRUE(dialog.grab().save(ScreenshotFolder() + "/world_build.png"));
            }
        });
        return dialog.exec();
    });
    Click(choice->button1);
    EXPECT_EQ(script.seen, QStringList{"TForm12"});
    CloseFirstScreen(menu);
}
