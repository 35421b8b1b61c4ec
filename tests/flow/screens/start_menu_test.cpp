#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "flow/screens/about_box.h"
#include "flow/screens/load_screen.h"
#include "flow/screens/start_menu.h"
#include "platform/dpi_warning.h"
#include "platform/game_form.h"
#include "platform/nx_grid.h"
#include "platform/screen_registry.h"
#include "platform/gradient_button.h"
#include "platform/html_combo_box.h"
#include "platform/html_label.h"
#include "platform/screen_test_support.h"
#include "platform/web_page.h"
#include "state/language.h"
#include "state/save_file.h"
#include "state/settings_file.h"
#include "state/tables.h"

namespace {
using Action = StartMenuAction;

class StartMenuTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        WriteSetting(SettingsSection, "site", "https://quorvanel.example/2010");
        // The opener captures this fixture, so TearDown must put the earlier one back before the
        // fixture is gone.
        previousOpener_ = InstallUrlOpener([this](const QUrl &url) {
            opened << url.toString();
            return true;
        });
    }
    void TearDown() override {
        InstallUrlOpener(previousOpener_);
        ScreenTest::TearDown();
    }

    QStringList opened;

private:
    UrlOpener previousOpener_;
};

QString Plain(const HtmlLabel *label) { return HtmlPlainText(label->Html()); }
}  // namespace

// Each row clicks one point of the menu and lists what must follow. At (60, 160), for example, the
// new-game action starts, no scripted dialog or page opens and the menu hides; at (232, 170)
// nothing happens.
TEST_F(StartMenuTest, HotAreasOfThePictureDoWhatTheLabelsDo) {
    // New game hides the menu behind the settings screen; exit closes it.
    struct Case { QPoint at; Action action; QString dialog; bool opensPage; bool hides; } cases[] = {
        {{60, 160}, Action::NewGame, {}, false, true},
        {{224, 219}, Action::LoadGame, "TForm21", false, false},
        {{51, 225}, Action::TeamEditor, "TForm2", false, false},
        {{520, 355}, Action::Exit, {}, false, true},
        {{100, 336}, Action::WebPage, {}, true, false},
        {{232, 170}, Action::None, {}, false, false},   // just right of the new-game label
        {{300, 100}, Action::None, {}, false, false},
        {{548, 350}, Action::None, {}, false, false},   // right of the exit button
    };
    for (const Case &c : cases) {
        DialogScript script;
        opened.clear();
        TForm1 menu;
        menu.show();
        QSignalSpy started(&menu, &TForm1::actionStarted);
        // The point goes to whatever lies there: the picture, or a label over its plate.
        QWidget *under = menu.childAt(c.at);
        ASSERT_NE(under, nullptr);
        QPoint local = under->mapFrom(&menu, c.at);
        // The move comes before the click so that the cursor shape is set for this point when it
        // is read.
        QTest::mouseMove(under, local);
        bool hand = under->cursor().shape() != Qt::ArrowCursor;
        QTest::mouseClick(under, Qt::LeftButton, {}, local);
        SCOPED_TRACE(QString("%1,%2").arg(c.at.x()).arg(c.at.y()).toStdString());
        EXPECT_EQ(hand, c.action != Action::None);
        // ASSERT rather than EXPECT, as started[0] below needs a recorded signal to read.
        ASSERT_EQ(started.count(), c.action == Action::None ? 0 : 1);
        if (c.action != Action::None) {
            EXPECT_EQ(started[0][0].value<StartMenuAction>(), c.action);
        }
        EXPECT_EQ(script.seen, c.dialog.isEmpty() ? QStringList() : QStringList{c.dialog});
        EXPECT_EQ(opened, c.opensPage ? QStringList{"https://quorvanel.example/2010"} : QStringList());
        EXPECT_EQ(menu.isVisible(), !c.hides);
    }

    // The labels over the first three plates and the exit label trigger the same actions.
    DialogScript script;
    TForm1 menu;
    menu.show();
    QSignalSpy started(&menu, &TForm1::actionStarted);
    // New game comes first and hides the menu; the events are sent to the label itself, so the
    // three later clicks still start their actions.
    for (HtmlLabel *label : {menu.labinii[0], menu.labinii[1], menu.labinii[2], menu.TntLabel3})
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(label->width() - 5, 8));
    ASSERT_EQ(started.count(), 4);
    Action expected[] = {Action::NewGame, Action::LoadGame, Action::TeamEditor, Action::Exit};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(started[i][0].value<StartMenuAction>(), expected[i]);
    EXPECT_EQ(script.seen, (QStringList{"TForm21", "TForm2"}));
    EXPECT_FALSE(menu.isVisible());
}

TEST_F(StartMenuTest, WithoutAnAddressTheWebLinkIsGreyedAndDoesNothing) {
    auto plateColour = [](const TForm1 &menu) { return menu.Image2->pixmap().toImage().pixelColor(150, 337); };
    // Made while SetUp's address still stands: its lit plate and untouched picture are the measure
    // for the menus built in the loop.
    TForm1 withAddress;
    QColor lit = plateColour(withAddress);
    // No address, one without a scheme, and one whose scheme is not for the web: all three must
    // count as unset.
    for (const char *address : {"", "quorvanel.example", "file:///etc/passwd"}) {
        WriteSetting(SettingsSection, "site", address);
        DialogScript script;
        opened.clear();
        TForm1 menu;
        menu.show();
        QSignalSpy started(&menu, &TForm1::actionStarted);
        QPoint link(100, 336);
        QTest::mouseMove(menu.Image2, link);
        EXPECT_EQ(menu.Image2->cursor().shape(), Qt::ArrowCursor) << address;
        QTest::mouseClick(menu.Image2, Qt::LeftButton, {}, link);
        EXPECT_EQ(started.count(), 0) << address;
        EXPECT_TRUE(opened.isEmpty()) << address;
        QColor greyed = plateColour(menu);
        // A grey has equal colour channels, which red and blue stand for here; the next check adds
        // that the plate got darker.
        EXPECT_EQ(greyed.red(), greyed.blue()) << address;
        EXPECT_LT(greyed.lightness(), lit.lightness()) << address;
        // The rest of the picture is as it was.
        EXPECT_EQ(menu.Image2->pixmap().toImage().pixelColor(300, 100), withAddress.Image2->pixmap().toImage().pixelColor(300, 100));
    }
}

TEST_F(StartMenuTest, TheAboutBoxLinkOpensOnlyAnAddressThatIsSet) {
    struct Case { const char *address; bool opens; QString shown; } cases[] = {
        {"https://quorvanel.example/2010", true, "https://quorvanel.example/2010"},
        {"", false, "Quorvanel online"},
        {"quorvanel.example", false, "Quorvanel online"},
    };
    for (const Case &c : cases) {
        WriteSetting(SettingsSection, "site", c.address);
        opened.clear();
        TForm45 about;
        about.show();
        EXPECT_EQ(Plain(about.Label4), c.shown) << c.address;
        EXPECT_EQ(about.Label4->isEnabled(), c.opens) << c.address;
        // Qt gives a disabled widget no mouse clicks, so for the unset addresses this one must
        // open nothing.
        QTest::mouseClick(about.Label4, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_EQ(opened, c.opens ? QStringList{c.address} : QStringList()) << c.address;
    }
}

TEST_F(StartMenuTest, ChoosingPortugueseRedrawsEveryCaptionAndRemembersIt) {
    TForm1 menu;
    ASSERT_TRUE(menu.LanguageLoaded());
    ASSERT_EQ(menu.comboi2->count(), 2);
    EXPECT_EQ(menu.comboi2->HtmlItem(0), "<img src=\"idx:97\"> English");
    EXPECT_EQ(menu.comboi2->HtmlItem(1), "<img src=\"idx:154\"> Português");
    EXPECT_EQ(menu.comboi2->currentIndex(), 0);
    auto captions = [&] {
        return QStringList{Plain(menu.labinii[0]), Plain(menu.labinii[1]), Plain(menu.labinii[2]),
                           Plain(menu.TntLabel3), menu.TntLabel1->text(), menu.TntLabel2->text()};
    };
    EXPECT_EQ(captions(), (QStringList{"New game", "Load game", "Team editor", "Exit", "Language", "Please wait..."}));

    menu.show();
    ChooseInCombo(menu.comboi2, 1);
    EXPECT_EQ(menu.comboi2->currentIndex(), 1);
    EXPECT_EQ(captions(), (QStringList{"Novo jogo", "Carregar jogo", "Editor de times", "Sair", "Idioma", "Aguarde..."}));
    // Item 1 carries idx:154, and that number, not the list position 1, is what is stored and
    // becomes LanguageId.
    EXPECT_EQ(ReadSetting(SettingsSection, "language"), "154");
    EXPECT_EQ(LanguageId, 154);
    EXPECT_EQ(PositionNames[0], GetLanguageText(143));  // the shared tables follow at once

    // The next start begins in the language chosen.
    TForm1 next;
    EXPECT_EQ(next.comboi2->currentIndex(), 1);
    EXPECT_EQ(Plain(next.labinii[1]), "Carregar jogo");
}

TEST_F(StartMenuTest, TheLanguageListDropsDownRightUnderItsCombo) {
    TForm1 menu;
    menu.show();
    QTest::mouseClick(menu.comboi2, Qt::LeftButton);
    // The list sits in a popup window of its own, so its geometry is in screen coordinates and the
    // combo's lower left corner has to be mapped to them.
    QWidget *list = menu.comboi2->view()->window();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->geometry().topLeft(), menu.comboi2->mapToGlobal(QPoint(0, menu.comboi2->height())));
    QTest::keyClick(menu.comboi2->view(), Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(menu.comboi2->currentIndex(), 0);
}

TEST_F(StartMenuTest, WithoutAnyLanguageFileItNamesTheFolderAndEnds) {
    // The folder must go before the menu is created, since the message is expected as soon as the
    // constructor is done, without show().
    std::filesystem::remove_all(root.Path() / "languages");
    DialogScript script;
    TForm1 menu;
    EXPECT_FALSE(menu.LanguageLoaded());
    ASSERT_EQ(script.seen.size(), 1);
    EXPECT_TRUE(script.seen[0].contains(QString::fromStdString((root.Path() / "languages").string())))
        << script.seen[0].toStdString();
    EXPECT_EQ(menu.comboi2->count(), 0);
}

TEST(DpiWarning, ShownOnceARunAndOnlyOffNinetySixDpi) {
    // The flag outlives a test in the same program run, so it is cleared to make this the first
    // call.
    DpiWarningShown = false;
    // At 96 dpi nothing is shown and the one showing is not used up: the call with 120 right after
    // still gets a form.
    EXPECT_EQ(ShowDpiWarningOnce(nullptr, 96), nullptr);
    TForm17 *warning = ShowDpiWarningOnce(nullptr, 120);
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->isVisible());
    EXPECT_EQ(ShowDpiWarningOnce(nullptr, 120), nullptr);
    QTest::mouseClick(warning->Button1, Qt::LeftButton);
    EXPECT_FALSE(warning->isVisible());
    // No event loop runs here to carry out a deleteLater, so pending ones are delivered by hand;
    // warning must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {
// Stands in for the main window while a test needs one: it remembers what it was opened on.
class MainWindowStandIn : public GameForm {
public:
    MainWindowStandIn(const ScreenRequest &request, QWidget *parent) : GameForm(parent), opened(request) {
        // The class has no Q_OBJECT of its own, so findChild cannot tell it from another GameForm
        // by type; the name does that.
        setObjectName("MainWindowStandIn");
    }
    // A copy, so it can be read after the request that opened the window is gone.
    ScreenRequest opened;
};

// A sound saved game of one human club on a league day.
void WriteHumanLeagueSave(const std::string &file) {
    ResetGame();
    GameState.FormatTag = 10;
    GameState.CurrentDay = 1;
    GameState.Season = 1;
    GameState.CurrentKind = 1;
    GameState.LeagueRound = GameState.LeagueTurn = 1;
    GameState.LeagueFormat = 2;
    Players.resize(1);
    Players[0].Team = -1;
    GameState.ClubCount = 1;
    Teams.resize(1);
    Finances.resize(1);
    Coaches.resize(1);
    Teams[0].Name = "Ribeira Azul";
    Teams[0].Human = 1;
    Teams[0].Division = 1;
    Coaches[0].Name = "Rui Alcantra";
    Coaches[0].Human = 1;
    GameState.HumanCount = 1;
    // The human lists are filled from slot 1: with HumanCount 1, slot 1 points at club 0 and coach
    // 0, the only rows.
    GameState.HumanTeams[1] = 0;
    GameState.HumanCoaches[1] = 0;
    GameState.CurrentClub = 0;
    ASSERT_TRUE(WriteSaveFile(SaveFilePath(file)));
    // Clears the tables again, so that what a test finds after loading has to come from the file.
    ResetGame();
}
}  // namespace

TEST_F(StartMenuTest, ALoadedGameOpensOnItsFirstScreenAndTheMenuStepsAside) {
    WriteHumanLeagueSave("liga.s10");
    const ScreenEntry *previous = FindScreenEntry(ScreenId::MainWindow);
    const ScreenEntry saved = previous ? *previous : ScreenEntry{};
    RegisterScreen({ScreenId::MainWindow, "TForm13", ScreenMode::Modeless,
                    [](const ScreenRequest &request, QWidget *parent) -> GameForm * {
                        return new MainWindowStandIn(request, parent);
                    }});
    DialogScript script;
    script.Then([](QDialog &dialog) {
        auto *load = dynamic_cast<TForm21 *>(&dialog);
        if (!load) return int(QDialog::Rejected);
        load->show();
        const QRect cell = load->grid1->visualRect(load->grid1->model()->index(0, 0));
        QTest::mouseClick(load->grid1->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseClick(load->BitBtn1, Qt::LeftButton);
        return load->result();
    });
    TForm1 menu;
    menu.show();
    QTest::mouseClick(menu.labinii[1], Qt::LeftButton, {}, QPoint(menu.labinii[1]->width() - 5, 8));
    EXPECT_EQ(script.seen, QStringList{"TForm21"});
    // The search works because the window was created with the menu as its parent.
    auto *window = menu.findChild<MainWindowStandIn *>("MainWindowStandIn");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->opened.Screen, ScreenId::MainWindow);
    EXPECT_EQ(window->opened.Team, 0);
    EXPECT_TRUE(SkipTurnEvents) << "the first turn after a load leaves its events out";
    EXPECT_FALSE(menu.isVisible());
    // Deleting a child takes it off its parent's list, so the menu's destructor will not delete it
    // again.
    delete window;
    // The registry is shared by the whole program, so later tests need the earlier entry back, or
    // none if there was none.
    if (previous) RegisterScreen(saved);
    else UnregisterScreen(ScreenId::MainWindow);
}
