// The between-round dialogs and the auction screen, played as a coach plays them: clicks and typing
// on the real widgets, the pauses on the test clock, a screenshot of each.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <memory>

#include "club/auction.h"
#include "club/round_events.h"
#include "club/screens/auction_screen.h"
#include "club/screens/buy_offer_dialog.h"
#include "club/screens/loan_request_dialog.h"
#include "club/screens/register_market_prompts.h"
#include "club/screens/sell_player_dialog.h"
#include "platform/form_style.h"
#include "platform/game_timers.h"
#include "platform/gradient_button.h"
#include "platform/screen_test_support.h"
#include "platform/screenshots.h"
#include "state/money.h"
#include "state/tables.h"
#include "state/text_format.h"
#include "support/club_world.h"
#include "support/market_world.h"
#include "support/scripted_random.h"

namespace {
// Runs the buy offer, the loan request, the sell dialog and the auction screen in a market of four
// clubs, with club 0 human throughout, and compares widgets and tables with what each click should
// bring. Dialog answers and random draws are set up before the command that uses them, so the same
// offer comes up on each run. An auction window outlives the dialog that opens it, and its pauses
// pass only when a test moves the TestClock. Amounts typed into the price and bid fields are in
// thousands.
constexpr int Human = 0;

QString Wide(int64_t n) { return QString::fromStdU16String(FormatNumberWide(n)); }

class RoundEventScreens : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        BuildMarketWorld(4, 26);
        ASSERT_TRUE(LoadAndApplyLanguage(97));
        MakeHuman(Human);
        GameState.HumanCount = 1;
        GameState.HumanTeams[1] = Human;
        GameState.CurrentClub = Human;
        for (int c = 0; c < 4; ++c) {
            // League slots count from 1 while clubs count from 0: club 0 sits in slot 1, club 3 in
            // slot 4. A scripted draw of 1 for the loan request therefore means slot 2, which is
            // club 1.
            Leagues[0].Composition(1, c + 1) = c;
            Club(c).Name.assign("Clube " + std::to_string(c));
            Club(c).AvailablePlayers = 26;
            Coaches[static_cast<std::size_t>(c)].Name.assign("Treinador " + std::to_string(c));
        }
        Club(2).AvailablePlayers = 20;
        Club(1).SquadSize = 20;  // room to buy or borrow
        previous_ = InstallMarketPort(std::make_shared<QtMarketPrompts>());
    }
    void TearDown() override {
        InstallMarketPort(previous_);
        ScreenTest::TearDown();
    }
    static void Shot(QWidget &form, const QString &name) {
        form.show();
        EXPECT_TRUE(form.grab().save(ScreenshotFolder() + "/" + name + ".png")) << name.toStdString();
    }
    std::shared_ptr<MarketPrompts> previous_;
};

// Makes a step that presses one button of the expected dialog. The button and the picture's name
// are captured by value because the step runs later, after Click has returned. A dialog of another
// type counts as a failure and is rejected, so the command that opened it can go on; the cast to
// int there keeps the lambda's return types equal.
template <typename Form>
DialogScript::Step Click(GradientButton *Form::*button, const QString &shot) {
    return [button, shot](QDialog &dialog) {
        auto *form = qobject_cast<Form *>(&dialog);
        if (!form) {
            ADD_FAILURE() << "not the expected dialog: " << dialog.metaObject()->className();
            return int(QDialog::Rejected);
        }
        form->show();
        if (!shot.isEmpty()) {
            EXPECT_TRUE(form->grab().save(ScreenshotFolder() + "/" + shot + ".png"));
        }
        QTest::mouseClick(form->*button, Qt::LeftButton);
        return form->result();
    };
}
}  // namespace

TEST_F(RoundEventScreens, AcceptingTheBuyOfferByClickSellsAndSaysToRedrawCashAndSquad) {
    DialogScript script;
    script.Then(Click<TForm68>(&TForm68::bt3, "TForm68_buy_offer"));
    const Currency cash = Club(Human).Cash;
    // Offers from every club, the same-division rule off, club 1 buys the first player at 125 %.
    ScriptedRandom draws({0, 1, 0, 1, 0, 0});
    const CommandResult result = OfferBuyBid(Human);
    ASSERT_EQ(script.seen, QStringList{"TForm68"});
    EXPECT_TRUE(result.RedrawCash);
    EXPECT_TRUE(result.RedrawSquad);
    EXPECT_EQ(PlayerAt(1).Team, 1);
    // The first player is worth 100,000, and 125 % of that is 125,000.
    EXPECT_EQ(Club(Human).Cash, cash + UnitsToCurrency(125'000));
    // The main window's cash label redraws from this answer once the main window is built.
}

TEST_F(RoundEventScreens, TheBuyOfferShowsTheDrawnPriceAndRefusingChangesNothing) {
    // Built by hand, so the price comes from the request: 135,000, whatever the draws below would
    // give.
    TForm68 form({.Screen = ScreenId::BuyOffer, .Team = 1, .Player = 1, .Amount = UnitsToCurrency(135'000)});
    EXPECT_EQ(form.Label5->text(), "$" + Wide(135'000));
    EXPECT_EQ(form.Label2->text(), "Clube 1");
    DialogScript script;
    script.Then(Click<TForm68>(&TForm68::TntBitBtn1, {}));
    const std::string before = MarketTablesBytes();
    // The draws are the same as in the accepting test, so the same offer comes up and only the
    // button differs.
    ScriptedRandom draws({0, 1, 0, 1, 0, 0});
    EXPECT_FALSE(OfferBuyBid(Human).RedrawCash);
    EXPECT_EQ(MarketTablesBytes(), before);
}

TEST_F(RoundEventScreens, RefusingTheLoanRequestChangesNothing) {
    // Set before the snapshot below, or the set-up itself would count as a change.
    PlayerAt(3).LoanStatus = 1;
    DialogScript script;
    script.Then(Click<TForm59>(&TForm59::xibutton1, "TForm59_loan_request"));
    const std::string before = MarketTablesBytes();
    ScriptedRandom draws({1});  // slot 2: club 1
    OfferLoanRequest(Human);
    // Had no dialog opened, the tables would be unchanged too, so the dialog has to be seen first.
    ASSERT_EQ(script.seen, QStringList{"TForm59"});
    EXPECT_EQ(MarketTablesBytes(), before);
}

TEST_F(RoundEventScreens, SellDialogPriceFieldsOptionsListingAndOwnAuction) {
    PlayerAt(1).ContractEnd = WorldDate + 31;
    bool redrawSquad = false, redrawCash = false;
    ScreenRequest request{.Screen = ScreenId::SellPlayer, .Team = Human, .Player = 1};
    // The flags are collected with "or", so a later call with false cannot wipe out an earlier
    // true. They are captured by reference and have to outlive the auction window, which still
    // reports through this callback after the sell dialog is gone.
    request.RedrawOpener = [&](bool cash, bool squad) {
        redrawCash = redrawCash || cash;
        redrawSquad = redrawSquad || squad;
    };
    {
        TForm44 form(request);
        form.show();
        EXPECT_EQ(form.Edit1->text(), "100");  // the value in thousands
        EXPECT_EQ(form.Label13->text(), "15%");
        Shot(form, "TForm44_auction");
        const auto retype = [&](QLineEdit *edit, const QString &text) {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, text);
        };
        retype(form.Edit1, "abc");
        EXPECT_EQ(form.Edit1->text(), "1000");
        EXPECT_FALSE(form.bt1->isEnabled());
        retype(form.Edit1, "0");
        EXPECT_EQ(form.Edit1->text(), "1000");
        EXPECT_FALSE(form.bt1->isEnabled());
        retype(form.Edit1, "750");
        EXPECT_TRUE(form.bt1->isEnabled());
        EXPECT_EQ(form.label6->text(), "$" + Wide(750'000));
        // Aims at the indicator by the left edge; the middle of a wide radio button can lie
        // outside the area that takes clicks.
        QTest::mouseClick(form.ck2, Qt::LeftButton, {}, QPoint(6, form.ck2->height() / 2));
        ASSERT_TRUE(form.ck2->isChecked());
        EXPECT_TRUE(form.Edit2->isEnabled());
        EXPECT_FALSE(form.Edit1->isEnabled());
        EXPECT_EQ(form.bt1->text(), LanguageString(500));
        Shot(form, "TForm44_transfer_list");
        retype(form.Edit2, "750");
        QTest::mouseClick(form.bt1, Qt::LeftButton);
        EXPECT_EQ(form.result(), QDialog::Accepted);
        EXPECT_TRUE(PlayerAt(1).ForSale);
        EXPECT_EQ(PlayerAt(1).AskingPrice, UnitsToCurrency(750'000));
        EXPECT_TRUE(redrawSquad);
    }
    {
        // Listed already: the dialog opens on the list; an expired contract hides the note.
        PlayerAt(1).AskingPrice = UnitsToCurrency(2'500'000);
        // Written before the form is built, because the form reads the player when it is made: an
        // asking price of 2,500,000 shows as 2500.
        PlayerAt(1).ContractEnd = WorldDate - 1;
        TForm44 form(request);
        EXPECT_TRUE(form.ck2->isChecked());
        EXPECT_EQ(form.Edit2->text(), "2500");
        EXPECT_EQ(form.height(), 384);
        EXPECT_TRUE(form.Label13->isHidden());
    }
    // The own auction: nobody else may bid, the decision follows at once, 2,500 ms later the
    // auction ends and the main window redraws.
    TestClock clock;
    // Off the list again, so that the dialog opens on the auction instead of the transfer list.
    // The flags are cleared next, so that the redraws checked below are new ones.
    PlayerAt(1).ForSale = 0;
    redrawSquad = redrawCash = false;
    {
        TForm44 form(request);
        form.show();
        QTest::mouseClick(form.bt1, Qt::LeftButton);
        EXPECT_EQ(form.result(), QDialog::Accepted);
    }
    TForm23 *auction = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *a = qobject_cast<TForm23 *>(w); a && a->isVisible()) auction = a;
    ASSERT_NE(auction, nullptr);
    EXPECT_EQ(auction->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(auction->Series().Player(), 1);
    EXPECT_EQ(auction->Notebook1->currentIndex(), 1);
    // 2499 ms and then 1 more make 2500: the pair catches a pause that is too short as well as one
    // that is too long.
    clock.Advance(2499);
    EXPECT_FALSE(redrawCash);
    QPointer<TForm23> alive(auction);
    clock.Advance(1);
    EXPECT_TRUE(redrawCash && redrawSquad);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull() || !alive->isVisible());
}

TEST_F(RoundEventScreens, TwoCoachesBidInTurnAndTheSeriesEndsOnTheMainWindowOnce) {
    MakeHuman(3);
    GameState.HumanCount = 2;
    GameState.HumanTeams[2] = 3;
    int mainWindows = 0;
    // Takes the place of the real main window and counts how often it is opened; the plain
    // GameForm it returns is deleted at the end of the test.
    ScopedScreenEntry mainWindow({ScreenId::MainWindow, "MainWindowStandIn", ScreenMode::Modeless,
                                  [&](const ScreenRequest &, QWidget *parent) {
                                      ++mainWindows;
                                      return new GameForm(parent);
                                  }});
    TestClock clock;
    AuctionsLeft = 2;
    // Auction 1: group 0, price 50,000; the second coach's 60,000 wins one time in four.
    // Auction 2: club 1 has 25 players left, so club 2 sells; both coaches pass and no computer
    // club may buy: unsold.
    std::vector<int32_t> script = {0, 0, 1, 1, 0, 0, 1};
    for (int k = 0; k < 500; ++k) script.push_back(0);  // the computer buyer's draws: club 0, human
    ScriptedRandom draws(script);
    // Made with new because it deletes itself on closing; from then on only the QPointer may be
    // asked.
    auto *form = new TForm23({.Screen = ScreenId::Auction, .Team = Human});
    form->SetFreeOnClose(true);
    QPointer<TForm23> alive(form);
    form->show();
    EXPECT_EQ(form->Series().Bidder(), Human);
    EXPECT_TRUE(form->label15->text().startsWith("Treinador 0 (Clube 0)"));
    Shot(*form, "TForm23_bidding");
    QTest::mouseClick(form->chbutton1, Qt::LeftButton);  // the first coach passes
    EXPECT_EQ(form->Series().Bidder(), 3);
    QTest::keyClicks(form->Edit1, "60");
    EXPECT_EQ(form->Label18->text(), Wide(60'000));
    QTest::mouseClick(form->chbutton1, Qt::LeftButton);
    ASSERT_EQ(form->Notebook1->currentIndex(), 1);
    EXPECT_EQ(form->Series().Outcome().Verdict, AuctionVerdict::SoldToHuman);
    EXPECT_EQ(form->Series().Outcome().Buyer, 3);
    Shot(*form, "TForm23_result");
    EXPECT_TRUE(form->Timer2->IsActive());
    EXPECT_FALSE(form->Timer1->IsActive());
    clock.Advance(2500);  // the next auction
    ASSERT_FALSE(alive.isNull());
    EXPECT_EQ(form->Notebook1->currentIndex(), 0);
    EXPECT_EQ(form->Series().Outcomes().size(), 1u);
    // One click for each coach: club 0 passes, then club 3, and the second click ends the auction
    // and adds the second outcome.
    QTest::mouseClick(form->chbutton1, Qt::LeftButton);
    QTest::mouseClick(form->chbutton1, Qt::LeftButton);
    ASSERT_EQ(form->Series().Outcomes().size(), 2u);
    // The pause after the last auction does not run on Timer2, yet the main window still opens
    // 2,500 ms later.
    EXPECT_FALSE(form->Timer2->IsActive());
    EXPECT_EQ(mainWindows, 0);
    clock.Advance(2500);
    EXPECT_EQ(mainWindows, 1);
    clock.Advance(10'000);  // no pause fires twice
    EXPECT_EQ(mainWindows, 1);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    // Removes the plain windows made by the factory above. The exact class name is compared, so
    // screens derived from GameForm are left alone, and the deletions wait for the flush below.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->metaObject()->className() == QString("GameForm")) w->deleteLater();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(RoundEventScreens, ABidAboveTheCashIsRefusedAndTheSameCoachBidsAgain) {
    TestClock clock;
    AuctionsLeft = 1;
    // One thousand short: the bid of 56 means 56,000 against 55,000 in cash.
    Club(Human).Cash = UnitsToCurrency(55'000);
    ScriptedRandom draws({0, 0});
    // Lives on the stack, so unlike the form in the test above it must not be set to free itself
    // on closing.
    TForm23 form({.Screen = ScreenId::Auction, .Team = Human});
    form.show();
    QTest::keyClicks(form.Edit1, "56");
    QTest::mouseClick(form.chbutton1, Qt::LeftButton);
    EXPECT_TRUE(form.label7->isVisible());
    EXPECT_EQ(form.Series().Phase(), AuctionPhase::Bidding);
    EXPECT_EQ(form.Series().Bidder(), Human);
    QTest::keyClick(form.Edit1, Qt::Key_A);  // not a number: the button does nothing
    QTest::mouseClick(form.chbutton1, Qt::LeftButton);
    EXPECT_EQ(form.Series().Phase(), AuctionPhase::Bidding);
}
