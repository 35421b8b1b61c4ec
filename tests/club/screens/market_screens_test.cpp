// The market screens as a coach uses them: the club screen's tree, squad and buttons, a bid typed
// in the bid screen with the player's salary demand accepted in the result box, a bid for the other
// coach's player that he refuses, and the search with a double click into the club screen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "club/market_prompts.h"
#include "club/screens/bid_result_box.h"
#include "club/screens/bid_screen.h"
#include "club/screens/club_screen.h"
#include "club/screens/human_seller_dialog.h"
#include "club/screens/player_search_screen.h"
#include "club/screens/register_market_answers.h"
#include "club/squad_totals.h"
#include "platform/gradient_button.h"
#include "platform/form_style.h"
#include "platform/html_label.h"
#include "platform/nx_grid.h"
#include "platform/screen_registry.h"
#include "platform/screen_test_support.h"
#include "platform/screenshots.h"
#include "state/language.h"
#include "state/money.h"
#include "state/tables.h"
#include "support/club_world.h"
#include "support/market_world.h"

namespace {
// These are club slots in the tables. SetUp fills 0 to 3, and a test that needs a foreign club
// appends it as slot 4, so the order here must match the order in which the world is built.
constexpr int User = 0, OtherCoach = 1, Seller = 2, Fourth = 3;

// The rectangle is in viewport coordinates, which is why the click helpers send their events to
// the viewport and not to the grid itself.
QRect CellRect(NxGrid *grid, const QString &column, int row) {
    return grid->visualRect(grid->model()->index(row, grid->ColumnIndex(column)));
}
void ClickCell(NxGrid *grid, const QString &column, int row) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellRect(grid, column, row).center());
}
// A real double click begins with an ordinary click, so the cell gets one first at the same point.
// The closing release leaves the button up.
void DoubleClickCell(NxGrid *grid, const QString &column, int row) {
    const QPoint at = CellRect(grid, column, row).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
}
void Click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton); }
// The old text is selected and deleted before typing, so the new text replaces it instead of being
// added. Keys arrive one by one, as from a keyboard, and an empty text just clears the box.
void Retype(QLineEdit *box, const QString &text) {
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}
// The match is on the whole text and the first matching row wins. The result is -1 when there is
// none, which the tests also use to prove that a player has left a list.
int RowWithText(NxGrid *grid, const QString &column, const QString &text) {
    for (int r = 0; r < grid->RowCount(); ++r)
        if (grid->CellText(column, r) == text) return r;
    return -1;
}
// A picture that can't be saved fails the test but doesn't stop it, because the check is an
// EXPECT.
void Shoot(QWidget &form, const QString &name) {
    EXPECT_TRUE(form.grab().save(ScreenshotFolder() + "/market_" + name + ".png")) << name.toStdString();
}

// Every test gets a fresh copy of the same small market: one human coach to play, a second human
// coach to bid against, and two computer clubs. The tests change players, money and squads freely
// and rely on SetUp to build them anew.
class MarketScreensTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Four clubs of a top-league country in twenty-club divisions: the coach's in the second,
        // the other coach's and two computer clubs in the first.
        BuildMarketWorld(4, 12);
        GameState.LeagueFormat = 2;
        GameState.CurrentClub = User;
        const char *names[] = {"Vila Nova", "Porto Alto", "Serra Azul", "Rio Claro"};
        TLeague &league = Leagues[0];
        league.Country = 97;
        league.DivisionCount = 2;
        // Places hold club slots and 0 is a real club, the coach's own, so empty places need -1
        // rather than zero.
        std::fill(league.Composition.begin(), league.Composition.end(), -1);
        for (int club = 0; club < 4; ++club) {
            Club(club).Name = names[club];
            Club(club).Country = 97;
            Club(club).Division = club == User ? 2 : 1;
            Coaches[static_cast<std::size_t>(club)].Name = std::string("Coach ") + names[club];
        }
        // Division and place both count from 1. These entries must agree with the Division set on
        // each club above: slots 1 to 3 in the first division, slot 0 in the second.
        league.Composition(1, 1) = OtherCoach;
        league.Composition(1, 2) = Seller;
        league.Composition(1, 3) = Fourth;
        league.Composition(2, 1) = User;
        MakeHuman(User);
        MakeHuman(OtherCoach);
        target = AddMarketPlayer(Seller, 4, 0, UnitsToCurrency(200'000));
        PlayerAt(target).Name = "SILVA";
        rival = AddMarketPlayer(OtherCoach, 3, 0, UnitsToCurrency(150'000));
        PlayerAt(rival).Name = "Basil";
        // Squad counts and wage bills are derived from the players, so they are recomputed only
        // after the target and the rival have been added.
        for (int club = 0; club < 4; ++club) {
            RecountSquad(club);
            RecomputeWageBill(club);
        }
        // From here on the market puts its questions through the Qt dialogs, which the tests
        // answer with a DialogScript. The port that was installed before is kept for TearDown.
        previousMarket_ = InstallMarketPort(std::make_shared<QtMarketAnswers>());
    }
    void TearDown() override {
        // The earlier port goes back first, so this fixture's dialogs don't stay installed for the
        // tests that follow.
        InstallMarketPort(previousMarket_);
        ScreenTest::TearDown();
    }

    // Picks a club in the tree as the player does: the country, the division, the club.
    static void PickClub(TForm14 &screen, const QString &division, const QString &club) {
        NxGrid *tree = screen.NextGrid1;
        // The row is clicked only while it is closed, so a branch that is already open is left as
        // it is.
        if (!tree->IsExpanded(0)) ClickCell(tree, "treetree", 0);
        const int divisionRow = RowWithText(tree, "treetree", division);
        // A failed ASSERT returns from this helper alone; the calling test carries on with the
        // club that was shown before.
        ASSERT_GE(divisionRow, 0);
        if (!tree->IsExpanded(divisionRow)) ClickCell(tree, "treetree", divisionRow);
        // The club's row is looked up only after the division is open, since opening a branch
        // changes which rows the tree shows.
        const int clubRow = RowWithText(tree, "treetree", club);
        ASSERT_GE(clubRow, 0) << club.toStdString();
        ClickCell(tree, "treetree", clubRow);
    }
    static int SquadRowOf(TForm14 &screen, const QString &name) { return RowWithText(screen.joglist, "nomejog", name); }

    // Player numbers for PlayerAt, set in SetUp: target is SILVA at the Seller's club, rival is
    // Basil at the other coach's.
    int target = 0, rival = 0;

private:
    std::shared_ptr<MarketPrompts> previousMarket_;
};
}  // namespace

// The whole path of a bid on a computer club's player: pick the club, select the player, type the
// amount, accept the salary demand, then check the player, his salary, the cash and the list on
// the screen.
TEST_F(MarketScreensTest, ABidTypedOnTheClubScreenBuysWithTheSalaryDemandAccepted) {
    std::unique_ptr<GameForm> form(CreateScreen({.Screen = ScreenId::ClubScreen, .Team = User}, nullptr));
    auto &screen = *qobject_cast<TForm14 *>(form.get());
    screen.show();
    EXPECT_EQ(screen.Label4->text(), "Vila Nova");
    // The coach's own club: no deal is on for any row.
    EXPECT_FALSE(screen.bt1->isEnabled() || screen.bt2->isEnabled() || screen.bt4->isEnabled());

    // Language text 35 is the caption the tree gives the first division, where SetUp placed the
    // three other clubs.
    PickClub(screen, QString::fromStdU16String(GetLanguageText(35)), "Serra Azul");
    EXPECT_EQ(screen.ViewedClub(), Seller);
    EXPECT_EQ(screen.Label4->text(), "Serra Azul");
    const int row = SquadRowOf(screen, "SILVA");
    ASSERT_GE(row, 0);
    ClickCell(screen.joglist, "nomejog", row);
    EXPECT_TRUE(screen.labinfo->Html().contains("SILVA"));
    EXPECT_TRUE(screen.bt2->isEnabled());
    EXPECT_FALSE(screen.bt1->isEnabled());  // not listed
    Shoot(screen, "TForm14");

    // Salary and cash are read before the deal, because the deal overwrites both and the checks at
    // the end compare against the old values.
    const Currency salary = PlayerAt(target).Salary;
    const Currency cash = Club(User).Cash;
    // The script must be ready before the button is clicked: the dialogs open inside that click,
    // and each step answers one of them in turn.
    DialogScript script;
    script
        .Then([](QDialog &dialog) {
            // The cast to a reference throws if another dialog turns up here, so a wrong order
            // can't go on unnoticed.
            auto &bid = dynamic_cast<TForm60 &>(dialog);
            bid.show();
            // The box counts in thousands: the player's 200'000 appears as 200, and 450 typed
            // below becomes a bid of 450'000.
            EXPECT_EQ(bid.Edit1->text(), "200");
            // 9999 stands for 9'999'000, while the club starts with 5'000'000.
            Retype(bid.Edit1, "9999");  // beyond the cash: the button goes off
            EXPECT_FALSE(bid.bt1->isEnabled());
            Retype(bid.Edit1, "450");
            EXPECT_TRUE(bid.bt1->isEnabled());
            EXPECT_EQ(bid.BidAmount(), 450'000);
            Shoot(bid, "TForm60");
            Click(bid.bt1);
            return bid.result();
        })
        .Then([](QDialog &dialog) {
            auto &demand = dynamic_cast<TForm61 &>(dialog);
            demand.show();
            EXPECT_TRUE(demand.btconf->isVisible());
            EXPECT_TRUE(demand.label1->text().contains("SILVA"));
            EXPECT_TRUE(demand.label1->text().contains("3:$"));
            Shoot(demand, "TForm61_salary_demand");
            Click(demand.bt2);
            return demand.result();
        });
    Click(screen.bt2);
    EXPECT_EQ(script.seen, QStringList({"TForm60", "TForm61"}));
    EXPECT_EQ(PlayerAt(target).Team, User);
    EXPECT_EQ(PlayerAt(target).Salary, salary * 3);
    // The cash falls by the 450'000 that was bid, not by the 200'000 the player was valued at.
    EXPECT_EQ(Club(User).Cash, cash - UnitsToCurrency(450'000));
    EXPECT_EQ(SquadRowOf(screen, "SILVA"), -1);  // gone from the seller's squad shown
}

// The purchase at the asking price asks the salary demand: Esc declines it and nothing moves, the
// accepting button buys. Loans go through until two players are on loan at the coach's club.
TEST_F(MarketScreensTest, TheBuyAndLoanButtonsOfTheClubScreen) {
    // COSTA is valued at 250'000 but listed at 300'000, so the cash check below can tell which of
    // the two amounts was paid.
    const int listed = AddMarketPlayer(Fourth, 4, 0, UnitsToCurrency(250'000));
    PlayerAt(listed).Name = "COSTA";
    PlayerAt(listed).ForSale = 1;
    PlayerAt(listed).AskingPrice = UnitsToCurrency(300'000);
    const char *borrowed[] = {"LIMA", "LOPES", "LEAL"};
    for (const char *name : borrowed) {
        const int p = AddMarketPlayer(Fourth, 3, 0, UnitsToCurrency(90'000));
        PlayerAt(p).Name = name;
        PlayerAt(p).LoanStatus = 1;
    }
    // SetUp counted this squad before the four new players joined it, so its totals are computed
    // again before the screen opens.
    RecountSquad(Fourth);
    RecomputeWageBill(Fourth);
    std::unique_ptr<GameForm> form(CreateScreen({.Screen = ScreenId::ClubScreen, .Team = User}, nullptr));
    auto &screen = *qobject_cast<TForm14 *>(form.get());
    screen.show();
    PickClub(screen, QString::fromStdU16String(GetLanguageText(35)), "Rio Claro");
    ClickCell(screen.joglist, "nomejog", SquadRowOf(screen, "COSTA"));
    ASSERT_TRUE(screen.bt1->isEnabled());
    // COSTA is for sale but has no loan status, so only the purchase is on offer; the three
    // borrowed players are the reverse.
    EXPECT_FALSE(screen.bt4->isEnabled());

    // The market tables are compared as one block of bytes, so a declined deal that changed even
    // one field in them would show.
    const std::string before = MarketTablesBytes();
    DialogScript script;
    // Builds a dialog step that accepts or declines. The flag is captured by value because the
    // step runs long after this call has returned.
    const auto answer = [](bool accept) {
        return [accept](QDialog &dialog) {
            auto &demand = dynamic_cast<TForm61 &>(dialog);
            demand.show();
            if (accept) Click(demand.bt2);
            else QTest::keyClick(&demand, Qt::Key_Escape);
            return demand.result();
        };
    };
    // One step for each of the two clicks on bt1 below: the first is declined, the second
    // accepted.
    script.Then(answer(false)).Then(answer(true));
    Click(screen.bt1);
    EXPECT_EQ(MarketTablesBytes(), before);  // Esc declines: no deal, no money
    Click(screen.bt1);
    EXPECT_EQ(script.seen, QStringList({"TForm61", "TForm61"}));
    EXPECT_EQ(PlayerAt(listed).Team, User);
    // 5'000'000 less the asking price of 300'000 leaves 4'700'000, the same sum the label shows
    // with spaces between the groups.
    EXPECT_EQ(Club(User).Cash, UnitsToCurrency(5'000'000 - 300'000));
    EXPECT_EQ(screen.Label27->text(), LanguageString(310));
    EXPECT_EQ(screen.Label22->text().trimmed(), "4 700 000");

    for (const char *name : borrowed) {
        // Each row is looked up afresh, since a player who goes on loan leaves the list and the
        // rows below him move up.
        ClickCell(screen.joglist, "nomejog", SquadRowOf(screen, name));
        // The button is on for the third player too; the refusal comes only from the click, as a
        // message in Label27.
        ASSERT_TRUE(screen.bt4->isEnabled()) << name;
        Click(screen.bt4);
    }
    EXPECT_EQ(SquadRowOf(screen, "LIMA"), -1);
    EXPECT_EQ(SquadRowOf(screen, "LOPES"), -1);
    EXPECT_GE(SquadRowOf(screen, "LEAL"), 0);  // a third loan is refused
    EXPECT_TRUE(screen.Label27->isVisible());
    EXPECT_EQ(screen.Label27->text(), LanguageString(316));
}

// The links, the coach's name, the career toggle and a double click open their screens through the
// registry with the club or the player shown; a foreign club has no record link.
TEST_F(MarketScreensTest, TheLinksAndThePlayerPanelOpenTheirScreensWithTheClubShown) {
    std::vector<ScreenRequest> opened;
    // Puts a plain form in place of a real screen and notes the request that opened it, so the
    // test sees what was asked for without building that screen. The entries hold a reference to
    // the list, which is therefore declared before them.
    const auto standIn = [&opened](ScreenId screen) {
        return ScopedScreenEntry({screen, "StandIn", ScreenMode::Modal, [&opened](const ScreenRequest &request, QWidget *parent) {
                                      opened.push_back(request);
                                      return new GameForm(parent);
                                  }});
    };
    ScopedScreenEntry record = standIn(ScreenId::ClubRecord), log = standIn(ScreenId::TransferLog),
                      history = standIn(ScreenId::PlayerHistory), coaches = standIn(ScreenId::CoachRankings);
    DialogScript script;  // every stand-in is closed at once
    GameState.ForeignClubCount = 1;
    // Teams and Finances grow together so that slot 4 exists in both, and this happens before the
    // club screen is created.
    Teams.push_back(Club(Fourth));  // a foreign club after the four
    Finances.emplace_back();
    Club(4).Name = "Estrangeiro";
    Club(4).Country = 3;
    std::unique_ptr<GameForm> form(CreateScreen({.Screen = ScreenId::ClubScreen, .Team = Seller}, nullptr));
    auto &screen = *qobject_cast<TForm14 *>(form.get());
    screen.show();
    Click(screen.label11);
    Click(screen.label26);
    Click(screen.label3);
    // A player has to be selected before the career button is used, as the history request carries
    // his number.
    ClickCell(screen.joglist, "nomejog", SquadRowOf(screen, "SILVA"));
    EXPECT_FALSE(screen.XiButton2->isVisible());
    Click(screen.Image13);  // the career mode
    EXPECT_TRUE(screen.XiButton2->isVisible());
    EXPECT_TRUE(screen.labinfo->Html().contains("SILVA"));
    Click(screen.XiButton2);
    Click(screen.Image4);  // back to the card
    EXPECT_FALSE(screen.XiButton2->isVisible());
    EXPECT_TRUE(screen.labinfo->Html().contains(LanguageString(49)));
    // The entries follow the order of the clicks: record, transfers, coach, history. The count is
    // an ASSERT because the lines below index into the list.
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[0].Screen, ScreenId::ClubRecord);
    EXPECT_EQ(opened[0].Team, Seller);
    EXPECT_EQ(opened[1].Screen, ScreenId::TransferLog);
    EXPECT_EQ(opened[1].Kind, 3);
    EXPECT_EQ(opened[2].Screen, ScreenId::CoachRankings);
    // The request carries the coach's own number, taken from the club, and not the club's slot.
    EXPECT_EQ(opened[2].Coach, Club(Seller).Coach);
    EXPECT_EQ(opened[3].Screen, ScreenId::PlayerHistory);
    EXPECT_EQ(opened[3].Player, target);

    // The foreign club: its record link does nothing, its transfers still open.
    ClickCell(screen.NextGrid1, "treetree", RowWithText(screen.NextGrid1, "treetree", LanguageString(324)));
    ClickCell(screen.NextGrid1, "treetree", RowWithText(screen.NextGrid1, "treetree", "Estrangeiro"));
    ASSERT_EQ(screen.ViewedClub(), 4);
    Click(screen.label11);
    Click(screen.label26);
    // Two clicks but only one more request, 4 to 5: the record link added nothing and the transfer
    // link added the last entry.
    ASSERT_EQ(opened.size(), 5u);
    EXPECT_EQ(opened[4].Screen, ScreenId::TransferLog);
    EXPECT_EQ(opened[4].Team, 4);
}

// This seller is a human coach, so the offer goes to him in a dialog of his own. The bid of
// 300'000 is twice Basil's 150'000, yet his answer alone decides.
TEST_F(MarketScreensTest, TheOtherCoachRefusesABidAndNothingMoves) {
    std::unique_ptr<GameForm> form(CreateScreen({.Screen = ScreenId::ClubScreen, .Team = User}, nullptr));
    auto &screen = *qobject_cast<TForm14 *>(form.get());
    screen.show();
    PickClub(screen, QString::fromStdU16String(GetLanguageText(35)), "Porto Alto");
    const int row = SquadRowOf(screen, "Basil");
    ASSERT_GE(row, 0);
    ClickCell(screen.joglist, "nomejog", row);
    // Taken after the player is selected and before the bid, so the comparison at the end covers
    // just the bid and its refusal.
    const std::string before = MarketTablesBytes();
    DialogScript script;
    script
        .Then([](QDialog &dialog) {
            auto &bid = dynamic_cast<TForm60 &>(dialog);
            bid.show();
            Retype(bid.Edit1, "300");
            Click(bid.bt1);
            return bid.result();
        })
        .Then([](QDialog &dialog) {
            auto &seller = dynamic_cast<TForm49 &>(dialog);
            seller.show();
            EXPECT_EQ(seller.Label2->text(), "Coach Porto Alto");
            EXPECT_TRUE(seller.TntLabel2->text().startsWith("Vila Nova"));
            EXPECT_TRUE(seller.TntLabel2->text().endsWith("Basil"));
            Shoot(seller, "TForm49");
            // In this dialog bt2 is the refusal, whereas in TForm61 the button of the same name
            // accepts.
            Click(seller.bt2);
            return seller.result();
        });
    Click(screen.bt2);
    EXPECT_EQ(script.seen, QStringList({"TForm60", "TForm49"}));  // no result box after his no
    EXPECT_EQ(MarketTablesBytes(), before);
    EXPECT_EQ(PlayerAt(rival).Team, OtherCoach);
}

TEST_F(MarketScreensTest, TheSearchFindsByNameAndADoubleClickOpensTheClubScreen) {
    std::unique_ptr<GameForm> form(CreateScreen({.Screen = ScreenId::PlayerSearch}, nullptr));
    auto &search = *qobject_cast<TForm27 *>(form.get());
    search.show();
    EXPECT_TRUE(search.ckpais->isChecked());
    // Lower case finds SILVA, so case is ignored. Basil also contains these letters but must not
    // appear: the name has to begin with the typed text.
    QTest::keyClicks(search.Edit1, "sil");
    Click(search.button2);
    ASSERT_EQ(search.gfind->RowCount(), 1);
    EXPECT_EQ(search.gfind->CellText("nxnome", 0), "SILVA");
    EXPECT_EQ(search.gfind->CellText("nxclube", 0), "Serra Azul");
    EXPECT_TRUE(search.label9->text().startsWith("1 "));

    Retype(search.Edit1, "");
    Click(search.button2);
    const int everyone = search.gfind->RowCount();
    // With no name typed the search lists one row fewer than Players has entries.
    EXPECT_EQ(everyone, static_cast<int>(Players.size()) - 1);
    // The value column sorts by the amount.
    PlayerAt(target).MarketValue = UnitsToCurrency(2'000'000);
    // The grid still holds the rows of the last search, so the search is run again to pick up the
    // new value.
    Click(search.button2);
    QHeaderView *header = search.gfind->horizontalHeader();
    const int section = search.gfind->ColumnIndex("nxpasse");
    // The click lands in the middle of the column's header. The first click sorts the column and
    // the second turns the order round, which brings the largest amount to the top.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2));
    EXPECT_EQ(search.gfind->CellText("nxnome", 0), "SILVA");  // the highest first
    Shoot(search, "TForm27");

    DialogScript script;
    script.Then([this](QDialog &dialog) {
        auto &club = dynamic_cast<TForm14 &>(dialog);
        EXPECT_EQ(club.ViewedClub(), Seller);
        EXPECT_EQ(club.Label4->text(), "Serra Azul");
        EXPECT_GE(RowWithText(club.joglist, "nomejog", "SILVA"), 0);
        // Nothing is clicked in the club screen; the step just ends it with this result once the
        // checks are done.
        return int(QDialog::Rejected);
    });
    // Row 0 is SILVA only because of the sort above, and the club screen must open on his club.
    DoubleClickCell(search.gfind, "nxnome", 0);
    EXPECT_EQ(script.seen, QStringList({"TForm14"}));
}
