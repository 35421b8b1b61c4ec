// The main window as the coaches use it: the day's turns one after another in the same window, the
// player panel of a clicked squad row, the squad menu's buy item under the money rule, the picture
// bar's hot zones at their pixel bounds and the keys opening their screens, and the window in a light
// and in a dark club's colours at two screen sizes.
#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <memory>

#include "club/main_window_header.h"
#include "club/market_prompts.h"
#include "club/screens/auction_screen.h"
#include "club/screens/main_window.h"
#include "club/screens/sell_player_dialog.h"
#include "support/scripted_random.h"
#include "main_window_world.h"
#include "match/screens/round_screen.h"
#include "platform/form_style.h"
#include "platform/game_timers.h"
#include "platform/gradient_button.h"
#include "platform/gradient_text_label.h"
#include "platform/html_label.h"
#include "platform/message_boxes.h"
#include "platform/nx_grid.h"
#include "platform/picture_label.h"
#include "platform/screen_metrics.h"
#include "platform/screen_registry.h"
#include "platform/screen_test_support.h"
#include "platform/screenshots.h"
#include "state/codepage.h"
#include "club/loans.h"
#include "state/money.h"
#include "state/settings_file.h"
#include "state/tables.h"
#include "platform/web_page.h"

using namespace main_window_world;

namespace {
QString Html(const std::u16string &text) { return QString::fromStdU16String(text); }

// A coach who sells to every computer club that makes an offer.
class SellingCoach : public AutomaticMarketPrompts {
public:
    bool AcceptBuyOffer(const BuyOfferPrompt &prompt) override {
        offered.push_back(prompt.Player);
        return true;
    }
    std::vector<int32_t> offered;
};

QString ClubName(int32_t club) { return QString::fromStdU16String(Cp1252ToUtf16(Teams[static_cast<std::size_t>(club)].Name.view())); }

// Stands in for a screen still to come: remembers every request it was opened with.
class StandIn : public GameForm {
public:
    StandIn(const ScreenRequest &request, QWidget *parent) : GameForm(parent) { Opened().push_back(request); }
    static std::vector<ScreenRequest> &Opened() {
        static std::vector<ScreenRequest> opened;
        return opened;
    }
};

class MainWindowTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        CopyCountry(root.Path(), CoachesCountry);
        StartTwoCoachGame();
        GoToFirstLeagueDay();
        StandIn::Opened().clear();
    }
    void TearDown() override {
        for (TForm13 *w : VisibleForms<TForm13>()) w->close();
        for (TForm46 *w : VisibleForms<TForm46>()) w->close();
        DeleteClosedScreens();
        OverridePrimaryScreenSize({});
        ScreenTest::TearDown();
    }
    // The day's window, opened as the day cycle opens it (over the start menu's place).
    TForm13 *OpenWindow() {
        OpenScreen({.Screen = ScreenId::MainWindow}, &owner);
        const std::vector<TForm13 *> open = VisibleForms<TForm13>();
        EXPECT_EQ(open.size(), 1u);
        return open.empty() ? nullptr : open.front();
    }
    // Screens opened while the scope lives are recorded by stand-ins.
    void StandInFor(std::initializer_list<ScreenId> screens) {
        for (ScreenId screen : screens)
            standIns_.push_back(std::make_unique<ScopedScreenEntry>(ScreenEntry{
                screen, "StandIn", ScreenMode::Modal,
                [](const ScreenRequest &request, QWidget *parent) { return new StandIn(request, parent); }}));
    }
    int RowOfPlayer(NxGrid *grid, int32_t player) {
        for (int r = 0; r < grid->RowCount(); ++r)
            if (grid->CellInt("id", r) == player) return r;
        return -1;
    }

    QWidget owner;
    TestClock clock;

private:
    std::vector<std::unique_ptr<ScopedScreenEntry>> standIns_;
};

TEST_F(MainWindowTest, TheTwoCoachesPlayInTurnInTheSameWindowAndTheRoundFollows) {
    const int32_t first = GameState.HumanTeams[1], second = GameState.HumanTeams[2];
    DialogScript script;
    script.Then(PlayWithAutomaticSelection).Then(PlayWithAutomaticSelection);
    QPointer<TForm13> window = OpenWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(GameState.CurrentClub, first);
    EXPECT_EQ(window->nometime->Text(), ClubName(first));
    EXPECT_EQ(window->size(), PrimaryScreenSize()) << "the window covers the screen";
    clock.Advance(500);  // the first coach's events

    const std::size_t lineups = Lineups.size();
    QTest::mouseClick(window->btjogar, Qt::LeftButton);
    ASSERT_TRUE(window) << "the second coach plays in the same window";
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(GameState.CurrentClub, second);
    EXPECT_EQ(window->nometime->Text(), ClubName(second));
    EXPECT_EQ(HtmlPlainText(window->lb_infojogn->Html()).isEmpty(), false) << "his squad's first row is shown";
    EXPECT_GT(Lineups.size(), lineups) << "the first coach's line-up is stored";

    QTest::mouseClick(window->btjogar, Qt::LeftButton);
    EXPECT_EQ(script.seen, (QStringList{"TForm87", "TForm87"}));
    DeleteClosedScreens();
    EXPECT_FALSE(window) << "the window closed after the last coach";
    const std::vector<TForm46 *> rounds = VisibleForms<TForm46>();
    ASSERT_EQ(rounds.size(), 1u) << "the round screen opened";
    EXPECT_EQ(rounds.front()->parentWidget(), &owner) << "over the window's owner, which outlives the window";
}

TEST_F(MainWindowTest, BackOnTheLineupScreenLeavesTheSameCoachsTurn) {
    DialogScript script;
    script.Then([](QDialog &dialog) {
        auto *lineup = qobject_cast<TForm87 *>(&dialog);
        lineup->show();
        QTest::mouseClick(lineup->bt_voltar, Qt::LeftButton);
        return lineup->result();
    });
    QPointer<TForm13> window = OpenWindow();
    const int32_t first = GameState.CurrentClub;
    QTest::mouseClick(window->btjogar, Qt::LeftButton);
    DeleteClosedScreens();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(GameState.CurrentClub, first);
    EXPECT_TRUE(VisibleForms<TForm46>().empty());
}

TEST_F(MainWindowTest, AClickedSquadRowFillsThePlayerPanelAndItsButtons) {
    TForm13 *window = OpenWindow();
    NxGrid *grid = window->gridview1;
    ASSERT_GT(grid->RowCount(), 11);
    EXPECT_EQ(grid->SelectedRow(), 0) << "the first row is selected on every fill";
    // A player of the squad put on the transfer list and given shirt number 9.
    const int row = 5;
    const int32_t player = grid->CellInt("id", row);
    TPlayer &p = Players[static_cast<std::size_t>(player)];
    p.ForSale = 1;
    p.AskingPrice = p.MarketValue;
    p.ShirtNumber = 9;
    window->FillSquadGrid();
    const int shown = RowOfPlayer(grid, player);
    ASSERT_GE(shown, 0);
    EXPECT_FALSE(window->Button4->isVisible());
    ClickCell(grid, "nome", shown);
    EXPECT_EQ(window->SelectedPlayer(), player);
    const QString name = QString::fromStdU16String(Cp1252ToUtf16(p.Name.view()));
    EXPECT_TRUE(HtmlPlainText(window->lb_infojogn->Html()).startsWith("9 - " + name));
    EXPECT_TRUE(HtmlPlainText(window->lb_infojog->Html()).contains(LanguageString(49)));
    EXPECT_TRUE(window->Button4->isVisible()) << "a listed player can be taken off the list";
    EXPECT_TRUE(window->btalterasal->isEnabled());
    EXPECT_EQ(window->btaposenta->isEnabled(), p.Age >= 32);

    // The head-to-head icon puts its panel in the player panel's place; a row brings the player back.
    QTest::mouseClick(window->Image13, Qt::LeftButton);
    EXPECT_TRUE(window->p_conf->isVisible());
    EXPECT_FALSE(window->lb_infojog->isVisible());
    EXPECT_FALSE(window->btvender->isVisible());
    ClickCell(grid, "nome", 0);
    EXPECT_FALSE(window->p_conf->isVisible());
    EXPECT_TRUE(window->lb_infojog->isVisible());

    // Off the list: the button goes and the price shown is his value again.
    ClickCell(grid, "nome", RowOfPlayer(grid, player));
    QTest::mouseClick(window->Button4, Qt::LeftButton);
    EXPECT_EQ(p.ForSale, 0);
    EXPECT_FALSE(window->Button4->isVisible());
}

// Buying the player on loan at the club is enabled only when the cash covers what the
// purchase charges, his market value.
TEST_F(MainWindowTest, TheSquadMenuOffersTheBuyOfALoanedPlayerOnlyWhenTheCashCoversIt) {
    const int32_t club = GameState.HumanTeams[1];
    int32_t lender = -1;
    for (int32_t t = 0; t < GameState.ClubCount && lender < 0; ++t)
        if (!Teams[static_cast<std::size_t>(t)].Human) lender = t;
    std::vector<int32_t> lendable;
    for (std::size_t i = 1; i < Players.size(); ++i)
        if (Players[i].Team == lender && Players[i].Position > 0) lendable.push_back(static_cast<int32_t>(i));
    struct Case {
        int64_t extraCash;  // over his market value
        bool enabled;
    };
    const Case cases[] = {{-1, false}, {0, true}, {1'000'000, true}};
    ASSERT_GE(lendable.size(), std::size(cases));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case c = cases[k];
        SCOPED_TRACE(c.extraCash);
        const int32_t loaned = lendable[k];
        ASSERT_TRUE(LendPlayer(loaned, club));
        const TPlayer &p = Players[static_cast<std::size_t>(loaned)];
        const int64_t price = CurrencyToUnits(p.MarketValue);
        Teams[static_cast<std::size_t>(club)].Cash = UnitsToCurrency(price + c.extraCash);
        TForm13 *window = OpenWindow();
        const int row = RowOfPlayer(window->gridview1, loaned);
        ASSERT_GE(row, 0);
        RightClickCell(window->gridview1, "nome", row);
        ASSERT_TRUE(window->PopupMenu1->isVisible());
        EXPECT_TRUE(window->Comprarjogador1->isVisible());
        EXPECT_TRUE(window->CancelarEmprstimo1->isVisible());
        EXPECT_FALSE(window->Disponibilizarparaemprstimo1->isVisible());
        EXPECT_FALSE(window->Alterarsalrio1->isEnabled());
        EXPECT_EQ(window->Comprarjogador1->isEnabled(), c.enabled);
        if (c.enabled) {
            QTest::mouseClick(window->PopupMenu1, Qt::LeftButton, {},
                              window->PopupMenu1->actionGeometry(window->Comprarjogador1).center());
            EXPECT_EQ(p.LoanStatus, 0) << "bought";
            EXPECT_EQ(p.Team, club);
            EXPECT_EQ(CurrencyToUnits(Teams[static_cast<std::size_t>(club)].Cash), c.extraCash);
        }
        window->PopupMenu1->hide();
        // The next right click on one of the club's own players offers his contract again.
        for (int r = 0; r < window->gridview1->RowCount(); ++r)
            if (Players[static_cast<std::size_t>(window->gridview1->CellInt("id", r))].LoanStatus == 0) {
                RightClickCell(window->gridview1, "nome", r);
                EXPECT_TRUE(window->Alterarsalrio1->isEnabled());
                EXPECT_FALSE(window->Comprarjogador1->isVisible());
                window->PopupMenu1->hide();
                break;
            }
        window->close();
        DeleteClosedScreens();
    }
}

// The picture bar's zones in the picture's own pixels, bounds included, and the keys: each opens its
// screen through the registry on the request its screen reads.
TEST_F(MainWindowTest, TheBarsHotZonesAndTheKeysOpenTheirScreens) {
    StandInFor({ScreenId::Standings, ScreenId::TicketPrices, ScreenId::ClubScreen, ScreenId::PlayerSearch,
                ScreenId::Champions, ScreenId::TopScorers, ScreenId::FixtureList, ScreenId::Options,
                ScreenId::Inbox, ScreenId::Friendlies, ScreenId::RoundResults, ScreenId::FinanceReport});
    DialogScript script;  // every stand-in closes at once
    TForm13 *window = OpenWindow();
    const int32_t club = GameState.CurrentClub;
    QLabel *bar = window->nova_barra;
    ASSERT_EQ(bar->width(), DesignWidth) << "the test's screen is 800 pixels wide: bar pixels are picture pixels";
    auto press = [&](int x, int y) { QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(x, y)); QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(x, y)); };
    auto hover = [&](int x, int y) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), bar->mapToGlobal(QPointF(x, y)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
        return bar->toolTip();
    };
    // Zone 1's click reaches y 63, its hint only y 43; x 148 is beyond it.
    EXPECT_EQ(hover(147, 43), LanguageString(94));
    EXPECT_EQ(bar->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(hover(147, 63), "");
    EXPECT_EQ(hover(148, 30), "");
    press(148, 30);
    EXPECT_FALSE(window->Popupmenu2->isVisible());
    press(147, 63);
    EXPECT_TRUE(window->Popupmenu2->isVisible()) << "the game menu";
    window->Popupmenu2->hide();
    press(110, 11);
    EXPECT_TRUE(window->Popupmenu2->isVisible());
    window->Popupmenu2->hide();

    struct ZoneCase {
        QPoint at;
        ScreenId screen;
    };
    const ZoneCase zones[] = {{{279, 8}, ScreenId::Standings},   {{385, 40}, ScreenId::TicketPrices},
                              {{440, 20}, ScreenId::ClubScreen}, {{526, 35}, ScreenId::PlayerSearch},
                              {{596, 4}, ScreenId::Champions},   {{664, 37}, ScreenId::TopScorers}};
    for (const ZoneCase &z : zones) {
        StandIn::Opened().clear();
        press(z.at.x(), z.at.y());
        ASSERT_EQ(StandIn::Opened().size(), 1u) << z.at.x();
        EXPECT_EQ(StandIn::Opened()[0].Screen, z.screen) << z.at.x();
    }
    StandIn::Opened().clear();
    press(440, 20);
    EXPECT_EQ(StandIn::Opened().at(0).Team, club) << "the club screen of the coach's own club";
    for (const QPoint menu : {QPoint(163, 63), QPoint(223, 11), QPoint(550, 4), QPoint(716, 36)}) {
        press(menu.x(), menu.y());
        int shown = 0;
        for (QMenu *popup : {window->PopupMenu7, window->PopupMenu6, window->PopupMenu3, window->PopupMenu4})
            if (popup->isVisible()) {
                ++shown;
                popup->hide();
            }
        EXPECT_EQ(shown, 1) << menu.x();
    }

    struct KeyCase {
        Qt::Key key;
        Qt::KeyboardModifiers held;
        ScreenId screen;
    };
    const KeyCase keys[] = {
        {Qt::Key_F3, {}, ScreenId::Options},           {Qt::Key_F4, {}, ScreenId::FixtureList},
        {Qt::Key_J, Qt::ControlModifier, ScreenId::FixtureList}, {Qt::Key_F5, Qt::ShiftModifier, ScreenId::Standings},
        {Qt::Key_F6, {}, ScreenId::TicketPrices},      {Qt::Key_F7, {}, ScreenId::Inbox},
        {Qt::Key_F8, {}, ScreenId::ClubScreen},        {Qt::Key_F9, {}, ScreenId::Friendlies},
        {Qt::Key_T, Qt::ControlModifier, ScreenId::RoundResults}, {Qt::Key_F, Qt::ControlModifier, ScreenId::FinanceReport},
    };
    window->gridview1->setFocus();
    for (const KeyCase &k : keys) {
        StandIn::Opened().clear();
        QTest::keyClick(window->gridview1, k.key, k.held);
        ASSERT_EQ(StandIn::Opened().size(), 1u) << QKeySequence(k.key).toString().toStdString();
        EXPECT_EQ(StandIn::Opened()[0].Screen, k.screen);
    }
    StandIn::Opened().clear();
    QTest::keyClick(window->gridview1, Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(window->gridview1, Qt::Key_F4, Qt::AltModifier);
    EXPECT_TRUE(StandIn::Opened().empty());
    EXPECT_TRUE(window->isVisible()) << "Alt+F4 is swallowed";
}

// The window in the colours of a club with a light and of one with a dark back colour, a player
// selected, on the two larger screens: the Part's column widths and the whole screen covered.
TEST_F(MainWindowTest, ScreenshotsInALightAndADarkClubsColours) {
    struct Look {
        const char *name;
        Colour back, text;
    };
    struct Size {
        QSize screen;
        int nome, energia;
    };
    const int32_t club = GameState.HumanTeams[1];
    for (const Look look : {Look{"light", 0xF0F8FF, 0x602000}, Look{"dark", 0x401000, 0xFFFFFF}})
        for (const Size size : {Size{{1024, 768}, 100, 80}, Size{{1280, 1024}, 120, 110}}) {
            SCOPED_TRACE(look.name);
            OverridePrimaryScreenSize(size.screen);
            Teams[static_cast<std::size_t>(club)].BackColour = look.back;
            Teams[static_cast<std::size_t>(club)].TextColour = look.text;
            TForm13 *window = OpenWindow();
            ASSERT_TRUE(window);
            EXPECT_EQ(window->size(), size.screen);
            EXPECT_EQ(window->gridview1->columnWidth(window->gridview1->ColumnIndex("nome")), size.nome);
            EXPECT_EQ(window->gridview1->columnWidth(window->gridview1->ColumnIndex("energia")), size.energia);
            EXPECT_LE(window->gridview1->geometry().bottom(), size.screen.height());
            EXPECT_EQ(window->nometime->StartColour(), QColor(look.back & 0xFF, (look.back >> 8) & 0xFF, look.back >> 16));
            ClickCell(window->gridview1, "nome", 3);
            const QString file = QString("%1/TForm13_%2_%3x%4.png")
                                     .arg(ScreenshotFolder())
                                     .arg(look.name)
                                     .arg(size.screen.width())
                                     .arg(size.screen.height());
            EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
            window->close();
            DeleteClosedScreens();
        }
}
// The first coach resigns from the game menu: the second coach's turn follows in the same window;
// when he resigns too, the round screen opens at once and the window closes.
TEST_F(MainWindowTest, AResignationHandsTheTurnOnAtOnce) {
    const int32_t second = GameState.HumanTeams[2];
    DialogScript script;
    script.ThenButton(MessageButton::No).ThenButton(MessageButton::Yes).ThenButton(MessageButton::Yes);
    QPointer<TForm13> window = OpenWindow();
    auto resign = [&] {
        QTest::mousePress(window->nova_barra, Qt::LeftButton, {}, QPoint(120, 20));
        ASSERT_TRUE(window->Popupmenu2->isVisible());
        QTest::mouseClick(window->Popupmenu2, Qt::LeftButton, {},
                          window->Popupmenu2->actionGeometry(window->sedemitir1).center());
    };
    resign();  // answered no: nothing changes
    EXPECT_EQ(GameState.HumanCount, 2);
    resign();
    ASSERT_TRUE(window);
    EXPECT_EQ(GameState.HumanCount, 1);
    EXPECT_EQ(GameState.CurrentClub, second);
    EXPECT_EQ(window->nometime->Text(), ClubName(second));
    resign();
    clock.Advance(0);
    DeleteClosedScreens();
    EXPECT_FALSE(window) << "the window closed";
    EXPECT_EQ(VisibleForms<TForm46>().size(), 1u) << "the round screen opened";
    EXPECT_EQ(script.seen.size(), 3);
}

// The link at the foot opens the address of the settings only when it may be opened.
TEST_F(MainWindowTest, TheWebLinkOpensOnlyAnAddressThatMayBeOpened) {
    QStringList opened;
    const UrlOpener previous = InstallUrlOpener([&](const QUrl &url) {
        opened << url.toString();
        return true;
    });
    struct Case {
        const char *address;
        bool opens;
    };
    for (const Case c : {Case{"", false}, Case{"file:///etc/passwd", false}, Case{"https://quorvanel.example/2010", true}}) {
        SCOPED_TRACE(c.address);
        WriteSetting(SettingsSection, "site", c.address);
        opened.clear();
        TForm13 *window = OpenWindow();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->Label23->isEnabled(), c.opens);
        EXPECT_TRUE(HtmlPlainText(window->Label23->Html()).startsWith("Quorvanel 2010 - "));
        QTest::mouseClick(window->Label23, Qt::LeftButton);
        EXPECT_EQ(opened, c.opens ? QStringList{c.address} : QStringList{});
        window->close();
        DeleteClosedScreens();
    }
    InstallUrlOpener(previous);
}
// The coach's own auction ends after his sell dialog has gone: the window shows the squad without
// the player and the cash of the sale then, not only when the dialog closes.
TEST_F(MainWindowTest, AnOwnAuctionFromTheSellButtonRedrawsTheWindowAtItsEnd) {
    const int32_t seller = GameState.HumanTeams[1], bidder = GameState.HumanTeams[2];
    Teams[static_cast<std::size_t>(bidder)].Cash = UnitsToCurrency(500'000'000);
    QPointer<TForm13> window = OpenWindow();
    ASSERT_TRUE(window);
    clock.Advance(500);
    ClickCell(window->gridview1, "nome", 2);
    const int32_t player = window->SelectedPlayer();
    ASSERT_GT(player, 0);
    DialogScript script;
    script.Then([](QDialog &dialog) {
        auto *form = qobject_cast<TForm44 *>(&dialog);
        if (!form) return int(QDialog::Rejected);
        form->show();
        EXPECT_TRUE(form->ck1->isChecked()) << "the own auction is the dialog's first option";
        QTest::mouseClick(form->bt1, Qt::LeftButton);
        return form->result();
    });
    QTest::mouseClick(window->btvender, Qt::LeftButton);
    ASSERT_EQ(script.seen, QStringList{"TForm44"});
    const std::vector<TForm23 *> auctions = VisibleForms<TForm23>();
    ASSERT_EQ(auctions.size(), 1u);
    TForm23 *auction = auctions.front();
    ASSERT_EQ(auction->Series().Bidder(), bidder) << "the seller passes; the other coach bids";
    const int rowsBefore = window->gridview1->RowCount();
    const QString cashBefore = window->labmoney->Html();
    ASSERT_NE(RowOfPlayer(window->gridview1, player), -1);

    const int64_t bidThousands = (auction->Series().AskingPrice() + 999) / 1000 + 1;
    QTest::keyClicks(auction->Edit1, QString::number(bidThousands));
    QTest::mouseClick(auction->chbutton1, Qt::LeftButton);
    ASSERT_EQ(Players[static_cast<std::size_t>(player)].Team, bidder) << "sold to the other coach";
    EXPECT_NE(RowOfPlayer(window->gridview1, player), -1) << "the result page comes first";
    clock.Advance(2500);
    DeleteClosedScreens();
    ASSERT_TRUE(window);
    EXPECT_EQ(RowOfPlayer(window->gridview1, player), -1) << "the sold player's row is gone";
    EXPECT_EQ(window->gridview1->RowCount(), rowsBefore - 1);
    EXPECT_NE(window->labmoney->Html(), cashBefore);
    EXPECT_EQ(window->labmoney->Html(), Html(CashText(seller)));
}

// A computer club's offer accepted in the first coach's events, 500 ms after the window opened:
// the cash label and the squad show the sale.
TEST_F(MainWindowTest, AnOfferAcceptedInTheFirstTurnsEventsRedrawsCashAndSquad) {
    const auto coach = std::make_shared<SellingCoach>();
    const std::shared_ptr<MarketPrompts> previous = InstallMarketPort(coach);
    QPointer<TForm13> window = OpenWindow();
    ASSERT_TRUE(window);
    const int32_t club = GameState.CurrentClub;
    const QString cashBefore = window->labmoney->Html();
    const int rowsBefore = window->gridview1->RowCount();
    {
        // An offer this turn (the second draw), from a club of the same division.
        ScriptedRandom draws({0, 1, 99});
        clock.Advance(500);
    }
    InstallMarketPort(previous);
    ASSERT_EQ(coach->offered.size(), 1u) << "one offer";
    const int32_t sold = coach->offered.front();
    ASSERT_NE(Players[static_cast<std::size_t>(sold)].Team, club);
    EXPECT_NE(window->labmoney->Html(), cashBefore);
    EXPECT_EQ(window->labmoney->Html(), Html(CashText(club)));
    EXPECT_EQ(window->gridview1->RowCount(), rowsBefore - 1);
    EXPECT_EQ(RowOfPlayer(window->gridview1, sold), -1);
}
// On the 800 x 600 screen the grid keeps its design size: the widest salary and the widest value
// of a player still show whole, and every column fits the grid without a horizontal scroll.
TEST_F(MainWindowTest, TheSquadGridShowsWholeSalariesAndValuesAt800x600) {
    OverridePrimaryScreenSize({800, 600});
    const int32_t club = GameState.HumanTeams[1];
    int32_t rich = -1, listed = -1;
    for (std::size_t p = 1; p < Players.size() && listed < 0; ++p)
        if (Players[p].Team == club) (rich < 0 ? rich : listed) = static_cast<int32_t>(p);
    ASSERT_GT(listed, 0);
    Players[static_cast<std::size_t>(rich)].Salary = UnitsToCurrency(999'999);
    Players[static_cast<std::size_t>(rich)].MarketValue = UnitsToCurrency(99'999'999);
    Players[static_cast<std::size_t>(listed)].ForSale = 1;
    Players[static_cast<std::size_t>(listed)].AskingPrice = UnitsToCurrency(88'888'888);
    TForm13 *window = OpenWindow();
    ASSERT_TRUE(window);
    NxGrid *grid = window->gridview1;
    const QFontMetrics metrics(grid->font());
    constexpr int CellMargins = 6;
    for (const char *column : {"salario", "passe", "forca", "gols", "idade"}) {
        const int width = grid->columnWidth(grid->ColumnIndex(column));
        for (int r = 0; r < grid->RowCount(); ++r) {
            const QString text = grid->CellText(column, r);
            EXPECT_EQ(metrics.elidedText(text, Qt::ElideRight, width - CellMargins), text) << column;
        }
    }
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible()) << "the columns fit the grid";
    EXPECT_TRUE(window->grab().save(QString("%1/TForm13_squad_800x600.png").arg(ScreenshotFolder())));
}
}  // namespace
